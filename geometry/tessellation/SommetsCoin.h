#pragma once
// Walks about the corners of sewn contour segments: the vertex already placed at a corner,
// every segment end meeting there, and values at an arc length along a polyline.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

class NCContourSegment;
class NCFacetSommetBord;

// An already placed vertex at the end (1 first, 2 last) of the segment, found around the
// corner through neighbours and partners; null at a free segment or a segment seen before.
// The visited list must be empty on entry.
NCFacetSommetBord* ChercheSommetCoin(NCListeTabFixe<NCContourSegment*>& visites, NCContourSegment* segment,
                                     int extremite);
// Appends every segment end meeting at the corner, starting with the given one.
void EtoileCoin(NCListeTabFixe<NCContourSegment*>& segments, NCListeTabFixe<int>& extremites, NCContourSegment* segment,
                int extremite);
// Normal and (u, v) at arc length s along a polyline of vertex values and edge lengths.
void PointAbscisse(float s, NCListeTabFixe<NCVecteur3D>& normales, NCListeTabFixe<NCVecteur2D>& parametres,
                   NCListeTabFixe<float>& longueurs, NCVecteur3D& normale, float& u, float& v);
