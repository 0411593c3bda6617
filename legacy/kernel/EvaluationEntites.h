#pragma once
// Curves and surfaces of a model as the older kernel keeps them, tagged with the model-entity
// codes of the suite, and the one dispatch layer over them: parameter ranges, points (and unit
// tangents of curves), and the sample counts that keep chords within a tolerance.
struct NoyauAncien;

enum CodeEntite {
    ENT_LIGNE = 2,
    ENT_CONIQUE = 8,
    ENT_POLES = 16,
    ENT_POLES_SURFACE = 32,
    ENT_BICUBIQUE = 33,
    ENT_POLYNOMES = 34,
    ENT_SPLINE = 37,
    ENT_GRILLE_POLES = 48,
    ENT_GRILLE_BICUBIQUE = 49,
    ENT_GRILLE_ABSOLUE = 50,
    ENT_PRISME = 513,
    ENT_PLAN = 768,
    ENT_NURBS = 1024,
    ENT_SURFACE_NURBS = 2048,
    ENT_TABULEE = 0x1000,
    ENT_REVOLUTION = 0x2000,
    ENT_DECALEE = 0x3000,
    ENT_TRIMMEE = 0x4000,
    ENT_REGLEE = 0x8000,
    ENT_COURBE_DECALEE = 12304,
};

struct CourbeLigne {
    float debut[3], fin[3];
};
struct CourbeConique {
    float centre[3], u[3], v[3];
    float a0, a1;
};
struct CourbePoles {
    int nombre;
    int mot2;
    float t0, t1;
    int mots[2];
    const float* poles;
};
struct MorceauCourbe {
    int degre; // degree or pole count
    int mots[2];
    float longueur;
    int mots2[2];
    const float* coeffs;
};
struct CourbeMorceaux {
    int nombre;
    const MorceauCourbe* morceaux;
};
// Degree, control point count n, a third word, range, knots (n + degree + 1), points (x y z w).
struct CourbeNurbs {
    int degre, nombre, mot3;
    float t0, t1;
    const float* noeuds;
    const float* points;
};
struct CourbeDecalee {
    int code;
    int mots[2];
    const void* base;
    float distance;
    int mots2[3];
    float reference[3];
};
struct SurfacePoles {
    int nu, nv;
    float u0, v0, u1, v1;
    const float* poles;
};
struct SurfaceCarreaux {
    int nu, nv;
    const SurfacePoles* carreaux; // nu x nv patches, u fastest
};
struct SurfacePlan {
    float o[3], a[3], b[3];
};
// Degrees, knot counts, pole counts, u range (7th and 9th words) and v range, knots, net.
struct SurfaceNurbs {
    int pu, pv, mu, mv;
    int nu, nv;
    float u0, v0, u1, v1;
    const float* Uu;
    const float* Uv;
    const float* reseau;
};
struct SurfaceTabulee {
    int code;
    float d[3];
    float v0, v1;
    const void* courbe;
};
struct SurfaceRevolution {
    int code;
    float o[3], x[3], y[3];
    float a0, a1;
    const void* profil;
};
struct SurfaceDecalee {
    int code;
    const void* base;
    int mot;
    float distance;
};
struct SurfaceReglee {
    int code1;
    const void* c1;
    float v0;
    int code2;
    const void* c2;
    float v1;
};

int CourbeBornes(int code, const void* courbe, float* plage);
int CourbePoint(int code, const void* courbe, float t, float* point, float* tangente);
int CourbeNbPoints(int code, const void* courbe, float tolerance, float* densite);
void CourbeNbPointsSpline(const CourbeMorceaux* courbe, float tolerance, int* nombre);
void CourbeNbPointsPolynome(const CourbeMorceaux* courbe, float tolerance, int* nombre);
void SurfaceBornes(int code, const void* surface, float* plageU, float* plageV);
void SurfacePoint(int code, const void* surface, float u, float v, float* point, float* normale);
void SurfaceDensites(int code, const void* surface, int* nombreU, float* densiteU, int* nombreV, float* densiteV,
                     float tolerance);
void SurfacePatchLocalise(const SurfaceCarreaux* grille, float u, float v, int* colonne, int* ligne, float* uLocal,
                          float* vLocal);
