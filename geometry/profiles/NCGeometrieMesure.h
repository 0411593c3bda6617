#pragma once
// An arc or circle in space: centre, start, end, axis, sense (0 counter-clockwise about the
// axis) and the local frame that takes global coordinates into the arc's own, where the centre
// is the origin and the axis is Z.
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/profiles/IterateurArc.h"

class NCGeometrieMesure {
public:
    NCGeometrieMesure() = default;
    NCGeometrieMesure(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                      const NCVecteur3D& axe, int sens);
    NCGeometrieMesure(const NCGeometrieMesure& autre) = default;
    NCGeometrieMesure& operator=(const NCGeometrieMesure& autre);

    void Set(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin, const NCVecteur3D& axe,
             int sens);
    void InverseSens();
    void Inverse();
    void Transforme(const NCRepere3D& repere);

    float GetRayon() const;
    NCAngle GetAngle() const;
    NCAngle GetAngleDebut() const;
    NCAngle GetAngleFin() const;
    bool IsSurArc(const NCVecteur3D& p) const;
    int IntersecteDroite(const NCVecteur3D& a, const NCVecteur3D& b, unsigned char nonBornee, NCVecteur3D& q1,
                         NCVecteur3D& q2, int& nombre) const;

    const NCVecteur3D& GetCentre() const { return m_centre; }
    const NCVecteur3D& GetDebut() const { return m_debut; }
    const NCVecteur3D& GetFin() const { return m_fin; }
    const NCVecteur3D& GetAxe() const { return m_axe; }
    int GetSens() const { return m_sens; }
    const NCRepere3D& GetRepereLocal() const { return m_repereLocal; }

private:
    void CalculeRepere();
    // Start, end and centre in local coordinates, and the axis turned into them.
    NCVecteur3D Local(const NCVecteur3D& p) const { return m_repereLocal.TransformePoint(p); }
    NCVecteur3D AxeLocal() const { return m_repereLocal.TourneVecteur(m_axe); }

    NCVecteur3D m_centre;
    NCVecteur3D m_debut;
    NCVecteur3D m_fin;
    NCVecteur3D m_axe;
    int m_sens = 0;
    NCRepere3D m_repereLocal;
};

// The arc through three points of the plane (O, N); N is normalised in place.
bool ArcParTroisPoints(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, const NCVecteur3D& o,
                       NCVecteur3D& n, NCGeometrieMesure& out);

// Stepper over an arc in space: n chords, n + 1 points from the start angle to the end angle.
class NCIterateurArc3D : public IterateurArc<NCGeometrieMesure> {
public:
    explicit NCIterateurArc3D(const NCGeometrieMesure& arc, float tolerance = 0.1f) : IterateurArc(arc)
    {
        Init(arc, tolerance);
    }
    void Init(const NCGeometrieMesure& arc, float tolerance);
};

NCVecteur3D PointSurArc3D(const NCIterateurArc3D& iterateur);
