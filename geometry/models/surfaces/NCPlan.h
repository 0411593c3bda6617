#pragma once
// Parametrised plane O + u U + v V (class 6); natural domain [0, 1] x [0, 1].
#include "geometry/models/surfaces/NCSurface.h"

class NCPlan : public NCSurface {
public:
    static constexpr int CLASSE = 6;
    NCVecteur3D m_Origine;
    NCVecteur3D m_U;
    NCVecteur3D m_V;

    NCPlan() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    // Plain dot products with the axes: the inverse of CalculePoint for unit orthogonal axes.
    int Projette(NCVecteur3D point, float uv[2], float distance) override;
};
