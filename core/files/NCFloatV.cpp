/*
 * Defines the destructor out of line, apart from the inline accessors.
 */
#include "core/files/NCFloatV.h"

NCFloatV::~NCFloatV() = default;
