#pragma once
// Elements that carry nothing but their type: the machine and channel blocks, which act only
// through the plan's numbering, the semaphore, which plan execution reads by its name, and
// the synchronisation markers, placement elements whose placement nothing uses.
#include "plan/elements/NCGammeElementMep.h"

template <int TYPE>
class NCGammeMarqueur : public NCGammeElement {
public:
    NCGammeMarqueur() : NCGammeElement(TYPE, CATEGORIE_OBJET, false) {}
    NCGammeElement* Duplique() const override { return new NCGammeMarqueur(*this); }
};

template <int TYPE>
class NCGammeMarqueurMep : public NCGammeElementMep {
public:
    NCGammeMarqueurMep() : NCGammeElementMep(TYPE, false) {}
    NCGammeElement* Duplique() const override { return new NCGammeMarqueurMep(*this); }
};

using NCGammeDebMachine = NCGammeMarqueur<NCGammeElement::TYPE_DEB_MACHINE>;
using NCGammeFinMachine = NCGammeMarqueur<NCGammeElement::TYPE_FIN_MACHINE>;
using NCGammeDebCanal = NCGammeMarqueur<NCGammeElement::TYPE_DEB_CANAL>;
using NCGammeFinCanal = NCGammeMarqueur<NCGammeElement::TYPE_FIN_CANAL>;
using NCGammeSemaphore = NCGammeMarqueur<NCGammeElement::TYPE_SEMAPHORE>;
using NCGammeDebSynchroMachine = NCGammeMarqueurMep<NCGammeElement::TYPE_DEB_SYNCHRO_MACHINE>;
using NCGammeFinSynchroMachine = NCGammeMarqueurMep<NCGammeElement::TYPE_FIN_SYNCHRO_MACHINE>;
using NCGammeDebSynchroCanal = NCGammeMarqueurMep<NCGammeElement::TYPE_DEB_SYNCHRO_CANAL>;
using NCGammeFinSynchroCanal = NCGammeMarqueurMep<NCGammeElement::TYPE_FIN_SYNCHRO_CANAL>;
