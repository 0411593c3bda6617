/*
 * Holds a circle as centre, unit axis and radius, and derives its frame and plane from centre and
 * axis at each call.
 */
#include "core/geometry/NCCercle.h"

#include "core/geometry/NCPln.h"
#include "core/geometry/NCRepere3D.h"

NCCercle::NCCercle(const NCVecteur3D& centre, const NCVecteur3D& axe, float rayon) { Set(centre, axe, rayon); }

void NCCercle::Set(const NCVecteur3D& centre, const NCVecteur3D& axe, float rayon)
{
    m_Centre = centre;
    m_Axe = axe;
    m_Axe.Normalise();
    m_Rayon = rayon;
}

NCRepere3D NCCercle::GetRepere() const { return NCRepere3D(m_Centre, m_Axe); }

NCPln NCCercle::GetPlan() const { return NCPln(m_Centre, m_Axe); }
