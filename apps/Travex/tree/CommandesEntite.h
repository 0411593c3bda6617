#pragma once
// The commands that the tree, the tree view, the document's menus and the machine view's
// context menu apply to one machine entity: its panels (properties, placement, repetition,
// display), the creation of a new entity of a kind, its display type and visibility, and the
// active mounting. Each works on the current document and does nothing while one of its
// panels shows.
#include "apps/Travex/views/AffichageEntite.h"
#include "platform/win32/WinTypes.h"

class NCMachineEntite;

namespace travex {

bool AfficheProprietesEntite(NCMachineEntite* entite);
bool AfficheParametresAffichage(NCMachineEntite* entite);
bool AfficheMiseEnPositionEntite(NCMachineEntite* entite);
bool AfficheRepetitionEntite(NCMachineEntite* entite);
void NouveauBati();
void NouvelAxe(NCMachineEntite* entite);
void NouvelleCinematiqueParallele(NCMachineEntite* entite);
void NouvelleTete(NCMachineEntite* entite);
void NouvelleTable(NCMachineEntite* entite);
// The mounting becomes its carrier's active one; false when it is none or not listed.
bool ChoisitMontageActif(NCMachineEntite* entite);

} // namespace travex
