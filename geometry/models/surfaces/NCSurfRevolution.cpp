/*
 * Turns a curve about an axis to evaluate, sample and invert the resulting surface. Evalue does
 * the work for points and derivatives: it gets the frame from Repere, rotates the curve's point
 * and tangent by v, and returns the vector from the axis. Projette goes the other way, finding the
 * angle first and then u by a method that depends on the class of the curve. Angles are in
 * radians, and the surface owns its curve.
 */
#include "geometry/models/surfaces/NCSurfRevolution.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "geometry/models/curves/CordesArc.h"
#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNspline.h"

NCSurfRevolution::~NCSurfRevolution() { delete m_pCourbe; }

void NCSurfRevolution::SetCourbe(NCCourbe* courbe)
{
    if (courbe != m_pCourbe) delete m_pCourbe;
    m_pCourbe = courbe;
}

bool NCSurfRevolution::Repere(NCMatrice33& B, NCMatrice33& Binv, NCVecteur3D& Z) const
{
    // Parallel X and Y give a null Z and so a singular B, which is how a bad frame is reported to
    // the callers.
    Z = m_X.ProduitVectoriel(m_Y);
    B.SetLignes(m_X, m_Y, Z);
    return B.CalculeInverse(Binv);
}

bool NCSurfRevolution::Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D& tangente, NCVecteur3D& radial)
{
    if (!m_pCourbe) return false;
    NCMatrice33 B, Binv;
    NCVecteur3D Z;
    if (!Repere(B, Binv, Z)) return false;
    NCMatrice33 Rz;
    Rz.SetRotationAxe(2, NCAngle(v));
    // Read from right to left: B takes a vector into the frame, Rz turns it about the third axis,
    // and Binv brings it back. With X = (1, 0, 0) and Y = (0, 1, 0), B is the identity and M is
    // just Rz.
    const NCMatrice33 M = Binv * Rz * B;
    NCVecteur3D c, t;
    m_pCourbe->CalculePoint(u, c, &t);
    point = M * (c - m_Origine) + m_Origine;
    tangente = M * t;
    // Z is used both to measure and to move, so the foot is on target only for a unit Z, that is
    // for perpendicular unit X and Y.
    const NCVecteur3D pied = m_Origine + Z * (point - m_Origine).ProduitScalaire(Z);
    // Left with its length, the distance to the axis: CalculePoint tests it before normalising.
    radial = point - pied;
    return true;
}

int NCSurfRevolution::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    NCVecteur3D t, radial;
    if (!Evalue(u, v, point, t, radial)) return 0;
    if (!normale) return 0;
    if (radial.Norme() < 0.001f) {
        // On the axis the normal is taken slightly inside the domain; the point stays.
        float bu[2], bv[2];
        GetBornes(bu, bv);
        float ui = u, vi = v;
        // At the tip of a cone the radial vector is null and gives no direction, so a parameter on
        // a bound moves inwards by a thousandth of its range: u = 0 in [0, 10] becomes 0.01. The
        // second Evalue renews t and radial together, so both belong to the same place.
        if (u <= bu[0]) ui = bu[0] + 0.001f * (bu[1] - bu[0]);
        if (u >= bu[1]) ui = bu[1] - 0.001f * (bu[1] - bu[0]);
        if (v <= bv[0]) vi = bv[0] + 0.001f * (bv[1] - bv[0]);
        if (v >= bv[1]) vi = bv[1] - 0.001f * (bv[1] - bv[0]);
        NCVecteur3D p;
        Evalue(ui, vi, p, t, radial);
    }
    radial.Normalise();
    // Z x radial runs along the circle. For radial (1, 0, 0), Z = (0, 0, 1) and a tangent going up
    // Z, it is (0, 1, 0) and the normal is (-1, 0, 0), towards the axis; a curve running down
    // turns it outwards.
    const NCVecteur3D Z = m_X.ProduitVectoriel(m_Y);
    *normale = t.ProduitVectoriel(Z.ProduitVectoriel(radial));
    return 0;
}

void NCSurfRevolution::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    NCVecteur3D p, t, radial;
    if (!Evalue(u, v, p, t, radial)) return;
    du = t;
    radial.NormaliseNonNul();
    dv = m_X.ProduitVectoriel(m_Y).ProduitVectoriel(radial);
}

void NCSurfRevolution::GetBornes(float u[2], float v[2])
{
    u[0] = u[1] = 0.0f;
    if (m_pCourbe) m_pCourbe->GetBornes(u);
    v[0] = m_fAngles[0];
    v[1] = m_fAngles[1];
}

void NCSurfRevolution::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                         float tolerance)
{
    nu = 2;
    densiteU = 0.0f;
    nv = 5;
    const float ouverture = m_fAngles[1] - m_fAngles[0];
    // Points per radian: 5 points over an opening of 2.5 give 2. A null opening gives 0 instead of
    // a division by zero.
    densiteV = ouverture != 0.0f ? float(nv) / ouverture : 0.0f;
    if (!m_pCourbe) return;
    nu = m_pCourbe->GetNombrePoints(tolerance, &densiteU);
    float b[2] = {0, 0};
    m_pCourbe->GetBornes(b);
    // The widest circle strays most from its chords, so the largest distance to the axis among the
    // sampled curve points sets the number of points in v.
    const NCVecteur3D Z = m_X.ProduitVectoriel(m_Y);
    float rmax = 0.0f;
    for (unsigned int i = 0; i < nu; ++i) {
        NCVecteur3D c;
        // A single sample is taken at the start bound, since nu - 1 would be a null divisor.
        m_pCourbe->CalculePoint(nu > 1 ? b[0] + (b[1] - b[0]) * float(i) / float(nu - 1) : b[0], c, nullptr);
        const float r = (c - m_Origine).ProduitVectoriel(Z).Norme();
        if (r > rmax) rmax = r;
    }
    unsigned int n = 0;
    const double phi = DemiAngleCorde(rmax, tolerance);
    // When phi is not positive n stays 0, and the floor of 5 points applies.
    if (phi > 0.0) n = NombreCordes(ouverture, phi) + 2;
    nv = n > 5 ? n : 5;
    // Computed again because nv has changed since the first value.
    densiteV = ouverture != 0.0f ? float(nv) / ouverture : 0.0f;
}

int NCSurfRevolution::Projette(NCVecteur3D point, float uv[2], float)
{
    if (!m_pCourbe) return 0;
    NCMatrice33 B, Binv;
    NCVecteur3D Zb;
    if (!Repere(B, Binv, Zb)) return 0;
    NCVecteur3D Z = m_X.ProduitVectoriel(m_Y);
    Z.Normalise();
    float b[2] = {0, 0};
    m_pCourbe->GetBornes(b);
    NCVecteur3D c0;
    m_pCourbe->CalculePoint(b[0], c0, nullptr);
    const NCVecteur3D W = point - m_Origine;
    const NCVecteur3D W0 = c0 - m_Origine;
    const float h = W.ProduitScalaire(Z);
    float theta = std::atan2(W.ProduitScalaire(m_Y), W.ProduitScalaire(m_X)) -
                  std::fabs(std::atan2(W0.ProduitScalaire(m_Y), W0.ProduitScalaire(m_X)));
    const float a0 = m_fAngles[0], a1 = m_fAngles[1];
    // Values within 0.0001 of a bound are snapped before any turn is added: with a0 = 0, theta =
    // -0.00005 becomes 0, while -0.5 becomes about 5.783.
    if (std::fabs(theta - a0) < 0.0001f)
        theta = a0;
    else if (std::fabs(theta - a1) < 0.0001f)
        theta = a1;
    else if (theta < a0)
        theta += 6.2831855f;
    else if (theta > a1)
        theta -= 6.2831855f;

    // Stays 0 for a curve class not handled below.
    float u = 0.0f;
    const int classe = m_pCourbe->GetClasse();
    if (classe == NCLine::CLASSE) {
        NCVecteur3D l0, l1;
        m_pCourbe->CalculePoint(0.0f, l0, nullptr);
        m_pCourbe->CalculePoint(1.0f, l1, nullptr);
        // Height along the axis does not change with the rotation and is linear in u on a line:
        // ends at 2 and 6 with the point at 3 give u = 0.25.
        const float h0 = (l0 - m_Origine).ProduitScalaire(Z);
        const float h1 = (l1 - m_Origine).ProduitScalaire(Z);
        u = h1 != h0 ? (h - h0) / (h1 - h0) : 0.0f;
    } else if (classe == NCConic::CLASSE || classe == NCNspline::CLASSE) {
        NCMatrice33 Rz;
        Rz.SetRotationAxe(2, NCAngle(theta));
        const NCMatrice33 M = Binv * Rz * B;
        NCMatrice33 Minv;
        NCVecteur3D Wr = W;
        // Undoes the rotation by theta, so the point returns to where the curve itself lies and
        // can be projected on it.
        if (M.CalculeInverse(Minv)) Wr = Minv * W;
        if (classe == NCConic::CLASSE) {
            u = static_cast<NCConic*>(m_pCourbe)->GetParametre(m_Origine, Wr);
        } else {
            float t = 0.0f;
            u = static_cast<NCNspline*>(m_pCourbe)->ProjettePoint(m_Origine + Wr, &t) ? t : 0.0f;
        }
    }
    uv[0] = u;
    uv[1] = theta;
    return 0;
}
