/*
 * Deletes the base surface on destruction or replacement only while m_bPartage is zero; without a
 * base, the junction queries answer 0.
 */
#include "geometry/models/surfaces/NCSurfaceTrimGen.h"

NCSurfaceTrimGen::~NCSurfaceTrimGen()
{
    if (!m_bPartage) delete m_pBase;
}

void NCSurfaceTrimGen::SetBase(NCSurface* base)
{
    // Setting the same pointer again must not delete it.
    if (!m_bPartage && base != m_pBase) delete m_pBase;
    m_pBase = base;
    m_bPartage = 0;
}

int NCSurfaceTrimGen::GetRaccordU(float a, float b, float& u) { return m_pBase ? m_pBase->GetRaccordU(a, b, u) : 0; }

int NCSurfaceTrimGen::GetRaccordV(float a, float b, float& v) { return m_pBase ? m_pBase->GetRaccordV(a, b, v) : 0; }

int NCSurfaceTrimGen::IsSurRaccord(float u, float v) { return m_pBase ? m_pBase->IsSurRaccord(u, v) : 0; }
