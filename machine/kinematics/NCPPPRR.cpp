/*
 * Computes the register values that bring the head of a machine with three linear and two rotary
 * axes onto a target frame. Init binds the entities and must succeed first. Resout then finds up
 * to two pairs of angles that align the head's Z axis with the target's, and Solution works out
 * the linear travels for each pair, since turning the head also moves its origin.
 */
#include "machine/kinematics/NCPPPRR.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCMachinePosition.h"

bool NCPPPRR::Init(const int* valeurs, int nombre)
{
    if (m_bInitialise) return true;
    if (!valeurs || nombre < 6) return false;
    return Init(valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4], valeurs[5]);
}

bool NCPPPRR::Init(int r1, int r2, int r3, int r4, int r5, int tete)
{
    if (m_bInitialise) return true;
    if (!m_pMachine) return false;
    const int registres[5] = {r1, r2, r3, r4, r5};
    NCMachineEntite* e[6];
    // Entities are gathered in a local array, so a failure at any of them leaves m_e and
    // m_bInitialise unchanged.
    for (int i = 0; i < 5; ++i) {
        e[i] = NCRRP::EntitePlate(*m_pMachine, registres[i], i < 3 ? NCLiaison::TRANSLATION : NCLiaison::ROTATION);
        if (!e[i]) return false;
    }
    e[5] = m_pMachine->GetEntite(tete);
    if (!e[5] || e[5]->GetType() != 2) return false;
    for (int i = 0; i < 6; ++i) m_e[i] = e[i];
    m_bInitialise = true;
    return true;
}

int NCPPPRR::Resout(NCMachinePosition&) { return 0; }

bool NCPPPRR::Solution(NCMachinePosition& p, const NCRepere3D& cible, float a, float b, float solution[5])
{
    // The angles cross over: a belongs to e5 and b to e4, in the order Resout passes the two
    // directions to ResoutDeuxRotations.
    const float angle4 = b * NCRadiansVersDegres;
    const float angle5 = a * NCRadiansVersDegres;
    // Both angles must be in the position before the link frames below are read from it.
    p.Set(UINT(m_e[3]->GetRegistre()), angle4);
    p.Set(UINT(m_e[4]->GetRegistre()), angle5);
    // The head after the two rotations; the linear axes bring its origin onto the target.
    const NCRepere3D l4 = m_e[3]->GetLiaison().GetRepere(p, m_e[3]->GetRegistre());
    const NCRepere3D l5 = m_e[4]->GetLiaison().GetRepere(p, m_e[4]->GetRegistre());
    const NCRepere3D g = l4 * (l5 * m_e[5]->GetLiaison().GetRepereFixe());
    const NCVecteur3D m = cible.GetOrigine() - g.GetOrigine();
    NCMatrice33 d;
    d.SetLignes(m_e[0]->GetLiaison().GetDirection(), m_e[1]->GetLiaison().GetDirection(),
                m_e[2]->GetLiaison().GetDirection());
    // The inverse turns the missing displacement into one travel per linear axis; three directions
    // lying in one plane have no inverse.
    NCMatrice33 inverse;
    if (!d.CalculeInverse(inverse)) return false;
    const NCVecteur3D k = inverse * m;
    if (!std::isfinite(k.x) || !std::isfinite(k.y) || !std::isfinite(k.z)) return false;
    solution[0] = k.x;
    solution[1] = k.y;
    solution[2] = k.z;
    solution[3] = angle4;
    solution[4] = angle5;
    return true;
}

// When 0 is returned neither array has been written, but the rotary registers of p may already
// have changed.
int NCPPPRR::Resout(NCMachinePosition& p, const NCRepere3D& cible, float solution1[5], float solution2[5])
{
    if (!m_bInitialise || !m_pMachine) return 0;
    NCMachine& machine = *m_pMachine;
    NCMachineEntite* support = machine.GetEntite(m_e[0]->GetParentId());
    if (!support) return 0;
    NCMachinePosition zero;
    zero.SetNbRegistres(UINT(machine.GetNbRegistres()));
    // The head at zero, seen from the carrier of the linear axes.
    const NCRepere3D tete =
        machine.GetRepereEntite(support, p).InverseOrthonorme() * machine.GetRepereEntite(m_e[5], zero);
    float a[2], b[2];
    int n = 0;
    ResoutDeuxRotations(m_e[4]->GetLiaison().GetDirection(), m_e[3]->GetLiaison().GetDirection(), tete.GetAxeZ(),
                        cible.GetAxeZ(), a[0], b[0], a[1], b[1], n);
    if (n == 0) return 0;
    if (!Solution(p, cible, a[0], b[0], solution1)) return 0;
    // A second solution that fails is dropped and the first one is kept.
    if (n == 2 && !Solution(p, cible, a[1], b[1], solution2)) n = 1;
    // With a single solution both arrays receive it, so solution2 holds defined values for the
    // offset step below.
    if (n == 1)
        for (int i = 0; i < 5; ++i) solution2[i] = solution1[i];
    // Registers hold the axis value less the link's offset: an angle of 90 with an offset of 10 is
    // returned as 80.
    for (int i = 0; i < 5; ++i) {
        const float decalage = m_e[i]->GetLiaison().GetDecalage(0);
        solution1[i] -= decalage;
        solution2[i] -= decalage;
    }
    return n;
}
