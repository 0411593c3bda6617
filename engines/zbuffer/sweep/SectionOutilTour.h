#pragma once
// The cutting outline of a turning tool as the turning stock sees it: the tool's profile placed
// by the tool's frame relative to the stock and folded into the stock's half-plane of
// revolution about its Z axis, and the insert's 3-D outline for display.
#include <memory>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCRepere3D.h"
#include "geometry/profiles/NCProfil.h"

class NCOutil;
class NCProfilEvolue;
class NCVecteur2D;

// profil: the tool's 2-D profile (its x becomes the tool frame's X, its y the frame's Z);
// repere: the tool's frame in the stock's coordinates; section: emptied, then the section as
// points (axial offset from the tool's origin, radial offset from the origin's radius),
// counter-clockwise. ligne (may be null): replaced by the section stepped with the tool's
// tolerance, cleaned and counter-clockwise. contour (may be null): emptied, then the insert's
// 3-D outline when the tool is a turning tool with a clearance or holder angle. An empty
// section when the frame's Y axis lies along the stock's axis.
void CalculeSectionOutil(const NCProfilEvolue& profil, const NCRepere3D& repere, float tolerance,
                         NCProfilEvolue& section, const NCOutil& outil, std::unique_ptr<NCProfil<NCVecteur2D>>* ligne,
                         NCListeTabFixe<NCVecteur3D>* contour);
