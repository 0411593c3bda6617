/*
 * Holds what tool parts of every kind share: identity fields, file exchange, comparison and
 * copying, guarded setters, and the profile from which gauge length, placement and coloured
 * contour are derived. ConstruitProfil fills m_pProfil through NouveauProfil and AjoutePoint;
 * GetProfilOutil runs it on demand and OublieProfils discards the result. The tool owns its
 * profiles but not m_pElement, the assembly it is mounted in, which gives access to the library
 * tolerances and to the neighbouring parts. Pointers to profiles handed out here stay the property
 * of the tool and may die when it changes.
 */
#include "tools/model/NCOutil.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/library/ToleranceLibrairie.h"
#include "tools/model/NCOutilTournage.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/TypesOutil.h"

NCOutil::NCOutil() = default;

NCOutil::~NCOutil()
{
    delete m_pProfil;
    delete m_pProfilMonotone;
    delete m_pProfilEvase;
    delete m_pProfilPlace;
}

// The keys have to stay as they are, since existing library files use them. The modified flag is
// cleared at the end because the tool and the file then agree.
int NCOutil::Echange(NCFileListe* fichier)
{
    fichier->EchangeNonSigne("pot", m_nPot);
    fichier->EchangeNonSigne("num", m_nNum);
    fichier->EchangeEntier("avance", m_nAvance);
    fichier->EchangeEntier("type_tol", m_nTypeTolerance);
    fichier->EchangeChaine("reference", m_sReference);
    m_bModifie = false;
    return 4;
}

// Compares only the stored values: the assembly, the modified flag and the cached profiles are
// left out, so a copy mounted in another assembly can still be equal.
bool NCOutil::IsEgal(const NCOutil* autre) const
{
    if (!autre) return false;
    return m_nPot == autre->m_nPot && m_nNum == autre->m_nNum && m_nTypeTolerance == autre->m_nTypeTolerance &&
           m_sReference == autre->m_sReference && m_nType == autre->m_nType && m_nFamille == autre->m_nFamille &&
           m_nAvance == autre->m_nAvance;
}

void NCOutil::Copie(const NCOutil* autre)
{
    if (!autre || autre == this) return;
    m_nPot = autre->m_nPot;
    m_nNum = autre->m_nNum;
    m_sReference = autre->m_sReference;
    m_nType = autre->m_nType;
    m_nTypeTolerance = autre->m_nTypeTolerance;
    m_nFamille = autre->m_nFamille;
    // The copy points to the assembly of the source until its new owner sets the link again.
    m_pElement = autre->m_pElement;
    m_nAvance = autre->m_nAvance;
    // The cached profiles describe the old values, so they are dropped and rebuilt on the next
    // request.
    OublieProfils();
    m_bModifie = false;
}

// The null pointers are what makes GetProfilOutil rebuild. m_pProfilPlace may stay, because
// GetProfilPlace refills it on each call.
void NCOutil::OublieProfils()
{
    delete m_pProfil;
    m_pProfil = nullptr;
    delete m_pProfilMonotone;
    m_pProfilMonotone = nullptr;
}

// A tool outside an assembly, or in an assembly outside a library, falls back on the program
// default for its kind. Otherwise the library decides, with its own getters for four kinds and the
// general lookup for the rest.
float NCOutil::GetTolerance() const
{
    const NCOutilLib* lib = m_pElement ? m_pElement->GetLib() : nullptr;
    if (!lib) return GetToleranceDefaut(m_nTypeTolerance);
    switch (m_nTypeTolerance) {
    case 5: return lib->GetToleranceOutilCAO();
    case 6: return lib->GetToleranceOutilCAORevol();
    case 15: return lib->GetToleranceAccessoire();
    case 16: return lib->GetToleranceAccessoireRevol();
    default: return GetToleranceLibrairie(lib, true, m_nTypeTolerance);
    }
}

CString NCOutil::GetCleNomType() const { return CString(GetCleNomTypeOutil(m_nType)); }

CString NCOutil::GetNomType() const { return CString(GetIdentifiantTypeOutil(m_nType)); }

void NCOutil::NormaliseType() { m_nType = NormaliseTypeOutil(m_nType); }

bool NCOutil::IsTypeProfil() const { return IsTypeOutilProfil(m_nType); }

namespace {

// The common rule of the numeric setters: assign, and put the old value back when it was
// valid and the new one is not.
template <class T>
bool AssigneValide(const NCOutil& outil, T& membre, T valeur)
{
    if (membre == valeur) return false;
    const T ancien = membre;
    membre = valeur;
    if (outil.IsValide()) return true;
    membre = ancien;
    if (outil.IsValide()) return false;
    membre = valeur;
    return true;
}

} // namespace

// Marks the tool as modified but leaves the profile alone, so several values can be set before one
// rebuild; ModifieReel is the variant that rebuilds at once.
bool NCOutil::SetReel(float& membre, float valeur)
{
    if (!AssigneValide(*this, membre, valeur)) return false;
    m_bModifie = true;
    return true;
}

bool NCOutil::ModifieReel(float& membre, float valeur)
{
    if (!SetReel(membre, valeur)) return false;
    // Reached only when the value has really changed, which spares a rebuild for a repeated or
    // refused value.
    ConstruitProfil();
    return true;
}

bool NCOutil::ModifieBooleen(char& membre, char valeur)
{
    if (!SetBooleen(membre, valeur)) return false;
    ConstruitProfil();
    return true;
}

bool NCOutil::SetEntier(int& membre, int valeur)
{
    if (!AssigneValide(*this, membre, valeur)) return false;
    m_bModifie = true;
    return true;
}

bool NCOutil::SetBooleen(char& membre, char valeur)
{
    if (!AssigneValide(*this, membre, valeur)) return false;
    m_bModifie = true;
    return true;
}

bool NCOutil::SetChaine(CString& membre, const CString& valeur)
{
    // Only a non-empty member is compared; an empty one takes the value and marks the tool even if
    // the value is empty too.
    if (!membre.IsEmpty() && membre == valeur) return false;
    membre = valeur;
    m_bModifie = true;
    return true;
}

void NCOutil::SetReference(const CString& reference)
{
    m_sReference = reference;
    m_bModifie = true;
}

// Only turning tools have a nose vector; for any other family the result is the origin. The family
// is tested first, so the cast is not tried for the rest.
NCVecteur3D NCOutil::GetCentreBec() const
{
    const auto* tournage = m_nFamille == FAMILLE_Tournage ? dynamic_cast<const NCOutilTournage*>(this) : nullptr;
    return tournage ? tournage->GetVecteurNez() : NCVecteur3D(0.0f, 0.0f, 0.0f);
}

void NCOutil::SetAvance(int avance)
{
    m_nAvance = avance;
    m_bModifie = true;
}

// Carries over what makes sense between two different kinds of tool: the identity fields in all
// cases, and the length, cutting length and radius only if both are milling cutters. The type and
// the tolerance kind of the target stay.
void NCOutil::CopieParametres(const NCOutil& autre)
{
    m_nPot = autre.m_nPot;
    m_nNum = autre.m_nNum;
    m_sReference = autre.m_sReference;
    m_nAvance = autre.m_nAvance;
    auto* fraise = dynamic_cast<NCOutilFraisage*>(this);
    const auto* autreFraise = dynamic_cast<const NCOutilFraisage*>(&autre);
    if (!fraise || !autreFraise) return;
    float total = 0.0f, coupe = 0.0f, rayon = 0.0f;
    autreFraise->GetDimensions(total, coupe, rayon);
    fraise->SetDimensions(total, coupe, rayon);
}

// The reverse of CopieParametres: everything Copie takes comes over, then pot, number, tolerance
// kind and reference are put back. They must be saved beforehand, since Copie overwrites them. The
// feed value is not among them and so comes from `autre`.
void NCOutil::CopieGeometrie(const NCOutil& autre)
{
    const unsigned int pot = m_nPot;
    const unsigned int num = m_nNum;
    const int typeTolerance = m_nTypeTolerance;
    const CString reference = m_sReference;
    Copie(&autre);
    m_nPot = pot;
    m_nNum = num;
    m_nTypeTolerance = typeTolerance;
    m_sReference = reference;
}

// Builds the profile on first use. The result can still be null if ConstruitProfil produces none,
// hence the tests in the callers.
NCProfilEvolue* NCOutil::GetProfilOutil()
{
    if (!m_pProfil) ConstruitProfil();
    return m_pProfil;
}

// Destroys the previous profile, so a pointer obtained earlier from GetProfilOutil is no longer
// valid.
NCProfilEvolue* NCOutil::NouveauProfil()
{
    delete m_pProfil;
    m_pProfil = new NCProfilEvolue;
    return m_pProfil;
}

void NCOutil::AjoutePoint(float x, float y, int coupant)
{
    if (!m_pProfil) NouveauProfil();
    const UINT n = m_pProfil->GetNombre();
    if (n > 0) {
        const NCVecteur2D dernier = m_pProfil->GetDernierPoint();
        // Only an exact repeat of the last point is dropped, which avoids segments of zero length.
        // A point equal to the first one is still added, so a contour can be closed.
        if (dernier.x == x && dernier.y == y) return;
    }
    m_pProfil->AjoutePoint(x, y, coupant);
}

// Distance between the two attachment points, 0 without a profile. Stacked parts are placed by
// adding up these lengths.
float NCOutil::GetLongueurJauge()
{
    const NCProfilEvolue* profil = GetProfilOutil();
    if (!profil) return 0.0f;
    return profil->m_point_accroche1 - profil->m_point_accroche0;
}

NCProfilEvolue* NCOutil::GetProfilPlace()
{
    if (!m_pProfil || IsProfilPerime()) ConstruitProfil();
    if (!m_pProfil || m_pProfil->GetNombre() == 0) {
        delete m_pProfilPlace;
        m_pProfilPlace = nullptr;
        return nullptr;
    }
    // The same object is filled again on each call, so an earlier result changes with the next
    // call, and dies when the profile turns out empty.
    if (!m_pProfilPlace) m_pProfilPlace = new NCProfilEvolue;
    m_pProfilPlace->Copie(*m_pProfil);
    if (m_nFamille != FAMILLE_Fraisage) return m_pProfilPlace;

    const float a0 = m_pProfil->m_point_accroche0;
    const float a1 = m_pProfil->m_point_accroche1;
    m_pProfilPlace->m_point_accroche0 = 0.0f;
    m_pProfilPlace->m_point_accroche1 = a1 - a0;
    // Brings the lower attachment point to 0, then adds what lies below the part. With a tool of
    // 100, gaps of 5 and 2 and an extension of 60, the extension moves up by 105 and the holder by
    // 105 + 2 + 60 = 167, on top of -a0.
    float d = -a0;
    if (m_pElement && (m_nRole == ROLE_Rallonge || m_nRole == ROLE_Attachement)) {
        d += m_pElement->GetDiffAccroche0();
        if (NCOutil* outil = m_pElement->GetOutil()) d += outil->GetLongueurJauge();
        if (m_nRole == ROLE_Attachement) {
            d += m_pElement->GetDiffAccroche1();
            if (NCOutil* rallonge = m_pElement->GetRallonge()) d += rallonge->GetLongueurJauge();
        }
    }
    m_pProfilPlace->TranslateY(d);
    return m_pProfilPlace;
}

namespace {

// Calls visite(point, isElementPoint) for every point of the profile, arcs cut into chords
// at 0.1; stops when visite returns false.
template <class F>
bool PourChaquePoint(const NCProfilEvolue& profil, F visite)
{
    const UINT n = profil.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = profil.At(i);
        if (e.m_type != 1) {
            if (!visite(e.m_point, true)) return false;
            continue;
        }
        NCIterateurArc2D arc(e.GetArc(), 0.1f);
        // The do loop visits the start of the arc before the first advance; a plain while on
        // Avance would skip it.
        do {
            if (!visite(PointSurArc2D(arc), false)) return false;
        } while (arc.Avance());
    }
    return true;
}

} // namespace

// Two rules apply: no point may lie below the first one, and the end points of elements may not go
// down. Heights 0, 5, 3 fail at the 3. Points inside an arc are held to the first rule only, so an
// arc may dip between its ends. An empty profile passes.
bool NCOutil::IsProfilMonotone(const NCProfilEvolue& profil)
{
    if (profil.GetNombre() == 0) return true;
    const float yPremier = profil.GetPremierPoint().y;
    bool avecPoint = false;
    float yPoint = 0.0f;
    return PourChaquePoint(profil, [&](const NCVecteur2D& p, bool estPoint) {
        if (p.y < yPremier) return false;
        if (!estPoint) return true;
        if (avecPoint && p.y < yPoint) return false;
        avecPoint = true;
        yPoint = p.y;
        return true;
    });
}

// Accepts a profile that only rises or only falls, judged on the end points of its elements. Steps
// of 0.01 or less count as level: 0, 10, 9.995, 20 passes, while 0, 10, 9 changes direction and
// fails.
bool NCOutil::IsProfilSensUnique(const NCProfilEvolue& profil)
{
    const UINT n = profil.GetNombre();
    if (n <= 1) return true;
    int sens = 0;
    for (UINT i = 1; i < n; ++i) {
        const float dy = profil.At(i).GetPointFin().y - profil.At(i - 1).GetPointFin().y;
        int nouveau = 0;
        if (dy > 0.01f) nouveau = 1;
        if (dy < -0.01f) nouveau = -1;
        if (nouveau == 0) continue;
        if (sens != 0 && nouveau != sens) return false;
        sens = nouveau;
    }
    return true;
}

namespace {

void AjouteSommet(NCProfil<NCVecteur2DCouleur>& cible, const NCVecteur2D& p, int couleur, bool fin)
{
    const UINT n = cible.GetNombre();
    if (n > 0) {
        const NCVecteur2DCouleur& dernier = ElementDe(cible, n - 1);
        // An arc starts where the element before it ends, so the shared point would come twice and
        // give Virage an edge without direction. The first of the two stays, with its colour and
        // its mark.
        if (NCVecteur2D(dernier.x, dernier.y).Distance(p) <= 0.001f) return;
    }
    NCVecteur2DCouleur* s = cible.AjouteElement();
    s->x = p.x;
    s->y = p.y;
    s->couleur = couleur;
    s->cercle = fin ? 1 : 0;
    s->lisse = 0;
}

// Turn from the edge a->b to the edge b->c, in (-pi, pi].
float Virage(const NCVecteur2DCouleur& a, const NCVecteur2DCouleur& b, const NCVecteur2DCouleur& c)
{
    const float avant = std::atan2(b.y - a.y, b.x - a.x);
    const float apres = std::atan2(c.y - b.y, c.x - b.x);
    // The difference of two directions can leave the range: from 170 to -170 degrees it is -340,
    // which is brought back to a turn of 20.
    NCAngle virage(apres - avant);
    virage.RamenerPi();
    return virage;
}

} // namespace

void NCOutil::GetContourCouleur(NCProfil<NCVecteur2DCouleur>& cible, float tolerance, int coupant, int nonCoupant)
{
    // Cleared before the profile is looked up, so a tool without one gives an empty contour and
    // not the previous content.
    cible.RAZ();
    const NCProfilEvolue* profil = GetProfilOutil();
    if (!profil) return;
    const UINT n = profil->GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = profil->At(i);
        const int couleur = e.coupant == 0 ? coupant : nonCoupant;
        if (e.m_type != 1) {
            AjouteSommet(cible, e.m_point, couleur, true);
            continue;
        }
        NCIterateurArc2D arc(e.GetArc(), tolerance);
        const unsigned dernier = arc.GetNombre();
        do {
            // The two ends of an arc are marked like ordinary element points; the chord points
            // between them are not, which keeps real corners apart from subdivision.
            const bool fin = arc.GetIndex() == 0 || arc.GetIndex() == dernier;
            AjouteSommet(cible, PointSurArc2D(arc), couleur, fin);
        } while (arc.Avance());
    }
    const UINT m = cible.GetNombre();
    // With fewer than three vertices there is no turn to measure, and all keep lisse at 0.
    if (m < 3) return;
    const float seuil = 20.0f * NCAngle::Pi / 180.0f;
    for (UINT i = 0; i < m; ++i) {
        // The contour is treated as closed. Adding m before subtracting 1 keeps the unsigned index
        // from wrapping: with m = 4, vertex 0 has 3 as its predecessor.
        const NCVecteur2DCouleur& precedent = ElementDe(cible, (i + m - 1) % m);
        const NCVecteur2DCouleur& suivant = ElementDe(cible, (i + 1) % m);
        NCVecteur2DCouleur& courant = ElementDe(cible, i);
        // A turn below 20 degrees, left or right, counts as smooth: a 10 degree step between two
        // chords is, a square shoulder is not.
        if (std::fabs(Virage(precedent, courant, suivant)) < seuil) courant.lisse = 1;
    }
}
