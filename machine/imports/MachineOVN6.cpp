/*
 * Reads an old machine file into one plain structure, then answers questions about it or turns it
 * into a current machine. The queries stop once the header and chapters are read; the import goes
 * on to build the entities from the description, then lays the numeric tables of the old file over
 * them. The list of description records is the link between the two, since it keeps the entity
 * made from each record and so lets old collision numbers be resolved. The order of the import
 * matters: packed axis values first, then virtual axes, then whatever depends on the final ids and
 * registers. Disk output goes to temporary names and is renamed at the end.
 */
#include "machine/imports/MachineOVN6.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "machine/imports/ImportDonneesMachine.h"
#include "machine/imports/LectureDonneesMachine.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/FichiersModeleMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/OuvreFichier.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The collision table has one column per element and four rows more than columns: rows 0 to 3 are
// the special elements, and row r from 4 on is element r - 4, so 34 = 4 + 30. Changing one
// constant means changing the other.
constexpr int NB_VALEURS = 30;
constexpr int NB_LIGNES_COLLISION = 34;

// What an old machine file holds.
struct DonneesMachineOVN6 {
    // Every field starts at zero or empty, and that is what the import uses when a section is
    // absent.
    unsigned int type = 0;
    CString cinematique;
    CString controleur;
    CString variable;
    CString outilLib;
    // These two and avanceRapide are packed: entry g belongs to the g-th register that has an
    // entity, not to register g. The position arrays below are indexed by the register itself.
    float courseMin[NB_VALEURS] = {};
    float courseMax[NB_VALEURS] = {};
    int collision[NB_LIGNES_COLLISION][NB_VALEURS] = {};
    float avanceRapide[NB_VALEURS] = {};
    float tempsBloc = 0.0f;
    float tempsOutil = 0.0f;
    float tempsPalette = 0.0f;
    float tempsSerrage = 0.0f;
    float positionInitiale[NB_VALEURS] = {};
    float positionsArrivee[4][NB_VALEURS] = {};
    unsigned int modeRapide = 0;
    float tolNurbs = 0.0f;
    float tolCirc = 0.0f;
    float tolMachine = 0.0f;
};

// The chapter file read by its chapters, whatever its header; the header is checked by the
// caller.
class FichierOVN6 : public NCFile {
public:
    FichierOVN6() : NCFile("Machine Orvanix", "") {}

    // The header, lowered; false when the file does not read as a chapter file.
    bool LitEnTete(const char* chemin, CString& entete)
    {
        // The chapters stay loaded in the object, so Lit must be called on the same instance after
        // this has succeeded. entete is written only on success.
        if (LitChapitres(chemin, 0) != 0) return false;
        m_pChapitreCourant = PremierChapitre();
        if (!m_pChapitreCourant) return false;
        CString lu;
        if (EchangeChaine("EnTete", lu) != 4) return false;
        lu.MakeLower();
        entete = lu;
        return true;
    }

    void Lit(DonneesMachineOVN6& d)
    {
        // A missing General section does not stop the reading: the type stays 0 and the names stay
        // empty.
        if (EchangeSection("General") == 2) {
            EchangeNonSigne("Type", d.type);
            EchangeChaine("Cinematique", d.cinematique);
            EchangeChaine("Controleur", d.controleur);
            EchangeChaine("Variable", d.variable);
            EchangeChaine("Outil Lib", d.outilLib);
        }
        // Without the Courses section everything below keeps its zeros, and the caller still sees
        // a successful read.
        if (EchangeSection("Courses") != 2) return;
        EchangeTabReels("Course min", NB_VALEURS, d.courseMin);
        EchangeTabReels("Course max", NB_VALEURS, d.courseMax);
        CString cle;
        // The keys run from "calcul collision 0" to "calcul collision 33", one row of the table
        // each.
        for (int r = 0; r < NB_LIGNES_COLLISION; ++r) {
            cle.Format("%s %d", "calcul collision", r);
            EchangePlages(cle.c_str(), NB_VALEURS, d.collision[r]);
        }
        EchangeTabReels("avance rapide", NB_VALEURS, d.avanceRapide);
        EchangeReel("time bloc", d.tempsBloc);
        EchangeReel("time tool", d.tempsOutil);
        EchangeReel("time pallet", d.tempsPalette);
        EchangeReel("time clamp", d.tempsSerrage);
        EchangeTabReels("position initiale", NB_VALEURS, d.positionInitiale);
        for (int i = 0; i < 4; ++i) {
            cle.Format("position arrivee %d", i);
            EchangeTabReels(cle.c_str(), NB_VALEURS, d.positionsArrivee[i]);
        }
        EchangeNonSigne("rapid mode", d.modeRapide);
        EchangeReel("tol_nurbs", d.tolNurbs);
        EchangeReel("tol_circ", d.tolCirc);
        EchangeReel("tol_machine", d.tolMachine);
    }

    int EchangeFichier() override { return 4; }
};

// The whole header is compared, so "machine orvanixxp" does not pass for "machine orvanix".
// attendu must be given in lower case, as LitEnTete lowers what it read.
bool EnTeteEst(const char* chemin, const char* attendu)
{
    FichierOVN6 f;
    CString entete;
    return f.LitEnTete(chemin, entete) && entete == attendu;
}

bool LitMachineOVN6(const char* chemin, DonneesMachineOVN6& d)
{
    FichierOVN6 f;
    CString entete;
    if (!f.LitEnTete(chemin, entete) || !(entete == "machine orvanix")) return false;
    f.Lit(d);
    return true;
}

// Removes all the separators at the end, of both kinds, so that callers can append "\\" and a name
// without doubling it: "d:\\data\\/" gives "d:\\data".
CString SansSeparateurFinal(CString texte)
{
    while (!texte.IsEmpty() && (texte[texte.GetLength() - 1] == '\\' || texte[texte.GetLength() - 1] == '/'))
        texte = texte.Left(texte.GetLength() - 1);
    return texte;
}

void Signale(CStringList* messages, const char* fichier, const CString& nom)
{
    // Reporting is optional: a null list drops the message, and the callers need no test of their
    // own.
    if (!messages) return;
    CString texte;
    texte.Format("%s: %s: %s", GetMessage(3, MsgImportDonnees::GROUPE, MsgImportDonnees::NOM_HORS_DOSSIER, 0).c_str(),
                 fichier, nom.c_str());
    messages->AddTail(texte);
}

// The memory folder of the old machine: the first "memory" line, "VIDOZ\" standing for the
// data root.
CString DossierMemoireSource(NCListeS<DATA_OVN6>& liste, const CString& dossierCinematique, const CString& cinematique)
{
    CString texte = "VIDOZ\\" + cinematique + "\\memory";
    for (NCNoeudListeS<DATA_OVN6>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur.IsMotCle("memory")) {
            texte = n->valeur.label;
            break;
        }
    // A path without "vidoz" is returned as written, lowered. Otherwise the text up to the first
    // separator of either kind is replaced by the parent folder of the kinematics: for
    // "VIDOZ\\abc\\memory", "abc\\memory" is appended to that parent. With no separator at all,
    // Mid(0) keeps the whole text.
    texte.MakeLower();
    if (texte.Find("vidoz") < 0) return texte;
    int separateur = texte.Find('\\');
    const int barre = texte.Find('/');
    if (separateur < 0 || (barre >= 0 && barre < separateur)) separateur = barre;
    return NCFileSystem::GetRepertoire(dossierCinematique.c_str()) + texte.Mid(separateur + 1);
}

// The principal axes X, Y and Z of the machine, the missing ones made as virtual axes.
void AxesPrincipaux(NCMachine& machine, NCMachineCanal* canal)
{
    struct Axe {
        const char* virtuel;
        const char* nom;
        NCVecteur3D direction;
        bool trouve = false;
        NCMachineEntite* entite = nullptr;
    } axes[3] = {
        {"tx", "x", NCVecteur3D(1, 0, 0)}, {"ty", "y", NCVecteur3D(0, 1, 0)}, {"tz", "z", NCVecteur3D(0, 0, 1)}};
    NCCinematique& c = machine.GetCinematique();
    // Names are compared without case, and the last entity of a given name wins. A found axis
    // keeps its real direction, which can be reversed, and the default direction serves only for
    // axes not found.
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        NCMachineEntite* e = c.GetEntiteIndice(i);
        CString nom = e->GetNom();
        nom.MakeLower();
        for (Axe& a : axes)
            if (nom == a.nom) {
                a.trouve = true;
                a.direction = e->GetLiaison().GetDirection();
                a.entite = e;
            }
    }
    auto cree = [&](int i, NCMachineEntite* parent) {
        axes[i].entite = CreeAxeVirtuel(machine, parent, axes[i].virtuel, axes[i].direction);
    };
    const int trouves = int(axes[0].trouve) + int(axes[1].trouve) + int(axes[2].trouve);
    // The two axes after the missing one in the cycle X, Y, Z give its direction by their cross
    // product, which keeps the frame right-handed. With Y missing, a = 1, r is Z and s is X, and Z
    // x X = Y. The new axis goes below the axis before it in the cycle; a missing X goes above Y
    // instead.
    if (trouves == 2) {
        const int a = !axes[0].trouve ? 0 : (!axes[1].trouve ? 1 : 2);
        const Axe& r = axes[(a + 1) % 3];
        const Axe& s = axes[(a + 2) % 3];
        axes[a].direction = r.direction.ProduitVectoriel(s.direction);
        cree(a, a == 0 ? axes[1].entite->GetParent() : axes[a - 1].entite);
    } else if (trouves == 0) {
        // Each new axis takes over the children of its parent, so these three calls leave
        // bedplate, tx, ty, tz in a chain with the former children of the bedplate under tz.
        cree(0, nullptr);
        cree(1, axes[0].entite);
        cree(2, axes[1].entite);
    } else if (trouves == 1 && axes[0].trouve) {
        cree(1, axes[0].entite);
        cree(2, axes[1].entite);
    } else if (trouves == 1 && axes[1].trouve) {
        cree(0, axes[1].entite->GetParent());
        cree(2, axes[1].entite);
    } else if (trouves == 1) {
        // With Z alone, tx is inserted above Z and ty then takes the children of tx, so the chain
        // reads tx, ty, z.
        cree(0, axes[2].entite->GetParent());
        cree(1, axes[0].entite);
    }
    // The missing axes are made even without a channel; only the assignment of registers to the
    // channel is skipped.
    if (!canal) return;
    for (int i = 0; i < 3; ++i) {
        canal->GetAxesPrincipaux().SetAxe(i, axes[i].entite ? axes[i].entite->GetRegistre() : -1);
        canal->GetAxesPrincipaux().SetSigne(i, 1);
    }
}

void Collisions(NCMachine& machine, NCListeS<DATA_OVN6>& liste, const DonneesMachineOVN6& d)
{
    // The special elements take the four ids after the largest one, so this must run once the
    // virtual axes exist. With a largest id of 8, rows 0 to 3 stand for ids 10, 9, 11 and 12.
    machine.InitialiseTableCollision();
    const int m = machine.GetIdMax();
    const int speciaux[4] = {m + 2, m + 1, m + 3, m + 4};
    for (int r = 0; r < NB_LIGNES_COLLISION; ++r)
        for (int c = 0; c < NB_VALEURS; ++c) {
            // Only the value 1 marks a pair to check. Pairs whose column or row number has no
            // entity are passed over.
            if (d.collision[r][c] != 1) continue;
            NCMachineEntite* u = GetEntiteNumeroOVN6(liste, c);
            if (!u) continue;
            if (r < 4) {
                machine.SetCollision(u->GetId(), speciaux[r], true);
            } else if (NCMachineEntite* v = GetEntiteNumeroOVN6(liste, r - 4)) {
                machine.SetCollision(v->GetId(), u->GetId(), true);
            }
        }
}

// The RTCP default of the description goes to the running machine's environment, which is
// made with an empty variable file when it has none.
void RtcpDefaut(NCMachineMove& mm, NCListeS<DATA_OVN6>& liste, const char* chemin)
{
    // Both a definition and a default are needed, in any order in the list; of several defaults
    // the first counts. The pointer refers into the list, which must outlive its use below.
    bool definition = false;
    const DATA_OVN6* defaut = nullptr;
    for (NCNoeudListeS<DATA_OVN6>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (n->valeur.IsMotCle("rtcpdefinition")) definition = true;
        if (n->valeur.IsMotCle("rtcpdefault") && !defaut) defaut = &n->valeur;
    }
    if (!definition || !defaut) return;
    if (!mm.GetEnvironnement()) {
        CString nom = mm.GetFichierVariable();
        if (nom.IsEmpty()) nom = NCFileSystem::GetNomSansExtension(NomFichierDuChemin(chemin).c_str()) + ".var";
        const CString fichier = GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, nom.c_str());
        NCFileSystem fs;
        // Opening with "w" would empty an existing variable file, so it is done only when there is
        // none.
        if (!fs.Existe(fichier.c_str())) {
            if (FILE* f = OuvreFichier(fichier.c_str(), "w")) std::fclose(f);
        }
        // The name found can be the one the machine already holds, so it is emptied first to make
        // the next call a real change of name.
        mm.SetFichierVariable("");
        mm.SetFichierVariable(nom);
    }
    NCMachineEnviron* environ = mm.GetEnvironnement();
    if (!environ) return;
    environ->m_bNewRtcp = true;
    environ->m_nRtcp = defaut->numero;
    environ->SauveSous(environ->GetNomFichier());
}

// A new folder beside the final one, where the machine is built before it is put in place.
CString DossierProvisoire(const CString& final)
{
    NCFileSystem fs;
    CString nom;
    // Takes the first free number: with "abc.import0" left on disk the result is "abc.import1".
    // The folder is not created here. Being beside the final one, it can be put in place by a
    // simple rename.
    for (int i = 0;; ++i) {
        nom.Format("%s.import%d", final.c_str(), i);
        if (!fs.Existe(nom.c_str())) return nom;
    }
}

} // namespace

bool IsFichierMachineOVN6(const char* chemin) { return EnTeteEst(chemin, "machine orvanix"); }

bool IsFichierMachineXP(const char* chemin) { return EnTeteEst(chemin, "machine orvanixxp"); }

bool GetCinematiqueMachineOVN6(const char* chemin, CString& cinematique)
{
    DonneesMachineOVN6 d;
    if (!LitMachineOVN6(chemin, d)) return false;
    cinematique = d.cinematique;
    return true;
}

CString GetVariableMachineOVN6(const char* chemin)
{
    DonneesMachineOVN6 d;
    return LitMachineOVN6(chemin, d) ? d.variable : CString();
}

int GetTypeMachineOVN6(const char* chemin, const char* racineDonnees)
{
    DonneesMachineOVN6 d;
    if (!LitMachineOVN6(chemin, d)) return 0;
    // A milling machine is known by its type alone, so its description is not opened. For a lathe
    // the folder name is checked before it goes into a path.
    if (d.type == 0) return 1;
    if (d.type != 1 || !IsNomFeuille(d.cinematique.c_str())) return 0;
    NCListeS<DATA_OVN6> liste;
    const CString data = SansSeparateurFinal(racineDonnees) + "\\" + d.cinematique + "\\data";
    if (!LitDonneesMachine(data.c_str(), liste)) return 0;
    const DATA_OVN6* bati = ChercheDefinitionBati(liste);
    if (!bati) return 0;
    // Each component may differ by less than 1e-5. The sense counts too: a bedplate along (-1, 0,
    // 0) matches neither case and gives 0.
    auto egal = [&](float x, float y, float z) {
        return std::fabs(bati->direction.x - x) < 1e-5f && std::fabs(bati->direction.y - y) < 1e-5f &&
               std::fabs(bati->direction.z - z) < 1e-5f;
    };
    if (egal(1, 0, 0)) return 2;
    if (egal(0, 0, 1)) return 3;
    return 0;
}

NCMachineEntite* CreeAxeVirtuel(NCMachine& machine, NCMachineEntite* parent, const char* nom,
                                const NCVecteur3D& direction)
{
    if (!parent) parent = GetEntiteBati(machine);
    NCCinematique enfants(&machine);
    // The children are collected, and the id and register chosen, before the new entity exists;
    // otherwise it could be counted among them. If bedplate 1 has children 2 and 6 and the largest
    // id is 8, the result is 1, then 9, then 2 and 6 under 9.
    if (parent) machine.GetEnfants(parent, enfants);
    const int id = machine.GetIdMax() + 1;
    const int registre = machine.GetDernierRegistre() + 1;
    NCMachineEntite* e = machine.NouvelleEntite();
    e->SetType(NCMachineEntite::ELEMENT_Axe);
    e->GetLiaison().SetTranslation(direction, -1000.0f, 1000.0f);
    e->SetId(id);
    e->SetRegistre(registre);
    e->SetNom(nom);
    e->SetParentId(parent ? parent->GetId() : -1);
    for (UINT k = 0; k < enfants.GetNombre(); ++k) enfants.GetEntiteIndice(k)->SetParentId(id);
    machine.MiseAJour();
    return e;
}

NCMachineEntite* GetEntiteNumeroOVN6(NCListeS<DATA_OVN6>& liste, int n)
{
    if (n < 0) return nullptr;
    // The list is walked once per class, and n counts down across the walks. For records of
    // classes 1, 2, 2 that all have an entity, n = 0 and 1 give the two of class 2, n = 2 the one
    // of class 1, and n = 3 gives null. Records without an entity are not counted.
    for (int classe : {2, 1, 3, 4})
        for (NCNoeudListeS<DATA_OVN6>* r = liste.GetPremier(); r; r = r->Suivant()) {
            if (r->valeur.classe != classe || !r->valeur.entite) continue;
            if (n-- == 0) return r->valeur.entite;
        }
    return nullptr;
}

bool ImporteMachineOVN6(NCMachineMove& mm, const char* chemin, const char* fichierMachine, const char* racineDonnees,
                        CStringList* messages)
{
    DonneesMachineOVN6 d;
    if (!LitMachineOVN6(chemin, d)) return false;
    // The kinematics name becomes a folder of the user's machines: a plain name only.
    if (!IsNomFeuille(d.cinematique.c_str())) {
        Signale(messages, chemin, d.cinematique);
        return false;
    }
    // The running machine is modified from here on, and a later false does not restore it.
    mm.SetCinematique(d.cinematique);
    mm.SetControleur(d.controleur);
    const CString dossierCinematique = SansSeparateurFinal(racineDonnees) + "\\" + d.cinematique;
    const CString data = dossierCinematique + "\\data";
    NCMachine& machine = *mm.GetMachine();
    NCListeS<DATA_OVN6> liste;
    if (!ImporteDonneesMachine(machine, dossierCinematique.c_str(), d.cinematique.c_str(), data.c_str(), liste,
                               &d.tolMachine, messages))
        return false;

    // The machine folder is made aside, with its memory and its model files, and put in
    // place once its definition is saved.
    NCFileSystem fs;
    const CString final = SansSeparateurFinal(GetRepertoireUtilisateur(REPERTOIRE_MACHINES)) + "\\" + d.cinematique;
    const CString provisoire = DossierProvisoire(final);
    if (!fs.CreeArborescence(provisoire.c_str())) return false;
    // The result of the copy is not tested, so the import goes on without a memory folder. The
    // running machine is given the path under the final name, not the provisional one.
    fs.CopieRepertoire(DossierMemoireSource(liste, dossierCinematique, d.cinematique).c_str(),
                       (provisoire + "\\memory").c_str());
    mm.SetRepertoireMemoire(d.cinematique + "\\memory");
    // The copies below receive the machine but no folder, so its file name must already point into
    // the provisional folder.
    machine.SetNomFichier(provisoire + "\\control.kin");
    NCListeS<CString> cao;
    NCListeS<CString> facettes;
    ChercheFichiersExternes(machine, cao, facettes);
    if (cao.GetNombre()) CopieFichiersDansMachine(machine, cao);
    if (facettes.GetNombre()) CopieFichiersDansMachine(machine, facettes);

    mm.ReinitialiseCanaux();
    // The variable file is a file of the user's variable folder: its leaf name only.
    CString variable = d.variable;
    if (!variable.IsEmpty() && !IsNomFeuille(variable.c_str())) {
        Signale(messages, chemin, variable);
        variable = NomFichierDuChemin(variable.c_str());
    }
    // A name that is only the extension gets the name of the kinematics as its stem.
    if (variable.CompareNoCase(".var") == 0) variable = d.cinematique + ".var";
    mm.SetFichierVariable(variable);
    mm.SetFichierOutil(d.outilLib);
    NCMachineCanal* canal = mm.GetCanal(0);
    if (canal && d.modeRapide <= 2) canal->SetModeAvanceRapide(int(d.modeRapide));

    // g advances only on registers that have an entity. With registers 0, 1, 2, 4 and 5 in use,
    // register 4 takes entry 3 and register 5 entry 4. This runs before AxesPrincipaux so that
    // virtual axes neither consume an entry nor lose their own travel of -1000 to 1000.
    for (int r = 0, g = 0; r < NB_VALEURS; ++r) {
        NCMachineEntite* e = machine.GetEntiteRegistre(r);
        if (!e) continue;
        e->GetLiaison().SetCourses(0, d.courseMin[g], d.courseMax[g]);
        e->GetTime()->m_fVitesseMax = d.avanceRapide[g];
        ++g;
    }
    NCMachineTime& temps = machine.GetTemps();
    temps.m_fChgTool = d.tempsOutil;
    temps.m_fBloc = d.tempsBloc;
    temps.m_fChgPalette = d.tempsPalette;
    temps.m_fSerrage = d.tempsSerrage;
    AxesPrincipaux(machine, canal);
    machine.MiseAJour();
    // The motor goes to the side that turns for cutting: the tables of a lathe, the heads of a
    // milling machine.
    for (UINT i = 0; i < machine.GetNbTables() && d.type != 0; ++i) machine.GetTable(int(i))->SetMoteur(true);
    for (UINT i = 0; i < machine.GetNbTetes() && d.type == 0; ++i) machine.GetTete(int(i))->SetMoteur(true);
    Collisions(machine, liste, d);

    // Read after the virtual axes are made, so the positions have room for their registers too.
    // Registers beyond the 30 stored values get 0.
    const UINT n = UINT(machine.GetNbRegistres());
    NCMachinePosition& zero = machine.GetZeroMachine();
    zero.SetNom("zero machine");
    zero.SetNbRegistres(n);
    // The sign is reversed: an initial position of 10 becomes a machine zero of -10.
    for (UINT r = 0; r < n; ++r) zero.Set(r, r < NB_VALEURS ? -d.positionInitiale[r] : 0.0f);
    NCListeS<NCMachinePosition>& speciales = machine.GetPositionsSpeciales();
    speciales.Vide();
    for (int i = 0; i < 4; ++i) {
        NCMachinePosition* p = speciales.AjouteElement();
        CString nom;
        nom.Format("position arrivee %d", i);
        p->SetNom(nom);
        p->SetNbRegistres(n);
        for (UINT r = 0; r < n; ++r) p->Set(r, r < NB_VALEURS ? d.positionsArrivee[i][r] : 0.0f);
    }
    // Only the machine tolerance comes from the old file; the other two are handed back as they
    // stand.
    machine.SetTolerances(d.tolMachine, machine.GetToleranceMachineRevol(), machine.GetToleranceCollision());
    if (canal) {
        canal->GetTolerances()->m_fDecoupageG2G3 = d.tolCirc;
        canal->GetTolerances()->m_fDecoupageNurbs = d.tolNurbs;
    }
    machine.AppliqueZeroMachine();

    if (machine.SauveMachine(provisoire + "\\control.kin") != 0) {
        fs.SupprimeRepertoire(provisoire.c_str(), true);
        return false;
    }
    // The final name must be free before the rename, so an existing folder is moved away first,
    // and only after the new definition has been saved.
    if (fs.IsRepertoire(final.c_str())) fs.SauveAncienRepertoire(final.c_str());
    if (!fs.RenommeRepertoire(provisoire.c_str(), final.c_str())) {
        fs.SupprimeRepertoire(provisoire.c_str(), true);
        return false;
    }
    machine.SetNomFichier(final + "\\control.kin");
    for (UINT i = 0; i < machine.GetCinematique().GetNombre(); ++i)
        machine.GetCinematique().GetEntiteIndice(i)->NumeroteElements();
    // This can change the variable file of the running machine, so it comes before that machine is
    // saved.
    RtcpDefaut(mm, liste, chemin);
    // The running-machine file is written beside and renamed over the old one.
    const CString fichier(fichierMachine);
    fs.CreeArborescence(NCFileSystem::GetRepertoire(fichier.c_str()).c_str());
    const CString temporaire = fichier + ".import";
    // The old file is deleted only after the new one is fully written, so a failed save leaves it
    // as it was.
    if (mm.SauveSous(temporaire) != 0) {
        fs.SupprimeFichier(temporaire.c_str());
        return false;
    }
    if (fs.Existe(fichier.c_str())) fs.SupprimeFichier(fichier.c_str());
    return fs.RenommeFichier(temporaire.c_str(), fichier.c_str());
}
