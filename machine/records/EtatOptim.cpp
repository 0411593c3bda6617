#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/state/EtatGammeCourante.h"

#include <algorithm>
#include <vector>

namespace NCConsult {

namespace {

// A state at the plan's initial situation, replaying every kind without the follow-up work
// (block durations, position recomputation) that a complete replay does not need.
void PrepareEtat(NCEtat& etat)
{
    MetAJourEtatGammeCourante(etat);
    NCFiltreRecords* filtre = etat.CreeFiltreRecords();
    filtre->SetTous(true);
    filtre->Set(NCFiltreRecords::DUREES_BLOC, false);
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, false);
}

// The kinds of the multi-point records (RecordMouvementGroupe and the classes made from it):
// the only motions of more than one sub-step.
constexpr auto RecordsGroupe = TableGenres({CIRCULAIRE, GROUPE, RESET_POSITION, PASSANT});

// Record::GetNombrePas without a virtual call.
UINT NombrePas(const Record* r)
{
    return RecordsGroupe[r->GetType()]
               ? static_cast<const RecordMouvementGroupe*>(r)->RecordMouvementGroupe::GetNombrePas()
               : 1;
}

// The last sub-step of a motion, sub-step 0 of any other record.
UINT PasFinal(const Record* r) { return RecordsGroupe[r->GetType()] ? NombrePas(r) - 1 : 0; }

// Channel records whose replay neither reads the channel's coordinates nor changes what they
// are recalculated from but the machine's position: motions, feeds, spindle speeds, dwells,
// comments and phases.
constexpr auto NeutresPourCoordonnees = TableGenres(
    {MOUVEMENT, MOUVEMENT_NEUTRE, GROUPE, CIRCULAIRE, RESET_POSITION, PASSANT, FEEDRAT, SPINDL, TEMPO, COMMENT, PHASE});

// The first record after q that is not a register record, found once for the run of register
// records before it.
class ProchainRecord {
public:
    ProchainRecord(const ListeRecords& liste, UINT debut) : m_liste(liste), m_nSuivant(debut) {}
    // That record when it is at most limite, else null.
    const Record* Apres(UINT q, UINT limite)
    {
        if (m_nSuivant <= q) {
            const UINT n = m_liste.GetNombre();
            m_pSuivant = nullptr;
            for (m_nSuivant = q + 1; m_nSuivant < n; ++m_nSuivant) {
                const Record* r = m_liste.GetRecord(m_nSuivant);
                if (r->GetType() == REGISTRE) continue;
                m_pSuivant = r;
                break;
            }
        }
        return m_nSuivant <= limite ? m_pSuivant : nullptr;
    }

private:
    const ListeRecords& m_liste;
    UINT m_nSuivant;
    const Record* m_pSuivant = nullptr;
};

// Whether what motion r does is written over by s, the next record past register records,
// a motion of the same channel: s writes every register r writes into all four positions (it
// has nominal values and a point), every channel value r writes (a circle only when s has
// one too) and the times; no axis copy reads the positions in between.
bool IsMouvementRemplace(const Record* r, const Record* s, NCEtat& etat)
{
    const int k = r->GetType(), ks = s->GetType();
    if (!(k == GROUPE && (ks == GROUPE || ks == CIRCULAIRE)) && !(k == CIRCULAIRE && ks == CIRCULAIRE)) return false;
    const RecordMouvementGroupe& a = *static_cast<const RecordMouvementGroupe*>(r);
    const RecordMouvementGroupe& b = *static_cast<const RecordMouvementGroupe*>(s);
    if (b.RecordMouvementGroupe::GetNombrePas() == 0 || !b.HasNominal()) return false;
    const NCEtatMachine* m = etat.GetEtatMachine(UINT(a.RecordCanal::GetMachine()));
    if (m && m->GetCopieAxes().m_bActif) return false;
    const UINT na = a.GetNombreRegistres(), nb = b.GetNombreRegistres();
    const int *ra = a.GetRegistres(), *rb = b.GetRegistres();
    if (na == nb && std::equal(ra, ra + na, rb)) return true;
    for (UINT i = 0; i < na; ++i)
        if (ra[i] >= 0 && std::find(rb, rb + nb, ra[i]) == rb + nb) return false;
    return true;
}

// Records replayed into a state in their order, leaving out what is written over before
// anything reads it:
// - the channel coordinates recalculated after record r are not, when they would be
//   recalculated again from the same inputs before anything reads them: s, the next record
//   past register records (which write pending positions only; null when past the replay's
//   end), is such a record of the same channel as r, which is one too. Without tool-centre-
//   point control (RTCP) the recalculation reports nothing, so leaving it out changes no
//   report either;
// - what motion r does to its machine (the pending positions made current) is not done when
//   s is a motion of the same machine, which makes the whole pending positions current
//   again, nothing recalculates the channel's coordinates after r and no axis copy is on (it
//   writes pending positions from the current ones). When s is of r's channel too, which then
//   writes every channel value and time r writes, r is not replayed at all; nor is a group or
//   circular motion whose whole replay s writes over (IsMouvementRemplace);
// - register records are kept back until a record other than a register record or a motion
//   left out is replayed: one that a later register record of the same machine, first
//   register and kind of write writes over is dropped, the others are replayed in their
//   order before that record.
class Rejoueur {
public:
    Rejoueur(NCEtat& etat, bool recalcul) : m_etat(etat), m_bRecalcul(recalcul) {}

    // Record r at sub-step pas, given s.
    void Rejoue(Record* r, const Record* s, UINT pas)
    {
        const int k = r->GetType();
        if (k == REGISTRE) return Garde(static_cast<RecordRegistre*>(r));
        bool differe = false, sansMachine = false;
        // Both cases need two channel records of those kinds (motions among them).
        if (s && NeutresPourCoordonnees[k] && NeutresPourCoordonnees[s->GetType()]) {
            const int ks = s->GetType();
            const RecordCanal& a = *static_cast<const RecordCanal*>(r);
            const RecordCanal& b = *static_cast<const RecordCanal*>(s);
            const bool memeMachine = b.RecordCanal::GetMachine() == a.RecordCanal::GetMachine();
            const bool memeCanal = memeMachine && b.RecordCanal::GetCanal() == a.RecordCanal::GetCanal();
            if (m_bRecalcul && memeCanal) {
                const NCEtatCanal* canal = m_etat.GetEtatCanal(a.RecordCanal::GetMachine(), a.RecordCanal::GetCanal());
                differe = canal && !canal->m_bRtcp;
            }
            if (k == MOUVEMENT && ks == MOUVEMENT && memeMachine && (!m_bRecalcul || differe)) {
                const NCEtatMachine* m = m_etat.GetEtatMachine(UINT(a.RecordCanal::GetMachine()));
                sansMachine = !m || !m->GetCopieAxes().m_bActif;
                if (sansMachine && memeCanal) return;
            }
            if (memeCanal && (k == GROUPE || k == CIRCULAIRE) && (!m_bRecalcul || differe) &&
                IsMouvementRemplace(r, s, m_etat))
                return;
        }
        RejoueGardes();
        NCFiltreRecords* filtre = m_etat.GetFiltreRecords();
        if (differe) filtre->Set(NCFiltreRecords::RECALCUL_POSITION, false);
        if (sansMachine)
            r->AppliqueSansMachine(pas, &m_etat);
        else
            r->Applique(pas, &m_etat);
        if (differe) filtre->Set(NCFiltreRecords::RECALCUL_POSITION, true);
    }
    // The register records kept back, replayed: the state holds every record given so far.
    void RejoueGardes()
    {
        for (UINT i = 0; i < m_nGardes; ++i) m_gardes[i]->Applique(0, &m_etat);
        m_nGardes = 0;
    }

private:
    static constexpr UINT kGardes = 8;

    void Garde(RecordRegistre* r)
    {
        for (UINT i = 0; i < m_nGardes; ++i) {
            const RecordRegistre* g = m_gardes[i];
            if (g->m_nRegistre != r->m_nRegistre || g->m_bCorrigeSeul != r->m_bCorrigeSeul ||
                g->RecordMachine::GetMachine() != r->RecordMachine::GetMachine())
                continue;
            std::copy(m_gardes + i + 1, m_gardes + m_nGardes, m_gardes + i);
            --m_nGardes;
            break;
        }
        if (m_nGardes == kGardes) RejoueGardes();
        m_gardes[m_nGardes++] = r;
    }

    NCEtat& m_etat;
    const bool m_bRecalcul;
    RecordRegistre* m_gardes[kGardes];
    UINT m_nGardes = 0;
};

// A saved state copied into etat. Saved states hold recalculated channel coordinates; a
// state that does not recalculate them keeps its own, as a replay from the start would.
void CopieEtatOptim(const NCEtat& sauve, NCEtat& etat)
{
    const NCFiltreRecords* filtre = etat.GetFiltreRecords();
    if (filtre && filtre->IsRecalculPosition()) {
        etat.CopieEtat(sauve);
        return;
    }
    std::vector<NCMachinePosition> positions;
    for (UINT i = 0; i < etat.GetNombreMachines(); ++i) {
        NCTab<NCEtatCanal>& canaux = etat.GetEtatMachine(i)->GetCanaux();
        for (UINT j = 0; j < canaux.GetNombre(); ++j) positions.push_back(canaux.GetElements()[j].m_position);
    }
    etat.CopieEtat(sauve);
    size_t p = 0;
    for (UINT i = 0; i < etat.GetNombreMachines(); ++i) {
        NCTab<NCEtatCanal>& canaux = etat.GetEtatMachine(i)->GetCanaux();
        for (UINT j = 0; j < canaux.GetNombre() && p < positions.size(); ++j)
            canaux.GetElements()[j].m_position = positions[p++];
    }
}

} // namespace

EtatOptimElement& EtatOptimElement::operator=(const EtatOptimElement& autre)
{
    if (&autre == this) return *this;
    m_etat = autre.m_etat;
    m_indice = autre.m_indice;
    return *this;
}

void EtatOptim::Calcule(ListeRecords& liste)
{
    // The working state recalculates channel coordinates as a rebuild does, so that a
    // rebuild from a saved state equals the rebuild from the start.
    NCEtat travail;
    PrepareEtat(travail);
    NCFiltreRecords* filtre = travail.GetFiltreRecords();
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, true);
    const UINT n = liste.GetNombre() / PERIODE;
    if (n > Capacite()) {
        Vide();
        Dimensionne(n);
    }
    RAZ();
    for (UINT e = 0; e < Capacite(); ++e) {
        EtatOptimElement& element = GetElements()[e];
        PrepareEtat(element.m_etat);
        element.m_indice = Indice(&liste, 0, 0);
    }
    const UINT fin = liste.GetNombre();
    ProchainRecord prochain(liste, 0);
    Rejoueur rejoueur(travail, true);
    // phase: q % PERIODE; point: the next saved point after q, or the last record.
    UINT phase = 0, point = fin ? std::min(PERIODE, fin - 1) : 0;
    for (UINT q = 0; q < fin; ++q, ++phase) {
        if (phase == PERIODE) {
            phase = 0;
            point = std::min(point + PERIODE, fin - 1);
        }
        Record* r = liste.GetRecord(q);
        // What is done again before the next saved point is left to that one: a saved point
        // holds everything.
        rejoueur.Rejoue(r, phase != 0 && q < point ? prochain.Apres(q, point) : nullptr, PasFinal(r));
        if (q == 0 || phase != 0) continue;
        rejoueur.RejoueGardes();
        // The state after record q, every PERIODE records: prepared above, then given the
        // working state's values.
        Acces(q / PERIODE - 1);
        EtatOptimElement& element = GetElements()[q / PERIODE - 1];
        element.m_indice = Indice(&liste, q, 0);
        element.m_etat.CopieEtat(travail);
    }
}

void ListeRecords::CalculeEtatsOptim()
{
    if (m_pEtatsOptim)
        m_pEtatsOptim->RAZ();
    else
        m_pEtatsOptim = new EtatOptim;
    m_pEtatsOptim->Calcule(*this);
}

void ListeRecords::CalculeEtat(const Indice& indice, NCEtat& etat)
{
    const UINT nombre = GetNombre();
    if (nombre == 0) return;
    // A cursor at or past the end stands for the last record at its last sub-step.
    UINT k = indice.GetNumero(), s = indice.GetPas();
    if (k >= nombre) {
        k = nombre - 1;
        s = NombrePas(GetRecord(k)) - 1;
    }
    // The saved state of the largest point strictly before the cursor: element e holds the
    // state after record PERIODE (e + 1).
    UINT a = 0;
    if (m_pEtatsOptim && m_pEtatsOptim->GetNombre()) {
        const UINT limite = s > 0 ? k : k - 1; // the last record a saved state may hold
        if (k > 0 || s > 0) {
            const UINT e = limite / EtatOptim::PERIODE; // saved states at or before the limit
            const UINT element = e < m_pEtatsOptim->GetNombre() ? e : m_pEtatsOptim->GetNombre();
            if (element > 0) {
                const EtatOptimElement& candidat = m_pEtatsOptim->GetElements()[element - 1];
                a = candidat.m_indice.GetNumero();
                if (a > 0) CopieEtatOptim(candidat.m_etat, etat);
            }
        }
    }
    // A channel position recalculated again, or a machine position made current again,
    // before it is read is worked out only then.
    const NCFiltreRecords* filtre = etat.GetFiltreRecords();
    const bool recalcul = filtre && filtre->IsRecalculPosition();
    ProchainRecord prochain(*this, a);
    Rejoueur rejoueur(etat, recalcul);
    // The walk reads records that are mostly out of the caches, in several lists: each one is
    // asked for some records ahead.
    constexpr UINT kAvance = 16;
    for (UINT q = a; q <= k; ++q) {
        if (q + kAvance <= k) __builtin_prefetch(m_sequence.Get(q + kAvance));
        Record* r = GetRecord(q);
        rejoueur.Rejoue(r, q < k ? prochain.Apres(q, k) : nullptr, NombrePas(r) - 1);
    }
    rejoueur.RejoueGardes();
    Record* dernier = GetRecord(k);
    if (RecordsGroupe[dernier->GetType()] && s < NombrePas(dernier)) dernier->Applique(s, &etat);
    if (etat.GetFiltreRecords() && etat.GetFiltreRecords()->IsDureesBloc())
        CalculeDureesBlocs(Indice(this, k, s), etat);
}

void ListeRecords::CalculeDureesBlocs(const Indice& indice, NCEtat& etat)
{
    for (UINT i = 0; i < etat.GetNombreMachines(); ++i) {
        NCTab<NCEtatCanal>& canaux = etat.GetEtatMachine(i)->GetCanaux();
        for (UINT j = 0; j < canaux.GetNombre(); ++j) {
            NCEtatCanal& c = canaux.GetElements()[j];
            const int p = c.m_nProgramme, l = c.m_nLigne;
            const auto duCanal = [&](const Record* r) {
                return RecordsCanal[r->GetType()] && r->GetMachine() == static_cast<unsigned char>(i) &&
                       r->GetCanal() == static_cast<unsigned char>(j);
            };
            Indice b = indice, d = indice;
            while (b.GetNumero() > 0) {
                const Record* r = b.GetRecord();
                if (duCanal(r)) {
                    const RecordCanal* rc = static_cast<const RecordCanal*>(r);
                    if (rc->GetProgramme() == p) {
                        if (rc->GetLigne() < l) break;
                        d = b;
                    }
                    if (l == 0 && rc->GetProgramme() != p) break;
                }
                b.Precedent();
            }
            Indice f = indice, g = indice;
            while (f < GetFin()) {
                const Record* r = f.GetRecord();
                if (duCanal(r)) {
                    const RecordCanal* rc = static_cast<const RecordCanal*>(r);
                    if (rc->GetProgramme() == p) {
                        if (rc->GetLigne() > l) break;
                        g = f;
                        if (r->GetType() == PROG_RET) break;
                    }
                }
                f.Suivant();
            }
            if (d.GetNumero() > 0) d.Precedent();
            const Record* rg = g.GetRecord();
            const Record* rd = d.GetRecord();
            if (rg && rd) c.m_fDureeBloc = rg->GetTempsRecord() - rd->GetTempsRecord();
        }
    }
}

} // namespace NCConsult
