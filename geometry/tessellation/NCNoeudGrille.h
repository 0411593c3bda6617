#pragma once
// A node of the regular grid laid over a surface's parameter rectangle.
#include <cstdint>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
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

// The cut cells of a grid of lines u (NU) and v (NV), nodes by i * NV + j: for each cell (i, j)
// whose four corner nodes are inside, the place + 1 of the first of the n contours having an
// edge that crosses a side of the cell, else 0; cells with a corner outside get 0. The result
// has one entry a node (i * NV + j). Each cell meets only the edges whose u-range reaches its
// column, which gives the decisions of testing every edge.
void CoupesCellulesGrille(const std::vector<float>& u, const std::vector<float>& v,
                          const std::vector<NCNoeudGrille>& noeuds, int n,
                          NCListeTabFixe<NCFacetSommetBord>* const* contours, std::vector<int>& coupes);
