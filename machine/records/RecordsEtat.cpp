/*
 * Restores saved states and switches equipment when a record is replayed. Record::Applique hands
 * the machine state to AppliqueMachine and the channel state to AppliqueCanal, and the overrides
 * write the stored fields there; a tool or head change does both. Some channel overrides call
 * RecordCanal::AppliqueCanal to set program and line as well, others leave those as they were.
 * Copie has the parent copy its part before the fields of the class itself.
 */
#include "machine/records/RecordsEtat.h"

#include "machine/running/InitialiseEtatMachines.h"

namespace NCConsult {

void RecordEtat::Applique(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    // Kind 6 is in neither kind table, so the base call just sets the state's time; the saved
    // values are copied over after it.
    Record::Applique(pas, etat);
    etat->CopieEtat(m_etat);
    for (UINT i = 0; i < etat->GetNombreMachines(); ++i) {
        NCEtatMachine* m = etat->GetEtatMachine(i);
        m->GetPositionProgrammeeAttente() = m->GetPositionProgrammee();
        m->GetPositionAttente() = m->GetPosition();
    }
}

int RecordEtat::Ecrit(CString& texte)
{
    // The header goes into its own string because Format replaces the whole content of texte.
    const CString entete = Entete();
    texte.Format("%s NCEtat", entete.c_str());
    return 1;
}

void RecordEtat::Copie(const Record& autre)
{
    Record::Copie(autre);
    InitialiseEtatMachines(&m_etat);
    m_etat.CopieEtat(static_cast<const RecordEtat&>(autre).m_etat);
}

// Kind 7 is listed for machines but not for channels, so no channel part runs with it.
void RecordEtatMachine::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (m) m->CopieEtat(m_etat);
}

int RecordEtatMachine::Ecrit(CString& texte)
{
    const CString entete = EnteteMachine();
    texte.Format("%s NCEtatMachine", entete.c_str());
    return 1;
}

void RecordEtatMachine::Copie(const Record& autre)
{
    RecordMachine::Copie(autre);
    m_etat.CopieEtat(static_cast<const RecordEtatMachine&>(autre).m_etat);
}

void RecordEtatCanal::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    // The record's source goes in first, so whatever Restaure writes has the last word.
    RecordCanal::AppliqueCanal(c);
    c->Restaure(m_etat);
}

int RecordEtatCanal::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s NCEtatCanal", entete.c_str());
    return 1;
}

void RecordEtatCanal::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_etat.Restaure(static_cast<const RecordEtatCanal&>(autre).m_etat);
}

// m_nTete is a place among the machine state's heads, from 0 to the count less one: with two
// heads, -1 or 2 changes nothing. The active flag is set after the tool and follows m_bPresent, so
// a head without a tool becomes inactive.
void RecordChgTool::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (!m || m_nTete < 0 || UINT(m_nTete) >= m->GetTetes().GetNombre()) return;
    NCAttributHead* h = m->GetTetes().Element(UINT(m_nTete));
    h->SetOutil(m_nOutil, m_bPresent, m_nPorteOutil, m_pOutil);
    h->SetActif(m_bPresent != 0);
}

// The base version is not called, so the channel keeps its program and line. The pointer is
// written even when it is null, which clears the current tool.
void RecordChgTool::AppliqueCanal(NCEtatCanal* c)
{
    if (c) c->m_pOutil = m_pOutil;
}

int RecordChgTool::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    // Without a tool the text shows -1, whatever number m_nOutil still holds.
    if (m_bPresent)
        texte.Format("%s chg tool : head=%d, outil=(%d,%d)", entete.c_str(), m_nTete, m_nPorteOutil, m_nOutil);
    else
        texte.Format("%s chg tool : head=%d, outil=-1", entete.c_str(), m_nTete);
    return 1;
}

void RecordChgTool::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordChgTool& r = static_cast<const RecordChgTool&>(autre);
    m_nTete = r.m_nTete;
    m_nOutil = r.m_nOutil;
    m_bPresent = r.m_bPresent;
    m_nPorteOutil = r.m_nPorteOutil;
    m_pOutil = r.m_pOutil;
}

// The machine's current head is the m_nIndiceTeteTrajectoire one, not the main head. Machine and
// channel numbers go with it to tell for whom it is current.
void RecordHead::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (m) m->GetTetes().SetTeteCourante(m_nIndiceTeteTrajectoire, GetMachine(), GetCanal());
}

void RecordHead::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    c->m_nTete = m_nIndiceTete;
    c->m_nTeteTrajectoire = m_nIndiceTeteTrajectoire;
}

// The text gives the controller numbers, while the replay uses the index fields; the two can
// differ for the same head.
int RecordHead::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s head=%d,  head_traj=%d", entete.c_str(), m_nTete, m_nTeteTrajectoire);
    return 1;
}

// Both pairs are copied: without the indexes the copy would print the right heads but replay with
// the places it held before.
void RecordHead::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordHead& r = static_cast<const RecordHead&>(autre);
    m_nTete = r.m_nTete;
    m_nTeteTrajectoire = r.m_nTeteTrajectoire;
    m_nIndiceTete = r.m_nIndiceTete;
    m_nIndiceTeteTrajectoire = r.m_nIndiceTeteTrajectoire;
}

// Kind 14 is not in the machine table, so a table change reaches the channel state alone, again
// through the indexes and not the controller numbers.
void RecordTable::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    c->m_nTable = m_nIndiceTable;
    c->m_nTableTrajectoire = m_nIndiceTableTrajectoire;
}

int RecordTable::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s table=%d, table_traj=%d", entete.c_str(), m_nTable, m_nTableTrajectoire);
    return 1;
}

void RecordTable::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordTable& r = static_cast<const RecordTable&>(autre);
    m_nTable = r.m_nTable;
    m_nTableTrajectoire = r.m_nTableTrajectoire;
    m_nIndiceTable = r.m_nIndiceTable;
    m_nIndiceTableTrajectoire = r.m_nIndiceTableTrajectoire;
}

// An entity number outside the machine's list is ignored. Kind 25 is in both tables and the class
// has no AppliqueCanal of its own, so the inherited one still sets program and line.
void RecordMoteur::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (!m || m_nEntite < 0 || UINT(m_nEntite) >= m->GetEntites().GetNombre()) return;
    m->GetEntites().Element(UINT(m_nEntite))->SetMoteur(m_nEtat, m_nValeur);
}

int RecordMoteur::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    // States other than 0, 7 and 8 print as "bug"; 3 would, for example.
    const char* etat = m_nEtat == 0 ? "off" : m_nEtat == 7 ? "on clw" : m_nEtat == 8 ? "on cclw" : "bug";
    texte.Format("%s moteur : %s", entete.c_str(), etat);
    return 1;
}

void RecordMoteur::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordMoteur& r = static_cast<const RecordMoteur&>(autre);
    m_nEntite = r.m_nEntite;
    m_nEtat = r.m_nEtat;
    m_nValeur = r.m_nValeur;
}

// The entity number is stored as it is, without a look-up in the machine's entities, so whoever
// reads m_nMoteurPilote has to check its range.
void RecordMoteurPilote::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_nMoteurPilote = m_nEntite;
}

int RecordMoteurPilote::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s moteur pilote = %d", entete.c_str(), m_nEntite);
    return 1;
}

void RecordMoteurPilote::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nEntite = static_cast<const RecordMoteurPilote&>(autre).m_nEntite;
}

void RecordArrosage::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (m) m->m_nArrosage = m_nArrosage;
}

int RecordArrosage::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s arrosage = %u", entete.c_str(), unsigned(m_nArrosage));
    return 1;
}

void RecordArrosage::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nArrosage = static_cast<const RecordArrosage&>(autre).m_nArrosage;
    m_nIndice = static_cast<const RecordArrosage&>(autre).m_nIndice;
}

// The class derives from RecordCanal, yet kind 47 is in the machine table alone. The coupling
// therefore goes to the machine state and the channel's program and line stay untouched.
void RecordCopyAxe::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (m) m->GetCopieAxes() = m_copie;
}

int RecordCopyAxe::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    texte.Format("%s CopyAxe %u", entete.c_str(), unsigned(m_copie.m_bActif));
    return 1;
}

void RecordCopyAxe::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_copie = static_cast<const RecordCopyAxe&>(autre).m_copie;
}

// The assignment puts the record's whole set in place of the channel's earlier one; it does not
// merge them.
void RecordTabRegistresPilotes::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_registresPilotes = m_registres;
}

// The class has no Ecrit of its own, so its text is the plain channel header.
void RecordTabRegistresPilotes::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_registres = static_cast<const RecordTabRegistresPilotes&>(autre).m_registres;
}

} // namespace NCConsult
