#include "geometry/tessellation/NCTriangulation.h"

#include "services/application/CrochetsApplication.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCPolygoneTravail.h"
#include "geometry/tessellation/NCTriangulationEtat.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

bool Contient(const NCListeTabFixe<float>* liste, float x)
{
    if (!liste) return false;
    NCListeTabFixe<float>& l = const_cast<NCListeTabFixe<float>&>(*liste);
    const UINT n = l.GetNombre();
    for (UINT i = 0; i < n; ++i)
        if (*l.Element(i) == x) return true;
    return false;
}

// Both ends on one side of the box [umin, umax] x [vmin, vmax].
bool HorsBoite(const NCVecteur2D& p, const NCVecteur2D& q, float umin, float umax, float vmin, float vmax)
{
    return (p.x < umin && q.x < umin) || (p.x > umax && q.x > umax) || (p.y < vmin && q.y < vmin) ||
           (p.y > vmax && q.y > vmax);
}

// Shared walk of SegmentLibre and LienLibre: a is the segment's (u, v) start, b its end;
// idA is the name left aside at the start (none for a link).
bool BoucleLibre(const NCVecteur2D& a, const NCSommetID& idA, const NCFacetSommetBord& b,
                 NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    const float umin = std::min(a.x, b.m_UV.x);
    const float umax = std::max(a.x, b.m_UV.x);
    const float vmin = std::min(a.y, b.m_UV.y);
    const float vmax = std::max(a.y, b.m_UV.y);
    const NCSegment2D s(a, b.m_UV);
    const UINT n = boucle.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCFacetSommetBord& p = *boucle.Element(i);
        const NCFacetSommetBord& q = *boucle.Element(i + 1);
        if (p.m_ID.MemeSommet(idA) || q.m_ID.MemeSommet(idA)) continue;
        if (p.m_ID.MemeSommet(b.m_ID) || q.m_ID.MemeSommet(b.m_ID)) continue;
        if (HorsBoite(p.m_UV, q.m_UV, umin, umax, vmin, vmax)) continue;
        NCVecteur2D x;
        if (IntersectionSegments2D(s, NCSegment2D(p.m_UV, q.m_UV), x)) return false;
    }
    return true;
}

NCVecteur3D NormalePlate(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    NCVecteur3D ab = b - a;
    NCVecteur3D ac = c - a;
    ab.NormaliseNonNul();
    ac.NormaliseNonNul();
    NCVecteur3D n = ab.ProduitVectoriel(ac);
    n.NormaliseNonNul();
    return n;
}

void DonneNormalePlate(NCPointNormale& a, NCPointNormale& b, NCPointNormale& c)
{
    if (a.m_bNormaleValide && b.m_bNormaleValide && c.m_bNormaleValide) return;
    const NCVecteur3D n = NormalePlate(a.m_Point, b.m_Point, c.m_Point);
    a.m_Normale = n;
    b.m_Normale = n;
    c.m_Normale = n;
}

// Two corners that are one vertex, or two vertices at one place: a vertex created inside the
// surface may fall on a boundary vertex (a link refined at a knot line on the seam), and a
// triangle between the two would have no area.
bool Degenere(const NCSommet& a, const NCSommet& b, const NCSommet& c)
{
    if (a.m_ID.MemeSommet(b.m_ID) || b.m_ID.MemeSommet(c.m_ID) || a.m_ID.MemeSommet(c.m_ID)) return true;
    constexpr float kConfondus = 0.0001f;
    return a.m_PN.m_Point.Distance(b.m_PN.m_Point) < kConfondus ||
           b.m_PN.m_Point.Distance(c.m_PN.m_Point) < kConfondus || a.m_PN.m_Point.Distance(c.m_PN.m_Point) < kConfondus;
}

void Emet(NCListeTabFixe<NCFacetTri>& liste, NCSommet& a, NCSommet& b, NCSommet& c)
{
    if (Degenere(a, b, c)) return;
    DonneNormalePlate(a.m_PN, b.m_PN, c.m_PN);
    NCFacetTri* t = liste.AjouteElement();
    NCSommet* coins[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        t->m_Sommets[i].m_ID = coins[i]->m_ID;
        t->m_Sommets[i].m_PN = coins[i]->m_PN;
    }
}

} // namespace

bool NCTriangulation::CoinDirect(const NCPointNormale& x, const NCPointNormale& y, const NCPointNormale& z)
{
    if (!x.m_bNormaleValide) return true;
    return NormalePlate(x.m_Point, y.m_Point, z.m_Point).ProduitScalaire(x.m_Normale) > 0.0f;
}

bool NCTriangulation::TriangleAcceptable(NCSommet& a, NCSommet& b, NCSommet& c, bool force)
{
    if (Degenere(a, b, c)) return true;
    if (CoinDirect(a.m_PN, b.m_PN, c.m_PN) && CoinDirect(b.m_PN, c.m_PN, a.m_PN) && CoinDirect(c.m_PN, a.m_PN, b.m_PN))
        return true;
    if (force) AjouteTriangleInverse(a, b, c);
    return false;
}

void NCTriangulation::AjouteTriangle(NCSommet& a, NCSommet& b, NCSommet& c)
{
    Emet(m_pTriangles->m_Triangles, a, b, c);
}

void NCTriangulation::AjouteTriangleInverse(NCSommet& a, NCSommet& b, NCSommet& c)
{
    Emet(m_pTriangles->m_TrianglesInverses, a, b, c);
}

void NCTriangulation::AjouteTriangleGrille(int a, int b, int c, NCPointNormale& pa, NCPointNormale& pb,
                                           NCPointNormale& pc)
{
    if (a == b || b == c || a == c) return;
    DonneNormalePlate(pa, pb, pc);
    NCFacetTri* t = m_pTriangles->m_Triangles.AjouteElement();
    const int numeros[3] = {a, b, c};
    const NCPointNormale* points[3] = {&pa, &pb, &pc};
    for (int i = 0; i < 3; ++i) {
        t->m_Sommets[i].m_ID = NCSommetID(-1, numeros[i]);
        t->m_Sommets[i].m_PN = *points[i];
    }
}

void NCTriangulation::AjouteQuadrangle(int a, int b, int c, int d, NCPointNormale& pa, NCPointNormale& pb,
                                       NCPointNormale& pc, NCPointNormale& pd)
{
    if (a == b) {
        AjouteTriangleGrille(a, c, d, pa, pc, pd);
    } else if (b == c) {
        AjouteTriangleGrille(a, b, d, pa, pb, pd);
    } else if (c == d) {
        AjouteTriangleGrille(a, b, d, pa, pb, pc);
    } else if (a == d) {
        AjouteTriangleGrille(b, c, d, pb, pc, pd);
    } else {
        AjouteTriangleGrille(a, b, c, pa, pb, pc);
        AjouteTriangleGrille(a, c, d, pa, pc, pd);
    }
}

NCTriangulation::NCTriangulation(NCSurface* surface) : m_pSurface(surface), m_pTriangles(new NCFacetTriListes) {}

NCTriangulation::~NCTriangulation() { delete m_pTriangles; }

void NCTriangulation::Libere()
{
    m_pTriangles->Vide();
    m_Boite.RAZ();
    m_pValeursU = m_pValeursV = m_pNoeudsU = m_pNoeudsV = nullptr;
    m_nCompteurSommets = -1;
}

void NCTriangulation::ChercheSegmentsMarques()
{
    m_bMarque = 0;
    if (!m_pSurface) return;
    for (NCNoeudListeD<NCContour>* n = m_pSurface->m_Contours.GetPremier(); n; n = n->Suivant()) {
        const NCContour& contour = n->valeur;
        for (int i = 0; i < contour.GetNombreSegments(); ++i)
            if (contour.Segment(i)->m_nReserve2 != 0) {
                m_bMarque = 1;
                return;
            }
    }
}

bool NCTriangulation::IsNoeudU(float u) const { return Contient(m_pNoeudsU, u); }

bool NCTriangulation::IsNoeudV(float v) const { return Contient(m_pNoeudsV, v); }

void NCTriangulation::ExtremesContours(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours, float (*plagesU)[2],
                                       float (*plagesV)[2], NCBoite3D* boites, NCFacetSommetBord** minU,
                                       NCFacetSommetBord** maxU, NCFacetSommetBord** minV, NCFacetSommetBord** maxV)
{
    for (int i = 0; i < n; ++i) {
        boites[i].RAZ();
        plagesU[i][0] = 1000000.0f;
        plagesU[i][1] = -1000000.0f;
        plagesV[i][0] = 1000000.0f;
        plagesV[i][1] = -1000000.0f;
        if (!contours[i]) continue;
        NCListeTabFixe<NCFacetSommetBord>& c = *contours[i];
        const UINT nombre = c.GetNombre();
        for (UINT k = 0; k < nombre; ++k) {
            NCFacetSommetBord* p = c.Element(k);
            if (p->m_UV.x < plagesU[i][0]) {
                plagesU[i][0] = p->m_UV.x;
                minU[i] = p;
            }
            if (p->m_UV.x > plagesU[i][1]) {
                plagesU[i][1] = p->m_UV.x;
                maxU[i] = p;
            }
            if (p->m_UV.y < plagesV[i][0]) {
                plagesV[i][0] = p->m_UV.y;
                minV[i] = p;
            }
            if (p->m_UV.y > plagesV[i][1]) {
                plagesV[i][1] = p->m_UV.y;
                maxV[i] = p;
            }
            boites[i].Ajoute(p->m_PN.m_Point);
        }
    }
}

void NCTriangulation::PointsProchesExterieur(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours,
                                             NCFacetSommetBord* const* minU, NCFacetSommetBord* const* maxU,
                                             NCFacetSommetBord* const* minV, NCFacetSommetBord* const* maxV,
                                             NCFacetSommetBord** procheMinU, NCFacetSommetBord** procheMaxU,
                                             NCFacetSommetBord** procheMinV, NCFacetSommetBord** procheMaxV)
{
    if (n <= 1 || !contours[0]) return;
    NCListeTabFixe<NCFacetSommetBord>& exterieur = *contours[0];
    const UINT nombre = exterieur.GetNombre();
    // axe 0 compares u, 1 compares v; sens -1 keeps the points at or below the extreme.
    auto plusProche = [&](const NCFacetSommetBord* extreme, int axe, int sens) -> NCFacetSommetBord* {
        if (!extreme) return nullptr;
        NCFacetSommetBord* choisi = nullptr;
        float meilleur = 1000000.0f;
        const float e = axe == 0 ? extreme->m_UV.x : extreme->m_UV.y;
        for (UINT k = 0; k < nombre; ++k) {
            NCFacetSommetBord* q = exterieur.Element(k);
            const float c = axe == 0 ? q->m_UV.x : q->m_UV.y;
            if (sens < 0 ? !(c <= e) : !(c >= e)) continue;
            const float d = q->m_PN.m_Point.Distance(extreme->m_PN.m_Point);
            if (d < meilleur) {
                meilleur = d;
                choisi = q;
            }
        }
        return choisi;
    };
    for (int i = 1; i < n; ++i) {
        procheMinU[i] = plusProche(minU[i], 0, -1);
        procheMaxU[i] = plusProche(maxU[i], 0, 1);
        procheMinV[i] = plusProche(minV[i], 1, -1);
        procheMaxV[i] = plusProche(maxV[i], 1, 1);
    }
}

bool NCTriangulation::DiagonaleLibre(NCListeTabFixe<NCSommet>& polygone, const NCSommet& r, const NCSommet& c)
{
    const UINT n = polygone.GetNombre();
    if (n == 0) return true;
    const float umin = std::min(r.m_UV.x, c.m_UV.x);
    const float umax = std::max(r.m_UV.x, c.m_UV.x);
    const float vmin = std::min(r.m_UV.y, c.m_UV.y);
    const float vmax = std::max(r.m_UV.y, c.m_UV.y);
    const NCSegment2D s(r.m_UV, c.m_UV);
    for (UINT i = 0; i < n; ++i) {
        const NCSommet& a = *polygone.Element(i);
        const NCSommet& b = *polygone.Element(i + 1 < n ? i + 1 : 0);
        if (a.m_ID.MemeSommet(r.m_ID) || a.m_ID.MemeSommet(c.m_ID)) continue;
        if (b.m_ID.MemeSommet(a.m_ID) || b.m_ID.MemeSommet(r.m_ID) || b.m_ID.MemeSommet(c.m_ID)) continue;
        if (HorsBoite(a.m_UV, b.m_UV, umin, umax, vmin, vmax)) continue;
        NCVecteur2D x;
        if (IntersectionSegments2D(s, NCSegment2D(a.m_UV, b.m_UV), x)) return false;
    }
    return true;
}

bool NCTriangulation::SegmentLibre(const NCFacetSommetBord& a, const NCFacetSommetBord& b, int n,
                                   NCListeTabFixe<NCFacetSommetBord>* const* boucles, const float (*plagesU)[2],
                                   const float (*plagesV)[2])
{
    const float umin = std::min(a.m_UV.x, b.m_UV.x);
    const float umax = std::max(a.m_UV.x, b.m_UV.x);
    const float vmin = std::min(a.m_UV.y, b.m_UV.y);
    const float vmax = std::max(a.m_UV.y, b.m_UV.y);
    for (int i = 0; i < n; ++i) {
        if (!boucles[i]) continue;
        if (umin > plagesU[i][1] || umax < plagesU[i][0] || vmin > plagesV[i][1] || vmax < plagesV[i][0]) continue;
        if (!BoucleLibre(a.m_UV, a.m_ID, b, *boucles[i])) return false;
    }
    return true;
}

bool NCTriangulation::LienLibre(const NCVecteur2D& a, const NCFacetSommetBord& b, int n,
                                NCListeTabFixe<NCFacetSommetBord>* const* boucles)
{
    for (int i = 0; i < n; ++i)
        if (boucles[i] && !BoucleLibre(a, NCSommetID(), b, *boucles[i])) return false;
    return true;
}

int NCTriangulation::RaffineArete(const NCSommet& a, const NCSommet& b, NCListeTabFixe<NCVecteur2D>* sortie)
{
    return RaffineSegment({a.m_PN.m_Point, a.m_UV}, {b.m_PN.m_Point, b.m_UV}, sortie);
}

int NCTriangulation::SubdiviseSegment(NCExtremiteSegment a, NCExtremiteSegment b, NCListeTabFixe<NCVecteur2D>* sortie)
{
    return Subdivise(a, b, sortie, 0);
}

bool NCTriangulation::CoupeMilieu(const NCExtremiteSegment& a, const NCExtremiteSegment& b, NCExtremiteSegment& m)
{
    if (!m_pSurface) return false;
    m.m_UV.Set((a.m_UV.x + b.m_UV.x) * 0.5f, (a.m_UV.y + b.m_UV.y) * 0.5f);
    NCVecteur3D n;
    m_pSurface->CalculePoint(m.m_UV.x, m.m_UV.y, m.m_Point, &n);
    n.NormaliseNonNul();
    const NCVecteur3D milieu = (a.m_Point + b.m_Point) * 0.5f;
    const float l = (b.m_Point - a.m_Point).Norme();
    const float d = (milieu - m.m_Point).Norme();
    // Also refuses a non-finite evaluation.
    if (!(d <= l * 0.33333334f)) return false;
    // A deviation within the coordinates' rounding is no shape to follow: below that floor a
    // tolerance would halve the segment on noise down to the depth limit.
    const float echelle = std::max({std::fabs(a.m_Point.x), std::fabs(a.m_Point.y), std::fabs(a.m_Point.z),
                                    std::fabs(b.m_Point.x), std::fabs(b.m_Point.y), std::fabs(b.m_Point.z)});
    const float plancher = 4.0f * std::numeric_limits<float>::epsilon() * echelle;
    return std::fabs((m.m_Point - milieu).ProduitScalaire(n)) > std::max(m_fTolerance, plancher);
}

int NCTriangulation::Subdivise(const NCExtremiteSegment& a, const NCExtremiteSegment& b,
                               NCListeTabFixe<NCVecteur2D>* sortie, int profondeur)
{
    if (!sortie) return 0;
    sortie->Vide();
    if (!m_pSurface || profondeur >= PROFONDEUR_MAX_SUBDIVISION) return 0;
    NCExtremiteSegment m;
    if (!CoupeMilieu(a, b, m)) return 0;
    NCListeTabFixe<NCVecteur2D> gauche(10), droite(10);
    const int ng = Subdivise(a, m, &gauche, profondeur + 1);
    const int nd = Subdivise(m, b, &droite, profondeur + 1);
    for (int i = 0; i < ng; ++i) AjouteCopie(*sortie, *gauche.Element(UINT(i)));
    AjouteCopie(*sortie, m.m_UV);
    for (int i = 0; i < nd; ++i) AjouteCopie(*sortie, *droite.Element(UINT(i)));
    return ng + 1 + nd;
}

bool NCTriangulation::AreteARaffiner(const NCSommet& a, const NCSommet& b)
{
    if (!m_pSurface) return false;
    float k = 0.0f;
    if (m_pSurface->GetRaccordU(a.m_UV.x, b.m_UV.x, k) && k > a.m_UV.x) return true;
    if (m_pSurface->GetRaccordV(a.m_UV.y, b.m_UV.y, k) && k > a.m_UV.y) return true;
    NCExtremiteSegment m;
    return CoupeMilieu({a.m_PN.m_Point, a.m_UV}, {b.m_PN.m_Point, b.m_UV}, m);
}

int NCTriangulation::RaffineSegment(NCExtremiteSegment a, NCExtremiteSegment b, NCListeTabFixe<NCVecteur2D>* sortie)
{
    if (!sortie) return 0;
    sortie->Vide();
    if (!m_pSurface) return 0;
    NCListeTabFixe<NCVecteur2D> croisements(10);
    float k = 0.0f;
    // Each knot found lies strictly above the previous one, so the walks end.
    for (float x = a.m_UV.x; m_pSurface->GetRaccordU(x, b.m_UV.x, k) && k > x; x = k)
        AjouteCopie(croisements,
                    NCVecteur2D(k, a.m_UV.y + (k - a.m_UV.x) * (b.m_UV.y - a.m_UV.y) / (b.m_UV.x - a.m_UV.x)));
    for (float x = a.m_UV.y; m_pSurface->GetRaccordV(x, b.m_UV.y, k) && k > x; x = k)
        AjouteCopie(croisements,
                    NCVecteur2D(a.m_UV.x + (k - a.m_UV.y) * (b.m_UV.x - a.m_UV.x) / (b.m_UV.y - a.m_UV.y), k));
    const UINT c = croisements.GetNombre();
    if (c == 0) return SubdiviseSegment(a, b, sortie);

    // Along the segment, by its dominant direction, with the exchange sort of the float lists.
    const float du = b.m_UV.x - a.m_UV.x;
    const float dv = b.m_UV.y - a.m_UV.y;
    const bool parV = std::fabs(dv) >= std::fabs(du);
    const bool croissant = parV ? dv > 0.0f : du > 0.0f;
    auto avant = [&](const NCVecteur2D& p, const NCVecteur2D& q) {
        const float x = parV ? p.y : p.x;
        const float y = parV ? q.y : q.x;
        return croissant ? x > y : x < y;
    };
    UINT i = 1;
    while (i < c) {
        NCVecteur2D* p = croisements.Element(i - 1);
        NCVecteur2D* q = croisements.Element(i);
        if (avant(*p, *q)) {
            const NCVecteur2D t = *p;
            *p = *q;
            *q = t;
            if (i > 1) --i;
        } else {
            ++i;
        }
    }
    AjouteCopie(croisements, b.m_UV);

    int total = 0;
    NCExtremiteSegment courant = a;
    NCListeTabFixe<NCVecteur2D> morceau(10);
    for (UINT j = 0; j <= c; ++j) {
        NCExtremiteSegment suivant;
        suivant.m_UV = *croisements.Element(j);
        NCVecteur3D n;
        m_pSurface->CalculePoint(suivant.m_UV.x, suivant.m_UV.y, suivant.m_Point, &n);
        const int r = SubdiviseSegment(courant, suivant, &morceau);
        for (int m = 0; m < r; ++m) AjouteCopie(*sortie, *morceau.Element(UINT(m)));
        total += r;
        if (j < c) {
            AjouteCopie(*sortie, suivant.m_UV);
            ++total;
        }
        courant = suivant;
    }
    return total;
}

namespace {

bool Meme(const NCSommet& a, const NCSommet& b) { return a.m_ID.MemeSommet(b.m_ID); }

int Precedent(int i, int n) { return i == 0 ? n - 1 : i - 1; }
int Suivant(int i, int n) { return i + 1 >= n ? 0 : i + 1; }

NCSommet& S(NCListeTabFixe<NCSommet>& p, int i) { return *p.Element(UINT(i)); }

int CompteDistincts(NCListeTabFixe<NCSommet>& p)
{
    const int n = int(p.GetNombre());
    int compte = 0;
    const NCSommet* dernier = nullptr;
    for (int i = 0; i < n; ++i) {
        const NCSommet& s = S(p, i);
        if (!dernier || !Meme(*dernier, s)) {
            ++compte;
            dernier = &s;
        }
    }
    return compte;
}

// The nearest vertex before (sens -1) or after (sens 1) i that is not the same vertex as i
// and, when exclure is given, does not carry those marks; -1 when the walk comes back to i.
// The polygon comes as its n vertices by place.
int VoisinDistinct(NCSommet* const* places, int n, int i, int sens, unsigned char exclure = 0)
{
    const NCSommet& r = *places[i];
    for (int k = sens < 0 ? Precedent(i, n) : Suivant(i, n); k != i; k = sens < 0 ? Precedent(k, n) : Suivant(k, n)) {
        const NCSommet& s = *places[k];
        if (!Meme(s, r) && !(s.m_nMarques & exclure)) return k;
    }
    return -1;
}

// The vertices of a polygon by place: the walks that jump about it would otherwise reach
// each place along the list's chain of chunks.
std::vector<NCSommet*> Places(NCListeTabFixe<NCSommet>& p)
{
    std::vector<NCSommet*> places(p.GetNombre());
    for (UINT i = 0; i < p.GetNombre(); ++i) places[i] = p.Element(i);
    return places;
}

} // namespace

bool NCTriangulation::TriangleDegenere(const NCSommet& q, const NCSommet& z, const NCSommet& h, float tolerance)
{
    const float a = q.m_PN.m_Point.Distance(z.m_PN.m_Point);
    const float b = q.m_PN.m_Point.Distance(h.m_PN.m_Point);
    const float c = z.m_PN.m_Point.Distance(h.m_PN.m_Point);
    if (std::min(a, std::min(b, c)) < tolerance) return true;
    return c >= a && c >= b && a + b < c + tolerance;
}

int NCTriangulation::RetireSommet(NCListeTabFixe<NCSommet>& p, int i)
{
    int n = int(p.GetNombre());
    if (i < 0 || i >= n) return n;
    const NCSommet retire = S(p, i);
    Supprime(p, UINT(i));
    n = int(p.GetNombre());
    int pos = i >= n ? 0 : i;
    while (n > 0 && Meme(S(p, pos), retire)) {
        Supprime(p, UINT(pos));
        n = int(p.GetNombre());
        if (pos >= n) pos = 0;
    }
    pos = (i >= 1 && i - 1 < n) ? i - 1 : n - 1;
    while (n > 0 && Meme(S(p, pos), retire)) {
        Supprime(p, UINT(pos));
        n = int(p.GetNombre());
        pos = pos == 0 ? n - 1 : pos - 1;
        if (pos >= n) pos = n - 1;
    }
    return n;
}

NCSommet NCTriangulation::NouveauSommet(const NCVecteur2D& uv, unsigned char marques)
{
    NCSommet s;
    s.m_ID = NCSommetID(-1, NouveauNumeroSommet());
    s.m_UV = uv;
    if (m_pSurface) m_pSurface->CalculePoint(uv.x, uv.y, s.m_PN.m_Point, &s.m_PN.m_Normale);
    s.m_PN.m_Normale.NormaliseNonNul();
    s.m_PN.m_bNormaleValide = 1;
    s.m_fAngle = 180.0f;
    s.m_nMarques = marques;
    s.m_bRejete = 0;
    return s;
}

int NCTriangulation::ChercheDiagonale(NCListeTabFixe<NCSommet>& p, int i, int mode)
{
    return ChercheDiagonale(p, i, mode, nullptr, Places(p).data());
}

// The vertices of a polygon by cube of twice the greatest distance of a diagonal's candidate:
// a vertex nearer than that to another lies in its cube or in one of the 26 around it (a
// float distance below it leaves every coordinate's difference well below the cube's side).
class NCSommetsProches {
public:
    static constexpr float DISTANCE = 100000.0f;

    NCSommetsProches(NCSommet* const* places, int n)
    {
        for (int k = 0; k < n; ++k) {
            const NCVecteur3D& q = places[k]->m_PN.m_Point;
            if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)) m_Cubes[Cube(q)].push_back(k);
        }
    }

    // Some vertex other than the one at place i lies nearer to it than DISTANCE.
    bool Existe(NCSommet* const* places, int i) const
    {
        const NCVecteur3D& r = places[i]->m_PN.m_Point;
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) return false;
        const Cle c = Cube(r);
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto cube = m_Cubes.find({c[0] + dx, c[1] + dy, c[2] + dz});
                    if (cube == m_Cubes.end()) continue;
                    for (int k : cube->second)
                        if (k != i && r.Distance(places[k]->m_PN.m_Point) < DISTANCE) return true;
                }
        return false;
    }

private:
    using Cle = std::array<int64_t, 3>;
    struct Hache {
        size_t operator()(const Cle& c) const
        {
            return size_t(uint64_t(c[0]) * 73856093u ^ uint64_t(c[1]) * 19349663u ^ uint64_t(c[2]) * 83492791u);
        }
    };
    // Clamped far inside int64's range, so that neighbours' indices never overflow.
    static Cle Cube(const NCVecteur3D& q)
    {
        auto indice = [](float x) {
            return int64_t(std::clamp(std::floor(double(x) / (2.0 * DISTANCE)), -4.0e18, 4.0e18));
        };
        return {indice(q.x), indice(q.y), indice(q.z)};
    }
    std::unordered_map<Cle, std::vector<int>, Hache> m_Cubes;
};

int NCTriangulation::ChercheDiagonale(NCListeTabFixe<NCSommet>& p, int i, int mode, const NCGrilleAretes* aretes,
                                      NCSommet* const* places, const NCSommetsProches* proches)
{
    const int n = int(p.GetNombre());
    if (i < 0 || i >= n) return -1;
    // No vertex near enough to be a candidate: the walk below could only answer -1.
    if (proches && !proches->Existe(places, i)) return -1;
    int k0 = i + n / 2;
    if (k0 >= n) k0 -= n;
    const int ip = VoisinDistinct(places, n, i, -1, NCSommet::MARQUE_INSERE);
    const int in = VoisinDistinct(places, n, i, 1, NCSommet::MARQUE_INSERE);
    if (ip < 0 || in < 0) return -1;
    const NCSommet& r = *places[i];
    const NCSommet& pp = *places[ip];
    const NCSommet& nn = *places[in];
    // The walk k0, k0 + 1, k0 - 1, k0 + 2, k0 - 2 ... (every place within 2n steps) keeps
    // the nearest candidate whose diagonal is free, and ends with -1 at a candidate whose
    // diagonal is free but whose own angle does not hold R. Its result is therefore -1 when
    // any such candidate is free, else the nearest free candidate, the first in walk order
    // among equal distances. The walk only gathers the candidates; the crossing test, the
    // costly one, then goes to the ending ones and to the others nearest first, until one
    // is free.
    struct Candidat {
        float d;
        int k;
    };
    std::vector<int> finales;
    std::vector<Candidat> candidats;
    auto libre = [&](int k) {
        const NCSommet& c = *places[k];
        return aretes ? aretes->SegmentLibre(r.m_UV, r.m_ID, c.m_UV, c.m_ID) : DiagonaleLibre(p, r, c);
    };
    int k = k0;
    for (int pas = 1; pas <= 2 * n + 2; ++pas) {
        if (k == ip || k == in) break;
        if (k != i) {
            const NCSommet& c = *places[k];
            const bool dansAngle = !(c.m_nMarques & NCSommet::MARQUE_PINCEMENT) &&
                                   TourneAGauche(c.m_UV, r.m_UV, nn.m_UV) && TourneAGauche(pp.m_UV, r.m_UV, c.m_UV);
            if (dansAngle) {
                const int kp = VoisinDistinct(places, n, k, -1);
                const int kn = VoisinDistinct(places, n, k, 1);
                if (kp < 0 || kn < 0 || !TourneAGauche(r.m_UV, c.m_UV, places[kn]->m_UV) ||
                    !TourneAGauche(places[kp]->m_UV, c.m_UV, r.m_UV)) {
                    finales.push_back(k);
                } else {
                    const bool partage =
                        mode == 2 || std::fabs(r.m_fAngle - (AngleOriente(pp.m_PN, r.m_PN, c.m_PN) +
                                                             AngleOriente(c.m_PN, r.m_PN, nn.m_PN))) <= 10.0f;
                    const float d = r.m_PN.m_Point.Distance(c.m_PN.m_Point);
                    if (partage && d < NCSommetsProches::DISTANCE) candidats.push_back({d, k});
                }
            }
        }
        k += (pas % 2) ? pas : -pas;
        k %= n;
        if (k < 0) k += n;
    }
    for (int f : finales)
        if (libre(f)) return -1;
    std::stable_sort(candidats.begin(), candidats.end(),
                     [](const Candidat& x, const Candidat& y) { return x.d < y.d; });
    for (const Candidat& c : candidats)
        if (libre(c.k)) return c.k;
    return -1;
}

bool NCTriangulation::TriangulePolygone(NCListeTabFixe<NCSommet>& p, int mode) { return Triangule(p, mode, 0); }

bool NCTriangulation::Triangule(NCListeTabFixe<NCSommet>& p, int mode, int profondeur)
{
    const int n = int(p.GetNombre());
    const int distincts = CompteDistincts(p);
    for (int i = 0; i < n; ++i) S(p, i).m_nMarques &= UINT8_C(0x7f);
    if (distincts <= 3) return TriangleFinal(p);
    // A vertex shares a name with another position when its first or its second name
    // occurs more than once (a name of -1 never counts).
    {
        std::unordered_map<int, int> premiers, seconds;
        for (int i = 0; i < n; ++i) {
            const NCSommetID& id = S(p, i).m_ID;
            if (id.m_nId1 >= 0) ++premiers[id.m_nId1];
            if (id.m_nId2 >= 0) ++seconds[id.m_nId2];
        }
        for (int i = 0; i < n; ++i) {
            NCSommet& s = S(p, i);
            if ((s.m_ID.m_nId1 >= 0 && premiers[s.m_ID.m_nId1] > 1) ||
                (s.m_ID.m_nId2 >= 0 && seconds[s.m_ID.m_nId2] > 1))
                s.m_nMarques |= NCSommet::MARQUE_PINCEMENT;
        }
    }

    std::unique_ptr<NCGrilleAretes> grille;
    std::unique_ptr<NCSommetsProches> proches;
    const std::vector<NCSommet*> places = Places(p);
    for (int i = 0; i < n; ++i) {
        NCSommet& r = *places[size_t(i)];
        r.m_bRejete = 0;
        if (IsNoeudU(r.m_UV.x) || IsNoeudV(r.m_UV.y)) {
            r.m_PN.m_bNormaleValide = 0;
            mode = 2;
        }
        const int ip = VoisinDistinct(places.data(), n, i, -1);
        const int in = VoisinDistinct(places.data(), n, i, 1);
        if (ip < 0 || in < 0) continue;
        r.m_fAngle = AngleSommet(*places[size_t(ip)], r, *places[size_t(in)], mode);
        if (r.m_fAngle < 180.0f || (r.m_nMarques & NCSommet::MARQUE_PINCEMENT)) continue;
        if (profondeur >= PROFONDEUR_MAX_DECOUPE) continue;
        // The vertices do not move while the reflex corners are examined: their edges are
        // put in a grid once, at the first search.
        if (!grille) {
            grille = std::make_unique<NCGrilleAretes>(NCGrilleAretes::AretesPolygone(p));
            proches = std::make_unique<NCSommetsProches>(places.data(), n);
        }
        const int j = ChercheDiagonale(p, i, mode, grille.get(), places.data(), proches.get());
        if (j < 0) continue;
        if (i == 0) {
            bool inseres = true;
            for (int k = j + 1; k < n; ++k)
                if (!(places[size_t(k)]->m_nMarques & NCSommet::MARQUE_INSERE)) inseres = false;
            if (inseres) continue;
        }
        return Decoupe(p, i, j, mode, profondeur);
    }
    return CoupeOreilles(p, mode);
}

bool NCTriangulation::Decoupe(NCListeTabFixe<NCSommet>& p, int i, int j, int mode, int profondeur)
{
    const int n = int(p.GetNombre());
    NCListeTabFixe<NCSommet> premier(50), second(50);
    AjouteCopie(premier, S(p, i));
    for (int k = Suivant(i, n);; k = Suivant(k, n)) {
        AjouteCopie(premier, S(p, k));
        if (k == j) break;
    }
    AjouteCopie(second, S(p, j));
    for (int k = Suivant(j, n);; k = Suivant(k, n)) {
        AjouteCopie(second, S(p, k));
        if (k == i) break;
    }
    if (m_bRaffinement) {
        NCListeTabFixe<NCVecteur2D> points(10);
        const int b = RaffineArete(S(p, i), S(p, j), &points);
        std::vector<NCSommet> nouveaux;
        for (int k = 0; k < b; ++k)
            nouveaux.push_back(NouveauSommet(*points.Element(UINT(k)), NCSommet::MARQUE_INSERE));
        for (int k = b - 1; k >= 0; --k) AjouteCopie(premier, nouveaux[size_t(k)]);
        for (int k = 0; k < b; ++k) AjouteCopie(second, nouveaux[size_t(k)]);
    }
    const bool a = Triangule(premier, mode, profondeur + 1);
    const bool c = Triangule(second, mode, profondeur + 1);
    return a && c;
}

namespace {

// The edges known to the ear cuts, looked up by name under the identity rule: an edge is
// filed under every pair of its ends' non-negative names, so that a query looks up exactly
// the pairs that could match instead of walking the edges.
class AretesConnues {
public:
    void Ajoute(const NCSommetID& a, const NCSommetID& b)
    {
        const int x[2] = {a.m_nId1, a.m_nId2};
        const int y[2] = {b.m_nId1, b.m_nId2};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (x[i] >= 0 && y[j] >= 0) m_Cles.insert(Cle(i, j, x[i], y[j]));
    }
    // An edge a-b in either direction.
    bool Contient(const NCSommetID& a, const NCSommetID& b) const { return Oriente(a, b) || Oriente(b, a); }

private:
    static uint64_t Cle(int i, int j, int x, int y)
    {
        return (uint64_t(i * 2 + j) << 62) | (uint64_t(uint32_t(x)) << 31) | uint64_t(uint32_t(y));
    }
    bool Oriente(const NCSommetID& a, const NCSommetID& b) const
    {
        const int x[2] = {a.m_nId1, a.m_nId2};
        const int y[2] = {b.m_nId1, b.m_nId2};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                if (x[i] >= 0 && y[j] >= 0 && m_Cles.count(Cle(i, j, x[i], y[j]))) return true;
        return false;
    }
    std::unordered_set<uint64_t> m_Cles;
};

// More than three distinct vertices, counted from position 0 as CompteDistincts does; the
// walk stops at the fourth.
bool AuMoinsQuatreDistincts(const NCPolygoneTravail& p)
{
    int compte = 0;
    int dernier = -1;
    int k = p.Tete();
    for (int i = 0; i < p.Nombre(); ++i, k = p.Suivant(k)) {
        if (dernier >= 0 && Meme(p.S(dernier), p.S(k))) continue;
        if (++compte > 3) return true;
        dernier = k;
    }
    return false;
}

// RetireSommet on the working polygon: the node, then the same vertex after it and before it.
void RetireSommetTravail(NCPolygoneTravail& p, int q)
{
    const NCSommet retire = p.S(q);
    const int avant = p.Precedent(q);
    const int apres = p.Suivant(q);
    p.Enleve(q);
    for (int k = apres; p.Nombre() > 0 && Meme(p.S(k), retire);) {
        const int s = p.Suivant(k);
        p.Enleve(k);
        k = s;
    }
    for (int k = avant; p.Nombre() > 0 && Meme(p.S(k), retire);) {
        const int s = p.Precedent(k);
        p.Enleve(k);
        k = s;
    }
}

// The refinements of the diagonals one ear clipping meets, by the bits of their two ends
// (points and parameters, on which a refinement depends alone): the walk meets the same
// diagonals again after each cut, and each is refined once. A diagonal whose refinement only
// matters for being empty or not is asked that alone.
class RaffinementsDiagonales {
public:
    template <class Raffine>
    const std::vector<NCVecteur2D>& Donne(const NCSommet& a, const NCSommet& b, Raffine&& raffine)
    {
        const Cle c = CleDe(a, b);
        const auto it = m_connues.find(c);
        if (it != m_connues.end()) return it->second;
        return m_connues.emplace(c, raffine()).first->second;
    }
    template <class Teste>
    bool NonVide(const NCSommet& a, const NCSommet& b, Teste&& teste)
    {
        const Cle c = CleDe(a, b);
        const auto it = m_connues.find(c);
        if (it != m_connues.end()) return !it->second.empty();
        const auto jt = m_nonVides.find(c);
        if (jt != m_nonVides.end()) return jt->second;
        return m_nonVides.emplace(c, teste()).first->second;
    }

private:
    struct Cle {
        uint32_t bits[10];
        bool operator==(const Cle& o) const { return std::memcmp(bits, o.bits, sizeof bits) == 0; }
    };
    struct Hachage {
        size_t operator()(const Cle& c) const
        {
            uint64_t h = 1469598103934665603ull;
            for (uint32_t b : c.bits) h = (h ^ b) * 1099511628211ull;
            return size_t(h);
        }
    };
    static Cle CleDe(const NCSommet& a, const NCSommet& b)
    {
        Cle c{};
        const float f[10] = {a.m_UV.x, a.m_UV.y, a.m_PN.m_Point.x, a.m_PN.m_Point.y, a.m_PN.m_Point.z,
                             b.m_UV.x, b.m_UV.y, b.m_PN.m_Point.x, b.m_PN.m_Point.y, b.m_PN.m_Point.z};
        std::memcpy(c.bits, f, sizeof f);
        return c;
    }

    std::unordered_map<Cle, std::vector<NCVecteur2D>, Hachage> m_connues;
    std::unordered_map<Cle, bool, Hachage> m_nonVides;
};

} // namespace

bool NCTriangulation::CoupeOreilles(NCListeTabFixe<NCSommet>& liste, int mode)
{
    AretesConnues aretes;
    RaffinementsDiagonales raffinees;
    // The refined points of the diagonal z-h, into points; their number.
    const auto raffine = [&](const NCSommet& z, const NCSommet& h, NCListeTabFixe<NCVecteur2D>& points) {
        const std::vector<NCVecteur2D>& r = raffinees.Donne(z, h, [&] {
            NCListeTabFixe<NCVecteur2D> calcules(10);
            const int n = RaffineArete(z, h, &calcules);
            std::vector<NCVecteur2D> v;
            for (int i = 0; i < n; ++i) v.push_back(*calcules.Element(UINT(i)));
            return v;
        });
        points.Vide();
        for (const NCVecteur2D& x : r) AjouteCopie(points, x);
        return int(r.size());
    };
    {
        const int n = int(liste.GetNombre());
        for (int i = 0; i < n; ++i) {
            const NCSommet& prec = S(liste, Precedent(i, n));
            if (!Meme(prec, S(liste, i))) aretes.Ajoute(prec.m_ID, S(liste, i).m_ID);
        }
    }
    NCPolygoneTravail p(liste);
    // The candidates the first pass turned down for reasons of their own neighbourhood (its
    // angles, its triangle, its diagonal's refinement): turned down again, without their
    // tests, while that neighbourhood and the polygon's inserted vertices and known edges
    // stay as they were. Removals alone change no such answer, and the walk after each cut
    // would otherwise test every candidate again.
    struct Refus {
        int precedent = -1, suivant = -1, iz = -1, ih = -1, izp = -1, ihn = -1;
        float angleZ = 0, angleH = 0;
        unsigned generation = 0;
        bool valide = false;
    };
    std::vector<Refus> refus;
    unsigned generation = 1;
    // Fans replace a cut vertex by the refined points of its diagonal, so a polygon whose
    // diagonals always need refining (a surface that never comes within the tolerance) could
    // grow as fast as it is cut, for ever: past this many inserted vertices, no more fans.
    const size_t insertionsMax = 16 * size_t(liste.GetNombre()) + 4096;
    size_t insertions = 0;
    const auto voisinage = [&](int q, Refus& r) {
        r.precedent = p.Precedent(q);
        r.suivant = p.Suivant(q);
        r.iz = p.VoisinDistinct(q, -1);
        r.ih = p.VoisinDistinct(q, 1);
        r.izp = r.iz < 0 ? -1 : p.VoisinDistinct(r.iz, -1);
        r.ihn = r.ih < 0 ? -1 : p.VoisinDistinct(r.ih, 1);
        r.angleZ = r.iz < 0 ? 0.0f : p.S(r.iz).m_fAngle;
        r.angleH = r.ih < 0 ? 0.0f : p.S(r.ih).m_fAngle;
        r.generation = generation;
        r.valide = true;
    };
    const auto dejaRefuse = [&](int q) {
        if (size_t(q) >= refus.size() || !refus[size_t(q)].valide) return false;
        const Refus& a = refus[size_t(q)];
        Refus b;
        voisinage(q, b);
        return a.generation == b.generation && a.precedent == b.precedent && a.suivant == b.suivant && a.iz == b.iz &&
               a.ih == b.ih && a.izp == b.izp && a.ihn == b.ihn &&
               std::memcmp(&a.angleZ, &b.angleZ, sizeof(float)) == 0 &&
               std::memcmp(&a.angleH, &b.angleH, sizeof(float)) == 0;
    };
    const auto retiensRefus = [&](int q) {
        if (size_t(q) >= refus.size()) refus.resize(size_t(q) + 1);
        voisinage(q, refus[size_t(q)]);
    };
    for (;;) {
        if (!AuMoinsQuatreDistincts(p)) {
            p.Restitue(liste);
            return TriangleFinal(liste);
        }
        bool coupe = false;
        for (int passe = 1; passe <= 2 && !coupe; ++passe) {
            // Rejected nodes are not candidates: the walk meets only the others, in the
            // order of ascending angle, then position.
            for (auto it = p.GetCandidats().begin(); it != p.GetCandidats().end();) {
                const int q = *it;
                ++it;
                if (passe == 1 && dejaRefuse(q)) continue;
                NCSommet& qs = p.S(q);
                if (p.ContientSommet(p.S(p.Precedent(q)), qs, p.S(p.Suivant(q)))) {
                    p.ChangeRejete(q, 1);
                    continue;
                }
                const auto refuse = [&] {
                    if (passe == 1) retiensRefus(q);
                };
                const int iz = p.VoisinDistinct(q, -1);
                const int ih = p.VoisinDistinct(q, 1);
                if (iz < 0 || ih < 0) {
                    refuse();
                    continue;
                }
                const int izp = p.VoisinDistinct(iz, -1);
                const int ihn = p.VoisinDistinct(ih, 1);
                if (izp < 0 || ihn < 0) {
                    refuse();
                    continue;
                }
                NCSommet& z = p.S(iz);
                NCSommet& h = p.S(ih);
                const float alphaZ = AngleSommet(p.S(izp), z, h, mode);
                const float alphaH = AngleSommet(z, h, p.S(ihn), mode);
                if (passe == 1 && (alphaZ > z.m_fAngle || alphaH > h.m_fAngle)) {
                    refuse();
                    continue;
                }

                // A triangle the orientation refuses is turned down by the first pass whatever
                // its diagonal's refinement; in the second, it only matters whether that
                // refinement has a point (a fan is then turned down, a single triangle forced).
                const bool acceptable = TriangleAcceptable(z, qs, h, false);
                if (passe == 1 && !acceptable) {
                    refuse();
                    continue;
                }
                NCListeTabFixe<NCVecteur2D> points(10);
                const bool simple = !m_bRaffinement || insertions >= insertionsMax || aretes.Contient(z.m_ID, h.m_ID) ||
                                    TriangleDegenere(qs, z, h, m_fTolerance) ||
                                    (acceptable ? raffine(z, h, points) == 0
                                                : !raffinees.NonVide(z, h, [&] { return AreteARaffiner(z, h); }));
                bool eventail = !simple;
                std::vector<NCSommet> o;
                if (eventail) {
                    if (!acceptable) continue;
                    const int k = int(points.GetNombre());
                    for (int m = 0; m < k; ++m) o.push_back(NouveauSommet(*points.Element(UINT(m)), 0));
                    bool valide = TriangleAcceptable(z, qs, o[0], false);
                    for (int m = 1; m < k && valide; ++m)
                        valide = TriangleAcceptable(o[size_t(m - 1)], qs, o[size_t(m)], false);
                    if (valide) valide = TriangleAcceptable(o.back(), qs, h, false);
                    if (!valide) {
                        if (passe == 1) {
                            refuse();
                            continue;
                        }
                        eventail = false;
                    }
                }
                if (!eventail) {
                    if (passe == 1) {
                        AjouteTriangle(z, qs, h);
                    } else if (TriangleAcceptable(z, qs, h, true)) {
                        AjouteTriangle(z, qs, h);
                    }
                    p.ChangeAngle(iz, alphaZ);
                    p.ChangeAngle(ih, alphaH);
                    p.ChangeRejete(iz, 0);
                    p.ChangeRejete(ih, 0);
                    RetireSommetTravail(p, q);
                    coupe = true;
                    break;
                }
                // Fan of the refined diagonal Z-H around Q.
                const size_t k = o.size();
                if (mode == 3) {
                    p.ChangeAngle(iz, AngleSommet(p.S(izp), z, o[0], 3));
                    p.ChangeAngle(ih, AngleSommet(o[k - 1], h, p.S(ihn), 3));
                    for (size_t m = 0; m < k; ++m)
                        o[m].m_fAngle = AngleSommet(m == 0 ? z : o[m - 1], o[m], m + 1 == k ? h : o[m + 1], 3);
                } else {
                    p.ChangeAngle(iz, alphaZ);
                    p.ChangeAngle(ih, alphaH);
                }
                p.ChangeRejete(iz, 0);
                p.ChangeRejete(ih, 0);
                // Inserted vertices and known edges: every answer kept is to be found again.
                ++generation;
                insertions += k;
                aretes.Ajoute(z.m_ID, h.m_ID);
                for (size_t m = 0; m < k; ++m) {
                    NCSommet& debut = m == 0 ? z : o[m - 1];
                    aretes.Ajoute(debut.m_ID, o[m].m_ID);
                    AjouteTriangle(debut, qs, o[m]);
                }
                aretes.Ajoute(o[k - 1].m_ID, h.m_ID);
                AjouteTriangle(o[k - 1], qs, h);
                // The new vertices take the place the cut vertex had before its removal.
                const int place = p.Rang(q);
                RetireSommetTravail(p, q);
                p.InsereAuRang(place, o);
                coupe = true;
                break;
            }
        }
        if (!coupe) {
            const bool resultat = Force(p);
            p.Restitue(liste);
            return resultat;
        }
    }
}

bool NCTriangulation::Force(NCPolygoneTravail& p)
{
    while (p.Nombre() > 0) {
        int gardes[3];
        int nombre = 0;
        int k = p.Tete();
        for (int i = 0; i < p.Nombre() && nombre < 3; ++i, k = p.Suivant(k))
            if (nombre == 0 || !Meme(p.S(gardes[nombre - 1]), p.S(k))) gardes[nombre++] = k;
        if (nombre < 3) break;
        AjouteTriangleInverse(p.S(gardes[0]), p.S(gardes[1]), p.S(gardes[2]));
        RetireSommetTravail(p, gardes[1]);
    }
    return false;
}

bool NCTriangulation::TriangleFinal(NCListeTabFixe<NCSommet>& p)
{
    const int n = int(p.GetNombre());
    int gardes[3];
    int nombre = 0;
    for (int i = 0; i < n; ++i) {
        if (nombre > 0 && Meme(S(p, gardes[nombre - 1]), S(p, i))) continue;
        if (nombre == 3) return true;
        gardes[nombre++] = i;
    }
    if (nombre == 3 && TriangleAcceptable(S(p, gardes[0]), S(p, gardes[1]), S(p, gardes[2]), true))
        AjouteTriangle(S(p, gardes[0]), S(p, gardes[1]), S(p, gardes[2]));
    return true;
}

// ---------------------------------------------------------------------------------------
// Triangulation of a trimmed domain.

namespace {

using Contour = NCListeTabFixe<NCFacetSommetBord>;

// Exclusions of a bridge search.
enum class Exclusion { Aucune, Repete, Utilises };

float Longueur(const NCFacetSommetBord& a, const NCFacetSommetBord& b)
{
    const float dx = a.m_PN.m_Point.x - b.m_PN.m_Point.x;
    const float dy = a.m_PN.m_Point.y - b.m_PN.m_Point.y;
    const float dz = a.m_PN.m_Point.z - b.m_PN.m_Point.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The last point of a closed list stands for its first.
NCFacetSommetBord* RegleIndice(Contour& c, UINT i) { return c.Element(i + 1 == c.GetNombre() ? 0 : i); }

bool Exclu(const NCFacetSommetBord& p, Exclusion ex, NCListeTabFixe<NCSommetID>* utilises)
{
    if (ex == Exclusion::Repete) return (p.m_nFlags & NCFacetSommetBord::FLAG_REPETE) != 0;
    if (ex == Exclusion::Utilises) return utilises && Contient(*utilises, p.m_ID);
    return false;
}

// SegmentLibre over the domain's loops while they do not change. The first few tests walk
// the loops; past them, the sides of each large loop go into a grid, so that a long run of
// tests (every pair of a hole's and a contour's points) stops walking whole loops.
class TestSegments {
public:
    explicit TestSegments(NCTriangulation::EtatDomaine& e) : m_e(e) {}
    bool Libre(const NCFacetSommetBord& a, const NCFacetSommetBord& b)
    {
        if (++m_nTests <= TESTS_SANS_GRILLE)
            return NCTriangulation::SegmentLibre(a, b, m_e.n, m_e.contours, m_e.plagesU, m_e.plagesV);
        if (m_Grilles.empty()) {
            m_Grilles.resize(size_t(m_e.n));
            for (int i = 0; i < m_e.n; ++i)
                if (m_e.contours[i] && m_e.contours[i]->GetNombre() > POINTS_SANS_GRILLE)
                    m_Grilles[size_t(i)] =
                        std::make_unique<NCGrilleAretes>(NCGrilleAretes::AretesBoucle(*m_e.contours[i]));
        }
        // The walk of SegmentLibre, each large loop asked through its grid.
        const float umin = std::min(a.m_UV.x, b.m_UV.x);
        const float umax = std::max(a.m_UV.x, b.m_UV.x);
        const float vmin = std::min(a.m_UV.y, b.m_UV.y);
        const float vmax = std::max(a.m_UV.y, b.m_UV.y);
        for (int i = 0; i < m_e.n; ++i) {
            if (!m_e.contours[i]) continue;
            if (umin > m_e.plagesU[i][1] || umax < m_e.plagesU[i][0] || vmin > m_e.plagesV[i][1] ||
                vmax < m_e.plagesV[i][0])
                continue;
            const NCGrilleAretes* g = m_Grilles[size_t(i)].get();
            const bool libre =
                g ? g->SegmentLibre(a.m_UV, a.m_ID, b.m_UV, b.m_ID) : BoucleLibre(a.m_UV, a.m_ID, b, *m_e.contours[i]);
            if (!libre) return false;
        }
        return true;
    }

private:
    static constexpr int TESTS_SANS_GRILLE = 8;
    static constexpr UINT POINTS_SANS_GRILLE = 32;
    NCTriangulation::EtatDomaine& m_e;
    int m_nTests = 0;
    std::vector<std::unique_ptr<NCGrilleAretes>> m_Grilles;
};

// The shortest admissible bridge of hole h to a point of s shorter than meilleur.
// test, when given, serves every call made while the loops stay the same.
bool MeilleurPont(NCTriangulation::EtatDomaine& e, int h, Contour& s, float meilleur, Exclusion ex,
                  NCListeTabFixe<NCSommetID>* utilises, NCFacetSommetBord*& a, NCFacetSommetBord*& b, float& d,
                  TestSegments* partage = nullptr)
{
    Contour& trou = *e.contours[h];
    TestSegments propre(e);
    TestSegments& test = partage ? *partage : propre;
    const UINT na = trou.GetNombre();
    const UINT nb = s.GetNombre();
    // The used names as a set (exact equality, as Contient), and the points of s that are
    // not excluded, found once for all the hole's points.
    std::unordered_set<uint64_t> noms;
    auto cle = [](const NCSommetID& id) {
        return (uint64_t(uint32_t(id.m_nId1)) << 32) | uint64_t(uint32_t(id.m_nId2));
    };
    if (ex == Exclusion::Utilises && utilises)
        for (UINT k = 0; k < utilises->GetNombre(); ++k) noms.insert(cle(*utilises->Element(k)));
    auto exclu = [&](const NCFacetSommetBord& p) {
        if (ex == Exclusion::Utilises) return utilises != nullptr && noms.count(cle(p.m_ID)) > 0;
        return Exclu(p, ex, utilises);
    };
    std::vector<std::pair<UINT, NCFacetSommetBord*>> candidats;
    for (UINT k = 0; k < nb; ++k) {
        NCFacetSommetBord* pb = s.Element(k);
        if (!exclu(*pb)) candidats.emplace_back(k, pb);
    }
    // The bridge kept by a walk over every pair (hole point i, point k of s) that takes a free
    // pair shorter than the best so far: the shortest free pair, the first in (i, k) order
    // among equal lengths. The pairs are tried shortest first instead, so that the search
    // stops at the first free one rather than testing every long pair that a hole's
    // surroundings block.
    struct Paire {
        float l;
        UINT i, k;
        NCFacetSommetBord* pb;
    };
    std::vector<Paire> paires;
    for (UINT i = 0; i < na; ++i) {
        NCFacetSommetBord& pa = *trou.Element(i);
        if (exclu(pa)) continue;
        for (const auto& [k, pb] : candidats) {
            const float l = Longueur(pa, *pb);
            if (l < meilleur) paires.push_back({l, i, k, pb});
        }
    }
    auto apres = [](const Paire& x, const Paire& y) {
        if (x.l != y.l) return x.l > y.l;
        return x.i != y.i ? x.i > y.i : x.k > y.k;
    };
    std::make_heap(paires.begin(), paires.end(), apres);
    while (!paires.empty()) {
        std::pop_heap(paires.begin(), paires.end(), apres);
        const Paire p = paires.back();
        paires.pop_back();
        if (!test.Libre(*p.pb, *trou.Element(p.i))) continue;
        a = RegleIndice(trou, p.i);
        b = RegleIndice(s, p.k);
        d = p.l;
        return true;
    }
    return false;
}

bool BoitesSeCoupent(const NCBoite3D& a, const NCBoite3D& b, float marge)
{
    return a.m_Min.x - marge <= b.m_Max.x && a.m_Max.x + marge >= b.m_Min.x && a.m_Min.y - marge <= b.m_Max.y &&
           a.m_Max.y + marge >= b.m_Min.y && a.m_Min.z - marge <= b.m_Max.z && a.m_Max.z + marge >= b.m_Min.z;
}

bool MemePoint(const NCFacetSommetBord& p, const NCFacetSommetBord& o)
{
    // Points without any name (never given by the tessellation) are matched by position.
    if (o.m_ID.m_nId1 < 0 && o.m_ID.m_nId2 < 0) return p.m_UV.x == o.m_UV.x && p.m_UV.y == o.m_UV.y;
    return p.m_ID.MemeSommet(o.m_ID);
}

// Angle from b counter-clockwise to x, in (0, 2 pi]; a null x gives 0.
double AngleDepuis(double bu, double bv, double xu, double xv)
{
    if (xu == 0.0 && xv == 0.0) return 0.0;
    double a = std::atan2(bu * xv - bv * xu, bu * xu + bv * xv);
    if (a <= 0.0) a += 2.0 * 3.141592653589793;
    return a;
}

// The place after which the hole is inserted: the first point that is the outer end (by
// name, or that very point). When the contour passes that vertex more than once (an earlier
// bridge ends there), the passage whose corner holds the bridge's direction is taken
// instead, so that the bridge leaves into the domain and no triangle comes out reversed.
UINT PlaceInsertion(Contour& ext, const NCFacetSommetBord& o, bool parNom, const NCVecteur2D& h)
{
    const UINT ne = ext.GetNombre();
    const UINT distincts = ne > 0 ? ne - 1 : 0;
    std::vector<UINT> passages;
    for (UINT i = 0; i < ne; ++i) {
        NCFacetSommetBord* p = ext.Element(i);
        if (!(parNom ? MemePoint(*p, o) : p == &o)) continue;
        passages.push_back(i);
        if (!parNom) break;
    }
    if (passages.empty()) return ne;
    if (!parNom) {
        // The other passages of the very point's vertex.
        const NCFacetSommetBord& p = *ext.Element(passages[0]);
        for (UINT i = 0; i < ne; ++i)
            if (i != passages[0] && MemePoint(*ext.Element(i), p)) passages.push_back(i);
        std::sort(passages.begin() + 1, passages.end());
    }
    std::vector<UINT> coins;
    for (UINT i : passages)
        if (i < distincts && std::find(coins.begin(), coins.end(), i) == coins.end()) coins.push_back(i);
    if (coins.size() < 2) return passages[0];
    for (UINT i : coins) {
        const NCFacetSommetBord& p = *ext.Element(i);
        auto autre = [&](UINT k) {
            const NCFacetSommetBord& q = *ext.Element(k);
            return !MemePoint(q, p) && !(q.m_UV.x == p.m_UV.x && q.m_UV.y == p.m_UV.y);
        };
        UINT prec = i, suiv = i;
        for (UINT k = 1; k < distincts; ++k) {
            const UINT j = (i + distincts - k) % distincts;
            if (autre(j)) {
                prec = j;
                break;
            }
        }
        for (UINT k = 1; k < distincts; ++k) {
            const UINT j = (i + k) % distincts;
            if (autre(j)) {
                suiv = j;
                break;
            }
        }
        if (prec == i || suiv == i) continue;
        const double ou = p.m_UV.x, ov = p.m_UV.y;
        const double bu = ext.Element(suiv)->m_UV.x - ou, bv = ext.Element(suiv)->m_UV.y - ov;
        const double ouverture = AngleDepuis(bu, bv, ext.Element(prec)->m_UV.x - ou, ext.Element(prec)->m_UV.y - ov);
        const double direction = AngleDepuis(bu, bv, h.x - ou, h.y - ov);
        if (direction > 0.0 && direction < (ouverture > 0.0 ? ouverture : 2.0 * 3.141592653589793)) return i;
    }
    return passages[0];
}

} // namespace

NCListeTabFixe<NCFacetSommetBord>* NCTriangulation::Fusionne(EtatDomaine& e, const NCFacetSommetBord& o, bool parNom,
                                                             NCFacetSommetBord* h, int trou)
{
    Contour& ext = *e.contours[0];
    Contour& ct = *e.contours[trou];
    auto* fusion = new Contour(200);

    // Bridge points, from o towards h.
    std::vector<NCFacetSommetBord> pont;
    if (m_bRaffinement) {
        NCListeTabFixe<NCVecteur2D> uv(20);
        RaffineSegment({o.m_PN.m_Point, o.m_UV}, {h->m_PN.m_Point, h->m_UV}, &uv);
        for (UINT i = 0; i < uv.GetNombre(); ++i) {
            NCFacetSommetBord p;
            p.m_ID = NCSommetID(-1, NouveauNumeroSommet());
            p.m_UV = *uv.Element(i);
            p.m_nTravail = 0;
            if (m_pSurface) m_pSurface->CalculePoint(p.m_UV.x, p.m_UV.y, p.m_PN.m_Point, &p.m_PN.m_Normale);
            p.m_PN.m_Normale.NormaliseNonNul();
            pont.push_back(p);
        }
    }
    UINT ih = 0;
    const UINT nt = ct.GetNombre();
    for (UINT i = 0; i < nt; ++i)
        if (ct.Element(i) == h) ih = i;
    const UINT distincts = nt > 0 ? nt - 1 : 0;

    const UINT ne = ext.GetNombre();
    const UINT place = PlaceInsertion(ext, o, parNom, h->m_UV);
    for (UINT i = 0; i < ne; ++i) {
        NCFacetSommetBord* p = ext.Element(i);
        AjouteCopie(*fusion, *p);
        if (i != place) continue;
        for (const NCFacetSommetBord& q : pont) AjouteCopie(*fusion, q);
        const NCFacetSommetBord copieH = *h;
        AjouteCopie(*fusion, copieH);
        for (UINT k = 1; k < distincts; ++k) AjouteCopie(*fusion, *ct.Element((ih + k) % distincts));
        AjouteCopie(*fusion, copieH);
        for (auto it = pont.rbegin(); it != pont.rend(); ++it) AjouteCopie(*fusion, *it);
        AjouteCopie(*fusion, *p);
    }
    return fusion;
}

void NCTriangulation::PremierePassePonts(EtatDomaine& e)
{
    for (int h = 0; h < e.n; ++h) {
        e.bordTrou[h] = nullptr;
        e.aPont[h] = false;
    }
    float longueurs[EtatDomaine::N] = {};
    TestSegments depart(e);
    for (int h = 1; h < e.n; ++h) {
        for (UINT i = 0; i < e.contours[h]->GetNombre(); ++i) e.contours[h]->Element(i)->m_nTravail = h;
        for (UINT i = 0; i < e.contours[0]->GetNombre(); ++i) e.contours[0]->Element(i)->m_nTravail = 0;
        NCFacetSommetBord* a = nullptr;
        NCFacetSommetBord* b = nullptr;
        float d = 0.0f;
        if (MeilleurPont(e, h, *e.contours[0], 99999.0f, Exclusion::Aucune, nullptr, a, b, d, &depart)) {
            e.bordTrou[h] = a;
            e.extExterieur[h] = *b;
            e.aPont[h] = true;
            longueurs[h] = d;
        }
    }
    while (e.n > 1) {
        int choisi = -1;
        float meilleur = 99999.0f;
        // The loops stay as they are until the chosen hole is merged below.
        TestSegments test(e);
        for (int h = 1; h < e.n; ++h) {
            if (!e.aPont[h]) continue;
            const bool bloque = (e.bordTrou[h]->m_nFlags & NCFacetSommetBord::FLAG_REPETE) ||
                                (e.extExterieur[h].m_nFlags & NCFacetSommetBord::FLAG_REPETE);
            if (bloque || !test.Libre(e.extExterieur[h], *e.bordTrou[h])) {
                e.aPont[h] = false;
                e.bordTrou[h] = nullptr;
                NCFacetSommetBord* a = nullptr;
                NCFacetSommetBord* b = nullptr;
                float d = 0.0f;
                if (!MeilleurPont(e, h, *e.contours[0], 99999.0f, Exclusion::Repete, nullptr, a, b, d, &test)) continue;
                e.bordTrou[h] = a;
                e.extExterieur[h] = *b;
                e.aPont[h] = true;
                longueurs[h] = d;
            }
            if (longueurs[h] < meilleur) {
                choisi = h;
                meilleur = longueurs[h];
            }
        }
        if (choisi < 0) return;
        const int c = choisi;
        e.bordTrou[c]->m_nFlags |= NCFacetSommetBord::FLAG_REPETE;
        // The chosen hole's points join the outer contour: they may offer shorter bridges.
        for (int h = 1; h < e.n; ++h) {
            if (h == c) continue;
            NCFacetSommetBord* a = nullptr;
            NCFacetSommetBord* b = nullptr;
            float d = 0.0f;
            if (e.aPont[h]) {
                if (!BoitesSeCoupent(e.boites[c], e.boites[h], longueurs[h])) continue;
                if (MeilleurPont(e, h, *e.contours[c], longueurs[h], Exclusion::Aucune, nullptr, a, b, d, &test)) {
                    e.bordTrou[h] = a;
                    e.extExterieur[h] = *b;
                    longueurs[h] = d;
                }
            } else if (MeilleurPont(e, h, *e.contours[c], 999999.0f, Exclusion::Aucune, nullptr, a, b, d, &test)) {
                e.bordTrou[h] = a;
                e.extExterieur[h] = *b;
                e.aPont[h] = true;
                longueurs[h] = d;
            }
        }
        const NCFacetSommetBord o = e.extExterieur[c];
        Contour* fusion = Fusionne(e, o, true, e.bordTrou[c], c);
        e.PlaceExterieur(fusion);
        for (int h = c; h + 1 < e.n; ++h) longueurs[h] = longueurs[h + 1];
        e.Retire(c);
        // The outer place now holds the merged contour: its ranges, box and extremes follow.
        ExtremesContours(1, e.contours, e.plagesU, e.plagesV, e.boites, e.minU, e.maxU, e.minV, e.maxV);
    }
}

bool NCTriangulation::SecondePassePonts(EtatDomaine& e)
{
    NCListeTabFixe<NCSommetID> utilises(12);
    while (e.n > 1) {
        for (int i = 1; i < e.n; ++i) {
            NCFacetSommetBord* a = nullptr;
            NCFacetSommetBord* b = nullptr;
            float d = 0.0f;
            if (!MeilleurPont(e, i, *e.contours[0], 99999.0f, Exclusion::Utilises, &utilises, a, b, d)) return false;
            AjouteCopie(utilises, a->m_ID);
            AjouteCopie(utilises, b->m_ID);
            Contour* fusion = Fusionne(e, *b, false, a, i);
            e.PlaceExterieur(fusion);
            e.Retire(i);
            e.Extremes();
        }
    }
    return true;
}

void NCTriangulation::TriangulationBord(NCListeTabFixe<NCFacetSommetBord>& contour)
{
    NCListeTabFixe<NCSommet> polygone(50);
    const UINT n = contour.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCFacetSommetBord& p = *contour.Element(i);
        NCSommet s;
        s.m_ID = p.m_ID;
        s.m_UV = p.m_UV;
        s.m_PN = p.m_PN;
        s.m_nMarques = 1;
        AjouteCopie(polygone, s);
    }
    if (polygone.GetNombre() > 2) TriangulePolygone(polygone, 3);
}

unsigned int NCTriangulation::CompteLignesEchelle(unsigned int n, float etendueContour, float etendueDomaine)
{
    if (n <= 2) return n;
    const double d = std::fabs(double(etendueDomaine));
    if (!(d > 0.0)) return n;
    const double x = std::trunc(std::fabs(double(etendueContour)) * double(n) / d);
    if (!(x >= 2.0)) return 2;
    return x > 4294967295.0 ? 4294967295u : static_cast<unsigned int>(x);
}

namespace {

// Creases strictly between a and b, appended to the knots and the values.
void Plis(NCSurface* s, bool enU, float a, float b, NCListeTabFixe<float>& noeuds, NCListeTabFixe<float>& valeurs)
{
    if (!s) return;
    float c = 0.0f;
    float depuis = a;
    while (depuis < b && (enU ? s->GetRaccordU(depuis, b, c) : s->GetRaccordV(depuis, b, c)) != 0) {
        if (!(c > depuis && c < b)) break;
        AjouteCopie(noeuds, c);
        AjouteCopie(valeurs, c);
        depuis = c;
    }
}

void FusionneLignes(NCSurface* s, bool enU, NCListeTabFixe<float>& brutes, float pas, NCListeTabFixe<float>& valeurs,
                    NCListeTabFixe<float>& noeuds)
{
    const UINT n = brutes.GetNombre();
    if (n == 0) return;
    if (!(pas > 0.0f)) {
        for (UINT i = 0; i < n; ++i) AjouteCopie(valeurs, *brutes.Element(i));
        return;
    }
    float prec = *brutes.Element(0);
    AjouteCopie(valeurs, prec);
    for (UINT i = 1; i < n; ++i) {
        const float x = *brutes.Element(i);
        const float ecart = std::fabs(x - prec);
        if (ecart > 1.11f * pas) {
            const float m = std::trunc(ecart / pas) + 1.0f;
            const float sPas = ecart / m;
            for (int k = 0; k < int(m); ++k) {
                const float y = prec + sPas;
                Plis(s, enU, prec, y, noeuds, valeurs);
                AjouteCopie(valeurs, y);
                prec = y;
            }
        } else if (ecart > 0.01f * pas) {
            Plis(s, enU, prec, x, noeuds, valeurs);
            AjouteCopie(valeurs, x);
            prec = x;
        }
    }
}

} // namespace

void NCTriangulation::LignesParametres(EtatDomaine& e, unsigned int nu, unsigned int nv)
{
    e.lignesU.Vide();
    e.lignesV.Vide();
    e.valeursU.Vide();
    e.valeursV.Vide();
    e.noeudsU.Vide();
    e.noeudsV.Vide();
    const float u0 = e.plagesU[0][0], u1 = e.plagesU[0][1];
    const float v0 = e.plagesV[0][0], v1 = e.plagesV[0][1];
    const float du = (u1 - u0) / float(nu - 1);
    const float dv = (v1 - v0) / float(nv - 1);
    for (unsigned int k = 0; k < nu; ++k) {
        float x = u0 + ((u1 - u0) * float(k)) / float(nu - 1);
        if (k == 0) x = float(double(u0) - 0.1 * double(du));
        if (k + 1 == nu) x = float(double(u1) + 0.1 * double(du));
        AjouteCopie(e.lignesU, x);
    }
    for (unsigned int k = 0; k < nv; ++k) {
        float x = v0 + ((v1 - v0) * float(k)) / float(nv - 1);
        if (k == 0) x = float(double(v0) - 0.1 * double(dv));
        if (k + 1 == nv) x = float(double(v1) + 0.1 * double(dv));
        AjouteCopie(e.lignesV, x);
    }
    Contour& ext = *e.contours[0];
    const UINT np = ext.GetNombre();
    for (UINT i = 0; np >= 3 && i + 1 < np; ++i) {
        const NCFacetSommetBord& p = *ext.Element(i);
        const NCFacetSommetBord& a = *ext.Element(i == 0 ? np - 2 : i - 1);
        const NCFacetSommetBord& b = *ext.Element(i + 1);
        auto ajoute = [](NCListeTabFixe<float>& l, float base, float d, double signe) {
            AjouteCopie(l, float(double(base) + signe * double(d) / 3.0));
            AjouteCopie(l, float(double(base) + signe * double(d) * 2.0 / 3.0));
        };
        if (a.m_UV.x < p.m_UV.x && b.m_UV.x < p.m_UV.x) {
            const float d = DistanceCroisementU(ext, p, 1);
            if (d < du) ajoute(e.lignesU, p.m_UV.x, d, 1.0);
        }
        if (a.m_UV.x > p.m_UV.x && b.m_UV.x > p.m_UV.x) {
            const float d = DistanceCroisementU(ext, p, -1);
            if (d < du) ajoute(e.lignesU, p.m_UV.x, d, -1.0);
        }
        if (a.m_UV.y < p.m_UV.y && b.m_UV.y < p.m_UV.y) {
            const float d = DistanceCroisementV(ext, p, 1);
            if (d < dv) ajoute(e.lignesV, p.m_UV.y, d, 1.0);
        }
        if (a.m_UV.y > p.m_UV.y && b.m_UV.y > p.m_UV.y) {
            const float d = DistanceCroisementV(ext, p, -1);
            if (d < dv) ajoute(e.lignesV, p.m_UV.y, d, -1.0);
        }
    }
    Trie(e.lignesU);
    Trie(e.lignesV);
    FusionneLignes(m_pSurface, true, e.lignesU, du, e.valeursU, e.noeudsU);
    FusionneLignes(m_pSurface, false, e.lignesV, dv, e.valeursV, e.noeudsV);
    m_pValeursU = &e.valeursU;
    m_pValeursV = &e.valeursV;
    m_pNoeudsU = &e.noeudsU;
    m_pNoeudsV = &e.noeudsV;
}

void NCTriangulation::TriangulationContours(int n, NCListeTabFixe<NCFacetSommetBord>* contours, float tolerance, int,
                                            bool raffinement)
{
    m_pTriangles->Vide();
    m_fTolerance = tolerance;
    m_bRaffinement = raffinement ? 1 : 0;
    m_nContoursIgnores = 0;
    bool simple = false;
    if (n < 1 || !contours) return;
    if (n > NCONT_MAX) {
        BoiteMessage("NCONT_MAX reached !", "", MB_OK);
        m_nContoursIgnores = n - NCONT_MAX;
        n = NCONT_MAX;
    }
    auto etat = std::make_unique<EtatDomaine>();
    EtatDomaine& e = *etat;
    e.n = n;
    for (int i = 0; i < n; ++i) e.contours[i] = &contours[i];
    e.Extremes();

    if (e.n > 1) {
        int exterieur = -1;
        for (int c = 0; c < e.n; ++c) {
            if (!e.minU[c]) continue;
            bool englobe = true;
            for (int d = 0; d < e.n && englobe; ++d) {
                if (d == c) continue;
                if (!e.minU[d]) continue;
                englobe = e.minU[d]->m_UV.x >= e.minU[c]->m_UV.x && e.maxU[d]->m_UV.x <= e.maxU[c]->m_UV.x &&
                          e.minV[d]->m_UV.y >= e.minV[c]->m_UV.y && e.maxV[d]->m_UV.y <= e.maxV[c]->m_UV.y;
            }
            if (englobe) exterieur = c;
        }
        if (exterieur > 0) e.Echange(0, exterieur);
    }
    OrienteDirect(*e.contours[0]);
    for (int i = 1; i < e.n; ++i) OrienteIndirect(*e.contours[i]);
    // The reversals moved the points: the extreme references follow them.
    e.Extremes();

    if (!m_pSurface) return;
    float bu[2] = {0.0f, 0.0f}, bv[2] = {0.0f, 0.0f};
    m_pSurface->GetBornes(bu, bv);
    const float lu = std::fabs(bu[1] - bu[0]);
    const float lv = std::fabs(bv[1] - bv[0]);
    if (!(lu <= LARGEUR_DOMAINE_MAX) || !(lv <= LARGEUR_DOMAINE_MAX)) return;
    if (lu < LARGEUR_DOMAINE_MIN || lv < LARGEUR_DOMAINE_MIN) return;

    for (int iteration = 0; iteration < 2; ++iteration) {
        m_pValeursU = m_pValeursV = m_pNoeudsU = m_pNoeudsV = nullptr;
        unsigned int nu = 2, nv = 2;
        float densiteU = 0.0f, densiteV = 0.0f;
        m_pSurface->GetDiscretisation(nu, densiteU, nv, densiteV, m_fTolerance);
        // A cell curved both ways strays from the surface by about the sum of its sides'
        // deviations: each side then takes half the tolerance, so that the triangles stay
        // within it.
        if (nu > 2 && nv > 2) m_pSurface->GetDiscretisation(nu, densiteU, nv, densiteV, 0.5f * m_fTolerance);
        nu = std::max(nu, 2u);
        nv = std::max(nv, 2u);

        bool plane = nu == 2 && nv == 2;
        if (!plane) {
            NCVecteur3D p, n0, ni;
            m_pSurface->CalculePoint(bu[0], bv[0], p, &n0);
            const float essais[4][2] = {{bu[1], bv[0]},
                                        {bu[0], bv[1]},
                                        {bu[1], bv[1]},
                                        {(bu[0] + bu[1]) * 0.33333334f, (bv[0] + bv[1]) * 0.5f}};
            plane = true;
            for (const auto& t : essais) {
                m_pSurface->CalculePoint(t[0], t[1], p, &ni);
                const float produit = n0.x * ni.x + n0.y * ni.y + n0.z * ni.z;
                if (!(produit >= 1.0f - 0.0001f)) {
                    plane = false;
                    break;
                }
            }
        }
        if (plane) {
            nu = nv = 2;
            simple = true;
            m_bRaffinement = 0;
        }
        if (simple) {
            m_fPasU = m_fPasV = 999999.875f;
        } else {
            m_fPasU = (bu[1] - bu[0]) / float(nu - 1);
            m_fPasV = (bv[1] - bv[0]) / float(nv - 1);
        }

        Contour& ext = *e.contours[0];
        const UINT np = ext.GetNombre();
        for (UINT i = 0; i < np; ++i) ext.Element(i)->m_nFlags = 0;
        // A point is repeated when its first or second name occurs again in the contour.
        {
            std::unordered_map<int, int> premiers, seconds;
            for (UINT i = 0; i < np; ++i) {
                const NCSommetID& id = ext.Element(i)->m_ID;
                if (id.m_nId1 >= 0) ++premiers[id.m_nId1];
                if (id.m_nId2 >= 0) ++seconds[id.m_nId2];
            }
            for (UINT i = 0; i < np; ++i) {
                NCFacetSommetBord& x = *ext.Element(i);
                if ((x.m_ID.m_nId1 >= 0 && premiers[x.m_ID.m_nId1] > 1) ||
                    (x.m_ID.m_nId2 >= 0 && seconds[x.m_ID.m_nId2] > 1))
                    x.m_nFlags |= NCFacetSommetBord::FLAG_REPETE;
            }
        }

        const bool trousAuDepart = simple || e.n > 1;
        if (e.n > 1) PremierePassePonts(e);

        if (!(simple && e.n > 1)) {
            nu = CompteLignesEchelle(nu, e.plagesU[0][1] - e.plagesU[0][0], bu[1] - bu[0]);
            nv = CompteLignesEchelle(nv, e.plagesV[0][1] - e.plagesV[0][0], bv[1] - bv[0]);
            if (nu <= 2 && nv <= 2) {
                simple = true;
                m_bRaffinement = 0;
            } else if (!trousAuDepart && (nu <= 2 || nv <= 2)) {
                // Curved one way only (a cone, a cylinder): the grid too, with lines across
                // the straight way, so that an apex gets a fan of its own instead of edges
                // across the base.
                const IssueGrille issue = TriangulationGrille(e, std::max(nu, 4u), std::max(nv, 4u));
                if (issue == IssueGrille::Faite) break;
                if (issue == IssueGrille::Repli) simple = true;
            } else if (nu > 2 && nv >= 3) {
                if (trousAuDepart) {
                    // The boundary way, its new edges split at the unmerged lines.
                    LignesParametres(e, nu, nv);
                    m_pValeursU = &e.lignesU;
                    m_pValeursV = &e.lignesV;
                } else {
                    const IssueGrille issue = TriangulationGrille(e, std::max(nu, 4u), std::max(nv, 4u));
                    if (issue == IssueGrille::Faite) break;
                    if (issue == IssueGrille::Repli) simple = true;
                }
            }
        }

        if (e.n <= 1) {
            TriangulationBord(*e.contours[0]);
            break;
        }
        if (!SecondePassePonts(e)) break;
    }
    m_pValeursU = m_pValeursV = m_pNoeudsU = m_pNoeudsV = nullptr;
}
