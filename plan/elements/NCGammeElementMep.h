#pragma once
// An element with a placement: part, stock, fixture, machine and the synchronisation
// markers. The placement's keys follow the base keys in the element's chapter.
#include "plan/elements/NCGammeElement.h"
#include "scene/objects/NCMiseEnPosition.h"

class NCGammeElementMep : public NCGammeElement {
public:
    NCGammeElementMep(int type, bool fichier);

    bool IsMep() const override { return true; }
    // The base keys, then "mep trans", "mep rotX", "mep rotY", "mep rotZ", "Numero Table"
    // and "Numero Machine".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeElementMep(*this); }

    NCMiseEnPosition& GetMiseEnPosition() { return m_mep; }
    const NCMiseEnPosition& GetMiseEnPosition() const { return m_mep; }
    void SetMiseEnPosition(const NCMiseEnPosition& mep) { m_mep = mep; }

protected:
    NCMiseEnPosition m_mep;
};
