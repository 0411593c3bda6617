// The block move of a channel: the programmed axis words of a block (AXE, MODE, CIR) become
// new programmed values, a machine position through MTRX, the origins, the length correction
// and the kinematics, then a linear or rapid move, a repositioning without motion or an arc.
// While a profile slot is open the block goes to the profile instead.
#include <algorithm>
#include <cmath>
#include <limits>

#include "controller/builtins/GeometrieBloc.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/ulvo/ProfilSlot.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/trajectory/NCContexteCercle.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "machine/values/CodesUlvo.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// A missing or non-numeric value equals no code, so an absent MODE counts as absolute and an
// absent INTERP as linear.
bool EgalEntier(const CValeur* v, int n) { return v && v->IsNumerique() && v->GetEntier() == n; }

double Reel(const CValeur* v) { return v && v->IsNumerique() ? v->GetReel() : 0.0; }

// p . M + t (row vector), as MTRX is applied everywhere in the controller.
void Transforme(double p[3], const double* m, const double* t)
{
    // The result is built apart because each component needs all three old ones. A null t leaves
    // the translation out, as wanted for differences and for inverses whose translation was taken
    // off before.
    double r[3];
    for (int j = 0; j < 3; ++j) r[j] = p[0] * m[j] + p[1] * m[3 + j] + p[2] * m[6 + j] + (t ? t[j] : 0.0);
    for (int j = 0; j < 3; ++j) p[j] = r[j];
}

// The result is in slot order, not register order; a slot without a register gives 0.
NCVecteur3D Principaux(const NCMachinePosition& p, const NCConsult::Triedre& t)
{
    float v[3];
    for (int k = 0; k < 3; ++k) v[k] = t.GetAxe(k) >= 0 ? p.Get(UINT(t.GetAxe(k))) : 0.0f;
    return NCVecteur3D(v[0], v[1], v[2]);
}

} // namespace

void CUlvo::GetProgrammeLigneCourante(int& programme, int& ligne)
{
    if (m_pile.nouveauxProgrammes.GetProgrammeLigne(programme, ligne)) return;
    PositionProgramme(programme, ligne);
}

void CUlvo::EnregistreMouvementMachine(NCMachinePosition& de, NCMachinePosition& a)
{
    NCEtatCanal* canal = GetEtatCanal();
    if (!m_records || !canal) return;
    // A failure to record is turned into a message, so it does not break off the block that was
    // being computed.
    try {
        m_records->AjouteMouvement(de, a, *canal);
    } catch (...) {
        SignaleErreurInterpreteur(this, "%s",
                                  TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::TRIEDRE_PRINCIPAL).c_str());
    }
}

// A programmed coordinate the machine's positions cannot hold (they are single-precision
// registers): beyond it, the register would hold no number and every later move of the
// channel would be lost. The block is refused and the channel stops, as on a value error.
void CUlvo::VerifieCoordonnee(const CValeur& axe, double valeur)
{
    // Written as "at most" so that a value that is not a number fails the test too and is refused.
    // 1e39 is refused as well, since a float ends near 3.4e38.
    if (std::fabs(valeur) <= double(std::numeric_limits<float>::max())) return;
    SignaleErreurUlvo(this, "%s%s%g is not a position the machine can reach: the channel stops",
                      axe.IsTexte() ? axe.GetChaine() : "", axe.IsTexte() ? " " : "The circle centre ", valeur);
    throw CArret{ARRET_ERREUR};
}

// Turns the words of the block into values per axis, before and after the scales, and tells
// whether the block moves. CURPOS is the starting point and is not changed here. A refused
// coordinate throws before the machine position has been touched.
bool CUlvo::CalculePositionsProgrammees()
{
    const int n = m_nbRegistresCanal;
    m_modal.valeursPrecedentes.assign(size_t(n), 0.0);
    m_modal.valeursBloc.assign(size_t(n), 0.0);
    m_modal.axesBloc.assign(size_t(n), 0);
    // This vector grows but does not shrink, so it may be longer than n; the copy below therefore
    // stops at n.
    if (m_modal.nouvellesValeurs.size() < size_t(n)) m_modal.nouvellesValeurs.resize(size_t(n), 0.0);
    CMacroVar* curpos = m_def.bloc.curpos;
    CMacroVar* axe = m_def.bloc.axe;
    CMacroVar* mode = m_def.bloc.mode;
    CMacroVar* cir = m_def.bloc.cir;

    bool bouge = false;
    for (int i = 0; i < n; ++i) {
        m_modal.valeursPrecedentes[size_t(i)] = Reel(ElementDe(curpos, i));
        // An axis without a register on the machine is not programmed.
        const bool registre = !m_machine || m_machine->GetRegistreAxeControleur(m_canal, i + 1) >= 0;
        m_modal.axesBloc[size_t(i)] = IsAxeEcrit(i + 1) && registre ? 1 : 0;
        if (m_modal.axesBloc[size_t(i)]) {
            const double a = Reel(ElementDe(axe, i));
            // MODE keeps the entry of axis i at index i + 2. With CURPOS at 10 and AXE at 5, INC
            // gives 15 and the other modes give 5.
            m_modal.nouvellesValeurs[size_t(i)] =
                EgalEntier(ElementDe(mode, i + 2), CodeNC::INC) ? a + m_modal.valeursPrecedentes[size_t(i)] : a;
            bouge = true;
        } else {
            // An axis the block does not name holds its previous position.
            m_modal.nouvellesValeurs[size_t(i)] = m_modal.valeursPrecedentes[size_t(i)];
        }
    }
    if (bouge && n > 0)
        AppliqueEchelles(m_modal.nouvellesValeurs.data(), m_modal.valeursBloc.data(), n);
    else
        std::copy(m_modal.nouvellesValeurs.begin(), m_modal.nouvellesValeurs.begin() + n, m_modal.valeursBloc.begin());
    // The scaled value is the one tested, because it is the one that goes on to the registers.
    for (int i = 0; i < n; ++i)
        if (m_modal.axesBloc[size_t(i)]) VerifieCoordonnee(m_def.GetNomAxe(i), m_modal.valeursBloc[size_t(i)]);

    // The circle centre along the slots of the second circular trihedron.
    const bool centre = m_modal.IsCercleEcrit(0) || m_modal.IsCercleEcrit(1) || m_modal.IsCercleEcrit(2);
    if (centre) {
        NCEtatCanal* canal = GetEtatCanal();
        for (int k = 0; k < 3; ++k) {
            // The slot gives a register and the register gives the channel's axis, which indexes
            // the previous values. Without a channel state or a machine these numbers are taken as
            // equal.
            const int r = canal ? canal->m_triedreCir2.GetAxe(k) : k;
            const int a = m_machine ? m_machine->GetRegistreAxe(m_canal, r) : r;
            const double precedente = a >= 0 && a < n ? m_modal.valeursPrecedentes[size_t(a)] : 0.0;
            if (m_modal.IsCercleEcrit(k)) {
                m_modal.centreCercle[k] = Reel(ElementDe(cir, k));
                // The modes of the centre follow those of the n axes: with three axes, they are at
                // indexes 5, 6 and 7.
                if (EgalEntier(ElementDe(mode, n + k + 2), CodeNC::INC)) m_modal.centreCercle[k] += precedente;
            } else {
                // A centre coordinate that is not written is that of the current position, not 0.
                m_modal.centreCercle[k] = precedente;
            }
        }
        AppliqueEchelles(m_modal.centreCercle, m_modal.centreEchelle, 3);
        for (int k = 0; k < 3; ++k)
            if (m_modal.IsCercleEcrit(k)) VerifieCoordonnee(CValeur(), m_modal.centreEchelle[k]);
    }

    const CValeur* interp = m_def.bloc.interp;
    if (EgalEntier(interp, CodeNC::CLW) || EgalEntier(interp, CodeNC::CCLW)) {
        // Without bit 1 an arc block does not move at all. Bit 2 lets a written radius make the
        // block move with no axis word, and bit 4 does the same for a written centre; otherwise an
        // axis word is needed.
        const unsigned bits = m_def.masqueCercle;
        if (!(bits & 1)) return false;
        if ((bits & 2) && m_modal.IsCercleEcrit(3)) return true;
        if ((bits & 4) && centre) return true;
        return bouge;
    }
    return bouge;
}

// Only the three principal axes go through MTRX; the other axes of the block keep their values. A
// principal axis the channel lacks counts as 0 and is not written back.
void CUlvo::AppliqueMtrxBloc()
{
    const int n = int(m_modal.valeursBloc.size());
    double p[3];
    int axes[3];
    for (int k = 0; k < 3; ++k) {
        axes[k] = m_modal.axesPrincipaux[k];
        p[k] = axes[k] >= 0 && axes[k] < n ? m_modal.valeursBloc[size_t(axes[k])] : 0.0;
    }
    Transforme(p, m_modal.mtrx, m_modal.mtrxOrigine);
    for (int k = 0; k < 3; ++k)
        if (axes[k] >= 0 && axes[k] < n) m_modal.valeursBloc[size_t(axes[k])] = p[k];
}

// Adds the origin shifts to the block values and answers whether a shift changed, so that the
// caller can record the new origin.
bool CUlvo::AppliqueOriginesBloc(std::vector<double>& valeurs)
{
    NCEtatCanal* canal = GetEtatCanal();
    if (!canal) return false;
    NCOrigine& o = canal->m_origine;
    bool due = false;
    for (int a = 1; a <= int(valeurs.size()); ++a) {
        const int r = m_machine ? m_machine->GetRegistreAxeControleur(m_canal, a) : a - 1;
        if (r < 0) continue;
        // The origin shift of a register follows its origin position when one of its axes
        // is programmed.
        if (m_modal.IsAxeProgramme(a - 1)) {
            o.m_registres.Set(UINT(r), true);
            // m_position is the shift in force and m_position2 the one waiting. With 0 in force
            // and 100 waiting, programming the axis at 5 gives 105 and answers true; an axis that
            // is not programmed keeps the shift of 0 until a later block names it.
            if (o.m_position.Get(UINT(r)) != o.m_position2.Get(UINT(r))) {
                o.m_position.Set(UINT(r), o.m_position2.Get(UINT(r)));
                due = true;
            }
        }
        valeurs[size_t(a - 1)] += o.m_position.Get(UINT(r));
    }
    return due;
}

// Changes the shifts in force without moving the machine, by correcting CURPOS the opposite way.
// With no scale and an identity MTRX, a shift going from 100 to 120 turns a CURPOS of 5 into -15,
// and the machine position stays 105.
void CUlvo::AdopteOrigines(const NCMachinePosition& nouvelles)
{
    NCEtatCanal* canal = GetEtatCanal();
    CMacroVar* curpos = m_def.VarSysteme(VS_CURPOS);
    if (!canal || !curpos) return;
    NCOrigine& o = canal->m_origine;
    const int n = m_nbRegistresCanal;
    // The register shifts that change, by axis, in the frame of the programmed values after
    // scales and MTRX: position = MTRX(scales(CURPOS)) + shift stays.
    std::vector<double> ecarts(size_t(std::max(n, 0)), 0.0);
    bool change = false;
    for (int a = 1; a <= n; ++a) {
        const int r = m_machine ? m_machine->GetRegistreAxeControleur(m_canal, a) : a - 1;
        if (r < 0 || UINT(r) >= nouvelles.GetNombre() || UINT(r) >= o.m_position.GetNombre()) continue;
        ecarts[size_t(a - 1)] = double(o.m_position.Get(UINT(r))) - double(nouvelles.Get(UINT(r)));
        change = change || ecarts[size_t(a - 1)] != 0.0;
    }
    // The shifts are replaced only after the differences were taken, which need the old ones.
    // Registers that no axis of the channel uses are copied too.
    for (UINT r = 0; r < nouvelles.GetNombre() && r < o.m_position.GetNombre(); ++r)
        o.m_position.Set(r, nouvelles.Get(r));
    if (!change || n <= 0) return;
    double p[3];
    for (int k = 0; k < 3; ++k) {
        const int a = m_modal.axesPrincipaux[k];
        p[k] = a >= 0 && a < n ? ecarts[size_t(a)] : 0.0;
    }
    // A difference of positions has no translation, hence the null vector.
    Transforme(p, m_modal.mtrxInverse, nullptr);
    for (int k = 0; k < 3; ++k)
        if (m_modal.axesPrincipaux[k] >= 0 && m_modal.axesPrincipaux[k] < n)
            ecarts[size_t(m_modal.axesPrincipaux[k])] = p[k];
    std::vector<double> valeurs(size_t(n), 0.0), echelles(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) valeurs[size_t(i)] = Reel(curpos->GetElement(i));
    // CURPOS is scaled, corrected and unscaled because the differences are expressed after the
    // scales.
    AppliqueEchelles(valeurs.data(), echelles.data(), n);
    for (int i = 0; i < n; ++i) echelles[size_t(i)] += ecarts[size_t(i)];
    RetireEchelles(echelles.data(), valeurs.data(), n);
    // The test comes after the inverse MTRX, since a rotation can spread the change of one axis
    // over the other principal axes.
    for (int i = 0; i < n; ++i)
        if (ecarts[size_t(i)] != 0.0)
            if (CValeur* c = curpos->GetElement(i)) c->SetValeur(valeurs[size_t(i)]);
}

// Brings a new tool length correction into force as the axes concerned are programmed, component
// by component or all at once according to TLCMPMODE.
void CUlvo::CorrectionLongueurBloc()
{
    NCEtatCanal* canal = GetEtatCanal();
    if (!canal || !canal->m_pCorrLongueur) return;
    NCCorrLongueur& c = *canal->m_pCorrLongueur;
    // A negative number means no correction to apply, and m_bMemesVecteurs that the correction has
    // already been taken in full.
    if (c.m_nNumero < 0 || c.m_bMemesVecteurs) return;
    // Current (th), reference (val), computed (v3) and second reference (v4) vectors.
    float* v4[3] = {&c.m_v4.x, &c.m_v4.y, &c.m_v4.z};
    const float v3[3] = {c.m_v3.x, c.m_v3.y, c.m_v3.z};
    bool pris = false;
    for (int k = 0; k < 3; ++k) {
        const NCConsult::Triedre& t = canal->m_triedreLCor;
        if (t.GetSigne(k) == 0 || t.GetAxe(k) < 0) continue;
        const int a = m_machine ? m_machine->GetRegistreAxe(m_canal, t.GetAxe(k)) : t.GetAxe(k);
        if (!m_modal.IsAxeProgramme(a)) continue;
        *v4[k] = v3[k];
        pris = true;
    }
    // No correction axis in this block: the correction stays waiting and nothing is recorded.
    if (!pris) return;
    const CValeur* mode = m_def.ElementSysteme(VS_TLCMPMODE);
    // With the mode absent or zero, the first correction axis programmed brings in the whole
    // vector.
    if (!mode || !mode->IsNumerique() || mode->GetEntier() == 0) {
        c.m_val = c.m_th;
        c.m_v4 = c.m_v3;
        c.m_bMemesVecteurs = 1;
    } else {
        bool memes = true;
        // The correction is complete when no component is more than 0.001 away. For a computed
        // vector (10, 0, 50) and a reference still at zero, programming only the third slot's axis
        // leaves the first component waiting and the flag at 0.
        for (int k = 0; k < 3; ++k) memes = memes && std::fabs(*v4[k] - v3[k]) <= 0.001f;
        c.m_bMemesVecteurs = memes ? 1 : 0;
        if (memes) {
            c.m_val = c.m_th;
        } else {
            // The second reference turned with the head at the current machine position.
            c.m_val = c.m_v4;
            // m_positions[0] is still the position before this block, because PositionMachineBloc
            // runs later.
            if (m_definitionMachine) {
                NCRepere3D outil;
                m_definitionMachine->GetRepereOutil(m_positions[0], NCVecteur3D(0, 0, 0), canal->m_nTete,
                                                    canal->m_nTable, outil);
                c.m_val = outil.TourneVecteur(c.m_v4);
            }
        }
    }
    EnregistreEtat(NCConsult::CORR_LONGUEUR);
}

// Keeps working positions from one block to the next instead of making new ones. The reference is
// to the stored position itself, so asking for the same index again reuses it. MouvementCirculaire
// takes two indexes for the centre because AppliqueOutil needs its source and its result apart.
NCMachinePosition& CUlvo::PositionTravail(int i, UINT n)
{
    std::optional<NCMachinePosition>& p = m_modal.positionsTravail[i];
    // A position that grew past the size it was made with holds more than a new one would:
    // it is made again.
    if (!p || p->Capacite() != std::max(n, 1u)) p.emplace();
    p->SetNbRegistres(n);
    return *p;
}

void CUlvo::PositionMachineBloc()
{
    // The programmed register position from the block values, then the machine position.
    const UINT registres = UINT(std::max(NombreRegistresMachine(), int(m_modal.valeursProgrammees.size())));
    NCMachinePosition& programme = PositionTravail(0, registres);
    for (UINT r = 0; r < registres && r < m_modal.valeursProgrammees.size(); ++r)
        programme.Set(r, float(m_modal.valeursProgrammees[r]));
    if (m_machine) m_machine->AppliqueValeursAxes(m_canal, m_modal.valeursBloc.data(), programme);
    // The values are read back after the axes were laid over them, so the registers this block did
    // not set carry on into the next one. They also take the rounding of the single-precision
    // registers.
    for (UINT r = 0; r < programme.GetNombre() && r < m_modal.valeursProgrammees.size(); ++r)
        m_modal.valeursProgrammees[r] = programme.Get(r);
    // MPOS reads the programmed machine coordinates.
    for (int i = 0; i < EtatModalUlvo::NB_MPOS && size_t(i) < m_modal.valeursProgrammees.size(); ++i)
        m_modal.SetMpos(i, m_modal.valeursProgrammees[size_t(i)]);
    NCMachinePosition& courante = m_positions[0];
    NCEtatCanal* canal = GetEtatCanal();
    // The tool and the kinematics need both the machine and the channel state; without either, the
    // programmed position is taken as the machine position.
    if (m_machine && canal)
        m_machine->AppliqueOutil(programme, courante, *canal);
    else
        courante = programme;
    // The machine state must follow, because ResynchronisePositions takes the position back from
    // it.
    if (NCEtatMachine* etat = GetEtatMachine()) etat->GetPosition() = courante;
}

// The order matters: the origins are added to values already turned by MTRX, and the length
// correction must be in the channel state before PositionMachineBloc hands that state to
// AppliqueOutil.
void CUlvo::PrepareMouvementLineaire()
{
    AppliqueMtrxBloc();
    if (AppliqueOriginesBloc(m_modal.valeursBloc)) AjouteRecordEtat(NCConsult::ORIGIN);
    CorrectionLongueurBloc();
    PositionMachineBloc();
}

// Adds the block to the open profile instead of moving the machine. It works on the block values
// before MTRX and the origins, since CalculeMouvementBloc branches here ahead of both.
bool CUlvo::MouvementProfil(int genre)
{
    ProfilSlot* profil = GetProfil(m_modal.profilOuvert);
    if (!profil) return true;
    const NCEtatCanal* canal = GetEtatCanal();
    // x and y: the block values of the axes on slots 1 and 2 of the principal trihedron.
    double xy[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const int r = canal ? canal->m_triedrePrincipal.GetAxe(k) : k;
        const int a = m_machine ? m_machine->GetRegistreAxe(m_canal, r) : r;
        if (a >= 0 && size_t(a) < m_modal.valeursBloc.size()) xy[k] = m_modal.valeursBloc[size_t(a)];
    }
    // Kinds 0 and 1 are rapid and linear. The first such move only sets the starting point; the
    // following ones add lines.
    if (genre <= 1) {
        if (profil->IsVide())
            profil->Cree(xy[0], xy[1]);
        else
            profil->AjouteLigne(xy[0], xy[1]);
        return true;
    }
    // An arc with no profile to append to is passed over (the first move must be linear).
    if (profil->IsVide()) return true;
    const int sens = EgalEntier(m_def.bloc.interp, CodeNC::CLW) ? ProfilSlot::HORAIRE : ProfilSlot::TRIGO;
    // A written radius takes precedence over a centre. Otherwise the centre is used after its
    // scales, like the end point.
    if (m_modal.IsCercleEcrit(3)) {
        const double rayon = Reel(m_def.ElementSysteme(VS_CIR, 3));
        if (!profil->AjouteArcRayon(xy[0], xy[1], rayon, sens))
            SignaleErreurUlvo(
                this, TexteMessageFonctions(MsgInterpreteur::GROUPE, MsgInterpreteur::ARC_HORS_RAYON).c_str(), rayon);
    } else {
        profil->AjouteArcCentre(xy[0], xy[1], m_modal.centreEchelle[0], m_modal.centreEchelle[1], sens);
    }
    return true;
}

// Runs one block: computes the programmed values, then sends them to the open profile, to an arc
// or to a straight move. The parameter interpole chooses between a recorded motion and a
// repositioning without one. False means that the block moved nothing or was refused.
bool CUlvo::CalculeMouvementBloc(bool interpole)
{
    NCEtatCanal* canal = GetEtatCanal();
    NCEtatCanal& enregistre = *m_etatEnregistre;
    // Compared with the last recorded values and placed before the first return, so that a change
    // is recorded even if the block does not move.
    if (canal && (canal->m_pqr.x != enregistre.m_pqr.x || canal->m_pqr.y != enregistre.m_pqr.y ||
                  canal->m_pqr.z != enregistre.m_pqr.z)) {
        AjouteRecordEtat(NCConsult::SPACE_PQR);
        enregistre.m_pqr = canal->m_pqr;
    }
    if (!CalculePositionsProgrammees()) return false;

    const CValeur* interp = m_def.bloc.interp;
    const bool circulaire = EgalEntier(interp, CodeNC::CLW) || EgalEntier(interp, CodeNC::CCLW);
    // The kinds are 0 rapid, 1 linear, 2 counterclockwise and 3 clockwise; an arc overrides the
    // rapid flag. The channel's kind is not set here for an arc, because MouvementCirculaire may
    // still reverse it for a mirror.
    int genre = EgalEntier(m_def.bloc.rapid, CodeNC::ON) ? 0 : 1;
    if (circulaire) genre = EgalEntier(interp, CodeNC::CLW) ? 3 : 2;
    if (canal && !circulaire) canal->m_nMouvement = genre;

    // The programmed register position from the block values.
    if (m_machine && !m_modal.valeursBloc.empty()) {
        // These are the values before MTRX and the origins. A block that goes on to a move has
        // them replaced in PositionMachineBloc; a block of a profile stops with these.
        NCMachinePosition& registres = PositionTravail(0, UINT(m_modal.valeursProgrammees.size()));
        for (UINT r = 0; r < registres.GetNombre(); ++r) registres.Set(r, float(m_modal.valeursProgrammees[r]));
        m_machine->ConvertitAxesEnRegistres(m_canal, registres, m_modal.valeursBloc.data());
        for (UINT r = 0; r < registres.GetNombre(); ++r) m_modal.valeursProgrammees[r] = registres.Get(r);
    }
    NCTrajectoireMachine* trajectoire = m_records ? m_records->GetTrajectoire() : nullptr;
    if (trajectoire) {
        int programme = 0, ligne = 0;
        GetProgrammeLigneCourante(programme, ligne);
        // Set ahead of the branches below so that the trajectory knows the line before a move is
        // emitted.
        trajectoire->SetProgrammeLigne(programme, ligne - 1);
    }

    // The profile comes before the recording test, so its blocks are collected even with recording
    // off. With recording off, the other blocks leave the machine position where it was and still
    // answer true.
    if (m_modal.profilOuvert >= 0) return MouvementProfil(genre);
    if (!m_drapeaux.enregistrement) return true;
    if (EgalEntier(interp, CodeNC::POLY)) {
        SignaleErreurUlvo(this, "%s",
                          TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::POLYNOME_INDISPONIBLE).c_str());
        return false;
    }
    if (circulaire) return MouvementCirculaire();

    PrepareMouvementLineaire();
    // The first move of a channel has no recorded start. It takes its own end point, so no motion
    // from an unknown place is recorded.
    if (m_modal.positionEnregistree.GetNombre() == 0) m_modal.positionEnregistree = m_positions[0];
    NCMachineCanal* reglages = GetReglagesCanal();
    const NCModesRotatifs* modes = reglages ? reglages->GetModesRotatifs() : nullptr;
    // The shorter way concerns interpolated moves only; a repositioning goes straight to the
    // programmed angle.
    if (interpole && modes && modes->m_nValeur) return MouvementPlusCourt();
    if (interpole) {
        EnregistreMouvementMachine(m_modal.positionEnregistree, m_positions[0]);
    } else if (trajectoire) {
        trajectoire->EmetResetPosition(m_modal.positionEnregistree, m_positions[0]);
    }
    m_modal.positionEnregistree = m_positions[0];
    return true;
}

// Records the move with the rotary axes taking their shorter way. From 350 to a programmed 10, the
// target becomes 370, a move of 20 degrees instead of 340. The caller must have checked that the
// channel settings and their rotary modes exist, as they are used here without a test.
bool CUlvo::MouvementPlusCourt()
{
    // A copy of the programmed position, taken before the loop shifts the registers of
    // m_positions[0] through the reference below.
    NCMachinePosition cible(m_positions[0]);
    NCMachineCanal* reglages = GetReglagesCanal();
    const NCModesRotatifs* modes = reglages->GetModesRotatifs();
    bool decale = false;
    NCMachinePosition& courante = m_positions[0];
    for (UINT r = 0; r < courante.GetNombre(); ++r) {
        if (!m_records || !m_records->IsRegistreRotatif(r)) continue;
        // Only registers whose own mode is 1 may be shifted; one beyond the list of modes keeps
        // its programmed target.
        if (r >= modes->m_modes.GetNombre() || int(modes->m_modes.GetElements()[r]) != 1) continue;
        float c = courante.Get(r);
        if (PlusCourtChemin(m_modal.positionEnregistree.Get(r), c)) {
            courante.Set(r, c);
            decale = true;
        }
    }
    EnregistreMouvementMachine(m_modal.positionEnregistree, courante);
    if (decale) {
        // The axis ends at its programmed angle, reached without motion from the shifted one.
        if (NCTrajectoireMachine* t = m_records ? m_records->GetTrajectoire() : nullptr)
            t->EmetResetPosition(courante, cible);
        // Without this the axis would stay at 370 in the example, and the next move would start
        // from there instead of from 10.
        courante = cible;
        if (NCEtatMachine* etat = GetEtatMachine()) etat->GetPosition() = courante;
    }
    m_modal.positionEnregistree = courante;
    return true;
}

// Computes start, end, normal, centre, radius and sweep in machine coordinates, stores them in the
// channel state and has the trajectory cut the arc into points.
bool CUlvo::MouvementCirculaire()
{
    NCEtatCanal* canal = GetEtatCanal();
    if (!canal) return false;
    const NCConsult::Triedre& principal = canal->m_triedrePrincipal;
    const NCConsult::Triedre& circulaire = canal->m_triedreCir;
    // The normal is built in the principal slots and then turned with the inclined plane, so when
    // the plane is inclined both trihedra must name the same axes.
    if (!canal->m_planIncline.IsIdentite() && !principal.IsMemesAxes(circulaire)) {
        SignaleErreurInterpreteur(this, "%s", "_Triedre principal et triedre d'interpo incompatible.");
        throw CArret{ARRET_ERREUR};
    }
    const bool horaire = EgalEntier(m_def.bloc.interp, CodeNC::CLW);
    // The comparison works as an exclusive or: a mirror reverses the direction, so a clockwise
    // block becomes kind 2, and without a mirror it stays 3.
    const int genre = horaire != m_modal.miroirCirculaire ? 3 : 2;
    canal->m_nMouvement = genre;

    // Taken before PositionMachineBloc overwrites m_positions[0], so a first arc starts at the
    // position the channel held before the block.
    if (m_modal.positionEnregistree.GetNombre() == 0) m_modal.positionEnregistree = m_positions[0];
    const NCVecteur3D s = Principaux(m_modal.positionEnregistree, principal);
    // The same path as PrepareMouvementLineaire but without CorrectionLongueurBloc: an arc brings
    // in no waiting length correction.
    AppliqueMtrxBloc();
    const bool origine = AppliqueOriginesBloc(m_modal.valeursBloc);
    if (origine) AjouteRecordEtat(NCConsult::ORIGIN);
    PositionMachineBloc();
    const NCVecteur3D e = Principaux(m_positions[0], principal);

    // The normal: the principal slot that carries the circular trihedron's third axis.
    float composantes[3] = {0, 0, 0};
    int slot = 2;
    for (int k = 0; k < 3; ++k)
        if (principal.GetAxe(k) == circulaire.GetAxe(2)) slot = k;
    // The direction is carried by the normal, so AngleArc can measure a positive sweep about it in
    // both cases. If the third circular axis is on the second principal slot, the normal is (0, 1,
    // 0) counterclockwise and (0, -1, 0) clockwise, before the plane is turned.
    composantes[slot] = genre == 2 ? 1.0f : -1.0f;
    const NCVecteur3D normale =
        canal->m_planIncline.TourneVecteur(NCVecteur3D(composantes[0], composantes[1], composantes[2]));

    const float tolerance =
        m_records && m_records->GetTolerances() ? m_records->GetTolerances()->m_fErreurMaxiInterpo : 0.01f;
    NCVecteur3D centre;
    float rayon = 0.0f;
    if (m_modal.IsCercleEcrit(3)) {
        const float r = float(Reel(m_def.ElementSysteme(VS_CIR, 3)));
        float demiCorde = 0.0f;
        // A radius too small is reported, and the computation then continues with the centre on
        // the middle of the chord.
        if (!CentreArcRayon(s, e, normale, r, tolerance, centre, demiCorde))
            SignaleErreurInterpreteur(
                this, "_Interpo circulaire : rayon trop petit %5.3f pour une distance start/end de %5.3f",
                double(std::fabs(r)), double(demiCorde));
        // The sign of the programmed radius has served to choose the side of the centre; from here
        // on only its size counts.
        rayon = std::fabs(r);
    } else {
        // The centre through MTRX, the origins and the kinematics like the end point.
        double c[3] = {m_modal.centreEchelle[0], m_modal.centreEchelle[1], m_modal.centreEchelle[2]};
        Transforme(c, m_modal.mtrx, m_modal.mtrxOrigine);
        NCOrigine& o = canal->m_origine;
        bool due = false;
        NCMachinePosition& programme = PositionTravail(1, UINT(m_modal.valeursProgrammees.size()));
        // The centre starts from the programmed values of the end point, so the registers outside
        // the circle are the same for both when the kinematics are applied.
        for (UINT r = 0; r < programme.GetNombre(); ++r) programme.Set(r, float(m_modal.valeursProgrammees[r]));
        for (int k = 0; k < 3; ++k) {
            const int r = canal->m_triedreCir2.GetAxe(k);
            if (r < 0) continue;
            const int a = m_machine ? m_machine->GetRegistreAxe(m_canal, r) : r;
            if (m_modal.IsAxeProgramme(a) && o.m_position.Get(UINT(r)) != o.m_position2.Get(UINT(r))) {
                o.m_position.Set(UINT(r), o.m_position2.Get(UINT(r)));
                due = true;
            }
            programme.Set(UINT(r), o.m_position.Get(UINT(r)) + float(c[k]));
        }
        if (due) AjouteRecordEtat(NCConsult::ORIGIN);
        NCMachinePosition& machine = PositionTravail(2, programme.GetNombre());
        if (m_machine)
            m_machine->AppliqueOutil(programme, machine, *canal);
        else
            machine = programme;
        centre = Principaux(machine, principal);
        rayon = (s - centre).Norme();
    }

    const float ecart = EcartFinArc(e, centre, normale, rayon);
    const float ecartDebut = EcartFinArc(s, centre, normale, rayon);
    // The radius cancels in this difference, which compares the distances of the end and the start
    // from the centre in the plane of the arc. With a start at 10.00, an end at 10.03 and a
    // tolerance of 0.01, the arc is reported.
    if (std::fabs(ecart - ecartDebut) > tolerance)
        SignaleErreurInterpreteur(this, TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::HORS_CERCLE).c_str(),
                                  double(ecart));

    int tours = 0;
    if (m_modal.IsCercleEcrit(4)) tours = int(Reel(m_def.ElementSysteme(VS_CIR, 4)));
    // The whole turns are added to the sweep: a quarter turn with 2 turns gives 2.25 turns, about
    // 14.14 radians.
    const float angle = AngleArc(s, e, centre, normale, tours);

    // The channel state must be complete before the trajectory is called, because the circle's
    // context is filled from it.
    canal->m_nCercleG = static_cast<signed char>(genre);
    canal->m_centre = centre;
    canal->m_fRayon = rayon;
    canal->m_debut = s;
    canal->m_fin = e;
    canal->m_axe = normale;
    canal->m_nTours = tours;
    canal->m_fAngle = angle;
    if (NCTrajectoireMachine* t = m_records ? m_records->GetTrajectoire() : nullptr) {
        NCContexteCercle contexte;
        contexte.SetCanal(*canal);
        t->DecoupeCercle(contexte);
    }
    m_modal.positionEnregistree = m_positions[0];
    return true;
}

// Refreshes MACPOS from the current machine position, converted from registers to the channel's
// axes.
void CUlvo::MetAJourPositionsMachine()
{
    const int n = m_nbRegistresCanal;
    if (n <= 0) return;
    std::vector<double>& valeurs = m_modal.valeursMachine;
    valeurs.assign(size_t(n), 0.0);
    if (m_machine)
        m_machine->ConvertitRegistresEnAxes(m_canal, m_positions[0], valeurs.data());
    else
        for (int i = 0; i < n; ++i) valeurs[size_t(i)] = m_positions[0].Get(UINT(i));
    CMacroVar* macpos = m_def.bloc.macpos;
    if (!macpos) return;
    for (int i = 0; i < n; ++i) {
        // Row 2 receives the machine coordinate and row 1 the same less the axis's origin: a
        // machine position of 105 with an origin of 100 gives 105 and 5.
        const int machine[2] = {2, i + 1};
        const int programme[2] = {1, i + 1};
        if (CValeur* v = macpos->GetElement(macpos->IndexLineaire(machine))) v->SetValeur(valeurs[size_t(i)]);
        if (CValeur* v = macpos->GetElement(macpos->IndexLineaire(programme)))
            v->SetValeur(valeurs[size_t(i)] - GetOrigine(i));
    }
}

// Goes through the block's computation backwards, from the machine position to CURPOS and AXE:
// tool and kinematics, origins, MTRX, then scales. Needed whenever the position or a
// transformation changed outside a block, so that the next block starts from values that match the
// machine.
void CUlvo::ResynchronisePositions(bool blocEnCours)
{
    const int n = m_nbRegistresCanal;
    NCEtatCanal* canal = GetEtatCanal();
    // The machine state is the reference here; the controller's own position is replaced by it.
    if (NCEtatMachine* etat = GetEtatMachine()) m_positions[0] = etat->GetPosition();
    NCMachinePosition programme;
    programme.SetNbRegistres(m_positions[0].GetNombre());
    if (m_machine && canal)
        m_machine->RetireOutil(m_positions[0], programme, *canal);
    else
        programme = m_positions[0];
    // The waiting shifts are the ones taken off, as a newly programmed axis will have those added.
    if (canal) programme -= canal->m_origine.m_position2;
    // The programmed values keep the origin shift, as a move leaves them (CURPOS takes it off).
    for (UINT r = 0; r < programme.GetNombre() && r < m_modal.valeursProgrammees.size(); ++r)
        m_modal.valeursProgrammees[r] =
            programme.Get(r) +
            (canal && r < canal->m_origine.m_position.GetNombre() ? canal->m_origine.m_position.Get(r) : 0.0f);

    std::vector<double> valeurs(size_t(std::max(n, 0)), 0.0);
    if (m_machine)
        m_machine->ConvertitRegistresEnAxes(m_canal, programme, valeurs.data());
    else
        for (int i = 0; i < n; ++i) valeurs[size_t(i)] = programme.Get(UINT(i));
    double p[3];
    int axes[3];
    for (int k = 0; k < 3; ++k) {
        axes[k] = m_modal.axesPrincipaux[k];
        // The translation comes off before the inverse matrix, since AppliqueMtrxBloc adds it
        // after the matrix.
        p[k] = (axes[k] >= 0 && axes[k] < n ? valeurs[size_t(axes[k])] : 0.0) - m_modal.mtrxOrigine[k];
    }
    Transforme(p, m_modal.mtrxInverse, nullptr);
    for (int k = 0; k < 3; ++k)
        if (axes[k] >= 0 && axes[k] < n) valeurs[size_t(axes[k])] = p[k];
    std::vector<double> brutes(valeurs);
    if (n > 0) RetireEchelles(brutes.data(), valeurs.data(), n);

    m_modal.valeursPrecedentes = valeurs;
    if (m_modal.nouvellesValeurs.size() < size_t(n)) m_modal.nouvellesValeurs.resize(size_t(n), 0.0);
    CMacroVar* curpos = m_def.VarSysteme(VS_CURPOS);
    CMacroVar* axe = m_def.VarSysteme(VS_AXE);
    // Tracking is held off while AXE is written so that these writes do not count as programmed
    // words, then put back as it was.
    const bool suivi = m_modal.suiviAxes;
    m_modal.suiviAxes = false;
    for (int i = 0; i < n; ++i) {
        m_modal.nouvellesValeurs[size_t(i)] = valeurs[size_t(i)];
        if (CValeur* c = curpos ? curpos->GetElement(i) : nullptr) c->SetValeur(valeurs[size_t(i)]);
        // During a block, a word already written is still to be carried out and must not be
        // replaced by the current position.
        if (blocEnCours && IsAxeEcrit(i + 1)) continue;
        if (CValeur* a = axe ? axe->GetElement(i) : nullptr) a->SetValeur(valeurs[size_t(i)]);
    }
    m_modal.suiviAxes = suivi;
    // Outside a block the marks are cleared too, so the next block begins with no axis programmed.
    if (!blocEnCours) {
        std::fill(m_modal.axesEcrits.begin(), m_modal.axesEcrits.end(), 0);
        m_modal.axesBloc.assign(size_t(std::max(n, 0)), 0);
    }
    // The next move starts from the present position, and the jump to it is not recorded as a
    // motion.
    m_modal.positionEnregistree = m_positions[0];
}

void CUlvo::InitAxesPrincipaux()
{
    // The channel state's principal trihedron, else the channel settings' one; a trihedron
    // that does not name three registers leaves the axes as they are.
    auto valide = [](const NCConsult::Triedre& t) {
        // Two slots on one register are refused, because MTRX would then read the same axis twice
        // and the second result would overwrite the first.
        return t.IsDefini() && t.GetAxe(0) != t.GetAxe(1) && t.GetAxe(1) != t.GetAxe(2) && t.GetAxe(0) != t.GetAxe(2);
    };
    const NCEtatCanal* canal = GetEtatCanal();
    if (canal && valide(canal->m_triedrePrincipal))
        SetAxesPrincipaux(canal->m_triedrePrincipal);
    else if (m_reglagesCanal && valide(m_reglagesCanal->GetAxesPrincipaux()))
        SetAxesPrincipaux(m_reglagesCanal->GetAxesPrincipaux());
}
