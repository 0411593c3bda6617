#pragma once
// The named codes of the controller language, for every floor that reads what the
// controller writes: the stop codes that unwind a channel's decoding, the constants that
// CNST gives the definitions (modes, interpolations, planes, feed and length units,
// corrections, NURBS rows, motors) and the table CNST searches, in its order.

// Stop codes of the controller, thrown as a CArret and caught by its own handlers.
enum CodeArret : int {
    ARRET_FIN = 1,          // end of the channel's programs
    ARRET_ERREUR = 3,       // an error was reported
    ARRET_FIN_BLOC = 4,     // end of the block's words; the rest is a new block
    ARRET_ABANDON = 6,      // block abandoned without end-of-block processing
    ARRET_STOP = 7,         // the channel stops
    ARRET_RETOUR_MACRO = 8, // return from a macro
    ARRET_REJET = 9,        // decode the word again, passing over its code once
    ARRET_APPEL = 16,       // a program or macro was called
    ARRET_RETOUR = 32,      // a called program returned
    ARRET_SAUT = 64,        // a jump to another block is pending
    ARRET_MOT_SUIVANT = 256 // go on with the next word
};

// The values of the language's modal system variables (MODE, INTERP, RAPID, TCOR, MILL,
// FEEDMODE, CIRPLAN, UNITS, TCOR_MODE ...) and of the built-ins' selectors.
namespace CodeNC {
inline constexpr int OFF = 0;
inline constexpr int ON = 1;
inline constexpr int ABS = 2; // MODE: absolute
inline constexpr int INC = 3; // MODE: incremental
inline constexpr int LIN = 6; // INTERP: linear
inline constexpr int CLW = 7; // INTERP, MILL, TURN: clockwise
inline constexpr int CCLW = 8;
inline constexpr int NONE = 9;
inline constexpr int LEFT = 10; // TCOR
inline constexpr int RIGHT = 11;
inline constexpr int SPACE = 12;   // TCOR, TCOR_MODE: compensation in space
inline constexpr int MM_MN = 13;   // FEEDMODE: length per minute
inline constexpr int V_L = 14;     // FEEDMODE: inverse time
inline constexpr int MM_TOUR = 15; // FEEDMODE: length per revolution
inline constexpr int PLAN_XY = 16; // CIRPLAN
inline constexpr int PLAN_YZ = 17;
inline constexpr int PLAN_ZX = 18;
inline constexpr int INCH_MN = 19;
inline constexpr int INCH_TOUR = 20;
inline constexpr int MM = 21; // UNITS
inline constexpr int INCH = 22;
inline constexpr int POLY = 23; // INTERP: polynomial
inline constexpr int PLAN_IMPOSSIBLE = 24;
inline constexpr int UNITS_TOUR = 25;
inline constexpr int UNITS_MN = 26;
inline constexpr int V_LS = 27;
inline constexpr int NURBS = 28;        // INTERP
inline constexpr int PLAN_INTERPO = 29; // TCOR_MODE: in the interpolation plane
inline constexpr int CINQ_AXES = 30;    // TCOR_MODE: five-axis ("5AXES")
inline constexpr int CIRCULAR_COMP = 0;
inline constexpr int LINEAR_COMP = 1;
inline constexpr int CORR_LX = 1; // corrector fields
inline constexpr int CORR_LY = 2;
inline constexpr int CORR_LZ = 3;
inline constexpr int CORR_RADIUS = 4;
inline constexpr int CORR_LX2 = 5;
inline constexpr int CORR_LY2 = 6;
inline constexpr int CORR_LZ2 = 7;
inline constexpr int CORR_RADIUS2 = 8;
inline constexpr int CORR_ITN = 9;
inline constexpr int NURBS_DEG = 1; // NURBS point rows
inline constexpr int NURBS_X = 2;
inline constexpr int NURBS_Y = 3;
inline constexpr int NURBS_Z = 4;
inline constexpr int NURBS_X2 = 5;
inline constexpr int NURBS_Y2 = 6;
inline constexpr int NURBS_Z2 = 7;
inline constexpr int NURBS_K = 8;
inline constexpr int NURBS_R = 9;
inline constexpr int NURBS_LIGNE = 10;
inline constexpr int NURBS_F = 11;
inline constexpr int NURBS_MAX = 12;
inline constexpr int NURBS_TYPE_XYZ = 1;
inline constexpr int NURBS_TYPE_XYZ2 = 2;
inline constexpr int NURBS_TYPE_XYZABC = 3;
inline constexpr int POLY_TYPE_XYZ = 4;
inline constexpr int POLY_TYPE_XYZ2 = 5;
inline constexpr int HEAD_MOUNT = 0; // automatic motors
inline constexpr int HEAD_MOTOR = 1;
inline constexpr int TABLE_MOTOR = 2;

struct Constante {
    const char* nom;
    int valeur;
};
// The table of the CNST built-in, searched in this order.
inline constexpr Constante kTable[] = {
    {"OFF", OFF},
    {"ON", ON},
    {"ABS", ABS},
    {"INC", INC},
    {"LIN", LIN},
    {"CLW", CLW},
    {"CCLW", CCLW},
    {"NONE", NONE},
    {"LEFT", LEFT},
    {"RIGHT", RIGHT},
    {"SPACE", SPACE},
    {"MM_MN", MM_MN},
    {"INCH_MN", INCH_MN},
    {"V_L", V_L},
    {"MM_TOUR", MM_TOUR},
    {"INCH_TOUR", INCH_TOUR},
    {"PLAN_XY", PLAN_XY},
    {"PLAN_YZ", PLAN_YZ},
    {"PLAN_ZX", PLAN_ZX},
    {"MM", MM},
    {"INCH", INCH},
    {"POLY", POLY},
    {"PLAN_IMPOSSIBLE", PLAN_IMPOSSIBLE},
    {"UNITS_TOUR", UNITS_TOUR},
    {"UNITS_MN", UNITS_MN},
    {"V_LS", V_LS},
    {"CIRCULAR_COMP", CIRCULAR_COMP},
    {"LINEAR_COMP", LINEAR_COMP},
    {"CORR_LX", CORR_LX},
    {"CORR_LY", CORR_LY},
    {"CORR_LZ", CORR_LZ},
    {"CORR_RADIUS", CORR_RADIUS},
    {"CORR_LX2", CORR_LX2},
    {"CORR_LY2", CORR_LY2},
    {"CORR_LZ2", CORR_LZ2},
    {"CORR_RADIUS2", CORR_RADIUS2},
    {"CORR_ITN", CORR_ITN},
    {"NURBS", NURBS},
    {"NURBS_DEG", NURBS_DEG},
    {"NURBS_X", NURBS_X},
    {"NURBS_Y", NURBS_Y},
    {"NURBS_Z", NURBS_Z},
    {"NURBS_X2", NURBS_X2},
    {"NURBS_Y2", NURBS_Y2},
    {"NURBS_Z2", NURBS_Z2},
    {"NURBS_K", NURBS_K},
    {"NURBS_R", NURBS_R},
    {"NURBS_F", NURBS_F},
    {"NURBS_LIGNE", NURBS_LIGNE},
    {"NURBS_MAX", NURBS_MAX},
    {"NURBS_TYPE_XYZ", NURBS_TYPE_XYZ},
    {"NURBS_TYPE_XYZ2", NURBS_TYPE_XYZ2},
    {"NURBS_TYPE_XYZABC", NURBS_TYPE_XYZABC},
    {"PLAN_INTERPO", PLAN_INTERPO},
    {"5AXES", CINQ_AXES},
    {"POLY_TYPE_XYZ", POLY_TYPE_XYZ},
    {"POLY_TYPE_XYZ2", POLY_TYPE_XYZ2},
    {"HEAD_MOUNT", HEAD_MOUNT},
    {"HEAD_MOTOR", HEAD_MOTOR},
    {"TABLE_MOTOR", TABLE_MOTOR},
};
} // namespace CodeNC
