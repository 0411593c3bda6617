#pragma once
// The kernel's outline-and-solid record, and the revolved outlines it holds: a planar outline
// drawn in a plane through an axis becomes a profile of (axial, radial) points, revolved into a
// display object (faces for the shaded view, outlines for the wire view).
#include <cstdint>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBObjetAffichage.h"

struct ZBEtatNoyau;

// One item of a planar outline: 1 moves to the point, 2 or 3 is an edge from the previous
// point to this one.
struct ZBElementContour {
    int16_t genre;
    float p[3];
};

struct ZBModeleBrut {
    int drapeau = 0; // > 0: the buffer is the entry's own
    std::vector<uint8_t> tampon;
    ZBObjetAffichage objet;
};

struct ZBBrut {
    int genre = 0; // 6 once a revolved profile is built
    int entier = 0;
    ZBObjetAffichage objet; // its bounds are the record's box
    std::vector<ZBModeleBrut> modeles;
    int nbModeles2 = 0;
    int entiers[2] = {0, 0};
    std::string fichiers[2];
    uint8_t bloc[1024] = {};
    int axe = 0;               // revolution code of the profile
    std::vector<float> points; // (axial, radial) pairs
};

// A segment of a profile: two ends in (axial, radial).
struct ZBSegmentProfil {
    double a[2], b[2];
};

// Start values: box (-100, -100, 0) to (100, 100, 50), no models, "rough.rgh" twice, no profile.
void ZBInitBrut(ZBBrut* brut);
// The models released; unless garde, the display and the profile too.
void ZBVideBrut(ZBBrut* brut, bool garde);

// Axis codes of projection: 0, 1, 2 the X, Y, Z axis, 3, 4, 5 the same reversed.
void ZBCoordonneesAxiales(const float* p, double* out, int axe); // (axial, radial)
void ZBCoordonneesRadiales(const float* p, float* out, int axe); // (radial, axial)
// Revolution codes: 1 or -1 X, 2 or -2 Y, any other Z; axial index and the two radial ones.
void ZBAxesRevolution(int code, int* axial, int* radial1, int* radial2);
// n points of a circle of radius r, the last repeating the first (x, y pairs).
void ZBCercle(int n, float r, float* out);

// The outline's edges, split where they pass nearest the projection axis, chained and revolved
// about code v + 1 into the record; 0.
int ZBProfilDepuisContour(const ZBEtatNoyau& k, const ZBElementContour* contour, int n, int axeProjection, int v,
                          ZBBrut* brut, int fermeture);
// The start of the chain among the available segments: with the closing option the end of
// largest axial coordinate (within 0.001 the one nearer the axis), else of largest radius.
// The segment's index and which end (0 a, 1 b); -1 when none is available.
int ZBSegmentDepart(const ZBSegmentProfil* segments, const std::vector<char>& disponibles, int n, int* extremite,
                    int fermeture);
// Chains the segments into a profile, oriented, closed to the axis with the closing option,
// stored in the record and revolved; 0.
int ZBChaineEtRevolution(const ZBEtatNoyau& k, const ZBSegmentProfil* segments, int n, int v, ZBBrut* brut,
                         int fermeture);
// The most faces, and the most circle points, a revolved solid is given (some 60 MB of
// faces): a real tool or stock needs far fewer at any tolerance its size calls for.
constexpr long ZB_ELEMENTS_REVOLUTION_MAX = 500000;
// Why the revolution of a profile of n points at the kernel's revolution (and, with cercles,
// arc) tolerance is refused: a tolerance too fine for the profile's radius, or a profile of
// too many points, would pass ZB_ELEMENTS_REVOLUTION_MAX. Empty when it is admitted.
std::string ZBRefusRevolution(const ZBEtatNoyau& k, int n, const float* points, bool cercles);
// The solid of a profile of n (axial, radial) points about a revolution code: faces in groups
// of bounded size, the profile's outlines and, with cercles, its circles. Nothing when the
// largest radius gives no circle points at the revolution tolerance. A refused profile
// (ZBRefusRevolution) builds nothing either: its reason goes to the display hook and the
// answer is false.
bool ZBRevolution(const ZBEtatNoyau& k, ZBObjetAffichage* objet, int code, int n, const float* points, bool cercles);
// The edges of an outline chained into one polyline of (radial, axial) points, from an open
// end (ends meet within 0.01), or from the first edge when every end meets another (ferme 1).
std::vector<float> ZBChaineContour(const ZBElementContour* contour, int n, int* nombre, int axe, int* ferme);
