#pragma once
// Composite surfaces: a grid of mu x mv pieces, piece (i, j) at index i + j mu.
// NCPatch (class 8) has Bezier pieces, NCPatch2 (class 9) power-basis pieces, both with
// local domains [0, Eu] x [0, Ev]; NCPatch3 (read as class 10, living as class 9) has
// power-basis pieces carrying their global domains.
#include "geometry/models/surfaces/NCSpole.h"

class NCPatch : public NCSurface {
public:
    static constexpr int CLASSE = 8;
    int m_nMu = 0;
    int m_nMv = 0;
    NCSpole* m_pPieces = nullptr;

    NCPatch() : NCSurface(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;
    explicit NCPatch(int classe) : NCSurface(classe) {}
    ~NCPatch() override;

    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;
    int GetRaccordU(float a, float b, float& u) override;
    int GetRaccordV(float a, float b, float& v) override;
    int IsSurRaccord(float u, float v) override;

    // Replaces the pieces by mu x mv empty ones.
    virtual void AlloueMorceaux(int mu, int mv);
    // Piece (i, j), null outside the grid.
    virtual NCSpole* GetMorceau(int i, int j);

protected:
    // The piece holding (u, v) and the parameters inside it; null without pieces.
    virtual NCSpole* Localise(float u, float v, float& ul, float& vl);
};

class NCPatch2 : public NCPatch {
public:
    static constexpr int CLASSE = 9;
    NCSpole2* m_pPieces2 = nullptr;

    NCPatch2() : NCPatch(CLASSE) {}
    ~NCPatch2() override;

    void AlloueMorceaux(int mu, int mv) override;
    NCSpole* GetMorceau(int i, int j) override;
};

class NCPatch3 : public NCPatch2 {
public:
    static constexpr int CLASSE_FICHIER = 10;

    void GetBornes(float u[2], float v[2]) override;
    int GetRaccordU(float a, float b, float& u) override;
    int GetRaccordV(float a, float b, float& v) override;
    int IsSurRaccord(float u, float v) override;

protected:
    NCSpole* Localise(float u, float v, float& ul, float& vl) override;
};
