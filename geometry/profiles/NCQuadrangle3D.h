#pragma once
// A plane quadrangle in space (corners in order around the face) with the unit normal computed
// when its corners are set; used by the measuring tool to test points against measured faces.
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/profiles/NCSegment2D.h"

class NCQuadrangle3D {
public:
    NCQuadrangle3D() = default;
    NCQuadrangle3D(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2, const NCVecteur3D& c3);
    NCQuadrangle3D(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c);

    void Set(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2, const NCVecteur3D& c3);
    void SetParallelogramme(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c);
    void SetBoite(const NCBoite3D& boite);
    void Copie(const NCQuadrangle3D& autre);
    NCVecteur3D GetSommet(int i) const { return m_c[i & 3]; }
    NCVecteur3D GetNormale() const { return m_normale; }
    NCQuadrangle3D operator*(float k) const;
    NCQuadrangle3D& operator*=(float k);
    NCRepere3D GetRepere() const;
    float GetAire() const;
    bool IsSurBord(const NCVecteur3D& p, float tolerance) const;
    bool Contient(const NCVecteur3D& p, float tolerance) const;
    bool ContientQuadrangle(const NCQuadrangle3D& autre) const;
    int IntersecteSegment2D(const NCSegment2D& s, NCVecteur2D& q1, NCVecteur2D& q2) const;
    bool IntersecteDroite(const NCLin& ligne, NCVecteur3D& p) const;
    bool Intersection(const NCQuadrangle3D& q, NCQuadrangle3D& r) const;

private:
    NCVecteur3D m_c[4];
    NCVecteur3D m_normale;
};

// Edge test shared by the plane faces: P lies on the edge E1 -> E2, whose degenerate form is
// tested against the end given.
bool SurArete3D(const NCVecteur3D& e1, const NCVecteur3D& e2, const NCVecteur3D& p, float t,
                const NCVecteur3D& extremiteDegeneree);
// Signed sum in degrees of the angles under which P sees the edges of a face about its normal.
float SommeAngles3D(const NCVecteur3D* coins, int nombre, const NCVecteur3D& normale, const NCVecteur3D& p, float t);
