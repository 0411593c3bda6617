#pragma once

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCTableEntites.h"
#include "geometry/polyhedra/NoeudsCellules.h"
#include "core/geometry/NCVecteur3D.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCProjectionSommet;
class NCSommet;

// The border edges that pass near one border edge during a sewing pass, nearest first,
// with the contact point on each. Parallel lists always have the same length.
class NCProjectionArete {
public:
    NCArete* arete = nullptr;
    NCProjectionSommet* projectionsExtremites[2] = {nullptr, nullptr}; // not owned
    NCListeS<NCArete*> aretesVoisines;
    NCListeS<float> distances;
    NCListeS<NCVecteur3D> points;

    explicit NCProjectionArete(NCArete* a);
    NCProjectionArete(const NCProjectionArete& autre);
    NCProjectionArete& operator=(const NCProjectionArete&) = delete;
    virtual ~NCProjectionArete() = default;

    void Copie(const NCProjectionArete& source);
    void Vide();
    void CalculeAretesVoisines(float tolerance);
    void Trie();
    // Re-points the edges by number into the new edge table (the old one still
    // readable) and reads the ends' records again; lost entries are dropped.
    void RecaleSurTables(NCTableEntites<NCSommet>& sommets, NCTableEntites<NCArete>& aretes,
                         NCTableEntites<NCFacette>& facettes);

private:
    void LitExtremites();
};

} // namespace NCPolyTool
