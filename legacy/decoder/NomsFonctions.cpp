/*
 * Translates names into the decoder's numbers and back by walking three constant tables. Function
 * names must match in full, while group and controller names are matched as prefixes of the text.
 * Failure is told through the return value: -2, 0, -1 or a null pointer, according to the lookup.
 * The names handed back are string literals, valid for the whole run and not to be freed. The
 * group lookup consumes its text as it reads, so it needs a writable buffer.
 */
#include "legacy/decoder/NomsFonctions.h"

#include <cstdio>
#include <cstring>

#include "legacy/kernel/NoyauAncien.h"

namespace {

// One row of the function table. Number -2 marks unused names and is also the answer for an
// unknown name, so a caller cannot tell the two apart.
struct NomFonction {
    const char* nom;
    int numero;
};

// Names are two to nine characters long, the bounds CodeFonctionParNom tests before it searches; a
// longer name added here would not be found until they change. Apart from -2, each number appears
// once, which keeps the way back from number to name unambiguous.
const NomFonction kFonctions[] = {
    {"NN", -2},         {"NOT_USED", -2},   {"NOTHING", -1},    {"GG", 0},          {"MM", 1},
    {"XX", 2},          {"YY", 3},          {"ZZ", 4},          {"AA", 5},          {"BB", 6},
    {"CC", 7},          {"UU", 8},          {"VV", 9},          {"WW", 10},         {"II", 11},
    {"JJ", 12},         {"KK", 13},         {"AA1", 14},        {"BB1", 15},        {"CC1", 16},
    {"AA2", 17},        {"BB2", 18},        {"CC2", 19},        {"AA3", 20},        {"BB3", 21},
    {"CC3", 22},        {"XX1", 23},        {"YY1", 24},        {"ZZ1", 25},        {"XX2", 26},
    {"YY2", 27},        {"ZZ2", 28},        {"XX3", 29},        {"YY3", 30},        {"ZZ3", 31},
    {"COP", 32},        {"COP_X", 33},      {"COP_Y", 34},      {"COP_Z", 35},      {"NOACT", 36},
    {"FINSP", 37},      {"RIEN1", 38},      {"SSMAX", 39},      {"RIEN2", 40},      {"SSRAD", 41},
    {"ROT", 42},        {"RIEN3", 43},      {"RIEN4", 44},      {"RAP", 45},        {"RIEN5", 46},
    {"COP_S", 47},      {"COP_E", 48},      {"COP_D", 49},      {"HH0", 50},        {"DD0", 51},
    {"TT1", 52},        {"LAB", 53},        {"PRG1", 54},       {"PP", 55},         {"QQ", 56},
    {"RR", 57},         {"POL_A", 58},      {"POL_R", 59},      {"APPEL", 60},      {"FT", 62},
    {"GBLOC", 63},      {"TTREG", 64},      {"FA", 65},         {"FA2", 66},        {"DD3", 67},
    {"C_RTCP", 68},     {"DWS", 69},        {"BRUT_MIN", 70},   {"BRUT_MAX", 71},   {"DEBVAR", 72},
    {"ENDVAR", 73},     {"BITCLEAR", 74},   {"BITSET", 75},     {"NN2", 76},        {"ORG1", 77},
    {"ORG2", 78},       {"PRG2", 79},       {"ORG3", 80},       {"PRG3", 81},       {"DD4", 82},
    {"RL_DC", 83},      {"RL_ACN", 84},     {"RL_ACP", 85},     {"RL_IC", 86},      {"IH_TURN", 87},
    {"MCALL", 88},      {"GOTOF", 89},      {"GOTOB", 90},      {"CASE", 91},       {"VAR_DEF", 92},
    {"VAR_INT", 93},    {"VAR_REAL", 94},   {"VAR_CHAR", 95},   {"VAR_STR", 96},    {"VAR_AXIS", 97},
    {"VAR_FRAME", 98},  {"DEFAULT", 99},    {"PROC_DEF", 100},  {"C_II", 101},      {"C_RR", 102},
    {"C_EE", 103},      {"C_II1", 104},     {"C_DW", 105},      {"C_RRI", 106},     {"C_EEI", 107},
    {"C_FF", 108},      {"C_DD", 109},      {"C_TT", 110},      {"C_BC", 111},      {"C_DWR", 112},
    {"C_EEIR", 113},    {"VAR_BOOL", 114},  {"VAR_SYMB", 115},  {"AXISWORK", 116},  {"FFNEG", 117},
    {"XESC", 118},      {"C_DIA", 119},     {"NN3", 120},       {"RADBO", 121},     {"GOTO_LAB", 122},
    {"GOTO_RET", 123},  {"DWZ", 124},       {"AXE", 200},       {"AXE_P", 201},     {"AXE_Q", 202},
    {"AXE_R", 203},     {"AXE_PLAN", 204},  {"AXE_P2", 208},    {"AXE_Q2", 209},    {"AXE_R2", 210},
    {"AXE_I2", 211},    {"AXE_J2", 212},    {"AXE_K2", 213},    {"AXE_U2", 214},    {"AXE_V2", 215},
    {"AXE_W2", 216},    {"POL_CX", 217},    {"POL_CY", 218},    {"POL_CZ", 219},    {"AXE_A", 220},
    {"AXE_B", 221},     {"AXE_C", 222},     {"AXE_U", 223},     {"AXE_V", 224},     {"AXE_W", 225},
    {"CTURN_N", 230},   {"CTURN_I", 231},   {"CTURN_K", 232},   {"CTURN_P", 233},   {"CTURN_R", 234},
    {"T_LEN", 301},     {"T_RAD", 302},     {"OP_NOT", 303},    {"SUP_FRAME", 304}, {"CTXT_SAVE", 305},
    {"CTXT_LOAD", 306}, {"FUN_IC", 307},    {"FUN_FXC", 308},   {"OP_SEP", 309},    {"TRJ_RND", 310},
    {"TRJ_CHF", 311},   {"TRJ_RNDM", 312},  {"PRG_1", 401},     {"PRG_2", 402},     {"PRG_3", 403},
    {"VAR_1", 404},     {"VAR_2", 405},     {"VAR_3", 406},     {"FUN_SGN", 500},   {"FUN_LN", 501},
    {"FUN_LOG", 502},   {"FUN_EXP", 503},   {"OP_POW", 504},    {"VAL_PI", 505},    {"HH_DL", 506},
    {"TT5", 507},       {"OP_EGAL", 510},   {"OP_EGAL1", 511},  {"OP_PLUS", 512},   {"OP_MOINS", 513},
    {"OP_MULT", 514},   {"OP_DIV", 515},    {"OP_SUPER", 516},  {"OP_INFER", 517},  {"OP_SUPEQ", 518},
    {"OP_INFEQ", 519},  {"OP_EQ", 520},     {"OP_NEQ", 521},    {"OP_MULT1", 522},  {"OP_DIV1", 523},
    {"OP_EGAL2", 524},  {"OP_EGAL3", 525},  {"OP_NUM", 526},    {"OP_CONST", 527},  {"OP_ADDR", 528},
    {"OP_VAL", 529},    {"FUN_COS", 530},   {"FUN_SIN", 531},   {"FUN_TAN", 532},   {"FUN_ATAN", 533},
    {"FUN_ABS", 534},   {"FUN_RND", 535},   {"FUN_FUP", 536},   {"FUN_FIX", 537},   {"FUN_SQRT", 538},
    {"OP_EQ1", 539},    {"COND_IF", 540},   {"COND_GOTO", 541}, {"COND_DO", 542},   {"COND_END", 543},
    {"COND_WHIL", 544}, {"COND_NUM", 545},  {"COND_VAR", 546},  {"COND_REP", 547},  {"COND_UNT", 548},
    {"OP_OR", 549},     {"OP_AND", 550},    {"COND_FOR", 551},  {"COND_TO", 552},   {"COND_DWTO", 553},
    {"COND_BY", 554},   {"COND_ENDF", 555}, {"COND_THEN", 556}, {"COND_ELSE", 557}, {"COND_ENDI", 558},
    {"COND_EXIT", 559}, {"FUN_ACOS", 560},  {"FUN_ASIN", 561},  {"FUN_NEG", 562},   {"FUN_MOD", 563},
    {"POL_C", 564},     {"OP_EGAL4", 565},  {"OP_EGAL5", 566},  {"RAFALE", 567},    {"COND_IF2", 568},
    {"COND_IF3", 569},  {"COND_IF4", 570},  {"NURBS_P", 571},   {"NURBS_K", 572},   {"NURBS_X", 573},
    {"NURBS_Y", 574},   {"NURBS_Z", 575},   {"NURBS_R", 576},   {"POL_I", 577},     {"POL_J", 578},
    {"POL_K", 579},     {"COND_JUMP", 580}, {"FUN_ATAN2", 581}, {"F_TRANS", 582},   {"F_ATRANS", 583},
    {"F_ROT", 584},     {"F_AROT", 585},    {"F_SCALE", 586},   {"F_ASCALE", 587},  {"F_MIRROR", 588},
    {"F_AMIRROR", 589}, {"F_CTRANS", 590},  {"F_CROT", 591},    {"F_CSCALE", 592},  {"F_CMIRROR", 593},
    {"F_CFTCP", 594},   {"F_CFC", 595},     {"F_CFIN", 596},    {"FUN_AC", 597},    {"FUN_GETT", 598},
    {"FUN_SQ", 599},    {"FUN_FRAC", 600},  {"VAR_A", 601},     {"VAR_B", 602},     {"VAR_C", 603},
    {"VAR_I", 604},     {"VAR_J", 605},     {"VAR_K", 606},     {"VAR_D", 607},     {"VAR_E", 608},
    {"VAR_F", 609},     {"VAR_G", 610},     {"VAR_H", 611},     {"VAR_L", 612},     {"VAR_M", 613},
    {"VAR_N", 614},     {"VAR_O", 615},     {"VAR_P", 616},     {"VAR_Q", 617},     {"VAR_R", 618},
    {"VAR_S", 619},     {"VAR_T", 620},     {"VAR_U", 621},     {"VAR_V", 622},     {"VAR_W", 623},
    {"VAR_X", 624},     {"VAR_Y", 625},     {"VAR_Z", 626},     {"VAR_X1", 630},    {"VAR_Y1", 631},
    {"VAR_Z1", 632},    {"VAR_A1", 633},    {"VAR_B1", 634},    {"VAR_C1", 635},    {"VAR_U1", 636},
    {"VAR_V1", 637},    {"VAR_W1", 639},    {"VAR_X2", 640},    {"VAR_Y2", 641},    {"VAR_Z2", 642},
    {"VAR_A2", 643},    {"VAR_B2", 644},    {"VAR_C2", 645},    {"VAR_U2", 646},    {"VAR_V2", 647},
    {"VAR_W2", 649},    {"VAR_FA", 900},    {"VAR_FB", 901},    {"VAR_FC", 902},    {"VAR_FD", 903},
    {"VAR_FE", 904},    {"VAR_FF", 905},    {"VAR_FG", 906},    {"VAR_FH", 907},    {"VAR_FI", 908},
    {"VAR_FJ", 909},    {"VAR_FK", 910},    {"VAR_FL", 911},    {"VAR_FM", 912},    {"VAR_FN", 913},
    {"VAR_FO", 914},    {"VAR_FP", 915},    {"VAR_FQ", 916},    {"VAR_FR", 917},    {"VAR_FS", 918},
    {"VAR_FT", 919},    {"VAR_FU", 920},    {"VAR_FV", 921},    {"VAR_FW", 922},    {"VAR_FX", 923},
    {"VAR_FY", 924},    {"VAR_FZ", 925},    {"VAR_EA", 926},    {"VAR_EB", 927},    {"VAR_EC", 928},
    {"VAR_ED", 929},    {"VAR_EE", 930},    {"VAR_EF", 931},    {"VAR_EG", 932},    {"VAR_EH", 933},
    {"VAR_EI", 934},    {"VAR_EJ", 935},    {"VAR_EK", 936},    {"VAR_EL", 937},    {"VAR_EM", 938},
    {"VAR_EN", 939},    {"VAR_EO", 940},    {"VAR_EP", 941},    {"VAR_EQ", 942},    {"VAR_ER", 943},
    {"VAR_ES", 944},    {"VAR_ET", 945},    {"VAR_EU", 946},    {"VAR_EV", 947},    {"VAR_EW", 948},
    {"VAR_EX", 949},    {"VAR_EY", 950},    {"VAR_EZ", 951},    {"DEFINE", 952},    {"AS", 953},
    {"CONCAT", 954},    {"F_TOFRAME", 955}, {"TT", 956},        {"FF", 957},        {"FI", 958},
    {"SS", 959},        {"HH", 960},        {"DD", 961},        {"DW", 962},        {"EC", 963},
    {"RAD", 964},       {"PRG", 965},       {"EP", 966},        {"CLRSP", 967},     {"DD1", 968},
    {"NN1", 969},       {"REP", 970},       {"ORG", 971},       {"DEBSP", 972},     {"DD2", 973},
    {"FF1", 974},       {"AXE_P3", 975},    {"AXE_Q3", 976},    {"AXE_R3", 977},
};

// One row of the G group table. It holds the position of the bit, not the mask value.
struct NomGroupe {
    const char* nom;
    int bit; // -1: a name that sets no bit
};

// No name here is the start of another, and MasqueGroupesG relies on that: it adds up the lengths
// of the rows that match, so two matches at one place would push its position past the real name.
// Bits run from 0 to 30, which a signed int can hold.
const NomGroupe kGroupes[] = {
    {"G_CYCLE", 0},  {"G_PLAN", 1},   {"G_PQR", 2},    {"G_DWELL", 3},  {"G_PRG", 4},    {"G_COND", 5},
    {"G_EGAL", 6},   {"G_CALC", 7},   {"G_SPINDL", 8}, {"G_CUTCOM", 9}, {"G_DEF", 10},   {"G_LAB", 11},
    {"G_5AXE", 12},  {"G_CIR", 13},   {"G_POL", 14},   {"G_FORM", 15},  {"G_CLRSP", 16}, {"G_DEBSP", 17},
    {"G_FINSP", 18}, {"G_RIEN1", 19}, {"G_RIEN2", 20}, {"G_RIEN3", 21}, {"G_RIEN4", 22}, {"G_RIEN5", 23},
    {"G_BLOC", 24},  {"G_APPEL", 25}, {"G_MACRO", 26}, {"G_NURBS", 27}, {"G_TURN", 28},  {"G_MMMN", 29},
    {"G_MMTR", 30},  {"G_NON", -1},
};

// One row of the controller table. Two names may lead to the same type.
struct NomControleur {
    const char* nom;
    int type;
};

// Rows are tried in order and by prefix, so a name that begins another one would have to stand
// after the longer name.
const NomControleur kControleurs[] = {
    {"NUM760", CTRL_NUM760}, {"CNTEXT", CTRL_CNTEXT},   {"FIDIA", CTRL_FIDIA},         {"FANUC", CTRL_FANUC},
    {"MAHO", CTRL_MAHO},     {"HEIDEN", CTRL_HEIDEN},   {"SINUMERIK", CTRL_SINUMERIK}, {"MAZAK", CTRL_MAZAK},
    {"PLASMA", CTRL_PLASMA}, {"GENELEC", CTRL_GENELEC}, {"SINUM8M", CTRL_SINUM8M},     {"SINUM850M", CTRL_SINUMERIK},
};

// Builds the message for an unknown name, cut to 255 characters, and outputs nothing: a caller
// learns of the failure from the return value. nom must not be null, since %s would read it.
void SignaleNom(NoyauAncien& k, const char* nom)
{
    char texte[256];
    std::snprintf(texte, sizeof texte, "%s %s\n", TexteMsgMenu(k, MNU_NOM_FONCTION_INCONNU), nom);
    (void)texte; // the notifier of the legacy code is an empty routine
}

} // namespace

// Searches for an exact match, case included: XX gives 2, while xx or a null pointer gives -2.
int CodeFonctionParNom(NoyauAncien& k, const char* nom)
{
    const size_t n = nom ? std::strlen(nom) : 0;
    // Lengths that no row has are refused without a search; null was given length 0 and falls here
    // too.
    if (n >= 2 && n <= 9)
        for (const NomFonction& f : kFonctions)
            if (std::strcmp(f.nom, nom) == 0) return f.numero;
    SignaleNom(k, nom ? nom : "");
    return -2;
}

// Gives null when no row has the number, as with 61. The test on -2 keeps the unused names from
// being returned, whereas -1 does give NOTHING.
const char* NomParCodeFonction(int fonction)
{
    for (const NomFonction& f : kFonctions)
        if (f.numero == fonction && fonction != -2) return f.nom;
    return nullptr;
}

// Reads names joined by + and sets a bit for each: G_PLAN+G_CIR gives bits 1 and 13, so 2 + 8192 =
// 8194. An unknown name, an empty text or a trailing + gives 0 and drops the bits gathered so far.
// G_NON alone also gives 0, without being a failure.
int MasqueGroupesG(NoyauAncien& k, char* texte)
{
    int masque = 0;
    // Each pass reads the name at the start of texte, then removes it with its +, so the next name
    // is again at the start. The caller's text is changed: after G_PLAN+G_CIR it holds G_CIR.
    for (;;) {
        size_t position = 0;
        for (const NomGroupe& g : kGroupes) {
            const size_t n = std::strlen(g.nom);
            if (std::strncmp(texte, g.nom, n) != 0) continue;
            position += n;
            // A bit of -1 consumes the name but must not reach the shift, which is undefined for a
            // negative count.
            if (g.bit >= 0) masque |= 1 << g.bit;
        }
        if (position == 0) break;
        if (texte[position] == '+') {
            // The two ranges overlap, hence memmove; the extra 1 carries the terminating zero.
            std::memmove(texte, texte + position + 1, std::strlen(texte + position + 1) + 1);
            continue;
        }
        // A name that reaches the end of the text completes the list. Another character after it,
        // such as a space, leads to the failure below.
        if (texte[position] == '\0') return masque;
        break;
    }
    SignaleNom(k, texte);
    return 0;
}

// The text has to begin with a known name and may go on: FANUC followed by more characters still
// gives CTRL_FANUC. Case counts, and null or no match gives -1.
int TypeControleurParNom(const char* texte)
{
    if (!texte) return -1;
    for (const NomControleur& c : kControleurs)
        if (std::strncmp(texte, c.nom, std::strlen(c.nom)) == 0) return c.type;
    return -1;
}

// Gives the first name of the type, so SINUM850M turned into a type and back comes out as
// SINUMERIK. Null when no row has the type.
const char* NomTypeControleur(int type)
{
    for (const NomControleur& c : kControleurs)
        if (c.type == type) return c.nom;
    return nullptr;
}
