#pragma once
// Surfaces of a model cut into planar facets for the Z-buffer screens: the facet emitter that
// every kind shares, grids of samples for untrimmed surfaces (pole surfaces, the analytic
// kinds, NURBS), and a scan-line fill in the parameter plane for trimmed surfaces and extruded
// outlines (rings of straight segments cut at the ordinates of their vertices, each band
// between two levels filled span by span). The repair of trim loops and the tracing of a
// trimmed surface into a model slot come with them.
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;

// A model placement: a point p becomes p R + t (R rows).
struct PlacementModeleNoyau {
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float t[3] = {0, 0, 0};
};
void ZBPlacementPoint(const PlacementModeleNoyau* placement, const float* p, float* out);

void ZBQuad(ZBListeFacettes* liste, const float* a, const float* b, const float* c, const float* d, float tolerance,
            int mode);
void ZBQuadPlace(const PlacementModeleNoyau* placement, ZBListeFacettes* liste, const float* a, const float* b,
                 const float* c, const float* d, float tolerance, int mode);
void ZBFacettesPoles(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, int nU, int nV, const float* bornes,
                     const float* poles, float tolerance, int mode);
void ZBFacettesSurface(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, int code, const void* surface,
                       float tolerance, int mode);
struct FacettesNurbs {
    ZBListeFacettes* liste = nullptr;
    const PlacementModeleNoyau* placement = nullptr;
    int pu = 0, pv = 0, mu = 0, mv = 0;
    const float* Uu = nullptr;
    const float* Uv = nullptr;
    int nu = 0, nv = 0;
    const float* reseau = nullptr;
    float tolerance = 0.1f;
    int mode = 0;
};
void ZBFacettesNurbs(const FacettesNurbs& r);

// A trimmed surface: its base surface, and loops of curves of (u, v) points.
typedef std::vector<float> CourbeTrim;
typedef std::vector<CourbeTrim> BoucleTrim;
struct SurfaceTrimmee {
    int code = 0;
    const void* base = nullptr;
    std::vector<BoucleTrim> boucles;
};
// An extruded outline: points in one plane (the first repeated last) and the extrusion.
struct ContourExtrude {
    std::vector<float> points;
    float extrusion[3] = {0, 0, 0};
};

struct SegmentBalayage {
    float x0, y0, x1, y1; // abscissa then ordinate of each end
    int precedent;
};
struct Croisement {
    float abscisse;
    int segment;
    int genre;
};
struct NiveauBalayage {
    float ordonnee = 0.0f;
    std::vector<Croisement> croisements;
};

void ZBFacettesSurfaceTrimmee(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, const SurfaceTrimmee& s,
                              float tolerance, int mode);
void ZBFacettesPrisme(ZBListeFacettes* liste, const PlacementModeleNoyau* placement, const ContourExtrude& c,
                      float tolerance);
int ZBSegmentsContours(const std::vector<BoucleTrim>& boucles, std::vector<SegmentBalayage>& segments);
int ZBChoisitSensBalayage(const std::vector<SegmentBalayage>& segments);
int ZBNiveauxBalayage(const std::vector<SegmentBalayage>& segments, std::vector<NiveauBalayage>& niveaux, int indice);
void ZBCroisementsNiveau(const std::vector<SegmentBalayage>& segments, NiveauBalayage& niveau, int indice);
int ZBBornesNiveau(const NiveauBalayage& niveau, int direction, std::vector<float>& bornes);
int ZBSegmentsPolyligne(int nombre, const float* points, std::vector<SegmentBalayage>& segments);
// Samples (u, v pairs) with their surface points; the kept (u, v) pairs out.
void ZBSimplifieContour(int nombre, const float* uv, const float* points, float tolerance, CourbeTrim& sortie);

// The loops repaired: 0, or 1 when the repair gave up.
int ContoursRepare(SurfaceTrimmee& s, int nettoie);
// Makes the angles of a surface of revolution continuous and its range agree with the loops,
// repairs the loops, traces each curve into the current model slot's trace list and adds the
// facets to its facet list.
void ZBSurfaceTrimmeeVersModele(NoyauAncien& k, int couleur, SurfaceTrimmee& s, const PlacementModeleNoyau* repere);
