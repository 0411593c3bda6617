#pragma once
// Straight segment from P1 to P2 (class 13), parameter [0, 1].
#include "geometry/models/curves/NCCourbe.h"

class NCLine : public NCCourbe {
public:
    static constexpr int CLASSE = 13;
    NCVecteur3D m_P1;
    NCVecteur3D m_P2;

    NCLine() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    void Inverse() override;
    // Box of the surface points at the two ends taken as (u, v).
    virtual void CalculeBoiteSurface(NCSurface* surface);
};
