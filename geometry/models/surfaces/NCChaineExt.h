#pragma once
// A chain swept along a vector (class 19): C(u) + v D, v over [0, 1].
#include "geometry/models/curves/NCChaine.h"
#include "geometry/models/surfaces/NCSurface.h"

class NCChaineExt : public NCSurface {
public:
    static constexpr int CLASSE = 19;
    NCChaine* m_pChaine = nullptr;
    NCVecteur3D m_Direction;

    NCChaineExt() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    ~NCChaineExt() override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    // Answers 0 and writes nothing.
    int Projette(NCVecteur3D point, float uv[2], float distance) override;

    // Replaces the chain by a new empty one and returns it.
    NCChaine* NouvelleChaine();
};
