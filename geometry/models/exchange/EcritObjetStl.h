#pragma once
// The STL writer of collision objects: the file header and end, and the triangles of one
// object placed by a frame. Numbers are written in the "C" form whatever the locale.
#include <cstdio>

class NCMaillageCol;
class NCRepere3D;

// ASCII: the "solid " line with the version text; binary: the 80-byte header (version text,
// zero-padded) and a zero triangle count. False when the write failed.
bool EcritDebutStl(FILE* fichier, bool ascii);
// ASCII: "endsolid"; binary: the triangle count at byte 80. False when the write failed.
bool EcritFinStl(FILE* fichier, bool ascii, unsigned int nombreTriangles);
// Every polygon of every piece, placed by the frame and fanned from a start vertex whose
// corner is not degenerate; polygons of fewer than three vertices or with indices out of
// their piece are skipped. The number of triangles written, -1 when a write failed.
int EcritObjetStl(FILE* fichier, NCMaillageCol& objet, const NCRepere3D& repere, bool ascii);
