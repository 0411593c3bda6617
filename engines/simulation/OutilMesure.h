#pragma once
// The scene's measure tool on one click: the point picked becomes measures of the state's
// measure state by the active mode (1 to 9), and their results are written to the measure tab.
#include "platform/mfc/CString.h"

class CGL;
class NCEtat;
class NCOngletMesures;
class NCPointMesure;
class NCVecteur3DEvolue;
namespace NCConsult {
class ListeRecords;
}

// What a click's measure needs besides the point.
struct NCContexteMesure {
    NCEtat* etat = nullptr; // the state shown, whose measure state receives the measures
    NCOngletMesures* onglet = nullptr;
    // The record store of the running engine's machine; null without an engine (mode 7 then
    // measures the picked object as a body of revolution, modes 8 and 9 find nothing).
    NCConsult::ListeRecords* liste = nullptr;
    CString nom;        // the name typed in the measure dialog
    CGL* vue = nullptr; // redrawn while a new direction marker turns; none turns it not
};

// The measure modes.
enum {
    MESURE_POINT = 1,
    MESURE_EPAISSEUR = 2,
    MESURE_DISTANCE = 3,
    MESURE_PLAN = 4,
    MESURE_CERCLE = 5,
    MESURE_ANGLE = 6,
    MESURE_DIAMETRE = 7,
    MESURE_POSITION_OUTIL = 8,
    MESURE_OUTIL_PLAN = 9,
};

// The measures of a click by mode, for a point found; the tool measure's code (0 when it
// succeeded or for the other modes), a positive one reported on the tab. Nothing for a point
// not found or an unknown mode.
int TraiteMesure(int mode, const NCContexteMesure& contexte, const NCPointMesure& point);

// The circle through the first three visible points of the circle mode (kind 15): the point
// record gets the circle's frame (origin the centre, Z its normal) on the first point's
// object, the circle flag and normal; the geometry its centre, start, end and normal in that
// frame's own coordinates. False with fewer than three points or aligned ones.
bool CalculeCercleTroisPoints(NCEtat& etat, NCPointMesure& point, NCVecteur3DEvolue& geometrie);
