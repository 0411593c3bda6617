#pragma once
// Bezier curve of n poles (class 15), evaluated by de Casteljau with the parameter
// taken directly (no mapping from [t0, t1]). Also the iso-curves of pole surfaces.
#include "geometry/models/curves/NCCourbe.h"

class NCCpole : public NCCourbe {
public:
    static constexpr int CLASSE = 15;
    int m_nPoles = 0;
    float m_fT0 = 0.0f;
    float m_fT1 = 0.0f;
    float* m_pPoles = nullptr;
    int m_nCapacite = 0;

    NCCpole() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCCpole() override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;

    // Room for n poles; the contents are not kept when the array is replaced.
    void AssureCapacite(int n);
    void LibereCoefficients();
};
