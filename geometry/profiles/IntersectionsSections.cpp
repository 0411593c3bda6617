/*
 * Finds where two sections cross, writes the crossings into both as marked vertices, and rebuilds
 * a section that crosses itself by walking it. IntersecteSections collects its records before
 * inserting them, so that m_marque can hold the address of a record in the caller's list; that
 * list has to stay in place while the marks are in use. SectionEntreDans reads those marks to tell
 * which way b runs into a. SupprimeAutoIntersections sets plain marks instead and clears them
 * before it ends.
 */
#include "geometry/profiles/IntersectionsSections.h"

#include "core/geometry/NCLin.h"
#include "geometry/profiles/GrilleBoites.h"
#include "geometry/profiles/LocalisateurSection.h"
#include "geometry/profiles/Vecteurs2D.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

// Thrown by a walk that meets an inconsistency; the caller catches the integer.
constexpr int PARCOURS_INCOHERENT = 2;

namespace {

bool Pres(const NCVecteur2D& p, const NCVecteur2D& e1, const NCVecteur2D& e2, float t)
{
    return DistancePointSegment2D(e1, e2, p) < t;
}

} // namespace

// Solves a + s (b - a) = c + u (d - c) and returns the number of points found, 0 to 2; p1 may be
// changed even when the result is 0. For a (0,0), b (4,0), c (1,-1), d (1,1), f is 8, s is 0.25, u
// is 0.5 and p1 is (1,0).
int IntersecteSegmentsTolerance(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& c, const NCVecteur2D& d,
                                NCVecteur2D& p1, NCVecteur2D& p2, float t)
{
    const double d1x = double(b.x) - a.x, d1y = double(b.y) - a.y;
    const double d2x = double(d.x) - c.x, d2y = double(d.y) - c.y;
    const double wx = double(c.x) - a.x, wy = double(c.y) - a.y;
    const double f = d2y * d1x - d1y * d2x;
    // f is the product of both lengths and the sine of their angle, so very short edges come here
    // as well as parallel ones. Ends lying on the other segment are taken: (2,0)-(6,0) against
    // (0,0)-(10,0) gives two points.
    if (std::fabs(f) < 0.1 * t) {
        if (Pres(c, a, b, t)) {
            p1 = c;
            if (Pres(d, a, b, t)) {
                p2 = d;
                return 2;
            }
            return 1;
        }
        if (Pres(d, a, b, t)) {
            p1 = d;
            return 1;
        }
        if (Pres(a, c, d, t)) {
            p1 = a;
            if (Pres(b, c, d, t)) {
                p2 = b;
                return 2;
            }
            return 1;
        }
        if (Pres(b, c, d, t)) {
            p1 = b;
            return 1;
        }
        return 0;
    }
    const double s = (d2y * wx - d2x * wy) / f;
    const double u = (d1y * wx - d1x * wy) / f;
    p1.Set(float(a.x + s * d1x), float(a.y + s * d1y));
    // Well inside both segments the computed point stands. Nearer the ends the code below prefers
    // an existing end, so that the crossing falls exactly on a vertex.
    if (s > 0.01 && s < 0.99 && u > 0.01 && u < 0.99) return 1;
    if (s < -1.0 || s > 2.0 || u < -1.0 || u > 2.0) return 0;
    for (const NCVecteur2D* q : {&c, &d}) {
        if (Pres(*q, a, b, t)) {
            p1 = *q;
            return 1;
        }
    }
    for (const NCVecteur2D* q : {&a, &b}) {
        if (Pres(*q, c, d, t)) {
            p1 = *q;
            return 1;
        }
    }
    if (Pres(p1, a, b, t)) return u > 0.0 && u < 1.0 ? 1 : 0;
    if (Pres(p1, c, d, t)) return s > 0.0 && s < 1.0 ? 1 : 0;
    return 0;
}

int ComparePositionA(const NCProfil2DInter& a, const NCProfil2DInter& b)
{
    return a.positionA > b.positionA ? 1 : (a.positionA == b.positionA ? 0 : -1);
}

int ComparePositionB(const NCProfil2DInter& a, const NCProfil2DInter& b)
{
    return a.positionB > b.positionB ? 1 : (a.positionB == b.positionB ? 0 : -1);
}

void TrieInters(NCListeTabFixe<NCProfil2DInter>& liste, int (*compare)(const NCProfil2DInter&, const NCProfil2DInter&))
{
    // The gnome sort exchanges only records that compare greater: a stable sort.
    std::vector<NCProfil2DInter> v;
    for (UINT i = 0; i < liste.GetNombre(); ++i) v.push_back(*liste.Element(i));
    std::stable_sort(v.begin(), v.end(),
                     [compare](const NCProfil2DInter& x, const NCProfil2DInter& y) { return compare(y, x) > 0; });
    for (UINT i = 0; i < v.size(); ++i) *liste.Element(i) = v[i];
}

namespace {

using Boite = GrilleBoites::Boite;

std::vector<Boite> BoitesAretes(const std::vector<NCVecteur2D>& p, float marge)
{
    std::vector<Boite> b;
    for (size_t k = 1; k < p.size(); ++k) {
        b.push_back({std::min(p[k - 1].x, p[k].x) - marge, std::max(p[k - 1].x, p[k].x) + marge,
                     std::min(p[k - 1].y, p[k].y) - marge, std::max(p[k - 1].y, p[k].y) + marge});
    }
    return b;
}

float Fraction(const NCVecteur2D& p, const NCVecteur2D& debut, float longueur)
{
    // A null edge puts its crossing at its start.
    return longueur > 0.0f ? p.Distance(debut) / longueur : 0.0f;
}

// First record within the tolerance, or null. IntersecteSections refuses doubles with it, so
// InsereDans gets back the record its sorted copy came from.
NCProfil2DInter* Correspondant(NCListeTabFixe<NCProfil2DInter>& liste, const NCVecteur2D& p, float t)
{
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        NCProfil2DInter* r = liste.Element(i);
        if (r->GetPoint().IsEgal(p, t)) return r;
    }
    return nullptr;
}

// Inserts the crossings into one section in the order of their position on it.
void InsereDans(NCProfil2D& s, NCListeTabFixe<NCProfil2DInter>& liste, bool cote, float t)
{
    NCListeTabFixe<NCProfil2DInter> triee(100);
    // The copy is sorted, not the list itself, because the marks hold addresses of records in
    // liste.
    triee.Copie(liste);
    TrieInters(triee, cote ? ComparePositionA : ComparePositionB);
    UINT n = 0;
    for (UINT i = 0; i < triee.GetNombre(); ++i) {
        NCProfil2DInter r = *triee.Element(i);
        NCProfil2DInter* ref = Correspondant(liste, r.GetPoint(), t);
        const float position = cote ? r.positionA : r.positionB;
        // The whole part of a position is the index of the edge's end vertex, and n counts the
        // vertices already inserted. Positions 2.25 and 2.75 go in at 2 and 3, and the old vertex
        // 2 ends up at 4. Increasing order keeps the indices already recorded valid.
        UINT index = UINT(position) + n;
        NCProfil2DElement v(r.x, r.y);
        v.m_marque = reinterpret_cast<std::uintptr_t>(ref);
        if (s.InsereSommet(index, v, t)) {
            (cote ? r.insereA : r.insereB) = 1;
            ++n;
        }
        (cote ? r.indexA : r.indexB) = int(index);
        // The pass over b starts from records that already hold the index on a, so writing back
        // the whole record loses nothing.
        if (ref) *ref = r;
    }
    const UINT nombre = s.GetNombre();
    if (nombre == 0) return;
    NCProfil2DElement& premier = s.At(0);
    NCProfil2DElement& dernier = s.At(nombre - 1);
    // The closing vertex repeats the first, so both carry the same mark, whichever of them
    // received it.
    if (premier.m_marque != 0)
        dernier.m_marque = premier.m_marque;
    else if (dernier.m_marque != 0)
        premier.m_marque = dernier.m_marque;
}

} // namespace

int IntersecteSections(NCProfil2D& a, NCProfil2D& b, NCListeTabFixe<NCProfil2DInter>& liste, float t)
{
    liste.RAZ();
    const std::vector<NCVecteur2D> pa = SommetsProfil2D(a);
    const std::vector<NCVecteur2D> pb = SommetsProfil2D(b);
    // Every crossing lies within the tolerance of both edges: boxes widened by it sort out the
    // pairs that cannot meet.
    const float marge = t + 1e-4f;
    const std::vector<Boite> ba = BoitesAretes(pa, marge);
    const std::vector<Boite> bb = BoitesAretes(pb, marge);
    GrilleBoites grille(bb);
    for (size_t k = 1; k < pa.size(); ++k) {
        const Boite& x = ba[k - 1];
        const float l1 = pa[k].Distance(pa[k - 1]);
        for (const unsigned e : grille.Candidats(x)) {
            const size_t m = e + 1;
            const Boite& y = bb[e];
            if (x.xmin > y.xmax || y.xmin > x.xmax || x.ymin > y.ymax || y.ymin > x.ymax) continue;
            NCVecteur2D p[2];
            const int n = IntersecteSegmentsTolerance(pa[k - 1], pa[k], pb[m - 1], pb[m], p[0], p[1], t);
            for (int i = 0; i < n; ++i) {
                // A crossing at a vertex is found by both edges that meet there; the first record
                // is kept.
                if (Correspondant(liste, p[i], t)) continue;
                NCProfil2DInter& r = *liste.AjouteElement();
                r = NCProfil2DInter();
                r.x = p[i].x;
                r.y = p[i].y;
                r.positionA = float(k) + Fraction(p[i], pa[k - 1], l1);
                r.positionB = float(m) + Fraction(p[i], pb[m - 1], pb[m].Distance(pb[m - 1]));
            }
        }
    }
    InsereDans(a, liste, true, t);
    InsereDans(b, liste, false, t);
    return int(liste.GetNombre());
}

// Returns 1 when b, followed forwards from vertex ib, stays in a up to and including the next
// marked vertex, otherwise -1, also for short sections or indices out of range. b needs the marks
// of IntersecteSections: without a mark to stop at, the walk ends in -1.
int SectionEntreDans(const NCProfil2D& a, UINT ia, const NCProfil2D& b, UINT ib, float t)
{
    const UINT na = a.GetNombre();
    const UINT nb = b.GetNombre();
    if (na < 3 || nb < 3 || ia >= na || ib >= nb) return -1;
    const NCProfil2DElement& prevA = a.At(ia == 0 ? na - 2 : ia - 1);
    // The ring has na - 1 distinct vertices: with na = 5, vertex 3 is followed by 0, and vertex 4,
    // the copy of 0, by 1.
    const NCProfil2DElement& nextA = a.At((ia + 1) % (na - 1));
    const UINT iq = ib + 1 >= nb ? 1 : ib + 1;
    const NCProfil2DElement& q = b.At(iq);
    if (q.IsProche(prevA, t)) return -1;
    if (q.IsProche(nextA, t)) {
        const NCVecteur2D pb = b.At(ib).GetPoint();
        const NCVecteur2D avant = b.At(ib == 0 ? nb - 2 : ib - 1).GetPoint();
        // b leaves along the next edge of a, so its next vertex decides nothing; a point 2t past
        // ib in b's arriving direction is tested instead.
        const NCVecteur2D essai = pb + Unitaire2D(pb - avant) * (2.0f * t);
        return a.Contient(essai, 0.0001f) != 0 ? 1 : -1;
    }
    LocalisateurSection dansA(a, t);
    UINT i = iq;
    for (UINT pas = 0; pas < nb; ++pas) {
        const NCProfil2DElement& v = b.At(i);
        if (dansA.Contient(v.GetPoint()) != 1) return -1;
        if (v.m_marque != 0) return 1;
        i = i + 1 >= nb ? 1 : i + 1;
    }
    return -1;
}

namespace {

// A plain flag, not the address of a record as InsereDans stores it, so it must not be followed as
// a pointer.
constexpr std::uintptr_t kMarque = 1;

void Marque(NCProfil2D& s, UINT i) { s.At(i).m_marque = kMarque; }

// Clears the plain marks of the source whatever way the walk ends.
struct EffaceMarques {
    NCProfil2D& s;
    ~EffaceMarques()
    {
        for (UINT i = 0; i < s.GetNombre(); ++i) s.At(i).m_marque = 0;
    }
};

// Boxes of the edges into vertices 1 .. count - 1, widened by the tolerance: two edges can
// share a vertex or cross within the tolerance only when their boxes meet.
std::vector<GrilleBoites::Boite> BoitesSection(const NCProfil2D& s, float t)
{
    std::vector<GrilleBoites::Boite> b;
    for (UINT i = 1; i < s.GetNombre(); ++i) {
        const NCProfil2DElement& p = s.At(i - 1);
        const NCProfil2DElement& q = s.At(i);
        b.push_back({std::min(p.x, q.x) - t, std::max(p.x, q.x) + t, std::min(p.y, q.y) - t, std::max(p.y, q.y) + t});
    }
    return b;
}

// Compares pairs of edges g-h and m-o that share no index, marks vertices that coincide, and
// otherwise inserts the crossing as a marked vertex on both edges. Returns true when it marked
// something.
bool ChercheCroisements(NCProfil2D& s, float t)
{
    bool trouve = false;
    const UINT limite = s.GetNombre() * s.GetNombre() + 16; // bounds the insertions
    UINT insertions = 0;
    std::vector<GrilleBoites::Boite> boites = BoitesSection(s, t);
    GrilleBoites grille(boites);
    for (UINT h = 1; h + 1 < s.GetNombre(); ++h) {
        const UINT g = h - 1;
        const std::vector<unsigned> candidats = grille.Candidats(boites[g]);
        for (const unsigned e : candidats) {
            const UINT o = e + 1;
            if (o + 1 >= s.GetNombre()) continue;
            const UINT m = o - 1;
            if (o == h || h == m || o == g) continue;
            const NCProfil2DElement& G = s.At(g);
            const NCProfil2DElement& H = s.At(h);
            const NCProfil2DElement& M = s.At(m);
            const NCProfil2DElement& O = s.At(o);
            const std::pair<UINT, UINT> paires[] = {{h, o}, {h, m}, {o, m}, {o, g}, {g, m}, {g, h}};
            const std::pair<const NCProfil2DElement*, const NCProfil2DElement*> sommets[] = {
                {&H, &O}, {&H, &M}, {&O, &M}, {&O, &G}, {&G, &M}, {&G, &H}};
            bool coincide = false;
            for (int k = 0; k < 6; ++k) {
                if (sommets[k].first->IsProche(*sommets[k].second, t)) {
                    Marque(s, paires[k].first);
                    Marque(s, paires[k].second);
                    coincide = true;
                    break;
                }
            }
            if (coincide) {
                trouve = true;
                continue;
            }
            NCVecteur2D p1, p2;
            if (IntersecteSegmentsTolerance(G.GetPoint(), H.GetPoint(), M.GetPoint(), O.GetPoint(), p1, p2, t / 2) == 0)
                continue;
            if (insertions >= limite) throw PARCOURS_INCOHERENT;
            const NCProfil2DElement v(p1.x, p1.y);
            UINT i1 = h;
            const bool insere = s.InsereSommet(i1, v, t);
            Marque(s, i1);
            // Each insertion can shift the other index. When both points are inserted, h = 2 and o
            // = 5 put them at 2 and 6; with h = 5 and o = 2 the second goes in at 2 and moves the
            // first to 6.
            UINT i2 = o + (insere && i1 <= o ? 1 : 0);
            if (s.InsereSommet(i2, v, t) && i2 <= i1) ++i1;
            Marque(s, i2);
            Marque(s, i1);
            ++insertions;
            trouve = true;
            // The section changed: its edges are filed again before the next edge is scanned.
            boites = BoitesSection(s, t);
            grille = GrilleBoites(boites);
            break;
        }
    }
    // A null edge is marked by any edge it is compared with, near or not.
    const UINT n = s.GetNombre();
    for (UINT k = 1; k + 1 < n; ++k) {
        if (!s.At(k - 1).IsProche(s.At(k), t)) continue;
        bool partenaire = false;
        // The grid leaves out far edges, so this asks only whether some edge is neither k nor its
        // neighbour: with n = 5, edges 1 and 3 have such a partner and edge 2 has none.
        for (UINT j = 1; j + 1 < n && !partenaire; ++j) partenaire = j + 1 < k || j > k + 1;
        if (!partenaire) continue;
        Marque(s, k - 1);
        Marque(s, k);
        trouve = true;
    }
    return trouve;
}

// Forward steps from pos to e on a ring of n - 1 distinct vertices: n = 6, pos = 4, e = 1 gives 2.
// When e equals pos the result is a full turn, n - 1.
UINT PasEnAvant(UINT e, UINT pos, UINT n) { return e > pos ? e - pos : e - pos + n - 1; }

} // namespace

// Walks the section from a low vertex, choosing the way on at each crossing by angle. cible
// receives the outline; s keeps the inserted vertices but loses its marks. Below 4 vertices s is
// copied and the result is false; with no crossing the result is false and cible stays empty.
// cible must be another object than s, because it is emptied first. Coming back to a visited
// vertex other than the start throws 2.
bool SupprimeAutoIntersections(NCProfil2D& s, NCProfil2D& cible, float t)
{
    cible.RAZ();
    if (s.GetNombre() < 4) {
        cible = s;
        return false;
    }
    // Set up before the search, which can throw after it has marked vertices.
    EffaceMarques garde{s};
    if (!ChercheCroisements(s, t)) return false;
    const UINT n = s.GetNombre();
    unsigned char* visite = new (std::nothrow) unsigned char[n]();
    if (!visite) throw PARCOURS_INCOHERENT;
    std::vector<unsigned char> vu(visite, visite + n);
    delete[] visite;

    const float xmin = s.GetXMin(), xmax = s.GetXMax(), ymin = s.GetYMin();
    NCLin bas;
    bas.Set(NCVecteur3D(xmin, ymin, 0.0f), NCVecteur3D(xmax - xmin, 0.0f, 0.0f));
    UINT debut = 0;
    for (UINT i = 0; i < n; ++i) {
        const NCProfil2DElement& e = s.At(i);
        // A vertex on the lowest line lies on the outside of the section, and one without a mark
        // leaves no choice of edge at the start.
        if (e.m_marque == 0 && bas.Distance(NCVecteur3D(e.x, e.y, 0.0f)) < t) {
            debut = i;
            break;
        }
    }
    const float dir = s.EstDirect() ? 1.0f : -1.0f;
    auto ajoute = [&](const NCProfil2DElement& e) { *cible.AjouteElement() = e; };
    ajoute(s.At(debut));
    UINT pos = debut + 1 == n ? 1 : debut + 1;
    NCListeD<NCProfil2DArete> aretes;
    bool fini = false;
    while (pos != debut && !fini) {
        NCProfil2DElement m = s.At(pos);
        if (vu[pos]) throw PARCOURS_INCOHERENT;
        vu[pos] = 1;
        while (m.m_marque != 0 && s.AretesEn(pos, aretes, t) > 2) {
            const NCVecteur2D p = cible.At(cible.GetNombre() - 1).GetPoint();
            const NCVecteur2D c = Unitaire2D(m.GetPoint() - p);
            const NCProfil2DArete* choisie = nullptr;
            float reference = 0.0f;
            float longueurChoisie = 0.0f;
            for (UINT k = 0; k < aretes.GetNombre(); ++k) {
                const NCProfil2DArete* a = aretes.Element(k);
                // Drops the edge just travelled and those that arrive here, leaving the edges that
                // lead away.
                if (a->debut->GetPoint().IsEgal(p, t) || a->fin->GetPoint().IsEgal(m.GetPoint(), t)) continue;
                const NCVecteur2D d = a->fin->GetPoint() - a->debut->GetPoint();
                const float longueur = d.Norme();
                const NCVecteur2D e = Unitaire2D(d);
                // Signed turn in degrees from the incoming direction c to e: with c (1,0), e (0,1)
                // gives 90 and e (0,-1) gives -90.
                const float angle =
                    float(std::atan2(double(e.y) * c.x - double(e.x) * c.y, double(e.y) * c.y + double(e.x) * c.x)) *
                    57.2957763671875f;
                if (!choisie) {
                    choisie = a;
                    reference = angle;
                    longueurChoisie = longueur;
                    continue;
                }
                // With dir 1 the smallest angle wins, the sharpest right turn; dir -1 reverses the
                // comparison and takes the sharpest left turn.
                if (dir * angle < dir * reference) {
                    choisie = a;
                    reference = angle;
                    longueurChoisie = longueur;
                    continue;
                }
                if (!(std::fabs(angle - reference) < t)) continue;
                // Among edges of nearly equal angle the shorter wins, so that a vertex lying along
                // the longer one is not skipped; at equal length, the one whose end comes sooner
                // along the section. reference is left alone, so near ties cannot drift.
                const bool plusCourte = longueurChoisie - longueur > t;
                const bool plusProche = std::fabs(longueurChoisie - longueur) < t &&
                                        PasEnAvant(a->indexFin, pos, n) < PasEnAvant(choisie->indexFin, pos, n);
                if (plusCourte || plusProche) {
                    choisie = a;
                    longueurChoisie = longueur;
                }
            }
            if (!choisie) break; // no edge leads on: go on along the section
            ajoute(m);
            const UINT suivant = choisie->indexFin;
            m = s.At(suivant);
            pos = suivant;
            if (vu[pos] && pos != debut) throw PARCOURS_INCOHERENT;
            vu[pos] = 1;
            if (pos == debut) {
                fini = true;
                break;
            }
        }
        if (fini) break;
        ajoute(m);
        pos = pos + 1 >= n ? 1 : pos + 1;
        // Stepping on from n - 1 gives 1, not 0, so a walk begun at 0 has to stop here.
        if (debut == 0 && pos == 1) break;
    }
    const NCProfil2DElement premier = cible.At(0);
    ajoute(premier);
    // The vertices were copied with their marks, which serve only this walk.
    for (UINT i = 0; i < cible.GetNombre(); ++i) cible.At(i).m_marque = 0;
    return true;
}
