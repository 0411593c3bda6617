/*
 * Stores link indices on grid nodes and works out which grid cells are crossed by contour edges.
 * CoupesCellulesGrille first bins the edges by the cell columns their u-range reaches, then takes
 * the cells whose four corners are inside and tests their sides against the edges of their own
 * column. Edges enter a column in contour order, so the first hit gives the lowest contour place.
 */
#include "geometry/tessellation/NCNoeudGrille.h"

#include <algorithm>
#include <cmath>

#include "geometry/profiles/NCSegment2D.h"

namespace {

// A negative slot counts as free. Duplicates are not looked for, so the same index added twice
// takes both slots.
void AjouteLien(int& l1, int& l2, int indice)
{
    if (l1 < 0)
        l1 = indice;
    else if (l2 < 0)
        l2 = indice;
}

} // namespace

void NCNoeudGrille::AjouteLienA(int indice) { AjouteLien(m_nA1, m_nA2, indice); }

void NCNoeudGrille::AjouteLienB(int indice) { AjouteLien(m_nB1, m_nB2, indice); }

bool NCNoeudGrille::EstLie(int indice) const
{
    // The answer means a link only for a non-negative index, since a free slot holds -1.
    return indice == m_nA1 || indice == m_nA2 || indice == m_nB1 || indice == m_nB2;
}

namespace {

struct AreteContour {
    NCVecteur2D p, q;
    int contour;
};

bool Croissante(const std::vector<float>& x)
{
    // The negated <= makes a NaN line fail the test; equal neighbours pass, which is enough for
    // the binary searches in Colonnes.
    for (size_t k = 0; k + 1 < x.size(); ++k)
        if (!(x[k] <= x[k + 1])) return false;
    return true;
}

// The cell columns [premiere, derniere] that an edge's u-range [a, b] can reach: those with
// u[i] <= b and u[i + 1] >= a. Unsorted lines or a NaN give every column.
void Colonnes(const std::vector<float>& u, bool croissante, float a, float b, int& premiere, int& derniere)
{
    const int colonnes = int(u.size()) - 1;
    premiere = 0;
    derniere = colonnes - 1;
    if (!croissante || std::isnan(a) || std::isnan(b)) return;
    // With u = {0, 1, 2, 3}, a = 1 and b = 1.5 this gives columns 0 to 1: column 0 counts because
    // its right line touches a. A range wholly outside the grid gives premiere > derniere, hence
    // no column.
    premiere = int(std::lower_bound(u.begin() + 1, u.end(), a) - (u.begin() + 1));
    derniere = int(std::upper_bound(u.begin(), u.end() - 1, b) - u.begin()) - 1;
}

} // namespace

void CoupesCellulesGrille(const std::vector<float>& u, const std::vector<float>& v,
                          const std::vector<NCNoeudGrille>& noeuds, int n,
                          NCListeTabFixe<NCFacetSommetBord>* const* contours, std::vector<int>& coupes)
{
    const int NU = int(u.size());
    const int NV = int(v.size());
    coupes.assign(size_t(NU) * size_t(NV), 0);
    // Leaves here with all zeros; past this point NU - 1 is at least 1 and each node index is
    // within noeuds.
    if (NU < 2 || NV < 2 || noeuds.size() < coupes.size()) return;

    // Edges binned by cell column, in contour then edge order within each column.
    const bool croissante = Croissante(u);
    std::vector<std::vector<AreteContour>> parColonne(size_t(NU - 1));
    for (int k = 0; k < n; ++k) {
        NCListeTabFixe<NCFacetSommetBord>& ct = *contours[k];
        const UINT nb = ct.GetNombre();
        // Only consecutive points form an edge, so a contour is closed here only when its list
        // repeats the first point at the end.
        for (UINT m = 0; m + 1 < nb; ++m) {
            const AreteContour arete{ct.Element(m)->m_UV, ct.Element(m + 1)->m_UV, k};
            int premiere = 0, derniere = -1;
            Colonnes(u, croissante, std::min(arete.p.x, arete.q.x), std::max(arete.p.x, arete.q.x), premiere, derniere);
            for (int i = premiere; i <= derniere; ++i) parColonne[size_t(i)].push_back(arete);
        }
    }

    auto N = [&](int i, int j) -> const NCNoeudGrille& { return noeuds[size_t(i) * size_t(NV) + size_t(j)]; };
    for (int i = 0; i + 1 < NU; ++i) {
        const std::vector<AreteContour>& aretes = parColonne[size_t(i)];
        for (int j = 0; j + 1 < NV; ++j) {
            const NCNoeudGrille& a = N(i, j);
            const NCNoeudGrille& b = N(i + 1, j);
            const NCNoeudGrille& c = N(i + 1, j + 1);
            const NCNoeudGrille& d = N(i, j + 1);
            if (!a.m_bInterieur || !b.m_bInterieur || !c.m_bInterieur || !d.m_bInterieur) continue;
            const float u0 = u[size_t(i)], u1 = u[size_t(i + 1)];
            const float v0 = v[size_t(j)], v1 = v[size_t(j + 1)];
            const NCSegment2D cotes[4] = {NCSegment2D(a.m_UV, b.m_UV), NCSegment2D(b.m_UV, c.m_UV),
                                          NCSegment2D(c.m_UV, d.m_UV), NCSegment2D(d.m_UV, a.m_UV)};
            int coupe = 0;
            for (size_t e = 0; e < aretes.size() && !coupe; ++e) {
                const NCVecteur2D& p = aretes[e].p;
                const NCVecteur2D& q = aretes[e].q;
                // Strict comparisons: an edge that merely touches the cell's border still goes to
                // the exact test.
                if ((p.x < u0 && q.x < u0) || (p.x > u1 && q.x > u1) || (p.y < v0 && q.y < v0) ||
                    (p.y > v1 && q.y > v1))
                    continue;
                const NCSegment2D arete(p, q);
                NCVecteur2D x;
                for (const NCSegment2D& cote : cotes)
                    if (IntersectionSegments2D(arete, cote, x)) {
                        // Shifted by one so that 0 keeps meaning uncut: contour 0 is stored as 1.
                        coupe = aretes[e].contour + 1;
                        break;
                    }
            }
            coupes[size_t(i) * size_t(NV) + size_t(j)] = coupe;
        }
    }
}
