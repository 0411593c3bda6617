#pragma once
// A collision mesh with the frame it is placed by: what the writers of several scene
// objects walk. The scene turns its objects (and the elements and sets built on them) into
// such a list, so that the writers below it never see a scene object.
#include <vector>

#include "core/geometry/NCRepere3D.h"

class NCMaillageCol;

struct NCMaillagePlace {
    NCMaillageCol* maillage = nullptr;
    NCRepere3D repere;
};

using NCMaillagesPlaces = std::vector<NCMaillagePlace>;
