#pragma once
// The display a windowed program needs. Without one (no DISPLAY, no WAYLAND_DISPLAY) and with
// no Qt platform named (QT_QPA_PLATFORM, e.g. offscreen for a run without windows), a window
// would wait for a display that never comes: the program says so in one line and ends.

// True when windows can be shown, or the Qt platform to use is named.
bool AffichageDisponible();

// For a windowed program at its start, before its Qt application is made: true when it may go
// on; otherwise writes "<programme>: no display ..." on the standard error and gives false (the
// program then ends with a non-zero code).
bool VerifieAffichage(const char* programme);
