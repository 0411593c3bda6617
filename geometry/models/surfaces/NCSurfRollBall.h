#pragma once
// Rolling-ball (fillet) surface (class 28): a ball of radius r whose centre runs on the
// spine, between two contact curves; v runs over [0, 1] across the arc.
#include "geometry/models/curves/NCCourbe.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCSurfRollBall : public NCSurface {
public:
    static constexpr int CLASSE = 28;
    NCCourbe* m_pEpine = nullptr;
    NCCourbe* m_pContact1 = nullptr;
    NCCourbe* m_pContact2 = nullptr;
    float m_fRayon = 0.0f;

    NCSurfRollBall() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfRollBall() override;

    // Without all three curves nothing is written.
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
};

// A base surface moved along its normal by d (class 26, or its base's when read).
class NCSurfOffset : public NCSurface {
public:
    static constexpr int CLASSE = 26;
    NCSurface* m_pBase = nullptr;
    float m_fDistance = 0.0f;
    NCVecteur3D m_Vecteur;

    NCSurfOffset() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfOffset() override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    void SetBase(NCSurface* base);
};
