#include "machine/exec/NCExecTime.h"

#include <algorithm>
#include <cmath>

#include "machine/exec/EtatExecution.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCFiltreRecords.h"
#include "machine/values/CodesUlvo.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using NCConsult::Record;

float Programmee(const CValeurCompacte& v) { return v.IsNumerique() ? float(v.GetReel()) : 0.0f; }

} // namespace

// The controller stays mute while the records are replayed and speaks for the executor's own
// reports only: one switch a walk instead of a pair a record.
class NCExecTime::Muet {
public:
    explicit Muet(NCExecTime& e) : m_exec(e)
    {
        m_exec.m_bAvantMuet = m_exec.m_rapport.SetMuet(true);
        m_exec.m_bMuet = true;
    }
    ~Muet()
    {
        m_exec.m_bMuet = false;
        m_exec.m_rapport.SetMuet(m_exec.m_bAvantMuet);
    }
    Muet(const Muet&) = delete;
    Muet& operator=(const Muet&) = delete;

private:
    NCExecTime& m_exec;
};

// Lets a report through while the walk is mute.
class NCExecTime::Parle {
public:
    explicit Parle(NCExecTime& e) : m_exec(e), m_bMuet(e.m_bMuet)
    {
        if (m_bMuet) m_exec.m_rapport.SetMuet(m_exec.m_bAvantMuet);
    }
    ~Parle()
    {
        if (m_bMuet) m_exec.m_rapport.SetMuet(true);
    }
    Parle(const Parle&) = delete;
    Parle& operator=(const Parle&) = delete;

private:
    NCExecTime& m_exec;
    bool m_bMuet;
};

void NCExecTime::Initialise(int canal, NCMachineMove* move)
{
    machineMove = move;
    channel = canal;
    m_rapport.Lie(move, canal);
    if (!move) return;
    machine = move->GetMachine();
    controller = move->GetUlvo(canal);
    store = move->GetListeRecordsExecutee(canal);
    cursor = NCConsult::Indice(store, 0, 0);
    total = 0.0f;
    m_bAvantRetenu = false;
    dynamics = &machine->GetTemps();
    // Only the feed with excluded registers reads the channel's programmed coordinates: the
    // replay converts machine positions back to program coordinates only for it.
    PrepareEtatExecution(stateAfter, move, m_bExclusion);
    stateAfter.SetPointsCercle(&m_points);
    machineAfter = stateAfter.GetEtatMachine(UINT(move->GetNumeroMachine()));
    channelAfter = stateAfter.GetEtatCanal(move->GetNumeroMachine(), canal);
    const UINT n = UINT(move->GetNbRegistres());
    positionBefore.SetNbRegistres(n);
    coordinatesBefore.SetNbRegistres(n);
    m_travail.SetNbRegistres(n);
}

void NCExecTime::SetExclusion(bool active, const NCMachineFlag& registres)
{
    const bool avant = m_bExclusion;
    m_bExclusion = active;
    m_bAvantRetenu = false;
    m_exclus = registres;
    NCFiltreRecords* filtre = stateAfter.GetFiltreRecords();
    if (!filtre || active == avant) return;
    filtre->Set(NCFiltreRecords::RECALCUL_POSITION, active);
    if (!active || !machineMove || !machineMove->GetMachine() || !machineAfter || !channelAfter) return;
    // The coordinates were not kept up to date while nothing read them.
    machineMove->MachineVersProgramme(machineAfter->GetPosition(), channelAfter->m_position, *channelAfter);
    coordinatesBefore = channelAfter->m_position;
}

bool NCExecTime::IsNouveauBloc()
{
    if (!channelAfter) return false;
    if (channelAfter->m_nProgramme == reportedProgram && channelAfter->m_nLigne == reportedLine) return false;
    reportedProgram = channelAfter->m_nProgramme;
    reportedLine = channelAfter->m_nLigne;
    return true;
}

void NCExecTime::Signale(int numero)
{
    const Parle parle(*this);
    if (channelAfter)
        m_rapport.SignaleSource(channelAfter->m_nFichier, channelAfter->m_nLigneFichier,
                                NCRapportExecution::Texte(numero));
    else
        m_rapport.Signale(NCRapportExecution::Texte(numero));
}

void NCExecTime::RetientAvant()
{
    positionBefore = machineAfter->GetPosition();
    // The programmed coordinates are read only with excluded registers; switching the
    // exclusion on takes them afresh.
    if (m_bExclusion) coordinatesBefore = channelAfter->m_position;
    spindleBefore = channelAfter->m_broche.m_fValeur;
}

void NCExecTime::Execute()
{
    if (!store || !machineAfter || !channelAfter) return;
    // Nothing new: the states stay as the last call left them (a call starts from them).
    if (!(cursor < store->GetFin())) return;
    if (!m_bAvantRetenu) RetientAvant();
    ChargeAxes();
    m_fAvanceRapide = NAN;
    const Muet muet(*this);
    // The record under the cursor while the cursor walks its later points.
    Record* enCours = nullptr;
    bool mouvement = false;
    while (cursor < store->GetFin()) {
        const UINT pas = cursor.GetPas();
        if (!enCours || pas == 0) {
            enCours = cursor.GetRecord();
            mouvement = cursor.IsMouvement();
        }
        currentRecord = enCours;
        const int type = currentRecord->GetType();
        // The points of a group follow one another: after the first, only the machine's part.
        if (pas > 0 && (type == NCConsult::GROUPE || type == NCConsult::CIRCULAIRE)) {
            auto* g = static_cast<NCConsult::RecordMouvementGroupe*>(currentRecord);
            if (mouvement && pas + 1 < g->GetNombrePas() && TempsPoints(*g, pas)) {
                // Its last point is replayed into the state as any other.
                cursor.Set(cursor.GetNumero(), g->GetNombrePas() - 1);
                continue;
            }
            g->AppliquePointSuivant(pas, &stateAfter);
        } else {
            currentRecord->Applique(pas, &stateAfter);
        }

        duration = 0.0f;
        if (type == NCConsult::CHG_TOOL) duration = dynamics->m_fChgTool;
        if (type == NCConsult::TEMPO) duration = static_cast<NCConsult::RecordTempo*>(currentRecord)->m_fTempo;
        const UINT avant = store->GetNombre();
        const bool temps = !mouvement || DureeMouvement();
        if (temps) {
            total += duration;
            currentRecord->SetTemps(total);
            if (type == NCConsult::GROUPE || type == NCConsult::CIRCULAIRE || type == NCConsult::RESET_POSITION ||
                type == NCConsult::PASSANT) {
                lastGroup = static_cast<NCConsult::RecordMouvementGroupe*>(currentRecord);
                if (lastGroup->HasTempsPoints() && pas < lastGroup->GetNombrePas()) {
                    lastGroup->SetTempsPoint(pas, total);
                } else if (IsNouveauBloc()) {
                    CString texte;
                    texte.Format(NCRapportExecution::Texte(MsgMachine::GROUPE_SANS_TEMPS), int(cursor.GetNumero()));
                    const Parle parle(*this);
                    m_rapport.SignaleRelecture(cursor, texte);
                }
            }
            if (type == NCConsult::MOUVEMENT) {
                // The register records that prepared the motion end with it.
                for (UINT n = cursor.GetNumero(); n-- > 0;) {
                    Record* r = store->GetRecord(n);
                    if (r->GetType() != NCConsult::REGISTRE) break;
                    r->SetTemps(total);
                }
            }
        }
        if (pas + 1 < currentRecord->GetNombrePas() && store->GetNombre() == avant) {
            cursor.Set(cursor.GetNumero(), pas + 1);
        } else {
            cursor.Suivant();
            enCours = nullptr;
        }
        // A register change counts in the next motion: the state before stays.
        m_bAvantRetenu = type != NCConsult::REGISTRE;
        if (m_bAvantRetenu) RetientAvant();
    }
}

void NCExecTime::ChargeAxes()
{
    const UINT n = machineAfter->GetPosition().GetNombre();
    m_axes.resize(n);
    for (UINT r = 0; r < n; ++r) m_axes[r] = machine->GetTempsAxe(int(r));
}

const NCMachineEntiteTime* NCExecTime::Axe(UINT r) const
{
    return r < m_axes.size() ? m_axes[r] : machine->GetTempsAxe(int(r));
}

float NCExecTime::DureeRapide(const NCMachinePosition& apres)
{
    float plusLongue = 0.0f;
    const UINT n = apres.GetNombre();
    for (UINT r = 0; r < n; ++r) {
        const NCMachineEntiteTime* axe = Axe(r);
        if (!axe) continue;
        const float d = std::fabs(Delta(apres, r));
        if (!(d >= 0.01f)) continue;
        const float v = axe->m_fVitesseSeconde;
        float t = d / v;
        const float a = axe->m_fAccelerationUtile;
        if (dynamics->m_bUseAcceleration && a > 0.01f) {
            float ta = v / a;
            float parcours = ta * ta * a; // to reach the speed and to stop again
            if (parcours >= d) {
                // The axis does not reach its speed: accelerate, then decelerate.
                ta = std::sqrt(2.0f * d / (1.0f / axe->m_fDecelerationUtile + 1.0f / a)) / a;
                parcours = ta * ta * a;
            }
            t = d / v - parcours / v + 2.0f * ta;
        }
        plusLongue = std::max(plusLongue, t);
    }
    return plusLongue;
}

void NCExecTime::VerifieVitesses(const NCMachinePosition& apres)
{
    VerifieVitesses(apres.GetNombre(), [&](UINT r) { return Delta(apres, r); });
}

template <class D>
void NCExecTime::VerifieVitesses(UINT n, D&& delta)
{
    if (!(duration > 0.0f)) return;
    for (UINT r = 0; r < n; ++r) {
        const NCMachineEntiteTime* axe = Axe(r);
        if (!axe || !(axe->m_fVitesseSeconde < std::fabs(delta(r)) / duration)) continue;
        if (IsNouveauBloc()) {
            const NCMachineEntite* e = machine->GetEntiteRegistre(int(r));
            const CString nom = e ? e->GetNom() : CString();
            CString texte;
            texte.Format(NCRapportExecution::Texte(MsgMachine::AXE_TROP_RAPIDE), nom.c_str(), int(r));
            const Parle parle(*this);
            m_rapport.SignaleSource(channelAfter->m_nFichier, channelAfter->m_nLigneFichier, texte);
        }
        return;
    }
}

void NCExecTime::InsereAvance(float longueur)
{
    // The inverse-time feed as a feed per minute, in a feed record right after the move.
    channelAfter->m_avance.m_fAvanceMm = longueur * 60.0f / duration;
    auto* f = static_cast<NCConsult::RecordFeedrat*>(store->CreeRecord(NCConsult::FEEDRAT));
    f->m_avance = channelAfter->m_avance;
    f->SetCanal(static_cast<unsigned char>(channel));
    f->SetMachine(static_cast<unsigned char>(machineMove->GetNumeroMachine()));
    f->SetProgrammeLigne(channelAfter->m_nProgramme, channelAfter->m_nLigne);
    f->SetTemps(total + duration);
    store->InsereRecord(cursor.GetNumero(), f);
}

template <class D>
void NCExecTime::DureeAvanceMinute(float somme, float f, UINT n, D&& delta, bool vitesses)
{
    const float l = std::sqrt(somme);
    if (f <= 0.01f) {
        if (IsNouveauBloc()) Signale(MsgMachine::AVANCE_ABSENTE);
        duration = 0.1f;
    } else if (l <= 0.01f) {
        if (m_bExclusion) {
            for (UINT r = 0; r < n; ++r)
                if (const NCMachineEntiteTime* axe = Axe(r))
                    duration = std::max(duration, std::fabs(delta(r)) / axe->m_fVitesseSeconde);
        }
    } else {
        duration = l * 60.0f / f;
        if (vitesses) VerifieVitesses(n, delta);
    }
}

bool NCExecTime::IsAxesPlusRapides(UINT n, float f) const
{
    // A register's move never exceeds the length sqrt(somme) but for the rounding of the sum,
    // the root and the duration (relatively some n * 2^-24), so its speed over the duration
    // stays below f / 60 times 1.0001 for any machine of fewer than a thousand registers.
    if (!(f > 0.01f) || n > 1000) return false;
    const float borne = f / 60.0f * 1.0001f;
    for (UINT r = 0; r < n; ++r) {
        const NCMachineEntiteTime* axe = Axe(r);
        if (axe && !(axe->m_fVitesseSeconde > borne) && !std::isnan(axe->m_fVitesseSeconde)) return false;
    }
    return true;
}

bool NCExecTime::AxesPlusRapides(UINT n, float f)
{
    if (!(f == m_fAvanceRapide && n == m_nRegistresRapides)) {
        m_bAxesRapides = IsAxesPlusRapides(n, f);
        m_fAvanceRapide = f;
        m_nRegistresRapides = n;
    }
    return m_bAxesRapides;
}

bool NCExecTime::TempsPoints(NCConsult::RecordMouvementGroupe& g, UINT premier)
{
    // Only the plain feed per minute: no excluded registers, no coordinates recomputed, no
    // coupled registers, the group on this machine state and writing inside its positions.
    if (m_bExclusion || !g.HasTempsPoints() || channelAfter->m_nMouvement == 0 ||
        channelAfter->m_avance.m_nMode != CodeNC::MM_MN)
        return false;
    const NCFiltreRecords* filtre = stateAfter.GetFiltreRecords();
    if ((filtre && filtre->IsRecalculPosition()) || machineAfter->GetCopieAxes().m_bActif ||
        stateAfter.GetEtatMachine(UINT(g.GetMachine())) != machineAfter)
        return false;
    NCMachinePosition& pc = machineAfter->GetPosition();
    const UINT dedans = std::min(std::min(machineAfter->GetPositionProgrammee().GetNombre(),
                                          machineAfter->GetPositionProgrammeeAttente().GetNombre()),
                                 std::min(pc.GetNombre(), machineAfter->GetPositionAttente().GetNombre()));
    const UINT m = g.GetNombreRegistres();
    const int* registres = g.GetRegistres();
    // The registers the group writes and their columns, in its order (a register named twice
    // takes its last value).
    m_colonnes.clear();
    for (UINT i = 0; i < m; ++i) {
        if (registres[i] < 0) continue;
        if (UINT(registres[i]) >= dedans) return false;
        m_colonnes.push_back({UINT(registres[i]), i});
    }
    // The values each point drives, as the replay writes them: corrected, else nominal. They
    // are all read before the first point time is written (the record's tables move when its
    // times grow out of their compact form).
    UINT pasValeurs = m;
    const float* valeurs = g.GetValeursCorrigees();
    if (!valeurs) valeurs = g.GetValeurs();
    if (!valeurs && (valeurs = g.LitPoints(m_points))) pasValeurs = 3;

    // The positions before and after each point, register by register, as the replay would
    // leave them in the state and in positionBefore.
    const UINT n = pc.GetNombre();
    m_avant.resize(n);
    m_apres.resize(n);
    float* const avant = m_avant.data();
    float* const apres = m_apres.data();
    for (UINT r = 0; r < n; ++r) {
        avant[r] = positionBefore.Get(r);
        apres[r] = pc.GetElements()[r];
    }
    const float f = channelAfter->m_avance.m_fAvanceMode;
    const UINT dernier = g.GetNombrePas() - 1;
    auto delta = [&](UINT r) { return apres[r] - avant[r]; };
    // The speed check can find nothing when every axis is faster than the feed.
    const bool vitesses = !AxesPlusRapides(n, f);
    // Three columns, the usual arc or line in a plane, are read once rather than a point at a
    // time.
    const bool trois = m_colonnes.size() == 3;
    const UINT r0 = trois ? m_colonnes[0].registre : 0, c0 = trois ? m_colonnes[0].colonne : 0;
    const UINT r1 = trois ? m_colonnes[1].registre : 0, c1 = trois ? m_colonnes[1].colonne : 0;
    const UINT r2 = trois ? m_colonnes[2].registre : 0, c2 = trois ? m_colonnes[2].colonne : 0;
    // The registers whose squared moves the length adds, in ascending order: only the group's
    // three when the square of every other one's is zero (the others do not move in the loop,
    // and the sum's additions of zeros change nothing), else all of them.
    UINT sommes[3];
    UINT nombreSommes = 0;
    if (trois) {
        bool autresNuls = true;
        for (UINT r = 0; r < n && autresNuls; ++r)
            if (r != r0 && r != r1 && r != r2) autresNuls = delta(r) * delta(r) == 0.0f;
        if (autresNuls) {
            // Ascending, a register named twice once.
            UINT a = r0, b = r1, c = r2;
            if (a > b) std::swap(a, b);
            if (b > c) std::swap(b, c);
            if (a > b) std::swap(a, b);
            sommes[nombreSommes++] = a;
            if (b != a) sommes[nombreSommes++] = b;
            if (c != b) sommes[nombreSommes++] = c;
        }
    }
    // The channel time at each point, kept apart while the durations are computed: no call
    // into the record in the loop, which then holds its values in registers.
    m_temps.resize(dernier > premier ? dernier - premier : 0);
    float* const temps = m_temps.data();
    for (UINT p = premier; p < dernier; ++p) {
        if (valeurs) {
            const float* v = valeurs + size_t(p) * pasValeurs;
            if (trois) {
                apres[r0] = v[c0];
                apres[r1] = v[c1];
                apres[r2] = v[c2];
            } else {
                for (const Colonne& c : m_colonnes) apres[c.registre] = v[c.colonne];
            }
        }
        float somme = 0.0f;
        if (nombreSommes) {
            for (UINT k = 0; k < nombreSommes; ++k) somme += delta(sommes[k]) * delta(sommes[k]);
        } else {
            for (UINT r = 0; r < n; ++r) somme += delta(r) * delta(r);
        }
        duration = 0.0f;
        DureeAvanceMinute(somme, f, n, delta, vitesses);
        total += duration;
        temps[p - premier] = total;
        // Only the group's registers moved.
        if (trois) {
            avant[r0] = apres[r0];
            avant[r1] = apres[r1];
            avant[r2] = apres[r2];
        } else {
            for (const Colonne& c : m_colonnes) avant[c.registre] = apres[c.registre];
        }
    }
    if (premier < dernier) {
        g.SetTemps(total);
        lastGroup = &g;
    }
    if (premier < dernier) g.SetTempsPoints(premier, dernier - premier, temps);
    // positionBefore as the replay of the points left it: the machine's position after the
    // one before the last.
    for (const Colonne& c : m_colonnes) positionBefore.Ref(c.registre) = avant[c.registre];
    return true;
}

bool NCExecTime::DureeMouvement()
{
    const NCMachinePosition& apres = machineAfter->GetPosition();
    const UINT n = apres.GetNombre();
    const NCAvance& avance = channelAfter->m_avance;
    const int unite = avance.m_nMode;
    const float f = avance.m_fAvanceMode;
    const NCVitesseBroche& broche = channelAfter->m_broche;

    if (channelAfter->m_nMouvement == 0) {
        duration = DureeRapide(apres);
        return true;
    }
    if (broche.m_nDeuxValeurs == 1 && unite == CodeNC::MM_TOUR) {
        if (broche.m_nRegistre == -1) {
            if (IsNouveauBloc()) Signale(MsgMachine::AVANCE_TOUR_SANS_BROCHE);
            return false;
        }
        // The same guards as the feed per revolution at a programmed speed.
        const float s = (spindleBefore + broche.m_fValeur) / 2.0f;
        if (f < 0.01f || s < 0.01f) {
            if (IsNouveauBloc()) Signale(f < 0.01f ? 77 : 91);
            return true;
        }
        float somme = 0.0f;
        for (UINT r = 0; r < n; ++r)
            if (!IsExclu(r)) somme += Delta(apres, r) * Delta(apres, r);
        duration = std::sqrt(somme) / f / s * 60.0f;
        return true;
    }
    switch (unite) {
    case CodeNC::MM_MN: {
        float somme = 0.0f;
        const NCConsult::Triedre& principaux = channelAfter->m_triedrePrincipal;
        for (UINT r = 0; r < n; ++r) {
            const bool principal =
                int(r) == principaux.GetAxe(0) || int(r) == principaux.GetAxe(1) || int(r) == principaux.GetAxe(2);
            if (m_bExclusion && (IsExclu(r) || principal)) continue;
            somme += Delta(apres, r) * Delta(apres, r);
        }
        if (m_bExclusion) {
            // The principal axes count with the channel's programmed coordinates.
            for (int k = 0; k < 3; ++k) {
                if (principaux.GetAxe(k) < 0) continue;
                const UINT r = UINT(principaux.GetAxe(k));
                const float d = channelAfter->m_position.Get(r) - coordinatesBefore.Get(r);
                somme += d * d;
            }
        }
        // Without excluded registers every register moves at most the length: the speed
        // check finds nothing when every axis is faster than the feed.
        DureeAvanceMinute(
            somme, f, n, [&](UINT r) { return Delta(apres, r); }, m_bExclusion || !AxesPlusRapides(n, f));
        return true;
    }
    case CodeNC::V_L: {
        if (f > 0.0001f) {
            duration = 60.0f / f;
        } else if (IsNouveauBloc()) {
            Signale(MsgMachine::AVANCE_ABSENTE);
        }
        float somme = 0.0f;
        for (UINT r = 0; r < n; ++r)
            if (Axe(r)) somme += Delta(apres, r) * Delta(apres, r);
        VerifieVitesses(apres);
        const Record* r = currentRecord;
        // No duration, no equivalent feed: nothing is inserted.
        if (duration > 0.0f && cursor.GetPas() + 1 >= r->GetNombrePas()) InsereAvance(std::sqrt(somme));
        return true;
    }
    case CodeNC::MM_TOUR: {
        if (broche.m_nDeuxValeurs != 0) {
            if (IsNouveauBloc()) Signale(MsgMachine::AVANCE_TOUR_VITESSE);
            return true;
        }
        const bool nouveau = IsNouveauBloc();
        const float s = Programmee(broche.m_vitesse);
        if (f < 0.01f && nouveau) Signale(MsgMachine::AVANCE_ABSENTE);
        if (s < 0.01f && nouveau) Signale(MsgMachine::VITESSE_BROCHE_ABSENTE);
        if (f < 0.01f || s < 0.01f) return true;
        const NCVecteur3D th = channelAfter->m_pCorrLongueur ? channelAfter->m_pCorrLongueur->m_th : NCVecteur3D();
        m_travail = positionBefore;
        pointBefore = machine->GetPointOutil(m_travail, th, channelAfter->m_nTete, channelAfter->m_nTable);
        m_travail = apres;
        pointAfter = machine->GetPointOutil(m_travail, th, channelAfter->m_nTete, channelAfter->m_nTable);
        distance = (pointAfter - pointBefore).Norme();
        if (distance > 0.001f) duration = distance / f * 60.0f / s;
        return true;
    }
    default:
        if (IsNouveauBloc()) Signale(MsgMachine::UNITE_AVANCE);
        return true;
    }
}
