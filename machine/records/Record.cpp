/*
 * Replays one record onto a simulation state and gives the base text and copy of each level. The
 * kind tables, not the class, decide whether the machine part, the channel part or both run, and
 * the state's time is written last. Derived classes supply their effect through AppliqueMachine
 * and AppliqueCanal, while Copie climbs to the parent first so that kind, time, machine and
 * channel are set before a class's own fields.
 */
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

void Record::Applique(UINT pas, NCEtat* etat) { AppliqueParties(pas, etat, true); }

// The machine part comes before the channel part because RecalculePositionCanal reads the machine
// position the record may just have changed.
void Record::AppliqueParties(UINT pas, NCEtat* etat, bool machine)
{
    if (!etat) return;
    // The kind tables go with the classes (see ListesType.cpp): machine and channel numbers
    // are read without a virtual call.
    if (RecordsMachine[m_nType]) {
        const UINT numero = static_cast<const RecordMachine*>(this)->RecordMachine::GetMachine();
        NCEtatMachine* m = etat->GetEtatMachine(numero);
        if (m) m->m_fTemps = m_fTemps;
        // m may be null when the state has no such machine, so an override has to test it; the
        // same holds for the channel state below.
        if (machine) AppliqueMachine(pas, m);
    }
    if (RecordsCanal[m_nType]) {
        const RecordCanal* r = static_cast<const RecordCanal*>(this);
        NCEtatCanal* c = etat->GetEtatCanal(r->RecordMachine::GetMachine(), r->RecordCanal::GetCanal());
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
    // A record outside the lists has the empty source, which then replaces the channel's.
    const SourceRecord s = GetSourceRecord();
    etatCanal->m_nProgramme = s.programme;
    etatCanal->m_nLigne = s.ligne;
    etatCanal->m_nFichier = s.fichier;
    etatCanal->m_nLigneFichier = s.ligneFichier;
}

int RecordCanal::Ecrit(CString& texte)
{
    texte.Format("t%2d : %5.3fs : M%d,C%d : P%d,L%d ", m_nType, double(m_fTemps), int(m_nMachine), int(m_nCanal),
                 GetProgramme(), GetLigne());
    return 1;
}

void RecordCanal::Copie(const Record& autre)
{
    RecordMachine::Copie(autre);
    const RecordCanal& c = static_cast<const RecordCanal&>(autre);
    m_nCanal = c.m_nCanal;
    // This comes after the kind has been copied, because Sources() finds the chunk head from the
    // slot and the size of m_nType; the slot itself stays this record's own.
    SetSourceRecord(c.GetSourceRecord());
}

} // namespace NCConsult
