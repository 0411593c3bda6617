#pragma once
// What the current plan reads of its channels' controllers after a run: the phase names they
// met and the tags they declare.
struct NCBalise;
class NCGamme;
class NCListePhases;

// Appends, for every loaded running machine of the plan in plan order and every channel of
// it, the controller's phase names that the list does not hold yet (exact comparison).
void AjoutePhasesCanaux(NCGamme& gamme, NCListePhases& phases);
// The tag of that index in the tag list of channel canal of the running machine of the
// machine-th machine element; none when any of them is missing.
const NCBalise* ChercheBaliseCanal(NCGamme& gamme, int machine, int canal, int indice);
