#pragma once
// What the machine property pages share: the row label of an entity, the grid columns laid
// out as fractions of the grid's width, and the entities that rows are made for.
#include <initializer_list>

#include "platform/mfc/CString.h"

class CListCtrl;
class NCMachineEntite;

namespace travex {

// [2,116,2,k], a blank and the entity's name (k 0 a table, 1 a head, 2 anything else).
CString LibellePage(const NCMachineEntite* entite);
// A rotary axis (kind 0, link type 1), a head or a table.
bool IsMotorisable(const NCMachineEntite* entite);

struct NCColonneGrille {
    int a, b, c, d;
    float fraction;
    int retrait = 0;
    int format = 0;
};
// Grid lines and full-row selection, then the columns from the catalogue's texts.
void PrepareGrille(CListCtrl& grille, std::initializer_list<NCColonneGrille> colonnes);

} // namespace travex
