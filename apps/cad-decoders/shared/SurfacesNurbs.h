#pragma once
// NURBS curve and surface routines of the console decoders: evaluation with derivatives,
// the parameter of a point on a curve, a curve meeting a line, a closure test of a surface
// and the parameters of a point on a surface.
//
// Knot vectors are complete (n + p + 1 knots); degrees are at most 19. A pole is d
// cartesian coordinates followed by its weight; surface pole (i, j) is pole j * nu + i.

// Evaluates a surface at (u, v). With a ready flag at 1 the basis of the previous call in
// that direction is reused (and the parameter not looked at); each flag is set to 1.
// Outputs that are null are not computed. N is (Su x Sv) normalised, when N, Su and Sv are
// all given. Always 1. The kept bases make it unsafe for two surfaces at once.
int EvaluateNurbsSurface(int d, int rationnel, int* uPret, int* vPret, int pu, int pv, int mu, int mv, const double* U,
                         const double* V, int nu, const double* poles, double u, double v, double* S, double* Su,
                         double* Sv, double* Suu, double* Svv, double* Suv, double* N);

// Evaluates a curve with d coordinates and e further components (after the weight when
// rational) at t: 0 when t lies beyond the last knot (nothing written), else 1. C1 and C2
// (first and second derivatives) may be null.
int EvaluateNurbsCurve(int d, int e, int rationnel, int p, int m, const double* knots, const double* poles, double t,
                       double* C, double* C1, double* C2);

// Parameter of a point lying on a rational curve of three coordinates, searched from
// [t0, t1]: 1 and t, or 0 when 30 corrections do not settle.
int CurveParameterOfPoint(int p, int m, const double* knots, int n, const double* poles, const double* P, double* t,
                          double t0, double t1);

// Where the curve meets the line (Q, L), in the XY plane: 1 with the parameter and the
// curve point, or 0 after 30 corrections.
int IntersectCurveLine(int p, int m, const double* knots, int n, const double* poles, const double* Q, double* t,
                       double t0, double t1, const double* L, double* point);

// 1 when the surface closes along u, 2 along v, else 0; leaves its 20 x 20 sampling grid for
// SurfaceParametersOfPoint. boite: umin, umax, vmin, vmax.
int SurfaceClosure(int pu, int pv, int mu, int mv, const double* U, const double* V, int nu, int nv,
                   const double* poles, const double* boite);

// Parameters of a point on the surface whose grid SurfaceClosure left: 0 with (u, v) inside
// the box; 1 when the point lies more than 0.01 outside it in a parameter, or when the
// search does not settle (then the parameters of the nearest grid point).
int SurfaceParametersOfPoint(int pu, int pv, int mu, int mv, const double* U, const double* V, int nu, int nv,
                             const double* poles, const double* P, double* u, double* v, const double* boite);
