/*
 * Walks the timed record stores of the channels side by side and writes one store in rising time
 * order. Each turn of the main loop picks the earliest time ahead of the channels' positions,
 * rebuilds every channel's state at that time, writes the machines' merged motions, then copies
 * the other records of a short time window. The position P and the state A carry a channel from
 * one turn to the next, while g0 carries the last merged machine positions. The copying passes run
 * in a fixed order, so that the posts each channel makes before its first wait reach the store
 * ahead of any wait.
 */
#include "plan/execution/FusionneRecordsCanaux.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "plan/process/NCGamme.h"

namespace {

using NCConsult::Indice;
using NCConsult::ListeRecords;
using NCConsult::Record;

// Records within this time after a step's time go with that step.
constexpr double FENETRE = 0.0001;

// One channel of the merge: its timed store, the merge position P, the position Q up to which
// A has been brought, and its states: A at P, B at its next time after P, C at the previous
// step time, D at the current step time.
struct Voie {
    NCMachineMove* machine = nullptr;
    int numeroMachine = 0;
    int canal = 0;
    ListeRecords* liste = nullptr;
    Indice p, q;
    NCEtat a, b, c, d;
    bool mouvement = false;
    bool semaphore = false;
};

void Applique(const Indice& x, NCEtat& etat)
{
    if (Record* r = x.GetRecord()) r->Applique(x.GetPas(), &etat);
}

// A state sized for every running machine of the plan, the given machine's state (when
// given) a copy of that running machine's.
void Prepare(NCEtat& etat, NCMachineMove* machine, int numero)
{
    InitialiseEtatMachines(&etat);
    // Without a machine the state is only sized, so its positions must be filled before they are
    // read, as EtatAuTemps does for C and D.
    if (!machine || !machine->GetEtatMachine()) return;
    if (NCEtatMachine* m = etat.GetEtatMachine(UINT(numero))) m->CopieEtat(*machine->GetEtatMachine());
}

// The state at time t between A and B: B, with the channel's machine positions blended when
// t lies between them; A when t is not after A.
void EtatAuTemps(Voie& v, float t, NCEtat& cible)
{
    const float ta = v.a.GetTemps();
    const float tb = v.b.GetTemps();
    // This return and the one below leave only ta < t < tb for the blend, so its divisor is never
    // zero, even when A and B share one time.
    if (!(t > ta)) {
        cible.CopieEtat(v.a);
        return;
    }
    // Everything except this machine's positions and the time comes from B, so during a motion the
    // line and motion numbers are already those of its end.
    cible.CopieEtat(v.b);
    if (!(t < tb)) return;
    NCEtatMachine* de = v.a.GetEtatMachine(UINT(v.numeroMachine));
    NCEtatMachine* a = v.b.GetEtatMachine(UINT(v.numeroMachine));
    NCEtatMachine* resultat = cible.GetEtatMachine(UINT(v.numeroMachine));
    // With A at 2, B at 4 and t = 3 the factor is 0.5, halfway between the two positions.
    if (de && a && resultat) InterpoleEtatMachine((t - ta) / (tb - ta), *de, *a, *resultat);
    cible.SetTemps(t);
}

// P becomes X, or the sub-step before X when X is not at the end; B follows A.
void Avance(Voie& v, Indice x)
{
    v.b.CopieEtat(v.a);
    // Each pass starts with Suivant, so P has to stay one sub-step short of X for the next pass to
    // meet X again. At the end nothing is left to meet.
    if (!x.IsFin()) x.Precedent();
    v.p = x;
}

bool IsMouvementSimple(const Record* r)
{
    return r->GetType() == NCConsult::REGISTRE || r->GetType() == NCConsult::MOUVEMENT;
}

void AjouteCopie(ListeRecords& plan, const Record& r) { plan.AjouteRecord(r.GetType())->Copie(r); }

// The registers the channel drives, taken from its state at the step into the global state.
bool CopieRegistresCanal(const Voie& v, NCEtat& global)
{
    NCEtat& d = const_cast<NCEtat&>(v.d);
    NCEtatCanal* canal = d.GetEtatCanal(v.numeroMachine, v.canal);
    NCEtatMachine* source = d.GetEtatMachine(UINT(v.numeroMachine));
    NCEtatMachine* cible = global.GetEtatMachine(UINT(v.numeroMachine));
    if (!canal || !source || !cible) return false;
    const NCMachineFlag& masque = canal->m_registresPilotes;
    for (UINT r = 0; r < masque.GetNombre(); ++r) {
        // A register that no channel drives is left alone and keeps its value from the previous
        // step. If two channels of one machine mark the same register, the channel handled later
        // wins.
        if (!masque.Get(r)) continue;
        cible->GetPosition().Set(r, source->GetPosition().Get(r));
        cible->GetPositionProgrammee().Set(r, source->GetPositionProgrammee().Get(r));
    }
    // True makes the caller write the programmed positions as well as the driven ones for this
    // step.
    return !canal->m_compRayon.IsCutcomSansEffet();
}

} // namespace

void InterpoleEtatMachine(float facteur, const NCEtatMachine& de, const NCEtatMachine& a, NCEtatMachine& resultat)
{
    const NCMachinePosition* sources[2][2] = {{&de.GetPosition(), &a.GetPosition()},
                                              {&de.GetPositionProgrammee(), &a.GetPositionProgrammee()}};
    NCMachinePosition* cibles[2] = {&resultat.GetPosition(), &resultat.GetPositionProgrammee()};
    for (int k = 0; k < 2; ++k) {
        const NCMachinePosition& x = *sources[k][0];
        const NCMachinePosition& y = *sources[k][1];
        // The two tables may differ in length; registers present in only one of them keep whatever
        // resultat already holds.
        const UINT n = std::min(x.GetNombre(), y.GetNombre());
        // From 10 to 30 with a factor of 0.25 this gives 15. The factor is not clamped, so a value
        // outside 0 to 1 extrapolates.
        for (UINT i = 0; i < n; ++i) cibles[k]->Set(i, x.Get(i) + (y.Get(i) - x.Get(i)) * facteur);
    }
}

void FusionneRecordsCanaux()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    NCTab<NCMachineMove*> machines(0, 0);
    ListeMachinesEnCours(machines);
    const int nbMachines = int(machines.GetNombre());
    int maxCanaux = 0;
    for (int m = 0; m < nbMachines; ++m)
        if (machines.GetElements()[m]) maxCanaux = std::max(maxCanaux, machines.GetElements()[m]->GetNbCanaux());

    ListeRecords& plan = *gamme->CreeListeRecords();
    {
        auto* etat = static_cast<NCConsult::RecordEtat*>(plan.AjouteRecord(NCConsult::ETAT));
        MetAJourEtatGammeCourante(etat->m_etat);
        if (nbMachines > 0 && machines.GetElements()[0]) etat->m_etat.CopieEtat(machines.GetElements()[0]->GetEtat());
    }

    std::vector<std::unique_ptr<Voie>> voies;
    // m is also the machine's number in the states, so a null entry is skipped without shifting
    // the numbers of the machines after it.
    for (int m = 0; m < nbMachines; ++m) {
        NCMachineMove* machine = machines.GetElements()[m];
        const int canaux = machine ? machine->GetNbCanaux() : 0;
        for (int c = 0; c < canaux; ++c) {
            ListeRecords* liste = machine->GetListeRecordsExecutee(c);
            if (!liste) continue;
            auto v = std::make_unique<Voie>();
            v->machine = machine;
            v->numeroMachine = m;
            v->canal = c;
            v->liste = liste;
            // The starting position counts as already passed: step 3 applies it to A, but it gives
            // no step time and is not copied.
            v->p = Indice(liste, 0, 0);
            v->q = Indice(liste, 0, 0);
            for (NCEtat* e : {&v->a, &v->b}) Prepare(*e, machine, m);
            for (NCEtat* e : {&v->c, &v->d}) Prepare(*e, nullptr, m);
            voies.push_back(std::move(v));
        }
    }
    NCEtat g0, g1;
    Prepare(g0, nullptr, 0);
    Prepare(g1, nullptr, 0);
    // The first step writes its registers as changes from g0, so g0 has to begin at the machines'
    // own positions.
    for (int m = 0; m < nbMachines; ++m) {
        NCMachineMove* machine = machines.GetElements()[m];
        NCEtatMachine* e = g0.GetEtatMachine(UINT(m));
        if (machine && machine->GetEtatMachine() && e) e->CopieEtat(*machine->GetEtatMachine());
    }

    float tPrec = -1.0f;
    for (;;) {
        // 1. The next time at which some channel has a record.
        float s = tPrec;
        int mouvements = 0;
        for (auto& v : voies) {
            v->mouvement = false;
            Indice x = v->p;
            bool pris = false;
            for (;;) {
                x.Suivant();
                if (x.IsFin()) break;
                const float t = x.GetTemps();
                if (t < tPrec) continue;
                if (s == tPrec || t < s) s = t;
                pris = true;
                break;
            }
            // Only the first record ahead counts. It may end after s, in which case the channel is
            // in mid-motion and its position at s is interpolated.
            if (pris && x.IsMouvement()) {
                v->mouvement = true;
                ++mouvements;
            }
        }
        // Step 8 leaves nothing up to the window's end ahead of any P, so later turns find only
        // greater times, and an unchanged s means that the stores are used up.
        if (s == tPrec) break;

        // 3. States before and after P.
        for (auto& v : voies) {
            Indice x = v->q;
            // Includes P itself, so that A is the state once P has been carried out.
            while (x <= v->p && !x.IsFin()) {
                Applique(x, v->a);
                x.Suivant();
            }
            v->q = v->p;
            v->b.CopieEtat(v->a);
            while (!x.IsFin()) {
                Applique(x, v->b);
                const Record* r = x.GetRecord();
                // A register record at a later time does not end the search: the registers of a
                // motion come before the record that closes it, and B needs all of them.
                if (v->b.GetTemps() > v->a.GetTemps() && r->GetType() != NCConsult::REGISTRE) break;
                x.Suivant();
            }
        }

        // 4. The machines' motions of the step, from the channels' positions at the step.
        if (mouvements > 0) {
            bool compensation = false;
            for (auto& v : voies) {
                EtatAuTemps(*v, tPrec, v->c);
                EtatAuTemps(*v, s, v->d);
            }
            // Starting from the previous merged state keeps the registers that no channel drives
            // unchanged, so they show no difference below.
            g1.CopieEtat(g0);
            for (auto& v : voies)
                if (CopieRegistresCanal(*v, g1)) compensation = true;
            plan.SetTempsCourant(s);
            for (int m = 0; m < nbMachines; ++m) {
                NCEtatMachine* de = g0.GetEtatMachine(UINT(m));
                NCEtatMachine* a = g1.GetEtatMachine(UINT(m));
                if (!de || !a) continue;
                plan.SetNumeroMachine(m);
                EmetRegistres(&plan, de->GetPosition(), a->GetPosition(), 0);
                // One channel asking for it is enough to write the programmed positions of all
                // machines.
                if (!compensation) continue;
                for (UINT r = 0; r < a->GetPosition().GetNombre(); ++r)
                    if (de->GetPosition().Get(r) != a->GetPosition().Get(r))
                        de->GetPositionProgrammee().Set(r, a->GetPositionProgrammee().Get(r) + 1.0f);
                EmetRegistres(&plan, de->GetPositionProgrammee(), a->GetPositionProgrammee(), 1);
            }
            // The motions below carry their own machine and channel numbers, so the store goes
            // back to machine 0.
            plan.SetNumeroMachine(0);
            for (auto& v : voies) {
                auto* neutre = static_cast<NCConsult::RecordMouvement*>(plan.AjouteRecord(NCConsult::MOUVEMENT_NEUTRE));
                neutre->SetMachine(static_cast<unsigned char>(v->numeroMachine));
                neutre->SetCanal(static_cast<unsigned char>(v->canal));
                NCEtatCanal* canalD = v->d.GetEtatCanal(v->numeroMachine, v->canal);
                NCEtatCanal* canalB = v->b.GetEtatCanal(v->numeroMachine, v->canal);
                if (canalD) neutre->SetProgrammeLigne(canalD->m_nProgramme, canalD->m_nLigne);
                // The motion number is taken from B, the end of the motion in progress, rather
                // than from the state at the step.
                if (canalB) neutre->m_nG = canalB->m_nMouvement;
            }
            plan.AjouteRecord(NCConsult::MOUVEMENT_GLOBAL);
            g0.CopieEtat(g1);
        }

        // 5. Which channels reach a semaphore within the step's window.
        tPrec = s;
        // Kept in double because at a time of 3000 neighbouring floats are about 0.00024 apart,
        // and a float sum would round back to s.
        const double fin = double(s) + FENETRE;
        bool semaphores = false;
        for (auto& v : voies) {
            v->semaphore = false;
            Indice x = v->p;
            for (x.Suivant(); !x.IsFin() && double(x.GetTemps()) <= fin; x.Suivant())
                if (x.GetRecord()->GetType() == NCConsult::SEMAPHORE) v->semaphore = true;
            semaphores = semaphores || v->semaphore;
        }

        // 6. Catch-up to the window's end, stopping at a wait.
        for (auto& v : voies) {
            // A channel with no semaphore holds its records back until step 8, after the posts and
            // waits of the others.
            if (semaphores && !v->semaphore) continue;
            Indice x = v->p;
            for (x.Suivant(); !x.IsFin() && double(x.GetTemps()) <= fin; x.Suivant()) {
                Applique(x, v->a);
                const Record* r = x.GetRecord();
                // Operation 0 is a wait. It is left uncopied and P stops just before it, so step 7
                // writes it once every channel's earlier posts are in the store. Two channels that
                // each post and then wait give post, post, wait, wait.
                if (r->GetType() == NCConsult::SEMAPHORE &&
                    static_cast<const NCConsult::RecordSemaphore*>(r)->m_nOperation == 0)
                    break;
                // Registers and motions are dropped because step 4 has already written their
                // merged form; copying them would play the movement twice.
                if (!IsMouvementSimple(r) && !r->IsMouvement()) AjouteCopie(plan, *r);
            }
            Avance(*v, x);
        }

        // 7. The semaphore records that follow.
        for (auto& v : voies) {
            Indice x = v->p;
            x.Suivant();
            while (!x.IsFin() && double(x.GetTemps()) <= fin) {
                Applique(x, v->a);
                const Record* r = x.GetRecord();
                // Stops at the first record of another kind, which stays ahead of P for step 8.
                if (r->GetType() != NCConsult::SEMAPHORE) break;
                if (!r->IsMouvement()) AjouteCopie(plan, *r);
                x.Suivant();
            }
            Avance(*v, x);
        }

        // 8. The other records of the window.
        for (auto& v : voies) {
            Indice x = v->p;
            // Runs to the window's end without stopping at waits, which is what lets the next turn
            // find a strictly later time.
            for (x.Suivant(); !x.IsFin() && double(x.GetTemps()) <= fin; x.Suivant()) {
                Applique(x, v->a);
                const Record* r = x.GetRecord();
                if (!IsMouvementSimple(r) && !r->IsMouvement()) AjouteCopie(plan, *r);
            }
            Avance(*v, x);
        }
    }
}
