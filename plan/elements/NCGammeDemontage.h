#pragma once
// Takes the element it refers to off its table.
#include "plan/elements/NCGammeReference.h"

class NCGammeDemontage : public NCGammeReference {
public:
    NCGammeDemontage() : NCGammeReference(TYPE_DEMONTAGE) {}
    NCGammeElement* Duplique() const override { return new NCGammeDemontage(*this); }
};
