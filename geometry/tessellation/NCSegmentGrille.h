#pragma once
// A side of a grid cell.
#include "core/geometry/NCVecteur2D.h"

class NCSegmentGrille {
public:
    NCVecteur2D m_Debut;
    NCVecteur2D m_Fin;
    unsigned char m_bFlag = 0;

    void Set(const NCVecteur2D& debut, const NCVecteur2D& fin, unsigned char flag)
    {
        if (&debut != &m_Debut) m_Debut = debut;
        if (&fin != &m_Fin) m_Fin = fin;
        m_bFlag = flag;
    }
    // Both ends to (0, 0); the flag stays.
    void Efface()
    {
        m_Debut.Set(0.0f, 0.0f);
        m_Fin.Set(0.0f, 0.0f);
    }
};
