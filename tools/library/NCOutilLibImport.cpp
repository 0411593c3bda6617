// The import of the fixed-column tool-line files the CAD decoders write: one assembly a line,
// with the tool's kind and dimensions, its holder and extension from CAD model files found
// beside the tool file, and the tools written on several lines merged into one profile
// cutter whose outline is saved as a ".tas" file.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/files/LignesTexte.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/FichiersModele.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/mfc/CStringList.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilApt5.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilChanfrein.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/NCOutilTaraud.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "tools/library/NCOutilAssemble6.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilStatic.h"
#include "tools/model/NCOutilTournage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Turns a fixed-column text file into the assemblies of a tool library. After two heading lines,
// each usable row is cut into a LigneOutil, CreeOutilLigne makes the cutting tool from its code,
// and CreePartieCAO adds a holder or extension whose model is copied to the user's folders.
// ImporteFichierOutils keeps one offset for each assembly it adds, in the same order, and
// AssembleOutils relies on that order when it merges rows of equal tool number into the first of
// them. The library is emptied once the file is open, so the import replaces its content.
constexpr float DegresRadians = 0.017453292f;
// A record as the writers write it.
constexpr size_t LONGUEUR_LIGNE = 230;

// The characters above the blank of columns debut to fin (from 1, inclusive); a column past
// the end of the line stops there.
std::string Colonne(const std::string& ligne, size_t debut, size_t fin)
{
    // Blanks inside the field go too, so "AB 12" reads as "AB12", and a field wholly past the end
    // gives an empty text. The cast keeps accented characters, which a signed char would make
    // negative. debut has to be at least 1, or debut - 1 wraps round.
    std::string t;
    for (size_t i = debut - 1; i < fin && i < ligne.size(); ++i)
        if (static_cast<unsigned char>(ligne[i]) > 32) t += ligne[i];
    return t;
}

// One tool line.
struct LigneOutil {
    // Values stay as written, with angles in degrees and radii not doubled; CreeOutilLigne
    // converts them.
    std::string attachement;
    int code = 0;
    int numero = 0;
    float longueurCoupe = 0, longueurTotale = 0, rayon = 0, rayonBout = 0, angle1 = 0;
    float decalage1 = 0, decalage2 = 0;
    std::string section;
    float angle2 = 0, rayon2 = 0;
    int itn = 0;
    float rotationZ = 0;
    std::string cao;

    explicit LigneOutil(const std::string& l)
    {
        auto reel = [&](size_t a, size_t b) { return LitReel(Colonne(l, a, b).c_str()); };
        attachement = Colonne(l, 21, 40);
        // The last three digits alone count: 1006 is code 6.
        code = LitEntier(Colonne(l, 41, 45).c_str()) % 1000;
        numero = LitEntier(Colonne(l, 46, 53).c_str());
        longueurCoupe = reel(54, 60);
        longueurTotale = reel(61, 70);
        rayon = reel(71, 80);
        rayonBout = reel(81, 90);
        angle1 = reel(91, 100);
        decalage1 = reel(101, 110);
        decalage2 = reel(111, 120);
        section = Colonne(l, 121, 140);
        angle2 = reel(141, 150);
        rayon2 = reel(151, 160);
        itn = LitEntier(Colonne(l, 171, 180).c_str());
        rotationZ = reel(181, 190);
        cao = Colonne(l, 191, 210);
    }
};

bool EstFraisage(int code) { return code >= 1 && code <= 9; }

// The context of one import: folders, the file and its line, and the messages.
class Import {
public:
    Import(const CString& chemin, const CString& modeles, const CString& attachements, CStringList* messages)
        : m_chemin(chemin), m_modeles(modeles), m_attachements(attachements), m_messages(messages)
    {
    }

    void Signale(const CString& message, const std::string& nom = std::string())
    {
        if (!m_messages) return;
        CString texte;
        texte.Format("%s: %s(%d)", message.c_str(), m_chemin.c_str(), m_nLigne);
        if (!nom.empty()) texte += CString(": ") + nom.c_str();
        m_messages->AddTail(texte);
    }
    // A name of the file that names a file of a folder: a plain name, else refused.
    bool NomAccepte(const std::string& nom)
    {
        if (IsNomFeuille(nom.c_str())) return true;
        Signale(GetMessage(3, MsgImportDonnees::GROUPE, MsgImportDonnees::NOM_HORS_DOSSIER, 0), nom);
        return false;
    }
    // The model file of that name in the folder, copied to the user's folder slot under
    // nomCible (the found name when empty); the name it is known by there, or empty.
    CString CopieModele(const CString& dossier, const std::string& nom, int slot, CString nomCible = CString())
    {
        CString trouve;
        if (!TrouveFichierModele(dossier.c_str(), nom.c_str(), trouve)) return CString();
        if (nomCible.IsEmpty()) nomCible = trouve;
        // The ending is changed in the target name only, the source being read under the name
        // found. It is changed before the plain-name test so that the test sees the final form:
        // "bride\_pd" becomes "bride.cad".
        nomCible.Replace("\\_pd", ".cad");
        if (!IsNomFeuille(nomCible.c_str())) return CString();
        CString source = dossier;
        if (!source.IsEmpty() && source[source.GetLength() - 1] != '\\') source += '\\';
        CString erreur;
        CopieFichierSur((source + trouve).c_str(), GetCheminUtilisateur(slot, nomCible.c_str()).c_str(), erreur);
        return nomCible;
    }

    NCOutil* CreeOutilLigne(const LigneOutil& l);
    NCOutil* CreePartieCAO(int type, int role, const std::string& nom);

    CString m_chemin;
    CString m_modeles;
    CString m_attachements;
    CStringList* m_messages;
    int m_nLigne = 0;
};

// ".too" appended unless the name ends with it (a name shorter than 4 characters always
// takes it).
CString NomToo(const std::string& nom)
{
    // The comparison is case sensitive, so "a.TOO" becomes "a.TOO.too".
    if (nom.size() >= 4 && nom.compare(nom.size() - 4, 4, ".too") == 0) return nom.c_str();
    return (nom + ".too").c_str();
}

// The codes of the file are not the type numbers of CreeOutil: 5 gives type 11, and 11 gives type
// 14. The caller takes the new tool, or null for a code without a case or a refused file name.
// Names are tested before the tool is created, so a refusal leaves nothing to free.
NCOutil* Import::CreeOutilLigne(const LigneOutil& l)
{
    const float a1 = l.angle1 * DegresRadians;
    const float a2 = l.angle2 * DegresRadians;
    const float angleDroit = 90.0f * DegresRadians;
    // An angle of zero in the file stands for a flat end: 90 degrees, doubled to 180 where it is
    // used. An angle of 59 gives a point of 118 degrees. The test is on the value in degrees.
    auto pointe = [&](float a) { return std::fabs(l.angle1) < 0.001f ? angleDroit : a; };
    const float d = 2.0f * l.rayon;
    switch (l.code) {
    case 1: {
        auto* o = static_cast<NCOutilStandard*>(CreeOutil(1, 0));
        o->SetParametres(d, l.rayonBout, l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 2: {
        auto* o = static_cast<NCOutilForet*>(CreeOutil(2, 0));
        o->SetParametres(d, 2.0f * pointe(a1), l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 3: {
        auto* o = static_cast<NCOutilTaraud*>(CreeOutil(3, 0));
        o->SetParametres(d, 2.0f * l.angle1, l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 6: {
        auto* o = static_cast<NCOutilChanfrein*>(CreeOutil(6, 0));
        o->SetParametres(d, 2.0f * l.rayonBout, a1, l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 7: {
        auto* o = static_cast<NCOutilApt5*>(CreeOutil(7, 0));
        o->SetParametres(d, l.rayonBout, l.rayon2, 2.0f * pointe(a1), a2, l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 8: {
        auto* o = static_cast<NCOutil3T*>(CreeOutil(8, 0));
        o->SetParametres(d, l.longueurTotale, l.rayonBout, l.rayon2, a2);
        return o;
    }
    case 9: {
        auto* o = static_cast<NCOutilConique*>(CreeOutil(9, 0));
        o->SetParametres(d, l.rayonBout, 2.0f * a1, l.longueurCoupe, l.longueurTotale);
        return o;
    }
    case 5: {
        if (!NomAccepte(l.section)) return nullptr;
        const CString nom = NomToo(l.section);
        // The tool is given the name whether or not a model was found, unlike code 50, which names
        // its tool only when there is a model to copy.
        CopieModele(m_modeles, nom.c_str(), 9, nom);
        auto* o = static_cast<NCOutilCAO2D*>(CreeOutil(11, 0));
        o->SetNomFichier(nom);
        *o->GetCouchesCoupantes().AjouteElement() =
            int(PreferencesCourantes ? PreferencesCourantes->m_nCoucheCoupant : 1);
        return o;
    }
    case 50: {
        if (!NomAccepte(l.section)) return nullptr;
        auto* o = static_cast<NCOutilCAO3D*>(CreeOutil(12, 0));
        const CString nom = CopieModele(m_modeles, l.section, 9);
        if (!nom.IsEmpty()) o->SetNomFichierCAO(nom);
        return o;
    }
    default: break;
    }
    // Turning inserts: the values through the validated setters.
    NCOutilTournage* t = nullptr;
    float orientation = a1;
    auto cote = [&](auto* o) {
        o->SetCoteValide(l.longueurCoupe);
        return o;
    };
    switch (l.code) {
    case 11: t = cote(static_cast<NCOutilTourNCotes*>(CreeOutil(14, 0))); break;
    case 12:
        t = cote(static_cast<NCOutilTourNCotes*>(CreeOutil(15, 0)));
        orientation += 30.0f * DegresRadians;
        break;
    case 13:
    case 14:
    case 18: {
        auto* o = static_cast<NCOutilTourLosange*>(CreeOutil(50, 0));
        const float angle = l.code == 13 ? 80.0f : (l.code == 14 ? 55.0f : 35.0f);
        o->InitAngle(angle);
        // The added turn is 90 degrees less the insert angle: 80 gives 10, 55 gives 35 and 35
        // gives 55. Code 14 with an angle of 5 is therefore set at 40 degrees, held in radians.
        orientation += (l.code == 13 ? 10.0f : (l.code == 14 ? 35.0f : 55.0f)) * DegresRadians;
        t = cote(o);
        break;
    }
    case 15: {
        auto* o = static_cast<NCOutilTourRond*>(CreeOutil(22, 0));
        // A round insert returns early, with no tip radius or orientation to set. Its thickness
        // comes from longueurCoupe, as rayon gives the diameter here; the other inserts take their
        // thickness from rayon.
        o->SetDiametre(d);
        o->SetEpaisseurValide(l.longueurCoupe);
        return o;
    }
    case 17: {
        // cao takes priority and section stands in when it is blank. ImporteFichierOutils reads
        // section again for the extension.
        const std::string source = l.cao.empty() ? l.section : l.cao;
        if (!NomAccepte(source)) return nullptr;
        auto* o = static_cast<NCOutilTourCAO2D*>(CreeOutil(26, 0));
        const CString nom = NomToo(source);
        CopieModele(m_modeles, nom.c_str(), 9, nom);
        o->SetNomFichier(nom);
        orientation += 55.0f * DegresRadians;
        t = o;
        break;
    }
    default: return nullptr;
    }
    t->SetRayonBoutValide(l.rayonBout);
    t->SetOrientationValide(orientation);
    t->SetEpaisseurValide(l.rayon);
    return t;
}

// A holder or extension from the model of that name in the holder folder; none when no model
// is found.
NCOutil* Import::CreePartieCAO(int type, int role, const std::string& nom)
{
    if (!NomAccepte(nom)) return nullptr;
    // The model is looked for before the part is created, so a missing one leaves nothing to free.
    // The caller takes the part returned.
    const CString copie = CopieModele(m_attachements, nom, 3);
    if (copie.IsEmpty()) return nullptr;
    auto* partie = static_cast<NCOutilCAO3D*>(CreeOutil(type, role));
    if (!partie) return nullptr;
    partie->SetNomFichierCAO(copie);
    return partie;
}

} // namespace

// Looks a group up by the index of its leading row; null when that row leads none.
NCOutilAssemble6* TrouveAssemblage(NCListeTabFixe<NCOutilAssemble6*>& liste, int tete)
{
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if ((*liste.Element(i))->m_nTete == tete) return *liste.Element(i);
    return nullptr;
}

// Leading rows are not in the member lists, so a group of rows 0, 2, 4 and one of rows 1, 3 count
// 3 together.
int CompteMembres(NCListeTabFixe<NCOutilAssemble6*>& liste)
{
    int n = 0;
    for (UINT i = 0; i < liste.GetNombre(); ++i) n += int((*liste.Element(i))->m_membres.GetNombre());
    return n;
}

bool NCOutilLib::ImporteFichierOutils(const CString& chemin, const CString& dossierModeles,
                                      const CString& dossierAttachements, CStringList* messages)
{
    // The file is opened before the library is emptied, so a path that cannot be opened leaves the
    // library as it was.
    FILE* f = OuvreFichier(chemin.c_str(), "r");
    if (!f) return false;
    Vide();
    Import import(chemin, dossierModeles, dossierAttachements, messages);
    std::string ligne;
    // The heading rows are skipped but counted, so messages give the row number in the file
    // itself.
    for (int i = 0; i < 2 && LitLigneFichier(f, ligne); ++i) ++import.m_nLigne;
    std::vector<float> decalages;
    while (LitLigneFichier(f, ligne)) {
        ++import.m_nLigne;
        if (Colonne(ligne, 1, ligne.size()).empty()) continue;
        const std::string code = Colonne(ligne, 41, 45);
        if (code.empty() || !IsTexteEntier(code.c_str())) {
            import.Signale(GetMessage(3, MsgImportDonnees::GROUPE, MsgImportDonnees::LIGNE_OUTIL_SANS_CODE, 0));
            continue;
        }
        // A short row is reported but still read; its missing columns come out blank.
        if (ligne.size() < LONGUEUR_LIGNE)
            import.Signale(GetMessage(3, MsgImportDonnees::GROUPE, MsgImportDonnees::LIGNE_OUTIL_COURTE, 0));
        const LigneOutil l(ligne);
        NCOutil* outil = import.CreeOutilLigne(l);
        // No tool means no offset and no assembly either, which keeps the two lists in step.
        if (!outil) continue;
        outil->SetNum(unsigned(l.numero));
        // For codes 1 to 9 the first offset lies along z; for the others the two offsets lie along
        // x and y, and z is 0.
        NCVecteur3D broche =
            EstFraisage(l.code) ? NCVecteur3D(0.0f, 0.0f, l.decalage1) : NCVecteur3D(l.decalage1, l.decalage2, 0.0f);
        // Stored before the tool's length is added below: for a milling offset of 120 and a length
        // of 80, 120 goes in the list and 200 becomes the length under the spindle. The entry's
        // index has to match the assembly's, so nothing may add one without the other.
        decalages.push_back(broche.z);
        NCOutil* rallonge = nullptr;
        NCOutil* attachement = nullptr;
        if (outil->GetFamille() == NCOutil::FAMILLE_Tournage) {
            static_cast<NCOutilTournage*>(outil)->SetItn(unsigned(l.itn));
            if (!l.section.empty()) {
                rallonge = import.CreePartieCAO(46, NCOutil::ROLE_Rallonge, l.section);
                if (auto* r = static_cast<NCOutilStatic*>(rallonge)) {
                    r->SetRotZ(l.rotationZ * DegresRadians);
                    r->SetRotX(90.0f * DegresRadians);
                }
            }
            if (!l.attachement.empty())
                attachement = import.CreePartieCAO(47, NCOutil::ROLE_Attachement, l.attachement);
        } else if (outil->GetFamille() == NCOutil::FAMILLE_Fraisage && !l.attachement.empty()) {
            attachement = import.CreePartieCAO(52, NCOutil::ROLE_Attachement, l.attachement);
        }
        NCOutilLibElement* e = AjouteAssemblage(outil, rallonge, attachement);
        if (outil->GetFamille() == NCOutil::FAMILLE_Fraisage)
            broche.z += static_cast<NCOutilFraisage*>(outil)->GetLongueurTotale();
        e->SetLongueurSousBroche(broche);
    }
    std::fclose(f);
    // The base is the name up to its first dot, so "atelier.v2.txt" gives "atelier".
    CString base = NomFichierDuChemin(chemin.c_str());
    const int barre = base.ReverseFind('/');
    if (barre >= 0) base = base.Mid(barre + 1);
    const int point = base.Find('.');
    if (point >= 0) base = base.Left(point);
    AssembleOutils(base, decalages);
    return true;
}

void NCOutilLib::AssembleOutils(const CString& base, const std::vector<float>& decalages)
{
    if (IsVide()) return;
    NCListeTabFixe<NCOutilAssemble6*> groupes(10);
    // The first row of a tool number leads, and later rows with the same number join it. Numbers
    // 5, 7, 5, 5 give one group led by row 0 with members 2 and 3, and row 1 stays alone. A marked
    // row is not grouped again.
    std::vector<bool> groupe(size_t(GetNombre()), false);
    for (int s = 0; s < GetNombre(); ++s) {
        if (groupe[size_t(s)] || !GetOutil(s)) continue;
        NCOutilAssemble6* g = nullptr;
        for (int i = s + 1; i < GetNombre(); ++i) {
            if (groupe[size_t(i)] || !GetOutil(i) || GetOutil(i)->GetNum() != GetOutil(s)->GetNum()) continue;
            if (!g) {
                g = new NCOutilAssemble6;
                g->m_nTete = s;
                *groupes.AjouteElement() = g;
                groupe[size_t(s)] = true;
            }
            groupe[size_t(i)] = true;
            *g->m_membres.AjouteElement() = unsigned(i);
            *g->m_decalages.AjouteElement() = size_t(i) < decalages.size() ? decalages[size_t(i)] : 0.0f;
        }
    }
    std::vector<int> membres;
    for (UINT k = 0; k < groupes.GetNombre(); ++k) {
        NCOutilAssemble6& g = **groupes.Element(k);
        NCOutil* tete = GetOutil(g.m_nTete);
        NCProfilEvolue* premier = tete ? tete->GetProfilMonotone() : nullptr;
        // The head's profile is copied and its presence noted before the loop, because ChangeOutil
        // replaces the head's tool inside it and premier is not to be read after that.
        const bool avecTete = premier != nullptr;
        NCProfilEvolue joint;
        if (premier) joint = *premier;
        CString nom;
        nom.Format("%s%d.tas", base.c_str(), int(tete ? tete->GetNum() : 0));
        const CString fichier = GetCheminUtilisateur(REPERTOIRE_OUTILS, nom.c_str());
        for (UINT m = 0; m < g.m_membres.GetNombre(); ++m) {
            const int i = int(*g.m_membres.Element(m));
            membres.push_back(i);
            NCOutil* membre = GetOutil(i);
            NCProfilEvolue* profil = membre ? membre->GetProfilMonotone() : nullptr;
            if (!avecTete || !profil) continue;
            NCProfilEvolue deplace = *profil;
            // The member's outline is moved by its row's offset while the head's stays where it
            // is: with an offset of 40, an outline from 0 to 30 lies from 40 to 70.
            deplace.TranslateY(*g.m_decalages.Element(m));
            // joint is both an input and the result of the envelope, so its present state is
            // copied first.
            NCProfilEvolue avant = joint;
            joint.Vide();
            joint.EnveloppeProfils(&avant, &deplace);
            // Written beside and copied over, so that a failed write keeps the older file.
            const CString temporaire = fichier + ".import";
            // A result of 0 means saved. The file is written again for each member joined, so it
            // grows into the complete outline with the last one.
            if (joint.SauveSous(temporaire) == 0) {
                CString erreur;
                CopieFichierSur(temporaire.c_str(), fichier.c_str(), erreur);
            }
            NCFileSystem().SupprimeFichier(temporaire.c_str());
            if (auto* cutter = static_cast<NCOutilProfil*>(ChangeOutil(g.m_nTete, 10, false)))
                cutter->SetNomFichierRelatif(fichier);
        }
    }
    // Elements are removed once all groups are done, as the groups hold indexes into the full
    // list, and from the highest index down, as each removal shifts those after it: with members 2
    // and 3, taking 2 first would leave the other at 2.
    std::sort(membres.begin(), membres.end());
    for (auto it = membres.rbegin(); it != membres.rend(); ++it) SupprimeElement(*it);
    for (UINT k = 0; k < groupes.GetNombre(); ++k) delete *groupes.Element(k);
}
