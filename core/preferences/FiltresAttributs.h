#pragma once
// Which attribute kinds a display filter of the scene dialogs takes, and which kinds are
// objects placed into a state during the simulation.

// False for kind 0 or a filter above 9. Filter 0: every kind; 1: every kind but 9; 2, 3
// and 8: kinds 1 to 4; 4 and 5: kinds 2, 3 and 4; 6 and 7: kind 2; 9: kinds 1 to 4 and 7.
bool FiltreTypeAttribut(int filtre, int type);

// Kinds 7 to 12, 15 and 16.
bool IsTypeObjetPlace(int type);
