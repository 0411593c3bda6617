/*
 * Creates and destroys the corrector table here, where NCListeCorrectors is a complete type.
 */
#include "controller/ulvo/EtatOutilUlvo.h"

#include "machine/values/NCCorrector.h"

EtatOutilUlvo::EtatOutilUlvo() : correcteurs(std::make_unique<NCListeCorrectors>()) {}

EtatOutilUlvo::~EtatOutilUlvo() = default;
