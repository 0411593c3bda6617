#pragma once
// A chunked list of 3-D vectors under a name of its own.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur3D.h"

class NCListeVecteur3D : public NCListeTabFixe<NCVecteur3D> {
public:
    explicit NCListeVecteur3D(int bloc = 20) : NCListeTabFixe<NCVecteur3D>(bloc) {}
};
