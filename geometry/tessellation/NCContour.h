#pragma once
// A closed boundary contour of a surface in its parameter space: a chain of boundary
// curves, owned by the contour and evaluated one after the other as one curve.
#include "core/containers/NCListeD.h"
#include "geometry/models/curves/NCCourbe.h"

class NCContour : public NCCourbe {
public:
    float m_fBornes[2] = {0.0f, 0.0f};
    NCListeD<NCCourbe*> m_Courbes;
    int m_nNumero = 0;
    float m_fLongueur = 0.0f;
    unsigned char m_bPrepare = 0;
    int m_nPartenaires = 0;
    int m_nSolide = -1;

    NCContour() = default;
    // Copies the contour's own fields and points; the curves stay with the original (a
    // contour owns its curves), so the copy starts with an empty curve list.
    NCContour(const NCContour& autre);
    NCContour& operator=(const NCContour& autre);
    ~NCContour() override;

    // Stores the surface in the contour and in every curve.
    void SetSurface(NCSurface* surface) override;
    // Walks the curves with their own intervals; beyond the end, the last curve's end.
    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    // The largest point density of the curves over the contour's length, within [2, 400].
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;

    // The union of the curves' boxes.
    void CalculeBoiteCourbes();
    // t0 = 0, t1 raised by every curve's parameter length.
    void CalculeDomaine();
    // 2 when the first curve lies in the surface's parameter space, else 3.
    void CalculeDimension();
    // After the curves are attached: the domain and the dimension.
    void Finalise();

private:
    void CopieChamps(const NCContour& autre);
    void DetruitCourbes();
};
