// Motions between two machine positions become records: how the motion happens on the
// machine (interpolated or axis by axis for rapid moves, cut where a synchronised spindle
// passes its event value) and how each segment becomes the points of one group record.
#include <algorithm>
#include <cmath>
#include <vector>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosInterpreteur.h"

namespace NCConsult {

namespace {

// The time one register needs for its whole move at its own axis speed; MouvementAxeParAxe sorts
// these to find where the move must be cut.
struct TimeAxe {
    int registre;
    float temps;
};

// The channel's controller state takes the spindle of c, with a spindle record, when it
// differs.
void SuitBroche(ListeRecords& liste, NCEtatCanal* controleur, const NCEtatCanal& c)
{
    // Nothing is recorded when the spindle is unchanged, so successive moves at the same speed add
    // one record at most. When c is the controller's own state it is compared with itself and
    // never differs, which is why AjouteMouvement also compares with the spindle it saved
    // beforehand.
    if (!controleur || controleur->m_broche.IsEgal(c.m_broche)) return;
    auto* r = static_cast<RecordSpindl*>(liste.AjouteRecord(SPINDL));
    r->m_broche = c.m_broche;
    controleur->m_broche = c.m_broche;
}

void Interpole(NCMachinePosition& p, const NCMachinePosition& a, const NCMachinePosition& b, float f)
{
    // Copying a first also gives p the registers past the shared count. p must not be the same
    // object as b, whose values would be lost here. With a = 10, b = 30 and f = 0.25 the register
    // gets 15.
    p = a;
    const UINT n = std::min(a.GetNombre(), b.GetNombre());
    for (UINT i = 0; i < n; ++i) p.Set(i, a.Get(i) + (b.Get(i) - a.Get(i)) * f);
}

} // namespace

void ListeRecords::AjouteMouvement(NCMachinePosition& a, NCMachinePosition& b, NCEtatCanal& c)
{
    if (m_bDirect || !m_pMachine) {
        EnregistreMouvement(a, b, false);
        return;
    }
    NCEtatCanal* controleur = m_pMachine->GetEtatCanalCourant(m_nCanal);
    NCMachineCanal* reglages = m_pMachine->GetCanal(m_nCanal);
    const bool synchronisee = c.m_broche.IsSynchronisee();
    // Movement 0 is the rapid one. Its spindle is taken over as it stands, after the motion and
    // without being worked out again from the position reached; a synchronised cutting move
    // instead records its spindle before its last segment.
    if (c.m_nMouvement == 0) {
        const int mode = reglages ? reglages->GetModeAvanceRapide() : 0;
        if (mode == 1) {
            MouvementAxeParAxe(a, b);
        } else {
            if (mode == 2) {
                m_pMachine->EcritErreur(m_nCanal, GetMessage(16, MsgMachine::GROUPE, MsgMachine::RAPIDE_MODE_2, 0));
            } else if (mode != 0) {
                // An unknown mode loses no motion: the move is interpolated and reported.
                CString texte;
                texte.Format("Mode avance rapide %d inconnu : mouvement interpole", mode);
                m_pMachine->EcritErreur(m_nCanal, texte);
            }
            EnregistreMouvement(a, b, true);
        }
        if (synchronisee) SuitBroche(*this, controleur, c);
        return;
    }
    if (!synchronisee) {
        EnregistreMouvement(a, b, false);
        return;
    }
    NCVitesseBroche& broche = c.m_broche;
    if (!broche.m_vitesse.IsDefinie()) {
        m_pMachine->SignaleErreurCanal(m_nCanal,
                                       GetMessage(16, MsgMachine::GROUPE, MsgMachine::VITESSE_BROCHE_SYNCHRONE, 0));
        return;
    }
    // The channel's coordinates at both ends of the move, from its machine positions: the
    // speed follows the radius the move reaches (the controller keeps no channel position).
    NCMachinePosition debut(c.m_position);
    if (m_pMachine->GetMachine()) {
        m_pMachine->MachineVersProgramme(a, debut, c);
        m_pMachine->MachineVersProgramme(b, c.m_position, c);
    }
    const NCVitesseBroche avant = broche;
    // k is where the last segment starts: a when the move is whole, the cut point when it is
    // split.
    NCMachinePosition k(a);
    if (broche.m_valeur3.IsDefinie() && broche.m_nRegistre >= 0 && controleur) {
        const UINT s = UINT(broche.m_nRegistre);
        const float decalage = broche.m_valeur2.IsDefinie() ? broche.m_valeur2.GetFloat() : 0.0f;
        const float va = debut.Get(s) + decalage;
        const float brut = c.m_position.Get(s);
        const float vb = brut + decalage;
        const float evenement = c.GetRayonVitesseMax();
        // Both comparisons are strict: a move that only touches the event value at one end is not
        // cut, and va and vb differ whenever the division below is reached.
        if ((va < evenement && evenement < vb) || (vb < evenement && evenement < va)) {
            // Fraction of the move at which the event value is met: from 50 to 10 with an event at
            // 20, (20 - 50) / (10 - 50) = 0.75.
            const float f = (evenement - va) / (vb - va);
            // The channel is placed at the cut for this spindle update. The offset is taken off
            // again because the register holds the coordinate without it.
            c.m_position.Set(s, evenement - decalage);
            c.MetAJourBroche();
            Interpole(k, a, b, f);
            EnregistreMouvement(a, k, false);
            // The end coordinate is put back before the spindle is updated for the last segment;
            // the value saved in brut is used, so adding and removing the offset leaves no
            // rounding.
            c.m_position.Set(s, brut);
        }
    }
    c.MetAJourBroche();
    // The channel's state may be the controller's own: a speed the move changed is recorded.
    if (!c.m_broche.IsEgal(avant)) {
        auto* r = static_cast<RecordSpindl*>(AjouteRecord(SPINDL));
        r->m_broche = c.m_broche;
        if (controleur) controleur->m_broche = c.m_broche;
    } else {
        SuitBroche(*this, controleur, c);
    }
    EnregistreMouvement(k, b, false);
}

// Every axis starts at once and runs at its own speed, so the path bends each time one arrives.
// One segment is recorded per distinct arrival time. With X needing 10 s for 100 and Y needing 3 s
// for 30, the first segment ends at X 30, Y 30 and the second at X 100, Y 30.
void ListeRecords::MouvementAxeParAxe(NCMachinePosition& a, NCMachinePosition& b)
{
    NCMachine& machine = *m_pMachine->GetMachine();
    std::vector<TimeAxe> temps;
    const UINT n = std::min(a.GetNombre(), b.GetNombre());
    temps.reserve(n);
    for (UINT i = 0; i < n; ++i) {
        const float d = std::fabs(b.Get(i) - a.Get(i));
        NCMachineEntiteTime* t = machine.GetTempsAxe(int(i));
        if (!t) {
            if (d == 0.0f) continue;
            // A moving register without an axis speed: the move is interpolated and reported
            // rather than losing that register's motion.
            CString texte;
            texte.Format("Registre %d sans vitesse d'axe : mouvement rapide interpole", int(i));
            m_pMachine->EcritErreur(m_nCanal, texte);
            // No segment has been recorded yet at this stage, so the whole move can still be given
            // as one.
            EnregistreMouvement(a, b, true);
            return;
        }
        const float v = t->m_fVitesseSeconde;
        // An axis whose speed is not positive gets a time of 1, which avoids the division and
        // keeps its motion in the segments.
        temps.push_back({int(i), v > 0.0f ? d / v : 1.0f});
    }
    // The loop below relies on ascending times: at step e, the registers before e have already
    // arrived and keep their value in q.
    std::stable_sort(temps.begin(), temps.end(), [](const TimeAxe& x, const TimeAxe& y) { return x.temps < y.temps; });
    NCMachinePosition p(a), q(a);
    float h = 0.0f;
    for (size_t e = 0; e < temps.size(); ++e) {
        // Skips registers that do not move, whose time is 0, and those arriving together with one
        // already handled, which would add an empty segment.
        if (!(temps[e].temps > h)) continue;
        h = temps[e].temps;
        for (size_t f = e; f < temps.size(); ++f) {
            const UINT r = UINT(temps[f].registre);
            const float part = temps[f].temps > 0.0f ? temps[e].temps / temps[f].temps : 1.0f;
            // Worked out from a rather than from the previous point, so rounding does not build up
            // over the segments.
            q.Set(r, a.Get(r) + (b.Get(r) - a.Get(r)) * part);
        }
        EnregistreMouvement(p, q, true);
        p = q;
    }
}

// Fills the list's shared trajectory with the moving registers and the points, then turns it into
// one group record, which is returned. Without a trajectory the registers are written directly and
// the result is null. The trajectory is reused by each call, so it is emptied first and its
// content lasts only until the next motion.
RecordMouvementGroupe* ListeRecords::EnregistreMouvement(NCMachinePosition& a, NCMachinePosition& b, bool rapide)
{
    if (!m_pTrajectoire) {
        EmetRegistres(this, a, b, 0);
        return nullptr;
    }
    NCTrajectoireMachine& t = *m_pTrajectoire;
    t.Vide();
    NCEtatCanal* canal = m_pMachine->GetEtatCanalCourant(m_nCanal);
    NCMachineCanal* reglages = m_pMachine->GetCanal(m_nCanal);
    NCMachine& machine = *m_pMachine->GetMachine();
    const int tete = canal ? canal->m_nTete : 0;
    const int table = canal ? canal->m_nTable : 0;
    const bool sansEffet = !canal || canal->m_compRayon.IsCutcomSansEffet();
    const bool divisionLineaire = reglages && reglages->IsTeteParallele();

    // Registers that move, and whether a rotary axis turns, and the head with it.
    const UINT n = std::min(a.GetNombre(), b.GetNombre());
    NCMachineFlag& mouvants = t.GetRegistresMouvants();
    for (UINT i = 0; i < mouvants.GetNombre(); ++i) mouvants.GetElements()[i] = false;
    bool rotatif = false, teteTourne = false;
    NCMachineEntite* porteOutil = machine.GetTete(tete);
    for (UINT i = 0; i < n; ++i) {
        // Written as a negation so that a difference that is not a number also counts as no
        // motion.
        if (!(std::fabs(b.Get(i) - a.Get(i)) > ToleranceRecords)) continue;
        mouvants.Set(i, true);
        if (m_bDirect || !IsRegistreRotatif(i)) continue;
        rotatif = true;
        int pas = 0;
        // Climbs from the tool holder through its parents; a rotary register found on the way
        // turns the head, any other leaves it still. An entity at register 3 with 2 degrees of
        // freedom covers registers 3 and 4. The step count ends the walk even if the parents form
        // a loop.
        for (NCMachineEntite* e = porteOutil; e && pas <= machine.GetNbEntites(); e = e->GetParent(), ++pas) {
            const int r = e->GetRegistre();
            if (r >= 0 && int(i) >= r && int(i) < r + e->GetLiaison().GetNbDegresLiberte()) teteTourne = true;
        }
    }
    t.SetValeur(rapide ? 0 : 1);
    const float tolerance = !m_pTolerances ? 0.008726646f
                            : rapide       ? m_pTolerances->m_fDecoupageRotatifRapide
                                           : m_pTolerances->m_fDecoupageRotatif;
    const float pasLineaire = m_pTolerances ? m_pTolerances->m_fDecoupageLineaireTricept : 4.0f;

    if (rotatif) {
        int nb = machine.GetNbPasRotatifs(a, b, tolerance);
        // The finer division wins: 12 rotary steps and 5 linear ones give 12.
        if (divisionLineaire && sansEffet) nb = std::max(nb, machine.GetNbPasLineaires(a, b, pasLineaire));
        t.SetNbPoints(UINT(nb));
        if (!teteTourne) {
            // The start a is not stored. With nb = 4, indices 0 to 2 hold the fractions 0.25, 0.5
            // and 0.75, and index 3 receives b below. nb must be at least 1 for that last index to
            // exist.
            for (int k = 1; k < nb; ++k) Interpole(t.GetPoint(UINT(k - 1)), a, b, float(k) / float(nb));
        } else {
            // The tool tip moves in a straight line while the head turns: X, Y and Z are
            // solved through the chain at every point.
            const NCConsult::Triedre& axes = canal->m_triedrePrincipal;
            const NCVecteur3D v = canal->m_pCorrLongueur ? canal->m_pCorrLongueur->m_th : NCVecteur3D();
            const NCVecteur3D pointeA = machine.GetPointOutil(a, v, tete, table);
            const NCVecteur3D pointeB = machine.GetPointOutil(b, v, tete, table);
            // The principal axes are marked even when they start and end at the same value, since
            // they shift in between to keep the tip on its line.
            for (int i = 0; i < 3; ++i)
                if (axes.GetAxe(i) >= 0) mouvants.Set(UINT(axes.GetAxe(i)), true);
            for (int k = 1; k < nb; ++k) {
                const float f = float(k) / float(nb);
                NCMachinePosition& p = t.GetPoint(UINT(k - 1));
                p = a;
                // The other moving registers must be set in p before the search, which solves the
                // principal axes for the chain in that position.
                for (UINT i = 0; i < n; ++i)
                    if (mouvants.Get(i) && int(i) != axes.GetAxe(0) && int(i) != axes.GetAxe(1) &&
                        int(i) != axes.GetAxe(2))
                        p.Set(i, a.Get(i) + (b.Get(i) - a.Get(i)) * f);
                const NCVecteur3D pointe = pointeA + (pointeB - pointeA) * f;
                // Caught point by point: one that cannot be solved does not affect the others.
                try {
                    const NCVecteur3D xyz = machine.RecherchePosOutil2Machine(p, v, tete, table, axes.GetAxe(0),
                                                                              axes.GetAxe(1), axes.GetAxe(2), pointe);
                    p.Set(UINT(axes.GetAxe(0)), xyz.x);
                    p.Set(UINT(axes.GetAxe(1)), xyz.y);
                    p.Set(UINT(axes.GetAxe(2)), xyz.z);
                } catch (const NCMachineException&) {
                    // Principal axes the chain cannot solve move linearly.
                    for (int i = 0; i < 3; ++i)
                        if (axes.GetAxe(i) >= 0) {
                            const UINT r = UINT(axes.GetAxe(i));
                            p.Set(r, a.Get(r) + (b.Get(r) - a.Get(r)) * f);
                        }
                }
            }
        }
        // The last point is b itself, not a solved one, so the motion ends on the position asked
        // for.
        t.GetPoint(UINT(nb - 1)) = b;
    } else if (divisionLineaire && sansEffet) {
        const int nb = machine.GetNbPasLineaires(a, b, pasLineaire);
        // Unlike the rotary division this one also stores the start: nb = 4 gives five points, at
        // 0, 0.25, 0.5, 0.75 and b.
        t.SetNbPoints(UINT(nb + 1));
        for (int k = 0; k < nb; ++k) Interpole(t.GetPoint(UINT(k)), a, b, float(k) / float(nb));
        t.GetPoint(UINT(nb)) = b;
    } else {
        t.SetNbPoints(1);
        t.GetPoint(0) = b;
    }
    // Comes after all points are filled and before the record is made from them.
    if (sansEffet || (reglages && reglages->IsMacrosAxes())) t.AppliqueMacrosAxes();
    return t.EmetGroupe();
}

} // namespace NCConsult
