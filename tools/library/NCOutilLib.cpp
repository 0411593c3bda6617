/*
 * Keeps an ordered list of tool assemblies, which it owns, and moves it to and from a file made of
 * chapters. The same exchange calls serve both directions: in writing, EchangeChapitre gets a null
 * chapter and writes each element; in reading, a general chapter opens an element and the part
 * chapters after it fill that element through m_pElementCourant, so chapter order matters.
 * Elements are found by their position, which SetLib renews after a removal or reordering. The
 * library's colours are passed on to the displays of the parts, and drawing and box computation
 * work from those displays.
 */
#include "tools/library/NCOutilLib.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/ValeursFinies.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/gl/NCGL.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/TypesOutil.h"

namespace {

void SetCouleurPalette(NCCouleur& couleur, int index) { couleur.Set(index, 0, 0.7f, 0.5f, 0.3f, 50.0f); }

// Role words of the part chapters, by role.
const char* const MOTS_ROLE[4] = {"outil ", "rallonge ", "attachement ", "accessoire "};

// Builds the chapter name for both writing and recognition, so a change here also changes which
// existing files can be read.
CString NomPartie(int role, const char* nomType) { return CString("element ") + MOTS_ROLE[role] + nomType; }

bool IsNom(const CString& nomMinuscule, const CString& attendu)
{
    // Only the expected name is lowered and trimmed here; the caller must pass a name already in
    // lower case and without trailing spaces.
    CString a(attendu);
    a.MakeLower();
    a.TrimRight(' ');
    return nomMinuscule == a;
}

// The role a chapter name gives code c: tool, then holder, then extension by identifier or
// older name, then accessory by identifier only; -1 when none matches.
int RoleDuChapitre(const CString& nomMinuscule, int c)
{
    const char* identifiant = GetIdentifiantTypeOutil(c);
    const char* ancien = GetAncienNomTypeOutil(c);
    const int ordre[3] = {NCOutil::ROLE_Outil, NCOutil::ROLE_Attachement, NCOutil::ROLE_Rallonge};
    for (int role : ordre) {
        if (IsNom(nomMinuscule, NomPartie(role, identifiant))) return role;
        // A code may have no older name, in which case the pointer is null and only the identifier
        // is tried.
        if (ancien && IsNom(nomMinuscule, NomPartie(role, ancien))) return role;
    }
    if (IsNom(nomMinuscule, NomPartie(NCOutil::ROLE_Accessoire, identifiant))) return NCOutil::ROLE_Accessoire;
    return -1;
}

} // namespace

// ConvertitVersion compares the object version with this "1.3", so the two must change together.
NCOutilLib::NCOutilLib() : NCFileListe("Librairie Outil", "1.3")
{
    SetCouleurPalette(m_couleurAttachement, 2);
    SetCouleurPalette(m_couleurRallonge, 3);
    SetCouleurPalette(m_couleurCoupant, 5);
    SetCouleurPalette(m_couleurNonCoupant, 4);
    m_fTolOutilCAO = GetToleranceDefaut(5);
    m_fTolOutilCAORevol = GetToleranceDefaut(6);
    m_fTolAccessoire = GetToleranceDefaut(15);
    m_fTolAccessoireRevol = GetToleranceDefaut(16);
}

NCOutilLib::~NCOutilLib() { DetruitElements(); }

bool NCOutilLib::IsModifie() const
{
    if (NCFileListe::IsModifie()) return true;
    // A change made directly in an element counts as a change of the library, without the element
    // having to report it.
    for (const NCOutilLibElement* e : m_elements)
        if (e->IsModifie()) return true;
    return false;
}

int NCOutilLib::Sauve() { return SauveSous(GetNomFichier()); }

int NCOutilLib::SauveSous(const CString& nom)
{
    const int statut = NCFileListe::SauveSous(nom);
    // On failure the file name and the modified flags stay as they were, so the library still
    // counts as unsaved.
    if (statut != 0) return statut;
    SetNomFichier(nom);
    SetModifie(false);
    // The elements' flags must be cleared too, since IsModifie looks at each of them.
    for (NCOutilLibElement* e : m_elements) e->SetModifie(false);
    return 0;
}

int NCOutilLib::Charge(const CString& nom)
{
    // Cleared before reading so that a part chapter cannot be attached to an element left from an
    // earlier read, and again afterwards because the pointer only has meaning during a read.
    m_pElementCourant = nullptr;
    const int statut = NCFileListe::Charge(nom);
    m_pElementCourant = nullptr;
    SetModifie(false);
    for (NCOutilLibElement* e : m_elements) {
        const NCOutil* outil = e->GetOutil();
        if (!outil) continue;
        const NCVecteur3D v = e->GetLongueurSousBroche();
        // A milling tool keeps only the length along z.
        if (outil->GetFamille() == NCOutil::FAMILLE_Fraisage)
            e->SetLongueurSousBroche(NCVecteur3D(0.0f, 0.0f, v.z));
        else if (outil->GetFamille() == NCOutil::FAMILLE_Tournage && v.y != 0.0f)
            e->SetLongueurSousBroche(NCVecteur3D(v.x, 0.0f, v.y));
    }
    CalculeBoite();
    return statut;
}

int NCOutilLib::EchangeFichier()
{
    EchangeSection("General");
    for (int i = 0; i < NOMBRE_COLONNES; ++i) {
        CString cle;
        // The key carries the column index, counted from 0. The escape fixes the byte in the key
        // whatever the encoding of the source.
        cle.Format("Dimension colonne n\xB0%d", i);
        EchangeEntier(cle, m_nLargeurColonnes[i]);
    }
    SautLignes(1);
    EchangeCouleur("couleurs_v8 att", m_couleurAttachement);
    EchangeCouleur("couleurs_v8 ral", m_couleurRallonge);
    EchangeCouleur("couleurs_v8 coup", m_couleurCoupant);
    EchangeCouleur("couleurs_v8 non coup", m_couleurNonCoupant);
    SautLignes(1);
    EchangeEntier("correcteur rayon", m_nCorrecteurRayon);
    EchangeEntier("correcteur longueur", m_nCorrecteurLongueur);
    SautLignes(1);
    EchangeReelFini(*this, "tol_outil_cao", m_fTolOutilCAO);
    EchangeReelFini(*this, "tol_outil_cao_revol", m_fTolOutilCAORevol);
    EchangeReelFini(*this, "tol_accessoire", m_fTolAccessoire);
    EchangeReelFini(*this, "tol_accessoire_revol", m_fTolAccessoireRevol);
    return 4;
}

// Reads the general section, then walks through the chapters itself. Each chapter is marked as
// visited and made current before its exchange, which then reads from it. One chapter that does
// not return 4 turns the whole result into 0.
int NCOutilLib::EchangeAncienneVersion(const CString&)
{
    EchangeFichier();
    int statut = 4;
    for (NCNoeudListeS<NCFileChapitre>* n = GetChapitres().GetPremier(); n; n = n->Suivant()) {
        if (n->valeur.IsVisite()) continue;
        n->valeur.SetVisite(true);
        SetChapitreCourant(&n->valeur);
        if (EchangeChapitre(&n->valeur) != 4) statut = 0;
    }
    // The conversions wait until all chapters are read, because ConvertitVersion needs the
    // complete assembly, extension and holder included.
    ConvertitOutilsAnciens();
    ConvertitAlesoirsObsolettes();
    ConvertitVersion("1.2");
    return statut;
}

void NCOutilLib::ConvertitVersion(const CString& versionLue)
{
    // Applies only to the step from 1.2 to 1.3; any other pair leaves the elements untouched.
    if (!(versionLue == "1.2") || !(GetVersionObjet() == "1.3")) return;
    for (NCOutilLibElement* e : m_elements) {
        NCOutil* outil = e->GetOutil();
        if (!outil || outil->GetFamille() != NCOutil::FAMILLE_Fraisage) continue;
        float somme = outil->GetLongueurJauge();
        if (NCOutil* rallonge = e->GetRallonge()) somme += rallonge->GetLongueurJauge();
        if (NCOutil* attachement = e->GetAttachement()) somme += attachement->GetLongueurJauge();
        e->SetDiffAccroche1(0.0f);
        // The stored length that the parts do not explain goes entirely into the first offset.
        // With gauge lengths 100, 60 and 60 and a stored z of 230, the offset becomes 230 - 220 =
        // 10. The length under the spindle is recomputed only after both offsets are set.
        e->SetDiffAccroche0(e->GetLongueurSousBroche().z - somme);
        e->CalculeLongueurSousBroche();
    }
}

int NCOutilLib::EchangeChapitre(NCFileChapitre* chapitre)
{
    // A null chapter stands for the whole list in writing, and for nothing to do in reading.
    if (!chapitre) {
        if (!IsEcriture()) return 4;
        for (NCOutilLibElement* e : m_elements) EcritElement(*e);
        return 4;
    }
    CString nom = chapitre->GetNomMinuscule();
    nom.TrimRight(' ');
    if (IsNom(nom, "element general")) {
        // From here on, part chapters belong to this element until the next general chapter.
        m_pElementCourant = NouvelElement();
        m_pElementCourant->Echange(this);
        return 4;
    }
    LitPartie(nom);
    return 4;
}

NCOutilLibElement* NCOutilLib::NouvelElement()
{
    auto* element = new NCOutilLibElement(this);
    // The element joins the list first, so the library already owns it while the colours and the
    // parent are being set.
    AjouteElement(element, true);
    element->SetCouleursParties(&m_couleurAttachement, &m_couleurRallonge, &m_couleurCoupant, &m_couleurNonCoupant);
    element->AttacheParent(this);
    return element;
}

void NCOutilLib::LitPartie(const CString& nom)
{
    for (int c = 0; c <= TYPE_OUTIL_MAX; ++c) {
        const int role = RoleDuChapitre(nom, c);
        if (role < 0 || !m_pElementCourant) continue;
        // A holder, extension or accessory is skipped while the element has no tool, so the tool's
        // chapter must come before the others in the file.
        if (role != NCOutil::ROLE_Outil && !m_pElementCourant->GetOutil()) continue;
        NCOutil* partie = CreeOutil(c, role);
        if (!partie) continue;
        // The part is read before it is handed to the element, and normalised after, since
        // NormaliseOutilLu looks at the tool of the current element.
        partie->Echange(this);
        switch (role) {
        case NCOutil::ROLE_Outil: m_pElementCourant->SetOutil(partie); break;
        case NCOutil::ROLE_Attachement: m_pElementCourant->SetAttachement(partie); break;
        case NCOutil::ROLE_Rallonge: m_pElementCourant->SetRallonge(partie); break;
        default: m_pElementCourant->SetAccessoire(partie); break;
        }
        NormaliseOutilLu(partie, role);
    }
}

// Brings older type codes to the current ones. A tool only has code 58 turned into 10 and a
// tolerance type outside 0 to 2 reset to 0; an accessory is left as read.
void NCOutilLib::NormaliseOutilLu(NCOutil* partie, int role)
{
    if (role == NCOutil::ROLE_Outil) {
        if (partie->GetType() == 58) partie->SetType(10);
        const int tol = partie->GetTypeTolerance();
        if (tol != 0 && tol != 1 && tol != 2) partie->SetTypeTolerance(0);
        return;
    }
    if (role != NCOutil::ROLE_Rallonge && role != NCOutil::ROLE_Attachement) return;
    const NCOutil* outil = m_pElementCourant->GetOutil();
    const int type = partie->GetType();
    if (type == 12)
        partie->SetType(52);
    else if ((type == 47 || type == 46) && outil && outil->GetType() == 12)
        partie->SetType(52);
    else if (type == 11)
        partie->SetType(53);
    // The type is read again because the lines above may have changed it: a part read as 12 and
    // one read as 52 are both covered. The part then takes the milling family of its tool.
    if (partie->GetType() == 52 && outil && outil->GetFamille() == NCOutil::FAMILLE_Fraisage)
        partie->SetFamille(NCOutil::FAMILLE_Fraisage);
}

void NCOutilLib::EcritElement(NCOutilLibElement& element)
{
    EchangeSection("element general");
    element.Echange(this);
    // The tool comes first because LitPartie ignores the other parts until the element has one.
    NCOutil* const parties[4] = {element.GetOutil(), element.GetAttachement(), element.GetRallonge(),
                                 element.GetAccessoire()};
    const int roles[4] = {NCOutil::ROLE_Outil, NCOutil::ROLE_Attachement, NCOutil::ROLE_Rallonge,
                          NCOutil::ROLE_Accessoire};
    // Without a tool only the general section is written; part chapters would be skipped on
    // reading anyway.
    if (!parties[0]) return;
    for (int i = 0; i < 4; ++i) {
        if (!parties[i]) continue;
        // The normalised code names the chapter, so that an older fixed-angle insert reads
        // back as the kind it is.
        EchangeSection(NomPartie(roles[i], GetIdentifiantTypeOutil(NormaliseTypeOutil(parties[i]->GetType()))));
        parties[i]->Echange(this);
    }
}

void NCOutilLib::AjouteElement(NCOutilLibElement* element, bool lie)
{
    if (!element) return;
    m_elements.push_back(element);
    // The element is already in the list, so its number is the count less one. Without the link it
    // gets neither library nor number.
    if (lie) element->SetLib(this, GetNombre() - 1);
}

NCOutilLibElement* NCOutilLib::AjouteOutil(NCOutil* outil)
{
    NCOutilLibElement* element = NouvelElement();
    // The count already includes the new element: the first gets 16, the ninth 24 and the tenth
    // 15, so the index stays within 15 to 24.
    SetCouleurPalette(element->GetCouleurUsinage(), 15 + GetNombre() % 10);
    element->SetOutil(outil);
    return element;
}

NCOutilLibElement* NCOutilLib::AjouteAssemblage(NCOutil* outil, NCOutil* rallonge, NCOutil* attachement)
{
    NCOutilLibElement* element = NouvelElement();
    SetCouleurPalette(element->GetCouleurUsinage(), 15 + GetNombre() % 10);
    element->SetOutils(outil, rallonge, attachement);
    return element;
}

void NCOutilLib::SupprimeElement(NCOutilIndice indice)
{
    NCOutilLibElement* element = GetElement(indice);
    // A valid element means the number is in range, so the erase below needs no test of its own.
    if (!element) return;
    delete element;
    m_elements.erase(m_elements.begin() + indice.m_nNumero);
    // Elements after the removed one move down by one place and must be told their new number.
    for (int i = indice.m_nNumero; i < GetNombre(); ++i) m_elements[i]->SetLib(this, i);
}

bool NCOutilLib::Reordonne(const std::vector<NCOutilLibElement*>& ordre)
{
    if (ordre.size() != m_elements.size()) return false;
    // Sorted copies are compared, so the new order is accepted only if it holds exactly the same
    // pointers. Sorting also puts duplicates side by side, and a list with duplicates is refused,
    // since Vide would delete such an element twice.
    std::vector<NCOutilLibElement*> a = ordre, b = m_elements;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b || std::adjacent_find(a.begin(), a.end()) != a.end()) return false;
    m_elements = ordre;
    for (int i = 0; i < GetNombre(); ++i) m_elements[i]->SetLib(this, i);
    return true;
}

void NCOutilLib::Vide()
{
    for (NCOutilLibElement* e : m_elements) delete e;
    m_elements.clear();
}

void NCOutilLib::DetruitElements() { Vide(); }

NCOutilLibElement* NCOutilLib::GetElement(NCOutilIndice indice) const
{
    // Only the number is checked; the other fields of the index are not used. The accessors below
    // rely on the null returned here.
    if (indice.m_nNumero < 0 || indice.m_nNumero >= GetNombre()) return nullptr;
    return m_elements[indice.m_nNumero];
}

NCOutil* NCOutilLib::GetOutil(NCOutilIndice indice) const
{
    const NCOutilLibElement* e = GetElement(indice);
    return e ? e->GetOutil() : nullptr;
}

NCOutil* NCOutilLib::GetAttachement(NCOutilIndice indice) const
{
    const NCOutilLibElement* e = GetElement(indice);
    return e ? e->GetAttachement() : nullptr;
}

NCOutil* NCOutilLib::GetRallonge(NCOutilIndice indice) const
{
    const NCOutilLibElement* e = GetElement(indice);
    return e ? e->GetRallonge() : nullptr;
}

NCOutil* NCOutilLib::GetAccessoire(NCOutilIndice indice) const
{
    const NCOutilLibElement* e = GetElement(indice);
    return e ? e->GetAccessoire() : nullptr;
}

NCOutil* NCOutilLib::ChangeOutil(NCOutilIndice indice, int type, bool reconstruit)
{
    NCOutilLibElement* e = GetElement(indice);
    if (!e) return nullptr;
    NCOutil* outil = CreeOutil(type, NCOutil::ROLE_Outil);
    if (NCObjetCol* objet = e->GetObjetGraphiqueOutil(false)) objet->Vider();
    if (!outil) return nullptr;
    // The parameters are taken from the old tool before SetOutil puts the new one in its place.
    if (e->GetOutil()) outil->CopieParametres(*e->GetOutil());
    e->SetOutil(outil);
    // When this is skipped, the caller has to update the element itself.
    if (reconstruit) e->MiseAJourOutil();
    return outil;
}

NCOutil* NCOutilLib::ChangeRallonge(NCOutilIndice indice, int type)
{
    NCOutilLibElement* e = GetElement(indice);
    if (!e) return nullptr;
    if (NCObjetCol* objet = e->GetObjetGraphiqueRallonge(false)) objet->Vider();
    NCOutil* rallonge = CreeOutil(type, NCOutil::ROLE_Rallonge);
    if (!rallonge) {
        // A type that gives no part removes the present extension, and null is returned.
        // ChangeOutil, by contrast, keeps the tool in that case.
        e->DetruitRallonge();
    } else {
        if (e->GetRallonge()) rallonge->CopieParametres(*e->GetRallonge());
        e->SetRallonge(rallonge);
    }
    e->MiseAJourOutil();
    return rallonge;
}

NCOutil* NCOutilLib::ChangeAttachement(NCOutilIndice indice, int type)
{
    NCOutilLibElement* e = GetElement(indice);
    if (!e) return nullptr;
    NCOutil* attachement = CreeOutil(type, NCOutil::ROLE_Attachement);
    if (!attachement) {
        e->DetruitAttachement();
    } else {
        if (e->GetAttachement()) attachement->CopieParametres(*e->GetAttachement());
        e->SetAttachement(attachement);
    }
    e->MiseAJourOutil();
    return attachement;
}

NCOutil* NCOutilLib::ChangeAccessoire(NCOutilIndice indice, int type)
{
    NCOutilLibElement* e = GetElement(indice);
    if (!e) return nullptr;
    NCOutil* accessoire = CreeOutil(type, NCOutil::ROLE_Accessoire);
    // The result is passed on even when null, and no parameters are carried over from the previous
    // accessory.
    e->SetAccessoire(accessoire);
    e->MiseAJourOutil();
    return accessoire;
}

float NCOutilLib::GetToleranceMax() const
{
    // The default is the lower bound, and also the answer for an empty library or one without
    // tools.
    float maximum = GetToleranceDefaut(0);
    for (const NCOutilLibElement* e : m_elements) {
        const NCOutil* outil = e->GetOutil();
        if (outil && outil->GetTolerance() > maximum) maximum = outil->GetTolerance();
    }
    return maximum;
}

int NCOutilLib::GetLargeurColonne(int i) const { return i >= 0 && i < NOMBRE_COLONNES ? m_nLargeurColonnes[i] : 0; }

void NCOutilLib::SetLargeurColonne(int i, int largeur)
{
    if (i < 0 || i >= NOMBRE_COLONNES) return;
    m_nLargeurColonnes[i] = largeur;
    SetModifie(true);
}

namespace {

void Elargit(NCVecteur3D& min, NCVecteur3D& max, const NCVecteur3D& a, const NCVecteur3D& b)
{
    // fmin and fmax return the other operand when one is not a number, so a NaN coordinate does
    // not spoil the box.
    min = NCVecteur3D(std::fmin(min.x, a.x), std::fmin(min.y, a.y), std::fmin(min.z, a.z));
    max = NCVecteur3D(std::fmax(max.x, b.x), std::fmax(max.y, b.y), std::fmax(max.z, b.z));
}

} // namespace

void NCOutilLib::SetCouleurCoupant(const NCCouleur& couleur)
{
    // The stored colour serves displays built later; the loop repaints those that exist. Colour 0
    // of a tool's display is the cutting part, colour 1 the rest.
    m_couleurCoupant = couleur;
    for (NCOutilLibElement* e : m_elements)
        if (NCObjetCol* objet = e->GetObjetGraphiqueOutil(false)) objet->SetCouleurIndex(0, couleur);
}

void NCOutilLib::SetCouleurNonCoupant(const NCCouleur& couleur)
{
    m_couleurNonCoupant = couleur;
    for (NCOutilLibElement* e : m_elements)
        if (NCObjetCol* objet = e->GetObjetGraphiqueOutil(false)) objet->SetCouleurIndex(1, couleur);
}

namespace {

// Both colours of one part's display in every element that has it built.
void PeintPartie(const std::vector<NCOutilLibElement*>& elements, NCObjetCol* (NCOutilLibElement::*objetPartie)(bool),
                 const NCCouleur& couleur)
{
    for (NCOutilLibElement* e : elements) {
        NCObjetCol* objet = (e->*objetPartie)(false);
        if (!objet) continue;
        // Both entries get the same colour, because a holder or extension has a single colour in
        // the library.
        objet->SetCouleurIndex(0, couleur);
        objet->SetCouleurIndex(1, couleur);
    }
}

} // namespace

void NCOutilLib::SetCouleurAttachement(const NCCouleur& couleur)
{
    m_couleurAttachement = couleur;
    PeintPartie(m_elements, &NCOutilLibElement::GetObjetGraphiqueAttachement, couleur);
}

void NCOutilLib::SetCouleurRallonge(const NCCouleur& couleur)
{
    m_couleurRallonge = couleur;
    PeintPartie(m_elements, &NCOutilLibElement::GetObjetGraphiqueRallonge, couleur);
}

void NCOutilLib::AppliqueCouleurs(NCOutilIndice indice)
{
    if (NCOutilLibElement* e = GetElement(indice))
        e->SetCouleurs(m_couleurAttachement, m_couleurRallonge, m_couleurCoupant, m_couleurNonCoupant);
}

bool NCOutilLib::GetBoiteElement(NCOutilIndice indice, NCVecteur3D& min, NCVecteur3D& max)
{
    NCOutilLibElement* e = GetElement(indice);
    if (!e) return false;
    // The box is taken from the displays, so they are brought up to date first.
    e->MetAJourObjetsGraphiques(m_couleurAttachement, m_couleurRallonge, m_couleurCoupant, m_couleurNonCoupant);
    return e->GetBoite(min, max);
}

void NCOutilLib::DessineElement(NCGL* scene, NCOutilIndice indice)
{
    Verrouille();
    // A null scene or a wrong number leads to a null element rather than an early return, so the
    // unlock at the end is reached in these cases too.
    NCOutilLibElement* e = scene ? GetElement(indice) : nullptr;
    if (e) {
        e->MetAJourObjetsGraphiques(m_couleurAttachement, m_couleurRallonge, m_couleurCoupant, m_couleurNonCoupant);
        const int vue = scene->GetNumeroVue();
        const int type = GetTypeAff(vue);
        scene->AjouteCopie(scene->GetRepereCourant());
        // The answer is kept so that the matrix push and pop match. Without a current context only
        // the scene's own frame is moved.
        const bool gl = IsContexteGLCourant();
        if (gl) {
            GLfloat matrice[16];
            e->GetPosition().GetMatriceGL(matrice);
            glPushMatrix();
            glMultMatrixf(matrice);
        }
        scene->SetRepereCourant(scene->GetRepereCourant() * e->GetPosition());
        // Displays are fetched without asking for creation; the update above has prepared them,
        // and a missing part gives null.
        for (NCObjetCol* objet : {e->GetObjetGraphiqueOutil(false), e->GetObjetGraphiqueRallonge(false),
                                  e->GetObjetGraphiqueAttachement(false), e->GetObjetGraphiqueAccessoire(false)}) {
            if (!objet) continue;
            objet->SetTypeAff(vue, type);
            objet->Dessiner(scene);
        }
        // Undoes the copied frame, so the caller finds the scene's frame as it was.
        scene->DepileRepere();
        if (gl) glPopMatrix();
    }
    Deverrouille();
}

void NCOutilLib::SetTypeAff(int vue, int type)
{
    NCObjetGraphique::SetTypeAff(vue, type);
    // The accessory is not in this list; it gets its display type in DessineElement, just before
    // it is drawn.
    for (NCOutilLibElement* e : m_elements) {
        for (NCObjetCol* objet : {e->GetObjetGraphiqueOutil(false), e->GetObjetGraphiqueAttachement(false),
                                  e->GetObjetGraphiqueRallonge(false)})
            if (objet) objet->SetTypeAff(vue, type);
    }
}

void NCOutilLib::AttacheParent(NCObjetGraphique* parent)
{
    PartageProprietes(parent);
    for (NCOutilLibElement* e : m_elements) e->AttacheParent(parent);
}

void NCOutilLib::DetacheParent()
{
    LibereProprietes();
    for (NCOutilLibElement* e : m_elements) e->DetacheParent();
}

void NCOutilLib::CalculeBoite()
{
    // The box starts inverted so that the first display sets both corners. Only displays already
    // built count, and with none the box stays inverted.
    m_vBoiteMax.SetMoinsInfini();
    m_vBoiteMin.SetInfini();
    for (NCOutilLibElement* e : m_elements) {
        for (NCObjetCol* objet : {e->GetObjetGraphiqueOutil(false), e->GetObjetGraphiqueAttachement(false),
                                  e->GetObjetGraphiqueRallonge(false), e->GetObjetGraphiqueAccessoire(false)}) {
            NCVecteur3D a, b;
            if (objet && objet->GetExtremites(a, b, true)) Elargit(m_vBoiteMin, m_vBoiteMax, a, b);
        }
    }
}
