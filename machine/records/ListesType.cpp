/*
 * Ties each record kind to its C++ class in one switch and derives the rest from it: the list that
 * makes the records, the table of record sizes and a compile-time check against the kind tables.
 * AvecClasse hands the class, as a type tag, to a small function object that does the work. A new
 * kind therefore needs its case in the switch and its entry in the block size table, at the place
 * given by its number.
 */
#include "machine/records/ListesType.h"

#include <array>
#include <type_traits>

#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"

namespace NCConsult {

namespace {

// Indexed by kind number, so the order must follow the kinds. Too many values would not compile,
// but too few would: the missing ones at the end would be 0.
const UINT s_taillesBlocs[NB_TYPES_RECORDS] = {
    100, 100, 100, 100, 100, 1000, 10, 10, 10, 100, 100, 10, 100, 20, 20, 100,  100, 20, 20,
    20,  20,  20,  40,  20,  20,   40, 40, 40, 100, 100, 40, 40,  40, 40, 40,   40,  40, 20,
    20,  20,  40,  40,  20,  20,   20, 20, 20, 10,  10,  10, 10,  40, 10, 1000, 5,
};

// An empty tag that carries a class as a type, so that a function object can deduce T without a
// record being built.
template <class T>
struct Classe {
    using Type = T;
};

// f called with the record class of the kind (Classe<T>); f() for no kind.
template <class F>
constexpr auto AvecClasse(int type, F f)
{
    switch (type) {
    case UNDEF:
    case CANAL: return f(Classe<RecordCanal>{});
    case MOUVEMENT:
    case MOUVEMENT_NEUTRE: return f(Classe<RecordMouvement>{});
    case MOUVEMENT_GLOBAL: return f(Classe<RecordMouvementGlobal>{});
    case CHG_TOOL: return f(Classe<RecordChgTool>{});
    case REGISTRE: return f(Classe<RecordRegistre>{});
    case ETAT: return f(Classe<RecordEtat>{});
    case ETAT_MACHINE: return f(Classe<RecordEtatMachine>{});
    case ETAT_CANAL:
    case SAVE: return f(Classe<RecordEtatCanal>{});
    case CIRCULAIRE: return f(Classe<RecordMouvementCirculaire>{});
    case GROUPE:
    case RESET_POSITION: return f(Classe<RecordMouvementGroupe>{});
    case PASSANT: return f(Classe<RecordMouvementPassant>{});
    case HEAD: return f(Classe<RecordHead>{});
    case TABLE: return f(Classe<RecordTable>{});
    case PLAN_INCLINE: return f(Classe<RecordPlanIncline>{});
    case SPACE_PQR: return f(Classe<RecordPQR>{});
    case TRIEDRE_PRINCIPAL:
    case TRIEDRE_CIR:
    case TRIEDRE_CIR2:
    case TRIEDRE_LCOR:
    case TRIEDRE_RCOR: return f(Classe<RecordTriedre>{});
    case FEEDRAT: return f(Classe<RecordFeedrat>{});
    case TEMPO: return f(Classe<RecordTempo>{});
    case SPINDL: return f(Classe<RecordSpindl>{});
    case MOTEUR: return f(Classe<RecordMoteur>{});
    case MOTEUR_PILOTE: return f(Classe<RecordMoteurPilote>{});
    case ORIGIN: return f(Classe<RecordOrigin>{});
    case PROG_CALL: return f(Classe<RecordProgCall>{});
    case PROG_RET: return f(Classe<RecordProgRet>{});
    case CUTCOM: return f(Classe<RecordCutcom>{});
    case CORR_LONGUEUR: return f(Classe<RecordCorrLongueur>{});
    case RTCP: return f(Classe<RecordRtcp>{});
    case ELEMENT_MONTAGE:
    case ELEMENT_DEMONTAGE:
    case ACCESSOIRE_MONTAGE:
    case ACCESSOIRE_DEMONTAGE: return f(Classe<RecordMontage>{});
    case ELEMENT_CHGPOS: return f(Classe<RecordChgPos>{});
    case ACCESSOIRE_DEPLACEMENT: return f(Classe<RecordDeplacement>{});
    case VARIABLE: return f(Classe<RecordVariable>{});
    case MACROVAR: return f(Classe<RecordMacroVar>{});
    case COMMENT: return f(Classe<RecordComment>{});
    case PHASE: return f(Classe<RecordPhase>{});
    case BALISE: return f(Classe<RecordBalise>{});
    case TAG_ERREUR: return f(Classe<RecordTagErreur>{});
    case COPY_AXE: return f(Classe<RecordCopyAxe>{});
    case SEMAPHORE: return f(Classe<RecordSemaphore>{});
    case BRUT_TOURNAGE: return f(Classe<RecordBrutTournage>{});
    case ELEMENT_SAUVEGARDE: return f(Classe<RecordSauvegarde>{});
    case ARROSAGE: return f(Classe<RecordArrosage>{});
    case TAB_REGISTRES_PILOTES: return f(Classe<RecordTabRegistresPilotes>{});
    case NUM_SEQUENCE: return f(Classe<RecordNumSequence>{});
    case MAIN_LIGNE: return f(Classe<RecordMainLigne>{});
    default: return f();
    }
}

// The size of the kind's class, 0 for no kind.
struct Mesure {
    template <class T>
    constexpr unsigned short operator()(Classe<T>) const
    {
        // Narrowed to unsigned short, so a size is kept exactly up to 65535 bytes.
        return sizeof(T);
    }
    constexpr unsigned short operator()() const { return 0; }
};

// A new list of the kind's class; null for no kind.
struct Fabrique {
    // Kept because the class alone does not identify the kind: the four mounting and dismounting
    // kinds share RecordMontage, yet get four separate lists, each with its own number and block
    // size.
    int type;
    template <class T>
    ListeTypeBase* operator()(Classe<T>) const
    {
        // The table is read only for a kind the switch knows, so the index is in range here. The
        // caller owns the list; ListeRecords deletes its lists in its destructor.
        return new ListeType<T>(s_taillesBlocs[type], type);
    }
    ListeTypeBase* operator()() const { return nullptr; }
};

// Whether the kind's class is one of those its kind tables in Record.h say: a channel record
// is a RecordCanal, a machine record a RecordMachine.
struct Conforme {
    int type;
    template <class T>
    constexpr bool operator()(Classe<T>) const
    {
        // Each half is an implication: a kind not marked in a table passes that half whatever its
        // class.
        return (!RecordsCanal[size_t(type)] || std::is_base_of_v<RecordCanal, T>)&&(
            !RecordsMachine[size_t(type)] || std::is_base_of_v<RecordMachine, T>);
    }
    // A number without a case passes the check; its size is then 0 and its list null.
    constexpr bool operator()() const { return true; }
};

constexpr bool ClassesConformes()
{
    for (int k = 0; k < NB_TYPES_RECORDS; ++k)
        if (!AvecClasse(k, Conforme{k})) return false;
    return true;
}
// ListeRecords::CreeRecord casts by these same tables without a run-time check, so a mismatch has
// to stop the build here.
static_assert(ClassesConformes(), "a kind's class does not match its kind tables");

constexpr std::array<unsigned short, NB_TYPES_RECORDS> CalculeTailles()
{
    // Starts at zero throughout, as a constant evaluation may not read an element that was never
    // set.
    std::array<unsigned short, NB_TYPES_RECORDS> tailles{};
    for (int k = 0; k < NB_TYPES_RECORDS; ++k) tailles[size_t(k)] = AvecClasse(k, Mesure{});
    return tailles;
}

} // namespace

// A const at namespace scope is local to its source file by default; extern makes it visible to
// others. Its value is a constant expression, so it is ready before any dynamic initialisation
// runs.
extern const std::array<unsigned short, NB_TYPES_RECORDS> TaillesRecords = CalculeTailles();

// Unlike the switch, a plain array has no default case, so the bounds are tested first; a number
// outside them gives 0.
UINT GetTailleBlocType(int type) { return type >= 0 && type < NB_TYPES_RECORDS ? s_taillesBlocs[type] : 0; }

// An unknown number gives null rather than a list.
ListeTypeBase* CreeListeType(int type) { return AvecClasse(type, Fabrique{type}); }

} // namespace NCConsult
