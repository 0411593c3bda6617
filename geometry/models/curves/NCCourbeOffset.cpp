/*
 * Shifts a base curve sideways and leaves bounds and point count to that base. The base is owned:
 * SetBase and the destructor delete it, so it must come from new.
 */
#include "geometry/models/curves/NCCourbeOffset.h"

NCCourbeOffset::~NCCourbeOffset() { delete m_pBase; }

void NCCourbeOffset::SetBase(NCCourbe* base)
{
    if (base == m_pBase) return;
    delete m_pBase;
    m_pBase = base;
}

void NCCourbeOffset::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    if (!m_pBase) return;
    NCVecteur3D b, T;
    m_pBase->CalculePoint(t, b, &T);
    // With reference z and tangent x the product is y, so distance 2 moves (5, 0, 0) to (5, 2, 0).
    NCVecteur3D n = m_Reference.ProduitVectoriel(T);
    n.Normalise();
    point = b + n * m_fDistance;
    if (tangente) *tangente = T;
}

void NCCourbeOffset::GetBornes(float bornes[2])
{
    if (m_pBase) {
        m_pBase->GetBornes(bornes);
        return;
    }
    bornes[0] = bornes[1] = 0.0f;
}

unsigned int NCCourbeOffset::GetNombrePoints(float tolerance, float* estimation)
{
    if (m_pBase) return m_pBase->GetNombrePoints(tolerance, estimation);
    if (estimation) *estimation = 0.0f;
    return 2;
}
