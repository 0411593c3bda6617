#pragma once
// Base of every CAD surface: evaluation, derivatives, parameter domain, closure, sampling
// counts, junctions and projection, with the shared wire-frame of the domain's boundary
// iso-lines and the grid faceting into a collision construction record.
#include "core/containers/NCListeD.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/entities/NCModelEntite.h"
#include "geometry/tessellation/NCContour.h"

class NCModel;
class NCTriangulation;

class NCSurface : public NCModelEntite {
public:
    float m_fBornesU[2] = {0.0f, 0.0f};
    float m_fBornesV[2] = {0.0f, 0.0f};
    NCListeD<NCContour> m_Contours;
    NCModel* m_pModele = nullptr;
    unsigned char m_bTourComplet = 0;
    NCTriangulation* m_pTriangulation = nullptr;

    explicit NCSurface(int classe) : NCModelEntite(classe) {}
    NCSurface(const NCSurface&) = delete;
    NCSurface& operator=(const NCSurface&) = delete;
    ~NCSurface() override;

    bool IsSurface() const override { return true; }
    void ConstruitFilaire(NCMaillageCol* objet, float tolerance) override;
    void Facettise(NCMaillageCol* objet, float tolerance, int mode) override;

    // Writes S(u, v) and, when asked, the normal there; 0. The base writes nothing.
    virtual int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale);
    virtual void CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv);
    virtual void GetBornes(float u[2], float v[2]);
    virtual bool IsFermeeU();
    virtual bool IsFermeeV();
    virtual void GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                   float tolerance);
    virtual int GetRaccordU(float a, float b, float& u);
    virtual int GetRaccordV(float a, float b, float& v);
    virtual int IsSurRaccord(float u, float v);
    // Parameters of the nearest surface point; 0 when found inside the domain.
    virtual int Projette(NCVecteur3D point, float uv[2], float distance);
    // 0 open, 1 closed in v, 2 closed in u.
    virtual int GetFermeture();
    // The surface a trimmed surface is cut from; null for the others.
    virtual NCSurface* GetSurfaceBase() { return nullptr; }

    void SetBornesUV(const float u[2], const float v[2]);
    void GetBornesU(float u[2]) const;
    void GetBornesV(float v[2]) const;
    // True when both stored ranges have a non-zero member.
    bool BornesDefinies() const;
    void CreeTriangulation();
    // Facets of one grid cell (corner D may be missing), by mode: 0 quadrilaterals,
    // 1 strips within the tolerance, 2 degenerate cells only.
    static void FacettiseMaille(NCCollisionConstruct* collecteur, const NCVecteur3D& a, const NCVecteur3D& b,
                                const NCVecteur3D& c, const NCVecteur3D* d, float tolerance, int mode);

protected:
    // The stored domain when set, else the natural one given.
    void GetBornesStandard(float u[2], float v[2], float u0, float u1, float v0, float v1) const;
};
