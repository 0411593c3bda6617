/*
 * Works on plain arrays owned by the caller and keeps no state between calls. Lengths rest on the
 * difference and norm functions, and a patch is converted by running the arc conversion over its
 * rows and then its columns. The transform, the inverse and the arc conversion compute into local
 * storage first, so their output may be their input.
 */
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

#include <cmath>
#include <cstring>
#include <vector>

void vec_diff(const double* a, const double* b, double* out)
{
    for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
}

double vec_len(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double vec_len1(const double* a, const double* b)
{
    double d[3];
    vec_diff(a, b, d);
    return vec_len(d);
}

int vec_unit(double* v, double tolerance)
{
    const double l = vec_len(v);
    // Written as a negated comparison so that a NaN length is refused too.
    if (!(l > tolerance)) return 1;
    for (int i = 0; i < 3; ++i) v[i] /= l;
    return 0;
}

void vec_pv(const double* a, const double* b, double* out)
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

double vec_ps(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void tform(const double* m, const double* v, double* out)
{
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[0 * 3 + i] * v[0] + m[1 * 3 + i] * v[1] + m[2 * 3 + i] * v[2];
    std::memcpy(out, r, sizeof r);
}

int invers_mat(const double* m, double* dest)
{
    auto M = [m](int i, int j) { return m[i * 3 + j]; };
    double c[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cyclic indices already give each cofactor its sign, so no alternating factor is
            // needed.
            c[i][j] = M(i1, j1) * M(i2, j2) - M(i1, j2) * M(i2, j1);
        }
    }
    const double det = M(0, 0) * c[0][0] + M(1, 0) * c[1][0] + M(2, 0) * c[2][0];
    if (std::fabs(det) < 0.001) return 0;
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i * 3 + j] = c[j][i] / det;
    std::memcpy(dest, r, sizeof r);
    return 1;
}

int polcpol(const double* coefficients, int n, double* poles)
{
    if (n < 1 || n > 23) return 0;
    double binomes[23] = {1.0};
    // Builds row n - 1 of Pascal's triangle in place; j runs downwards so that binomes[j - 1]
    // still belongs to the previous row.
    for (int ligne = 1; ligne < n; ++ligne)
        for (int j = ligne; j > 0; --j) binomes[j] += binomes[j - 1];
    std::vector<double> b(size_t(n) * 3);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < 3; ++k) b[size_t(j) * 3 + k] = coefficients[j * 3 + k] / binomes[j];
    // Repeated running sums turn the scaled coefficients into poles. For x = t with n = 3, the
    // scaled values 0, 0.5, 0 become 0, 0.5, 0.5 and then 0, 0.5, 1.
    for (int r = 1; r < n; ++r)
        for (int j = n - 1; j >= r; --j)
            for (int k = 0; k < 3; ++k) b[size_t(j) * 3 + k] += b[size_t(j - 1) * 3 + k];
    std::memcpy(poles, b.data(), b.size() * sizeof(double));
    return 1;
}

int polspol(const double* coefficients, int na, int nb, double* poles)
{
    if (na < 1 || nb < 1 || na > kPasGrillePatch || nb > kPasGrillePatch) return 0;
    const int pas = kPasGrillePatch * 3;
    for (int j = 0; j < nb; ++j) polcpol(coefficients + j * pas, na, poles + j * pas);
    double colonne[kPasGrillePatch * 3];
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) std::memcpy(colonne + j * 3, poles + j * pas + i * 3, 3 * sizeof(double));
        // Converts in place, which works because polcpol copies its input; its status can be
        // ignored since nb is at most 22.
        polcpol(colonne, nb, colonne);
        for (int j = 0; j < nb; ++j) std::memcpy(poles + j * pas + i * 3, colonne + j * 3, 3 * sizeof(double));
    }
    return 1;
}

void vec_coef(int n, const double* coefficients, double t, float* out)
{
    float u = 0.0f, v = 0.0f;
    for (int j = n - 1; j >= 0; --j) {
        u = float(double(u) * t + coefficients[j * 2]);
        v = float(double(v) * t + coefficients[j * 2 + 1]);
    }
    out[0] = u;
    out[1] = v;
}

void vec_pole(int n, const double* poles, double t, double* point, double* derivee)
{
    if (n < 2) return;
    std::vector<double> p(poles, poles + size_t(n) * 3);
    for (int niveau = 0; niveau < n - 1; ++niveau) {
        const int compte = n - 1 - niveau;
        // With two points left, their difference times the degree is the derivative, so it is
        // taken before the last interpolation overwrites p[0].
        if (niveau == n - 2)
            for (int k = 0; k < 3; ++k) derivee[k] = (n - 1) * (p[3 + k] - p[k]);
        for (int j = 0; j < compte; ++j)
            for (int k = 0; k < 3; ++k) p[size_t(j) * 3 + k] += t * (p[size_t(j + 1) * 3 + k] - p[size_t(j) * 3 + k]);
    }
    for (int k = 0; k < 3; ++k) point[k] = p[size_t(k)];
}
