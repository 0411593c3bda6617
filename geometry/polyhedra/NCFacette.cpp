/*
 * Holds one mesh triangle's shape and links, and finds its contacts, duplicates and dangling
 * state. Edge slot i faces corner i; reversal, side lookups and contact tests rest on that.
 * Candidates come from the grid cells in boites, and contact tests run from cheap to dear:
 * enclosing spheres, double-precision distances, then the exact tests. These read normale, centre
 * and rayon, so CalculeNormale must run once the corners are set or moved. The removals of
 * duplicates and dangling facets gather the facets around first, unlink, then have the polyhedron
 * recompute those neighbours.
 */
#include "geometry/polyhedra/NCFacette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"
#include "geometry/polyhedra/ChevauchementsTriangles.h"
#include "geometry/polyhedra/FormeFacette.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

constexpr float Pi = 3.1415927f;
constexpr float DeuxPi = 6.2831855f;

inline bool CoinsComplets(const NCFacette& f) { return f.sommets[0] && f.sommets[1] && f.sommets[2]; }

inline void VersDouble(const NCVecteur3D& v, double d[3])
{
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
}

// Sets both codes along with the entity, so that no exit of the contact test can leave k1 or k2
// stale.
inline NCEntiteTopologique* Resultat(NCEntiteTopologique* e, int code1, int code2, int& k1, int& k2)
{
    k1 = code1;
    k2 = code2;
    return e;
}

inline NCEntiteTopologique* EntiteSommet(NCSommet* s) { return static_cast<NCEntiteTopologique*>(s); }

using namespace Double;

// Squared distance between the segments p0 p1 and q0 q1.
double DistanceSegments2(const PointD& p0, const PointD& p1, const PointD& q0, const PointD& q1)
{
    const PointD d1 = Moins(p1, p0), d2 = Moins(q1, q0), r = Moins(p0, q0);
    const double a = Scalaire(d1, d1), e = Scalaire(d2, d2), f = Scalaire(d2, r);
    double s = 0.0, t = 0.0;
    if (a <= 0.0 && e <= 0.0) {
        // Two points.
    } else if (a <= 0.0) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Scalaire(d1, r);
        if (e <= 0.0) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Scalaire(d1, d2);
            const double denominateur = a * e - b * b;
            // Parallel segments give a zero denominator; s then starts at 0 and t follows from it.
            s = denominateur > 0.0 ? std::clamp((b * f - c * e) / denominateur, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            // When t leaves its range it is clamped and s solved again for that end. Segments
            // (0,0,0)-(2,0,0) and (5,1,0)-(5,3,0) give s = 2.5, clamped to 1, and t = -0.5,
            // clamped to 0; s is recomputed as 1 and the squared distance is 9 + 1 = 10.
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const PointD x = {p0.x + d1.x * s - q0.x - d2.x * t, p0.y + d1.y * s - q0.y - d2.y * t,
                      p0.z + d1.z * s - q0.z - d2.z * t};
    return Scalaire(x, x);
}

// True when the two edges lie farther apart than the edge test accepts (the tolerance,
// the 1e-4 by which its nearest points may pass their segments' ends, and rounding).
bool AretesLoin(const NCArete& x, const NCArete& y, float tol)
{
    // The four ends are read unchecked, so the caller tests them for null first.
    const PointD p0 = EnDouble(*x.sommets[0]), p1 = EnDouble(*x.sommets[1]);
    const PointD q0 = EnDouble(*y.sommets[0]), q1 = EnDouble(*y.sommets[1]);
    const double grandeur = std::max({Grandeur(p0), Grandeur(p1), Grandeur(q0), Grandeur(q1)});
    // The margin is generous because a true answer skips the exact test, while a false one merely
    // costs time. A tolerance of 0.01 with a magnitude of 100 gives 0.0101 + 0.001 + 0.001 =
    // 0.0121.
    const double marge = 1.01 * double(tol) + 1e-3 + 1e-5 * grandeur;
    return DistanceSegments2(p0, p1, q0, q1) > marge * marge;
}

} // namespace

// The links are copied as plain pointers: the edges and neighbours named here still point back at
// the source facet until someone relinks them.
NCFacette& NCFacette::operator=(const NCFacette& autre)
{
    NCEntiteTopologique::operator=(autre);
    for (int i = 0; i < 3; ++i) {
        sommets[i] = autre.sommets[i];
        aretes[i] = autre.aretes[i];
        voisines[i] = autre.voisines[i];
        indicesNormales[i] = autre.indicesNormales[i];
    }
    normale = autre.normale;
    centre = autre.centre;
    rayon = autre.rayon;
    return *this;
}

void NCFacette::Supprime()
{
    // A facet deactivated earlier still had its links, and cutting them now is a change that
    // SupprimeEntite reports only for active entities. The test must come first, since that call
    // clears actif.
    if (!actif && (aretes[0] || aretes[1] || aretes[2])) NoteChangementEntite(*this);
    SupprimeEntite(*this);
    // Every link pointing back here is cut before the facet's own are cleared, because those are
    // the only way to reach them. An edge left without facets is not deleted here.
    for (int i = 0; i < 3; ++i) {
        if (NCArete* a = aretes[i]) {
            if (a->facettes[0] == this) a->facettes[0] = nullptr;
            if (a->facettes[1] == this) a->facettes[1] = nullptr;
        }
        if (NCFacette* v = voisines[i]) {
            for (int k = 0; k < 3; ++k)
                if (v->voisines[k] == this) v->voisines[k] = nullptr;
        }
    }
    for (int i = 0; i < 3; ++i) {
        sommets[i] = nullptr;
        aretes[i] = nullptr;
        voisines[i] = nullptr;
    }
}

void NCFacette::RetireDesBoites()
{
    // The cells drop the facet before it forgets them; in the other order they would keep listing
    // it with no path left to find them.
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) n->valeur->RetireFacette(this);
    boites.Vide();
}

// Resets this slot only. Edges, neighbours and cells that still refer to it are not told, so a
// linked facet has to go through Supprime first.
void NCFacette::Reinitialise()
{
    numero = 0;
    actif = 1;
    marque = 0;
    boites.Vide();
    for (int i = 0; i < 3; ++i) {
        sommets[i] = nullptr;
        aretes[i] = nullptr;
        voisines[i] = nullptr;
        indicesNormales[i] = -1;
    }
    normale = NCVecteur3D();
    centre = NCVecteur3D();
    // A huge radius keeps the sphere test from ruling the facet out before CalculeNormale has
    // measured it.
    rayon = 1e8f;
}

bool NCFacette::CalculeNormale()
{
    // With a corner missing, the normal falls back to +Z while centre and radius keep their former
    // values.
    if (!CoinsComplets(*this)) {
        normale = NCVecteur3D(0.0f, 0.0f, 1.0f);
        return false;
    }
    const NCVecteur3D& s0 = *sommets[0];
    const NCVecteur3D& s1 = *sommets[1];
    const NCVecteur3D& s2 = *sommets[2];
    NCVecteur3D n = (s1 - s0).ProduitVectoriel(s2 - s1);
    const NCVecteur3D c = (s0 + s1 + s2) * 0.33333334f;
    centre = c;
    // Corners in line or coincident have no direction to normalise. The centre is already updated
    // by then, but the radius is not.
    if (n.NormaliseNonNul() != 0) {
        normale = NCVecteur3D(0.0f, 0.0f, 1.0f);
        return false;
    }
    normale = n;
    // The sphere is centred on the centroid and reaches the farthest corner. Corners (0,0,0),
    // (3,0,0) and (0,3,0) give centre (1,1,0) and distances 1.41, 2.24 and 2.24, so the radius is
    // 2.24.
    rayon = Distance(c, s0);
    const float r1 = Distance(c, s1);
    const float r2 = Distance(c, s2);
    if (r1 > rayon) rayon = r1;
    if (r2 > rayon) rayon = r2;
    return true;
}

// All three corners must be set, here and in Barycentre; neither checks them.
float NCFacette::Aire() const
{
    return 0.5f * (*sommets[1] - *sommets[0]).ProduitVectoriel(*sommets[2] - *sommets[0]).Norme();
}

NCVecteur3D NCFacette::Barycentre() const { return (*sommets[0] + *sommets[1] + *sommets[2]) * 0.33333334f; }

// Judges by corner identity, not by shape: three distinct corners in line are not degenerate here,
// while two missing corners are, since null equals null.
bool NCFacette::IsDegeneree() const
{
    if (!sommets[0] && !sommets[1] && !sommets[2]) return true;
    return sommets[0] == sommets[1] || sommets[1] == sommets[2] || sommets[0] == sommets[2];
}

// Swapping slots 1 and 2 in all three arrays keeps each edge facing its corner: A B C with edges
// BC, CA, AB becomes A C B with edges BC, AB, CA.
void NCFacette::Inverse()
{
    NCSommet* s = sommets[1];
    sommets[1] = sommets[2];
    sommets[2] = s;
    NCArete* a = aretes[1];
    aretes[1] = aretes[2];
    aretes[2] = a;
    NCFacette* v = voisines[1];
    voisines[1] = voisines[2];
    voisines[2] = v;
    normale = -normale;
}

// Edges are compared by address, so two separate edges joining the same ends do not count as
// common.
NCArete* NCFacette::AreteCommune(const NCFacette& a, const NCFacette& b)
{
    for (NCArete* e : a.aretes)
        if (e && b.APourArete(e)) return e;
    return nullptr;
}

NCSommet* NCFacette::SommetOppose(const NCFacette& f, const NCArete* arete)
{
    if (!arete || !f.APourArete(arete)) return nullptr;
    for (NCSommet* s : f.sommets)
        if (!arete->APourSommet(s)) return s;
    return nullptr;
}

// Turns g over when it runs along side i of f in the same direction as f, since facets oriented
// alike cross their common edge in opposite directions. With f = A B C, i = 0 and g = D B C, both
// go from B to C, so g becomes D C B. True means that g was turned; false covers both a g already
// in agreement and an edge that is not that side.
bool NCFacette::OrienteVoisine(const NCFacette& f, const NCArete& e, int i, NCFacette& g)
{
    if (i < 0 || i > 2) return false;
    const NCSommet* debut = f.sommets[(i + 1) % 3];
    const NCSommet* fin = f.sommets[(i + 2) % 3];
    const NCSommet* p = nullptr;
    const NCSommet* q = nullptr;
    if (e.sommets[0] == debut && e.sommets[1] == fin) {
        p = e.sommets[0];
        q = e.sommets[1];
    } else if (e.sommets[0] == fin && e.sommets[1] == debut) {
        p = e.sommets[1];
        q = e.sommets[0];
    } else {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (g.sommets[k] == p && g.sommets[(k + 1) % 3] == q) {
            g.Inverse();
            return true;
        }
    }
    return false;
}

// Signed angle between the normals, 0 for coplanar facets and also when there is no common edge,
// so a caller cannot tell these apart by the value.
float NCFacette::AngleDiedre(float& angle, const NCFacette& a, const NCFacette& b)
{
    angle = 0.0f;
    const NCArete* e = AreteCommune(a, b);
    if (!e) return angle;
    const NCSommet* pa = SommetOppose(a, e);
    const NCSommet* pb = SommetOppose(b, e);
    if (!pa || !pb) return angle;
    const NCVecteur3D d = *pb - *pa;
    const float s1 = d.ProduitScalaire(a.normale);
    const float s2 = d.ProduitScalaire(b.normale);
    const float c = a.normale.ProduitScalaire(b.normale);
    float s = a.normale.ProduitVectoriel(b.normale).Norme();
    // The sign says to which side b bends. With a flat, its normal (0,0,1), and b rising from the
    // edge with normal (-1,0,0), d = (1,0,1) gives s1 = 1 and a positive sine, hence +Pi/2; b
    // dropping with normal (1,0,0) gives -Pi/2.
    if (!(s1 > 0.0f || s2 < 0.0f)) s = -s;
    NCAngle atan;
    atan.SetAtan2(s, c);
    // The result is brought into the range above -Pi up to Pi, so a complete fold reads Pi
    // whichever sign its zero sine had.
    angle = atan;
    while (angle <= -Pi) angle += DeuxPi;
    while (angle > Pi) angle -= DeuxPi;
    return angle;
}

bool NCFacette::SinusNormales(const NCFacette& a, const NCFacette& b, float& sinus)
{
    // Normals at a right angle or more are refused, because the sine alone could not tell 60
    // degrees from 120. The output is left untouched in that case.
    if (!(a.normale.ProduitScalaire(b.normale) > 0.0f)) return false;
    sinus = a.normale.ProduitVectoriel(b.normale).Norme();
    // The limit of 0.99 stands for about 82 degrees; sinus has been written even when it is
    // exceeded.
    return sinus <= 0.99f;
}

float NCFacette::AngleNormales(const NCFacette& a, const NCFacette& b)
{
    float x = 0.0f;
    // Pi serves as the answer for normals too far apart to measure, so normals 85 degrees apart
    // also give Pi.
    return SinusNormales(a, b, x) ? std::asin(x) : Pi;
}

// Enclosing spheres grown by the tolerance overlap.
bool NCFacette::SpheresProches(const NCFacette& a, const NCFacette& b, float tol)
{
    return SpheresProches(a.centre.x, a.centre.y, a.centre.z, a.rayon, b.centre.x, b.centre.y, b.centre.z, b.rayon,
                          tol);
}

bool NCFacette::ContientPoint(const NCVecteur3D& p, float tol) const
{
    // A point that is itself one of the corner objects is accepted by address, even when the facet
    // is incomplete or the tolerance is zero.
    for (const NCSommet* s : sommets)
        if (s && static_cast<const NCVecteur3D*>(s) == &p) return true;
    if (!CoinsComplets(*this)) return false;
    for (const NCArete* a : aretes)
        if (a && DistancePointArete(p, *a) < tol) return true;

    const NCVecteur3D& s0 = *sommets[0];
    // The projection relies on a unit normal; with another length the foot would miss the plane.
    const NCVecteur3D pied = p - normale * (p - s0).ProduitScalaire(normale);
    if (Distance(pied, p) > tol) return false;

    // Seen from the foot, the sides turn through a full circle when it is inside and through a sum
    // of 0 when it is outside. The 0.01 absorbs rounding in the three angles.
    float somme = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const NCVecteur3D u = *sommets[i] - pied;
        const NCVecteur3D w = *sommets[(i + 1) % 3] - pied;
        // This close to a corner the direction towards it is meaningless, so the point is accepted
        // before any angle is taken.
        if (u.Norme() < tol || w.Norme() < tol) return true;
        NCAngle angle;
        angle.AngleOriente(u, w, normale);
        somme += angle;
    }
    return !(std::fabs(somme) < 2.0f * Pi - 0.01f);
}

bool NCFacette::IntersecteArete(const NCArete& arete, float tol, NCVecteur3D* point) const
{
    if (!arete.sommets[0] || !arete.sommets[1] || !CoinsComplets(*this)) return false;
    const NCVecteur3D& e0 = *arete.sommets[0];
    const NCVecteur3D& e1 = *arete.sommets[1];
    // An edge of the facet itself meets it by definition; its first end stands for the whole
    // contact.
    if (APourArete(&arete)) {
        if (point) *point = e0;
        return true;
    }
    NCPln plan;
    plan.Set(*sommets[0], normale);
    NCLin ligne;
    ligne.Set(e0, e1 - e0);
    NCVecteur3D m;
    const int r = plan.Intersection(ligne, m);
    if (r == 1 || r == 2) {
        // The plane was cut by the endless line, so the point must still lie on the segment.
        if (DistancePointArete(m, arete) > tol) return false;
        // A point near an end takes that end's exact coordinates, which are then both tested and
        // returned.
        if (Distance(m, e0) < tol)
            m = e0;
        else if (Distance(m, e1) < tol)
            m = e1;
        if (!ContientPoint(m, tol)) return false;
        if (point) *point = m;
        return true;
    }
    // From here the edge is treated as parallel to the plane, so the distance of one end speaks
    // for the whole edge.
    if (std::fabs((e0 - *sommets[0]).ProduitScalaire(normale)) > tol) return false;
    for (const NCSommet* extremite : arete.sommets) {
        if (ContientPoint(*extremite, tol)) {
            if (point) *point = *extremite;
            return true;
        }
    }
    // An edge can cross the triangle with both ends outside it, which only its sides reveal.
    for (const NCArete* cote : aretes) {
        if (!cote) continue;
        NCVecteur3D p1;
        NCVecteur3D p2;
        if (arete.Intersection(*cote, p1, p2, tol) != 0) {
            if (point) *point = p1;
            return true;
        }
    }
    return false;
}

namespace {

// NCFacette::Intersection, with a's double-precision form and its state (0 not made, 1 made,
// -1 none) kept by the caller, so that a walk of the facets around a makes it once, and the
// caller's cache of the neighbours' forms, if any; a caller that has tested the spheres
// already says so.
NCEntiteTopologique* IntersectionAvecForme(const NCFacette& a, const NCFacette& b, float tol, int& k1, int& k2,
                                           FacetteD& da, int& etatA, FormesRecentes* cache, bool spheresProches = false)
{
    if (!(spheresProches || NCFacette::SpheresProches(a, b, tol)) || !CoinsComplets(a) || !CoinsComplets(b))
        return Resultat(nullptr, 0, 0, k1, k2);
    // Facets on the same three corners are duplicates, not an intersection; ExisteDoublon and
    // SupprimeDoublons deal with them.
    if (a.APourSommet(b.sommets[0]) && a.APourSommet(b.sommets[1]) && a.APourSommet(b.sommets[2]))
        return Resultat(nullptr, 0, 0, k1, k2);

    // The double-precision forms of a and b, taken when first needed; a facet that has none
    // goes through the exact tests only. a's form is copied out of the cache, whose entries
    // the lookup of b may replace; b's is used at once. Without a cache each is made here.
    const FacetteD* db = nullptr;
    FacetteD formeB;
    int etatB = 0;
    auto forme = [&](const NCFacette& f) -> const FacetteD* {
        // Any facet other than a is taken to be b. State -1 remembers a failed preparation, so it
        // is not tried again.
        if (&f == &a) {
            if (etatA == 0) {
                if (cache) {
                    const FacetteD* d = cache->Forme(a);
                    etatA = d ? 1 : -1;
                    if (d) da = *d;
                } else {
                    etatA = CotesCoherents(a) && da.Prepare(a) ? 1 : -1;
                }
            }
            return etatA == 1 ? &da : nullptr;
        }
        if (etatB == 0) {
            if (cache)
                db = cache->Forme(b);
            else if (CotesCoherents(b) && formeB.Prepare(b))
                db = &formeB;
            etatB = db ? 1 : -1;
        }
        return db;
    };
    // A point is passed as a segment of zero length. False means "not known to be far", so a facet
    // without a form still reaches the exact test.
    auto pointLoin = [&](const NCFacette& f, const NCSommet& p, const int(&ordre)[4]) {
        const FacetteD* fd = forme(f);
        const PointD q = EnDouble(p);
        return fd && fd->SegmentLoin(q, q, tol, ordre);
    };
    auto areteLoin = [&](const NCFacette& f, const NCArete& e, const int(&ordre)[4]) {
        const FacetteD* fd = forme(f);
        return fd && e.sommets[0] && e.sommets[1] &&
               fd->SegmentLoin(EnDouble(*e.sommets[0]), EnDouble(*e.sommets[1]), tol, ordre);
    };

    // A common edge: a fold, or other edges that cross.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const NCArete* c = a.aretes[i];
            if (!c || c != b.aretes[j]) continue;
            // Slot j of b is the corner off the common edge; if it lies inside a, the two facets
            // are folded flat onto each other.
            if (!pointLoin(a, *b.sommets[j], OrdreArete[i]) && a.ContientPoint(*b.sommets[j], tol))
                return Resultat(EntiteSommet(b.sommets[j]), 4, 1, k1, k2);
            if (!pointLoin(b, *a.sommets[i], OrdreArete[j]) && b.ContientPoint(*a.sommets[i], tol))
                return Resultat(EntiteSommet(a.sommets[i]), 4, 1, k1, k2);
            for (const NCArete* x : a.aretes) {
                if (!x || x == c || !x->sommets[0] || !x->sommets[1]) continue;
                for (const NCArete* y : b.aretes) {
                    // Sides sharing a corner meet there by construction, which says nothing about
                    // a crossing.
                    if (!y || y == c || y->APourSommet(x->sommets[0]) || y->APourSommet(x->sommets[1])) continue;
                    if (y->sommets[0] && y->sommets[1] && y != x && AretesLoin(*x, *y, tol)) continue;
                    NCVecteur3D pa;
                    NCVecteur3D pb;
                    const int d = x->Intersection(*y, pa, pb, tol);
                    // Only the first point is used for a single meeting, so it is doubled for the
                    // corner test below. Two points closer than the tolerance count as one
                    // crossing; a longer overlap is passed over.
                    if (d == 1) pb = pa;
                    if (!(d == 1 || (d == 2 && Distance(pa, pb) < tol))) continue;
                    bool loin = true;
                    for (const NCSommet* s : a.sommets)
                        if (Distance(pa, *s) < tol || Distance(pb, *s) < tol) loin = false;
                    if (!loin) continue;
                    // The crossing is reported through the end of x nearest to it.
                    NCSommet* bout =
                        Distance(*x->sommets[0], pa) < Distance(*x->sommets[1], pa) ? x->sommets[0] : x->sommets[1];
                    return Resultat(EntiteSommet(bout), 2, 1, k1, k2);
                }
            }
            // The first common edge settles the pair; the tests further down would report the
            // shared edge itself as contact.
            return Resultat(nullptr, 0, 0, k1, k2);
        }
    }

    // A common vertex: the opposite edge of one facet meeting the other away from it.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const NCSommet* v = a.sommets[i];
            if (v != b.sommets[j]) continue;
            NCVecteur3D m;
            // The facets always touch at v, so a hit counts only when it lies more than the
            // tolerance from it.
            if (NCArete* eb = b.aretes[j];
                eb && !areteLoin(a, *eb, OrdreCoin[i]) && a.IntersecteArete(*eb, tol, &m) && Distance(m, *v) > tol)
                return Resultat(eb, 1, 2, k1, k2);
            if (NCArete* ea = a.aretes[i];
                ea && !areteLoin(b, *ea, OrdreCoin[j]) && b.IntersecteArete(*ea, tol, &m) && Distance(m, *v) > tol)
                return Resultat(ea, 1, 2, k1, k2);
            return Resultat(nullptr, 0, 0, k1, k2);
        }
    }

    // Nothing in common: the exact triangle test, then where they meet.
    double pa[3][3];
    double pb[3][3];
    for (int i = 0; i < 3; ++i) {
        VersDouble(*a.sommets[i], pa[i]);
        VersDouble(*b.sommets[i], pb[i]);
    }
    double i1[2];
    double i2[2];
    // The intervals i1 and i2 are not read; the test is a gate. A pair that passes still needs a
    // corner or an edge within tolerance below, or it counts as not meeting.
    if (!IntersectionTriangles(pb[0], pb[1], pb[2], pa[0], pa[1], pa[2], i1, i2))
        return Resultat(nullptr, 0, 0, k1, k2);
    // Near-coplanar slivers pass the triangle test in its zero band; their corners and edges
    // are mostly far from the other facet, which the forms tell before the exact tests.
    for (NCSommet* s : a.sommets)
        if (!pointLoin(b, *s, OrdreLibre) && b.ContientPoint(*s, tol)) return Resultat(EntiteSommet(s), 2, 1, k1, k2);
    for (NCSommet* s : b.sommets)
        if (!pointLoin(a, *s, OrdreLibre) && a.ContientPoint(*s, tol)) return Resultat(EntiteSommet(s), 2, 1, k1, k2);
    // Edges come after corners because an edge touching by its end would pass too and hide the
    // more precise corner result.
    for (NCArete* e : a.aretes)
        if (e && !areteLoin(b, *e, OrdreLibre) && b.IntersecteArete(*e, tol)) return Resultat(e, 1, 2, k1, k2);
    for (NCArete* e : b.aretes)
        if (e && !areteLoin(a, *e, OrdreLibre) && a.IntersecteArete(*e, tol)) return Resultat(e, 1, 2, k1, k2);
    return Resultat(nullptr, 0, 0, k1, k2);
}

} // namespace

// The second code gives the kind of entity returned: 1 for a vertex, 2 for an edge, 0 with null.
// The first is 4 for a fold on a common edge, 2 for other vertex results and 1 for edges.
NCEntiteTopologique* NCFacette::Intersection(const NCFacette& a, const NCFacette& b, float tol, int& k1, int& k2)
{
    FacetteD da;
    int etatA = 0;
    return IntersectionAvecForme(a, b, tol, k1, k2, da, etatA, nullptr);
}

bool NCFacette::CoinSeulCommun(const NCFacette& a, const NCFacette& b)
{
    // The corners first: most pairs asked share none, and then the edges need no look.
    int communs = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.sommets[i] && a.sommets[i] == b.sommets[j]) ++communs;
    // Exactly one matching pair is required; a missing corner matches nothing.
    if (communs != 1) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.aretes[i] && a.aretes[i] == b.aretes[j]) return false;
    return true;
}

// Hands each contact to the callback until one call returns true. A neighbour listed in several of
// this facet's cells is met once in each, so the callback must bear repeats.
bool NCFacette::ParcourtIntersections(float tol, int& k1, int& k2, const Rencontre& rencontre,
                                      FormesRecentes* formes) const
{
    // This facet's form, looked up once for the walk (the tests change no facet).
    FacetteD forme;
    int etat = 0;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        const bool fin = ParcourtListeTab(n->valeur->facettes, [&](NCFacette* g) {
            if (g == this || !g->actif) return false;
            // The first test of Intersection, here so that far facets cost no call.
            if (!SpheresProches(*this, *g, tol)) {
                k1 = k2 = 0;
                return false;
            }
            NCEntiteTopologique* x = IntersectionAvecForme(*this, *g, tol, k1, k2, forme, etat, formes, true);
            // A null entity never reaches the callback, which may therefore read it unchecked.
            return x && rencontre(g, x, k1, k2);
        });
        if (fin) return true;
    }
    return false;
}

// The caller must pass non-null facets whose spheres it has already found close, since the sphere
// test is skipped here.
bool NCFacette::RencontreUne(NCFacette* const* autres, size_t nombre, float tol, FormesRecentes* formes) const
{
    FacetteD forme;
    int etat = 0;
    int k1 = 0, k2 = 0;
    for (size_t i = 0; i < nombre; ++i)
        if (IntersectionAvecForme(*this, *autres[i], tol, k1, k2, forme, etat, formes, true)) return true;
    return false;
}

// Stops at the first contact. The number belongs to the vertex or edge met, k2 telling which, and
// is left as it was when nothing meets.
bool NCFacette::TrouveIntersection(int& k1, int& k2, int& numero, float tol) const
{
    return ParcourtIntersections(tol, k1, k2, [&](NCFacette*, NCEntiteTopologique* e, int, int) {
        numero = e->numero;
        return true;
    });
}

namespace {

// The inclusion goes one way: a facet A A B passes against A B C, but not the reverse. The order
// of the arguments therefore matters to the callers.
bool MemesSommets(const NCFacette& g, const NCFacette& f)
{
    return f.APourSommet(g.sommets[0]) && f.APourSommet(g.sommets[1]) && f.APourSommet(g.sommets[2]);
}

} // namespace

// A facet with all the corners of another has its first corner: the cells are asked for the
// facets of that corner.
bool NCFacette::ExisteDoublon() const
{
    std::vector<NCFacette*> candidates;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        n->valeur->FacettesDe(sommets[0], candidates);
        for (const NCFacette* g : candidates)
            if (g != this && g->actif && MemesSommets(*this, *g)) return true;
    }
    return false;
}

int NCFacette::FacettesSuperposees(NCListeS<NCFacette*>& liste) const
{
    liste.Vide();
    std::vector<NCFacette*> candidates;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        n->valeur->FacettesDe(sommets[0], candidates);
        // Deleted facets are not filtered out here, and the unique insertion is needed because one
        // facet can sit in several cells.
        for (NCFacette* g : candidates)
            if (g != this && MemesSommets(*this, *g)) AjouteUnique(liste, g);
    }
    return int(liste.GetNombre());
}

// The duplicates are gathered first: deleting one takes it out of the cell lists
// that are being walked. The cells of this one are asked for the facets whose corners all lie
// among its own.
int NCFacette::SupprimeDoublons(NCPolyedre& polyedre, int& reprise)
{
    NCListeS<NCFacette*> doublons;
    std::vector<NCFacette*> candidates;
    for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
        n->valeur->FacettesSurCoins(*this, candidates);
        for (NCFacette* g : candidates)
            if (g != this && g->actif && MemesSommets(*g, *this)) AjouteUnique(doublons, g);
    }
    int supprimees = 0;
    NCListeS<NCFacette*> autour;
    NCListeS<NCFacette*> incidentes;
    for (NCNoeudListeS<NCFacette*>* n = doublons.GetPremier(); n; n = n->Suivant()) {
        NCFacette* g = n->valeur;
        if (!g->actif) continue;
        // The facets around g are collected through its corners, which Supprime is about to clear.
        autour.Vide();
        for (NCSommet* s : g->sommets) {
            if (!s) continue;
            s->FacettesIncidentes(incidentes);
            for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                if (m->valeur != g && m->valeur->actif) AjouteUnique(autour, m->valeur);
        }
        // The restart lies one below the smaller number: 12 for g and 7 for this facet give 6.
        // Without duplicates reprise is not touched.
        reprise = std::min(g->numero, numero) - 1;
        g->Supprime();
        ++supprimees;
        polyedre.RecalculeVoisinsLocaux(autour);
    }
    return supprimees;
}

bool NCFacette::SupprimeSiPendante(NCPolyedre& polyedre, int& reprise)
{
    int frontieres = 0;
    for (const NCArete* a : aretes)
        if (a && a->type == 2) ++frontieres;
    // A facet with fewer than two border edges is firmly attached, and nothing has been changed.
    if (frontieres < 2) return false;

    NCListeS<NCFacette*> autour;
    NCListeS<NCFacette*> incidentes;
    if (frontieres == 2) {
        int j = -1;
        for (int k = 0; k < 3 && j < 0; ++k)
            if (aretes[k] && aretes[k]->type == 1) j = k;
        if (j >= 0) {
            // q is the one edge still holding the facet. The count runs over cell listings, this
            // facet's own included: in a single cell, this facet and one neighbour across q make
            // 2.
            const NCArete* q = aretes[j];
            int porteuses = 0;
            for (CelluleEntite n = boites.GetPremier(); n; n = n->Suivant()) {
                NCBox* boite = n->valeur;
                const UINT nombre = boite->facettes.GetNombre();
                for (UINT i = 0; i < nombre; ++i) {
                    const NCFacette* g = *boite->facettes.Element(i);
                    if (g->APourSommet(q->sommets[0]) && g->APourSommet(q->sommets[1])) ++porteuses;
                }
            }
            if (porteuses == 2) {
                const NCArete* b1 = aretes[(j + 1) % 3];
                const NCArete* b2 = aretes[(j + 2) % 3];
                NCSommet* coin = (b1 && b2) ? NCArete::SommetCommun(*b1, *b2) : nullptr;
                // When no other facet uses the corner between the two border edges, the facet
                // simply ends the sheet there and is kept.
                if (coin && coin->FacettesIncidentes(incidentes) == 1) return false;
            }
            // The facets around both ends of q will need new neighbours. With three border edges
            // nothing is gathered, and reprise merely drops by one.
            if (q->sommets[0]) {
                q->sommets[0]->FacettesIncidentes(incidentes);
                for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                    *autour.AjouteElement() = m->valeur;
            }
            if (q->sommets[1]) {
                q->sommets[1]->FacettesIncidentes(incidentes);
                for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
                    if (m->valeur->actif) AjouteUnique(autour, m->valeur);
            }
        }
    }

    for (NCArete* a : aretes) {
        if (!a) continue;
        for (Lien<NCFacette>& f : a->facettes)
            if (f == this) f = nullptr;
        // Having lost this facet, a surviving edge is marked as border; one with no facet left is
        // deleted.
        a->type = 2;
        if (!a->facettes[0] && !a->facettes[1]) a->Supprime();
    }
    // This facet is still listed around its corners, hence its exclusion from the count; a corner
    // used by no other facet goes too.
    for (NCSommet* s : sommets) {
        if (!s) continue;
        int autres = 0;
        s->FacettesIncidentes(incidentes);
        for (NCNoeudListeS<NCFacette*>* m = incidentes.GetPremier(); m; m = m->Suivant())
            if (m->valeur != this) ++autres;
        if (autres == 0) s->Supprime();
    }
    // The facet goes last, because its deletion clears the edges and corners read by the loops
    // above.
    Supprime();
    polyedre.RecalculeVoisinsLocaux(autour);
    // This facet may be in the list itself, but it is inactive by now and skipped. A reprise of 20
    // with neighbours 8 and 15 falls to 8, then to 7.
    for (NCNoeudListeS<NCFacette*>* m = autour.GetPremier(); m; m = m->Suivant())
        if (m->valeur->actif) reprise = std::min(reprise, m->valeur->numero);
    reprise -= 1;
    return true;
}

} // namespace NCPolyTool
