#pragma once
// Vector arithmetic on three doubles, the 3 x 3 frame transform and inverse, and the
// conversion of power-form arcs and patches into Bezier poles.

// out = b - a
void vec_diff(const double* a, const double* b, double* out);
// |v|
double vec_len(const double* v);
// |b - a|
double vec_len1(const double* a, const double* b);
// Divides v by its length and returns 0 when the length exceeds the tolerance; otherwise
// leaves v unchanged and returns 1.
int vec_unit(double* v, double tolerance);
// out = a x b (out may not alias a or b)
void vec_pv(const double* a, const double* b, double* out);
// a . b
double vec_ps(const double* a, const double* b);
// out[i] = sum over k of m[k][i] * v[k]: local coordinates v of the frame whose axes are
// the rows of m, given in model coordinates. m is 3 x 3 by rows.
void tform(const double* m, const double* v, double* out);
// Inverse of the 3 x 3 matrix m into dest (may be m); 0 and dest untouched when
// |det m| < 0.001, else 1.
int invers_mat(const double* m, double* dest);
// The n Bezier poles (n from 1 to 23) of the power-form arc of n coefficient vectors.
// Returns 0 and writes nothing for n outside that range, else 1.
int polcpol(const double* coefficients, int n, double* poles);
// Patch grids of 22 x 22 vector slots (row stride 22 vectors); converts the na x nb
// power-form patch into its Bezier poles.
constexpr int kPasGrillePatch = 22;
int polspol(const double* coefficients, int na, int nb, double* poles);
// out = sum of c[j] t^j for u and for v, by Horner's scheme with float intermediates.
void vec_coef(int n, const double* coefficients, double t, float* out);
// Point and first derivative at t of a Bezier arc of n poles (de Casteljau); nothing is
// written for n below 2.
void vec_pole(int n, const double* poles, double t, double* point, double* derivee);
