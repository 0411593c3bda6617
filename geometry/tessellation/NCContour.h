#pragma once
// A closed boundary contour of a surface in its parameter space: a chain of boundary
// curves, owned by the contour and evaluated one after the other as one curve.
#include <vector>

#include "core/containers/NCListeD.h"
#include "geometry/models/curves/NCCourbe.h"
#include "geometry/tessellation/NCContourSegment.h"

class NCContour : public NCCourbe {
public:
    float m_fBornes[2] = {0.0f, 0.0f};
    NCListeD<NCCourbe*> m_Courbes;
    int m_nNumero = 0;
    float m_fLongueur = 0.0f;
    unsigned char m_bPrepare = 0;
    int m_nPartenaires = 0;
    int m_nSolide = -1;
    // The segments, owned; index i holds the segment of index i.
    std::vector<NCContourSegment*> m_Segments;
    // Set by ConstruitSegments when the curves could not be chained into a closed loop.
    unsigned char m_bOuvert = 0;

    NCContour() = default;
    // Copies the contour's own fields and points; the curves and segments stay with the
    // original (a contour owns them), so the copy starts with empty curve and segment lists.
    NCContour(const NCContour& autre);
    NCContour& operator=(const NCContour& autre);
    ~NCContour() override;

    // Stores the surface in the contour and in every curve.
    void SetSurface(NCSurface* surface) override;
    // Walks the curves with their own intervals; beyond the end, the last curve's end.
    void CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente) override;
    void GetBornes(float bornes[2]) override;
    // The largest point density of the curves over the contour's length, within [2, 400].
    unsigned int GetNombrePoints(float tolerance, float* estimation) override;

    // The union of the curves' boxes.
    void CalculeBoiteCourbes();
    // t0 = 0, t1 raised by every curve's parameter length.
    void CalculeDomaine();
    // 2 when the first curve lies in the surface's parameter space, else 3.
    void CalculeDimension();
    // After the curves are attached: the domain and the dimension.
    void Finalise();

    // Points and segments from the curves, chained and closed within the tolerance; true.
    bool ConstruitSegments(float tolerance);
    // Splits the segment strictly holding contour parameter t; the new second part, or null.
    // The split point is interpolated on the polyline, or evaluated on the source curve.
    NCContourSegment* Decoupe(float t, bool surCourbe = false);
    // The point at contour parameter t on its segment, its distance from the segment's start
    // and to its end; false when no segment holds t strictly inside.
    bool LocaliseParametre(float t, float& depuisDebut, float& jusquaFin, NCVecteur3D& point);
    // Removes the segment; its neighbours are stretched to meet at the middle of the gap.
    void RetireSegment(NCContourSegment* segment);
    // Joins segment i with segment i + 1 (nothing when i is the last).
    void FusionneSegments(int i);
    // Undoes the split that made segment i, from its history.
    void AnnuleDecoupe(int i);

    int GetNombreSegments() const { return int(m_Segments.size()); }
    NCContourSegment* Segment(int i) const
    {
        return i >= 0 && i < int(m_Segments.size()) ? m_Segments[size_t(i)] : nullptr;
    }
    // The segment before and after segment i, cyclically.
    NCContourSegment* Precedent(int i) const;
    NCContourSegment* Suivant(int i) const;
    // Deletes every segment and clears the curves' segment counts.
    void DetruitSegments();
    // Total length as the sum of the segments' lengths.
    void CalculeLongueurTotale();

private:
    void CopieChamps(const NCContour& autre);
    void DetruitCourbes();
    // Chain check and reordering of the curves (step before the discretisation): by their
    // ends in space, then, for curves in parameter space, by their parameter ends.
    void ChaineCourbes(float tolerance);
    void ChaineEspace(float tolerance);
    void ChaineParametres(float tolerance);
    // Every segment's index, point pointers and its points' segment numbers from its place.
    void Renumerote();
    // Replaces the point list by these points and refreshes the segments' pointers.
    void RemplacePoints(const std::vector<NCCourbePoint>& points);
    std::vector<NCCourbePoint> CopiePoints();
};
