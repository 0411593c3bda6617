#pragma once
// The CATIA V4 entity reader: one element of the open model into records of the
// model-entity file, by its type, through the converters; faces as trimmed surfaces with
// their contours; composite elements and solids through their parts.
#include "apps/CATIAOVN/SessionDecodeur.h"

void catia_read_ent(SessionCatia& s, int element, int type, int soustype, int couche, int support);
