#pragma once
// The angle between two directions that move linearly from (a, c) at x = 0 to (b, d) at
// x = 1: where it falls below the threshold, the tool axis of a Tricept head points at its
// origin and the head is singular.
#include "core/geometry/NCVecteur3D.h"
#include "machine/kinematics/NCFonction.h"

class NCFonctionTriceptSingularity : public NCFonction {
public:
    NCFonctionTriceptSingularity() = default;
    NCFonctionTriceptSingularity(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c, const NCVecteur3D& d,
                                 float seuil)
        : m_a(a), m_b(b), m_c(c), m_d(d), m_fSeuil(seuil)
    {
    }

    void Cherche() override;
    // x when asked without argument, else 0.
    float GetResultat(void* reserve = nullptr) override { return reserve ? 0.0f : m_fX; }
    // Degrees, 0 to 180.
    float Valeur(float x) override;
    float Derivee(float x) override;
    float DeriveeSeconde(float x);

private:
    NCVecteur3D m_a, m_b, m_c, m_d;
    float m_fX = 0.0f;
    float m_fSeuil = 0.0f;
};
