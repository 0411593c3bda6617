/*
 * Thins the motion points of a record store by replaying it and testing points against chords.
 * Filtre flags every point useful, then extends a chord from an anchor to each new motion for as
 * long as EstAligne accepts all the motions in between. When one fails, the points inside the last
 * accepted chord lose their flag and its end becomes the next anchor. Four plan states follow the
 * walk: the running point, the anchor, the point under test and the last accepted end. The
 * tolerances used are kept with the store, so a second call with the same ones returns at once.
 */
#include "plan/current/NCExecFiltreTraj.h"

#include <chrono>

#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/process/NCGamme.h"
#include "tools/model/NCOutil.h"
#include "tools/library/NCOutilLibElement.h"

using namespace NCConsult;

namespace {

void PrepareEtat(NCEtat& etat)
{
    NCFiltreRecords* filtre = etat.CreeFiltreRecords();
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, false);
    filtre->Set(NCFiltreRecords::DUREES_BLOC, false);
}

// Two heads without a tool do not count as equal, so EstAligne refuses a point reached without
// one.
bool MemeOutil(const NCAttributHead& a, const NCAttributHead& b)
{
    return a.GetPresenceOutil() && b.GetPresenceOutil() && a.GetReferenceOutil() == b.GetReferenceOutil() &&
           a.GetReferenceOutil2() == b.GetReferenceOutil2();
}

// Tip on the chord and going forward: (c - b) . (a - c) >= 0 and |(c - b) x (a - b)| <= t.
bool SurCorde(const NCVecteur3D& b, const NCVecteur3D& c, const NCVecteur3D& a, float t)
{
    // The scalar product keeps reversals: with b at 0, c at 10 and a at 4 on one axis it is 10 *
    // -6 = -60, so c stays. A point that repeats b gives 0 in both tests and passes even with t at
    // 0.
    return (c - b).ProduitScalaire(a - c) >= 0.0f && (c - b).ProduitVectoriel(a - b).Norme() <= t;
}

} // namespace

NCExecFiltreTraj::NCExecFiltreTraj()
{
    // Both vectors run parallel to m_machines, and EstAligne uses one index for all three. A null
    // machine therefore still gets its entry, with no flags in it.
    GetListeMachineMove(m_machines);
    for (UINT i = 0; i < m_machines.GetNombre(); ++i) {
        NCMachineMove* m = *m_machines.Element(i);
        const int n = m && m->GetMachine() ? m->GetMachine()->GetNbRegistres() : 0;
        m_axesCanal.emplace_back(UINT(n > 0 ? n : 1), 16);
        m_axesTous.emplace_back(UINT(n > 0 ? n : 1), 16);
        for (int k = 0; k < n; ++k) {
            *m_axesCanal.back().AjouteElement() = false;
            *m_axesTous.back().AjouteElement() = false;
        }
    }
}

void NCExecFiltreTraj::MarquePoint(const Indice& indice, bool utile)
{
    Record* r = indice.GetRecord();
    if (!r) return;
    // Where the flag lives depends on the record: the first three types hold one for the whole
    // record, the grouped motions one for each sub-step. Other records are ignored, as is a cursor
    // without a record.
    switch (r->GetType()) {
    case MOUVEMENT:
    case MOUVEMENT_NEUTRE: static_cast<RecordMouvement*>(r)->m_bUtile = utile; return;
    case MOUVEMENT_GLOBAL: static_cast<RecordMouvementGlobal*>(r)->m_bUtile = utile; return;
    default:
        if (r->IsMouvement()) static_cast<RecordMouvementGroupe*>(r)->SetUtile(indice.GetPas(), utile);
    }
}

void NCExecFiltreTraj::Filtre(ListeRecords& liste)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    const NCGammeTolerance& tol = gamme->GetTolerance();
    const float t[3] = {tol.m_fEbauche, tol.m_fSemiFinition, tol.m_fFinition};
    float* stockees = liste.GetTolerancesFiltre();
    // All three tolerances must match exactly. A return at either of the switches below leaves the
    // flags and the stored tolerances as they were.
    if (liste.IsFiltreFait() && stockees[0] == t[0] && stockees[1] == t[1] && stockees[2] == t[2]) return;
    if (!tol.m_bFiltreTrajectoire) return;
    NCMachineMove* premiere = m_machines.GetNombre() ? *m_machines.Element(0) : nullptr;
    NCMachineCanal* canal = premiere ? premiere->GetCanal(0) : nullptr;
    if (canal && canal->GetTolerances() && !canal->GetTolerances()->m_bFiltreTrajectoire) return;
    const auto debut = std::chrono::steady_clock::now();

    // Pass 1: every point useful.
    for (UINT n = 0; n < liste.GetNombre(); ++n) {
        // Pass 2 only touches the points of the runs it closes, so flags cleared under other
        // tolerances have to be set again here.
        Record* r = liste.GetRecord(n);
        if (r->IsMouvement() && r->GetType() != RESET_POSITION) static_cast<RecordMouvementGroupe*>(r)->AlloueUtiles();
        for (UINT p = 0; p < r->GetNombrePas(); ++p) MarquePoint(Indice(&liste, n, p), true);
    }

    // Pass 2: the chord test.
    // Every walk starts from the plan's initial situation, in states of the plan's shape.
    for (NCEtat* e : {&m_courant, &m_ancre, &m_candidat, &m_accepte}) {
        MetAJourEtatGammeCourante(*e);
        PrepareEtat(*e);
    }
    // k is the anchor, m the end of the last accepted chord, i the motion being tried. With
    // motions P0 to P4 and the anchor at P0, suppose P3 was accepted and P4 makes P2 fail: P1 and
    // P2 are cleared, P3 becomes the anchor and the walk goes on from there.
    Indice i(&liste, 0, 0), k = i, m = i;
    while (!i.IsFin()) {
        Record* r = i.GetRecord();
        r->Applique(i.GetPas(), &m_courant);
        if (ListeRecords::IsMouvement(r)) {
            // A new chord end changes the chord for all the points before it, so the candidate
            // starts again from the anchor and retests each of them.
            m_candidat.CopieEtat(m_ancre);
            Indice j = k;
            j.Suivant();
            for (;;) {
                // Reached without a failure, so the chord up to i holds. The first motion after an
                // anchor has no other motion in between and gets here untested, which lets the
                // walk advance after each failure.
                if (j == i) {
                    m = i;
                    m_accepte.CopieEtat(m_courant);
                    break;
                }
                Record* rj = j.GetRecord();
                rj->Applique(j.GetPas(), &m_candidat);
                // Records other than motions are applied but not tested: they can change the state
                // in which the next motion is judged.
                if (ListeRecords::IsMouvement(rj) && !EstAligne(m_ancre, m_candidat, m_courant)) {
                    MarquePoint(m, true);
                    Indice q = k;
                    for (q.Suivant(); q < m; q.Suivant()) MarquePoint(q, false);
                    k = m;
                    m_ancre.CopieEtat(m_accepte);
                    i = m;
                    break;
                }
                j.Suivant();
            }
        }
        i.Suivant();
    }
    if (premiere)
        if (NCStatistiqueCanal* s = premiere->GetStatistique(0))
            s->m_fTempsFiltre = std::chrono::duration<float>(std::chrono::steady_clock::now() - debut).count();
    liste.SetFiltreFait(true);
    for (int n = 0; n < 3; ++n) stockees[n] = t[n];
}

bool NCExecFiltreTraj::EstAligne(NCEtat& ancre, NCEtat& candidat, NCEtat& courant)
{
    for (UINT s = 0; s < m_machines.GetNombre(); ++s) {
        NCEtatMachine* mb = ancre.GetEtatMachine(s);
        NCEtatMachine* mc = candidat.GetEtatMachine(s);
        NCEtatMachine* ma = courant.GetEtatMachine(s);
        // A machine missing from one of the states is passed over, whereas a missing channel below
        // refuses the point.
        if (!mb || !mc || !ma) continue;
        NCTab<bool>& tous = m_axesTous[s];
        for (UINT r = 0; r < tous.GetNombre(); ++r) *tous.Element(r) = false;
        for (UINT n = 0; n < mb->GetCanaux().GetNombre(); ++n) {
            NCEtatCanal* cb = mb->GetEtatCanal(n);
            NCEtatCanal* cc = mc->GetEtatCanal(n);
            NCEtatCanal* ca = ma->GetEtatCanal(n);
            if (!cb || !cc || !ca) return false;
            const int tete = cb->m_nTete, table = cb->m_nTable;
            if (cc->m_nTete != tete || ca->m_nTete != tete || cc->m_nTable != table || ca->m_nTable != table)
                return false;
            NCAttributHead* hb = mb->GetAttributTete(tete);
            NCAttributHead* hc = mc->GetAttributTete(tete);
            NCAttributHead* ha = ma->GetAttributTete(tete);
            if (!hb || !hc || !ha || !MemeOutil(*hb, *hc) || !MemeOutil(*hb, *ha)) return false;
            NCOutilLibElement* outil = hb->GetOutil();
            if (!outil) return false;
            const bool avance = cb->m_nMouvement != 0;
            if ((cc->m_nMouvement != 0) != avance || (ca->m_nMouvement != 0) != avance) return false;
            const NCVecteur3D& v = outil->GetVecteurOutil();
            const NCRepere3D fb = mb->CalculeRepere(mb->GetPosition(), v, tete, table);
            const NCRepere3D fc = mc->CalculeRepere(mc->GetPosition(), v, tete, table);
            const NCRepere3D fa = ma->CalculeRepere(ma->GetPosition(), v, tete, table);
            // Without a tool definition the tolerance is 0.
            const float t = outil->GetOutil() ? outil->GetOutil()->GetTolerance() : 0.0f;
            const NCVecteur3D pb = fb.GetOrigine(), pc = fc.GetOrigine(), pa = fa.GetOrigine();
            if (!SurCorde(pb, pc, pa, t)) return false;
            // Taking the turned tool vector off the tip gives the second point of the tool axis.
            // Testing both points also catches a tool that tilts while its tip stays on the chord.
            const NCVecteur3D xb = pb - fb.TourneVecteur(v), xc = pc - fc.TourneVecteur(v),
                              xa = pa - fa.TourneVecteur(v);
            if (!SurCorde(xb, xc, xa, t)) return false;
            NCTab<bool>& canal = m_axesCanal[s];
            mb->MarqueRegistresChaine(tete, table, canal);
            for (UINT r = 0; r < canal.GetNombre() && r < tous.GetNombre(); ++r)
                if (*canal.Element(r)) *tous.Element(r) = true;
        }
        NCMachinePosition& pa = ma->GetPosition();
        NCMachinePosition& pb = mb->GetPosition();
        NCMachinePosition& pc = mc->GetPosition();
        // Registers outside the head and table chains of the channels do not show in the tool
        // points, so they must have the same value in all three states.
        for (UINT r = 0; r < tous.GetNombre(); ++r)
            if (!*tous.Element(r) && (pa.Get(r) != pb.Get(r) || pa.Get(r) != pc.Get(r))) return false;
    }
    return true;
}
