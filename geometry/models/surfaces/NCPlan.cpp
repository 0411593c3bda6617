#include "geometry/models/surfaces/NCPlan.h"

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
    const NCVecteur3D d = point - m_Origine;
    uv[0] = d.ProduitScalaire(m_U);
    uv[1] = d.ProduitScalaire(m_V);
    return 0;
}
