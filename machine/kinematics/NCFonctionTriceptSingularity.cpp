/*
 * Looks for the point of a linear move, x from 0 to 1, where the angle between two interpolated
 * directions drops below a threshold. Cherche tries both ends, then a zero of the angle or of its
 * slope through RacineNewton.
 */
#include "machine/kinematics/NCFonctionTriceptSingularity.h"

#include <cmath>

#include "core/geometry/NCAngle.h"

namespace {

// Both strictly positive or both not.
bool MemeSigne(float u, float v) { return (u > 0.0f) == (v > 0.0f); }

} // namespace

float NCFonctionTriceptSingularity::Valeur(float x)
{
    NCAngle angle;
    angle.AngleEntre(m_a * (1.0f - x) + m_b * x, m_c * (1.0f - x) + m_d * x);
    return static_cast<float>(angle.GetDegres());
}

// Central difference over 0.04, hence the factor 1 / 0.04 = 25; at the ends of the move it samples
// slightly outside 0..1.
float NCFonctionTriceptSingularity::Derivee(float x) { return (Valeur(x + 0.02f) - Valeur(x - 0.02f)) * 25.0f; }

float NCFonctionTriceptSingularity::DeriveeSeconde(float x)
{
    // Second difference with a step of 0.04: 1 / (0.04 * 0.04) = 625.
    return (Valeur(x + 0.04f) - 2.0f * Valeur(x) + Valeur(x - 0.04f)) * 625.0f;
}

void NCFonctionTriceptSingularity::Cherche()
{
    // A failed search leaves m_fX as it was, so IsTrouve must be checked before the result is
    // used.
    m_bTrouve = false;
    const float f0 = Valeur(0.0f);
    const float f1 = Valeur(1.0f);
    if (std::fabs(f0) < m_fSeuil) {
        m_fX = 0.0f;
        m_bTrouve = true;
        return;
    }
    if (std::fabs(f1) < m_fSeuil) {
        m_fX = 1.0f;
        m_bTrouve = true;
        return;
    }
    auto valeur = [this](float x) { return Valeur(x); };
    auto derivee = [this](float x) { return Derivee(x); };
    auto seconde = [this](float x) { return DeriveeSeconde(x); };
    float x = 0.0f;
    bool racine = false;
    if (MemeSigne(f0, f1)) {
        // The angle has no sign change: only a minimum inside the move can come near zero.
        if (MemeSigne(Derivee(0.0f), Derivee(1.0f))) return;
        racine = RacineNewton(valeur, derivee, 0.0f, 1.0f, 0.0005f, x) ||
                 RacineNewton(derivee, seconde, 0.0f, 1.0f, 0.0005f, x);
    } else {
        racine = RacineNewton(valeur, derivee, 0.0f, 1.0f, 0.0005f, x);
    }
    // A zero of the slope is only an extremum, so the angle there must still pass the threshold;
    // the negated test also rejects NaN.
    if (!racine || !(std::fabs(Valeur(x)) < m_fSeuil)) return;
    m_fX = x;
    m_bTrouve = true;
}
