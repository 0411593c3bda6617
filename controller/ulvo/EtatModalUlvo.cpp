/*
 * Destroys the unique_ptr members where CUlvoAtEob and ProfilSlot are complete types.
 */
#include "controller/ulvo/EtatModalUlvo.h"

#include "controller/ulvo/CUlvoAtEob.h"
#include "controller/ulvo/ProfilSlot.h"

EtatModalUlvo::EtatModalUlvo() = default;

EtatModalUlvo::~EtatModalUlvo() = default;
