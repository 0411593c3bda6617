/*
 * Evaluates a Bezier curve from a flat array of pole coordinates and finds how many samples keep
 * its chords within a tolerance. Room must be reserved and filled before evaluation, which writes
 * nothing for fewer than two poles or an array too small for the count. The sampling loop relies
 * on that same evaluation over parameters 0 to 1.
 */
#include "geometry/models/curves/NCCpole.h"

#include <vector>

namespace {

// Distance of v from the line through the origin along d, which holds when d has unit length.
float Ecart(const NCVecteur3D& d, const NCVecteur3D& v) { return d.ProduitVectoriel(v).Norme(); }

} // namespace

NCCpole::~NCCpole() { LibereCoefficients(); }

void NCCpole::AssureCapacite(int n)
{
    if (n < 0) n = 0;
    // A large enough array is reused with its old values, so callers must write the poles they
    // use.
    if (m_nCapacite >= 3 * n && m_pPoles) return;
    delete[] m_pPoles;
    m_pPoles = new float[size_t(3) * size_t(n > 0 ? n : 1)]();
    m_nCapacite = 3 * n;
}

void NCCpole::LibereCoefficients()
{
    delete[] m_pPoles;
    m_pPoles = nullptr;
    m_nCapacite = 0;
}

void NCCpole::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    const int n = m_nPoles;
    if (n < 2 || !m_pPoles || 3 * n > m_nCapacite) return;
    // Up to 80 poles on the stack; longer records get a buffer of their size.
    float pile[80];
    std::vector<float> tas;
    float* b = pile;
    if (n > 80) {
        tas.resize(size_t(n));
        b = tas.data();
    }
    float xyz[3] = {0.0f, 0.0f, 0.0f};
    float der[3] = {0.0f, 0.0f, 0.0f};
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < n; ++k) b[k] = m_pPoles[3 * k + c];
        for (int niveau = n - 1; niveau >= 1; --niveau) {
            // With two values left, their difference times the degree is the derivative. For 0, 1,
            // 2 at t = 0.5 they are 0.5 and 1.5, giving derivative 2 and point 1.
            if (niveau == 1) der[c] = float(n - 1) * (b[1] - b[0]);
            for (int k = 0; k < niveau; ++k) b[k] = b[k] + (b[k + 1] - b[k]) * t;
        }
        xyz[c] = b[0];
    }
    point.x = xyz[0];
    point.y = xyz[1];
    point.z = xyz[2];
    if (tangente) {
        tangente->x = der[0];
        tangente->y = der[1];
        tangente->z = der[2];
    }
}

void NCCpole::GetBornes(float bornes[2])
{
    bornes[0] = m_fT0;
    bornes[1] = m_fT1;
}

unsigned int NCCpole::GetNombrePoints(float tolerance, float* estimation)
{
    if (estimation) *estimation = 0.0f;
    unsigned int n = 1;
    for (;;) {
        n = n + 1 + unsigned(0.1f * float(n));
        if (n > 250) return 250;
        NCVecteur3D precedent;
        CalculePoint(0.0f, precedent, nullptr);
        bool passe = true;
        for (unsigned int i = 1; i < n && passe; ++i) {
            NCVecteur3D p, m;
            CalculePoint(float(i) / float(n - 1), p, nullptr);
            NCVecteur3D D = p - precedent;
            D.Normalise();
            CalculePoint((float(i) - 0.5f) / float(n - 1), m, nullptr);
            if (Ecart(D, m - precedent) > tolerance) passe = false;
            if (passe) {
                // The quarter point catches an S-shaped piece whose midpoint happens to lie on the
                // chord.
                CalculePoint((float(i) - 0.75f) / float(n - 1), m, nullptr);
                if (Ecart(D, m - precedent) > tolerance) passe = false;
            }
            precedent = p;
        }
        if (passe) {
            if (estimation) *estimation = float(n);
            return n;
        }
    }
}
