#include "machine/kinematics/ResolutionRotations.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCCercle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"

namespace {

bool IsFini(const NCVecteur3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Signed angle between two radii of one circle. The radii are made unit first: near an axis
// they are short, and the angle routine takes any pair whose lengths multiply to less than
// 0.001 for null, which would turn a small tilt by a wrong angle.
float AngleOriente(NCVecteur3D u, NCVecteur3D v, const NCVecteur3D& axe)
{
    const float lu = u.Norme(), lv = v.Norme();
    if (lu > 1e-6f && lv > 1e-6f) {
        u *= 1.0f / lu;
        v *= 1.0f / lv;
    }
    NCAngle a;
    a.AngleOriente(u, v, axe);
    return static_cast<float>(a);
}

} // namespace

void ResoutDeuxRotations(const NCVecteur3D& d1, const NCVecteur3D& d2, const NCVecteur3D& u, const NCVecteur3D& t,
                         float& a1, float& b1, float& a2, float& b2, int& nombre)
{
    nombre = 0;
    if (!IsFini(d1) || !IsFini(d2) || !IsFini(u) || !IsFini(t)) return;
    if (u.EgalAvecTolerance(t, 1e-5f)) {
        a1 = b1 = a2 = b2 = 0.0f;
        nombre = 1;
        return;
    }
    // u turns about d1 on a circle; the points of that circle that a turn about d2 brings onto
    // t lie in the plane through t normal to d2.
    const NCLin axe1(NCVecteur3D::Nul, d1);
    NCVecteur3D q;
    axe1.Projete(u, q);
    const NCVecteur3D p = u - q;
    NCVecteur3D cible(t);
    cible.Normalise();
    const NCCercle cercle(q, axe1.m_Direction, p.Norme());
    const NCPln plan(cible, d2);
    NCVecteur3D p1, p2;
    if (plan.Intersection(cercle, p1, p2) == 0) return;
    const bool confondus = p1.EgalAvecTolerance(p2, 1e-5f);

    NCVecteur3D c;
    if (plan.Intersection(NCLin(NCVecteur3D::Nul, d2), c) != 1) return;
    const float ra1 = AngleOriente(p, p1 - q, d1);
    const float ra2 = confondus ? ra1 : AngleOriente(p, p2 - q, d1);
    const float rb1 = AngleOriente(p1 - c, cible - c, d2);
    const float rb2 = confondus ? rb1 : AngleOriente(p2 - c, cible - c, d2);
    if (!std::isfinite(ra1) || !std::isfinite(ra2) || !std::isfinite(rb1) || !std::isfinite(rb2)) return;
    a1 = ra1;
    b1 = rb1;
    a2 = ra2;
    b2 = rb2;
    if (confondus) {
        nombre = 1;
        return;
    }
    const bool memes = std::fabs(RadiansEnDegres(a1 - a2)) < 0.001 && std::fabs(RadiansEnDegres(b1 - b2)) < 0.001;
    nombre = memes ? 1 : 2;
}

void RapprocheAngle(float r, float& a)
{
    const float reference = r * NCRadiansVersDegres;
    float d = a * NCRadiansVersDegres;
    if (!std::isfinite(reference) || !std::isfinite(d)) return;
    // Whole turns at once for an angle many turns away; the steps below settle the last turn.
    if (std::fabs(d - reference) > 3600.0f) d = reference + std::fmod(d - reference, 360.0f);
    while (std::fabs(d - reference) > std::fabs((d - 360.0f) - reference)) d -= 360.0f;
    while (std::fabs(d - reference) > std::fabs((d + 360.0f) - reference)) d += 360.0f;
    a = d * NCDegresVersRadians;
}
