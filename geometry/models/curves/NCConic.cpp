/*
 * Evaluates an arc from a centre and two axis vectors, with the angle itself as parameter. The
 * point count follows from the chord step of the longer axis, taken as a circle's radius. Reversal
 * and the search for a point's angle both work on the stored interval, which SetBornes fills from
 * two values.
 */
#include "geometry/models/curves/NCConic.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "geometry/models/curves/CordesArc.h"

const float* NCConic::SetBornes(const float* valeurs)
{
    if (!valeurs) return nullptr;
    m_fTheta[0] = valeurs[0];
    m_fTheta[1] = valeurs[1];
    return valeurs + 2;
}

void NCConic::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    const float c = std::cos(t);
    const float s = std::sin(t);
    point = m_Centre + m_A * c + m_B * s;
    if (!tangente) return;
    *tangente = m_B * c - m_A * s;
    tangente->Normalise();
}

void NCConic::GetBornes(float bornes[2])
{
    bornes[0] = m_fTheta[0];
    bornes[1] = m_fTheta[1];
}

unsigned int NCConic::GetNombrePoints(float tolerance, float* estimation)
{
    const float ra = m_A.Norme();
    const float rb = m_B.Norme();
    const float r = ra > rb ? ra : rb;
    unsigned int n = 5;
    const double phi = DemiAngleCorde(r, tolerance);
    if (phi > 0.0) {
        // A zero span gives no chord and keeps its 5 points.
        const unsigned int cordes = NombreCordes(double(m_fTheta[1]) - double(m_fTheta[0]), 2.0 * phi);
        // NombreCordes truncates, so one chord is added for the remainder and one point for the
        // far end. Radius 10, tolerance 0.2 and a full turn give 15.68 steps, hence 15 chords and
        // 17 points.
        if (cordes > 0 && cordes + 2 > n) n = cordes + 2;
    }
    if (estimation) *estimation = float(n);
    return n;
}

void NCConic::Inverse()
{
    // Exchanging the whole axes runs the same arc backwards, for circles and ellipses.
    Permute(m_A, m_B);
    const float t0 = m_fTheta[0];
    // The new angle is a quarter turn minus the old one, which swaps cosine and sine along with
    // the axes. The interval [0, 1] becomes about [0.571, 1.571], still ascending.
    m_fTheta[0] = 1.5707964f - m_fTheta[1];
    m_fTheta[1] = 1.5707964f - t0;
}

float NCConic::GetParametre(NCVecteur3D v1, NCVecteur3D v2)
{
    const NCVecteur3D d = v1 + v2 - m_Centre;
    const float aa = m_A.ProduitScalaire(m_A);
    const float x = aa != 0.0f ? d.ProduitScalaire(m_A) / aa : 0.0f;
    float theta;
    if (x > 1.0f)
        theta = 0.0f;
    else if (x < -1.0f)
        theta = -3.1415927f;
    else
        theta = std::acos(x);
    // The arc cosine only covers [0, pi]; a negative component along m_B selects the other half
    // turn.
    if (d.ProduitScalaire(m_B) < -1e-6f) theta = -theta;
    const float t0 = m_fTheta[0];
    const float t1 = m_fTheta[1];
    if (std::fabs(theta - t0) < 0.01f) return t0;
    if (std::fabs(theta - t1) < 0.01f) return t1;
    // Brings the angle into the interval's turn: on [3, 4], a point at 3.5 first comes out as
    // -2.783, and adding a turn restores 3.5.
    if (theta - t0 < 0.01f) theta += 6.2831855f;
    if (theta - t1 > 0.01f) theta -= 6.2831855f;
    if (theta < t0) theta = t0;
    if (theta > t1) theta = t1;
    return theta;
}
