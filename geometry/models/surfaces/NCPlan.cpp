#include "geometry/models/surfaces/NCPlan.h"

#include <algorithm>
#include <cmath>

int NCPlan::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    point = m_Origine + m_U * u + m_V * v;
    if (normale) {
        *normale = m_U.ProduitVectoriel(m_V);
        normale->Normalise();
    }
    return 0;
}

void NCPlan::CalculeDerivees(float, float, NCVecteur3D& du, NCVecteur3D& dv)
{
    du = m_U;
    dv = m_V;
}

void NCPlan::GetBornes(float u[2], float v[2]) { GetBornesStandard(u, v, 0.0f, 1.0f, 0.0f, 1.0f); }

void NCPlan::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV, float)
{
    nu = nv = 2;
    densiteU = densiteV = 0.0f;
}

int NCPlan::Projette(NCVecteur3D point, float uv[2], float)
{
    // Parameters of the foot of the point: solve the 2x2 normal equations of O + u U + v V, so that
    // scaled or skew axes invert CalculePoint too (plain dot products only do for unit, orthogonal axes).
    const NCVecteur3D d = point - m_Origine;
    const double du = d.ProduitScalaire(m_U), dv = d.ProduitScalaire(m_V);
    const double uu = m_U.ProduitScalaire(m_U), vv = m_V.ProduitScalaire(m_V), uvp = m_U.ProduitScalaire(m_V);
    const double det = uu * vv - uvp * uvp;
    if (!(std::fabs(det) > 1e-12 * std::max(1.0, uu * vv))) {
        uv[0] = float(du);
        uv[1] = float(dv);
        return 0;
    }
    uv[0] = float((du * vv - dv * uvp) / det);
    uv[1] = float((dv * uu - du * uvp) / det);
    return 0;
}
