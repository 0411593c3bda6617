#pragma once
// Moves of a cursor of the current plan's store line by line and motion by motion in the
// program of one channel, as the step commands of the program views ask. Each moves the
// cursor in place and answers whether it still stands inside the store.
#include "platform/win32/WinTypes.h"

class NCGammeSelection;
namespace NCConsult {
class Indice;
}

// To the last step record of the next line of that channel; a called sub-program is passed
// over unless the flag is set (with the flag the walk follows every channel).
bool LigneSuivante(NCConsult::Indice& position, int machine, int canal, bool flag);
bool LignePrecedente(NCConsult::Indice& position, int machine, int canal, bool flag);
// To the first sub-step of the next motion, tool change, head change, motor, mount, unmount,
// position change or accessory record.
bool MouvementSuivant(NCConsult::Indice& position);
// A record that ends a step: a motion, a tool change, a mount, an unmount or a change of
// position.
bool IsRecordPas(const NCConsult::Indice& position);
// SetRecordArret of the given plan, the views then brought to the state only.
void SetRecordArretEtat(NCGammeSelection* gamme, UINT n);
