#pragma once
// A program tag: a marker that programs place on the toolpath, declared by "SetBalise="
// lines of a controller definition. Tags are matched by name.
#include "core/colours/NCCouleurBase.h"
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

struct NCBalise {
    NCBalise() { couleur.Set(127, 127, 255, 0.7f, 0.5f, 0.3f, 50.0f); }

    int symbole = 0;
    CString nom;
    CString nom3d;
    int toutesTetes = 0;
    float taille = 10.0f;
    NCCouleurBase couleur;
};

// The distinct tags of a channel or of the plan.
class NCListeBalises : public NCListeTabFixe<NCBalise> {
public:
    NCListeBalises() : NCListeTabFixe<NCBalise>(50) {}
};

// The distinct phase names of a channel or of the plan.
class NCListePhases : public NCListeTabFixe<CString> {
public:
    NCListePhases() : NCListeTabFixe<CString>(50) {}
};
