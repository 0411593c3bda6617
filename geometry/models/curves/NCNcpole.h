#pragma once
// Piecewise curve of pole segments, each of parameter length its own t1: the base of
// the Bezier spline and of the power-basis polynomial curve.
#include "geometry/models/curves/NCCpole.h"

class NCNcpole : public NCCourbe {
public:
    int m_nSegments = 0;
    NCCpole* m_pSegments = nullptr;

    explicit NCNcpole(int classe) : NCCourbe(classe) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCNcpole() override;

    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    // Segment k at its local parameter u in [0, 1]; the base writes nothing.
    virtual void CalculePointSegment(int segment, float u, NCVecteur3D& point, NCVecteur3D* tangente);

    // Replaces the segments by m empty ones.
    void AlloueSegments(int m);
};

// Bezier segments (class 16).
class NCCspline : public NCNcpole {
public:
    static constexpr int CLASSE = 16;
    NCCspline() : NCNcpole(CLASSE) {}
    void CalculePointSegment(int segment, float u, NCVecteur3D& point, NCVecteur3D* tangente) override;
};

// Power-basis segments: the poles of a segment hold the coefficients c0 .. cn-1 (class 20).
class NCPolynome : public NCNcpole {
public:
    static constexpr int CLASSE = 20;
    NCPolynome() : NCNcpole(CLASSE) {}
    void CalculePointSegment(int segment, float u, NCVecteur3D& point, NCVecteur3D* tangente) override;
};
