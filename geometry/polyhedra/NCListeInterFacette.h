#pragma once

#include "core/containers/NCListeS.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCSommet;

// Work record of the complex repair: one facet, the facets found to intersect it, and
// the choice of the vertex at which the conflict is cut out.
class NCListeInterFacette {
public:
    NCFacette* facette = nullptr;
    NCSommet* sommetConnu = nullptr;
    NCArete* areteConnue = nullptr;
    NCListeS<NCFacette*> facettes;

    NCListeInterFacette() = default;
    virtual ~NCListeInterFacette() = default;

    void Vide();
    NCSommet* SommetLePlusCoupe(float tol) const;
    NCSommet* SommetDeCoupe(float tol) const;

private:
    // The facets around the vertex that conflict with the record's facet.
    int CompteCoupes(const NCSommet& s, float tol) const;
};

// A pair record (three words), equal to another holding the same first two words in
// either order.
class NCInterFacette {
public:
    int mots[3] = {0, 0, 0};

    NCInterFacette() = default;
    virtual ~NCInterFacette() = default;

    bool operator==(const NCInterFacette& autre) const
    {
        return (mots[0] == autre.mots[0] && mots[1] == autre.mots[1]) ||
               (mots[0] == autre.mots[1] && mots[1] == autre.mots[0]);
    }
};

} // namespace NCPolyTool
