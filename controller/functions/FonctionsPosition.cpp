// The two views of where the axes are, and the built-ins that move a position from one to
// the other: the programmed values of the channel's axis registers, in the work plane of
// MTRX, and the machine position of the running machine. SETCURPOS gives the programmed
// values to the machine, UPDATECURPOS takes the machine's back; CURPOS follows.
#include <algorithm>
#include <cmath>
#include <string>

#include "controller/ulvo/ProfilSlot.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/FonctionsGenerales.h"
#include "controller/functions/OutilsFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/geometry/NCMatrice33.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

using Args = ArgumentsFonction<10>;

// The handler only checks that the call has no arguments; the work is done by CUlvo::SetCurPos on
// the controller the macro runs under.
void SETCURPOS(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 0) ErreurNombre(Controleur(m), "SETCURPOS", 0);
    Controleur(m)->SetCurPos();
}

void UPDATECURPOS(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 0) ErreurNombre(Controleur(m), "UPDATECURPOS", 0);
    Controleur(m)->UpdateCurPos();
}

// p . M + t (row vector) in place.
void Transforme(double p[3], const double* mat, const double* t)
{
    // The result is built in r before p is written, because each output component reads all three
    // inputs; storing directly in p would feed an already changed value to the next column. A null
    // t means no translation. With the identity and t = (10, 0, 0), p = (1, 2, 3) becomes (11, 2,
    // 3).
    double r[3];
    for (int j = 0; j < 3; ++j) r[j] = p[0] * mat[j] + p[1] * mat[3 + j] + p[2] * mat[6 + j] + (t ? t[j] : 0.0);
    for (int j = 0; j < 3; ++j) p[j] = r[j];
}

} // namespace

void InstalleFonctionsPosition()
{
    // A code that already has a handler keeps it, so whichever installer runs first decides, and a
    // second call of this function changes nothing.
    if (!GetGestionnaireFonction(200)) InstalleFonctionInterne(200, SETCURPOS);
    if (!GetGestionnaireFonction(143)) InstalleFonctionInterne(143, UPDATECURPOS);
}

// The slot keeps ownership; the caller only borrows the pointer. A number outside 0 to 9 gives
// null, which callers must test before use.
ProfilSlot* CUlvo::GetProfil(int slot) { return slot >= 0 && slot < 10 ? m_modal.profils[slot].get() : nullptr; }

// ---------------------------------------------------------------------------------------
// The work plane

void CUlvo::MetAJourRepere()
{
    CMacroVar* mtrx = m_def.VarSysteme(VS_MTRX);
    // MTRX needs 12 elements: 0 to 8 are the matrix by rows, 9 to 11 the origin. With fewer, the
    // previous plane, its inverse and the channel's frame all stay as they were and no record is
    // added.
    if (!mtrx || mtrx->GetNombreElements() < 12) return;
    for (int i = 0; i < 9; ++i) {
        const CValeur* e = mtrx->GetElement(i);
        // An undefined or non-numeric element falls back to the identity: i % 4 == 0 holds at 0, 4
        // and 8, the diagonal of a 3 x 3 matrix stored by rows.
        m_modal.mtrx[i] = e && e->IsNumerique() ? e->GetReel() : (i % 4 == 0 ? 1.0 : 0.0);
    }
    for (int i = 0; i < 3; ++i) {
        const CValeur* e = mtrx->GetElement(9 + i);
        m_modal.mtrxOrigine[i] = e && e->IsNumerique() ? e->GetReel() : 0.0;
    }
    // The inverse by cofactors; a singular plane keeps the identity as its inverse.
    const double* a = m_modal.mtrx;
    // c0, c1 and c2 are the cofactors of the first row, used both for the determinant and for the
    // first column of the inverse. For a diagonal of 2, 2, 2, c0 = 4 and det = 8, so inv[0] = 0.5.
    const double c0 = a[4] * a[8] - a[5] * a[7], c1 = a[5] * a[6] - a[3] * a[8], c2 = a[3] * a[7] - a[4] * a[6];
    const double det = a[0] * c0 + a[1] * c1 + a[2] * c2;
    // The threshold keeps a nearly zero determinant from producing huge or infinite terms that
    // CalculeCurpos would carry into the axis values.
    if (std::fabs(det) >= 1e-12) {
        const double inv[9] = {c0 / det, (a[2] * a[7] - a[1] * a[8]) / det, (a[1] * a[5] - a[2] * a[4]) / det,
                               c1 / det, (a[0] * a[8] - a[2] * a[6]) / det, (a[2] * a[3] - a[0] * a[5]) / det,
                               c2 / det, (a[1] * a[6] - a[0] * a[7]) / det, (a[0] * a[4] - a[1] * a[3]) / det};
        std::copy(inv, inv + 9, m_modal.mtrxInverse);
    } else {
        const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(id, id + 9, m_modal.mtrxInverse);
    }
    // The channel's inclined plane: the rotation whose columns are the MTRX rows.
    NCRepere3D repere;
    NCMatrice33 rotation;
    // Row c of MTRX becomes column c here, so mtrx[1], in row 0 and column 1, goes to m[1][0].
    // This frame is in float; the double values in m_modal remain the ones Transforme works with.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) rotation.m[r][c] = float(m_modal.mtrx[3 * c + r]);
    repere.SetRotation(rotation);
    repere.SetOrigine(
        NCVecteur3D(float(m_modal.mtrxOrigine[0]), float(m_modal.mtrxOrigine[1]), float(m_modal.mtrxOrigine[2])));
    if (NCEtatCanal* canal = GetEtatCanal()) {
        canal->m_planIncline = repere;
        // An int thrown by the inversion is absorbed here and the channel gets a default frame, so
        // it does not keep the inverse of the previous plane beside the new one.
        try {
            canal->m_planInclineInverse = repere.Inverse();
        } catch (int) {
            canal->m_planInclineInverse = NCRepere3D();
        }
    }
    // The record carries the same frame as the channel, and is added even when there is no channel
    // state to update.
    if (m_records) {
        auto* r = static_cast<NCConsult::RecordPlanIncline*>(m_records->AjouteRecord(NCConsult::PLAN_INCLINE));
        r->m_repere = repere;
    }
}

// ---------------------------------------------------------------------------------------
// Positions

int CUlvo::NumerosAxes(int* valeurs) const
{
    // The caller must provide room for as many integers as the machine has registers; the return
    // value tells how many were written.
    const int n = NombreRegistresMachine();
    for (int i = 0; i < n; ++i) valeurs[i] = i;
    return n;
}

void CUlvo::EcritPosition(int slot)
{
    // Slots 0 to 3 are stored in m_positions[1] to m_positions[4], because entry 0 is the
    // controller's current position. EcritPosition(2) therefore writes m_positions[3]. Any other
    // slot is ignored.
    if (slot < 0 || slot > 3) return;
    NCEtatMachine* machine = GetEtatMachine();
    m_positions[1 + slot] = machine ? machine->GetPosition() : m_positions[0];
}

void CUlvo::EcritPositionEtAxes(int slot)
{
    if (slot < 0 || slot > 3) return;
    // The saved position becomes current first, then goes to the machine and the programmed
    // values. CalculeCurpos must come last, since it derives the axis values and CURPOS from those
    // programmed values.
    m_positions[0] = m_positions[1 + slot];
    if (NCEtatMachine* machine = GetEtatMachine()) machine->GetPosition() = m_positions[0];
    // The two sizes can differ, so the copy stops at the shorter one and the remaining programmed
    // values keep their contents.
    for (UINT r = 0; r < m_positions[0].GetNombre() && r < m_modal.valeursProgrammees.size(); ++r)
        m_modal.valeursProgrammees[r] = m_positions[0].Get(r);
    CalculeCurpos();
}

int CUlvo::CalculeCurpos()
{
    // The programmed register values carry the origin shift the moves applied: taken off,
    // then the machine's frame to the work plane for the three principal axis registers.
    const int n = int(m_modal.valeursProgrammees.size());
    // The shifts are taken off a copy: the programmed values keep them, and calling this method
    // again gives the same result.
    std::vector<double> registres(m_modal.valeursProgrammees);
    if (const NCEtatCanal* canal = GetEtatCanal())
        for (UINT r = 0; r < UINT(n) && r < canal->m_origine.m_position.GetNombre(); ++r)
            registres[r] -= canal->m_origine.m_position.Get(r);
    double p[3];
    for (int k = 0; k < 3; ++k) {
        const int r = m_modal.axesPrincipaux[k];
        // The plane's origin is subtracted before the inverse matrix is applied, since undoing p .
        // M + t means (p - t) . M inverse. With a register at 25, an origin shift of 5, a plane
        // origin of 10 and the identity, p is 25 - 5 - 10 = 10. A principal axis without a valid
        // register enters as 0 and is not written back below.
        p[k] = (r >= 0 && r < n ? registres[size_t(r)] : 0.0) - m_modal.mtrxOrigine[k];
    }
    Transforme(p, m_modal.mtrxInverse, nullptr);
    for (int k = 0; k < 3; ++k)
        if (m_modal.axesPrincipaux[k] >= 0 && m_modal.axesPrincipaux[k] < n)
            registres[size_t(m_modal.axesPrincipaux[k])] = p[k];
    // The channel's axis values from the register values.
    const int axes = int(m_modal.valeursAxes.size());
    for (int i = 0; i < axes; ++i) {
        // The controller numbers its axes from 1, hence i + 1. Without a machine, axis i simply
        // reads register i.
        int r = m_machine ? m_machine->GetRegistreAxeControleur(m_canal, i + 1) : i;
        if (r < 0 && !m_machine) r = i;
        // An axis with no register in range keeps its former value.
        if (r >= 0 && r < n) m_modal.valeursAxes[size_t(i)] = registres[size_t(r)];
    }
    CMacroVar* curpos = m_def.VarSysteme(VS_CURPOS);
    // CURPOS may be absent or have fewer elements than the channel has axes; whatever it lacks is
    // skipped, while m_modal.valeursAxes is complete either way.
    for (int i = 0; curpos && i < axes; ++i)
        if (CValeur* c = curpos->GetElement(i)) c->SetValeur(m_modal.valeursAxes[size_t(i)]);
    return axes;
}

// The order matters: the plane is applied to the programmed values, then pending origins and tool
// length are settled in the channel, and only then is the tool added with that channel's state.
// The machine state and the motion record take the final position.
void CUlvo::SetCurPos()
{
    // Work plane to the machine's frame for the principal axis registers.
    const int n = int(m_modal.valeursProgrammees.size());
    double p[3];
    for (int k = 0; k < 3; ++k) {
        const int r = m_modal.axesPrincipaux[k];
        p[k] = r >= 0 && r < n ? m_modal.valeursProgrammees[size_t(r)] : 0.0;
    }
    // The programmed values are overwritten with their machine-frame equivalents, so they must
    // hold work-plane values on entry. With the identity and a plane origin of 10, a programmed 10
    // becomes 20.
    Transforme(p, m_modal.mtrx, m_modal.mtrxOrigine);
    for (int k = 0; k < 3; ++k)
        if (m_modal.axesPrincipaux[k] >= 0 && m_modal.axesPrincipaux[k] < n)
            m_modal.valeursProgrammees[size_t(m_modal.axesPrincipaux[k])] = p[k];

    // Origins of the registers that carry channel axes.
    NCEtatCanal* canal = GetEtatCanal();
    bool origine = false;
    // Origin shifts are added to this copy only, which becomes the machine position; the
    // programmed values do not receive them here.
    std::vector<double> machine(m_modal.valeursProgrammees);
    const int axes = int(m_modal.valeursAxes.size());
    // The loop counts from 1 because both the axis lookup and the numbers in axesOrigine are
    // 1-based. Axes without a register in range are skipped.
    for (int i = 1; i <= axes; ++i) {
        const int r = m_machine ? m_machine->GetRegistreAxeControleur(m_canal, i) : i - 1;
        if (r < 0 || r >= n) continue;
        if (canal) {
            NCOrigine& o = canal->m_origine;
            if (std::find(m_def.axesOrigine.begin(), m_def.axesOrigine.end(), i) != m_def.axesOrigine.end())
                o.m_registres.Set(UINT(r), true);
            // m_position2 holds the shift waiting to take effect and m_position the one in force.
            // If they are 5 and 0, m_position becomes 5 and a register at 20 is sent as 25. The
            // flag limits the origin record to calls that changed something.
            if (o.m_position.Get(UINT(r)) != o.m_position2.Get(UINT(r))) {
                o.m_position.Set(UINT(r), o.m_position2.Get(UINT(r)));
                origine = true;
            }
            machine[size_t(r)] += o.m_position.Get(UINT(r));
        }
    }
    // One record is added after the loop, holding the whole origin, rather than one for each axis
    // that changed.
    if (origine && m_records && canal) {
        auto* r = static_cast<NCConsult::RecordOrigin*>(m_records->AjouteRecord(NCConsult::ORIGIN));
        r->m_origine = canal->m_origine;
    }

    // The tool-length correction waiting to be settled.
    if (canal && canal->m_pCorrLongueur && canal->m_pCorrLongueur->m_nNumero >= 0 &&
        !canal->m_pCorrLongueur->m_bMemesVecteurs) {
        NCCorrLongueur& c = *canal->m_pCorrLongueur;
        const CValeur* mode = m_def.ElementSysteme(VS_TLCMPMODE);
        bool change = false;
        // With a non-zero TLCMPMODE only the axes listed in axesOrigine take the new correction.
        // With zero, or no numeric value, the else branch takes all three components at once.
        if (mode && mode->IsNumerique() && mode->GetEntier() != 0) {
            bool regle = true;
            float* th[3] = {&c.m_th.x, &c.m_th.y, &c.m_th.z};
            float* val[3] = {&c.m_val.x, &c.m_val.y, &c.m_val.z};
            const float v3[3] = {c.m_v3.x, c.m_v3.y, c.m_v3.z};
            const float v4[3] = {c.m_v4.x, c.m_v4.y, c.m_v4.z};
            for (int k = 0; k < 3; ++k) {
                // GetAxe is treated as 0-based while axesOrigine is 1-based, hence the axe + 1 in
                // the search.
                const int axe = canal->m_triedreLCor.GetAxe(k);
                if (std::find(m_def.axesOrigine.begin(), m_def.axesOrigine.end(), axe + 1) != m_def.axesOrigine.end()) {
                    // The comparison has to precede the two assignments, otherwise the values
                    // would always match and no record would be written.
                    change = change || *th[k] != v3[k] || *val[k] != v4[k];
                    *th[k] = v3[k];
                    *val[k] = v4[k];
                }
                // The correction counts as settled only when all three components agree within
                // 0.001. If one unlisted axis still differs, the flag stays 0 and the next
                // SetCurPos comes back to it.
                regle = regle && std::fabs(*th[k] - v3[k]) <= 0.001f && std::fabs(*val[k] - v4[k]) <= 0.001f;
            }
            c.m_bMemesVecteurs = regle ? 1 : 0;
        } else {
            c.m_th = c.m_v3;
            c.m_val = c.m_v4;
            c.m_bMemesVecteurs = 1;
            change = true;
        }
        if (change && m_records) {
            auto* r = static_cast<NCConsult::RecordCorrLongueur*>(m_records->AjouteRecord(NCConsult::CORR_LONGUEUR));
            r->m_corr = c;
        }
    }

    // The machine position: the registers with the tool added.
    NCMachinePosition programme;
    programme.SetNbRegistres(UINT(n));
    for (int r = 0; r < n; ++r) programme.Set(UINT(r), float(machine[size_t(r)]));
    // This is a reference, so filling courante updates the controller's own current position as
    // well as what is passed on below.
    NCMachinePosition& courante = m_positions[0];
    if (m_machine && canal)
        m_machine->AppliqueOutil(programme, courante, *canal);
    else
        courante = programme;
    if (NCEtatMachine* etat = GetEtatMachine()) etat->GetPosition() = courante;

    // One group motion over every register of the machine.
    if (m_records) {
        auto* r = static_cast<NCConsult::RecordMouvementGroupe*>(m_records->AjouteRecord(NCConsult::GROUPE));
        // The machine's registers: the programmed values keep one slot more than it has.
        const int machine = NombreRegistresMachine();
        // The count is also limited by the position's size, since each value is read from it. With
        // 6 machine registers and 7 in the position, 6 are recorded; if the machine reports none,
        // n takes its place.
        const UINT registres = UINT(std::min(machine > 0 ? machine : n, int(courante.GetNombre())));
        r->Alloue(registres, 1);
        for (UINT i = 0; i < registres; ++i) {
            r->GetRegistres()[i] = int(i);
            r->Valeur(0, i) = courante.Get(i);
        }
        const CValeur* rapide = m_def.ElementSysteme(VS_RAPID);
        // RAPID equal to 1 gives 0, a rapid move; any other value, or none, gives 1.
        r->m_nG = rapide && rapide->IsNumerique() && rapide->GetEntier() == 1 ? 0 : 1;
    }
}

void CUlvo::UpdateCurPos()
{
    // The controller's position takes the machine's.
    if (NCEtatMachine* etat = GetEtatMachine()) m_positions[0] = etat->GetPosition();
    NCEtatCanal* canal = GetEtatCanal();
    const int n = int(m_modal.valeursProgrammees.size());
    if (canal) {
        // Every register's origin shift takes its origin position.
        NCOrigine& origine = canal->m_origine;
        // The shifts must be in force before CalculeCurpos at the end, which subtracts m_position
        // from the programmed values.
        for (UINT r = 0; r < origine.m_position.GetNombre() && r < origine.m_position2.GetNombre(); ++r)
            origine.m_position.Set(r, origine.m_position2.Get(r));
        // Unlike SetCurPos, this marks all n registers without consulting axesOrigine, and the
        // origin record follows whether or not a shift changed.
        for (int r = 0; r < n; ++r) canal->m_origine.m_registres.Set(UINT(r), true);
        if (m_records) {
            auto* r = static_cast<NCConsult::RecordOrigin*>(m_records->AjouteRecord(NCConsult::ORIGIN));
            r->m_origine = canal->m_origine;
        }
        // The correction is settled in full, whatever TLCMPMODE says, before the channel is handed
        // to RetireOutil.
        if (NCCorrLongueur* c = canal->m_pCorrLongueur) {
            c->m_th = c->m_v3;
            c->m_val = c->m_v4;
            c->m_bMemesVecteurs = 1;
            if (m_records) {
                auto* r =
                    static_cast<NCConsult::RecordCorrLongueur*>(m_records->AjouteRecord(NCConsult::CORR_LONGUEUR));
                r->m_corr = *c;
            }
        }
    }
    // The programmed values from the machine position: the tool and the origins taken off.
    NCMachinePosition programme;
    programme.SetNbRegistres(UINT(n));
    // Removing the tool needs both the machine and the channel, the same condition under which
    // SetCurPos adds it; otherwise the position passes through unchanged.
    if (m_machine && canal)
        m_machine->RetireOutil(m_positions[0], programme, *canal);
    else
        programme = m_positions[0];
    // The programmed values keep the origins; CURPOS takes them off.
    for (int r = 0; r < n; ++r) m_modal.valeursProgrammees[size_t(r)] = programme.Get(UINT(r));
    CalculeCurpos();
}

// The machine directory depends on the m_machine in place at the time of the call, so the machine
// has to be set before this runs.
void CUlvo::InitChemins()
{
    m_def.repertoireUtilisateur.SetValeur(GetCheminUtilisateur(REPERTOIRE_CONTROLEURS, "").c_str());
    m_def.repertoireMachine.SetValeur(
        GetCheminUtilisateur(REPERTOIRE_MACHINES, m_machine ? m_machine->GetCinematique().c_str() : "").c_str());
    m_def.repertoireInclusion.SetValeur(GetCheminUtilisateur(REPERTOIRE_ISO, "").c_str());
}
