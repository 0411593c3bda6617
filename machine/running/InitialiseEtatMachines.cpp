/*
 * Builds the machine part of a simulation state from the running machines and blends two such
 * states. Control goes from the whole state to each machine state, then to its elements, heads and
 * channels. Channels first get a mask with every register driven, which a last pass over the whole
 * state narrows to the registers of their own elements. Interpolation works on states already set
 * up and touches only current positions and time.
 */
#include "machine/running/InitialiseEtatMachines.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/EtatGammeCourante.h"

void InitialiseEtatMachines(NCEtat* etat)
{
    NCTab<NCMachineMove*> machines(0, 0);
    ListeMachinesEnCours(machines);
    if (!etat) return;
    etat->DimensionneMachines(machines.GetNombre());
    for (UINT i = 0; i < machines.GetNombre(); ++i) {
        NCEtatMachine* m = etat->GetMachines().Acces(i);
        InitialiseEtatMachine(m, etat, machines.GetElements()[i]);
    }
}

void MetAJourEtatMachines(NCEtat& etat)
{
    NCTab<NCMachineMove*> machines(0, 0);
    ListeMachinesEnCours(machines);
    // Emptying comes first, so with no running machine the state stays without the former machine
    // states; the lists are rebuilt last in both cases.
    etat.Vide();
    if (machines.GetNombre()) InitialiseEtatMachines(&etat);
    etat.MiseAJourListes();
}

void InitialiseEtatMachine(NCEtatMachine* etatMachine, NCEtat* etat, NCMachineMove* machine)
{
    if (!machine) return;
    NCMachine& m = *machine->GetMachine();
    const UINT n = UINT(m.GetNbRegistres());
    if (etatMachine) {
        etatMachine->SetMachineMove(machine);
        etatMachine->SetEtat(etat);
        etatMachine->DimensionnePositions(n);
        void* d = GetElementMachine(machine->GetNumeroMachine());
        NCCinematique& chaine = m.GetChaineOrdonnee();
        NCEtatEntite& entites = etatMachine->GetEntites();
        entites.Dimensionne(chaine.GetNombre());
        int table = 0;
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            NCAttributEntite* a = entites.Acces(i);
            // The support is searched by id among the attributes of this same table, filled in
            // chain order, so the set-up counts on a parent coming before its children. An element
            // without parent gets a null support.
            NCAttribut* support = e->GetParent() ? entites.ChercheAttributId(e->GetParent()->GetId()) : nullptr;
            a->Initialise(support, e, NCRepere3D(), NCRepere3D(), d, true);
            a->SetEtat(etat);
            // Tables are numbered from 0 in chain order: types 1, 2, 1 give table 0, no number,
            // table 1.
            if (e->GetType() == 1) a->SetNumeroTable(table++);
            a->SetNumeroMachine(machine->GetNumeroMachine());
        }
        etatMachine->SetElementGamme(d);
        NCEtatHead& tetes = etatMachine->GetTetes();
        const UINT h = m.GetNbTetes();
        tetes.Dimensionne(h);
        for (UINT i = 0; i < h; ++i) {
            NCAttributHead* b = tetes.Acces(i);
            NCMachineEntite* e = m.GetTete(int(i));
            b->SetEtat(etat);
            b->SetSupport(entites.ChercheAttribut(e));
            // Head 0 starts as the active and current one; the others wait.
            b->SetActif(i == 0);
            b->SetTeteCourante(i == 0);
            b->SetActifChaine(i == 0);
            b->SetCanal(e->GetCanal());
            b->SetNumeroMachine(machine->GetNumeroMachine());
            b->SetNumeroTete(int(i));
        }
        for (UINT i = 0; i < h; ++i) {
            // Masters are given by element id, not by head index, and a negative id means none. If
            // head 1 names id 20 and head 0 has id 20, head 0 is flagged.
            const int maitre = m.GetTete(int(i))->GetIdTeteMaitre();
            if (maitre < 0) continue;
            for (UINT k = 0; k < h; ++k)
                if (m.GetTete(int(k))->GetId() == maitre) tetes.Element(k)->SetTeteMaitre(true);
        }
    }
    const UINT c = UINT(machine->GetNbCanaux());
    if (etatMachine) {
        NCTab<NCEtatCanal>& canaux = etatMachine->GetCanaux();
        canaux.Vide();
        canaux.Dimensionne(c);
        for (UINT k = 0; k < c; ++k) {
            NCEtatCanal* canal = canaux.Acces(k);
            // The channel number must be set before the call below, which uses it to find the
            // channel's settings.
            canal->m_nCanal = int(k);
            canal->m_pEtatMachine = etatMachine;
            InitialiseEtatCanal(canal, machine);
        }
    }
    if (!etat) return;
    // Goes over every machine state, not just the one set up above. Repeating it is harmless,
    // since each mask is cleared before it is marked again.
    for (UINT i = 0; i < etat->GetNombreMachines(); ++i) {
        NCEtatMachine* em = etat->GetEtatMachine(i);
        NCTab<NCEtatCanal>& canaux = em->GetCanaux();
        for (UINT k = 0; k < canaux.GetNombre(); ++k) {
            // The channels share the state's filter by pointer; without one they keep the pointer
            // they have.
            if (etat->GetFiltreRecords()) canaux.GetElements()[k].m_pFiltre = etat->GetFiltreRecords();
            MarqueRegistresCanal(&canaux.GetElements()[k], em->GetMachineMove());
        }
    }
}

void InitialiseEtatCanal(NCEtatCanal* canal, NCMachineMove* machine)
{
    if (!canal || !machine) return;
    const UINT n = UINT(machine->GetNbRegistres());
    canal->m_position.SetNbRegistres(n);
    canal->m_origine.m_position.SetNbRegistres(n);
    canal->m_origine.m_position2.SetNbRegistres(n);
    NCMachineFlag& masque = canal->m_registresPilotes;
    masque.Vide();
    masque.Dimensionne(n);
    for (UINT r = 0; r < n; ++r) masque.Set(r, true);
    // Without settings for this channel, the principal axes stay as they were.
    if (NCMachineCanal* reglages = machine->GetCanal(canal->m_nCanal)) {
        const NCConsult::Triedre& t = reglages->GetAxesPrincipaux();
        for (int i = 0; i < 3; ++i) {
            canal->m_triedrePrincipal.SetAxe(i, t.GetAxe(i));
            canal->m_triedrePrincipal.SetSigne(i, t.GetSigne(i));
        }
    }
}

void MarqueRegistresCanal(NCEtatCanal* canal, NCMachineMove* machine)
{
    if (!canal || !machine) return;
    NCMachineFlag& masque = canal->m_registresPilotes;
    for (UINT r = 0; r < masque.GetNombre(); ++r) masque.GetElements()[r] = false;
    const int n = machine->GetNbRegistres();
    for (int r = 0; r < n; ++r) {
        NCMachineEntite* e = machine->GetEntiteRegistre(r);
        // With elements on channels 0, 1, 0, the mask of channel 0 becomes true, false, true. A
        // register without element is marked for no channel.
        if (e && e->GetCanal() == canal->m_nCanal) masque.Set(UINT(r), true);
    }
}

namespace {

// The target may be b itself: each register of b is read before the same register is written, and
// b's time is read before the target's is set. Positions 10 and 20 at t = 0.25 give 12.5.
void Interpole(float t, const NCEtat& a, const NCEtat& b, NCEtat& cible)
{
    if (t < 0.0f) t = 0.0f;
    if (t >= 1.0f) return;
    NCEtat& ea = const_cast<NCEtat&>(a);
    NCEtat& eb = const_cast<NCEtat&>(b);
    if (ea.GetNombreMachines() == eb.GetNombreMachines())
        for (UINT i = 0; i < ea.GetNombreMachines(); ++i) {
            const NCMachinePosition& pa = ea.GetEtatMachine(i)->GetPosition();
            const NCMachinePosition& pb = eb.GetEtatMachine(i)->GetPosition();
            NCEtatMachine* m = cible.GetEtatMachine(i);
            if (!m || pa.GetNombre() != pb.GetNombre()) continue;
            NCMachinePosition& p = m->GetPosition();
            for (UINT r = 0; r < pa.GetNombre(); ++r) p.Set(r, pa.Get(r) + (pb.Get(r) - pa.Get(r)) * t);
        }
    // The time is blended even when the positions of some machines were skipped.
    cible.SetTempsEtat(a.GetTemps() + (b.GetTemps() - a.GetTemps()) * t);
}

} // namespace

void InterpoleEtat(float t, const NCEtat& a, const NCEtat& b, NCEtat& cible) { Interpole(t, a, b, cible); }

// As b is overwritten, a second call starts from the blended values: 0 and 10 at t = 0.5 give 5,
// then 2.5.
void InterpoleEtatSurPlace(float t, const NCEtat& a, NCEtat& b) { Interpole(t, a, b, b); }
