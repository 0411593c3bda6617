/*
 * Converts between element type codes and the chapter names of the plan file, and maps a type to a
 * folder number. Both name conversions rely on one lower-case copy of the name table, so they
 * agree on spelling.
 */
#include "plan/process/TypesElementGamme.h"

#include <array>

// The position in this table is the type code, so entries must not be reordered. Inner runs of
// spaces count too, because names are compared exactly apart from case.
const char* const NomsTypesElementGamme[45] = {
    "Undef",
    "Programme iso",
    "Programme apt",
    "Piece",
    "Bride",
    "Brut",
    "Librairie outils",
    "Machine",
    "Armoire",
    "Variable",
    "Sol",
    "Repere",
    "Initialisation",
    "Chg position",
    "Montage",
    "Demontage",
    "Sauvegarde",
    "Simulation facette",
    "Simulation col",
    "Simulation Mld",
    "Simulation ZBuffer",
    "Simulation Exact",
    "Thread facette",
    "Thread Collision",
    "Thread Mld",
    "Thread ZBuffer",
    "Thread Exact",
    "Main Programme",
    "Param Light",
    "Mesure",
    "Simulation",
    "Plans Coupe",
    "Gamme de Gamme",
    "Collision",
    "Debut Synchro Machine",
    "Fin   Synchro Machine",
    "Debut Synchro Canal",
    "Fin   Synchro Canal",
    "Debut Machine",
    "Fin   Machine",
    "Debut Canal",
    "Fin   Canal",
    "Semaphore",
    "Activation machine",
    "Undef",
};

namespace {

const char* const PREFIXE_CHAPITRE = "element gamme ";

// Built once, on first use: the names are only ever used in lower case.
const std::array<CString, 45>& NomsMinuscules()
{
    // A function-local static is initialised once even with several threads, and lives until the
    // program ends, so references returned into it stay valid.
    static const std::array<CString, 45> noms = [] {
        std::array<CString, 45> t;
        for (int i = 0; i < 45; ++i) {
            t[size_t(i)] = NomsTypesElementGamme[i];
            t[size_t(i)].MakeLower();
        }
        return t;
    }();
    return noms;
}

} // namespace

const CString& GetNomTypeElementGamme(int type)
{
    static const CString vide;
    return type >= 0 && type < 45 ? NomsMinuscules()[size_t(type)] : vide;
}

// Code 44 shares its name with code 0, so its chapter name reads back as 0.
CString NomChapitreElementGamme(int type) { return CString(PREFIXE_CHAPITRE) + GetNomTypeElementGamme(type); }

int TypeElementDuChapitre(const CString& nom)
{
    CString minuscule(nom);
    minuscule.MakeLower();
    const CString prefixe(PREFIXE_CHAPITRE);
    // "Element Gamme Brut" is lowered, loses its prefix and leaves "brut", which is code 5. A
    // result of 0 can mean either "undef" or no match.
    if (minuscule.Left(prefixe.GetLength()) != prefixe) return 0;
    const CString reste = minuscule.Mid(prefixe.GetLength());
    for (int i = 0; i < 44; ++i)
        if (reste == NomsMinuscules()[size_t(i)]) return i;
    return 0;
}

int GetRepertoireTypeElement(int type)
{
    switch (type) {
    case 1: return 11;
    case 2: return 1;
    case 3: return 10;
    case 4: return 4;
    case 5: return 5;
    case 6: return 9;
    case 7: return 7;
    case 8: return 2;
    case 9: return 13;
    case 30: return 12;
    default: return 16;
    }
}
