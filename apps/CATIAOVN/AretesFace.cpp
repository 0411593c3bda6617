// The boundary edges of faces: sampled polylines (older variant) or pole arcs (newer) in the
// support's parameters, each edge oriented after the edge written before it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

// One arc of an edge block: its interval, support patch, coefficients (u then v) and sample
// count.
struct ArcArete {
    double t0 = 0.0, t1 = 1.0;
    int p = 1, q = 1, m = 2;
    std::vector<double> uv; // n pairs (u_j, v_j)
};

bool ArcsArete(SessionCatia& s, int arete, std::vector<ArcArete>& arcs)
{
    arcs.clear();
    std::vector<EmplacementCatia> b;
    int erreur = 0, taille = 0;
    girsiz(&s.NUM_M, &arete, &taille, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return false;
    }
    b.assign(size_t(std::max(taille, 0)), EmplacementCatia{});
    if (taille > 0) girmat(&s.NUM_M, &arete, &taille, b.data(), &erreur);
    if (erreur) interceptErreur(s, erreur);
    if (b.size() < 4) return false;
    const int f = b[0].i[0], l = b[0].i[1], N = b[3].i[0];
    if (f < 1 || l < f || N < 1) return false;
    for (int k = f; k <= l; ++k) {
        size_t rang = 0;
        if (!PositionArc(b, k, N, rang)) return false;
        ArcArete a;
        const int n = b[rang].i[1];
        a.m = b[rang].i[2];
        if (n < 1 || n > kPolesMax || b[rang].i[0] < 2 + 2 * n) return false;
        a.p = b[rang + 1].i[0];
        a.q = b[rang + 1].i[1];
        if (k == f) a.t0 = b[1].d;
        if (k == l) a.t1 = b[2].d;
        for (int j = 0; j < n; ++j) {
            a.uv.push_back(b[rang + 2 + size_t(j)].d);
            a.uv.push_back(b[rang + 2 + size_t(n + j)].d);
        }
        arcs.push_back(a);
    }
    return true;
}

double Distance(const double* a, const double* b)
{
    double d[3];
    vec_diff(a, b, d);
    return vec_len(d);
}

// Whether the edge runs in its own direction after the previous one (ends A, B), from its
// sampled start S and end E.
bool Direct(const double S[3], const double E[3], const edge_ends& precedent)
{
    const double dSA = Distance(S, precedent.debut), dSB = Distance(S, precedent.fin);
    const double dEA = Distance(E, precedent.debut), dEB = Distance(E, precedent.fin);
    const double dS = dSA - dSB > 0.001 ? dSB : dSA;
    const double dE = dEA - dEB > 0.001 ? dEB : dEA;
    return dS < dE;
}

} // namespace

std::vector<uv_polyline> catia_12(SessionCatia& s, int arete)
{
    std::vector<ArcArete> arcs;
    if (!ArcsArete(s, arete, arcs)) return {};
    std::vector<uv_polyline> lignes;
    for (const ArcArete& a : arcs) {
        // At least two samples: the ends of the arc.
        const int m = std::max(a.m, 2);
        uv_polyline l;
        for (int r = 0; r < m; ++r) {
            const double t = a.t0 + double(r) * (a.t1 - a.t0) / double(m - 1);
            float uv[2];
            vec_coef(int(a.uv.size() / 2), a.uv.data(), t, uv);
            l.uv.push_back(uv[0] + float(a.p - 1));
            l.uv.push_back(uv[1] + float(a.q - 1));
        }
        lignes.push_back(l);
    }
    return lignes;
}

std::vector<pole_arc> catia_12_2000(SessionCatia& s, int arete)
{
    std::vector<ArcArete> arcs;
    if (!ArcsArete(s, arete, arcs)) return {};
    std::vector<pole_arc> r;
    for (const ArcArete& a : arcs) {
        pole_arc p;
        const int n = int(a.uv.size() / 2);
        double c[kPolesMax][3] = {};
        for (int j = 0; j < n; ++j) {
            c[j][0] = a.uv[size_t(2 * j)];
            c[j][1] = a.uv[size_t(2 * j + 1)];
        }
        c[0][0] += a.p - 1;
        c[0][1] += a.q - 1;
        polcpol(&c[0][0], n, &p.poles[0][0]);
        p.n = n;
        p.t0 = a.t0;
        p.t1 = a.t1;
        r.push_back(p);
    }
    return r;
}

void catia_extrem_edge(SessionCatia& s, int arete, edge_ends& bouts)
{
    const std::vector<uv_polyline> l = catia_12(s, arete);
    bouts = edge_ends();
    if (l.empty() || l.front().uv.empty() || l.back().uv.empty()) return;
    bouts.debut[0] = l.front().uv[0];
    bouts.debut[1] = l.front().uv[1];
    bouts.fin[0] = l.back().uv[l.back().uv.size() - 2];
    bouts.fin[1] = l.back().uv.back();
}

void catia_write_edge(SessionCatia& s, int arete, edge_ends& bouts)
{
    std::vector<uv_polyline> l = catia_12(s, arete);
    if (l.empty()) return;
    edge_ends e;
    catia_extrem_edge(s, arete, e);
    const bool direct = Direct(e.debut, e.fin, bouts);
    if (!direct) {
        std::reverse(l.begin(), l.end());
        for (uv_polyline& p : l)
            for (size_t i = 0, j = p.uv.size() - 2; i < j; i += 2, j -= 2) {
                std::swap(p.uv[i], p.uv[j]);
                std::swap(p.uv[i + 1], p.uv[j + 1]);
            }
        std::swap(e.debut, e.fin);
    }
    for (const uv_polyline& p : l) {
        const int32_t m = int32_t(p.uv.size() / 2);
        EcritMots(s, &m, 1);
        std::vector<double> d(p.uv.begin(), p.uv.end());
        EcritReels(s, d.data(), int(d.size()));
    }
    bouts = e;
    s.CONT_NEDGE_VAL += int(l.size());
}

void catia_write_edge_2000(SessionCatia& s, int couche, int arete, edge_ends& bouts)
{
    std::vector<pole_arc> arcs = catia_12_2000(s, arete);
    if (arcs.empty()) return;
    edge_ends e;
    catia_extrem_edge(s, arete, e);
    const bool direct = Direct(e.debut, e.fin, bouts);
    if (!direct) {
        std::reverse(arcs.begin(), arcs.end());
        for (pole_arc& a : arcs) {
            for (int i = 0, j = a.n - 1; i < j; ++i, --j)
                for (int k = 0; k < 3; ++k) std::swap(a.poles[i][k], a.poles[j][k]);
            const double t0 = a.t0;
            a.t0 = 1.0 - a.t1;
            a.t1 = 1.0 - t0;
        }
        std::swap(e.debut, e.fin);
    }
    for (const pole_arc& a : arcs) write_cpole(s, couche, a);
    bouts = e;
    s.CONT_NEDGE_VAL += int(arcs.size());
}

void catia_change_nedge(SessionCatia& s)
{
    ReecritMot(s, s.CONT_NEDGE_POS, s.CONT_NEDGE_VAL);
    s.CONT_NEDGE_VAL = 0;
}
