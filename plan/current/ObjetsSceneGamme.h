#pragma once
// The plan's elements as the scene and the plan tree show them: their labels and icons, the
// state objects that stand for them, their display types and visibility, the toolpath flags
// of the program elements, and the scene objects the plan makes itself (floors, machine
// zeros and frames).
#include "platform/mfc/CString.h"

class NCAttribut;
class NCGamme;
class NCGammeElement;
class NCObjetGraphique;

// Image index of an element type in the plan tree.
int IconeTypeElement(int type);
// The interface text of an element type.
CString LibelleTypeElement(int type);
// The types the positioning dialog accepts: part, fixture, stock and machine.
bool IsElementPositionnable(int type);
// The object kind of an element type's scene object and whether it lives in the state's
// placed objects; false for a type without a scene object.
bool TypeAttributElement(int type, int& genre, bool& objetEtat);

// Rebuilds the toolpath display of the plan's simulation state (through the display the
// application installs); always true.
bool ReconstruitTrajectoire(NCGamme* gamme);
