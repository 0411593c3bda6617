#pragma once
// The entity factory: a new, empty entity of a class number.
#include "geometry/models/entities/NCModelEntite.h"

// Null for a number that names no class (5, and numbers outside 1..28).
NCModelEntite* CreeEntite(int classe);
