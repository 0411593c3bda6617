#include "geometry/models/entities/NCFacet.h"

#include "core/geometry/TestsGeometriques.h"
#include "geometry/mesh/NCCollisionConstruct.h"

void NCFacet::AjouteFacettes(NCCollisionConstruct* collecteur, float)
{
    // A count outside 3..4 comes from a damaged record: nothing is emitted for it.
    if (!collecteur || m_nSommets < 3 || m_nSommets > 4) return;
    const NCVecteur3D normale = NormalePlan(m_Sommets[0], m_Sommets[1], m_Sommets[2]);
    collecteur->AjouteFacette(m_nSommets, m_Sommets, normale);
}
