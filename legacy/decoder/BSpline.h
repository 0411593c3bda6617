#pragma once
// Rational B-spline curves and surfaces: the point and derivatives of a curve at a
// parameter; the point, partial derivatives and unit normal of a surface. Control points are
// rows of (dimension + 1) reals, the coordinates then the weight. Degrees up to 19.
struct NoyauAncien;

// Each output gets d + e values; 1 when evaluated, 0 when u lies beyond the last knot.
int EvalueCourbeBSpline(int d, int e, int rationnel, int degre, int nbNoeuds, const float* noeuds, const float* points,
                        float u, float* point, float* derivee1, float* derivee2);

struct CacheBSpline {
    int valide = 0;
    int travee = 0;
    float base[20] = {};
    float derivee[20] = {};
    float derivee2[20] = {};
};

// Writes the outputs that are given (any may be null); 1.
int EvalueSurfaceBSpline(int dimension, int rationnel, CacheBSpline* cacheU, CacheBSpline* cacheV, int degreU,
                         int degreV, int nbNoeudsU, int nbNoeudsV, const float* noeudsU, const float* noeudsV,
                         int nbPointsU, const float* points, float u, float v, float* point, float* du, float* dv,
                         float* duu, float* dvv, float* duv, float* normale);
