#pragma once
// Polyline through n points (class 18), parameter [0, n - 1]; in a surface's (u, v)
// space when of dimension 2.
#include "geometry/models/curves/NCCourbe.h"

class NCChaine : public NCCourbe {
public:
    static constexpr int CLASSE = 18;
    int m_nPoints = 0;
    NCVecteur3D* m_pPoints = nullptr;

    NCChaine() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCChaine() override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    int GetRaccord(float a, float b, float* t) override;

    // An array of m zero points when the chain has none; the count is the reader's.
    void AllouePoints(int m);
};
