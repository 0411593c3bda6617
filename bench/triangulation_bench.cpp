// Triangulation of large trimmed domains: a 900 x 900 square given by its four corners on a
// cylinder patch, with edge refinement, so that the polygon cutter refines every diagonal
// into long chains of new vertices and cuts them into fans; and the same square, planar,
// pierced by 399 holes that the bridging joins into one polygon of many reflex corners.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

// (u, v) -> (R sin(u / R), v, R cos(u / R)): curved across u, straight along v, so the
// domain triangulation takes the boundary path with refinement on.
class CylindreBanc : public NCSurface {
public:
    static constexpr float kRayon = 1000.0f;
    CylindreBanc() : NCSurface(6) {}
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        const float a = u / kRayon;
        point = NCVecteur3D(kRayon * std::sin(a), v, kRayon * std::cos(a));
        if (normale) *normale = NCVecteur3D(std::sin(a), 0.0f, std::cos(a));
        return 0;
    }
    void GetBornes(float u[2], float v[2]) override
    {
        u[0] = v[0] = 0.0f;
        u[1] = v[1] = 900.0f;
    }
    void GetDiscretisation(unsigned int& nu, float&, unsigned int& nv, float&, float) override
    {
        nu = m_nU;
        nv = m_nV;
    }
    // 2 by 2 makes the surface count as planar: no refinement.
    unsigned int m_nU = 20, m_nV = 2;
};

void Carre(CylindreBanc& s, NCListeTabFixe<NCFacetSommetBord>& c)
{
    const float coins[4][2] = {{0, 0}, {900, 0}, {900, 900}, {0, 900}};
    for (int i = 0; i <= 4; ++i) {
        NCFacetSommetBord p;
        p.m_ID = NCSommetID(i % 4, -1);
        p.m_UV.Set(coins[i % 4][0], coins[i % 4][1]);
        s.CalculePoint(p.m_UV.x, p.m_UV.y, p.m_PN.m_Point, &p.m_PN.m_Normale);
        AjouteCopie(c, p);
    }
}

// A closed loop through the (u, v) points, named from the counter.
void Boucle(CylindreBanc& s, NCListeTabFixe<NCFacetSommetBord>& c, const float (*uv)[2], int n, int& compteur)
{
    const int premier = compteur;
    for (int i = 0; i <= n; ++i) {
        NCFacetSommetBord p;
        p.m_ID = NCSommetID(i == n ? premier : compteur++, -1);
        p.m_UV.Set(uv[i % n][0], uv[i % n][1]);
        s.CalculePoint(p.m_UV.x, p.m_UV.y, p.m_PN.m_Point, &p.m_PN.m_Normale);
        AjouteCopie(c, p);
    }
}

// The square pierced by a 19 x 21 pattern of octagonal holes (399 holes, the contour
// limit), taken as planar: the holes are bridged into one polygon of some 3,600 corners.
void BM_CarrePerceDeTrous(benchmark::State& state)
{
    CylindreBanc s;
    s.m_nU = s.m_nV = 2;
    UINT triangles = 0, inverses = 0;
    for (auto _ : state) {
        std::vector<NCListeTabFixe<NCFacetSommetBord>> c;
        c.reserve(400);
        int compteur = 0;
        c.emplace_back(100);
        const float carre[4][2] = {{0, 0}, {900, 0}, {900, 900}, {0, 900}};
        Boucle(s, c.back(), carre, 4, compteur);
        for (int i = 0; i < 19; ++i)
            for (int j = 0; j < 21; ++j) {
                float trou[8][2];
                for (int k = 0; k < 8; ++k) {
                    const float a = -6.2831853f * float(k) / 8.0f;
                    trou[k][0] = 45.0f + 43.0f * float(i) + 12.0f * std::cos(a);
                    trou[k][1] = 30.0f + 40.0f * float(j) + 12.0f * std::sin(a);
                }
                c.emplace_back(100);
                Boucle(s, c.back(), trou, 8, compteur);
            }
        NCTriangulation t(&s);
        t.TriangulationContours(int(c.size()), c.data(), 0.01f, 0, false);
        triangles = t.m_pTriangles->m_Triangles.GetNombre();
        inverses = t.m_pTriangles->m_TrianglesInverses.GetNombre();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
    state.counters["inverses"] = double(inverses);
}
BENCHMARK(BM_CarrePerceDeTrous)->Unit(benchmark::kMillisecond);

void BM_CarreCylindreRaffine(benchmark::State& state)
{
    const float tolerance = float(state.range(0)) / 1000.0f;
    CylindreBanc s;
    UINT triangles = 0, inverses = 0;
    for (auto _ : state) {
        NCListeTabFixe<NCFacetSommetBord> c(100);
        Carre(s, c);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, tolerance, 0, true);
        triangles = t.m_pTriangles->m_Triangles.GetNombre();
        inverses = t.m_pTriangles->m_TrianglesInverses.GetNombre();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
    state.counters["inverses"] = double(inverses);
}
// Tolerance in thousandths: 1.0, 0.1, 0.01, 0.003, 0.001.
BENCHMARK(BM_CarreCylindreRaffine)->Arg(1000)->Arg(100)->Arg(10)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

// The grid path: one loop of `range(0)` points, a wavy circle over the square, under a grid
// of `range(1)` lines each way; linking the border ring to the contour dominates.
void BM_GrilleSousContourDense(benchmark::State& state)
{
    const int n = int(state.range(0));
    CylindreBanc s;
    s.m_nU = s.m_nV = unsigned(state.range(1));
    std::vector<float> uv(2 * size_t(n));
    for (int k = 0; k < n; ++k) {
        const float a = 6.2831853f * float(k) / float(n);
        const float r = 440.0f + 6.0f * std::sin(37.0f * a);
        uv[2 * size_t(k)] = 450.0f + r * std::cos(a);
        uv[2 * size_t(k) + 1] = 450.0f + r * std::sin(a);
    }
    UINT triangles = 0, inverses = 0;
    for (auto _ : state) {
        NCListeTabFixe<NCFacetSommetBord> c(1000);
        int compteur = 0;
        Boucle(s, c, reinterpret_cast<const float(*)[2]>(uv.data()), n, compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, 0.01f, 0, false);
        triangles = t.m_pTriangles->m_Triangles.GetNombre();
        inverses = t.m_pTriangles->m_TrianglesInverses.GetNombre();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
    state.counters["inverses"] = double(inverses);
}
BENCHMARK(BM_GrilleSousContourDense)
    ->Args({1000, 120})
    ->Args({4000, 250})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
