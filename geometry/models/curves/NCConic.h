#pragma once
// Conic arc C + A cos t + B sin t over [theta0, theta1] (class 14).
#include "geometry/models/curves/NCCourbe.h"

class NCConic : public NCCourbe {
public:
    static constexpr int CLASSE = 14;
    NCVecteur3D m_Centre;
    NCVecteur3D m_A;
    NCVecteur3D m_B;
    float m_fTheta[2] = {0.0f, 0.0f};

    NCConic() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    const float* SetBornes(const float* valeurs) override;
    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    void Inverse() override;
    // The angle of the point v1 + v2, snapped to and clamped into the interval.
    float GetParametre(NCVecteur3D v1, NCVecteur3D v2);
};
