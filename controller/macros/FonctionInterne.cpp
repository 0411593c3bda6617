/*
 * Holds the fixed list of built-in functions, the upper-case copies that are searched by name, and
 * the handlers reached by code. A name is looked up in a copy, which gives an entry, and the
 * entry's code then selects the handler. Copies own their names and can differ through renaming,
 * while the handler array is shared by the whole program. Renaming therefore changes how a
 * function is found but not what runs. Each change of a name must be followed by a new sort, since
 * the search relies on the first-letter index.
 */
#include "controller/macros/FonctionInterne.h"

#include <algorithm>
#include <cstring>

#include "controller/expressions/CExpression.h"

namespace {

// The table in its fixed order: name length, name, code, yields a value.
const FonctionInterne kTable[] = {
    {7, "DEFINED", 1, 1},
    {5, "UNDEF", 2, 0},
    {5, "PRINT", 3, 0},
    {4, "SQRT", 4, 1},
    {5, "TOKEN", 5, 1},
    {6, "DECODE", 6, 0},
    {7, "MDECODE", 7, 0},
    {6, "SUBSTR", 8, 1},
    {7, "MRETURN", 9, 0},
    {3, "SIN", 10, 1},
    {3, "COS", 11, 1},
    {3, "TAN", 12, 1},
    {6, "SAISIE", 13, 0},
    {5, "ASCII", 14, 1},
    {7, "DECLARE", 15, 0},
    {6, "OPMESS", 16, 1},
    {4, "EXPR", 17, 1},
    {6, "INTVAL", 18, 1},
    {9, "CONDITION", 19, 1},
    {4, "ATAN", 20, 1},
    {4, "CNST", 21, 1},
    {4, "MENU", 22, 0},
    {7, "PDECODE", 23, 0},
    {5, "DEBUG", 24, 0},
    {4, "ASIN", 25, 1},
    {4, "ACOS", 26, 1},
    {3, "ABS", 27, 1},
    {3, "LEN", 28, 1},
    {5, "UPPER", 29, 1},
    {5, "NEXTI", 51, 1},
    {5, "NEXTV", 52, 1},
    {7, "GONEXTC", 53, 0},
    {4, "CALL", 54, 0},
    {4, "JUMP", 55, 0},
    {4, "EVAL", 56, 1},
    {5, "MCALL", 57, 0},
    {6, "SETBIT", 58, 0},
    {6, "CLRBIT", 59, 0},
    {5, "ATEOB", 60, 0},
    {4, "STOP", 61, 0},
    {7, "TOOLCHG", 62, 0},
    {7, "FORMATE", 63, 1},
    {6, "ENDPRG", 64, 0},
    {6, "FLUSHB", 65, 0},
    {4, "NOOP", 66, 0},
    {5, "ERROR", 67, 0},
    {3, "ADD", 68, 0},
    {5, "NEXTL", 69, 1},
    {5, "NEXTB", 70, 1},
    {6, "RETURN", 71, 0},
    {4, "BLOC", 72, 1},
    {5, "NEXTC", 73, 1},
    {5, "TESTC", 74, 1},
    {6, "DECPTR", 75, 0},
    {5, "FCALL", 76, 0},
    {5, "JUMPR", 77, 1},
    {5, "RJUMP", 78, 0},
    {7, "ARGNAME", 79, 1},
    {7, "NEXTISO", 81, 1},
    {8, "AFTEREOB", 83, 1},
    {7, "HEADCHG", 84, 0},
    {5, "PREVB", 85, 1},
    {7, "PRFOPEN", 86, 0},
    {8, "PRFCLOSE", 87, 0},
    {6, "PRFEXT", 88, 0},
    {8, "PRFSTOCK", 89, 0},
    {8, "PRFINTER", 90, 1},
    {9, "PRFROUGHX", 91, 1},
    {9, "PRFROUGHY", 92, 1},
    {6, "THREAD", 93, 0},
    {5, "MKROT", 94, 0},
    {7, "GETCORR", 95, 1},
    {6, "PRFPNT", 96, 1},
    {6, "MATMUL", 97, 1},
    {7, "SETCORR", 98, 0},
    {7, "TOFRAME", 99, 0},
    {8, "MATIDENT", 100, 0},
    {6, "MATSET", 101, 0},
    {6, "MATVEC", 102, 0},
    {5, "MOVED", 103, 1},
    {4, "MOVE", 104, 0},
    {6, "ASKBIT", 105, 1},
    {6, "TESTNC", 106, 1},
    {6, "VARSET", 107, 0},
    {5, "NBAXE", 108, 1},
    {6, "SWITCH", 109, 0},
    {17, "MACINFO_obsolette", 110, 1},
    {5, "REDEF", 111, 0},
    {9, "SETFORMAT", 112, 0},
    {9, "GETFORMAT", 113, 1},
    {8, "CALPTCIR", 114, 1},
    {6, "FEXIST", 115, 1},
    {9, "SETCIRAXE", 116, 0},
    {9, "SETCORAXE", 117, 0},
    {6, "KINAXE", 118, 1},
    {8, "VECTOANG", 119, 1},
    {8, "ANGTOVEC", 120, 0},
    {6, "MATINV", 121, 1},
    {9, "TOOLEXIST", 122, 1},
    {7, "NEWTOOL", 123, 0},
    {7, "SAVTOOL", 124, 0},
    {7, "STRSUBS", 125, 1},
    {5, "ISNUM", 126, 1},
    {7, "VECNORM", 127, 1},
    {6, "VECADD", 128, 1},
    {9, "VECSCALAR", 129, 1},
    {10, "VECPRODUCT", 130, 0},
    {7, "VECUNIT", 131, 0},
    {8, "DOMVTCOR", 132, 0},
    {5, "ISVAR", 133, 1},
    {10, "GETTOOLDEF", 134, 0},
    {6, "SETMAC", 135, 0},
    {6, "VECSUB", 136, 1},
    {7, "COPYVAR", 137, 0},
    {9, "SETLONAXE", 138, 0},
    {3, "EOB", 139, 0},
    {6, "BALISE", 140, 0},
    {7, "BACKISO", 141, 0},
    {14, "SETCUTCOMLIMIT", 142, 0},
    {12, "UPDATECURPOS", 143, 0},
    {7, "SETMARK", 144, 0},
    {8, "GOTOMARK", 145, 0},
    {6, "VARENV", 146, 1},
    {14, "SETCIRCLELIMIT", 147, 1},
    {9, "GetNbHead", 148, 1},
    {12, "GetOutilHead", 149, 1},
    {12, "SetOutilHead", 150, 0},
    {10, "GetNbTable", 151, 1},
    {12, "GetNbElement", 152, 1},
    {14, "GetTypeElement", 153, 1},
    {15, "GetTableElement", 154, 1},
    {15, "SetTableElement", 155, 0},
    {17, "SetTableElementId", 156, 0},
    {19, "UPDATESPN_obsolette", 157, 0},
    {16, "GetAccessoryHead", 158, 1},
    {19, "SetAccessoryVisible", 159, 0},
    {10, "SetMotorOn", 160, 0},
    {10, "GetMotorOn", 161, 1},
    {11, "SetMotorDir", 162, 0},
    {11, "GetMotorDir", 163, 1},
    {13, "SetMotorSpeed", 164, 0},
    {13, "GetMotorSpeed", 165, 1},
    {10, "SetTriedre", 166, 0},
    {10, "GetTriedre", 167, 1},
    {16, "GetStatePosition", 168, 0},
    {16, "AddStatePosition", 169, 0},
    {8, "VECSCALE", 170, 0},
    {26, "GetPositionMachineEntiteId", 171, 1},
    {6, "ROTVEC", 172, 0},
    {21, "FindAnglesAround2Axes", 173, 0},
    {5, "ATAN2", 174, 1},
    {10, "GETVECNORM", 175, 1},
    {7, "GetLink", 176, 1},
    {20, "GetActuatorAnchorage", 177, 1},
    {32, "GetPositionMachineEntiteRegistre", 178, 1},
    {18, "GetFixedBaseCentre", 179, 1},
    {19, "GetMobileBaseCentre", 180, 1},
    {7, "IK_RRPS", 181, 1},
    {18, "GetParamCutterComp", 182, 1},
    {18, "SetParamCutterComp", 183, 1},
    {10, "IK_Tricept", 184, 1},
    {7, "AddInfo", 185, 0},
    {15, "GetTriceptFrame", 186, 1},
    {25, "CheckTriceptSingularities", 187, 1},
    {8, "IK_PPPRR", 188, 1},
    {11, "SetCorrTool", 189, 0},
    {11, "GetAxisInfo", 190, 1},
    {11, "SetAxisInfo", 191, 0},
    {11, "IsAxisExist", 192, 1},
    {20, "GetTriceptParameters", 193, 1},
    {17, "GetRotationMatrix", 194, 1},
    {10, "DK_Tricept", 195, 1},
    {11, "InitTricept", 196, 1},
    {19, "GetMachineTolerance", 197, 1},
    {9, "ExistHead", 198, 1},
    {11, "GetCorrTool", 199, 1},
    {9, "SETCURPOS", 200, 0},
    {15, "IsPositionExist", 201, 1},
    {14, "IsChangeOrigin", 202, 1},
    {11, "GetInfoHead", 203, 1},
    {12, "GetNbMachine", 204, 1},
    {17, "GetCurrentMachine", 205, 1},
    {7, "SetAuto", 206, 0},
    {14, "NURBS_AddPoint", 207, 0},
    {11, "NURBS_Reset", 208, 0},
    {12, "NURBS_Interp", 209, 0},
    {13, "GETTOOLDEF_FR", 210, 0},
    {13, "GETTOOLDEF_TR", 211, 0},
    {17, "GetAccessoryTable", 212, 1},
    {11, "SetToolHead", 213, 0},
    {12, "GetOutilHead", 214, 1},
    {15, "GetSpindleSpeed", 215, 1},
    {12, "GetMotorHead", 216, 1},
    {13, "GetMotorTable", 217, 1},
    {9, "GetNbTool", 218, 1},
    {10, "GetNumTool", 219, 1},
    {6, "IK_RRP", 220, 1},
    {24, "GetMachineAxisPositionId", 171, 1},
    {25, "GetMachineAxisPositionReg", 178, 1},
    {7, "AddCode", 221, 1},
    {9, "SetRotary", 222, 0},
    {6, "ATEOBP", 223, 0},
    {9, "AFTEREOBP", 224, 0},
    {2, "FT", 225, 1},
    {10, "SetSynchro", 226, 1},
    {11, "WaitSynchro", 227, 0},
    {7, "UseAxes", 228, 0},
    {15, "SynchroniseAxes", 229, 0},
    {9, "NoUseAxes", 230, 0},
    {9, "AxeIsUsed", 231, 1},
    {20, "SetTriceptParameters", 232, 1},
    {19, "SetMachineTolerance", 233, 1},
    {13, "SetRotaryMode", 234, 0},
    {11, "GetProgLine", 235, 0},
    {10, "GetMessage", 236, 1},
    {11, "GetVarNbDim", 237, 1},
    {9, "GetVarDim", 238, 1},
};
constexpr int kNombre = int(sizeof kTable / sizeof kTable[0]);
// Adding or removing a row stops the build until this count is changed with it.
static_assert(kNombre == 217);

// The highest code in the table, not the number of rows: codes have gaps (29 is followed by 51),
// and two names may share one, as GetPositionMachineEntiteId and GetMachineAxisPositionId do with
// 171. A row with a higher code needs this raised, or its handler cannot be installed.
constexpr int kCodeMax = 238;
// Indexed directly by code, so slot 0 stays unused. A null slot means that no handler is
// installed.
GestionnaireFonction g_gestionnaires[kCodeMax + 1] = {};

// Codes whose handling belongs to the dispatcher itself.
bool CodeDuRepartiteur(int code)
{
    // InstalleFonctionInterne refuses these codes, so their slots stay null. For example 9
    // (MRETURN) and 61 (STOP) can never be given a handler from outside.
    switch (code) {
    case 7:
    case 9:
    case 15:
    case 22:
    case 24:
    case 61:
    case 64:
    case 66:
    case 108:
    case 110:
    case 112:
    case 113:
    case 157:
    case 185: return true;
    default: return false;
    }
}

// Only a to z change, whatever the locale; accented characters, digits and the ending zero come
// back as they are.
char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

} // namespace

// These are the names as written in the table, in mixed case and unsorted; renames made in a copy
// do not show here.
const FonctionInterne* GetTableFonctionsInternes() { return kTable; }
int GetNombreFonctionsInternes() { return kNombre; }

// Built at the first call and then shared. It is const, so Renomme cannot be called on it.
const TableFonctionsInternes& TableFonctionsInternes::Instance()
{
    static const TableFonctionsInternes table;
    return table;
}

namespace {

// Returns a new buffer that the caller owns and sets longueur to the measured length.
std::unique_ptr<char[]> CopieMajuscules(const char* nom, int& longueur)
{
    const size_t n = std::strlen(nom);
    std::unique_ptr<char[]> copie(new char[n + 1]);
    // The bound is included so that the ending zero is copied too.
    for (size_t k = 0; k <= n; ++k) copie[k] = Majuscule(nom[k]);
    longueur = int(n);
    return copie;
}

} // namespace

TableFonctionsInternes::TableFonctionsInternes()
{
    // The rows are copied, so upper-casing and renaming never touch kTable.
    m_entrees.assign(kTable, kTable + kNombre);
    for (FonctionInterne& f : m_entrees) {
        // The length is written back into the entry through the reference, so it comes from the
        // name itself and not from the number typed in the table.
        m_noms.push_back(CopieMajuscules(f.nom, f.longueur));
        // The entry only borrows the text. The pointer stays good when m_noms grows, because the
        // vector moves the owning pointers and not the characters they own.
        f.nom = m_noms.back().get();
    }
    Trie();
}

// Runs again after each rename, so it rebuilds the index from nothing. Sorting moves entries: a
// pointer obtained from Cherche or Entrees may designate another function afterwards.
void TableFonctionsInternes::Trie()
{
    // Stable, so that equal names keep their table order: GetOutilHead stands there with code 149
    // and again with 214, and a search meets 149 first.
    std::stable_sort(m_entrees.begin(), m_entrees.end(), [](const FonctionInterne& a, const FonctionInterne& b) {
        return CExpression::CompareSymboles(a.nom, b.nom) < 0;
    });
    // -1 marks a character that starts no name. Old counts must go too, or a second sort would add
    // to them.
    for (int i = 0; i < 256; ++i) m_premiere[i] = -1, m_nombre[i] = 0;
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(m_entrees[i].nom[0]);
        // Only the first entry of a run sets the start. One start and one count are enough because
        // the sort keeps names with the same first character together: BLOC, BALISE and BACKISO
        // give a count of 3 for "B".
        if (m_premiere[c] < 0) m_premiere[c] = int(i);
        ++m_nombre[c];
    }
}

const FonctionInterne* TableFonctionsInternes::Cherche(const char* nom) const
{
    if (!nom || !*nom) return nullptr;
    // The index is built on upper-case names, so the first letter is raised before it is used.
    const unsigned char c = static_cast<unsigned char>(Majuscule(*nom));
    // A start of -1 ends the loop before it begins, so an unused first letter costs no comparison.
    for (int i = m_premiere[c], n = 0; i >= 0 && n < m_nombre[c]; ++i, ++n) {
        const char* a = m_entrees[size_t(i)].nom;
        const char* b = nom;
        while (*a && *a == Majuscule(*b)) ++a, ++b;
        // Both texts must end together: "sin" finds SIN, while "sinx" stops with "x" left over and
        // "si" with "N" left over.
        if (!*a && !*b) return &m_entrees[size_t(i)];
    }
    return nullptr;
}

// Returns false and changes nothing when the old name is unknown or the new one is null or empty.
// The code stays with the entry, so the same handler serves the new name.
bool TableFonctionsInternes::Renomme(const char* nom, const char* nouveau)
{
    const FonctionInterne* f = Cherche(nom);
    if (!f || !nouveau || !*nouveau) return false;
    // Cherche gives a const entry; its offset in the vector leads to the writable one.
    FonctionInterne& e = m_entrees[size_t(f - m_entrees.data())];
    // The former text stays in m_noms until the table is destroyed, so a pointer to it remains
    // readable.
    m_noms.push_back(CopieMajuscules(nouveau, e.longueur));
    e.nom = m_noms.back().get();
    // Needed because the new name may start with another letter. From here on e may refer to a
    // different entry.
    Trie();
    return true;
}

bool InstalleFonctionInterne(int code, GestionnaireFonction gestionnaire)
{
    // The range is tested first, which keeps the index inside the array. An accepted code replaces
    // whatever handler was there.
    if (code < 1 || code > kCodeMax || CodeDuRepartiteur(code)) return false;
    g_gestionnaires[code] = gestionnaire;
    return true;
}

GestionnaireFonction GetGestionnaireFonction(int code)
{
    // Codes outside the array give null as well, among them CODE_MACRO (999), whose entries carry
    // a macro instead of a handler.
    return code >= 1 && code <= kCodeMax ? g_gestionnaires[code] : nullptr;
}
