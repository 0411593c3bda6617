#pragma once
// The process plan. For now it only answers the faceting tolerances of tools; no plan is
// current yet, so every kind gets the default tolerance of the preferences.
class NCOutilLib;

class NCGamme {
public:
    // The plan's tolerance of the given kind for tools of this library when a plan is
    // current, the flag is set and the plan's tool library is this one; otherwise the
    // preferences' default of the kind.
    static float GetToleranceOutil(const NCOutilLib* lib, bool selonGamme, int typeTolerance);
};
