#include "machine/records/ListesType.h"

#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"

namespace NCConsult {

namespace {

const UINT s_taillesBlocs[NB_TYPES_RECORDS] = {
    100, 100, 100, 100, 100, 1000, 10, 10, 10, 100, 100, 10, 100, 20, 20, 100,  100, 20, 20,
    20,  20,  20,  40,  20,  20,   40, 40, 40, 100, 100, 40, 40,  40, 40, 40,   40,  40, 20,
    20,  20,  40,  40,  20,  20,   20, 20, 20, 10,  10,  10, 10,  40, 10, 1000, 5,
};

template <class T>
ListeTypeBase* Liste(int type)
{
    return new ListeType<T>(s_taillesBlocs[type]);
}

} // namespace

UINT GetTailleBlocType(int type) { return type >= 0 && type < NB_TYPES_RECORDS ? s_taillesBlocs[type] : 0; }

ListeTypeBase* CreeListeType(int type)
{
    switch (type) {
    case UNDEF:
    case CANAL: return Liste<RecordCanal>(type);
    case MOUVEMENT:
    case MOUVEMENT_NEUTRE: return Liste<RecordMouvement>(type);
    case MOUVEMENT_GLOBAL: return Liste<RecordMouvementGlobal>(type);
    case CHG_TOOL: return Liste<RecordChgTool>(type);
    case REGISTRE: return Liste<RecordRegistre>(type);
    case ETAT: return Liste<RecordEtat>(type);
    case ETAT_MACHINE: return Liste<RecordEtatMachine>(type);
    case ETAT_CANAL:
    case SAVE: return Liste<RecordEtatCanal>(type);
    case CIRCULAIRE: return Liste<RecordMouvementCirculaire>(type);
    case GROUPE:
    case RESET_POSITION: return Liste<RecordMouvementGroupe>(type);
    case PASSANT: return Liste<RecordMouvementPassant>(type);
    case HEAD: return Liste<RecordHead>(type);
    case TABLE: return Liste<RecordTable>(type);
    case PLAN_INCLINE: return Liste<RecordPlanIncline>(type);
    case SPACE_PQR: return Liste<RecordPQR>(type);
    case TRIEDRE_PRINCIPAL:
    case TRIEDRE_CIR:
    case TRIEDRE_CIR2:
    case TRIEDRE_LCOR:
    case TRIEDRE_RCOR: return Liste<RecordTriedre>(type);
    case FEEDRAT: return Liste<RecordFeedrat>(type);
    case TEMPO: return Liste<RecordTempo>(type);
    case SPINDL: return Liste<RecordSpindl>(type);
    case MOTEUR: return Liste<RecordMoteur>(type);
    case MOTEUR_PILOTE: return Liste<RecordMoteurPilote>(type);
    case ORIGIN: return Liste<RecordOrigin>(type);
    case PROG_CALL: return Liste<RecordProgCall>(type);
    case PROG_RET: return Liste<RecordProgRet>(type);
    case CUTCOM: return Liste<RecordCutcom>(type);
    case CORR_LONGUEUR: return Liste<RecordCorrLongueur>(type);
    case RTCP: return Liste<RecordRtcp>(type);
    case ELEMENT_MONTAGE:
    case ELEMENT_DEMONTAGE:
    case ACCESSOIRE_MONTAGE:
    case ACCESSOIRE_DEMONTAGE: return Liste<RecordMontage>(type);
    case ELEMENT_CHGPOS: return Liste<RecordChgPos>(type);
    case ACCESSOIRE_DEPLACEMENT: return Liste<RecordDeplacement>(type);
    case VARIABLE: return Liste<RecordVariable>(type);
    case MACROVAR: return Liste<RecordMacroVar>(type);
    case COMMENT: return Liste<RecordComment>(type);
    case PHASE: return Liste<RecordPhase>(type);
    case BALISE: return Liste<RecordBalise>(type);
    case TAG_ERREUR: return Liste<RecordTagErreur>(type);
    case COPY_AXE: return Liste<RecordCopyAxe>(type);
    case SEMAPHORE: return Liste<RecordSemaphore>(type);
    case BRUT_TOURNAGE: return Liste<RecordBrutTournage>(type);
    case ELEMENT_SAUVEGARDE: return Liste<RecordSauvegarde>(type);
    case ARROSAGE: return Liste<RecordArrosage>(type);
    case TAB_REGISTRES_PILOTES: return Liste<RecordTabRegistresPilotes>(type);
    case NUM_SEQUENCE: return Liste<RecordNumSequence>(type);
    case MAIN_LIGNE: return Liste<RecordMainLigne>(type);
    default: return nullptr;
    }
}

} // namespace NCConsult
