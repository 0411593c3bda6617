// Triangulation of one large trimmed domain: a 900 x 900 square given by its four corners
// on a cylinder patch, with edge refinement, so that the polygon cutter refines every
// diagonal into long chains of new vertices and cuts them into fans.
#include <benchmark/benchmark.h>

#include <cmath>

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
        nu = 20;
        nv = 2;
    }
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
// Tolerance in thousandths: 1.0, 0.1, 0.01, 0.001.
BENCHMARK(BM_CarreCylindreRaffine)->Arg(1000)->Arg(100)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
