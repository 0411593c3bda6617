#pragma once
// Signed distances to a closed surface of triangles, for the comparison bands: positive
// outside the surface (material left over), negative inside it (an overcut). The nearest
// triangle is found in a grid of buckets; the side, by counting the surface's crossings
// along +Z.
#include <cstdint>
#include <vector>

class NCDistanceDexel {
public:
    // Nine floats a triangle.
    void Prepare(const std::vector<float>& triangles);
    bool IsVide() const { return m_triangles.empty(); }
    // The signed distance of the point; beyond portee from the surface, +/-(portee + 1).
    double Distance(const double p[3], double portee) const;
    bool Dedans(const double p[3]) const;

private:
    int64_t Case(int i, int j, int k) const
    {
        return int64_t(i) + int64_t(m_n[0]) * (int64_t(j) + int64_t(m_n[1]) * k);
    }
    std::vector<float> m_triangles;
    double m_min[3] = {0, 0, 0};
    double m_pas = 1.0;
    int m_n[3] = {0, 0, 0};
    std::vector<int> m_debuts, m_liste;     // triangles of each bucket
    std::vector<int> m_debutsXY, m_listeXY; // triangles over each column of buckets
};
