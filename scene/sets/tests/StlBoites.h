/*
 * Writes each box as six faces of two triangles, twelve facets in all, one box after another
 * inside a single solid. Nothing is merged, so boxes that touch or overlap keep their inner faces.
 */
#pragma once
// Test helper: ASCII STL of the union of boxes.
#include <sstream>
#include <string>
#include <vector>

#include "core/geometry/NCVecteur3D.h"

struct BoiteStl {
    NCVecteur3D min, max;
};

// ASCII STL of the union of boxes (each closed, outward normals).
inline std::string StlBoites(const std::vector<BoiteStl>& boites)
{
    std::ostringstream o;
    o << "solid boites\n";
    auto triangle = [&](const NCVecteur3D& n, const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c) {
        o << "facet normal " << n.x << " " << n.y << " " << n.z << "\nouter loop\n";
        for (const NCVecteur3D* p : {&a, &b, &c}) o << "vertex " << p->x << " " << p->y << " " << p->z << "\n";
        o << "endloop\nendfacet\n";
    };
    for (const BoiteStl& b : boites) {
        const float x[2] = {b.min.x, b.max.x}, y[2] = {b.min.y, b.max.y}, z[2] = {b.min.z, b.max.z};
        // Each index picks the low (0) or high (1) bound of its axis: p(1, 0, 1) is (max.x, min.y,
        // max.z). Swapped bounds would turn the winding against the fixed normals below.
        auto p = [&](int i, int j, int k) { return NCVecteur3D(x[i], y[j], z[k]); };
        // Each face as two triangles, counterclockwise seen from outside.
        auto face = [&](const NCVecteur3D& n, NCVecteur3D a, NCVecteur3D b2, NCVecteur3D c, NCVecteur3D d) {
            // The corners must follow the outline of the face, as the split runs along the
            // diagonal from a to c.
            triangle(n, a, b2, c);
            triangle(n, a, c, d);
        };
        face({0, 0, -1}, p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0));
        face({0, 0, 1}, p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1));
        face({0, -1, 0}, p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1));
        face({0, 1, 0}, p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0));
        face({-1, 0, 0}, p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0));
        face({1, 0, 0}, p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1));
    }
    o << "endsolid boites\n";
    return o.str();
}
