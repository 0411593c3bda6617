#pragma once
// Crossings of closed sections: edges crossed with a tolerance, crossings of two sections
// inserted into both, the side B takes after a crossing, and the outer boundary of a section
// that crosses or touches itself. Walks that meet an inconsistency throw the integer 2.
#include "geometry/profiles/NCProfil2D.h"

// One crossing of sections A and B. The positions are the index of the end vertex of the edge
// plus the fraction of the edge from its start vertex to the point.
struct NCProfil2DInter {
    float x = 0.0f;
    float y = 0.0f;
    float positionA = 0.0f;
    float positionB = 0.0f;
    int indexA = 0;
    int indexB = 0;
    unsigned char insereA = 0;
    unsigned char insereB = 0;

    NCVecteur2D GetPoint() const { return NCVecteur2D(x, y); }
};

int IntersecteSegmentsTolerance(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& c, const NCVecteur2D& d,
                                NCVecteur2D& p1, NCVecteur2D& p2, float tolerance);
int IntersecteSections(NCProfil2D& a, NCProfil2D& b, NCListeTabFixe<NCProfil2DInter>& liste, float tolerance);
int SectionEntreDans(const NCProfil2D& a, UINT ia, const NCProfil2D& b, UINT ib, float tolerance);
bool SupprimeAutoIntersections(NCProfil2D& source, NCProfil2D& cible, float tolerance);

// Comparisons of two crossings for sorting (1 when the first comes after the second).
int ComparePositionA(const NCProfil2DInter& a, const NCProfil2DInter& b);
int ComparePositionB(const NCProfil2DInter& a, const NCProfil2DInter& b);
// Stable sort of a crossing list with one of the comparisons.
void TrieInters(NCListeTabFixe<NCProfil2DInter>& liste, int (*compare)(const NCProfil2DInter&, const NCProfil2DInter&));
