#pragma once
// Test helper: the ASCII STL text of a closed unit cube, as a model file of machine elements.
#include <string>

namespace essai {

inline std::string CubeStl()
{
    std::string s = "solid cube\n";
    const int p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& t : f) {
        s += "facet normal 0 0 0\nouter loop\n";
        for (int k : t)
            s += "vertex " + std::to_string(p[k][0]) + " " + std::to_string(p[k][1]) + " " + std::to_string(p[k][2]) +
                 "\n";
        s += "endloop\nendfacet\n";
    }
    return s + "endsolid cube\n";
}

} // namespace essai
