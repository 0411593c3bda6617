#pragma once
// Test helper: the properties of a collision object's facets that tell whether it bounds a
// solid: edges used once (open) or more than twice, edges that both facets run the same
// way (inconsistent orientation), the enclosed volume (positive when the facets face
// outwards) and the area. Vertices closer than the weld distance count as one.
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCMaillageCol.h"

struct ProprietesMaillage {
    int facettes = 0;
    int sommets = 0;
    int aretesLibres = 0;
    int aretesMultiples = 0;
    int aretesMalOrientees = 0;
    double volume = 0.0;
    double aire = 0.0;
    // Largest distance from a facet's corners, edge midpoints and centre to the exact
    // surface, when a distance function is given.
    double ecartMax = 0.0;
    NCVecteur3D pointEcartMax;
    // The first faulty edges (open, multiple or misoriented), for messages.
    std::vector<std::pair<NCVecteur3D, NCVecteur3D>> aretesFautives;
};

namespace proprietes_maillage {

// Welds points within d: a grid of cells of size d, each point compared with the
// representatives of the 27 cells around it.
class Soudure {
public:
    explicit Soudure(double d) : m_d(d) {}
    int Indice(const NCVecteur3D& p)
    {
        const std::array<long long, 3> c = Cellule(p);
        for (long long i = -1; i <= 1; ++i)
            for (long long j = -1; j <= 1; ++j)
                for (long long k = -1; k <= 1; ++k) {
                    auto it = m_grille.find(Cle({c[0] + i, c[1] + j, c[2] + k}));
                    if (it == m_grille.end()) continue;
                    for (int r : it->second)
                        if (Distance(m_points[size_t(r)], p) <= m_d) return r;
                }
        m_points.push_back(p);
        m_grille[Cle(c)].push_back(int(m_points.size()) - 1);
        return int(m_points.size()) - 1;
    }
    int Nombre() const { return int(m_points.size()); }
    const NCVecteur3D& Point(int i) const { return m_points[size_t(i)]; }

private:
    static double Distance(const NCVecteur3D& a, const NCVecteur3D& b)
    {
        const double x = double(a.x) - b.x, y = double(a.y) - b.y, z = double(a.z) - b.z;
        return std::sqrt(x * x + y * y + z * z);
    }
    std::array<long long, 3> Cellule(const NCVecteur3D& p) const
    {
        return {(long long)std::floor(p.x / m_d), (long long)std::floor(p.y / m_d), (long long)std::floor(p.z / m_d)};
    }
    static long long Cle(const std::array<long long, 3>& c)
    {
        return (c[0] * 73856093LL) ^ (c[1] * 19349663LL) ^ (c[2] * 83492791LL);
    }
    double m_d;
    std::vector<NCVecteur3D> m_points;
    std::unordered_map<long long, std::vector<int>> m_grille;
};

} // namespace proprietes_maillage

// distance: the distance of a point to the exact surface (or null).
template <class Distance>
ProprietesMaillage MesureMaillage(NCMaillageCol& objet, double soudure, Distance distance)
{
    ProprietesMaillage r;
    proprietes_maillage::Soudure s(soudure);
    std::map<std::pair<int, int>, int> aretes; // directed edge -> count
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT ip = 0; pieces && ip < pieces->GetNombre(); ++ip) {
        const NCCollisionFixe& piece = *pieces->Element(ip);
        for (const NCFacettePiece& f : piece.Facettes()) {
            if (!f.SommetsValides()) continue;
            const int n = f.Nombre();
            std::vector<NCVecteur3D> p;
            std::vector<int> ids;
            for (int k = 0; k < n; ++k) {
                p.push_back(f.Point(k));
                ids.push_back(s.Indice(p.back()));
            }
            ++r.facettes;
            for (int k = 0; k < n; ++k) ++aretes[{ids[size_t(k)], ids[size_t((k + 1) % n)]}];
            for (int k = 1; k + 1 < n; ++k) {
                const NCVecteur3D& a = p[0];
                const NCVecteur3D& b = p[size_t(k)];
                const NCVecteur3D& c = p[size_t(k + 1)];
                const double ab[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
                const double ac[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
                const double nx = ab[1] * ac[2] - ab[2] * ac[1];
                const double ny = ab[2] * ac[0] - ab[0] * ac[2];
                const double nz = ab[0] * ac[1] - ab[1] * ac[0];
                r.aire += 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
                r.volume += (double(a.x) * nx + double(a.y) * ny + double(a.z) * nz) / 6.0;
            }
            if constexpr (!std::is_same_v<Distance, std::nullptr_t>) {
                NCVecteur3D centre(0, 0, 0);
                for (int k = 0; k < n; ++k) {
                    const NCVecteur3D& a = p[size_t(k)];
                    const NCVecteur3D& b = p[size_t((k + 1) % n)];
                    centre = centre + a * (1.0f / float(n));
                    for (const NCVecteur3D& q : {a, (a + b) * 0.5f}) {
                        if (std::fabs(distance(q)) <= r.ecartMax) continue;
                        r.ecartMax = std::fabs(distance(q));
                        r.pointEcartMax = q;
                    }
                }
                if (std::fabs(distance(centre)) > r.ecartMax) {
                    r.ecartMax = std::fabs(distance(centre));
                    r.pointEcartMax = centre;
                }
            }
        }
    }
    r.sommets = s.Nombre();
    for (const auto& [arete, nombre] : aretes) {
        if (arete.first == arete.second) continue;
        const auto inverse = aretes.find({arete.second, arete.first});
        const int retour = inverse == aretes.end() ? 0 : inverse->second;
        // Each undirected edge once: from its smaller end, or from the only direction used.
        if (retour > 0 && arete.first > arete.second) continue;
        const int total = nombre + retour;
        if (total == 1)
            ++r.aretesLibres;
        else if (total > 2)
            ++r.aretesMultiples;
        else if (nombre != 1)
            ++r.aretesMalOrientees;
        else
            continue;
        if (r.aretesFautives.size() < 20) r.aretesFautives.emplace_back(s.Point(arete.first), s.Point(arete.second));
    }
    return r;
}

inline ProprietesMaillage MesureMaillage(NCMaillageCol& objet, double soudure)
{
    return MesureMaillage(objet, soudure, nullptr);
}
