#pragma once
// What the pixel tests compare: the pixels of a picture (RGBA rows) that differ from a
// reference picture, the background, and their centre.
#include <cstdlib>
#include <vector>

#include "platform/win32/WinTypes.h"

struct Empreinte {
    int nombre = 0;
    double x = 0, y = 0;
};

inline Empreinte Differences(const std::vector<BYTE>& rgba, const std::vector<BYTE>& fond, int l, int h)
{
    Empreinte e;
    if (rgba.size() != fond.size() || rgba.size() < size_t(4) * size_t(l) * size_t(h)) return e;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const size_t i = 4 * (size_t(y) * size_t(l) + size_t(x));
            int ecart = 0;
            for (int c = 0; c < 3; ++c) ecart += std::abs(int(rgba[i + c]) - int(fond[i + c]));
            if (ecart < 24) continue;
            ++e.nombre;
            e.x += x;
            e.y += y;
        }
    if (e.nombre) {
        e.x /= e.nombre;
        e.y /= e.nombre;
    }
    return e;
}
