#pragma once
// A node of the regular grid laid over a surface's parameter rectangle.
#include <cstdint>

#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommetID.h"

class NCNoeudGrille {
public:
    int m_nMot = 0;
    unsigned char m_bBord = 0;
    unsigned char m_bInterieur = 0;
    unsigned char m_bUtilise = 0;
    NCVecteur2D m_UV;
    int m_nCellulesPlusU = 0;
    int m_nCellulesMoinsU = 0;
    int m_nCellulesPlusV = 0;
    int m_nCellulesMoinsV = 0;
    int m_nTrouProche = -1;
    uint32_t m_MasqueContours = 0;
    int m_nA1 = -1;
    int m_nA2 = -1;
    int m_nB1 = -1;
    int m_nB2 = -1;
    NCSommetID m_ID;
    NCPointNormale m_PN;

    // Into the first free of A1, A2 (B1, B2); dropped when both are taken.
    void AjouteLienA(int indice);
    void AjouteLienB(int indice);
    bool EstLie(int indice) const;
    bool LiensAComplets() const { return m_nA1 >= 0 && m_nA2 >= 0; }
};
