/*
 * Sweeps one owned chain along m_Direction: the chain gives the point and tangent at u, and v adds
 * a multiple of the direction, so a single chain call yields the point and both derivatives.
 */
#include "geometry/models/surfaces/NCChaineExt.h"

NCChaineExt::~NCChaineExt() { delete m_pChaine; }

NCChaine* NCChaineExt::NouvelleChaine()
{
    // Pointers returned by earlier calls dangle from here on, so a caller must not keep one across
    // a second call.
    delete m_pChaine;
    m_pChaine = new NCChaine;
    return m_pChaine;
}

int NCChaineExt::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (!m_pChaine) return 0;
    NCVecteur3D p, t;
    m_pChaine->CalculePoint(u, p, &t);
    point = p + m_Direction * v;
    if (normale) {
        *normale = t.ProduitVectoriel(m_Direction);
        normale->Normalise();
    }
    return 0;
}

void NCChaineExt::CalculeDerivees(float u, float, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (!m_pChaine) return;
    NCVecteur3D p;
    m_pChaine->CalculePoint(u, p, &du);
    dv = m_Direction;
}

void NCChaineExt::GetBornes(float u[2], float v[2])
{
    if (BornesDefinies()) {
        GetBornesU(u);
        GetBornesV(v);
        return;
    }
    u[0] = u[1] = 0.0f;
    if (m_pChaine) m_pChaine->GetBornes(u);
    // The sweep C(u) + v D runs over v in [0, 1].
    v[0] = 0.0f;
    v[1] = 1.0f;
}

void NCChaineExt::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                    float tolerance)
{
    nu = 2;
    densiteU = 0.0f;
    if (m_pChaine) nu = m_pChaine->GetNombrePoints(tolerance, &densiteU);
    // Lines in v are straight, so their two ends describe them at whatever tolerance is asked.
    nv = 2;
    densiteV = 0.0f;
}

int NCChaineExt::Projette(NCVecteur3D, float[2], float) { return 0; }
