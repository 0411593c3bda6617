#pragma once
// What the matrix and frame classes share. Element access is 1-based as (component i,
// row j), three components a row; a matrix has 3 rows, a frame 4 (its origin last). Outside
// the rows or components the access throws ERREUR_REPERE_INDICE.
#include <cmath>
#include <cstddef>

#include "core/geometry/ErreursRepere.h"

inline bool IsElementMatrice(int i, int j, int lignes) { return i >= 1 && i <= 3 && j >= 1 && j <= lignes; }

template <std::size_t L, std::size_t C>
float& ElementMatrice(float (&m)[L][C], int i, int j)
{
    if (!IsElementMatrice(i, j, int(L))) throw ERREUR_REPERE_INDICE;
    return m[j - 1][i - 1];
}

template <std::size_t L, std::size_t C>
float ElementMatrice(const float (&m)[L][C], int i, int j)
{
    if (!IsElementMatrice(i, j, int(L))) throw ERREUR_REPERE_INDICE;
    return m[j - 1][i - 1];
}

// The inverse of the 3 x 3 block of m written into the 3 x 3 block of r (by cofactors, whose
// cyclic form gives their signs); false, r untouched, when |det| < 1e-20 or not a number.
template <std::size_t L, std::size_t C, std::size_t L2, std::size_t C2>
bool InverseBloc33(const float (&m)[L][C], float (&r)[L2][C2])
{
    float c[3][3];
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            c[i][j] = m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1];
        }
    }
    const float det = m[0][0] * c[0][0] + m[1][0] * c[1][0] + m[2][0] * c[2][0];
    if (!(std::fabs(static_cast<double>(det)) >= 1e-20)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = c[j][i] / det;
    return true;
}
