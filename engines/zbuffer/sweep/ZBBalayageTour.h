#pragma once
// The turning cut: a turning tool's move is reduced to the region its section sweeps in the
// half-plane of axial position and radius about the stock's axis, and that region, revolved
// about the axis, is removed from a grid of depth tiles. The region is the same one the
// turning stock's replay cuts from its profile, so both see one cut.
#include <cstdint>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"

class NCOutil;
class NCProfil2D;
class NCProfilEvolue;
struct ZBEtatNoyau;
struct ZBGrilleTuiles;
struct ZBPlageModifiee;

// A turning frame: its local X is the spindle axis. R holds the local X, Y and Z axes as rows
// in the grids' space.
struct ZBRepereTour {
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float origine[3] = {0, 0, 0};
};

// The turning frame of a stock whose axis is its own Z, placed in the grids' space by repere.
ZBRepereTour ZBRepereTourBrut(const NCRepere3D& repere);

// The tool's section in the stock's half-plane (axial offset, radial offset from the tool's
// origin), counter-clockwise and closed on its first vertex, and, when asked, the insert's 3-D
// outline (CalculeSectionOutil); false when the section is empty.
bool SectionOutilFermee(const NCProfilEvolue& profil, const NCOutil& outil, const NCRepere3D& repere,
                        NCProfil2D& section, NCListeTabFixe<NCVecteur3D>* contour = nullptr);
// Two positions of the tool's origin in the turning plane (axial position, radius about the
// stock's Z); the start's radius is negated when the two lie on opposite sides of the axis.
void PositionsTour(const NCVecteur3D& debut, const NCVecteur3D& fin, NCVecteur2D& a, NCVecteur2D& b);
// The region the section sweeps from a to b; a rapid move starts 0.1 further along itself, so
// that leaving a surface it touches is no cut. A move shorter than the tolerance leaves the
// section where it ends. False when the section is empty.
bool BalaieSectionTour(const NCProfil2D& section, NCVecteur2D a, const NCVecteur2D& b, bool rapide, float tolerance,
                       NCProfil2D& region);

// The closed outline (x, r pairs, first vertex not repeated) clipped to one side of the axis
// (cote >= 0: r >= 0; else r <= 0, folded onto r >= 0): the part of a section that side cuts.
std::vector<float> ZBCoupeSection(const std::vector<float>& points, int cote);

// The plane in the grids' space where a region's x, r pairs stand (origine + x ex + r er), and
// the depth of the prism the region makes across it.
struct ZBPlanPrisme {
    float origine[3] = {0, 0, 0};
    float ex[3] = {1, 0, 0};
    float er[3] = {0, 1, 0};
    float profondeur[3] = {0, 0, 1};
};

// Cuts a section of x, r pairs (r >= 0, first vertex not repeated), revolved about the turning
// frame's X axis, out of the grid. The tool grid takes the grid's size and view and is emptied
// again afterwards. The faces take the motion identifier, with the alert marks under a grid
// alert code other than 0 and 3. The changed range widens by every tile the cut changed.
void ZBCoupeTour(ZBEtatNoyau& k, ZBGrilleTuiles* grille, ZBGrilleTuiles* grilleOutil, uint32_t mouvement,
                 const std::vector<float>& section, const ZBRepereTour& repere, float tolerance,
                 ZBPlageModifiee* plage);
// Cuts the prism of a region of x, r pairs (first vertex not repeated) standing in the plane:
// what a turning tool removes from a part that does not turn. The same tool grid, marks and
// range as the revolved cut.
void ZBCoupePrisme(ZBEtatNoyau& k, ZBGrilleTuiles* grille, ZBGrilleTuiles* grilleOutil, uint32_t mouvement,
                   const std::vector<float>& region, const ZBPlanPrisme& plan, ZBPlageModifiee* plage);
