/*
 * Computes corner angles, inside tests, loop directions, crossing distances and node sectors for
 * the triangulation. The corner functions, in 3-D or in (u, v), reduce a corner to a dot product
 * and a sine, which Angle turns into degrees. The inside tests sum the signed angles of the sides
 * seen from the point and compare the total with pi; the triangle test first tries the signs of
 * three cross products. Loop direction comes from a shoelace sum that needs the first point
 * repeated at the end. Nothing is kept between calls, and only the orientation functions change
 * their loops, in place.
 */
#include "geometry/tessellation/PredicatsTriangulation.h"

#include <cmath>
#include <vector>

#include "geometry/profiles/NCSegment2D.h"

namespace {

constexpr float PI_F = 3.1415927f;
constexpr float DEUX_PI_F = 6.2831855f;
constexpr float DEMI_PI_F = 1.5707964f;
constexpr float DEGRES = 57.295776f;
constexpr double PI_D = 3.141592653589793;
// Serves both as the half-length of the test line and as the "no crossing" result, so coordinates
// must stay well below it.
constexpr float LOIN = 9999999.0f;

// A sine alone cannot tell 30 from 150 degrees, so the sign of the dot product decides. With s =
// 0.5, a positive dot product gives 30 and a negative one 150; with s = -0.5 they give 330 and
// 210.
float Angle(float produitScalaire, float s)
{
    // Rounding can push the sine of two unit vectors just past 1, where asin would return NaN.
    float e;
    if (s >= 1.0f)
        e = DEMI_PI_F;
    else if (s <= -1.0f)
        e = -DEMI_PI_F;
    else
        e = std::asin(s);
    float a;
    if (produitScalaire >= 0.0f)
        a = e >= 0.0f ? e : e + DEUX_PI_F;
    else
        a = PI_F - e;
    return a * DEGRES;
}

float Vectoriel2D(const NCVecteur2D& a, const NCVecteur2D& b) { return a.x * b.y - a.y * b.x; }

NCVecteur3D Unitaire(const NCVecteur3D& v)
{
    NCVecteur3D r = v;
    r.NormaliseNonNul();
    return r;
}

NCVecteur2D Unitaire(const NCVecteur2D& v)
{
    NCVecteur2D r = v;
    r.NormaliseNonNul();
    return r;
}

float AnglePlan(const NCVecteur2D& precedent, const NCVecteur2D& v, const NCVecteur2D& suivant)
{
    const NCVecteur2D t = Unitaire(suivant - v);
    const NCVecteur2D w = Unitaire(precedent - v);
    return AngleDepuisSinus(t, w, Vectoriel2D(t, w));
}

// The contribution of the side (x, y seen from the point) to the winding sum; sets sur when
// the point lies on the side, nul when the product of the squared lengths is 0.
float Enroulement(const NCVecteur2D& x, const NCVecteur2D& y, bool& nul, float& k)
{
    // One square root of the product replaces two. k is written only when the product is not 0,
    // and rounding can leave it slightly outside [-1, 1], so callers test it before acos.
    const float produit = x.ProduitScalaire(x) * y.ProduitScalaire(y);
    nul = produit == 0.0f;
    if (nul) return 0.0f;
    k = x.ProduitScalaire(y) / std::sqrt(produit);
    return Vectoriel2D(x, y) >= 0.0f ? 1.0f : -1.0f;
}

// Twice the signed area, positive when counter-clockwise: (0,0), (1,0), (1,1), (0,0) gives 1. No
// term joins the last point to the first.
double AireSignee(NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    double somme = 0.0;
    const UINT n = boucle.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCVecteur2D p = boucle.Element(i)->m_UV;
        const NCVecteur2D q = boucle.Element(i + 1)->m_UV;
        somme += p.x * q.y - q.x * p.y;
    }
    return somme;
}

double AireSignee(NCListeTabFixe<NCContourNode>& boucle)
{
    double somme = 0.0;
    const UINT n = boucle.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCVecteur2D p = boucle.Element(i)->m_UV;
        const NCVecteur2D q = boucle.Element(i + 1)->m_UV;
        somme += p.x * q.y - q.x * p.y;
    }
    return somme;
}

template <class T>
void Inverse(NCListeTabFixe<T>& boucle)
{
    const UINT n = boucle.GetNombre();
    // For n = 0, n - 1 would wrap to the largest UINT, hence the first test. With n = 5, the pairs
    // 0-4 and 1-3 are swapped and the middle element stays.
    for (UINT i = 0; n > 0 && i < n - 1 - i; ++i) {
        T* a = boucle.Element(i);
        T* b = boucle.Element(n - 1 - i);
        const T t = *a;
        *a = *b;
        *b = t;
    }
}

// Walked backwards, a loop enters a node by the side it used to leave by, so the sides must be
// swapped along with the positions.
void InverseNoeuds(NCListeTabFixe<NCContourNode>& boucle)
{
    Inverse(boucle);
    const UINT n = boucle.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCContourNode* c = boucle.Element(i);
        const int e = c->m_nCoteEntree;
        c->m_nCoteEntree = c->m_nCoteSortie;
        c->m_nCoteSortie = e;
    }
}

// Shared walk of the two crossing distances: axe 0 along u, 1 along v.
float DistanceCroisement(NCListeTabFixe<NCFacetSommetBord>& polyligne, const NCFacetSommetBord& p, int direction,
                         int axe)
{
    float meilleur = LOIN;
    const UINT n = polyligne.GetNombre();
    if (n < 2) return meilleur;
    const float pu = p.m_UV.x;
    const float pv = p.m_UV.y;
    const NCSegment2D test = axe == 0 ? NCSegment2D(NCVecteur2D(-LOIN, pv), NCVecteur2D(LOIN, pv))
                                      : NCSegment2D(NCVecteur2D(pu, -LOIN), NCVecteur2D(pu, LOIN));
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCFacetSommetBord& a = *polyligne.Element(i);
        const NCFacetSommetBord& b = *polyligne.Element(i + 1);
        // A side ending at p's own vertex would meet the test line at p itself.
        if (a.m_ID.MemeSommet(p.m_ID) || b.m_ID.MemeSommet(p.m_ID)) continue;
        const float ca = axe == 0 ? a.m_UV.y : a.m_UV.x;
        const float cb = axe == 0 ? b.m_UV.y : b.m_UV.x;
        const float cp = axe == 0 ? pv : pu;
        // Cheap rejection of sides strictly on one side of the line; a side with an end exactly on
        // it still goes to the intersection.
        if ((ca < cp && cb < cp) || (ca > cp && cb > cp)) continue;
        NCVecteur2D x;
        if (!IntersectionSegments2D(test, NCSegment2D(a.m_UV, b.m_UV), x)) continue;
        const float d = axe == 0 ? x.x - pu : x.y - pv;
        // A crossing at distance 0 counts in neither direction. With p at u = 2 and crossings at 1
        // and 5, direction 1 gives 3 and direction -1 gives 1.
        if (direction > 0) {
            if (d > 0.0f && d < meilleur) meilleur = d;
        } else if (d < 0.0f && -d < meilleur) {
            meilleur = -d;
        }
    }
    return meilleur;
}

} // namespace

float AngleDepuisSinus(const NCVecteur3D& t, const NCVecteur3D& w, float s) { return Angle(t.ProduitScalaire(w), s); }

float AngleDepuisSinus(const NCVecteur2D& t, const NCVecteur2D& w, float s) { return Angle(t.ProduitScalaire(w), s); }

float AngleSommet(const NCSommet& precedent, const NCSommet& v, const NCSommet& suivant, int mode)
{
    if (mode != 3) return AnglePlan(precedent.m_UV, v.m_UV, suivant.m_UV);
    const NCVecteur3D t = Unitaire(suivant.m_PN.m_Point - v.m_PN.m_Point);
    const NCVecteur3D w = Unitaire(precedent.m_PN.m_Point - v.m_PN.m_Point);
    const NCVecteur3D n = t.ProduitVectoriel(w);
    float s = n.Norme();
    if (v.m_PN.m_bNormaleValide) {
        const float d = n.ProduitScalaire(v.m_PN.m_Normale);
        // A nearly straight corner also takes this path, because its cross product is close to
        // zero whatever the normal.
        if (std::fabs(double(d)) < 0.001) return AnglePlan(precedent.m_UV, v.m_UV, suivant.m_UV);
        if (d < 0.0f) s = -s;
    }
    return AngleDepuisSinus(t, w, s);
}

float AngleEntre(const NCPointNormale& a, const NCPointNormale& o, const NCPointNormale& b)
{
    const NCVecteur3D t = Unitaire(b.m_Point - o.m_Point);
    const NCVecteur3D w = Unitaire(a.m_Point - o.m_Point);
    // The norm is never negative, so the result cannot pass 180 and swapping a and b does not
    // change it.
    return AngleDepuisSinus(t, w, t.ProduitVectoriel(w).Norme());
}

float AngleOriente(const NCPointNormale& p, const NCPointNormale& v, const NCPointNormale& c)
{
    const NCVecteur3D t = Unitaire(c.m_Point - v.m_Point);
    const NCVecteur3D w = Unitaire(p.m_Point - v.m_Point);
    const NCVecteur3D n = t.ProduitVectoriel(w);
    float s = n.Norme();
    // Without a valid normal the sine keeps its positive sign, and a reflex corner reads as its
    // complement to 360.
    if (v.m_bNormaleValide && n.ProduitScalaire(v.m_Normale) < 0.0f) s = -s;
    return AngleDepuisSinus(t, w, s);
}

bool TourneAGauche(NCVecteur2D a, NCVecteur2D b, NCVecteur2D c)
{
    // For a = (0,0), b = (1,0), c = (1,1) the expression is 0 * 0 - 1 * (-1) = 1, a left turn.
    return (a.y - b.y) * (c.x - b.x) - (c.y - b.y) * (a.x - b.x) > 0.0f;
}

namespace {

// The answer of the angle sum below from the signs of the three cross products alone, when
// each is clear of its roundings: a cross product of the float vectors larger than 1e-5 of
// the product of their lengths has the sign of the exact one, and, at an obtuse angle, one
// larger than 2e-3 keeps the float cosine above -1. The float sum is then within 0.01 of
// the exact sum of the angles between the float vectors, 2 pi when the three signs agree
// and 0 otherwise. False when a side or corner is too close to tell (or the lengths leave
// the range where the float products hold).
bool SignesClairs(const NCVecteur2D x[4], bool& dedans)
{
    int positifs = 0;
    for (int i = 0; i < 3; ++i) {
        const double ax = x[i].x, ay = x[i].y, bx = x[i + 1].x, by = x[i + 1].y;
        const double na = ax * ax + ay * ay, nb = bx * bx + by * by;
        // Written as a negated condition so that NaN also fails and falls back to the angle sum.
        if (!(na >= 1e-18 && na <= 1e18 && nb >= 1e-18 && nb <= 1e18)) return false;
        const double vectoriel = ax * by - ay * bx;
        const double seuil = ax * bx + ay * by >= 0.0 ? 1e-10 : 4e-6; // the squared ratios
        if (!(vectoriel * vectoriel > seuil * na * nb)) return false;
        positifs += vectoriel > 0.0;
    }
    // Zero or three positive signs both mean inside, so the triangle may run either way.
    dedans = positifs == 0 || positifs == 3;
    return true;
}

} // namespace

bool PointDansTriangle(NCVecteur2D p, NCVecteur2D a, NCVecteur2D b, NCVecteur2D c)
{
    const NCVecteur2D x[4] = {a - p, b - p, c - p, a - p};
    bool dedans = false;
    if (SignesClairs(x, dedans)) return dedans;
    float somme = 0.0f;
    for (int i = 0; i < 3; ++i) {
        bool nul = false;
        float k = 0.0f;
        const float signe = Enroulement(x[i], x[i + 1], nul, k);
        // On a corner, the two sides meeting there are skipped; the remaining side subtends less
        // than pi, so the answer is outside.
        if (nul) continue;
        // The two ends are seen in opposite directions, so the point lies on this side.
        if (k <= -1.0f) return true;
        if (k < 1.0f) somme += signe * std::acos(k);
    }
    // The sum is near 2 pi in size inside and near 0 outside; pi separates the two despite
    // rounding.
    return std::fabs(double(somme)) > PI_D;
}

bool PointDansContour(float u, float v, NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    std::vector<NCVecteur2D> points;
    points.reserve(boucle.GetNombre());
    for (UINT i = 0; i < boucle.GetNombre(); ++i) points.push_back(boucle.Element(i)->m_UV);
    return PointDansPoints(u, v, points.data(), points.size());
}

bool PointDansPoints(float u, float v, const NCVecteur2D* points, size_t n)
{
    const NCVecteur2D p(u, v);
    float somme = 0.0f;
    for (size_t i = 0; i + 1 < n; ++i) {
        bool nul = false;
        float k = 0.0f;
        const float signe = Enroulement(points[i] - p, points[i + 1] - p, nul, k);
        if (nul) return true;
        // A cosine rounded below -1 counts as a half turn; one above 1 adds nothing, as its angle
        // is 0.
        if (k < -1.0f)
            somme += signe * PI_F;
        else if (k <= 1.0f)
            somme += signe * std::acos(k);
    }
    return std::fabs(double(somme)) >= PI_D;
}

void OrienteDirect(NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    // A loop of zero area, including an empty one, is left as it is.
    if (AireSignee(boucle) < 0.0) Inverse(boucle);
}

void OrienteIndirect(NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    if (AireSignee(boucle) > 0.0) Inverse(boucle);
}

void OrienteDirectNoeuds(NCListeTabFixe<NCContourNode>& boucle)
{
    if (AireSignee(boucle) < 0.0) InverseNoeuds(boucle);
}

void OrienteIndirectNoeuds(NCListeTabFixe<NCContourNode>& boucle)
{
    if (AireSignee(boucle) > 0.0) InverseNoeuds(boucle);
}

float DistanceCroisementU(NCListeTabFixe<NCFacetSommetBord>& polyligne, const NCFacetSommetBord& p, int direction)
{
    return DistanceCroisement(polyligne, p, direction, 0);
}

float DistanceCroisementV(NCListeTabFixe<NCFacetSommetBord>& polyligne, const NCFacetSommetBord& p, int direction)
{
    return DistanceCroisement(polyligne, p, direction, 1);
}

bool SecteurNoeud(const NCFacetSommetBord& p, const NCContourNode& n, float du, float dv, int& code)
{
    code = 0;
    // Points within one hundredth of a grid step of the node count as on neither side. With dv =
    // 0.5 and the node at v = 2, dessous needs v below 1.995.
    const float ta = du * 0.01f;
    const float tb = dv * 0.01f;
    const bool dessous = p.m_UV.y < n.m_UV.y - tb;
    const bool dessus = p.m_UV.y > n.m_UV.y + tb;
    const bool gauche = p.m_UV.x < n.m_UV.x - ta;
    const bool droite = p.m_UV.x > n.m_UV.x + ta;
    // Either one condition (or two together) puts the point in the sector, or two
    // half-plane conditions give the bits 1 and 2.
    auto secteur = [&code](bool dedans) {
        if (dedans) code = 3;
    };
    auto demiPlans = [&code](bool premier, bool second) {
        if (premier) code = 1;
        if (second) code |= 2;
    };
    // The range check keeps the two-digit key unambiguous: entry 0 with exit 12 would otherwise
    // also give 12.
    if (n.m_nCoteEntree < 1 || n.m_nCoteEntree > 4 || n.m_nCoteSortie < 1 || n.m_nCoteSortie > 4) return false;
    switch (n.m_nCoteEntree * 10 + n.m_nCoteSortie) {
    case 12: secteur(dessous); break;
    case 13: secteur(dessous && gauche); break;
    // A point only to the right gives code 2, one only below gives 1, and one that is both gives
    // 3.
    case 14: demiPlans(dessous, droite); break;
    case 21: secteur(dessus); break;
    case 23: demiPlans(dessus, gauche); break;
    case 24: secteur(dessus && droite); break;
    case 31: demiPlans(droite, dessus); break;
    case 32: secteur(droite && dessous); break;
    case 34: secteur(droite); break;
    case 41: secteur(gauche && dessus); break;
    case 42: demiPlans(gauche, dessous); break;
    case 43: secteur(gauche); break;
    // Entry and exit on the same side, such as 11, end here with code still 0.
    default: return false;
    }
    return code != 0;
}
