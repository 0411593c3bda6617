/*
 * Solves an arm with two rotations, an extension and a wrist of three rotary axes. Resout first
 * places the arm through NCRRP::ResoutBras, then turns e4 and e5 so that the axis of e6 keeps its
 * direction relative to the anchor. The order matters, because the wrist angles are computed from
 * the arm's new position.
 */
#include "machine/kinematics/NCRRPS.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCMachinePosition.h"

bool NCRRPS::Init(const int* valeurs, int nombre)
{
    if (m_bInitialise) return true;
    if (!valeurs || nombre < 6) return false;
    return Init(valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4], valeurs[5]);
}

bool NCRRPS::Init(int r1, int r2, int r3, int r4, int r5, int r6)
{
    if (m_bInitialise) return true;
    if (!m_pMachine) return false;
    const int registres[6] = {r1, r2, r3, r4, r5, r6};
    NCMachineEntite* e[6];
    // Index 2 is the extension; the five others must be rotations.
    for (int i = 0; i < 6; ++i) {
        const int type = i == 2 ? NCLiaison::TRANSLATION : NCLiaison::ROTATION;
        e[i] = NCRRP::EntitePlate(*m_pMachine, registres[i], type);
        if (!e[i]) return false;
    }
    for (int i = 0; i < 6; ++i) m_e[i] = e[i];
    // The arm is measured up to e6, the same end point that Resout hands to ResoutBras.
    NCRRP::MesureBras(e[0], e[2], e[5], m_fLongueurReference, m_nSens);
    m_fLongueur = m_fLongueurReference;
    m_bInitialise = true;
    return true;
}

int NCRRPS::Resout(NCMachinePosition& p)
{
    if (!m_bInitialise || !m_pMachine) return 0;
    NCMachine& machine = *m_pMachine;
    // On failure the wrist registers stay as they were, though the arm's linear register may
    // already have been rewritten.
    if (!NCRRP::ResoutBras(machine, m_e[0], m_e[1], m_e[2], m_e[5], m_fLongueurReference, m_nSens, p, m_fLongueur))
        return 0;
    // The wrist turns so that the third axis follows the anchor, seen from the end of the arm.
    NCMachineEntite* ancre = machine.GetEntite(m_e[5]->GetAncrageId());
    // ancre cannot be null here: ResoutBras looked up the same identifier and returns 0 when it
    // finds nothing.
    const NCRepere3D vu = machine.GetRepereEntite(m_e[2], p).InverseOrthonorme() * machine.GetRepereEntite(ancre, p);
    const NCVecteur3D u = m_e[5]->GetLiaison().GetDirection();
    // The axis is rotated as a direction, so the distance to the anchor plays no part.
    const NCVecteur3D t = vu.TourneVecteur(u);
    float a[2], b[2];
    int n = 0;
    ResoutDeuxRotations(m_e[4]->GetLiaison().GetDirection(), m_e[3]->GetLiaison().GetDirection(), u, t, a[0], b[0],
                        a[1], b[1], n);
    if (n > 0) {
        const float p4 = p.Get(UINT(m_e[3]->GetRegistre()));
        const float p5 = p.Get(UINT(m_e[4]->GetRegistre()));
        for (int k = 0; k < 2; ++k) {
            RapprocheAngle(p4 * NCDegresVersRadians, b[k]);
            RapprocheAngle(p5 * NCDegresVersRadians, a[k]);
            a[k] *= NCRadiansVersDegres;
            b[k] *= NCRadiansVersDegres;
        }
        // As for the arm, the pair needing the least total rotation from the current registers is
        // kept, the second on a tie.
        const float s1 = std::fabs(p4 - b[0]) + std::fabs(p5 - a[0]);
        const float s2 = std::fabs(p4 - b[1]) + std::fabs(p5 - a[1]);
        const int k = s2 > s1 ? 0 : 1;
        // Only e4 and e5 are written; the register of e6 keeps its value.
        p.Set(UINT(m_e[3]->GetRegistre()), b[k] - m_e[3]->GetLiaison().GetDecalage(0));
        p.Set(UINT(m_e[4]->GetRegistre()), a[k] - m_e[4]->GetLiaison().GetDecalage(0));
    }
    return 1;
}

NCRRPS* NCRRPS::GetSolveurRRPS(const int*) { return this; }
