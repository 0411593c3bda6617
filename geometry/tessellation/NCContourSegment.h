#pragma once
// One segment of a trimming contour: the run of contour points that comes from one boundary
// curve (or a piece of it after a split), the unit matched by sewing and given boundary
// vertices for the triangulation.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/curves/NCCourbePoint.h"
#include "geometry/tessellation/NCFacetSommetBord.h"

class NCContour;
class NCCourbe;

class NCContourSegment {
public:
    static constexpr float DISTANCE_LIBRE = 1000000.0f;

    // Chain header (first, count, self), kept for the marked-segment search; the contour
    // operations do not use it.
    void* m_pReserve1 = nullptr;
    int m_nReserve2 = 0;
    NCContourSegment* m_pReserve3 = this;
    NCContour* m_pContour = nullptr;
    int m_nIndice = -1;
    int m_nPremier = 0;
    int m_nDernier = 0;
    unsigned int m_nHistorique = 0;
    NCCourbePoint* m_pPremier = nullptr;
    NCCourbePoint* m_pDernier = nullptr;
    NCVecteur3D m_Milieu;
    float m_fTMilieu = 0.0f;
    NCCourbe* m_pCourbe = nullptr;
    float m_fTCourbe[2] = {0.0f, 0.0f};
    float m_fTContour[2] = {0.0f, 0.0f};
    NCContourSegment* m_pPartenaire = nullptr;
    unsigned char m_nOrientation = 0; // 0 same direction as the partner, 1 opposite
    unsigned char m_bMarque = 0;
    unsigned char m_bSommetsPlaces = 0;
    float m_fLongueur = 0.0f;
    float m_fDistances[2] = {DISTANCE_LIBRE, DISTANCE_LIBRE};
    NCListeTabFixe<NCFacetSommetBord> m_SommetsBord{20};

    NCContourSegment() = default;
    // Copies every field but the self link; the boundary vertices are copied too.
    NCContourSegment(const NCContourSegment& autre);
    NCContourSegment& operator=(const NCContourSegment&) = delete;

    int GetNombrePoints() const { return m_nDernier - m_nPremier + 1; }
    // Point i of the contour's list (null without contour or out of range).
    NCCourbePoint* Point(int i) const;
    const NCVecteur3D& PointPremier() const { return Point(m_nPremier)->p; }
    const NCVecteur3D& PointDernier() const { return Point(m_nDernier)->p; }
    // Point of the segment's end: 1 first, 2 last.
    NCCourbePoint* PointExtremite(int extremite) const { return Point(extremite == 1 ? m_nPremier : m_nDernier); }
    // The source curve's edge number (-1 without curve).
    int GetNumeroArete() const;

    // 3-D length of the polyline; the contour's total length again.
    void CalculeLongueur();
    // Midpoint at half the length along the polyline (or the mean of the ends).
    void CalculeMilieu();
    // Drops the boundary vertices of the segment and its partner, and its surface's triangles.
    void Invalide();
    // Breaks the chain of partner links starting here, invalidating each segment.
    void Decoud();
    // Length, midpoint and invalidation after points moved.
    void MetAJour();
    // Refreshes the first and last point pointers from the indices.
    void MetAJourPointeurs();
};
