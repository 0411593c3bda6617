/*
 * Holds an ordered list of elements that form one body, placed in the scene by the set's own
 * frame, and exchanges it with a chapter file. Elements live in the set's frame: queries bring
 * their input into it with the inverse of m_position, let the elements compete, and take the
 * winner back out. A new element is first tied to the set and shares its properties. Reading a
 * file only restores parameters here; ConstruitElements then gives the elements their name and
 * index and has them build their bodies.
 */
#include "scene/sets/NCObjetSet.h"

#include "core/preferences/NCTolDefautLib.h"
#include "geometry/models/parts/NCPiece.h"
#include "scene/sets/DessineDansRepere.h"

namespace {

// The leaf of a stored path: '\\', '/' and a drive's ':' all end a folder.
CString NomFeuille(const CString& chemin)
{
    const char* texte = chemin.c_str();
    const char* feuille = texte;
    // The pointer moves past each separator, so "a/b:c" gives "c" and a path that ends with a
    // separator gives an empty name.
    for (const char* c = texte; *c; ++c)
        if (*c == '\\' || *c == '/' || *c == ':') feuille = c + 1;
    return CString(feuille);
}

} // namespace

// The list is allocated here and owned by the set, which deletes it in its destructor.
NCObjetSet::NCObjetSet(int repertoirePieces)
    : NCObjet(), NCFileListe("brut", "1.0"), m_pElements(new NCListeDEvolue<NCObjetElement>),
      m_nRepertoirePieces(repertoirePieces)
{
    InitToleranceDefaut(m_fTolerance, 13);
    InitToleranceDefaut(m_fToleranceRevol, 14);
}

// The new list must exist before CopieDe runs, since that function empties it and adds to it.
NCObjetSet::NCObjetSet(const NCObjetSet& autre)
    : NCObjet(), NCFileListe(autre.GetNomEnTete(), autre.GetVersionObjet()),
      m_pElements(new NCListeDEvolue<NCObjetElement>), m_nRepertoirePieces(autre.m_nRepertoirePieces)
{
    CopieDe(autre);
}

// CopieDe empties this set's elements before reading the other's, so assigning a set to itself
// without this test would lose them all.
NCObjetSet& NCObjetSet::operator=(const NCObjetSet& autre)
{
    if (&autre != this) CopieDe(autre);
    return *this;
}

// Copies the file state, the object state and the elements' own state. Dupliquer calls
// CopieGeometrie as a further step for the bodies.
void NCObjetSet::CopieDe(const NCObjetSet& autre)
{
    m_sNomEnTete = autre.m_sNomEnTete;
    m_sVersionObjet = autre.m_sVersionObjet;
    m_sVersionLue = autre.m_sVersionLue;
    m_sVersionFormat = autre.m_sVersionFormat;
    m_nMode = autre.m_nMode;
    m_bConvertit = autre.m_bConvertit;
    m_chapitres = autre.m_chapitres;
    // The current chapter is a pointer into a set's own m_chapitres, as EchangeAncienneVersion
    // shows. Copied as is, it would point into the other set's list.
    m_pChapitreCourant = nullptr;
    m_sPrefixe = autre.m_sPrefixe;
    m_sNomFichier = autre.m_sNomFichier;
    NCObjet::operator=(autre);
    ViderElements();
    const UINT n = autre.GetNbElements();
    for (UINT i = 0; i < n; ++i) {
        NCObjetElement* e = m_pElements->AjouteElement();
        *e = *const_cast<NCObjetSet&>(autre).GetElement(i);
        // Done after the assignment, so the copy ends up tied to this set whatever the assignment
        // brought over from the other one.
        e->SetEnsemble(this);
        e->PartageProprietes(this);
    }
    m_nNumero = autre.m_nNumero;
    m_sNom = autre.m_sNom;
    m_nRepertoirePieces = autre.m_nRepertoirePieces;
    m_fTolerance = autre.m_fTolerance;
    m_fToleranceRevol = autre.m_fToleranceRevol;
}

// Elements are stored by value in the list's nodes, so they end with it, and so does the use of
// pointers obtained from AjouteElement or GetSousObjets.
NCObjetSet::~NCObjetSet() { delete m_pElements; }

// The colour is left alone while a file is being read, so that the element's own exchange decides
// it; elsewhere the element takes the set's first colour.
void NCObjetSet::Adopte(NCObjetElement& element, bool couleur)
{
    element.SetEnsemble(this);
    element.PartageProprietes(this);
    if (couleur) element.SetCouleur(GetCouleur(0));
}

// The list is newly allocated for the caller, but its pointers lead to elements that still belong
// to the set. It is empty, not null, when there are no elements.
NCListeD<NCVueProprieteObjet*>* NCObjetSet::GetSousObjets()
{
    auto* liste = new NCListeD<NCVueProprieteObjet*>;
    if (!m_pElements) return liste;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        *liste->AjouteElement() = &n->valeur;
    return liste;
}

NCObjetGraphique* NCObjetSet::Dupliquer()
{
    auto* copie = new NCObjetSet(*this);
    copie->CopieGeometrie(*this);
    return copie;
}

// The elements are drawn inside the set's frame, so each one needs to apply only its own.
void NCObjetSet::Dessiner(NCGL* scene)
{
    DessineDansRepere(scene, m_position, [&] {
        if (!m_pElements) return;
        for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
            n->valeur.Dessiner(scene);
    });
}

void NCObjetSet::DessineCoupe(NCGL* scene)
{
    DessineDansRepere(scene, m_position, [&] {
        if (!m_pElements) return;
        for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
            n->valeur.DessineCoupe(scene);
    });
}

// Merges the elements' boxes and answers false when no element has one; min and max then hold the
// corners of an untouched box, so the result must be tested before they are used.
bool NCObjetSet::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    NCBoite3D boite;
    bool trouve = false;
    if (m_pElements) {
        for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) {
            NCVecteur3D a, b;
            if (!n->valeur.GetExtremites(a, b, place)) continue;
            boite.Ajoute(a);
            boite.Ajoute(b);
            trouve = true;
        }
    }
    // The merged box is moved as a whole, whereas CalculeBoite hands the full frame down to each
    // element. With a rotated set the two can differ.
    if (trouve && place) boite = boite.Transforme(m_position);
    min = boite.m_Min;
    max = boite.m_Max;
    return trouve;
}

bool NCObjetSet::CalculeBoite(NCBoite3D& boite, NCRepere3D repere)
{
    // The frame came by value, so composing it with the set's position does not touch the
    // caller's.
    repere *= m_position;
    boite = NCBoite3D();
    bool trouve = false;
    if (!m_pElements) return false;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) {
        NCBoite3D b;
        if (!n->valeur.CalculeBoite(b, repere)) continue;
        boite.Ajoute(b.m_Min);
        boite.Ajoute(b.m_Max);
        trouve = true;
    }
    return trouve;
}

// Elements hold colours of their own, so a change on the set has to be passed down to show on
// them.
void NCObjetSet::SetCouleur(NCCouleur couleur)
{
    NCObjet::SetCouleur(couleur);
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.SetCouleur(couleur);
}

void NCObjetSet::SetCouleurIndex(int i, NCCouleur couleur)
{
    NCObjet::SetCouleurIndex(i, couleur);
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.SetCouleurIndex(i, couleur);
}

// ---- queries ----

bool NCObjetSet::InverseRepere(NCRepere3D& inverse) const
{
    // A frame that cannot be inverted is reported by a thrown int. The queries below then answer
    // false, and Transforme does nothing.
    try {
        inverse = m_position.Inverse();
    } catch (int) {
        return false;
    }
    return true;
}

// Asks each element for its nearest point and keeps the closest, with distances measured in the
// set's frame. The outputs are written only when a point is found.
bool NCObjetSet::PointLePlusProche(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCRepere3D inverse;
    if (!m_pElements || !InverseRepere(inverse)) return false;
    const NCVecteur3D q = inverse.TransformePoint(p);
    float meilleure = 1e8f;
    NCVecteur3D pt, n;
    bool trouve = false;
    for (NCNoeudListeD<NCObjetElement>* e = m_pElements->GetPremier(); e; e = e->Suivant()) {
        NCVecteur3D a, b;
        if (!e->valeur.PointLePlusProche(q, a, b, rayon)) continue;
        const float d = a.Distance(q);
        // The negated test drops a distance that is not a number as well as an equal one, so the
        // first of two equally near elements wins. A point at 1e8 or farther is never taken.
        if (!(d < meilleure)) continue;
        meilleure = d;
        pt = a;
        n = b;
        trouve = true;
    }
    if (!trouve) return false;
    point = m_position.TransformePoint(pt);
    // A normal is a direction: it is turned with the frame but not moved by it.
    normale = m_position.TourneVecteur(n);
    return true;
}

// Keeps the hit nearest to the origin among all elements. The four output pointers may be null.
// The identifier and count are zeroed before the search, while point and normal stay untouched
// when nothing is hit.
bool NCObjetSet::Intersecte(NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point, NCVecteur3D* normale,
                            unsigned int* identifiant, unsigned char avantSeulement, int* nombre)
{
    NCRepere3D inverse;
    if (!m_pElements || !InverseRepere(inverse)) return false;
    const NCVecteur3D o = inverse.TransformePoint(origine), d = inverse.TourneVecteur(direction);
    if (identifiant) *identifiant = 0;
    if (nombre) *nombre = 0;
    float meilleure = 1e8f;
    NCVecteur3D pt, n;
    bool trouve = false;
    for (NCNoeudListeD<NCObjetElement>* e = m_pElements->GetPremier(); e; e = e->Suivant()) {
        NCVecteur3D a, b;
        unsigned int id = 0;
        int nb = 0;
        if (!e->valeur.Intersecte(o, d, &a, &b, &id, avantSeulement, &nb)) continue;
        const float distance = a.Distance(o);
        if (!(distance < meilleure)) continue;
        meilleure = distance;
        pt = a;
        n = b;
        if (identifiant) *identifiant = id;
        // This is the count given by the nearest element, not a sum over the set.
        if (nombre) *nombre = nb;
        trouve = true;
    }
    if (!trouve) return false;
    if (point) *point = m_position.TransformePoint(pt);
    if (normale) *normale = m_position.TourneVecteur(n);
    return true;
}

// Unlike Intersecte, this takes starting values: point and normale come in as the current
// candidate, and distance, when given, as the score to beat. That lets a caller carry one search
// through several objects.
bool NCObjetSet::Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                          NCObjet** objet, NCVecteur3D* extremite1, NCVecteur3D* extremite2, float* distance)
{
    NCRepere3D inverse;
    if (!m_pElements || !InverseRepere(inverse)) return false;
    const NCVecteur3D o = inverse.TransformePoint(origine), d = inverse.TourneVecteur(direction);
    float score = distance ? *distance : 1e8f;
    NCVecteur3D pt = inverse.TransformePoint(point), n = inverse.TourneVecteur(normale), e1, e2;
    bool trouve = false;
    for (NCNoeudListeD<NCObjetElement>* e = m_pElements->GetPremier(); e; e = e->Suivant()) {
        // Each element starts from the best point and normal found so far, not from the caller's.
        NCVecteur3D a = pt, b = n, f1, f2;
        NCObjet* candidat = nullptr;
        float scoreCandidat = 1e8f;
        if (!e->valeur.Projette(vue, o, d, a, b, &candidat, &f1, &f2, &scoreCandidat)) continue;
        // AccepteCandidatMesure compares the candidate with the current best and, on acceptance,
        // updates the point, normal, ends and score through its arguments.
        if (AccepteCandidatMesure(this, vue, o, pt, n, objet, &e1, &e2, a, b, &candidat, &f1, &f2, &score,
                                  &scoreCandidat))
            trouve = true;
    }
    if (!trouve) return false;
    point = m_position.TransformePoint(pt);
    normale = m_position.TourneVecteur(n);
    if (extremite1) *extremite1 = m_position.TransformePoint(e1);
    if (extremite2) *extremite2 = m_position.TransformePoint(e2);
    if (distance) *distance = score;
    return true;
}

// ---- chapter file ----

int NCObjetSet::Echange(NCFile& fichier)
{
    // The same calls serve reading and writing, so a key added here is handled both ways. Each
    // call takes the member by reference, and 4 is the status tested for a key that was exchanged.
    const bool lecture = fichier.IsLecture();
    fichier.EchangeSection("General");
    fichier.EchangeNonSigne("num", m_nNumero);
    // The name decides where the set's cache files go: only its leaf is taken from a file.
    if (fichier.EchangeChaine("nom", m_sNom) == 4 && lecture) m_sNom = NomFeuille(m_sNom);
    if (NCCouleur* c = PremiereCouleur()) fichier.EchangeCouleur("couleur", *c);
    fichier.EchangeReel("objet_set_tol", m_fTolerance);
    fichier.EchangeReel("objet_set_tol_revol", m_fToleranceRevol);
    EchangeElements(fichier);
    return 4;
}

// Writes or reads a count followed by one sub-section per element, numbered from 0. When reading,
// the present elements are dropped first, so the file replaces them.
void NCObjetSet::EchangeElements(NCFile& fichier)
{
    const bool lecture = fichier.IsLecture();
    if (lecture) ViderElements();
    unsigned int nombre = GetNbElements();
    if (fichier.EchangeNonSigne("element taille", nombre) != 4) {
        // A stock or fixture file states its element count at the end of its [General]
        // chapter: without it, the file was cut short.
        if (lecture && &fichier == this)
            fichier.SignaleErreurLecture("element taille", "the file has no element count: it is cut short");
        // A set held inside another file may have no count at all, and then simply has no
        // elements.
        return;
    }
    // Looked up before the loop enters any sub-section, while the current chapter is still the one
    // that holds the count.
    const int ligneTaille = lecture ? fichier.GetNumeroLigneCle("element taille") : 0;
    CString nom;
    for (unsigned int i = 0; i < nombre; ++i) {
        nom.Format("element %d", int(i));
        fichier.EntreSousSection(nom);
        // A count that claims more elements than the file holds ends at the first missing one.
        const bool present = !lecture || fichier.GetChapitreCourant() != nullptr;
        if (present) {
            NCObjetElement* e = lecture ? m_pElements->AjouteElement() : GetElement(i);
            // The element is tied to the set before it reads its chapter, so its set is already
            // known during the exchange.
            if (lecture) Adopte(*e, false);
            e->Echange(fichier);
            // An element chapter of a stock or fixture file ends with its validation flag.
            if (lecture && &fichier == this && fichier.GetNumeroLigneCle("validation_complete") == 0)
                fichier.SignaleErreurLecture("validation_complete", "the element's chapter is cut short");
        }
        // Leaves the sub-section even when it was missing, to stay paired with EntreSousSection.
        fichier.SortSousSection();
        if (!present) {
            CString texte;
            // With a count of 5 and three chapters, i is 3 at the first missing one: the message
            // says 5 against 3, and the three elements already read are kept.
            texte.Format("element taille = %u: the file holds %u elements", nombre, i);
            fichier.SignaleErreurLecture(ligneTaille, texte);
            break;
        }
    }
}

// The set is itself the file it is stored in, which is why the exchange can compare the file with
// this.
int NCObjetSet::EchangeFichier() { return Echange(*this); }

// Reads version 0.3 and answers 0 for the others. That form has no element count: each element is
// a chapter of its own, all under the same name, so the chapters are walked in file order.
int NCObjetSet::EchangeAncienneVersion(const CString& versionLue)
{
    if (versionLue != "0.3") return 0;
    EchangeSection("General");
    EchangeNonSigne("num", m_nNumero);
    if (EchangeChaine("nom", m_sNom) == 4) m_sNom = NomFeuille(m_sNom);
    if (NCCouleur* c = PremiereCouleur()) EchangeCouleur("couleur", *c);
    for (NCNoeudListeS<NCFileChapitre>* n = m_chapitres.GetPremier(); n; n = n->Suivant()) {
        // Chapters already consumed are skipped. The others are marked as visited whatever their
        // name.
        if (n->valeur.IsVisite()) continue;
        n->valeur.SetVisite(true);
        if (n->valeur.GetNomMinuscule() != "element objet set") continue;
        // The element reads from the current chapter, so it must point to this one before Echange
        // is called.
        m_pChapitreCourant = &n->valeur;
        NCObjetElement* e = m_pElements->AjouteElement();
        Adopte(*e, false);
        e->Echange(*this);
        e->SetCouleur(GetCouleur(0));
    }
    return 4;
}

// Elements take the set's colour in a second pass, once reading is over, whatever colour their own
// chapters gave. The pass runs for every status, and the status itself is returned unchanged.
int NCObjetSet::Charge(const CString& nom)
{
    const int statut = NCFileListe::Charge(nom);
    if (m_pElements)
        for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) Adopte(n->valeur, true);
    return statut;
}

bool NCObjetSet::IsModifie() const
{
    if (m_bModifie) return true;
    if (!m_pElements) return false;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        if (n->valeur.IsModifie()) return true;
    return false;
}

// Clearing the flag also clears it on the elements, otherwise IsModifie would still answer true
// through one of them. Setting it marks the set alone.
void NCObjetSet::SetModifie(bool modifie)
{
    m_bModifie = modifie;
    if (modifie || !m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) n->valeur.SetModifie(false);
}

// ---- elements ----

void NCObjetSet::ViderElements()
{
    if (m_pElements) m_pElements->Vide();
}

// Pairs elements by rank and stops at the shorter list, so both sets are expected to hold the same
// elements in the same order.
void NCObjetSet::CopieGeometrie(NCObjetSet& autre)
{
    const UINT n = GetNbElements();
    for (UINT i = 0; i < n && i < autre.GetNbElements(); ++i) GetElement(i)->CopieGeometrie(*autre.GetElement(i));
}

// Rebuilds with the names and indices the elements already have; unlike ConstruitElements, it does
// not refresh them.
void NCObjetSet::ReconstruitElements()
{
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.ConstruireGeometrie(1, CString(), false);
}

NCObjetElement* NCObjetSet::AjouteElement()
{
    NCObjetElement* e = m_pElements->AjouteElement();
    // Only the NCObjet part of the set is copied, so the element starts with the set's appearance
    // while its type and parameters stay its own.
    e->NCObjet::operator=(*this);
    // That copy also brought the set's position. The element already lives in the set's frame, so
    // keeping it would apply the frame twice.
    e->SetPosition(NCRepere3D());
    Adopte(*e, true);
    return e;
}

NCObjetElement* NCObjetSet::AjouteBoite(NCVecteur3D min, NCVecteur3D max)
{
    NCObjetElement* e = AjouteElement();
    e->SetBoite(min, max);
    return e;
}

NCObjetElement* NCObjetSet::AjouteCylindre(NCVecteur3D base, NCVecteur3D axe, float lmin, float lmax, float rmin,
                                           float rmax)
{
    NCObjetElement* e = AjouteElement();
    e->SetCylindre(base, axe, lmin, lmax, rmin, rmax);
    return e;
}

// Moves the elements by a frame given in the outer space and leaves the set's own position as it
// is.
void NCObjetSet::Transforme(const NCRepere3D& repere)
{
    NCRepere3D inverse;
    if (!m_pElements || !InverseRepere(inverse)) return;
    // Read from the right: out of the set's frame, the move, then back in. With the set at x = 10
    // and a half turn around Z, a point at x = 1 goes to 11, to -11, then to -21 in the set, which
    // places it at -11.
    const NCRepere3D t = inverse * repere * m_position;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.TransformeGeometrie(t);
}

CString NCObjetSet::GetNomComplet() { return CString(); }

// Returns the number of elements left: removing one of three gives 2. An index out of range
// removes nothing and returns i - nombre, so -1 among three gives -4. Later elements move down by
// one, and their stored indices are refreshed only by ConstruitElements.
int NCObjetSet::SupprimeElement(int i)
{
    const int nombre = int(GetNbElements());
    if (i < 0 || i >= nombre) return i - nombre;
    m_pElements->Supprime(UINT(i));
    return nombre - 1;
}

void NCObjetSet::SetToleranceDefaut(int n) { SetTolerance(GetToleranceDefaut(n)); }

// Passes the value to each element's part but rebuilds nothing: existing bodies keep the old
// precision until their geometry is built again.
void NCObjetSet::SetTolerance(float tolerance)
{
    m_fTolerance = tolerance;
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.GetPiece()->SetTolerance(tolerance);
}

void NCObjetSet::SetToleranceRevolDefaut(int n) { SetToleranceRevol(GetToleranceDefaut(n)); }

// The value is kept in both places because both are read: a cylinder in a set asks the set, while
// turned profiles ask their part. Bodies already built do not change.
void NCObjetSet::SetToleranceRevol(float tolerance)
{
    m_fToleranceRevol = tolerance;
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        n->valeur.GetPieceSansCharger()->SetToleranceRevolution(tolerance);
}

void NCObjetSet::ConstruitElements(int mode, const CString& nomFichier)
{
    if (!m_pElements) return;
    const CString nomComplet = GetNomComplet();
    int i = 0;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant(), ++i) {
        NCObjetElement& e = n->valeur;
        // Name and index must be set before the build, because the element derives its cache file
        // names from them.
        e.SetNomEnsemble(nomComplet);
        e.SetIndice(i);
        // The file name only decides whether the caller's mode applies to a part. It is not passed
        // on: every element builds from its own file, and the others always use mode 1.
        const bool cao = e.GetType() == NCObjetElement::TYPE_PIECE && !nomFichier.IsEmpty();
        e.ConstruireGeometrie(cao ? mode : 1, CString(), false);
        e.SetTypesAff(GetProprietes());
    }
}

// Moves the frames into the geometry, so the bodies stay where they were in space while the set
// and its elements end with neutral frames.
void NCObjetSet::AppliquePositions()
{
    if (!m_pElements) return;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) {
        NCObjetElement& e = n->valeur;
        // The element's frame is reset first, so the move applies its old frame, then the set's.
        const NCRepere3D repere = m_position * e.GetPosition();
        e.SetPosition(NCRepere3D());
        e.TransformeGeometrie(repere);
    }
    // Reset only after the loop, which reads m_position for each element.
    SetPosition(NCRepere3D());
}

// True as soon as one result without an offset has a part of format 13; an offset result does not
// count.
bool NCObjetSet::ContientCorpsSimulation()
{
    if (!m_pElements) return false;
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant()) {
        NCObjetElement& e = n->valeur;
        if (e.GetType() == NCObjetElement::TYPE_RESULTAT && e.GetPieceSansCharger()->GetFormat() == 13 &&
            e.GetOffset() == 0)
            return true;
    }
    return false;
}

// Counts results only, and among them those whose part passes VerifieFichierCorvin; elements of
// the part type are left out.
int NCObjetSet::GetNbPieces()
{
    int n = 0;
    if (!m_pElements) return 0;
    for (NCNoeudListeD<NCObjetElement>* e = m_pElements->GetPremier(); e; e = e->Suivant())
        if (e->valeur.GetType() == NCObjetElement::TYPE_RESULTAT)
            if (NCPiece* piece = e->valeur.GetPiece(); piece && piece->VerifieFichierCorvin()) ++n;
    return n;
}

// Gives the file of the first result in list order, without the format and offset tests made by
// ContientCorpsSimulation, so the two can speak of different elements.
CString NCObjetSet::GetFichierCorpsSimulation()
{
    if (!m_pElements) return CString();
    for (NCNoeudListeD<NCObjetElement>* n = m_pElements->GetPremier(); n; n = n->Suivant())
        if (n->valeur.GetType() == NCObjetElement::TYPE_RESULTAT) return n->valeur.GetNomFichier();
    return CString();
}
