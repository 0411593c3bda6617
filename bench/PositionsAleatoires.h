#pragma once
// Test positions of the five-axis benchmarks: n positions of five registers (X, Y, Z within
// +/- lineaire, B within +/- b, C within +/- c), drawn once from a fixed seed.
#include <random>
#include <vector>

inline std::vector<float> PositionsAleatoires(int n, float lineaire, float b, float c)
{
    std::mt19937 alea(1);
    std::uniform_real_distribution<float> dl(-lineaire, lineaire), db(-b, b), dc(-c, c);
    std::vector<float> v(size_t(n) * 5);
    for (size_t i = 0; i < v.size(); i += 5) {
        v[i] = dl(alea);
        v[i + 1] = dl(alea);
        v[i + 2] = dl(alea);
        v[i + 3] = db(alea);
        v[i + 4] = dc(alea);
    }
    return v;
}
