#pragma once
// The profile of revolution of a model about an axis: every edge of the model carried into the
// half-plane (axial position u, radius r), and the outer boundary of the resulting plane
// segments traced, by an exact walk over the segments or by raster tracing on a grid of unit
// cells. The result becomes an object's profile (kind 6) and its display mesh.
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;
struct ObjetNoyau;
struct GeometrieModele;

// A plane segment: P (u, r) then Q.
struct SegmentProfil {
    double p[2], q[2];
};

int ProfilRevolutionModele(NoyauAncien& k, GeometrieModele* modele, int axe, ObjetNoyau* objet);
int ProfilRevolutionMaillage(NoyauAncien& k, const ZBMaillage* maillage, int axe, ObjetNoyau* objet);
int ProfilRevolutionFacettes(NoyauAncien& k, const std::vector<ZBGroupeFaces>& patches, int axe, ObjetNoyau* objet);
int ProfilRevolutionContour(NoyauAncien& k, const std::vector<PointMaillage>& items, int axe, ObjetNoyau* objet);
int ContourExterieur(NoyauAncien& k, std::vector<SegmentProfil>& segments, int axe, ObjetNoyau* objet);
// The polyline tracer of the kernel run time: the outer contour of (u, r) segments by raster
// tracing, stored as the object's profile; 0 on success.
int ContourExterieurPolyligne(NoyauAncien& k, const std::vector<SegmentProfil>& segments, int axe, ObjetNoyau* objet);
void SegmentsAjoute(std::vector<SegmentProfil>& segments, std::vector<int>& actifs, const double* p, const double* q);
void SegmentsSoude(std::vector<SegmentProfil>& segments, std::vector<int>& actifs, double tolerance);
int SegmentDepart(const std::vector<SegmentProfil>& segments, const std::vector<int>& actifs, const double* s,
                  double tolerance, double* point);
int SegmentSuivant(const std::vector<SegmentProfil>& segments, const std::vector<int>& actifs, const double* p,
                   const double* d, double* point, double* direction, double tolerance);

// Raster tracing of the envelope (unit cells): the closed outline around all segments, its
// ordinates clipped at 0 (x0 y0 x1 y1 a segment; (x, y) pairs out).
void ZBEnveloppeProfil(const std::vector<SegmentProfil>& segments, std::vector<double>& points);
struct GrilleEnveloppe {
    int x0 = 0, y0 = 0, largeur = 0, hauteur = 0;
    std::vector<int> cellules;
};
void ZBRemplitPolygoneGrille(GrilleEnveloppe& grille, int nombre, const float (*coins)[3]);
// Whether the segment from a to b crosses the plane through the origin normal to the axis
// (index 0 to 5); the crossing when it does.
bool CoupePlanAxe(const float* a, const float* b, int axe, float* croisement);
