#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "geometry/polyhedra/tests/MaillageTest.h"

namespace NCPolyTool::Essai {

// A sheet of n by n squares, each split in two, over [0, 1] x [0, 1]: wavy, or with the point
// given for each (x, y), scaled by taille and moved by decalage, in a grid of cellules^3 cells.
inline void Nappe(Maillage& m, int n, int cellules, float tol,
                  const std::function<NCVecteur3D(float x, float y)>& point = {}, float taille = 1.0f,
                  NCVecteur3D decalage = NCVecteur3D(0.0f, 0.0f, 0.0f))
{
    std::vector<NCVecteur3D> p;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = float(i) / float(n), y = float(j) / float(n);
            const NCVecteur3D q =
                point ? point(x, y) : NCVecteur3D(x, y, 0.05f * std::sin(7.0f * x) * std::cos(5.0f * y));
            p.emplace_back(decalage.x + taille * q.x, decalage.y + taille * q.y, decalage.z + taille * q.z);
        }
    std::vector<std::array<int, 3>> t;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            t.push_back({a, b, c});
            t.push_back({a, c, d});
        }
    m.Construit(p, t, tol, cellules);
}

} // namespace NCPolyTool::Essai
