#include "engines/kit/dexel/NCSectionDexel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engines/kit/dexel/NCMaillageDexel.h"
#include "engines/kit/dexel/NCSolideDexel.h"

std::vector<NCSectionDexel::Contour> NCSectionDexel::Coupe(const NCSolideDexel& solide, const double point[3],
                                                           const double normale[3])
{
    std::vector<Contour> contours;
    const NCReseauDexel& R = solide.Reseau();
    if (!R.Valide()) return contours;
    const double n = std::sqrt(normale[0] * normale[0] + normale[1] * normale[1] + normale[2] * normale[2]);
    if (n < 1e-12) return contours;
    const double N[3] = {normale[0] / n, normale[1] / n, normale[2] / n};
    const double d0 = N[0] * point[0] + N[1] * point[1] + N[2] * point[2];
    const double h = R.cellule;
    // An edge of the mesh is named by its two vertices' keys; a crossing goes from the edge
    // where a triangle enters the plane's positive side to the edge where it leaves it.
    using Arete = std::pair<int64_t, int64_t>;
    std::map<Arete, std::pair<Arete, std::array<double, 3>>> suivante;
    NCMaillageBloc bloc;
    NCBrouillonMaillage brouillon;
    for (int bk = 0; bk < solide.NombreBlocs(2); ++bk)
        for (int bj = 0; bj < solide.NombreBlocs(1); ++bj)
            for (int bi = 0; bi < solide.NombreBlocs(0); ++bi) {
                // The block's mesh lies within the window it reads: does the plane pass through?
                int lo[3], hi[3];
                solide.FenetreBloc(bi, bj, bk, lo, hi);
                double dmin = 1e300, dmax = -1e300;
                for (int c = 0; c < 8; ++c) {
                    const double p[3] = {R.Coordonnee(0, double((c & 1) ? hi[0] : lo[0])),
                                         R.Coordonnee(1, double((c & 2) ? hi[1] : lo[1])),
                                         R.Coordonnee(2, double((c & 4) ? hi[2] : lo[2]))};
                    const double d = N[0] * p[0] + N[1] * p[1] + N[2] * p[2] - d0;
                    dmin = std::min(dmin, d);
                    dmax = std::max(dmax, d);
                }
                if (dmin > h || dmax < -h) continue;
                if (!NCMaillageDexel::MailleBloc(solide, bi, bj, bk, bloc, brouillon)) continue;
                auto distance = [&](int v) {
                    const float* p = &bloc.sommets[3 * size_t(v)];
                    const double d = N[0] * p[0] + N[1] * p[1] + N[2] * p[2] - d0;
                    return d == 0.0 ? 1e-12 : d; // a vertex on the plane counts as above it
                };
                for (size_t t = 0; t < bloc.NombreTriangles(); ++t) {
                    const int v[3] = {bloc.triangles[3 * t], bloc.triangles[3 * t + 1], bloc.triangles[3 * t + 2]};
                    const double d[3] = {distance(v[0]), distance(v[1]), distance(v[2])};
                    // Along the triangle's own turn: the edge going from below to above, and
                    // the one going from above to below.
                    int entre = -1, sort = -1;
                    for (int e = 0; e < 3; ++e) {
                        const double a = d[e], b = d[(e + 1) % 3];
                        if (a < 0 && b > 0) entre = e;
                        if (a > 0 && b < 0) sort = e;
                    }
                    if (entre < 0 || sort < 0) continue;
                    auto cle = [&](int e) {
                        const int64_t a = bloc.cles[size_t(v[e])], b = bloc.cles[size_t(v[(e + 1) % 3])];
                        return Arete(std::min(a, b), std::max(a, b));
                    };
                    auto coupe = [&](int e) {
                        const float* a = &bloc.sommets[3 * size_t(v[e])];
                        const float* b = &bloc.sommets[3 * size_t(v[(e + 1) % 3])];
                        const double s = d[e] / (d[e] - d[(e + 1) % 3]);
                        return std::array<double, 3>{a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]),
                                                     a[2] + s * (b[2] - a[2])};
                    };
                    // The contour runs with material on its left seen along the normal: from
                    // the leaving edge to the entering one.
                    suivante[cle(sort)] = {cle(entre), coupe(sort)};
                }
            }
    while (!suivante.empty()) {
        Contour c;
        Arete debut = suivante.begin()->first;
        Arete a = debut;
        while (true) {
            const auto it = suivante.find(a);
            if (it == suivante.end()) break;
            c.push_back(it->second.second);
            const Arete b = it->second.first;
            suivante.erase(it);
            a = b;
            if (a == debut) break;
        }
        if (c.size() >= 3) contours.push_back(std::move(c));
    }
    return contours;
}

double NCSectionDexel::Longueur(const Contour& c)
{
    double l = 0.0;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        l += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
    }
    return l;
}
