// The grid path of a domain triangulation: grid nodes safely inside the contour, covered
// cells emitted as quadrangles, and the strip between the contour and the border ring of
// the covered cells cut into polygons for the polygon triangulation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/profiles/NCSegment2D.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCClasseurContour.h"
#include "geometry/tessellation/NCContourNode.h"
#include "geometry/tessellation/NCNoeudGrille.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/NCTriangulationEtat.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

using Contour = NCListeTabFixe<NCFacetSommetBord>;
using Anneau = NCListeTabFixe<NCContourNode>;

// The nodes of one attempt, flat by i * NV + j, and the cut-cell table (contour place + 1).
struct Grille {
    int NU = 0;
    int NV = 0;
    std::vector<float> u, v;
    std::vector<NCNoeudGrille> noeuds;
    std::vector<int> coupees;
    int premierBord = -1;
    int nombreBord = 0;

    Grille(NCListeTabFixe<float>& lu, NCListeTabFixe<float>& lv)
    {
        for (UINT i = 0; i < lu.GetNombre(); ++i) u.push_back(*lu.Element(i));
        for (UINT j = 0; j < lv.GetNombre(); ++j) v.push_back(*lv.Element(j));
        NU = int(u.size());
        NV = int(v.size());
        noeuds.resize(size_t(NU) * size_t(NV));
        coupees.assign(size_t(NU) * size_t(NV), 0);
    }
    NCNoeudGrille& N(int k) { return noeuds[size_t(k)]; }
    NCNoeudGrille& N(int i, int j) { return noeuds[size_t(i) * size_t(NV) + size_t(j)]; }
    int Coupee(int i, int j) const
    {
        if (i < 0 || j < 0 || i >= NU - 1 || j >= NV - 1) return 0;
        return coupees[size_t(i) * size_t(NV) + size_t(j)];
    }
    bool Utilise(int i, int j) { return i >= 0 && j >= 0 && i < NU && j < NV && N(i, j).m_bUtilise; }
};

// The pairs one grid triangulation may test, counted into the triangulation's m_fTravailGrille
// as they are granted. Past it the grid path gives way to the boundary path: a domain whose
// grid is huge beside its contour (a parameter range no part needs) would take hours.
class Budget {
public:
    explicit Budget(double& pris) : m_pris(pris) { m_pris = 0.0; }
    bool Prend(double n)
    {
        m_reste -= n;
        if (m_reste < 0.0) return false;
        m_pris += n;
        return true;
    }
    bool Epuise() const { return m_reste < 0.0; }

private:
    double m_reste = NCTriangulation::TRAVAIL_GRILLE_MAX;
    double& m_pris;
};

NCVecteur3D NormaleUnitaire(NCVecteur3D n)
{
    n.NormaliseNonNul();
    return n;
}

// Nodes inside the outer contour by a margin of about 0.1 in space; coincident neighbours
// (a pole) share one vertex. The contour tests go by batches: the nodes, then the four
// probes around each node found inside.
void ClasseNoeuds(NCTriangulation& t, Grille& g, Contour& ext, const float pu[2], const float pv[2], float du, float dv)
{
    NCSurface* s = t.m_pSurface;
    const NCClasseurContour classeur(ext);
    std::vector<int> candidats;
    std::vector<NCVecteur2D> points;
    for (int i = 0; i < g.NU; ++i)
        for (int j = 0; j < g.NV; ++j) {
            NCNoeudGrille& n = g.N(i, j);
            const float u = g.u[size_t(i)];
            const float v = g.v[size_t(j)];
            n.m_UV.Set(u, v);
            if (u < pu[0] || u > pu[1] || v < pv[0] || v > pv[1]) continue;
            candidats.push_back(i * g.NV + j);
            points.push_back(n.m_UV);
        }
    std::vector<char> dedans;
    classeur.Classe(points, dedans);

    struct Sonde {
        int k;
        NCVecteur3D p, normale;
    };
    std::vector<Sonde> sondes;
    points.clear();
    for (size_t c = 0; c < candidats.size(); ++c) {
        if (!dedans[c]) continue;
        Sonde sd{candidats[c], {}, {}};
        const float u = g.N(sd.k).m_UV.x;
        const float v = g.N(sd.k).m_UV.y;
        NCVecteur3D q;
        s->CalculePoint(u, v, sd.p, &sd.normale);
        s->CalculePoint(u + du, v + dv, q, nullptr);
        const float d = sd.p.Distance(q);
        float eu = du, ev = dv;
        if (d > 0.1f) {
            eu = du * 0.1f / d;
            ev = dv * 0.1f / d;
        }
        points.emplace_back(u + eu, v);
        points.emplace_back(u - eu, v);
        points.emplace_back(u, v + ev);
        points.emplace_back(u, v - ev);
        sondes.push_back(sd);
    }
    classeur.Classe(points, dedans);

    for (size_t c = 0; c < sondes.size(); ++c) {
        if (!dedans[4 * c] || !dedans[4 * c + 1] || !dedans[4 * c + 2] || !dedans[4 * c + 3]) continue;
        const Sonde& sd = sondes[c];
        const int i = sd.k / g.NV;
        const int j = sd.k % g.NV;
        NCNoeudGrille& n = g.N(sd.k);
        const NCVecteur3D& p = sd.p;
        n.m_bInterieur = 1;
        n.m_PN.m_Point = p;
        auto partage = [&](NCNoeudGrille& voisin) {
            if (!voisin.m_bInterieur || !(voisin.m_PN.m_Point.Distance(p) < 0.0001f)) return;
            n.m_ID = voisin.m_ID;
            n.m_PN = voisin.m_PN;
        };
        if (i > 0) partage(g.N(i - 1, j));
        if (n.m_ID.m_nId2 == -1 && j > 0) partage(g.N(i, j - 1));
        if (n.m_ID.m_nId2 == -1) {
            n.m_ID = NCSommetID(-1, t.NouveauNumeroSommet());
            n.m_PN.m_bNormaleValide = 1;
            n.m_PN.m_Normale = NormaleUnitaire(sd.normale);
        }
    }
}

// Cells whose corners are inside and whose sides no contour edge crosses; their number.
int CouvreCellules(NCTriangulation::EtatDomaine& e, Grille& g)
{
    std::vector<int> coupes;
    CoupesCellulesGrille(g.u, g.v, g.noeuds, e.n, e.contours, coupes);
    int couvertes = 0;
    for (int i = 0; i + 1 < g.NU; ++i)
        for (int j = 0; j + 1 < g.NV; ++j) {
            NCNoeudGrille& a = g.N(i, j);
            NCNoeudGrille& b = g.N(i + 1, j);
            NCNoeudGrille& c = g.N(i + 1, j + 1);
            NCNoeudGrille& d = g.N(i, j + 1);
            if (!a.m_bInterieur || !b.m_bInterieur || !c.m_bInterieur || !d.m_bInterieur) continue;
            const int coupe = coupes[size_t(i) * size_t(g.NV) + size_t(j)];
            if (coupe) {
                g.coupees[size_t(i) * size_t(g.NV) + size_t(j)] = coupe;
                continue;
            }
            ++a.m_nCellulesPlusU;
            ++a.m_nCellulesPlusV;
            ++b.m_nCellulesMoinsU;
            ++b.m_nCellulesPlusV;
            ++c.m_nCellulesMoinsU;
            ++c.m_nCellulesMoinsV;
            ++d.m_nCellulesPlusU;
            ++d.m_nCellulesMoinsV;
            a.m_bUtilise = b.m_bUtilise = c.m_bUtilise = d.m_bUtilise = 1;
            ++couvertes;
        }
    return couvertes;
}

// Used nodes next to an uncovered cell; those facing the contour (an unused neighbour or a
// cell cut by it) carry its bit and are counted.
void MarqueBords(Grille& g)
{
    g.premierBord = -1;
    g.nombreBord = 0;
    const int total = g.NU * g.NV;
    for (int k = 0; k < total; ++k) {
        NCNoeudGrille& n = g.N(k);
        if (!n.m_bUtilise) continue;
        if (n.m_nCellulesPlusU == 2 && n.m_nCellulesMoinsU == 2 && n.m_nCellulesPlusV == 2 && n.m_nCellulesMoinsV == 2)
            continue;
        n.m_bBord = 1;
        const int i = k / g.NV;
        const int j = k % g.NV;
        bool face = false;
        for (int di = -1; di <= 1 && !face; ++di)
            for (int dj = -1; dj <= 1 && !face; ++dj)
                if ((di || dj) && !g.Utilise(i + di, j + dj)) face = true;
        if (g.Coupee(i - 1, j - 1) == 1 || g.Coupee(i - 1, j) == 1 || g.Coupee(i, j - 1) == 1 || g.Coupee(i, j) == 1)
            face = true;
        if (!face) continue;
        n.m_MasqueContours |= 1u;
        ++g.nombreBord;
        if (g.premierBord < 0) g.premierBord = k;
    }
}

NCContourNode NoeudAnneau(Grille& g, int k, int entree)
{
    NCNoeudGrille& n = g.N(k);
    NCContourNode c;
    c.m_ID = n.m_ID;
    c.m_UV = n.m_UV;
    c.m_nLien = k;
    c.m_nCoteEntree = entree;
    c.m_PN = n.m_PN;
    return c;
}

// Walks the border of the covered cells from the first border node; true when the ring
// comes back to it with every border node (a pinch node twice).
bool MarcheAnneau(Grille& g, Anneau& anneau, std::vector<char>& atteint)
{
    for (NCNoeudGrille& n : g.noeuds) n.m_nA1 = n.m_nA2 = n.m_nB1 = n.m_nB2 = -1;
    const int total = g.NU * g.NV;
    const int NV = g.NV;
    const int depart = g.premierBord;
    AjouteCopie(anneau, NoeudAnneau(g, depart, 0));
    atteint[size_t(depart)] = 1;
    int j = depart;
    while (int(anneau.GetNombre()) <= g.nombreBord + 1) {
        NCNoeudGrille& nj = g.N(j);
        int suivant = -1, sortie = 0, entree = 0;
        auto essaie = [&](bool possible, int k, int compte, int s, int en) {
            if (suivant >= 0 || !possible || compte != 1) return;
            NCNoeudGrille& nk = g.N(k);
            if (nk.EstLie(j) || !(nk.m_MasqueContours & 1u)) return;
            suivant = k;
            sortie = s;
            entree = en;
        };
        essaie(j > 0, j - 1, nj.m_nCellulesMoinsV, 3, 4);
        essaie(j < total - NV - 1, j + NV, nj.m_nCellulesPlusU, 2, 1);
        essaie(j % NV < NV - 1, j + 1, nj.m_nCellulesPlusV, 4, 3);
        essaie(j >= NV, j - NV, nj.m_nCellulesMoinsU, 1, 2);
        if (suivant < 0) break;
        nj.AjouteLienB(suivant);
        NCNoeudGrille& ns = g.N(suivant);
        ns.AjouteLienA(j);
        if (ns.LiensAComplets()) ++g.nombreBord;
        anneau.Element(anneau.GetNombre() - 1)->m_nCoteSortie = sortie;
        AjouteCopie(anneau, NoeudAnneau(g, suivant, entree));
        atteint[size_t(suivant)] = 1;
        j = suivant;
    }
    const int n = int(anneau.GetNombre());
    return n == g.nombreBord + 1 && anneau.Element(UINT(n - 1))->m_nLien == depart;
}

// Which way to refine after a ring failure: border nodes the ring did not reach, counted
// outside its u-range (cu) and outside its v-range (cv).
void CompteNonAtteints(Grille& g, Anneau& anneau, const std::vector<char>& atteint, int& cu, int& cv)
{
    float u0 = 1000.0f, u1 = -1000.0f, v0 = 1000.0f, v1 = -1000.0f;
    for (UINT k = 0; k < anneau.GetNombre(); ++k) {
        const NCVecteur2D& p = anneau.Element(k)->m_UV;
        u0 = std::min(u0, p.x);
        u1 = std::max(u1, p.x);
        v0 = std::min(v0, p.y);
        v1 = std::max(v1, p.y);
    }
    cu = cv = 0;
    const int total = g.NU * g.NV;
    for (int k = 0; k < total; ++k) {
        NCNoeudGrille& n = g.N(k);
        if (!n.m_bBord || !(n.m_MasqueContours & 1u) || atteint[size_t(k)]) continue;
        if (n.m_UV.x < u0 || n.m_UV.x > u1) ++cu;
        if (n.m_UV.y < v0 || n.m_UV.y > v1) ++cv;
    }
}

void Tourne(Anneau& anneau, int debut)
{
    const UINT n = anneau.GetNombre();
    if (debut <= 0 || UINT(debut) >= n) return;
    std::vector<NCContourNode> copie;
    for (UINT k = 0; k < n; ++k) copie.push_back(*anneau.Element((UINT(debut) + k) % n));
    for (UINT k = 0; k < n; ++k) *anneau.Element(k) = copie[k];
}

bool Croisent(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& c, const NCVecteur2D& d)
{
    NCVecteur2D x;
    return IntersectionSegments2D(NCSegment2D(a, b), NCSegment2D(c, d), x);
}

// The edges (r, r + 1) of the ring by the cells of a uniform grid over the ring's box that
// their boxes touch, so that a link is tested against the edges near it only: every edge it
// crosses shares a cell with it. About one cell an edge.
class CellulesAnneau {
public:
    CellulesAnneau(Anneau& anneau, Budget& budget) : m_anneau(anneau), m_budget(budget)
    {
        const int K = int(anneau.GetNombre());
        if (K < 2) return;
        m_min = m_max = anneau.Element(0)->m_UV;
        for (int r = 1; r < K; ++r) {
            const NCVecteur2D& p = anneau.Element(UINT(r))->m_UV;
            m_min.x = std::min(m_min.x, p.x);
            m_min.y = std::min(m_min.y, p.y);
            m_max.x = std::max(m_max.x, p.x);
            m_max.y = std::max(m_max.y, p.y);
        }
        m_n = std::max(1, int(std::sqrt(double(K))));
        m_cellules.assign(size_t(m_n) * size_t(m_n), {});
        for (int r = 0; r + 1 < K; ++r) {
            int x0, y0, x1, y1;
            Cases(anneau.Element(UINT(r))->m_UV, anneau.Element(UINT(r + 1))->m_UV, x0, y0, x1, y1);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) m_cellules[size_t(y) * size_t(m_n) + size_t(x)].push_back(r);
        }
        m_vu.assign(size_t(K), -1);
    }
    // Whether the segment a-b crosses a ring edge other than those that end at node qi; true
    // too once the budget is spent.
    bool Croise(const NCVecteur2D& a, const NCVecteur2D& b, int qi)
    {
        if (m_budget.Epuise()) return true;
        if (m_cellules.empty()) return false;
        ++m_passe;
        int x0, y0, x1, y1;
        Cases(a, b, x0, y0, x1, y1);
        // The cells of the link's box cost a test each, as the edges met in them.
        if (!m_budget.Prend(double(y1 - y0 + 1) * double(x1 - x0 + 1))) return true;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int r : m_cellules[size_t(y) * size_t(m_n) + size_t(x)]) {
                    if (m_vu[size_t(r)] == m_passe || r == qi || r + 1 == qi) continue;
                    m_vu[size_t(r)] = m_passe;
                    if (!m_budget.Prend(1.0)) return true;
                    if (Croisent(a, b, m_anneau.Element(UINT(r))->m_UV, m_anneau.Element(UINT(r + 1))->m_UV))
                        return true;
                }
        return false;
    }

private:
    int Case(float v, float min, float max) const
    {
        if (!(max > min)) return 0;
        const double c = double(v - min) / double(max - min) * m_n;
        return int(std::clamp(c, 0.0, double(m_n - 1)));
    }
    void Cases(const NCVecteur2D& a, const NCVecteur2D& b, int& x0, int& y0, int& x1, int& y1) const
    {
        x0 = Case(std::min(a.x, b.x), m_min.x, m_max.x);
        x1 = Case(std::max(a.x, b.x), m_min.x, m_max.x);
        y0 = Case(std::min(a.y, b.y), m_min.y, m_max.y);
        y1 = Case(std::max(a.y, b.y), m_min.y, m_max.y);
    }

    Anneau& m_anneau;
    Budget& m_budget;
    NCVecteur2D m_min, m_max;
    int m_n = 0;
    std::vector<std::vector<int>> m_cellules;
    std::vector<int> m_vu;
    int m_passe = 0;
};

// Each ring node is linked to the nearest contour point in its outward sector, when the
// link leaves the contour inwards and crosses neither the ring nor the contour. False when
// the budget is spent.
bool LieAnneau(NCTriangulation& t, NCTriangulation::EtatDomaine& e, Anneau& anneau, float du, float dv, Budget& budget)
{
    Contour& ext = *e.contours[0];
    const UINT nc = ext.GetNombre();
    const int K = int(anneau.GetNombre());
    if (!budget.Prend(double(K) * double(nc))) return false;
    // The contour by place: every ring node walks all of it.
    std::vector<NCFacetSommetBord*> points(nc);
    for (UINT k = 0; k < nc; ++k) {
        points[k] = ext.Element(k);
        points[k]->m_nTravail = -1;
    }
    for (int qi = 0; qi < K; ++qi) {
        NCContourNode& q = *anneau.Element(UINT(qi));
        q.m_nLien = -1;
        q.m_nCodeLien = -1;
        if (nc < 3) continue;
        float meilleur = 10000.0f;
        for (UINT k = 0; k < nc; ++k) {
            const NCFacetSommetBord& p = *points[k];
            int code = 0;
            SecteurNoeud(p, q, du, dv, code);
            if (code != 3) continue;
            // The link is a straight line in parameters: on a surface closed on itself a
            // point near in space may lie across the seam, and the link would then cross the
            // whole domain. Its length is measured through the surface point at its middle,
            // which is never shorter than the distance, so only closer points are evaluated.
            if (!(p.m_PN.m_Point.Distance(q.m_PN.m_Point) < meilleur)) continue;
            NCVecteur3D milieu;
            const NCVecteur2D m = (p.m_UV + q.m_UV) * 0.5f;
            t.m_pSurface->CalculePoint(m.x, m.y, milieu, nullptr);
            const float d = q.m_PN.m_Point.Distance(milieu) + milieu.Distance(p.m_PN.m_Point);
            if (!(d < meilleur)) continue;
            meilleur = d;
            q.m_nLien = k + 1 == nc ? 0 : int(k);
            q.m_fLongueurLien = p.m_PN.m_Point.Distance(q.m_PN.m_Point);
            q.m_nCodeLien = code;
        }
    }
    CellulesAnneau cellules(anneau, budget);
    for (int qi = 0; qi < K; ++qi) {
        NCContourNode& q = *anneau.Element(UINT(qi));
        if (q.m_nLien < 0) continue;
        const int ia = q.m_nLien;
        NCFacetSommetBord& a = *ext.Element(UINT(ia));
        const NCFacetSommetBord& am = *ext.Element(ia == 0 ? nc - 2 : UINT(ia - 1));
        const NCFacetSommetBord& ap = *ext.Element(UINT(ia + 1) >= nc - 1 ? 0 : UINT(ia + 1));
        bool libre = TourneAGauche(am.m_UV, a.m_UV, q.m_UV) && TourneAGauche(a.m_UV, ap.m_UV, q.m_UV);
        if (libre && cellules.Croise(q.m_UV, a.m_UV, qi)) libre = false;
        if (libre) libre = NCTriangulation::LienLibre(q.m_UV, a, e.n, e.contours);
        if (!libre) {
            q.m_nLien = -1;
            continue;
        }
        a.m_nTravail = qi;
    }
    return !budget.Epuise();
}

// Crossing links: one node takes the other's point when the sector test allows exactly one
// way, otherwise both are dropped. Past a bound on the restarts, crossings only drop links.
// False when the budget is spent.
bool DecroiseLiens(Contour& ext, Anneau& anneau, float du, float dv, Budget& budget)
{
    const int K = int(anneau.GetNombre());
    int reprises = 0;
    const int reprisesMax = 10 * K + 100;
    bool recommence = true;
    while (recommence) {
        recommence = false;
        for (int qi = 0; qi < K && !recommence; ++qi) {
            NCContourNode& q = *anneau.Element(UINT(qi));
            for (int ri = qi + 1; ri < K && q.m_nLien >= 0 && !recommence; ++ri) {
                NCContourNode& r = *anneau.Element(UINT(ri));
                if (r.m_nLien < 0 || r.m_nLien == q.m_nLien) continue;
                if (!budget.Prend(1.0)) return false;
                NCFacetSommetBord& a = *ext.Element(UINT(q.m_nLien));
                NCFacetSommetBord& b = *ext.Element(UINT(r.m_nLien));
                if (!Croisent(r.m_UV, b.m_UV, q.m_UV, a.m_UV)) continue;
                int codeAR = 0, codeBQ = 0;
                const bool ar = SecteurNoeud(a, r, du, dv, codeAR);
                const bool bq = SecteurNoeud(b, q, du, dv, codeBQ);
                if (ar != bq && reprises < reprisesMax) {
                    if (ar) {
                        r.m_nLien = q.m_nLien;
                        r.m_nCodeLien = codeAR;
                        r.m_fLongueurLien = a.m_PN.m_Point.Distance(r.m_PN.m_Point);
                        b.m_nTravail = a.m_nTravail;
                    } else {
                        q.m_nLien = r.m_nLien;
                        q.m_nCodeLien = codeBQ;
                        q.m_fLongueurLien = b.m_PN.m_Point.Distance(q.m_PN.m_Point);
                        a.m_nTravail = b.m_nTravail;
                    }
                    ++reprises;
                    recommence = true;
                    continue;
                }
                q.m_nLien = -1;
                r.m_nLien = -1;
            }
        }
    }
    return true;
}

NCSommet SommetBord(const NCFacetSommetBord& p)
{
    NCSommet s;
    s.m_ID = p.m_ID;
    s.m_UV = p.m_UV;
    s.m_PN = p.m_PN;
    s.m_nMarques = 1;
    return s;
}

NCSommet SommetAnneau(const NCContourNode& n)
{
    NCSommet s;
    s.m_ID = n.m_ID;
    s.m_UV = n.m_UV;
    s.m_PN = n.m_PN;
    s.m_nMarques = 0;
    return s;
}

// The refinement points of a link, as new vertices from the first end to the second.
std::vector<NCSommet> PointsLien(NCTriangulation& t, const NCVecteur3D& p0, const NCVecteur2D& uv0,
                                 const NCVecteur3D& p1, const NCVecteur2D& uv1)
{
    std::vector<NCSommet> points;
    if (!t.m_bRaffinement) return points;
    NCListeTabFixe<NCVecteur2D> uv(10);
    const int n = t.RaffineSegment({p0, uv0}, {p1, uv1}, &uv);
    for (int k = 0; k < n; ++k) {
        NCSommet s;
        s.m_ID = NCSommetID(-1, t.NouveauNumeroSommet());
        s.m_UV = *uv.Element(UINT(k));
        NCVecteur3D normale;
        t.m_pSurface->CalculePoint(s.m_UV.x, s.m_UV.y, s.m_PN.m_Point, &normale);
        s.m_PN.m_Normale = NormaleUnitaire(normale);
        s.m_PN.m_bNormaleValide = 1;
        s.m_nMarques = 0;
        points.push_back(s);
    }
    return points;
}

// The strip between contour and ring, one polygon between each pair of consecutive links.
// The ring starts at a node linked with code 3; its last entry repeats node 0.
void TriangulationBande(NCTriangulation& t, Contour& ext, Anneau& anneau, float du, float dv)
{
    const int nc = int(ext.GetNombre());
    const int m = nc - 1;
    const int s0 = anneau.Element(0)->m_nLien;
    std::vector<NCFacetSommetBord*> contour;
    for (int k = 0; k < m; ++k) contour.push_back(ext.Element(UINT((s0 + k) % m)));
    contour.push_back(ext.Element(UINT(s0)));

    const int n = int(anneau.GetNombre());
    for (int k = 0; k < n; ++k) {
        NCContourNode& q = *anneau.Element(UINT(k));
        if (q.m_nLien < 0) continue;
        q.m_nLien -= s0;
        if (q.m_nLien < 0) q.m_nLien += m;
    }
    for (int k = n - 1; k > 0; --k) {
        NCContourNode& q = *anneau.Element(UINT(k));
        if (q.m_nLien < 0) continue;
        if (q.m_nLien != 0) break;
        q.m_nLien = m;
    }
    NCContourNode fin = *anneau.Element(0);
    fin.m_nLien = m;
    AjouteCopie(anneau, fin);
    const int K = n;
    auto R = [&](int k) -> NCContourNode& { return *anneau.Element(UINT(k)); };

    std::vector<NCSommet> lienDepart, lienPrecedent;
    int a = 0, ca = 0;
    for (bool premier = true;; premier = false) {
        int b = -1, cb = -1;
        int k = a + 1;
        while (b < 0) {
            if (R(k).m_nLien < 0) {
                int x = k;
                while (x < K && R(x).m_nLien < 0) ++x;
                if (R(x).m_nLien < 0) {
                    b = K;
                    cb = m;
                    break;
                }
                while (x + 1 < K && R(x + 1).m_nLien == R(x).m_nLien) ++x;
                k = x;
            }
            NCContourNode& c = R(k);
            int code = 0;
            if (c.m_nLien < ca) {
                if (!SecteurNoeud(*contour[size_t(ca)], c, du, dv, code)) {
                    c.m_nLien = -1;
                    continue;
                }
                c.m_nLien = ca;
            }
            if (c.m_nLien == ca) {
                const NCVecteur2D& o = contour[size_t(ca)]->m_UV;
                NCVecteur2D w1 = R(a).m_UV - o;
                NCVecteur2D w2 = c.m_UV - o;
                w1.NormaliseNonNul();
                w2.NormaliseNonNul();
                if (w1.x * w2.y - w1.y * w2.x > 0.0f) {
                    c.m_nLien = -1;
                    continue;
                }
            }
            b = k;
            cb = c.m_nLien;
        }

        NCListeTabFixe<NCSommet> polygone(50);
        for (int i = ca; i <= cb; ++i) AjouteCopie(polygone, SommetBord(*contour[size_t(i)]));
        std::vector<NCSommet> lienB;
        if (b != K) {
            const NCFacetSommetBord& p = *contour[size_t(cb)];
            lienB = PointsLien(t, p.m_PN.m_Point, p.m_UV, R(b).m_PN.m_Point, R(b).m_UV);
            for (const NCSommet& s : lienB) AjouteCopie(polygone, s);
        } else {
            for (auto it = lienDepart.rbegin(); it != lienDepart.rend(); ++it) AjouteCopie(polygone, *it);
        }
        for (int i = b; i >= a; --i) AjouteCopie(polygone, SommetAnneau(R(i)));
        if (premier) {
            const NCFacetSommetBord& p = *contour[size_t(ca)];
            lienDepart = PointsLien(t, R(a).m_PN.m_Point, R(a).m_UV, p.m_PN.m_Point, p.m_UV);
            for (const NCSommet& s : lienDepart) AjouteCopie(polygone, s);
        } else {
            for (auto it = lienPrecedent.rbegin(); it != lienPrecedent.rend(); ++it) AjouteCopie(polygone, *it);
        }
        lienPrecedent = lienB;
        if (polygone.GetNombre() > 2) t.TriangulePolygone(polygone, 3);
        if (b == K) return;
        a = b;
        ca = cb;
    }
}

// Every cell with covered cells on both sides of each corner, as one quadrangle; nodes on a
// crease lose their shared normal first.
void EmetCellules(NCTriangulation& t, Grille& g)
{
    for (int i = 0; i + 1 < g.NU; ++i)
        for (int j = 0; j + 1 < g.NV; ++j) {
            NCNoeudGrille& a = g.N(i, j);
            NCNoeudGrille& b = g.N(i + 1, j);
            NCNoeudGrille& c = g.N(i + 1, j + 1);
            NCNoeudGrille& d = g.N(i, j + 1);
            if (!a.m_nCellulesPlusU || !a.m_nCellulesPlusV || !b.m_nCellulesMoinsU || !b.m_nCellulesPlusV ||
                !c.m_nCellulesMoinsU || !c.m_nCellulesMoinsV || !d.m_nCellulesPlusU || !d.m_nCellulesMoinsV)
                continue;
            if (t.IsNoeudU(a.m_UV.x)) a.m_PN.m_bNormaleValide = d.m_PN.m_bNormaleValide = 0;
            if (t.IsNoeudU(b.m_UV.x)) b.m_PN.m_bNormaleValide = c.m_PN.m_bNormaleValide = 0;
            if (t.IsNoeudV(a.m_UV.y)) a.m_PN.m_bNormaleValide = b.m_PN.m_bNormaleValide = 0;
            if (t.IsNoeudV(d.m_UV.y)) d.m_PN.m_bNormaleValide = c.m_PN.m_bNormaleValide = 0;
            t.AjouteQuadrangle(a.m_ID.m_nId2, b.m_ID.m_nId2, c.m_ID.m_nId2, d.m_ID.m_nId2, a.m_PN, b.m_PN, c.m_PN,
                               d.m_PN);
        }
}

} // namespace

NCTriangulation::IssueGrille NCTriangulation::TriangulationGrille(EtatDomaine& e, unsigned int nu, unsigned int nv)
{
    if (!m_pSurface || e.n < 1) return IssueGrille::Limite;
    Contour& ext = *e.contours[0];
    Budget budget(m_fTravailGrille);
    for (int essai = 1;; ++essai) {
        m_pTriangles->Vide();
        LignesParametres(e, nu, nv);
        const size_t noeuds = size_t(e.valeursU.GetNombre()) * size_t(e.valeursV.GetNombre());
        // Past some thousands of lines one way, a grid only follows a parameter range no part
        // needs (thousands of turns): its ring would be as long, its links as many.
        if (e.valeursU.GetNombre() < 2 || e.valeursV.GetNombre() < 2 || noeuds > NOEUDS_GRILLE_MAX ||
            e.valeursU.GetNombre() > LIGNES_GRILLE_MAX || e.valeursV.GetNombre() > LIGNES_GRILLE_MAX)
            return IssueGrille::Limite;
        const float du = (e.plagesU[0][1] - e.plagesU[0][0]) / float(nu - 1);
        const float dv = (e.plagesV[0][1] - e.plagesV[0][0]) / float(nv - 1);
        Grille g(e.valeursU, e.valeursV);
        ClasseNoeuds(*this, g, ext, e.plagesU[0], e.plagesV[0], du, dv);

        if (CouvreCellules(e, g) == 0) {
            if (essai > 2) return IssueGrille::Repli;
            nu *= 2;
            nv *= 2;
            if (nu >= 1000 || nv >= 1000) return IssueGrille::Limite;
            continue;
        }
        MarqueBords(g);
        if (g.nombreBord == 0) {
            if (essai > 2) return IssueGrille::Repli;
            nu *= 2;
            nv *= 2;
            continue;
        }

        Anneau anneau(2000);
        std::vector<char> atteint(noeuds, 0);
        if (!MarcheAnneau(g, anneau, atteint)) {
            if (essai > 3) return IssueGrille::Repli;
            int cu = 0, cv = 0;
            CompteNonAtteints(g, anneau, atteint, cu, cv);
            if (cu <= cv) nu *= 2;
            if (cu >= cv) nv *= 2;
            continue;
        }
        // The ring's first node stands for its closing repetition too; both carry the full
        // pair of sides, so a reversal leaves a complete first node.
        const UINT nr = anneau.GetNombre();
        anneau.Element(0)->m_nCoteEntree = anneau.Element(nr - 1)->m_nCoteEntree;
        anneau.Element(nr - 1)->m_nCoteSortie = anneau.Element(0)->m_nCoteSortie;
        OrienteDirectNoeuds(anneau);
        Supprime(anneau, nr - 1);

        if (!LieAnneau(*this, e, anneau, du, dv, budget) || !DecroiseLiens(ext, anneau, du, dv, budget))
            return IssueGrille::Limite;
        int debut = -1;
        for (UINT k = 0; k < anneau.GetNombre() && debut < 0; ++k)
            if (anneau.Element(k)->m_nLien >= 0 && anneau.Element(k)->m_nCodeLien == 3) debut = int(k);
        if (debut < 0) return IssueGrille::Limite;
        Tourne(anneau, debut);
        TriangulationBande(*this, ext, anneau, du, dv);
        EmetCellules(*this, g);
        return IssueGrille::Faite;
    }
}
