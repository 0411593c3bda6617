// What the controller takes from its running machine: the definition, the channel's
// settings, register counts, the state bindings and the channel's error log.
#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"

namespace {

// What the running machine asks of the controllers it holds (it sits below them).
void DetruitControleur(CUlvo* ulvo) { delete ulvo; }

void PositionProgramme(const CUlvo* ulvo, int& programme, int& ligne)
{
    programme = ulvo->GetNumeroProgramme();
    ligne = ulvo->GetNumeroLigne();
}

void SignaleControleur(CUlvo* ulvo, const char* texte) { SignaleErreurInterpreteur(ulvo, "%s", texte); }

NCMachinePosition* PositionCourante(CUlvo* ulvo) { return &ulvo->GetPosition(0); }

} // namespace

void CUlvo::LieMachine()
{
    NCFonctionsControleur fonctions;
    fonctions.detruit = DetruitControleur;
    fonctions.position = PositionProgramme;
    fonctions.signale = SignaleControleur;
    fonctions.positionCourante = PositionCourante;
    NCMachineMove::SetFonctionsControleur(fonctions);
    if (!m_machine) return;
    m_definitionMachine = m_machine->GetMachine();
    m_reglagesCanal = m_machine->GetCanal(m_canal);
    m_numeroMachine = m_machine->GetNumeroMachine();
    SetEtat(m_machine->GetEtatCanal(m_canal));
    const UINT n = UINT(NombreRegistresMachine() + 1);
    for (NCMachinePosition& p : m_positions) p.SetNbRegistres(n);
}

int CUlvo::NombreRegistresMachine() const { return m_machine ? m_machine->GetNbRegistres() : 0; }

// The channel's axis registers: every register up to the highest one that an entity of
// the channel drives.
int CUlvo::NombreRegistresCanal() const
{
    if (!m_definitionMachine) return 0;
    NCCinematique& chaine = m_definitionMachine->GetCinematique();
    int dernier = -1;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        const NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e && e->GetCanal() == m_canal && e->GetRegistre() > dernier) dernier = e->GetRegistre();
    }
    return dernier + 1;
}

void CUlvo::Lie(Liaison& l, NCEtat* etat)
{
    l.etat = etat;
    l.machine = etat ? etat->GetEtatMachine(UINT(m_numeroMachine)) : nullptr;
    l.canal = etat ? etat->GetEtatCanal(m_numeroMachine, m_canal) : nullptr;
}

void CUlvo::EcritJournalMachine(const char* texte)
{
    if (m_machine) m_machine->EcritErreur(m_canal, texte);
}

void CUlvo::EntreLignePrincipale(int ligne)
{
    if (!m_records) return;
    m_records->SetLignePrincipale(ligne - 1);
    auto* r = static_cast<NCConsult::RecordMainLigne*>(m_records->AjouteRecord(NCConsult::MAIN_LIGNE));
    r->m_nLigne = ligne - 1;
}
