#pragma once
// The three rotation fields (about X, Y and Z, in degrees) of the turning holder and
// extension pages, bound to a holder or extension's placement (stored in radians).
class CWnd;
class NCOutilStatic;

// Writes the part's rotations into the three fields; nothing without a part.
void EcritRotationsStatic(CWnd& page, const int (&champs)[3], const NCOutilStatic* partie);
// Stores the three fields into the part, X then Y then Z, each through its guarded store;
// nothing without a part. Unreadable text counts as 0.
void LitRotationsStatic(const CWnd& page, const int (&champs)[3], NCOutilStatic* partie);
