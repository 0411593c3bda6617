#pragma once
// The solid engine as element validation uses it: bodies built from the facets of a
// collision object, the engine's check of a body, valid solids of bodies, the facets of a
// solid and the approximate bodies. The kit layer provides these services and installs them
// at start-up; without an engine every element but boxes and cylinders fails validation.
#include "core/geometry/NCVecteur3D.h"

namespace NCPolyTool {
class NCFenetreProgression;
}
class NCObjetCol;

class NCMoteurSolide {
public:
    virtual ~NCMoteurSolide() = default;

    // A body of the engine from the object's facets; null when none can be made.
    virtual void* ConstruitCorps(NCObjetCol& objet, float tolerance) = 0;
    // True when the engine reported an error while the last body was built.
    virtual bool IsErreur() = 0;
    // True when the engine's check of the body finds defects (at most 30 points given).
    virtual bool VerifieCorps(void* corps, NCVecteur3D defauts[30], int& nombre) = 0;
    // A valid solid of the body; null when the engine gives none.
    virtual void* Solide(void* corps) = 0;
    // The intersection of the object's silhouettes extruded along three axes; null when none.
    virtual void* ConstruitApproximation(NCObjetCol& objet, float tolerance) = 0;
    // Appends the facets of a solid to the object; false on an engine error.
    virtual bool FacettesSolide(void* solide, NCObjetCol& objet) = 0;
    // Fills the target with the simpler approximation of the source; false when it cannot.
    virtual bool ApproximationSimple(NCObjetCol& cible, NCObjetCol& source) = 0;
    // Releases a body and a solid (either may be null).
    virtual void Libere(void* corps, void* solide) = 0;
};

// The engine installed (null: none).
NCMoteurSolide* GetMoteurSolide();
void SetMoteurSolide(NCMoteurSolide* moteur);

// Whether the object makes a valid solid of the engine.
bool TesteCorpsSolide(NCObjetCol* objet, float tolerance);
// The same, repairing the object's mesh first when its body has defects (mode: piece by piece),
// the repair reporting to the progress window given, if any.
bool RepareCorpsSolide(NCObjetCol* objet, int mode, float tolerance,
                       NCPolyTool::NCFenetreProgression* fenetre = nullptr);
