#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool::Essai {

// A roof of two planes meeting at a right angle along the x axis (z = y on the side
// y < 0, z = -y on the other), as a soup. Every ridge segment has a vertex of the
// near side lifted just off the ridge, whose sliver with the segment is a flat facet
// at a sharp fold: the repair flips the ridge edge there. Every fifth lift is beyond
// the tolerance and stays; every seventh segment also has a vertex just off an edge
// inside the far side, a flat facet in a flat region that the repair removes.
inline std::vector<std::array<NCVecteur3D, 3>> SoupeFaitiere(int segments)
{
    std::vector<std::array<NCVecteur3D, 3>> s;
    auto R = [](float x) { return NCVecteur3D(x, 0, 0); };
    auto A = [](float x, float r) { return NCVecteur3D(x, -r, -r); };
    auto B = [](float x, float r) { return NCVecteur3D(x, r, -r); };
    for (int i = 0; i < segments; ++i) {
        const float x0 = float(i), x1 = float(i + 1), xm = float(i) + 0.5f;
        const float d = i % 5 == 4 ? 0.03f : 0.005f;
        const NCVecteur3D v(xm, -d, d);
        // Near side: a fan around the lifted vertex, then a second row.
        s.push_back({R(x0), R(x1), v});
        s.push_back({R(x1), A(x1, 1), v});
        s.push_back({A(x1, 1), A(x0, 1), v});
        s.push_back({A(x0, 1), R(x0), v});
        s.push_back({A(x0, 1), A(x1, 1), A(x1, 2)});
        s.push_back({A(x0, 1), A(x1, 2), A(x0, 2)});
        // Far side, two rows; every seventh quad of the second row has a vertex 0.004
        // off its diagonal, fanned to the corners of its first half.
        s.push_back({R(x0), B(x0, 1), R(x1)});
        s.push_back({R(x1), B(x0, 1), B(x1, 1)});
        if (i % 7 == 3) {
            const NCVecteur3D m = (B(x0, 2) + B(x1, 1)) * 0.5f + NCVecteur3D(-0.0023f, -0.0023f, 0.0023f);
            s.push_back({B(x0, 1), B(x0, 2), m});
            s.push_back({B(x0, 2), B(x1, 1), m});
            s.push_back({B(x1, 1), B(x0, 1), m});
        } else {
            s.push_back({B(x0, 1), B(x0, 2), B(x1, 1)});
        }
        s.push_back({B(x1, 1), B(x0, 2), B(x1, 2)});
    }
    return s;
}

// The same facets in an order drawn from the seed (Fisher-Yates over mt19937, whose
// output the standard fixes).
inline std::vector<std::array<NCVecteur3D, 3>> Melange(std::vector<std::array<NCVecteur3D, 3>> s, uint32_t graine)
{
    std::mt19937 alea(graine);
    for (size_t i = s.size(); i > 1; --i) std::swap(s[i - 1], s[size_t(alea() % i)]);
    return s;
}

// The facet table as text: per facet its place, whether it is active and its three
// corners, written exactly.
inline std::string EmpreinteFacettes(const NCPolyedre& poly)
{
    std::string t;
    char ligne[256];
    const NCFacette* f = poly.tabFacettes->GetElements();
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        std::snprintf(ligne, sizeof ligne, "%u %d", i, int(f[i].actif));
        t += ligne;
        for (const NCSommet* s : f[i].sommets) {
            if (!s) {
                t += " -";
                continue;
            }
            std::snprintf(ligne, sizeof ligne, " %.9g %.9g %.9g", double(s->x), double(s->y), double(s->z));
            t += ligne;
        }
        t += '\n';
    }
    return t;
}

} // namespace NCPolyTool::Essai
