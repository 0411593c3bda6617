/*
 * Solves an arm of two rotations and one extension so that its end point meets the point carried
 * by its anchor. Init finds the entities and measures the arm once; each Resout then compares that
 * reference vector with the one wanted, sets the extension from the difference in length and the
 * rotations from the difference in direction. The measuring and solving steps are static and keep
 * no state, so another kinematic class can run them on its own entities.
 */
#include "machine/kinematics/NCRRP.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/ReperesMachine.h"
#include "machine/state/NCMachinePosition.h"

NCMachineEntite* NCRRP::EntitePlate(NCMachine& machine, int r, int type)
{
    NCMachineEntite* e = machine.GetEntiteRegistre(r);
    if (!e || e->GetType() != 0) return nullptr;
    if (type >= 0 && int(e->GetLiaison().GetType()) != type) return nullptr;
    return e;
}

// The sign tells whether a positive travel of e3 lengthens the arm. With centres 500 apart along
// +Z and e3 directed along -Z, longueur is 500 and sens is -1.
void NCRRP::MesureBras(NCMachineEntite* e1, NCMachineEntite* e3, NCMachineEntite* bout, float& longueur, int& sens)
{
    NCVecteur3D u = bout->GetLiaison().GetCentre() - e1->GetLiaison().GetCentre();
    // The length must be taken before Normalise reduces u to a unit vector.
    longueur = u.Norme();
    u.Normalise();
    sens = u.ProduitScalaire(e3->GetLiaison().GetDirection()) > 0.0f ? 1 : -1;
}

bool NCRRP::Init(const int* valeurs, int nombre)
{
    if (m_bInitialise) return true;
    if (!valeurs || nombre < 4) return false;
    return Init(valeurs[0], valeurs[1], valeurs[2], valeurs[3]);
}

bool NCRRP::Init(int r1, int r2, int r3, int r4)
{
    if (m_bInitialise) return true;
    if (!m_pMachine) return false;
    NCMachineEntite* e1 = EntitePlate(*m_pMachine, r1, NCLiaison::ROTATION);
    NCMachineEntite* e2 = EntitePlate(*m_pMachine, r2, NCLiaison::ROTATION);
    NCMachineEntite* e3 = EntitePlate(*m_pMachine, r3, NCLiaison::TRANSLATION);
    NCMachineEntite* e4 = EntitePlate(*m_pMachine, r4, -1);
    if (!e1 || !e2 || !e3 || !e4) return false;
    m_e[0] = e1;
    m_e[1] = e2;
    m_e[2] = e3;
    m_e[3] = e4;
    MesureBras(e1, e3, e4, m_fLongueurReference, m_nSens);
    m_fLongueur = m_fLongueurReference;
    m_bInitialise = true;
    return true;
}

int NCRRP::ResoutBras(NCMachine& machine, NCMachineEntite* e1, NCMachineEntite* e2, NCMachineEntite* e3,
                      NCMachineEntite* bout, float longueurReference, int sens, NCMachinePosition& p, float& longueur)
{
    // r carries the foot of the arm and s is the part its end point is anchored to; without both,
    // nothing is written.
    NCMachineEntite* r = machine.GetEntite(e1->GetParentId());
    NCMachineEntite* s = machine.GetEntite(bout->GetAncrageId());
    if (!r || !s) return 0;
    NCMachinePosition zero;
    zero.SetNbRegistres(UINT(machine.GetNbRegistres()));
    // The anchor's frame brought back to where it is with the arm's carrier at zero.
    const NCRepere3D retour = machine.GetRepereEntite(r, zero) * machine.GetRepereEntite(r, p).InverseOrthonorme();
    const NCRepere3D ancre = retour * machine.GetRepereEntite(s, p);

    const NCVecteur3D c1 = e1->GetLiaison().GetCentre();
    const NCVecteur3D c4 = bout->GetLiaison().GetCentre();
    // u0 is the arm from foot to end point as defined, w the arm needed to reach the anchored
    // point.
    NCVecteur3D u0 = c4 - c1;
    NCVecteur3D w = ancre.TransformePoint(c4) - c1;
    const float r3 = e3->GetLiaison().GetDecalage(0);
    // With a reference of 500, a wanted length of 620, sens 1 and an offset of 20, the register
    // gets 120 - 20 = 100.
    p.Set(UINT(e3->GetRegistre()), (w.Norme() - u0.Norme()) * float(sens) - r3);

    int resolu = 0;
    // Only the directions matter from here on; the norms were needed by the extension above.
    u0.Normalise();
    w.Normalise();
    // Both axes are taken with the machine at zero, the state in which u0 and w are expressed.
    const NCLiaison l1 = CreeLiaisonPlacee(machine, zero, e1);
    const NCLiaison l2 = CreeLiaisonPlacee(machine, zero, e2);
    float a[2], b[2];
    int n = 0;
    ResoutDeuxRotations(l2.GetDirection(), l1.GetDirection(), u0, w, a[0], b[0], a[1], b[1], n);
    if (n > 0) {
        // The current registers are read before they are overwritten: they decide both the turn
        // and the choice of solution.
        const float p1 = p.Get(UINT(e1->GetRegistre()));
        const float p2 = p.Get(UINT(e2->GetRegistre()));
        for (int k = 0; k < 2; ++k) {
            RapprocheAngle(p1 * NCDegresVersRadians, b[k]);
            RapprocheAngle(p2 * NCDegresVersRadians, a[k]);
            a[k] *= NCRadiansVersDegres;
            b[k] *= NCRadiansVersDegres;
        }
        // The solution with the smaller total rotation wins. From p1 = 10 and p2 = 20, the pair b
        // = 12, a = 25 costs 7 and beats b = 190, a = -25, which costs 225. A tie takes the
        // second.
        const float s1 = std::fabs(p2 - a[0]) + std::fabs(p1 - b[0]);
        const float s2 = std::fabs(p2 - a[1]) + std::fabs(p1 - b[1]);
        const int k = s2 > s1 ? 0 : 1;
        p.Set(UINT(e1->GetRegistre()), b[k] - e1->GetLiaison().GetDecalage(0));
        p.Set(UINT(e2->GetRegistre()), a[k] - e2->GetLiaison().GetDecalage(0));
        resolu = 1;
    }
    // Runs even when the rotations failed, since the extension was written anyway; the example
    // above gives 500 + (100 + 20) = 620 again.
    longueur = longueurReference + float(sens) * (p.Get(UINT(e3->GetRegistre())) + r3);
    return resolu;
}

int NCRRP::Resout(NCMachinePosition& position)
{
    if (!m_bInitialise || !m_pMachine) return 0;
    return ResoutBras(*m_pMachine, m_e[0], m_e[1], m_e[2], m_e[3], m_fLongueurReference, m_nSens, position,
                      m_fLongueur);
}

NCRRP* NCRRP::GetSolveurRRP(const int*) { return this; }
