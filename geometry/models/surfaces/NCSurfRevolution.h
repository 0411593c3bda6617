#pragma once
// Surface of revolution (class 25): the generatrix C(u) turned by the angle v about the
// axis through P0 along Z = X x Y.
#include "core/geometry/NCMatrice33.h"
#include "geometry/models/curves/NCCourbe.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCSurfRevolution : public NCSurface {
public:
    static constexpr int CLASSE = 25;
    NCVecteur3D m_Origine;
    NCVecteur3D m_X;
    NCVecteur3D m_Y;
    float m_fAngles[2] = {0.0f, 0.0f};
    NCCourbe* m_pCourbe = nullptr;

    NCSurfRevolution() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfRevolution() override;

    // Without a generatrix or with a singular frame nothing is written.
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    void SetCourbe(NCCourbe* courbe);

private:
    // B (rows X, Y, Z) and its inverse; false for a singular frame.
    bool Repere(NCMatrice33& B, NCMatrice33& Binv, NCVecteur3D& Z) const;
    // Point, turned tangent and the unit direction from the axis at (u, v).
    bool Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D& tangente, NCVecteur3D& radial);
};
