/*
 * Evaluates a straight segment, for which two points suffice at whatever tolerance. Reversal swaps
 * the two ends and keeps the range 0 to 1.
 */
#include "geometry/models/curves/NCLine.h"

#include "geometry/models/surfaces/NCSurface.h"

void NCLine::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    point = m_P1 + (m_P2 - m_P1) * t;
    if (!tangente) return;
    *tangente = m_P2 - m_P1;
    tangente->Normalise();
}

void NCLine::GetBornes(float bornes[2])
{
    bornes[0] = 0.0f;
    bornes[1] = 1.0f;
}

unsigned int NCLine::GetNombrePoints(float, float* estimation)
{
    if (estimation) *estimation = 0.0f;
    return 2;
}

void NCLine::Inverse() { Permute(m_P1, m_P2); }

void NCLine::CalculeBoiteSurface(NCSurface* surface)
{
    m_Boite.RAZ();
    if (!surface) return;
    NCVecteur3D p;
    // The ends serve here as surface parameters, u in x and v in y; z is ignored.
    surface->CalculePoint(m_P1.x, m_P1.y, p, nullptr);
    m_Boite.Ajoute(p);
    surface->CalculePoint(m_P2.x, m_P2.y, p, nullptr);
    m_Boite.Ajoute(p);
}
