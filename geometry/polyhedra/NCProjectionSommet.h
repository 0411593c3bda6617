#pragma once

#include "core/containers/NCListeS.h"
#include "geometry/polyhedra/NCTableEntites.h"
#include "geometry/polyhedra/NoeudsCellules.h"
#include "core/geometry/NCVecteur3D.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCSommet;

// What lies near one border vertex during a sewing pass, nearest first: either the
// nearby border vertices (vertex mode) or the nearby border edges with the foot of the
// vertex on each (edge mode). Parallel lists always have the same length.
class NCProjectionSommet {
public:
    NCSommet* sommet = nullptr;
    NCListeS<NCSommet*> sommetsVoisins;
    NCListeS<float> distancesSommets;
    NCListeS<NCArete*> aretesVoisines;
    NCListeS<float> distancesAretes;
    NCListeS<NCVecteur3D> piedsAretes;

    explicit NCProjectionSommet(NCSommet* s) : sommet(s) {}
    NCProjectionSommet(const NCProjectionSommet& autre);
    NCProjectionSommet& operator=(const NCProjectionSommet&) = delete;
    virtual ~NCProjectionSommet() = default;

    // Copies the five lists (not the vertex).
    void Copie(const NCProjectionSommet& source);
    void Vide();
    void CalculeSommetsVoisins(float tolerance);
    void CalculeAretesVoisines(float tolerance, float toleranceReparation);
    void TrieSommets();
    void TrieAretes();
    // Re-points every entity by its number into the new tables (the old ones still
    // readable); entries whose entity did not survive are dropped.
    void RecaleSurTables(NCTableEntites<NCSommet>& sommets, NCTableEntites<NCArete>& aretes,
                         NCTableEntites<NCFacette>& facettes);
    // Removes entry i of the three edge lists together.
    void RetireArete(int i);
};

} // namespace NCPolyTool
