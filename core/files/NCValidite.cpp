/*
 * Holds the virtual members; SetValide can be overridden, SetInvalide cannot.
 */
#include "core/files/NCValidite.h"

NCValidite::~NCValidite() = default;

void NCValidite::SetValide() { m_bValide = 1; }
