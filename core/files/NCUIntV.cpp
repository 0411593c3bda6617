/*
 * Defines the destructor out of line, apart from the inline accessors.
 */
#include "core/files/NCUIntV.h"

NCUIntV::~NCUIntV() = default;
