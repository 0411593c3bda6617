#pragma once
// Stateless numeric helpers on plain arrays, shared by the tool geometry, the kinematic
// built-ins and the depth-buffer code. Vectors are double[2]/[3] or float[2]/[3]; matrices
// are double[4]/[9] stored row after row.

// Rounds half away from zero.
int ArrondiEntier(double x);

void ProduitMatriceVecteur2D(const double* m, const double* v, double* out);
void ProduitMatriceTransposeeVecteur2D(const double* m, const double* v, double* out);
void ProduitMatriceVecteur3D(const double* m, const double* v, double* out);
void ProduitMatriceTransposeeVecteur3D(const double* m, const double* v, double* out);
// d = m^-1; d is left untouched when |det m| < 1e-4.
void InverseMatrice33(const double* m, double* d);
// out = a·b (a is the third argument); out may be a or b.
void ProduitMatrices33(double* out, const double* b, const double* a);
double* ProduitVectoriel3D(double* out, const double* a, const double* b);
void MultiplieVecteur3D(double k, double* out, const double* v);
void MultiplieVecteur3D(double* out, double k, const double* v);
void SoustraitVecteur3D(double* out, const double* a, const double* b);
void SoustraitVecteur2D(double* out, const double* a, const double* b);
void AjouteVecteur3D(double* out, const double* a, const double* b);
// Returns the length; out = v / length, or a copy of v when the length is 0.
double NormaliseVecteur3D(double* out, const double* v);
double NormaliseVecteur2D(double* out, const double* v);
double ProduitScalaire3D(const double* a, const double* b);
double ProduitScalaire2D(const double* a, const double* b);
double ProduitVectoriel2D(const double* a, const double* b);
double DistancePoints3D(const double* a, const double* b);
double DistancePoints2D(const double* a, const double* b);
// 1 and the crossing point in out, or 0 for parallel or skew lines (out then untouched).
int IntersectionDroites3D(const double* p1, const double* q1, const double* p2, const double* q2, double* out);
int IntersectionDroites2D(const double* p1, const double* q1, const double* p2, const double* q2, double* out);
// Smallest absolute difference of two angles (radians) modulo a full turn.
double EcartAngulaire(double a, double b);
// Distance from A (ax, ay) to the segment from B to C.
double DistancePointSegmentXY(double ax, double ay, double bx, double by, double cx, double cy);
// Distance from A to the line PQ; out = the foot of the perpendicular.
double ProjettePointDroite2D(const double* p, const double* q, const double* a, double* out);

// out = b - a.
void Vect3Difference(const float* a, const float* b, float* out);
void Vect2Difference(const float* a, const float* b, float* out);
float Vect3Norme(const float* v);
float Vect2Norme(const float* v);
float Vect3Distance(const float* a, const float* b);
float Vect2Distance(const float* a, const float* b);
float Vect3Scalaire(const float* a, const float* b);
// out = a × b; out must be a third array.
void Vect3Vectoriel(const float* a, const float* b, float* out);
// 1 and v unchanged when |v| < 0.001; else v made unit and 0.
int Vect3Normalise(float* v);
void Vect3ProjettePlan(const float* v, const float* n, float* out);
void Vect3Perpendiculaire(const float* v, float* out);
// Chords for an arc of sweep a and radius r at chord height h, at least m (INT_MAX for a
// count no int holds).
int NombreSegmentsArc(float a, float r, float h, int m);

void RazTableau(void* tableau, int n);
// Frees a block of the C heap and nulls the pointer; nothing for a null pointer.
void LiberePointeur(void** pointeur);
template <class T>
void LiberePointeur(T** pointeur)
{
    void* p = *pointeur;
    LiberePointeur(&p);
    *pointeur = static_cast<T*>(p);
}
