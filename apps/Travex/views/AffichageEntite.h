#pragma once
// The display type of one machine entity, as the machine view's and the tree's context menus
// set it, and the current document as those commands take it (none while a panel shows).
#include "platform/win32/WinTypes.h"

class NCMachineEntite;

namespace travex {

class DocumentTravex;

// The current document; null when there is none or one of its panels shows.
DocumentTravex* DocumentLibre();
// The machine tree's selection cleared.
void EffaceSelectionArbre(DocumentTravex* document);
// Both the current and the previous display type become the type.
void SetTypeAffichageEntite(NCMachineEntite* entite, int vue, int type);
// The display type of an entity display command: 0 wireframe, 1 facets, 2 shaded, else 5.
int TypeAffichageCommande(UINT id);
// The entity shown or hidden in every view (a table's or head's link drawing with it).
void BasculeVisibiliteEntite(NCMachineEntite* entite);

} // namespace travex
