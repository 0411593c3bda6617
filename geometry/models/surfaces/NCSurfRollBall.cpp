/*
 * Evaluates and samples an arc surface swept along a spine, and a surface shifted along the normal
 * of another. The first rebuilds its arc at each call from three curves read at the same u. The
 * second keeps the parameters of its base and hands most calls on to it. Each deletes the objects
 * it holds.
 */
#include "geometry/models/surfaces/NCSurfRollBall.h"

#include <cmath>

#include "geometry/models/curves/CordesArc.h"

NCSurfRollBall::~NCSurfRollBall()
{
    delete m_pEpine;
    delete m_pContact1;
    delete m_pContact2;
}

int NCSurfRollBall::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (!m_pEpine || !m_pContact1 || !m_pContact2) return 0;
    NCVecteur3D c, p1, p2;
    m_pEpine->CalculePoint(u, c, nullptr);
    m_pContact1->CalculePoint(u, p1, nullptr);
    m_pContact2->CalculePoint(u, p2, nullptr);
    NCVecteur3D e1 = p1 - c, e2 = p2 - c;
    e1.Normalise();
    e2.Normalise();
    NCVecteur3D n = e1.ProduitVectoriel(e2);
    n.Normalise();
    // e1 and f are perpendicular axes in the plane of the arc, so phi is the angle from the first
    // contact to the second. With e1 = (1, 0, 0) and e2 = (0, 1, 0), f equals e2 and phi is a
    // quarter turn; v = 0.5 then points midway between them.
    const NCVecteur3D f = n.ProduitVectoriel(e1);
    const float phi = std::atan2(e2.ProduitScalaire(f), e2.ProduitScalaire(e1));
    const float alpha = v * phi;
    point = c + (e1 * std::cos(alpha) + f * std::sin(alpha)) * m_fRayon;
    // Points from the surface to the centre of the ball.
    if (normale) {
        *normale = c - point;
        normale->Normalise();
    }
    return 0;
}

void NCSurfRollBall::GetBornes(float u[2], float v[2])
{
    u[0] = u[1] = 0.0f;
    if (m_pEpine) m_pEpine->GetBornes(u);
    v[0] = 0.0f;
    v[1] = 1.0f;
}

void NCSurfRollBall::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                       float tolerance)
{
    nu = 2;
    densiteU = 0.0f;
    if (m_pEpine) nu = m_pEpine->GetNombrePoints(tolerance, &densiteU);
    nv = 2;
    // A ball no larger than the tolerance is one chord across.
    const double alpha = DemiAngleCorde(m_fRayon, tolerance);
    if (alpha > 0.0) nv = 1 + NombreCordes(3.14159265358979 / 4.0, alpha);
    // v spans exactly 1, so the count is also the density.
    densiteV = float(nv);
}

NCSurfOffset::~NCSurfOffset() { delete m_pBase; }

void NCSurfOffset::SetBase(NCSurface* base)
{
    if (base != m_pBase) delete m_pBase;
    m_pBase = base;
}

int NCSurfOffset::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    if (!m_pBase) return 0;
    NCVecteur3D n;
    // The normal is always requested, even if the caller wants none, because the shift needs it.
    m_pBase->CalculePoint(u, v, point, &n);
    point += n * m_fDistance;
    if (normale) *normale = n;
    return 0;
}

void NCSurfOffset::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (m_pBase) m_pBase->CalculeDerivees(u, v, du, dv);
}

void NCSurfOffset::GetBornes(float u[2], float v[2])
{
    if (m_pBase) m_pBase->GetBornes(u, v);
}

void NCSurfOffset::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                     float tolerance)
{
    if (m_pBase) m_pBase->GetDiscretisation(nu, densiteU, nv, densiteV, tolerance);
}

int NCSurfOffset::Projette(NCVecteur3D point, float uv[2], float distance)
{
    // Distances add up through nested offsets: from 0, an offset of 2 over one of 3 passes 2, then
    // 5. The base's uv serves unchanged, since both surfaces share parameters, and its return
    // value is dropped.
    if (m_pBase) m_pBase->Projette(point, uv, distance + m_fDistance);
    return 0;
}
