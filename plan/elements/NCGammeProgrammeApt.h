#pragma once
// An APT program of the plan, looked up in the user's APT program folder.
#include "plan/elements/NCGammeProgrammeIso.h"

class NCGammeProgrammeApt : public NCGammeProgrammeIso {
public:
    NCGammeProgrammeApt() : NCGammeProgrammeIso(TYPE_PROGRAMME_APT) {}
    NCGammeElement* Duplique() const override { return new NCGammeProgrammeApt(*this); }
};
