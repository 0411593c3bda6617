/*
 * Replays a range of the record store for a simulation engine and decides at which positions that
 * engine has to work. SetMachine or InitIndices must supply the store first, since Pas does
 * nothing without one. Pas then advances m_courant or interpolates inside the interval it last
 * entered, and at a stop point it notifies the thread, calls the engine's Avance and copies the
 * shown state into m_etatPas. IsActif and IsOutilActif let an engine leave out positions outside
 * the toolpath range, excluded programs and unselected tools.
 */
#include "engines/simulation/NCIterateurSimu.h"

#include <cmath>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCJournalSimu.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributHead.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/elements/NCGammeMachine.h"
#include "scene/settings/NCAffichageParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

// Without a plan, only the alert table and the engine's own error holder are made, and the tool
// and program filters refuse nothing.
NCIterateurSimu::NCIterateurSimu(int type, NCGammeSelection* gamme, bool clsb)
    : m_nType(type), m_pTabAlertes(new NCTabAlerteDetecte), m_pGamme(gamme), m_bClsb(clsb)
{
    m_pErreurPropre = new NCMessageErreur;
    m_pErreur = m_pErreurPropre;
    if (!gamme) return;
    SetThread(dynamic_cast<NCSimuThread*>(gamme->GetThreadSimulation()));
    gamme->ListerOutils(m_outils);
    if (NCParamTrajectoire* t = gamme->GetParamTrajectoire()) {
        m_pSelectionOutils = &t->GetOutils();
        // The two lists are parallel, so the walk stops at the shorter one. A single false flag is
        // enough to make IsOutilActif search the list for each head it is given.
        for (UINT i = 0; i < m_outils.GetNombre() && i < m_pSelectionOutils->GetNombre(); ++i)
            if (!*m_pSelectionOutils->Element(i)) m_bTousOutils = false;
    }
    const int machines = gamme->GetNbElements(NCGammeElement::TYPE_MACHINE);
    // The channel count is asked only when there is exactly one machine. One machine with two
    // channels gives true, and IsActif then ignores the excluded programs.
    m_bPlusieursCanaux = machines >= 2 || (machines == 1 && gamme->GetNbCanaux(0) > 1);

    // Programs whose plan flag is off, by the call numbers the store gives them.
    NCListeTabFixe<bool>& drapeaux = gamme->GetProgrammesAffiches();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
        const NCConsult::Record* r = liste->GetRecord(i);
        if (r->GetType() != NCConsult::PROG_CALL) continue;
        const auto* appel = static_cast<const NCConsult::RecordProgCall*>(r);
        for (int k = 0;; ++k) {
            NCGammeElement* e = gamme->GetElement(k, NCGammeElement::TYPE_PROGRAMME_ISO);
            if (!e) break;
            // Names are compared without regard to case, and the first program of that name
            // decides: the break below ends the search even when its flag is on.
            if (e->GetNom().CompareNoCase(NomProgrammeAppele(*appel)) != 0) continue;
            const UINT numero = UINT(gamme->GetNumeroElement(e));
            // A program without a flag counts as shown. A negative number becomes a very large
            // UINT and fails the bound test in the same way.
            if (numero < drapeaux.GetNombre() && !*drapeaux.Element(numero))
                m_programmesExclus.emplace(appel->GetMachine(), appel->GetCanal(), appel->m_nAppel);
            break;
        }
    }
}

NCIterateurSimu::~NCIterateurSimu()
{
    // m_pErreur is not deleted, because it may point to the thread's holder; only the engine's own
    // one is released.
    delete m_pTabAlertes;
    delete m_pVolumes;
    delete m_pErreurPropre;
}

void NCIterateurSimu::SetThread(NCSimuThread* thread)
{
    m_pThread = thread;
    // Without a thread the engine falls back to its own holder, so m_pErreur is never left null
    // for GetErreur to dereference.
    m_pErreur = thread ? &thread->GetErreur() : m_pErreurPropre;
}

NCLiiRemovedAndRuptureVolume& NCIterateurSimu::Volumes()
{
    if (!m_pVolumes) m_pVolumes = new NCLiiRemovedAndRuptureVolume;
    return *m_pVolumes;
}

namespace {

// The store's end moved back by one sub-step: the last position of the last record.
NCConsult::Indice FinListe(NCConsult::ListeRecords* liste, NCParamTrajectoire* trajectoire)
{
    if (trajectoire && trajectoire->m_bFinActif) {
        NCConsult::Indice fin = trajectoire->GetFin();
        // The end copied from the settings is attached to the list being replayed before it is
        // compared with positions in it.
        fin.SetListe(liste);
        return fin;
    }
    NCConsult::Indice fin = liste->GetFin();
    fin.SetListe(liste);
    // In an empty store the end is not after (0, 0), so it is not stepped back and the range
    // starts and ends at the first position.
    if (fin > NCConsult::Indice(liste, 0, 0)) {
        fin.Precedent();
        return fin;
    }
    return NCConsult::Indice(liste, 0, 0);
}

} // namespace

void NCIterateurSimu::SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool selection)
{
    m_pMachine = machine;
    m_pListe = liste;
    NCParamTrajectoire* trajectoire = m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr;
    // A selection asked for when the plan has no step settings falls through to the toolpath
    // settings or the whole store.
    if (selection && m_pGamme && m_pGamme->GetParamPas()) {
        m_debut = m_pGamme->GetParamPas()->m_debut;
        m_fin = m_pGamme->GetParamPas()->m_fin;
        m_debut.SetListe(liste);
        m_fin.SetListe(liste);
    } else {
        if (trajectoire && trajectoire->m_bDebutActif) {
            m_debut = trajectoire->GetDebut();
            m_debut.SetListe(liste);
        } else {
            m_debut = NCConsult::Indice(liste, 0, 0);
        }
        // A null list gets a default end; IsFini tests the list first and never compares against
        // it.
        m_fin = liste ? FinListe(liste, trajectoire) : NCConsult::Indice();
    }
    m_courant = m_debut;
}

NCConsult::ListeRecords* NCIterateurSimu::InitIndices(NCConsult::ListeRecords* liste)
{
    m_pListe = liste;
    m_debut = NCConsult::Indice(liste, 0, 0);
    m_fin = liste ? FinListe(liste, m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr) : NCConsult::Indice();
    m_courant = m_debut;
    return liste;
}

bool NCIterateurSimu::IsFini() const
{
    if (!m_pListe || m_courant.IsFin()) return true;
    // The end belongs to the range: a position equal to m_fin is not finished, only one beyond it.
    return m_courant > m_fin;
}

bool NCIterateurSimu::AvanceApplique(NCEtat& etat)
{
    for (;;) {
        // The move comes before the apply, so the record at the position held on entry is taken as
        // already applied. With a neutral motion, a register change and then another kind of
        // record ahead, one call applies all three.
        m_courant.Suivant();
        NCConsult::Record* r = m_courant.GetRecord();
        if (!r) return false;
        r->Applique(m_courant.GetPas(), &etat);
        const int k = r->GetType();
        if (k != NCConsult::MOUVEMENT_NEUTRE && k != NCConsult::REGISTRE) return true;
        // A neutral or register record at the very end still counts as an advance, since it has
        // been applied.
        if (m_courant.IsFin()) return true;
    }
}

void NCIterateurSimu::PointArret(NCEtatPas& pas)
{
    m_etatAffichage.PlaceObjets();
    NotifieEtat();
    Avance();
    // The copy comes after Avance, so during its work the engine still finds the previous step
    // point in m_etatPas and the new one in m_etatAffichage.
    m_etatPas.CopieEtat(m_etatAffichage);
    pas.SetPasFait();
    pas.SetInterpolation(false);
}

void NCIterateurSimu::Sauvegarde()
{
    const NCConsult::Record* r = m_courant.GetRecord();
    if (r && r->GetType() == NCConsult::ELEMENT_SAUVEGARDE)
        NotifieSauvegarde(static_cast<const NCConsult::RecordSauvegarde*>(r)->m_nElement);
}

void NCIterateurSimu::Pas(NCEtatPas& pas)
{
    if (!m_pListe) return;
    if (m_pAffichage && m_pAffichage->GetType() == NCAffichageParam::MODE_TEMPS)
        PasTemps(pas);
    else
        PasBlocs(pas);
}

bool NCIterateurSimu::AvanceBloc(NCEtatPas& pas, NCEtat& etat, bool temps)
{
    const int machine = m_pAffichage ? m_pAffichage->GetMachineReference() : 0;
    const int canal = m_pAffichage ? m_pAffichage->GetCanalReference() : 0;
    int programme = m_courant.GetProgramme(machine, canal);
    int ligne = m_courant.GetLigne(machine, canal);
    bool change = false;
    // While an interval is being interpolated the position stays where it is and no change is
    // noted; later calls only take further points inside the same interval.
    if (!pas.IsInterpolation()) {
        if (temps) {
            pas.NoteEvenement(m_courant);
            // The end of the last interval becomes the start of the next, so this copy must
            // precede the advance that overwrites m_etatCible.
            m_etatDebut.CopieEtat(m_etatCible);
        }
        if (!AvanceApplique(etat) && !m_courant.GetRecord()) return false;
        if (temps) etat.PlaceObjets();
        const int nouveauProgramme = m_courant.GetProgramme(machine, canal);
        const int nouvelleLigne = m_courant.GetLigne(machine, canal);
        change = nouveauProgramme != programme || nouvelleLigne != ligne;
        programme = nouveauProgramme;
        ligne = nouvelleLigne;
    }
    pas.NoteChangement(change, programme, ligne);
    return !IsFini();
}

void NCIterateurSimu::PasBlocs(NCEtatPas& pas)
{
    if (!AvanceBloc(pas, m_etatAffichage, false)) return;
    // The second argument is the fraction of the interval reached; block mode tests only its end,
    // hence 1.
    if (pas.IsPointArret(m_courant, 1.0f)) {
        PointArret(pas);
        // AvanceBloc takes m_etatCible as the start of the next time interval, so it is kept level
        // with the shown state here.
        m_etatCible.CopieEtat(m_etatAffichage);
        return;
    }
    Sauvegarde();
    pas.SetInterpolation(false);
}

void NCIterateurSimu::PasTemps(NCEtatPas& pas)
{
    if (!AvanceBloc(pas, m_etatCible, true)) return;
    // T is the time the display step holds, A and E are the start and end of the interval, and B
    // is the time of the last step point.
    const float T = pas.GetTemps(), E = m_etatCible.GetTemps(), A = m_etatDebut.GetTemps(), B = m_etatPas.GetTemps();
    const float S = m_pAffichage ? m_pAffichage->GetTps() : 0.5f;
    // What is left of the interval fits in one time step, so only its end can be a stop point.
    // With T = 3.0, E = 3.4 and S = 0.5, the remaining 0.4 is not divided.
    if (E - T <= S) {
        if (pas.IsPointArret(m_courant, 1.0f)) {
            m_etatAffichage.CopieEtat(m_etatCible);
            PointArret(pas);
            return;
        }
        Sauvegarde();
        pas.SetInterpolation(false);
        return;
    }
    // K is the fraction of the interval at which the next point falls. With A = 2, E = 6, B = 3
    // and S = 0.5 it is (3.5 - 2) / 4 = 0.375. An interval of almost no duration gives 1 instead
    // of a division by zero, and the minimum with E keeps the point from passing the end.
    const float K = E - A < 0.00001f ? 1.0f : (std::min(B + S, E) - A) / (E - A);
    if (!pas.IsPointArret(m_courant, K)) {
        Sauvegarde();
        pas.SetInterpolation(false);
        return;
    }
    m_etatAffichage.CopieEtat(m_etatCible);
    InterpoleEtat(K, m_etatDebut, m_etatCible, m_etatAffichage);
    m_etatAffichage.PlaceObjets();
    NotifieEtat();
    Avance();
    m_etatPas.CopieEtat(m_etatAffichage);
    pas.SetPasFait();
    pas.SetPasTempsAtteint(true);
    pas.SetTemps(m_etatAffichage.GetTemps());
    // Interpolation goes on until K is within 0.001 of 1: 0.375 keeps the next call in this
    // interval, 0.9995 lets it advance.
    pas.SetInterpolation(std::fabs(K - 1.0f) >= 0.001f);
}

void NCIterateurSimu::NotifieEtat()
{
    if (!m_pThread) return;
    const int type = m_pThread->GetTypeMoteur();
    if (type != DYNAMIQUE && type != KIT) return;
    // The message carries the address of the live state, not a copy, so a receiver that reads it
    // later sees whatever the engine has written there since.
    m_pThread->Notifie(MSG_SIMU_ETAT_REVOLUTION, WPARAM(&m_etatAffichage), 0);
}

void NCIterateurSimu::NotifieSauvegarde(int index)
{
    if (m_pThread) m_pThread->Notifie(MSG_SIMU_SAUVEGARDE, WPARAM(index), 0);
}

void NCIterateurSimu::NoteHorsSelection()
{
    if (m_bHorsSelectionNote) return;
    // The flag is set even when there is no journal, so the text is written at most once, on the
    // first refusal.
    m_bHorsSelectionNote = true;
    if (m_pThread && m_pThread->GetJournal())
        m_pThread->GetJournal()->EcritTexte(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::HORS_PLAGE, 0), &m_courant);
}

bool NCIterateurSimu::IsActif(NCParamTrajectoire* t)
{
    // Both limits are inclusive, and each one counts only when its own flag is set.
    if (t && ((t->m_bDebutActif && m_courant < t->GetDebut()) || (t->m_bFinActif && m_courant > t->GetFin()))) {
        NoteHorsSelection();
        return false;
    }
    if (m_bPlusieursCanaux || m_programmesExclus.empty()) return true;
    const NCConsult::Record* r = m_courant.GetRecord();
    // A record that belongs to no channel cannot be tied to a program and is accepted.
    if (!r || !r->IsCanal()) return true;
    const auto* c = static_cast<const NCConsult::RecordCanal*>(r);
    if (!m_programmesExclus.count({c->GetMachine(), c->GetCanal(), c->GetProgramme()})) return true;
    NoteHorsSelection();
    return false;
}

bool NCIterateurSimu::IsOutilActif(NCParamTrajectoire* t, NCAttributHead* tete)
{
    if (!IsActif(t)) return false;
    if (m_bTousOutils || !tete) return true;
    for (UINT i = 0; i < m_outils.GetNombre(); ++i) {
        const NCOutilIndice& o = *m_outils.Element(i);
        // Both reference numbers must agree for the head's tool to be this one.
        if (o.m_nNumero != tete->GetReferenceOutil() || o.m_nReserve != tete->GetReferenceOutil2()) continue;
        // The index is common to the tool list and its flags; a tool beyond the last flag is
        // refused, as is one missing from the list.
        if (m_pSelectionOutils && i < m_pSelectionOutils->GetNombre() && *m_pSelectionOutils->Element(i)) return true;
        break;
    }
    NoteHorsSelection();
    return false;
}
