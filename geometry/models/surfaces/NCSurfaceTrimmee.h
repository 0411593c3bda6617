#pragma once
// Trimmed surface whose loops are polylines of (u, v) points in the base surface's
// parameter space (class 22). It draws its loops, narrows the base domain to them and
// facets the trimmed region with a scan-line mesher.
#include <vector>

#include "geometry/models/surfaces/NCSurfaceTrimGen.h"

struct NCPointUV {
    float u = 0.0f;
    float v = 0.0f;
};

struct NCPolyligneUV {
    std::vector<NCPointUV> m_Points;
};

struct NCBoucleUV {
    std::vector<NCPolyligneUV> m_Polylignes;
};

class NCSurfaceTrimmee : public NCSurfaceTrimGen {
public:
    static constexpr int CLASSE = 22;
    std::vector<NCBoucleUV> m_Boucles;

    NCSurfaceTrimmee() : NCSurfaceTrimGen(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    void ConstruitFilaire(NCMaillageCol* objet, float tolerance) override;
    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;
    void AjusteBornes(int densite) override;
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override;
    void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv) override;
    void GetBornes(float u[2], float v[2]) override;
    void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                           float tolerance) override;

    // Cleans, closes and chains the loops; 0 done, 1 when a free end has no partner or a
    // loop needs more than 20 gaps (the loops stay as far as they were processed).
    int PrepareBords(bool simplifie);
    // For a revolution base: continuous angles along each loop and the base's angle interval.
    void AjusteAngles();
    // Keeps only the polyline points needed for the tolerance in space.
    void AllegeBords(float tolerance);
    // Indices of the points of a sampled polyline kept for the tolerance.
    static std::vector<int> SimplifieBord(const std::vector<NCPointUV>& uv, const std::vector<NCVecteur3D>& espace,
                                          float tolerance);
    // 1 for scan lines of constant v, 0 for constant u, from the edges (u0, v0, u1, v1 each).
    static int ChoisitDirection(const std::vector<NCPointUV>& origines, const std::vector<NCPointUV>& fins);

private:
    NCVecteur3D S(const NCPointUV& p);
    bool BaseRevolution() const;
};
