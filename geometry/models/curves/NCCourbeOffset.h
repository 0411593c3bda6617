#pragma once
// A base curve moved by a constant distance along D x tangent (class 21).
#include "geometry/models/curves/NCCourbe.h"

class NCCourbeOffset : public NCCourbe {
public:
    static constexpr int CLASSE = 21;
    int m_nClasseBase = 0;
    int m_nEntiers[2] = {0, 0};
    NCCourbe* m_pBase = nullptr;
    float m_fDistance = 0.0f;
    float m_fReels1[3] = {0.0f, 0.0f, 0.0f};
    NCVecteur3D m_Reference;
    float m_fReels2[2] = {0.0f, 0.0f};

    NCCourbeOffset() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCCourbeOffset() override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    // Takes the base curve, deleting the previous one.
    void SetBase(NCCourbe* base);
};
