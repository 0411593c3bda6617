/*
 * Writes and reads a plan's display settings through shared exchange calls, which save or restore
 * according to the file's direction. EchangeFichier goes first: it exchanges the views, element
 * colours and cut-plane switch in named sections, then resets the counter that EchangeChapitre
 * uses to pair attribute sections with attributes. EchangeChapitre writes the attribute
 * subsections in one go, but reads them one chapter per call. The free functions at the end derive
 * the file name and run a save or load on state 0 of the plan.
 */
#include "plan/process/NCGammeAffFile.h"

#include <algorithm>

#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/NCGamme.h"
#include "scene/gl/NCGLVue.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/paths/FonctionsChemin.h"
#include "tools/library/NCOutilLib.h"

namespace {

// Views are stored under this prefix and an index, as in "sauvegarde vue 0". Reading builds the
// same names, so another prefix would leave the views of existing files unread.
constexpr const char* kSectionVue = "sauvegarde vue";

// Colour 0 of an object, written or read; the read colour is applied through the object.
void EchangeCouleurObjet(NCFile& fichier, NCObjet& objet, NCListeS<NCCouleur>& couleurs)
{
    // Starting from the object's own colour serves both directions: it is the value written, and
    // what remains when the key is absent.
    NCCouleur couleur = objet.GetCouleur(0);
    // The setter runs only for a key really read. The list then takes the colour as the object
    // returns it, not the value parsed.
    if (fichier.EchangeCouleur("couleur", couleur) == NCFile::ECHANGE_Fait && fichier.IsLecture())
        objet.SetCouleur(couleur);
    *couleurs.AjouteElement() = fichier.IsLecture() ? objet.GetCouleur(0) : couleur;
}

// The number of ':' in a chapter name.
int NombreSeparateurs(const CString& nom)
{
    int n = 0;
    for (int i = 0; i < nom.GetLength(); ++i)
        if (nom[i] == ':') ++n;
    return n;
}

} // namespace

// The pointers are borrowed, so the attributes, state objects and plan must outlive this object. A
// null plan skips views and elements; a null attribute table skips the attribute sections.
NCGammeAffFile::NCGammeAffFile(NCTab<NCAttribut*>* attributs, NCEtatObjet* objets, NCGamme* gamme)
    : NCFileListe("Type Affichage ORVANIXV8", "1.0"), m_pAttributs(attributs), m_pObjets(objets), m_pGamme(gamme)
{
}

NCGammeAffFile::~NCGammeAffFile() { m_couleurs.Vide(); }

int NCGammeAffFile::EchangeFichier()
{
    // Colours accumulate during the exchange, so the list is emptied first to keep a second run
    // from adding to the previous one.
    m_couleurs.Vide();
    EchangeVues();
    EchangeElements();
    // Without a plan, a save writes the switch as on, the same value a load falls back to.
    bool coupe = m_pGamme ? m_pGamme->IsPlansCoupeOpenGL() : true;
    unsigned int valeur = coupe ? 1u : 0u;
    // The key is tried only once its section has been entered; if either step fails, trouve is
    // false.
    const bool trouve = EchangeSection("NCObjetColSpecial") == ECHANGE_Section &&
                        EchangeNonSigne("PlansCoupeOpenGL", valeur) == ECHANGE_Fait;
    // Unlike a missing colour, which keeps its current value, a missing switch turns cut planes
    // on. Any non-zero number read counts as on.
    if (IsLecture() && m_pGamme) m_pGamme->SetPlansCoupeOpenGL(trouve ? valeur != 0 : true);
    // The next attribute chapter is matched to attribute 0 again. Without this reset, a second
    // load on the same object would go on counting from where the first stopped.
    m_nSectionAttribut = 0;
    return 4;
}

void NCGammeAffFile::EchangeVues()
{
    if (!m_pGamme) return;
    NCGLListeVues& vues = m_pGamme->GetListeVues();
    CString nom;
    if (IsEcriture()) {
        // Indices run from 0 without a gap, which the read loop depends on, since it stops at the
        // first missing section.
        for (UINT i = 0; i < vues.GetNombre(); ++i) {
            nom.Format("%s %d", kSectionVue, int(i));
            EchangeSection(nom);
            vues.Element(i)->Echange(*this);
        }
        return;
    }
    // This test comes before the list is emptied, so a file that is open in neither direction
    // leaves the views untouched.
    if (!IsLecture()) return;
    // The file is the list: what it does not hold goes.
    vues.Vide();
    for (UINT i = 0; i < NCGLListeVues::NOMBRE_MAX; ++i) {
        nom.Format("%s %d", kSectionVue, int(i));
        // A file holding views 0, 1 and 3 yields two views, because the missing 2 ends the loop.
        if (EchangeSection(nom) != ECHANGE_Section) break;
        // The list has just been emptied, so this relies on Element providing the view at index i.
        NCGLVue* vue = vues.Element(i);
        vue->Echange(*this);
        vue->m_bAjustee = true;
    }
}

// Callers must pass a part, fixture or stock. The default branch casts to NCGammeBrut without
// checking, so a new element type needs its own case here before EchangeElements sends it.
void NCGammeAffFile::EchangeObjetElement(NCGammeElement* element, int numero)
{
    NCObjet* objet = nullptr;
    NCBrut* brut = nullptr;
    const char* format = "GAMME_Piece%d";
    switch (element->GetType()) {
    case NCGammeElement::TYPE_PIECE: objet = static_cast<NCGammePiece*>(element)->GetObjetElement(); break;
    case NCGammeElement::TYPE_BRIDE:
        objet = static_cast<NCGammeBride*>(element)->GetBride();
        format = "GAMME_Bride%d";
        break;
    default:
        // brut is set only in this branch; further down, a non-null brut is what selects the angle
        // exchange.
        objet = brut = static_cast<NCGammeBrut*>(element)->GetBrut();
        format = "GAMME_Brut%d";
        break;
    }
    CString nom;
    nom.Format(format, numero);
    if (!objet || EchangeSection(nom) != ECHANGE_Section) return;
    EchangeCouleurObjet(*this, *objet, m_couleurs);
    if (!brut) return;
    // Both angles start from the stock's current values, so if one key is missing, the joint
    // setter below puts that angle back unchanged.
    float debut = brut->GetAngleDebutCoupe(), ouverture = brut->GetAngleOuvertureCoupe();
    EchangeReel("angle1VueTournage", debut);
    EchangeReel("angle2VueTournage", ouverture);
    if (IsLecture()) brut->SetAnglesCoupe(debut, ouverture);
}

// Sections are found by type and number: the stock numbered 2 uses "GAMME_Brut2". A load therefore
// needs the plan's elements already in place, and elements without a section keep their colours.
void NCGammeAffFile::EchangeElements()
{
    if (!m_pGamme) return;
    CString nom;
    for (NCIterateurGamme it(*m_pGamme, false); !it.EstFini(); it.Suivant()) {
        NCGammeElement* element = it.GetElement();
        switch (it.GetType()) {
        case NCGammeElement::TYPE_PIECE:
        case NCGammeElement::TYPE_BRIDE:
        case NCGammeElement::TYPE_BRUT: EchangeObjetElement(element, it.GetNumero()); break;
        case NCGammeElement::TYPE_OUTIL_LIB: {
            NCOutilLib* lib = element->GetOutilLib();
            if (!lib) break;
            nom.Format("GAMME_OutilLib%d", it.GetNumero());
            if (EchangeSection(nom) != ECHANGE_Section) break;
            // These are working copies; the library itself changes only through the setters below.
            NCCouleur nonCoupant = lib->GetCouleurNonCoupant(), coupant = lib->GetCouleurCoupant(),
                      rallonge = lib->GetCouleurRallonge(), attachement = lib->GetCouleurAttachement();
            // Each result is kept separately so that a file holding, say, only "couleur_coupant"
            // changes that one colour.
            const bool a = EchangeCouleur("couleur_non_coupant", nonCoupant) == ECHANGE_Fait;
            const bool b = EchangeCouleur("couleur_coupant", coupant) == ECHANGE_Fait;
            const bool c = EchangeCouleur("couleur_rallonge", rallonge) == ECHANGE_Fait;
            const bool d = EchangeCouleur("couleur_attachement", attachement) == ECHANGE_Fait;
            if (IsLecture()) {
                if (a) lib->SetCouleurNonCoupant(nonCoupant);
                if (b) lib->SetCouleurCoupant(coupant);
                if (c) lib->SetCouleurRallonge(rallonge);
                if (d) lib->SetCouleurAttachement(attachement);
            }
            // The colours are fetched again after the setters, so the list records what the
            // library now holds, four entries per library in this fixed order.
            for (NCCouleur* couleur : {&lib->GetCouleurNonCoupant(), &lib->GetCouleurCoupant(),
                                       &lib->GetCouleurRallonge(), &lib->GetCouleurAttachement()})
                *m_couleurs.AjouteElement() = *couleur;
            break;
        }
        case NCGammeElement::TYPE_SOL: {
            NCSol* sol = static_cast<NCGammeSol*>(element)->GetSol();
            if (!sol) break;
            nom.Format("GAMME_Sol%d", it.GetNumero());
            if (EchangeSection(nom) != ECHANGE_Section) break;
            // The two floor colours are exchanged independently; one can be missing without
            // affecting the other.
            NCCouleur c0 = sol->GetCouleur(0), c1 = sol->GetCouleur(1);
            if (EchangeCouleur("couleur_sol0", c0) == ECHANGE_Fait && IsLecture()) sol->SetCouleurIndex(0, c0);
            if (EchangeCouleur("couleur_sol1", c1) == ECHANGE_Fait && IsLecture()) sol->SetCouleurIndex(1, c1);
            *m_couleurs.AjouteElement() = sol->GetCouleur(0);
            *m_couleurs.AjouteElement() = sol->GetCouleur(1);
            break;
        }
        default: break;
        }
    }
}

NCAttribut* NCGammeAffFile::ObjetType(int type) const { return ChercheObjetType(m_pObjets, 0, type); }

int NCGammeAffFile::EchangeChapitre(NCFileChapitre* chapitre)
{
    if (IsEcriture()) {
        CString nom;
        for (UINT d = 0; m_pAttributs && d < m_pAttributs->GetNombre(); ++d) {
            NCAttribut* attribut = *m_pAttributs->Element(d);
            if (!attribut) continue;
            nom.Format("attribut%d", int(d));
            // Each subsection entered must be left before the next, otherwise the following one
            // would be nested inside it.
            EntreSousSection(nom);
            attribut->Echange(*this);
            SortSousSection();
        }
        for (const auto& [type, section] : {std::pair{NCAttributObjet::ZERO_MACHINE, "att_sol"},
                                            std::pair{NCAttributObjet::TRAJECTOIRE, "att_traj"}}) {
            NCAttribut* objet = ObjetType(type);
            // An object the state does not have gets no section, and reading likewise ignores a
            // section whose object is absent.
            if (!objet) continue;
            EntreSousSection(section);
            objet->Echange(*this);
            SortSousSection();
        }
        return 4;
    }
    if (!chapitre || !IsLecture()) return 4;
    // The chapter is the current one: the properties are read from it as it stands, so that
    // sections are taken in file order whatever number their names carry.
    const CString& nom = chapitre->GetNom();
    // Exactly one ':' is required: "x:y" goes on, while "x" and "x:y:z" are passed over with the
    // usual return value.
    if (NombreSeparateurs(nom) != 1) return 4;
    if (nom.Find("attribut") >= 0) {
        // The counter advances even when no attribute takes the section. With two attributes, a
        // third section gets index 2 and is ignored.
        const unsigned int d = m_nSectionAttribut++;
        if (m_pAttributs && d < m_pAttributs->GetNombre())
            if (NCAttribut* attribut = *m_pAttributs->Element(d)) attribut->Echange(*this);
        return 4;
    }
    if (nom.Find("att_sol") >= 0) {
        if (NCAttribut* sol = ObjetType(NCAttributObjet::ZERO_MACHINE)) sol->Echange(*this);
        return 4;
    }
    if (nom.Find("att_traj") >= 0) {
        if (NCAttribut* traj = ObjetType(NCAttributObjet::TRAJECTOIRE)) traj->Echange(*this);
    }
    return 4;
}

CString NomFichierAffichage(const NCGamme& gamme)
{
    // Cut at the first dot of the file name: a dot in a folder name must not send the file
    // out of the plan's folder.
    const CString chemin = gamme.GetNomFichier();
    // ReverseFind gives -1 when a separator is absent, so a bare name keeps an empty folder part.
    // For "C:\plans.v1\piece.v2.ovn" the last separator is at 11, and the result is
    // "C:\plans.v1\piece.scn".
    const int separateur = std::max(chemin.ReverseFind('\\'), chemin.ReverseFind('/'));
    return chemin.Left(separateur + 1) + SansExtension(chemin.Mid(separateur + 1)) + ".scn";
}

int SauveAffichageGamme(NCGamme& gamme)
{
    NCEtat* etat = gamme.GetEtat(0);
    if (!etat) return 1;
    // The attribute table and the objects come from the same state, which must stay alive until
    // the save ends.
    NCGammeAffFile fichier(&etat->GetAttributs(), etat->GetEtatObjet(), &gamme);
    const CString nom = NomFichierAffichage(gamme);
    fichier.SetNomFichier(nom);
    return fichier.SauveSous(nom);
}

int ChargeAffichageGamme(NCGamme& gamme)
{
    NCEtat* etat = gamme.GetEtat(0);
    if (!etat) return 1;
    NCGammeAffFile fichier(&etat->GetAttributs(), etat->GetEtatObjet(), &gamme);
    return fichier.Charge(NomFichierAffichage(gamme));
}
