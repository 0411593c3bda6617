/*
 * Declares two surfaces built from curves, which answer evaluation, bounds, sampling and
 * projection through the NCSurface interface. Both own their curves through raw pointers and
 * delete them on destruction, so a curve must be allocated with new and belong to one surface. The
 * curves have to be in place before evaluation writes any result.
 */
#pragma once
// Ruled surface between two curves (class 23): straight rulings from C1(u) to C2(u).
#include "geometry/models/curves/NCCourbe.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCSurfReglee : public NCSurface {
public:
    static constexpr int CLASSE = 23;
    NCCourbe* m_pCourbe1 = nullptr;
    int m_nCode1 = 0;
    NCCourbe* m_pCourbe2 = nullptr;
    int m_nCode2 = 0;

    NCSurfReglee() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfReglee() override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    // A search on u; always 1 (the result is not confirmed).
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    // Takes both curves, deleting the previous ones.
    void SetCourbes(NCCourbe* c1, NCCourbe* c2);

private:
    // Takes u as a fraction in [0, 1] of each curve's bounds; false, with nothing written, unless
    // both curves are present.
    bool Evalue(float u, NCVecteur3D& p1, NCVecteur3D& t1, NCVecteur3D& p2, NCVecteur3D& t2);
};

// Tabulated surface C(u) + v D (class 24).
class NCSurfTabulee : public NCSurface {
public:
    static constexpr int CLASSE = 24;
    // Displacement of the curve for v = 1 in CalculePoint: (0, 0, 5) with v = 2 moves it by 10.
    NCVecteur3D m_Direction;
    // Range of v given by GetBornes when the surface has no bounds of its own.
    float m_fV[2] = {0.0f, 0.0f};
    NCCourbe* m_pCourbe = nullptr;
    int m_nCode = 0;

    NCSurfTabulee() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCSurfTabulee() override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    // Set uv[1] before the call: with a line parallel to the direction it is read and handed back
    // as v.
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    void SetCourbe(NCCourbe* courbe);
};
