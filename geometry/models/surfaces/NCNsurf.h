#pragma once
// Rational B-spline surface (class 7). Knot vectors are stored without their first and
// last knot, as for curves; control point (i, j) is at index i + j Nu. Evaluation works
// on per-call tables, so surfaces may be evaluated on several threads; the projection's
// sample grid belongs to the object.
#include <vector>

#include "geometry/models/curves/NCNspline.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCNsurf : public NCSurface {
public:
    static constexpr int CLASSE = 7;
    static constexpr int GRILLE = 40;
    int m_nDegreU = 0;
    int m_nDegreV = 0;
    int m_nNoeudsU = 0;
    int m_nNoeudsV = 0;
    int m_nPointsU = 0;
    int m_nPointsV = 0;
    // umin, vmin, umax, vmax.
    float m_fDomaine[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float* m_pNoeudsU = nullptr;
    float* m_pNoeudsV = nullptr;
    float* m_pPoints = nullptr;
    std::vector<NCVecteur3D> m_Grille;
    unsigned char m_bGrille = 0;

    NCNsurf() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCNsurf() override;

    void ConstruitFilaire(NCMaillageCol* objet, float tolerance) override;
    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;
    const float* SetBornes(const float* valeurs) override;
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    int GetRaccordU(float a, float b, float& u) override;
    int GetRaccordV(float a, float b, float& v) override;
    int IsSurRaccord(float u, float v) override;
    int Projette(NCVecteur3D point, float uv[2], float distance) override;
    int GetFermeture() override;

    // Allocates the knots and control points for the counts already stored.
    void Alloue();
    void Libere();
    bool EstValide() const;
    // The domain from the knots: [U[pu-1], U[Ku-pu]] x [V[pv-1], V[Kv-pv]].
    void CalculeDomaine();
    // False (nothing written) when the surface's data do not agree.
    bool Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D* du, NCVecteur3D* dv, NCVecteur3D* normale,
                bool* degenere);
    // The curve in v at u = parametre (direction 0) or in u at v = parametre (direction 1).
    bool IsoCourbe(int direction, float parametre, NCNspline& courbe);
    int NombresPoints(float tolerance, unsigned int& nu, unsigned int& nv);

private:
    static int Raccord(const float* noeuds, int nombre, int degre, float a, float b, float lo, float hi, float& r);
};
