#pragma once
// Moves the element it refers to: plan execution applies this placement to it.
#include "plan/elements/NCGammeReference.h"
#include "scene/objects/NCMiseEnPosition.h"

class NCGammeChgPosition : public NCGammeReference {
public:
    NCGammeChgPosition() : NCGammeReference(TYPE_CHG_POSITION) {}

    // The reference keys, then the placement's translation and rotations ("mep trans",
    // "mep rotX", "mep rotY", "mep rotZ"); its table and machine numbers are not saved.
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeChgPosition(*this); }

    NCMiseEnPosition& GetMiseEnPosition() { return m_mep; }
    const NCMiseEnPosition& GetMiseEnPosition() const { return m_mep; }

private:
    NCMiseEnPosition m_mep;
};
