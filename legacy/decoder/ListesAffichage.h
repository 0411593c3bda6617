#pragma once
// Display lists of the kernel (a tool or object outline: points with a pen code and a colour,
// and face groups) drawn into the raster view: placed by a matrix and seen through one of the
// two views as points, wireframe or filled faces, or drawn as a flat profile; and the planar
// offset constructions of the kernel's profile and facet code (segments are a start and an
// end point, three floats each; only X and Y are used).
//
// A point's code: 0 a marker, 1 the pen moves to it, any other value a segment is drawn from
// the pen to it in the point's colour. Nothing is drawn for a missing list or one without
// points.
struct NoyauAncien;
struct ZBMaillage;
struct VueRaster;

// Every face group and every point of the list takes the colour.
void CouleurListe(ZBMaillage* liste, int couleur);
// The list placed by a 3 x 3 matrix (rows; a point p becomes p . matrix + translation) and
// drawn through the first view (k.vue) or the second one (the kernel's view matrix, then
// k.vue2's rotation, with k.vue2's scale and offsets).
void DessineListeVue1(NoyauAncien& k, const ZBMaillage* liste, const float* matrice, const float* translation);
void DessineListeVue2(NoyauAncien& k, const ZBMaillage* liste, const float* matrice, const float* translation);
// The list through a view, by the kernel's display mode: 1 every edge of every face group in
// the group's colour; 2 and 3 every face filled (3 shaded); any other mode its points.
void DessineListe(NoyauAncien& k, const ZBMaillage* liste, const VueRaster& vue);
// The points of a list, each p . matrix + offset, through the first view.
void DessinePoints(NoyauAncien& k, const ZBMaillage* liste, const float* decalage, const float* matrice);
// The points of a list as a flat profile: (x, z) when z is set, else (x, y), centred on
// (centreU, centreV), scaled and turned by the angle (degrees; none when negative), drawn about
// a third of the window's width and its half height.
void DessineProfil(NoyauAncien& k, const ZBMaillage* liste, float echelle, float centreU, float centreV, int z,
                   float angle);

// The segment moved by distance along its unit normal: side 1 (2) the normal whose X (Y) is
// not negative, -1 (-2) the one whose X (Y) is not positive, any other side the one with a
// non-negative X. Z values are copied. 0; 1 and the segment copied when it is shorter than
// 0.001 (it has no normal).
int DecaleSegment(const float* segment, float distance, int cote, float* out);
// The segment moved by distance towards the side of its line where the point lies. 0, 1 when
// the segment is shorter than 0.001.
int DecaleSegmentVersPoint(const float* segment, float distance, const float* point, float* out);
// The centre of the circle of that radius tangent to the segment's line and through the point,
// on the point's side, the one ahead along the segment's direction oriented by the side code
// (as in DecaleSegment); its z is 0. 0; 1 when the segment is shorter than 0.001 or the point
// lies farther than the diameter from the line (no such circle).
int CentreTangentLignePoint(const float* point, const float* segment, float rayon, int cote, float* out);
