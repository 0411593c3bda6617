#pragma once
// Base of every CAD curve and of the boundary contours of trimmed surfaces: evaluation,
// parameter interval, point counts for a chord tolerance, junctions, reversal, and the
// shared adaptive discretisation and projections on the discretised points.
// A curve of dimension 2 lies in its support surface's (u, v) space; one of dimension 3
// lies in space and is projected onto its support surface when it has one.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/curves/NCCourbePoint.h"
#include "geometry/models/entities/NCModelEntite.h"

class NCSurface;

class NCCourbe : public NCModelEntite {
public:
    int m_nDimension = 2;
    NCSurface* m_pSurface = nullptr;
    unsigned char m_bInverse = 0;
    NCBoite3D m_Boite;
    float m_fDerniereTolerance = 0.0f;
    NCListeTabFixe<NCCourbePoint> m_Points{10};
    int m_nMarqueContour = 0;
    unsigned char m_bSansRaccord = 0;
    unsigned char m_bLimiteEspacement = 0;
    float m_fEspacementMax = 0.0f;

    NCCourbe() = default;
    explicit NCCourbe(int classe) : NCModelEntite(classe) {}
    NCCourbe(const NCCourbe&) = delete;
    NCCourbe& operator=(const NCCourbe&) = delete;
    ~NCCourbe() override = default;

    // Equal parameter steps, at least 2 points, as one polyline of the object's contour.
    void ConstruitFilaire(NCMaillageCol* objet, float tolerance) override;

    virtual void SetSurface(NCSurface* surface) { m_pSurface = surface; }
    virtual void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente);
    virtual void GetBornes(float bornes[2]);
    virtual unsigned int GetNombrePoints(float tolerance, float* estimation) = 0;
    virtual unsigned int GetNombrePointsEspace(float tolerance, float* densite);
    virtual float GetValeurReservee(int, int) { return 0.0f; }
    virtual void CalculeBoite();
    virtual bool ProjetteIntervalle(int premier, int dernier, NCVecteur3D point, float* t, float uv[2],
                                    float tolerance);
    virtual bool Projette(NCVecteur3D point, float* t, float uv[2], float tolerance);
    virtual bool ProjettePolyligne(int premier, int dernier, NCVecteur3D point, float* t, float uv[2], float tolerance);
    // First junction strictly inside (a, b): 0 none, 1 tangent-continuous, 2 corner.
    virtual int GetRaccord(float a, float b, float* t);
    virtual void Discretise(float tolerance, const float* intervalle);
    virtual void Inverse() {}

    void SetDimension(int dimension) { m_nDimension = dimension; }
    int GetDimension() const { return m_nDimension; }
    bool IsCourbe2D() const { return m_nDimension == 2; }

    void CalculePointUV(float t, NCVecteur3D& uv);
    void CalculePoint3D(float t, NCVecteur3D& point);
    void CalculePointCourbe(NCCourbePoint& point);
    // Appends a point, first filling long gaps when the spacing limit is on.
    void AjoutePoint(const NCCourbePoint& point);

    UINT GetNombrePointsDiscretises() const { return m_Points.GetNombre(); }
    NCCourbePoint* GetPointDiscretise(UINT i) { return i < m_Points.GetNombre() ? m_Points.Element(i) : nullptr; }

private:
    bool SurfaceSansLimitePas() const;
};
