#pragma once
// Small CAD parts for the tessellation tests: planes trimmed by contours of lines drawn in
// their parameter space, held by a model with all layers selected.
#include <vector>

#include "geometry/models/curves/NCLine.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCContour.h"

namespace piece_test {

inline NCLine* Ligne(float u1, float v1, float u2, float v2, int arete = -1)
{
    auto* l = new NCLine;
    l->m_nDimension = 2;
    l->m_P1 = NCVecteur3D(u1, v1, 0);
    l->m_P2 = NCVecteur3D(u2, v2, 0);
    l->m_nIndice2 = arete;
    return l;
}

// A contour of lines through the (u, v) points, closed back to the first.
inline NCContour* AjouteContour(NCPlan* plan, const std::vector<NCVecteur3D>& uv, const std::vector<int>& aretes = {})
{
    NCContour* c = plan->m_Contours.AjouteElement();
    for (size_t i = 0; i < uv.size(); ++i) {
        const NCVecteur3D& a = uv[i];
        const NCVecteur3D& b = uv[(i + 1) % uv.size()];
        c->m_Courbes.Ajoute(Ligne(a.x, a.y, b.x, b.y, i < aretes.size() ? aretes[i] : -1));
    }
    c->SetSurface(plan);
    c->Finalise();
    return c;
}

// The plane O + u U + v V trimmed by the unit square of its parameters.
inline NCPlan* Plan(const NCVecteur3D& o, const NCVecteur3D& u, const NCVecteur3D& v,
                    const std::vector<int>& aretes = {})
{
    auto* p = new NCPlan;
    p->m_Origine = o;
    p->m_U = u;
    p->m_V = v;
    AjouteContour(p, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)}, aretes);
    return p;
}

// The faces of the cube [0, a]^3, normals outward; the top face is left out when asked.
inline void Cube(NCModel& m, float a, bool sansDessus = false)
{
    const NCVecteur3D o(0, 0, 0), x(a, 0, 0), y(0, a, 0), z(0, 0, a);
    m.AjouteEntite(Plan(o, y, x));
    if (!sansDessus) m.AjouteEntite(Plan(z, x, y));
    m.AjouteEntite(Plan(o, x, z));
    m.AjouteEntite(Plan(y, z, x));
    m.AjouteEntite(Plan(o, z, y));
    m.AjouteEntite(Plan(x, y, z));
}

struct Couches {
    int c[256];
    Couches()
    {
        for (int& x : c) x = 1;
    }
};

} // namespace piece_test
