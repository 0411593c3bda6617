#pragma once
// Common base of the trimmed surfaces: a base surface (owned unless shared) whose
// junction queries it forwards.
#include "geometry/models/surfaces/NCSurface.h"

class NCSurfaceTrimGen : public NCSurface {
public:
    NCSurface* m_pBase = nullptr;
    unsigned char m_bPartage = 0;
    // Format code of the model being read (6 CATIA, 2 Pro/ENGINEER), set by the reader.
    int m_nFormat = 0;

    explicit NCSurfaceTrimGen(int classe) : NCSurface(classe) {}
    ~NCSurfaceTrimGen() override;

    int GetRaccordU(float a, float b, float& u) override;
    int GetRaccordV(float a, float b, float& v) override;
    int IsSurRaccord(float u, float v) override;
    NCSurface* GetSurfaceBase() override { return m_pBase; }

    // Takes the base surface (owned), deleting the previous owned one.
    void SetBase(NCSurface* base);
};
