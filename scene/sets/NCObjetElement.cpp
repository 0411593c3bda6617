/*
 * Keeps one solid of an object set: its defining parameters, its part and up to three meshes, held
 * in the solid's own frame. Setters store parameters and, for boxes, cylinders and kind changes,
 * rebuild the meshes at once; the other setters only raise the modified flag. Validation flags
 * then decide which mesh is drawn, queried or tested for collision, and the variants are created
 * on first demand. Queries carry the caller's geometry into the element's frame through the
 * inverse of m_position and carry the answer back. Echange moves the same parameters and flags to
 * or from a chapter file.
 */
#include "scene/sets/NCObjetElement.h"

#include <cmath>
#include <cstring>

#include "core/files/EchangesStricts.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/sets/DessineDansRepere.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/sets/NCObjetSetMep.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/messages/NumerosSimulateur.h"

NCVecteur3D DirectionCode(unsigned int code)
{
    switch (code) {
    case 0: return NCVecteur3D(1, 0, 0);
    case 1: return NCVecteur3D(-1, 0, 0);
    case 2: return NCVecteur3D(0, 1, 0);
    case 3: return NCVecteur3D(0, -1, 0);
    case 5: return NCVecteur3D(0, 0, -1);
    // Code 4, the initial value of the offset direction and of the profile axis, lands here too,
    // so a code outside 0 to 5 gives a usable direction instead of a failure.
    default: return NCVecteur3D(0, 0, 1);
    }
}

NCObjetElement::NCObjetElement()
    : NCObjet(), NCFile("piece", "0.2"), m_pObjetCol(new NCObjetCol), m_pPiece(new NCPiece(8))
{
    m_bModifie = true;
    m_pObjetCol->PartageProprietes(this);
}

// Delegates to the default constructor first because operator= writes through m_pPiece, which must
// already exist.
NCObjetElement::NCObjetElement(const NCObjetElement& autre) : NCObjetElement() { *this = autre; }

// Takes the header, version and name fields of the NCFile base one by one; operator= does not call
// that base's own assignment.
void NCObjetElement::CopieFichier(const NCObjetElement& autre)
{
    m_sNomEnTete = autre.m_sNomEnTete;
    m_sVersionObjet = autre.m_sVersionObjet;
    m_sVersionLue = autre.m_sVersionLue;
    m_sVersionFormat = autre.m_sVersionFormat;
    m_bConvertit = autre.m_bConvertit;
    m_sPrefixe = autre.m_sPrefixe;
    m_sNomFichier = autre.m_sNomFichier;
}

// Assigns the part by value into this element's own NCPiece, so the two elements never share one.
// The flags come across without the meshes: the target keeps its present geometry until
// CopieGeometrie or ConstruireGeometrie is called, while a missing variant whose flag is set gets
// loaded from file by its getter.
NCObjetElement& NCObjetElement::operator=(const NCObjetElement& autre)
{
    if (&autre == this) return *this;
    CopieFichier(autre);
    NCObjet::operator=(autre);
    m_entiers = autre.m_entiers;
    m_nType = autre.m_nType;
    m_fLMin = autre.m_fLMin;
    m_fLMax = autre.m_fLMax;
    m_bmin = autre.m_bmin;
    m_bmax = autre.m_bmax;
    m_fRMin = autre.m_fRMin;
    m_fRMax = autre.m_fRMax;
    m_nOffset = autre.m_nOffset;
    m_fOffsetValeur = autre.m_fOffsetValeur;
    m_fOffsetZMini = autre.m_fOffsetZMini;
    m_nOffsetDirection = autre.m_nOffsetDirection;
    m_nRevolutionAxeModele = autre.m_nRevolutionAxeModele;
    m_nRevolutionAxeRotation = autre.m_nRevolutionAxeRotation;
    m_sProfilNom = autre.m_sProfilNom;
    m_nProfilAxe = autre.m_nProfilAxe;
    *m_pPiece = *autre.m_pPiece;
    m_bOrigineCorrect = autre.m_bOrigineCorrect;
    m_bRefacetiseCorrect = autre.m_bRefacetiseCorrect;
    m_bApproxCorrect = autre.m_bApproxCorrect;
    m_bValidationComplete = autre.m_bValidationComplete;
    m_sNomEnsemble = autre.m_sNomEnsemble;
    return *this;
}

// The element owns its part, its three meshes and its profile. The set in m_pEnsemble is only
// pointed to and is left alone.
NCObjetElement::~NCObjetElement()
{
    delete m_pPiece;
    delete m_pObjetCol;
    delete m_pObjetColRefacetise;
    delete m_pObjetColApprox;
    delete m_pProfilRevolution;
}

// Lists the base object first, then just the variants that already exist; asking for the list
// creates none. The list is allocated here and not kept, so the caller has to delete it, but not
// the objects in it.
NCListeD<NCVueProprieteObjet*>* NCObjetElement::GetSousObjets()
{
    auto* liste = new NCListeD<NCVueProprieteObjet*>;
    *liste->AjouteElement() = m_pObjetCol;
    if (m_pObjetColRefacetise) *liste->AjouteElement() = m_pObjetColRefacetise;
    if (m_pObjetColApprox) *liste->AjouteElement() = m_pObjetColApprox;
    return liste;
}

// The copy starts with an empty base object and no variants, as operator= leaves meshes out; a
// caller that needs the geometry must copy or build it.
NCObjetGraphique* NCObjetElement::Dupliquer()
{
    auto* copie = new NCObjetElement;
    *copie = *this;
    return copie;
}

// ---- collision objects ----

NCObjetCol* NCObjetElement::NouvelleVariante()
{
    auto* objet = new NCObjetCol;
    objet->PartageProprietes(this);
    return objet;
}

void NCObjetElement::CopieAttributs(NCObjetCol& objet)
{
    // The qualified call assigns the NCObjet part alone, so the mesh held by the NCObjetCol stays.
    // It also brings the element's position along, hence the reset below: with the element at x =
    // 100, a kept position would count twice and show the object at 200.
    objet.NCObjet::operator=(*this);
    // The element draws its objects inside its own frame: they keep the identity.
    objet.SetPosition(NCRepere3D());
    objet.InvaliderListes();
}

// Never returns null. The variant files are read only at creation and only if the flag is set by
// then; raising the flag once the variant exists loads nothing. Attributes are copied again at
// each call, so colours changed since the last one are picked up.
NCObjetCol* NCObjetElement::GetObjetColRefacetise()
{
    if (!m_pObjetColRefacetise) {
        m_pObjetColRefacetise = NouvelleVariante();
        if (m_bRefacetiseCorrect) ChargeFichiersVariantes();
    }
    CopieAttributs(*m_pObjetColRefacetise);
    return m_pObjetColRefacetise;
}

NCObjetCol* NCObjetElement::GetObjetColApprox()
{
    if (!m_pObjetColApprox) {
        m_pObjetColApprox = NouvelleVariante();
        if (m_bApproxCorrect) ChargeFichiersVariantes();
    }
    CopieAttributs(*m_pObjetColApprox);
    return m_pObjetColApprox;
}

// Prefers the base object when it is valid, unlike ObjetAffiche: with both the base and the
// refaceted flags set, collision tests use the base while the screen shows the refaceted mesh.
// With no flag set the base still serves.
NCObjetCol* NCObjetElement::GetObjetCollision()
{
    if (m_bOrigineCorrect) return m_pObjetCol;
    if (m_bRefacetiseCorrect) return GetObjetColRefacetise();
    if (m_bApproxCorrect) return GetObjetColApprox();
    if (m_pObjetCol) return m_pObjetCol;
    return m_pObjetColRefacetise ? m_pObjetColRefacetise : m_pObjetColApprox;
}

// The base flag is not consulted, since the base is what remains when neither variant is valid.
NCObjetCol* NCObjetElement::ObjetAffiche()
{
    if (m_bRefacetiseCorrect) return GetObjetColRefacetise();
    if (m_bApproxCorrect) return GetObjetColApprox();
    return m_pObjetCol;
}

// Ignores the approximation: when only that flag is set, the approximated mesh is drawn but rays
// and nearest-point searches are answered from the base mesh.
NCObjetCol* NCObjetElement::ObjetRequete()
{
    if (m_bRefacetiseCorrect) return GetObjetColRefacetise();
    return m_pObjetCol;
}

// Empties the meshes but keeps the objects allocated, so pointers to them stay valid. The
// validation flags are not changed; VerifieValidation brings them back in line.
void NCObjetElement::ViderGeometrie()
{
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->Vider();
}

// The source must be another element, because this one's meshes are emptied before anything is
// copied.
void NCObjetElement::CopieGeometrie(NCObjetElement& autre)
{
    ViderGeometrie();
    NCObjetCol* miens[3] = {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox};
    NCObjetCol* siens[3] = {autre.m_pObjetCol, autre.m_pObjetColRefacetise, autre.m_pObjetColApprox};
    for (int i = 0; i < 3; ++i) {
        // A variant is copied only where both elements have one; if the source alone has it, none
        // is created here.
        if (!miens[i] || !siens[i]) continue;
        miens[i]->Copier(*siens[i], false);
        // Ties the filled object to this element's display properties, not to those of the source
        // element.
        miens[i]->PartageProprietes(this);
    }
}

void NCObjetElement::TransformeGeometrie(const NCRepere3D& repere)
{
    NCRepere3D inverse;
    if (!InverseRepere(inverse)) return;
    // Meshes are stored in the element's frame, so the move is rewritten as inverse(P) * repere *
    // P, and P itself stays unchanged. For example, with P a quarter turn about Z, a move of +10
    // along the set's X becomes -10 along the local Y. A singular P leaves the meshes untouched.
    const NCRepere3D t = inverse * repere * m_position;
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->Transformer(t);
}

void NCObjetElement::InverserNormales()
{
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->InverserNormales();
}

void NCObjetElement::CalculerBoites()
{
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->CalculerBoite();
}

void NCObjetElement::SetBoites(const NCBoite3D& boite)
{
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetBoite(boite);
}

// ---- drawing and extents ----

void NCObjetElement::Dessiner(NCGL* scene)
{
    // The object has an identity frame of its own, so m_position has to be applied around the
    // call. The same holds for DessineCoupe.
    DessineDansRepere(scene, m_position, [&] {
        if (NCObjetCol* o = ObjetAffiche()) o->Dessiner(scene);
    });
}

void NCObjetElement::DessineCoupe(NCGL* scene)
{
    DessineDansRepere(scene, m_position, [&] {
        if (NCObjetCol* o = ObjetAffiche()) o->DessineCoupe(scene);
    });
}

// The extent is measured in the element's frame and converted to the set's only when place is
// true. False means that there is no object or that it has no extent.
bool NCObjetElement::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    NCObjetCol* o = ObjetAffiche();
    if (!o || !o->GetExtremites(min, max, false)) return false;
    if (!place || m_position.IsIdentite()) return true;
    PlaceExtremitesCube(m_position, min, max);
    return true;
}

bool NCObjetElement::CalculeBoite(NCBoite3D& boite, NCRepere3D repere)
{
    NCObjetCol* o = ObjetAffiche();
    // The element's position acts first, then the caller's frame; both reach the object as one
    // combined frame.
    return o && o->CalculeBoite(boite, repere * m_position);
}

void NCObjetElement::GetExtremitesGlobales(NCVecteur3D& min, NCVecteur3D& max)
{
    if (GetExtremites(min, max, true)) return;
    min = NCVecteur3D();
    max = NCVecteur3D();
}

// ---- colours ----

void NCObjetElement::SetCouleur(NCCouleur couleur)
{
    NCObjet::SetCouleur(couleur);
    // Only variants that exist are updated here; one created later receives the current attributes
    // through CopieAttributs. The texture and indexed colour setters below work the same way.
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetCouleur(couleur);
}

void NCObjetElement::SetCouleurIndex(int i, NCCouleur couleur)
{
    NCObjet::SetCouleurIndex(i, couleur);
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetCouleurIndex(i, couleur);
}

void NCObjetElement::SetFichierTexture(const char* nom)
{
    NCObjet::SetFichierTexture(nom);
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetFichierTexture(nom);
}

void NCObjetElement::SetModeTexture(int mode)
{
    NCObjet::SetModeTexture(mode);
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetModeTexture(mode);
}

void NCObjetElement::SetEchelleTexture(float echelle)
{
    NCObjet::SetEchelleTexture(echelle);
    for (NCObjetCol* o : {m_pObjetCol, m_pObjetColRefacetise, m_pObjetColApprox})
        if (o) o->SetEchelleTexture(echelle);
}

// ---- queries: asked in the element's frame, answered in the set's ----

bool NCObjetElement::InverseRepere(NCRepere3D& inverse) const
{
    // A frame that cannot be inverted is signalled by a thrown int, turned here into false so that
    // the queries simply report no hit. Other exceptions pass through.
    try {
        inverse = m_position.Inverse();
    } catch (int) {
        return false;
    }
    return true;
}

// With the element at x = 100, a point at 105 is asked as 5, and an answer of 4 comes back as 104.
// The radius is passed on unconverted, so it matches the set's lengths only if the frame does not
// scale. The outputs are untouched on failure.
bool NCObjetElement::PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCObjetCol* o = ObjetRequete();
    NCRepere3D inverse;
    if (!o || !InverseRepere(inverse)) return false;
    NCVecteur3D pt, n;
    if (!o->PointLePlusProche(inverse.TransformePoint(p), pt, n, rayon)) return false;
    point = m_position.TransformePoint(pt);
    normale = m_position.TourneVecteur(n);
    return true;
}

bool NCObjetElement::Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                                unsigned int* identifiant, unsigned char avantSeulement, int* nombre)
{
    NCObjetCol* o = ObjetRequete();
    NCRepere3D inverse;
    if (!o || !InverseRepere(inverse)) return false;
    NCVecteur3D pt, n;
    // The object always gets local variables for the point and normal, which lets the caller pass
    // null for either one. The identifier and the count go straight to the caller's pointers, in
    // any frame they mean the same.
    if (!o->Intersecte(inverse.TransformePoint(origine), inverse.TourneVecteur(direction), &pt, &n, identifiant,
                       avantSeulement, nombre))
        return false;
    if (point) *point = m_position.TransformePoint(pt);
    if (normale) *normale = m_position.TourneVecteur(n);
    return true;
}

bool NCObjetElement::Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point,
                              NCVecteur3D& normale, NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2,
                              float* distance)
{
    NCObjetCol* o = ObjetRequete();
    NCRepere3D inverse;
    if (!o || !InverseRepere(inverse)) return false;
    // Here the point and normal are inputs as well as outputs, so they are converted on the way in
    // too. On a miss the caller's values remain as they were.
    NCVecteur3D pt = inverse.TransformePoint(point), n = inverse.TourneVecteur(normale);
    if (!o->Projette(vue, inverse.TransformePoint(origine), inverse.TourneVecteur(direction), pt, n, objet, extremite1,
                     extremite2, distance))
        return false;
    point = m_position.TransformePoint(pt);
    normale = m_position.TourneVecteur(n);
    // The object wrote the end points in the element's frame directly into the caller's variables;
    // they are converted in place, once, and only after a hit.
    if (extremite1) *extremite1 = m_position.TransformePoint(*extremite1);
    if (extremite2) *extremite2 = m_position.TransformePoint(*extremite2);
    return true;
}

bool NCObjetElement::ProjetteContour(NCVecteur3D origine, NCVecteur3D direction, unsigned char profondeur,
                                     NCVecteur3D& point, NCVecteur3D& vecteur, NCVecteur3D& normalePlan, int& contacts,
                                     float& distance, unsigned char accroche, NCVecteur3D* extremite1,
                                     NCVecteur3D* extremite2)
{
    NCObjetCol* o = ObjetRequete();
    NCRepere3D inverse;
    if (!o || !InverseRepere(inverse)) return false;
    // The results go directly into the caller's variables and become set coordinates only after
    // success, so nothing may be read from them when the answer is false. The incoming value of
    // point is not converted, unlike in Projette.
    if (!o->ProjetteContour(inverse.TransformePoint(origine), inverse.TourneVecteur(direction), profondeur, point,
                            vecteur, normalePlan, contacts, distance, accroche, extremite1, extremite2))
        return false;
    point = m_position.TransformePoint(point);
    vecteur = m_position.TourneVecteur(vecteur);
    normalePlan = m_position.TourneVecteur(normalePlan);
    if (extremite1) *extremite1 = m_position.TransformePoint(*extremite1);
    if (extremite2) *extremite2 = m_position.TransformePoint(*extremite2);
    return true;
}

bool NCObjetElement::AreteLaPlusProche(NCVecteur3D origine, NCVecteur3D direction, unsigned char avantSeulement,
                                       NCVecteur3D& point, NCVecteur3D& normale, int* nombre, float* distance,
                                       bool accroche, NCVecteur3D* extremite1, NCVecteur3D* extremite2)
{
    NCObjetCol* o = ObjetRequete();
    NCRepere3D inverse;
    if (!o || !InverseRepere(inverse)) return false;
    // Follows the same scheme as ProjetteContour: outputs count only when the result is true, and
    // distance is returned as the object gave it.
    if (!o->AreteLaPlusProche(inverse.TransformePoint(origine), inverse.TourneVecteur(direction), avantSeulement, point,
                              normale, nombre, distance, accroche, extremite1, extremite2))
        return false;
    point = m_position.TransformePoint(point);
    normale = m_position.TourneVecteur(normale);
    if (extremite1) *extremite1 = m_position.TransformePoint(*extremite1);
    if (extremite2) *extremite2 = m_position.TransformePoint(*extremite2);
    return true;
}

// ---- parameters ----

void NCObjetElement::SetBoite(NCVecteur3D min, NCVecteur3D max)
{
    // Kind and corners must be stored before the build, since ConstruireGeometrie receives none of
    // them as arguments. The corners are not reordered: min must not exceed max on any axis.
    m_nType = TYPE_BOITE;
    m_bmin = min;
    m_bmax = max;
    ConstruireGeometrie(1, CString(), false);
    SetModifie(true);
}

void NCObjetElement::SetCylindre(NCVecteur3D base, NCVecteur3D axe, float lmin, float lmax, float rmin, float rmax)
{
    m_nType = TYPE_CYLINDRE;
    // A cylinder reuses the two box corners: m_bmin holds its base point and m_bmax its axis
    // direction. Code reading these fields must look at m_nType first.
    m_bmin = base;
    m_bmax = axe;
    m_fLMin = lmin;
    m_fLMax = lmax;
    m_fRMin = rmin;
    m_fRMax = rmax;
    ConstruireGeometrie(1, CString(), false);
    SetModifie(true);
}

void NCObjetElement::SetCylindreAxe(int axe, float lmin, float lmax, float rmin, float rmax)
{
    const NCVecteur3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // An axis code other than 0 or 1 selects Z, which also keeps the index inside the table: code
    // 7 reads axes[2].
    SetCylindre(NCVecteur3D(), axes[axe == 0 || axe == 1 ? axe : 2], lmin, lmax, rmin, rmax);
}

// Derives the new shape from the old one where it can. A box from (-20,-20,0) to (20,20,40)
// becomes a cylinder of radius 20 from z 0 to 40, and converting back gives the same box. Asking
// for the kind already set, box or cylinder, restores the default size of 50 each way.
void NCObjetElement::SetType(unsigned int type)
{
    if (type == TYPE_CYLINDRE) {
        if (m_nType == TYPE_BOITE) {
            m_fRMin = 0.0f;
            // Must be read before m_bmax is overwritten with the axis below. Only the corner's X
            // gives the radius, so the box's Y size plays no part.
            m_fRMax = m_bmax.x;
            m_fLMin = m_bmin.z;
            m_fLMax = m_bmax.z;
        } else {
            m_fRMin = 0.0f;
            m_fRMax = 50.0f;
            m_fLMin = -50.0f;
            m_fLMax = 50.0f;
        }
        m_bmin = NCVecteur3D(0, 0, 0);
        m_bmax = NCVecteur3D(0, 0, 1);
    } else if (type == TYPE_BOITE) {
        if (m_nType != TYPE_CYLINDRE) {
            m_fRMax = 50.0f;
            m_fLMin = -50.0f;
            m_fLMax = 50.0f;
        }
        // The box is square around the Z axis and takes its height from the cylinder's lengths;
        // the base point, axis and inner radius do not carry over.
        m_bmin = NCVecteur3D(-m_fRMax, -m_fRMax, m_fLMin);
        m_bmax = NCVecteur3D(m_fRMax, m_fRMax, m_fLMax);
    }
    // Compares with the former kind, so it has to precede the assignment of m_nType. The part of
    // the former kind is dropped; setting the same kind again keeps it.
    if (type != m_nType) {
        m_pPiece->SetNomFichier("");
        static_cast<NCFile*>(m_pPiece)->SetNomFichier(CString());
        m_pPiece->Vide();
    }
    m_nType = type;
    ConstruireGeometrie(1, CString(), false);
    SetModifie(true);
}

// Stores only what the mode uses: mode 1 the value, modes 2 and 3 also the minimum Z and the
// direction. Other modes, 0 included, keep the earlier figures for later use. The meshes are not
// rebuilt here; that is left to the caller.
void NCObjetElement::SetOffset(unsigned int mode, float valeur, float zmini, unsigned int direction)
{
    m_nOffset = mode;
    if (mode == 1) m_fOffsetValeur = valeur;
    if (mode == 2 || mode == 3) {
        m_fOffsetValeur = valeur;
        m_fOffsetZMini = zmini;
        m_nOffsetDirection = direction;
    }
    SetModifie(true);
}

void NCObjetElement::SetRevolutionAxes(unsigned int axeModele, unsigned int axeRotation)
{
    // An unchanged pair returns early so that the element is not marked as modified for nothing;
    // the profile setters do likewise.
    if (axeModele == m_nRevolutionAxeModele && axeRotation == m_nRevolutionAxeRotation) return;
    m_nRevolutionAxeModele = axeModele;
    m_nRevolutionAxeRotation = axeRotation;
    SetModifie(true);
}

void NCObjetElement::SetNomFichier(const CString& nom)
{
    // An empty name is ignored and keeps the current file, whereas SetNomFichierResultat accepts
    // it. The two also select different folders, 8 here and 12 there, and neither changes the
    // element's kind.
    if (nom.IsEmpty()) return;
    m_pPiece->SetDossier(8);
    m_pPiece->SetNomFichier(nom.c_str());
    SetModifie(true);
}

void NCObjetElement::SetNomFichierResultat(const CString& nom)
{
    m_pPiece->SetDossier(12);
    m_pPiece->SetNomFichier(nom.c_str());
    SetModifie(true);
}

CString NCObjetElement::GetNomFichier() const { return m_pPiece->GetNomFichier(); }

void NCObjetElement::SetNomProfil(const CString& nom)
{
    if (nom == m_sProfilNom) return;
    m_sProfilNom = nom;
    SetModifie(true);
}

void NCObjetElement::SetAxeProfil(unsigned int axe)
{
    if (axe == m_nProfilAxe) return;
    m_nProfilAxe = axe;
    SetModifie(true);
}

void NCObjetElement::GetBoite(NCVecteur3D& min, NCVecteur3D& max) const
{
    min = m_bmin;
    max = m_bmax;
}

void NCObjetElement::GetCylindre(int& axe, float& lmin, float& lmax, float& rmin, float& rmax) const
{
    // The exact comparisons suit the unit axes that SetCylindreAxe stores. A reversed or slanted
    // axis is reported as 2: (-1,0,0) gives 2, not 0.
    if (m_bmax.x == 1.0f && m_bmax.y == 0.0f && m_bmax.z == 0.0f)
        axe = 0;
    else if (m_bmax.x == 0.0f && m_bmax.y == 1.0f && m_bmax.z == 0.0f)
        axe = 1;
    else
        axe = 2;
    lmin = m_fLMin;
    lmax = m_fLMax;
    rmin = m_fRMin;
    rmax = m_fRMax;
}

// Returns the raw fields whatever the kind, so for a cylinder bmin and bmax are its base point and
// axis.
void NCObjetElement::GetParametres(NCVecteur3D& bmin, NCVecteur3D& bmax, float& lmin, float& lmax, float& rmin,
                                   float& rmax) const
{
    bmin = m_bmin;
    bmax = m_bmax;
    lmin = m_fLMin;
    lmax = m_fLMax;
    rmin = m_fRMin;
    rmax = m_fRMax;
}

CString NCObjetElement::GetNomType()
{
    switch (m_nType) {
    case TYPE_BOITE: return GetMessage(11, MsgBoite::GROUPE, 0, 0);
    case TYPE_CYLINDRE: return GetMessage(11, MsgCylindre::GROUPE, 0, 0);
    case TYPE_PIECE: return GetNomFormat();
    case TYPE_RESULTAT: return GetMessage(11, MsgResultatSauve::GROUPE, 0, 0);
    case TYPE_PROFIL: return GetMessage(11, MsgProfilElement::GROUPE, 0, 0);
    default: return GetMessage(11, MsgElement::GROUPE, 0, 0);
    }
}

CString NCObjetElement::GetNomFormat() const
{
    struct Fin {
        const char* fin;
        int format;
    };
    // Matching is case-sensitive and only the listed spellings count: "bloc.stl" and "bloc.STL"
    // give 8, but "bloc.Stl" stays at 0. No ending is itself the end of another, so the order of
    // the entries does not affect the result.
    static const Fin fins[] = {
        {".pro", 2},   {".ide", 3},   {"_pd", 4},   {".c4x", 4},    {".c5", 4},     {".cad", 4},  {".stl", 8},
        {".STL", 8},   {".dxf", 11},  {".DXF", 11}, {".bin", 7},    {".euc", 5},    {".EUC", 5},  {".dlv3", 6},
        {".step", 19}, {".STEP", 19}, {".stp", 19}, {".STP", 19},   {".iges", 1},   {".IGES", 1}, {".igs", 1},
        {".IGS", 1},   {".ige", 1},   {".IGE", 1},  {".arbel", 13}, {".ARBEL", 13}, {".too", 14}, {".rev", 17},
        {".rgh", 17},  {"_col", 15},  {".zb", 16},  {".mat", 16},   {".X_T", 20},   {".x_t", 20},
    };
    const CString& nom = m_pPiece->GetNomFichier();
    int format = 0;
    if (nom.GetLength() > 4) {
        for (const Fin& f : fins) {
            const int n = int(std::strlen(f.fin));
            // The length is tested first because some endings are longer than the shortest names
            // let in: a five-character name cannot hold ".arbel".
            if (nom.GetLength() >= n && nom.Right(n) == f.fin) {
                format = f.format;
                break;
            }
        }
    }
    return NCModel::GetNomFormat(format);
}

// For the listed kinds the second number is the kind plus one, so a profile, kind 6, gives 7. Kind
// 5 and unknown values share the default key.
CString NCObjetElement::GetCleType() const
{
    switch (m_nType) {
    case TYPE_INDEFINI: return "[ 11 1 0 0 ]";
    case TYPE_BOITE: return "[ 11 2 0 0 ]";
    case TYPE_CYLINDRE: return "[ 11 3 0 0 ]";
    case TYPE_PIECE: return "[ 11 4 0 0 ]";
    case TYPE_RESULTAT: return "[ 11 5 0 0 ]";
    case TYPE_PROFIL: return "[ 11 7 0 0 ]";
    default: return "[ 3 1 0 0 ]";
    }
}

NCPiece* NCObjetElement::GetPiece()
{
    // The outcome of Decode is not examined, so the part returned can still be empty.
    // GetPieceSansCharger avoids the load.
    if (!m_pPiece->IsCharge()) m_pPiece->Decode();
    return m_pPiece;
}

// ---- validation flags ----

void NCObjetElement::SetValidation(bool origine, bool refacetise, bool approx, bool complete)
{
    // Stores the flags as given, without looking at the meshes; VerifieValidation does that check.
    m_bOrigineCorrect = origine;
    m_bRefacetiseCorrect = refacetise;
    m_bApproxCorrect = approx;
    m_bValidationComplete = complete;
}

void NCObjetElement::VerifieValidation()
{
    if (m_bOrigineCorrect && (!m_pObjetCol || m_pObjetCol->GetNombreFaces() == 0)) m_bOrigineCorrect = false;
    // Has to follow the test above: boxes, cylinders and elements with an offset count as valid
    // even when their base mesh is empty.
    if (m_nType == TYPE_BOITE || m_nType == TYPE_CYLINDRE || m_nOffset != 0) m_bOrigineCorrect = true;
    // The getter creates the variant if needed and loads its file while the flag is still set, so
    // the face count is taken after that attempt. Both variants exist once this method has run.
    if (GetObjetColRefacetise()->GetNombreFaces() == 0) m_bRefacetiseCorrect = false;
    if (GetObjetColApprox()->GetNombreFaces() == 0) m_bApproxCorrect = false;
    // Completeness needs at least one valid mesh; it can be withdrawn here but is never granted.
    if (!m_bOrigineCorrect && !m_bRefacetiseCorrect && !m_bApproxCorrect) m_bValidationComplete = false;
}

void NCObjetElement::ReplaceEnsemble()
{
    // With no owner, or an owner of another class, the cast yields null and nothing happens.
    if (auto* mep = dynamic_cast<NCObjetSetMep*>(m_pEnsemble)) mep->PlaceElements();
}

// ---- chapter file ----

int NCObjetElement::Echange(NCFile& fichier)
{
    const bool lecture = fichier.IsLecture();
    NCCouleur* couleur = PremiereCouleur();
    if (couleur) {
        NCCouleurBase* base = couleur->GetCouleurBasePtr();
        const CString texture = base->GetFichierTexture();
        // Files hold a relative texture path. The colour itself is altered for the exchange, so
        // the full path is put back afterwards, when writing as well as when reading.
        if (fichier.IsEcriture() && !texture.IsEmpty()) base->SetTexture(GetCheminRelatifTexture(texture));
        fichier.EchangeCouleur("couleur", *couleur);
        const CString lue = base->GetFichierTexture();
        if (!lue.IsEmpty()) base->SetTexture(GetCheminTexture(lue));
    }
    // The kind comes before the corners because the box check below depends on it.
    fichier.EchangeNonSigne("type", m_nType);
    // Figures that are no finite number (nan, inf) are read errors: a box or a cylinder of them
    // has no inside, and a run on it would never end.
    EchangeVecteur3DStrict(fichier, "bmin", m_bmin);
    EchangeVecteur3DStrict(fichier, "bmax", m_bmax);
    // Limited to boxes because a cylinder keeps its base and axis here: a base at z = 50 with the
    // axis (0,0,1) would wrongly fail. Equal corners are accepted.
    if (lecture && m_nType == TYPE_BOITE && (m_bmin.x > m_bmax.x || m_bmin.y > m_bmax.y || m_bmin.z > m_bmax.z))
        fichier.SignaleErreurLecture("bmin", "a corner of the box is above bmax");
    EchangeReelStrict(fichier, "rmin", m_fRMin);
    EchangeReelStrict(fichier, "rmax", m_fRMax);
    EchangeReelStrict(fichier, "lmin", m_fLMin);
    EchangeReelStrict(fichier, "lmax", m_fLMax);
    fichier.EchangeNonSigne("offset", m_nOffset);
    EchangeReelStrict(fichier, "offset_value", m_fOffsetValeur);
    EchangeReelStrict(fichier, "offset_zmini", m_fOffsetZMini);
    fichier.EchangeNonSigne("offset_dir", m_nOffsetDirection);
    m_pPiece->Echange(fichier);
    fichier.EchangeChaine("profil nom", m_sProfilNom);
    fichier.EchangeNonSigne("profil axe", m_nProfilAxe);
    fichier.EchangeNonSigne("revolution_axe_modele", m_nRevolutionAxeModele);
    fichier.EchangeNonSigne("revolution_axe_rotation", m_nRevolutionAxeRotation);

    // The exchange works on unsigned integers, so the flags pass through copies that are written
    // back only when reading.
    unsigned int drapeaux[4] = {m_bOrigineCorrect, m_bRefacetiseCorrect, m_bApproxCorrect, m_bValidationComplete};
    fichier.EchangeNonSigne("objet_origine_correct", drapeaux[0]);
    fichier.EchangeNonSigne("objet_refacetise_correct", drapeaux[1]);
    fichier.EchangeNonSigne("objet_approx_correct", drapeaux[2]);
    // A result other than 4 is taken to mean that the key gave no value.
    const bool complet = fichier.EchangeNonSigne("validation_complete", drapeaux[3]) == 4;
    if (lecture) {
        m_bOrigineCorrect = drapeaux[0] != 0;
        m_bRefacetiseCorrect = drapeaux[1] != 0;
        m_bApproxCorrect = drapeaux[2] != 0;
        // Without that key, one valid mesh is enough to call the validation complete: flags 0, 1,
        // 0 give true.
        m_bValidationComplete =
            complet ? drapeaux[3] != 0 : (m_bOrigineCorrect || m_bRefacetiseCorrect || m_bApproxCorrect);
        // After reading, the element matches its file. Writing leaves the flag alone, so the
        // caller clears it after a save.
        m_bModifie = false;
        // Applies only when the element reads its own file: an undefined kind then becomes a part
        // without offset. Inside a set's file the undefined kind is kept.
        if (&fichier == static_cast<NCFile*>(this) && m_nType == TYPE_INDEFINI) {
            m_nType = TYPE_PIECE;
            m_nOffset = 0;
        }
    }
    return 4;
}

int NCObjetElement::EchangeFichier()
{
    // Writing always opens the section, without searching. When reading, a file without this
    // chapter has its keys looked up in the current one.
    if (IsEcriture() || ChercheChapitre("piece")) EchangeSection("piece");
    return Echange(*this);
}
