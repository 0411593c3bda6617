#include "geometry/tessellation/NCNoeudGrille.h"

namespace {

void AjouteLien(int& l1, int& l2, int indice)
{
    if (l1 < 0)
        l1 = indice;
    else if (l2 < 0)
        l2 = indice;
}

}  // namespace

void NCNoeudGrille::AjouteLienA(int indice) { AjouteLien(m_nA1, m_nA2, indice); }

void NCNoeudGrille::AjouteLienB(int indice) { AjouteLien(m_nB1, m_nB2, indice); }

bool NCNoeudGrille::EstLie(int indice) const
{
    return indice == m_nA1 || indice == m_nA2 || indice == m_nB1 || indice == m_nB2;
}
