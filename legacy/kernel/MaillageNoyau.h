#pragma once
// The older kernel's display mesh: points with a polyline code (1 start, 2 continue, 3 end)
// and a colour, a box, and patches of faces. A patch is the engine kernel's face group
// (faces of 3 or 4 vertices with unit normal, centre and radius, their vertices, edges and
// box), which also serves as the facet list and the collision polyhedron of the kernel.
#include <cstdint>
#include <vector>

#include "engines/zbuffer/kernel/ZBObjetAffichage.h"

// The facet list of the kernel (a collision polyhedron too).
typedef ZBGroupeFaces ZBListeFacettes;

struct PointMaillage {
    int16_t code = 1;
    int16_t couleur = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct ZBMaillage {
    std::vector<PointMaillage> points;
    float min[3] = {100000.0f, 100000.0f, 100000.0f};
    float max[3] = {-100000.0f, -100000.0f, -100000.0f};
    std::vector<ZBGroupeFaces> patches;
    bool Vide() const { return points.empty() && patches.empty(); }
};

void MaillageInit(ZBMaillage* m);
void MaillageLibere(ZBMaillage* m);
// Boxes of the patches (and their edge lists) and of the whole mesh recomputed.
void MaillageFinalise(ZBMaillage* m);
void MaillageAjoutePoint(ZBMaillage* m, int code, int couleur, float x, float y, float z);
// Moves the mesh by -v (points, patch vertices, face centres, boxes).
void MaillageTranslate(ZBMaillage* m, const float* v);
// The mesh replaced by the box between two corners: its 12 edges as polylines and one patch
// of six faces.
void MaillageBoite(ZBMaillage* m, const float* a, const float* b, int couleur);
// Empties a facet list: no facets or vertices, box +-10000, colour given.
void ZBListeFacettesInit(ZBListeFacettes* liste, int couleur);
// Appends a triangle (d null) or a quadrilateral; a facet without a normal is dropped.
// Returns whether it was kept.
bool ZBAjouteFacette(ZBListeFacettes* liste, const float* a, const float* b, const float* c, const float* d);
// Number of facets of every patch.
int NombreFacettes(const ZBMaillage& m);
