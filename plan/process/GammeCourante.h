#pragma once
// A plan made current for the length of one operation on it (a run, a load whose elements
// find their machine through the current plan), the plan current before given back after.
#include "plan/process/NCGamme.h"

struct GammeCourante {
    explicit GammeCourante(NCGamme* gamme) : m_pAvant(GetGammeCourante()) { SetGammeCourante(gamme); }
    ~GammeCourante() { SetGammeCourante(m_pAvant); }
    GammeCourante(const GammeCourante&) = delete;
    GammeCourante& operator=(const GammeCourante&) = delete;
    NCGamme* m_pAvant;
};
