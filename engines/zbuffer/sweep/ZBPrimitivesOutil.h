#pragma once
// The surface primitives of a tool at rest, for the tool image over the screens: its profile
// of revolution as polygons around its axis, the top and a flat bottom closed by discs.
// Vertices are relative to the tool tip along the tool frame (u, v, w), times the view scale;
// normals are unit vectors of that frame.
struct ZBEtatNoyau;
struct ZBOutilBalaye;

// position: the tip and the unit axis w (float[6], the frame of the image); echelle: cells a
// model unit. The primitive count of the record is set.
void ZBPrimitivesOutil(ZBOutilBalaye* outil, const float* position, float echelle);
// While the holder is simulated, the faces of the record row's holder display appended as
// primitives of the same frame (not cutting), the holder placed by the row's tip offset; as
// many as the record has room for.
void ZBPrimitivesAttachement(const ZBEtatNoyau& k, ZBOutilBalaye* outil, const float* position, float echelle);
// The room the holder's faces take in a record of the row: its holder display built when it is
// not, and its faces counted; 0 while the holder is not simulated.
int ZBNombreFacesAttachement(ZBEtatNoyau& k, int ligne);
