#pragma once
// A facet of a CAD model (class 4): three or four vertices. Its facets take the normal
// of their first three vertices, not the stored one.
#include "core/geometry/NCVecteur3D.h"
#include "geometry/models/entities/NCModelEntite.h"

class NCFacet : public NCModelEntite {
public:
    static constexpr int CLASSE = 4;
    NCVecteur3D m_Normale;
    int m_nSommets = 0;
    NCVecteur3D m_Sommets[4];

    NCFacet() : NCModelEntite(CLASSE) {}
    void Lit(NCLectureEntites& lecture, int codeInterne) override;

    void AjouteFacettes(NCCollisionConstruct* collecteur, float tolerance) override;
};
