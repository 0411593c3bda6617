#pragma once
// Bezier surface of m rows of n poles (class 11): u runs along the rows, v across them,
// both used directly as Bezier parameters. Its work curves make it the piece of the
// composite patch surfaces.
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCSpole : public NCSurface {
public:
    static constexpr int CLASSE = 11;
    int m_nLignes = 0;
    int m_nColonnes = 0;
    // umin, vmin, umax, vmax.
    float m_fDomaine[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float* m_pPoles = nullptr;
    NCCpole m_C;
    NCCpole m_D;
    NCCpole m_Ligne;

    NCSpole() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    explicit NCSpole(int classe) : NCSurface(classe) {}
    ~NCSpole() override;

    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;

    // Room for m rows of n poles (zeroed); m and n are 0 when nothing could be allocated.
    void Alloue(int m, int n);
    // Direction 0 (u fixed): C the curve S(u, .) in v and D the curve of dS/du along it;
    // direction 1 (v fixed): C the curve S(., v) in u and D the curve of dS/dv.
    void IsoCourbes(int direction, float parametre, NCCpole& C, NCCpole& D);
    // A Bezier point that also answers for a single pole (the point, a null derivative).
    static void EvalueBezier(NCCpole& courbe, float t, NCVecteur3D& point, NCVecteur3D* derivee);
};

// Bicubic power-basis surface (class 12): 16 coefficients a_kl (k the power of v, l of u).
class NCSpole2 : public NCSpole {
public:
    static constexpr int CLASSE = 12;
    NCSpole2() : NCSpole(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;

    // False (nothing written) when fewer than 16 coefficients are stored.
    bool Evalue(float u, float v, NCVecteur3D& point, NCVecteur3D* du, NCVecteur3D* dv);
};
