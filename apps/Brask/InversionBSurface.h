#pragma once
// The parameters of points on a B-surface (or on its offset along the unit normal): the
// surface sampled once on a 20 x 20 grid, the nearest sample refined by Newton steps.
#include "apps/cad-decoders/shared/EnregistrementsModele.h"

class GrilleBSurface {
public:
    static constexpr int N = 20;

    // Samples the surface unless it was the last one sampled.
    void SampleBSurface(const EntNurbsSurface& surface);
    // 0 and the converged (u, v); 1 and the nearest sample's parameters otherwise. Q, when
    // given, receives the (offset) surface point of the last evaluation.
    int InvertBSurface(const EntNurbsSurface& surface, const double P[3], double d, double& u, double& v,
                       double* Q = nullptr) const;
    // Point, first partial derivatives and unit normal at (u, v).
    static void Evalue(const EntNurbsSurface& surface, double u, double v, double S[3], double Su[3], double Sv[3],
                       double Nrm[3]);

private:
    const EntNurbsSurface* m_surface = nullptr;
    double m_points[N][N][3] = {}; // [v step][u step]
    double m_normales[N][N][3] = {};
    double m_u[N] = {}, m_v[N] = {};
};
