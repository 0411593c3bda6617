#pragma once
// Curve and surface sampling of the older kernel: Bezier curves and patches, power-basis and
// bicubic patches, rational B-splines (NURBS) with a complete knot vector, the sample counts
// that keep chords within a tolerance, and the small circle, arc and line constructions of the
// same callers. Points are float triples; NURBS control points (x, y, z, w).
struct NoyauAncien;

void BezierPoint(int n, const float* ctrl, float t, float* point, float* derivee);
void BezierPointDouble(int n, const double* ctrl, double t, double* point, double* derivee);
void PolynomePoint(int n, const float* coeffs, float x, float* point);
// direction 0: each of the m rows at t (m points); 1: each of the n columns (n points).
void BezierIso(int m, int n, const float* grille, int direction, float t, float* points, float* derivees);
int BezierNormale(int m, int n, const float* grille, float s, float r, float* point, float* normale);
void BicubiquePoint(int, int, const float* coeffs, float a, float b, float* point, float* normale);
float Determinant3(const float* m);
// p degree, m knots U (complete), m - p - 1 control points of four floats.
void NurbsCourbePoint(int p, int m, const float* U, const float* ctrl, float t, float* point, float* derivee);
void NurbsCourbePoint4(int p, int m, const float* U, const float* ctrl, float t, float* out4);

struct IsoNurbs {
    int pu = 0, pv = 0, mu = 0, mv = 0;
    const float* Uu = nullptr;
    const float* Uv = nullptr;
    int nu = 0, nv = 0;
    const float* reseau = nullptr; // nv rows of nu points of four floats
    int direction = 0;
    float parametre = 0.0f;
    float* sortie = nullptr;
};
void NurbsIso(const IsoNurbs& iso);
int NurbsSurfacePoint(int pu, int pv, int mu, const float* Uu, int mv, const float* Uv, int nu, int nv,
                      const float* reseau, float u, float v, float* point, const void* extra = nullptr);
int NurbsSurfacePointDouble(int pu, int pv, int mu, const double* Uu, int mv, const double* Uv, int nu, int nv,
                            const double* reseau, double u, double v, double* point);
void NurbsCourbePointTable(int k, int m, const float* U, const float* ctrl, float t, float* point);

void BezierNbPoints(int n, const float* ctrl, float tolerance, int* nombre);
void BezierNbPointsDouble(int n, const double* ctrl, double tolerance, int* nombre);
void BezierCarreauNbPoints(int m, int n, const float* grille, float tolerance, int* nombreR, int* nombreS);
void BicubiqueNbPoints(int na, int nb, const float* coeffs, float tolerance, int* nombreB, int* nombreA,
                       const float* boite);
void NurbsCourbeNbPoints(int p, int m, const float* U, int nctrl, const float* ctrl, const float* plage,
                         float tolerance, int* nombre);
int NurbsSurfaceNbPoints(int pu, int pv, int mu, const float* Uu, int mv, const float* Uv, int nu, int nv,
                         const float* reseau, float tolerance, int* nombreU, int* nombreV);
void NurbsTableNbPoints(int k, int m, const float* U, const float* ctrl, float tolerance, int* nombre, int maximum);

int IntersecteSegmentDroite(const float* p0, const float* p1, const float* q0, const float* q1, float* out);
int IntersecteDroitePlan(const float* point, const float* normale, const float* q0, const float* q1, float* out);
int CercleTroisPoints(const float* pts, float* centre, float* rayon, float* angles, float* normale);
int NbSegmentsArc(float balayage, const float* r1, const float* r2, float tolerance, int minimum);
int IntersecteCercles2D(const float* c1, float r1, const float* c2, float r2, float* out6);
int IntersecteCercles3D(const float* normale, const float* c1, float r1, const float* c2, float r2, float* out6);
int DecaleSegment2D(const float* segment, float distance, float* out);
int QuatrePointsCoplanaires(const float* p, const float* q, const float* r, const float* s);
float Norme2(const float* v);
float Distance2(const float* a, const float* b);
float Distance3(const float* a, const float* b);
float DistancePointDroite(const float* p, const float* a, const float* d);
int PolyligneDroite(int n, const float* origine, const float* points, float tolerance);
int PolyligneDroiteXY(int n, const float* origine, const float* points, float tolerance);
