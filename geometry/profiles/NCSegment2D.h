#pragma once
// Plane segment on which the profile algorithms work: two ends and a one-byte flag
// (carried through the envelopes as the inverted cutting flag).
#include "core/geometry/NCVecteur2D.h"

class NCVecteur2DEvolue;

class NCSegment2D {
public:
    NCVecteur2D m_p0;
    NCVecteur2D m_p1;
    unsigned char m_flag = 0;

    NCSegment2D() = default;
    NCSegment2D(const NCVecteur2D& a, const NCVecteur2D& b, unsigned char flag = 0) : m_p0(a), m_p1(b), m_flag(flag) {}

    // Puts the end with the smaller second coordinate first.
    void Oriente();
    bool operator==(const NCSegment2D& autre) const;
    // Crossing of the two lines, taken through the second ends of the segments.
    bool IntersectionDroites(const NCSegment2D& autre, NCVecteur2D& out) const;
    // Signed distance (positive on the left of A -> B) when the foot falls inside, else the
    // distance to the nearer end.
    float DistancePoint(const NCVecteur2D& p) const;
    // Crossing of this segment's line with the circle of an arc element.
    int IntersectionArc(const NCVecteur2DEvolue& arc, NCVecteur2D& q1, NCVecteur2D& q2, int& nombre) const;
};

bool IntersectionSegments2D(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& out);
// As IntersectionSegments2D with both parameters accepted in [-tol, 1 + tol].
bool IntersectionSegments2DTol(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& out, float tol);
// Number of points (0, 1 or 2) common to the two segments, overlaps and degenerate ends included.
int IntersecteSegments2D(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& p1, NCVecteur2D& p2);
