#include "machine/records/Record.h"

#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

namespace NCConsult {

namespace {

// The channel's programmed coordinates follow its machine state's position, through the
// channel's frames, origin and tool as they stand after the record.
void RecalculePositionCanal(NCEtatCanal& canal)
{
    NCEtatMachine* m = canal.m_pEtatMachine;
    NCMachineMove* machine = m ? m->GetMachineMove() : nullptr;
    if (!machine || !machine->GetMachine()) return;
    machine->MachineVersProgramme(m->GetPosition(), canal.m_position, canal);
}

} // namespace

CString NomsRecords[NB_TYPES_RECORDS];
bool RecordsCanal[NB_TYPES_RECORDS];
bool RecordsMachine[NB_TYPES_RECORDS];
float ToleranceRecords = 0.001f;

void InitNomsRecords()
{
    static const char* const noms[NB_TYPES_RECORDS] = {
        "UNDEF",
        "MOUVEMENT",
        "MOUVEMENT_GLOBAL",
        "MOUVEMENT_NEUTRE",
        "CHG_TOOL",
        "REGISTRE",
        "ETAT",
        "ETAT_MACHINE",
        "ETAT_CANAL",
        "CIRCULAIRE",
        "GROUPE",
        "RESET_POSITION",
        "PASSANT",
        "HEAD",
        "TABLE",
        "PLAN_INCLINE",
        "SPACE_PQR",
        "TRIEDRE_PRINCIPAL",
        "TRIEDRE_CIR",
        "TRIEDRE_CIR2",
        "TRIEDRE_LCOR",
        "TRIEDRE_RCOR",
        "FEEDRAT",
        "TEMPO",
        "SPINDL",
        "MOTEUR",
        "MOTEUR_PILOTE",
        "ORIGIN",
        "PROG_CALL",
        "PROG_RET",
        "CUTCOM",
        "CORR_LONGUEUR",
        "RTCP",
        "CANAL",
        "ELEMENT_MONTAGE",
        "ELEMENT_DEMONTAGE",
        "ELEMENT_CHGPOS",
        "ACCESSOIRE_MONTAGE",
        "ACCESSOIRE_DEMONTAGE",
        "ACCESSOIRE_DEPLACEMENT",
        "VARIABLE",
        "MACROVAR",
        "COMMENT",
        "PHASE",
        "SAVE",
        "BALISE",
        "TAG_ERREUR",
        "COPY_AXE",
        "SEMAPHORE",
        "BRUT_TOURNAGE",
        "ELEMENT_SAUVEGARDE",
        "ARROSAGE",
        "TAB_REGISTRES_PILOTES",
        "NUM_SEQUENCE",
        "MAIN_LIGNE",
    };
    static const int canal[] = {0,  1,  3,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36,
                                37, 38, 40, 41, 42, 43, 44, 45, 46, 48, 51, 52, 53, 54};
    static const int machine[] = {1, 3, 4, 5, 7, 9, 10, 11, 12, 13, 25, 34, 35, 39, 47, 51};
    ToleranceRecords = 0.001f;
    for (int k = 0; k < NB_TYPES_RECORDS; ++k) {
        RecordsCanal[k] = false;
        RecordsMachine[k] = false;
        NomsRecords[k] = noms[k];
    }
    for (int k : canal) RecordsCanal[k] = true;
    for (int k : machine) RecordsMachine[k] = true;
}

namespace {

// The tables hold their values from program start, so records made before the plan runs
// (tests, tools) already know their kinds.
const bool s_initialise = (InitNomsRecords(), true);

} // namespace

void Record::Applique(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    if (RecordsMachine[m_nType]) {
        NCEtatMachine* m = etat->GetEtatMachine(UINT(GetMachine()));
        if (m) m->m_fTemps = m_fTemps;
        AppliqueMachine(pas, m);
    }
    if (RecordsCanal[m_nType]) {
        NCEtatCanal* c = etat->GetEtatCanal(GetMachine(), GetCanal());
        AppliqueCanal(c);
        const NCFiltreRecords* filtre = etat->GetFiltreRecords();
        if (c && filtre && filtre->IsRecalculPosition()) RecalculePositionCanal(*c);
    }
    etat->SetTempsEtat(m_fTemps);
}

void Record::AppliqueMachine(UINT, NCEtatMachine*) {}

void Record::AppliqueCanal(NCEtatCanal*) {}

int Record::Ecrit(CString& texte)
{
    texte.Format("t%2d : %5.3fs : ", m_nType, double(m_fTemps));
    return 1;
}

void Record::Copie(const Record& autre)
{
    m_nType = autre.m_nType;
    m_fTemps = autre.m_fTemps;
}

float Record::GetTemps(UINT) const { return m_fTemps; }

int RecordMachine::Ecrit(CString& texte)
{
    texte.Format("t%2d : %5.3fs : M%d : ", m_nType, double(m_fTemps), int(m_nMachine));
    return 1;
}

void RecordMachine::Copie(const Record& autre)
{
    Record::Copie(autre);
    m_nMachine = static_cast<const RecordMachine&>(autre).m_nMachine;
}

void RecordCanal::AppliqueCanal(NCEtatCanal* etatCanal)
{
    if (!etatCanal) return;
    etatCanal->m_nProgramme = m_nProgramme;
    etatCanal->m_nLigne = m_nLigne;
}

int RecordCanal::Ecrit(CString& texte)
{
    texte.Format("t%2d : %5.3fs : M%d,C%d : P%d,L%d ", m_nType, double(m_fTemps), int(m_nMachine), int(m_nCanal),
                 m_nProgramme, m_nLigne);
    return 1;
}

void RecordCanal::Copie(const Record& autre)
{
    RecordMachine::Copie(autre);
    const RecordCanal& c = static_cast<const RecordCanal&>(autre);
    m_nCanal = c.m_nCanal;
    m_nProgramme = c.m_nProgramme;
    m_nLigne = c.m_nLigne;
}

} // namespace NCConsult
