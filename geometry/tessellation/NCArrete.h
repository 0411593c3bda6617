#pragma once
// An edge between two named vertices.
#include "geometry/tessellation/NCSommetID.h"

class NCArrete {
public:
    NCSommetID m_Debut;
    NCSommetID m_Fin;
};
