#pragma once
// Rational B-spline curve (class 17). The stored knot vector lacks its first and last
// knot: K = P + p - 1 values for P control points (x, y, z, w) of degree p.
// Evaluation works on per-call tables, so curves may be evaluated on several threads.
#include "geometry/models/curves/NCCourbe.h"

class NCNspline : public NCCourbe {
public:
    static constexpr int CLASSE = 17;
    static constexpr int DEGRE_MAX = 79;
    int m_nDegre = 0;
    int m_nNoeuds = 0;
    int m_nPoints = 0;
    float m_fT0 = 0.0f;
    float m_fT1 = 0.0f;
    float* m_pNoeuds = nullptr;
    float* m_pPoints = nullptr;

    NCNspline() : NCCourbe(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCNspline() override;

    // The point and, when asked, the first derivative (not a unit vector). A curve whose
    // degree, counts or arrays do not agree writes nothing.
    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;
    int GetRaccord(float a, float b, float* t) override;

    void Alloue(int noeuds, int points);
    void Libere();
    bool EstValide() const;
    // Point and derivative for the projections; false above the last knot.
    bool CalculeDerivees(float t, NCVecteur3D& point, NCVecteur3D* derivee);
    bool ProjettePoint(NCVecteur3D q, float* t);
    bool ProjetteDirection(NCVecteur3D q, float* t, NCVecteur3D direction, NCVecteur3D& point);
    // Wire-frame points knot span by knot span.
    void ConstruitFilaireTroncons(NCMaillageCol* objet, float tolerance);
    // The point with its weight sum (the iso-curves of NURBS surfaces need it).
    bool Evalue(float t, NCVecteur3D& point, float& poids, NCVecteur3D* derivee);

    // Basis values of degree p at t on a stored knot vector (K knots, P control points):
    // N[0..p] (and their derivatives dN when asked) belong to control points l .. l + p.
    // False when the degree and the counts do not agree.
    static bool BaseNurbs(const float* U, int K, int P, int p, float t, int& l, float* N, float* dN);

private:
    bool Essai(unsigned int n, float tolerance);
};
