#pragma once
// The surface primitives of a tool at rest, for the tool image over the screens: its profile
// of revolution as polygons around its axis, the top and a flat bottom closed by discs.
// Vertices are relative to the tool tip along the tool frame (u, v, w), times the view scale;
// normals are unit vectors of that frame.
struct ZBOutilBalaye;

// position: the tip and the unit axis w (float[6], the frame of the image); echelle: cells a
// model unit. The primitive count of the record is set. The holder's faces are not added:
// the kernel keeps no display objects of holders.
void ZBPrimitivesOutil(ZBOutilBalaye* outil, const float* position, float echelle);
