/*
 * Places links and solves rotary angles for a machine at a given register position. Both functions
 * start from the entity frames that the machine computes for that position. The first carries a
 * copy of a link into the base frame; the second reads two axes and the tool direction with both
 * rotary registers at zero, expresses them in the table's frame and hands them to
 * ResoutDeuxRotations.
 */
#include "machine/model/ReperesMachine.h"

#include "core/geometry/NCRepere3D.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/state/NCMachinePosition.h"

NCLiaison CreeLiaisonPlacee(NCMachine& machine, NCMachinePosition& position, NCMachineEntite* entite)
{
    // Working on a copy leaves the machine's own link as it was.
    NCLiaison liaison = entite->GetLiaison();
    NCMachineEntite* base = machine.GetEntiteBase();
    const NCRepere3D versBase = base ? base->GetLiaison().GetRepereFixe().InverseOrthonorme() : NCRepere3D::Identite;
    NCRepere3D m = versBase * machine.GetRepereEntite(entite, position);
    // With M the entity's frame and F the link's fixed frame, m becomes M * F^-1. Applying m to F
    // then gives M back; without this step F would count twice.
    if (entite->IsTable() || entite->IsTete()) m = m * liaison.GetRepereFixe().InverseOrthonorme();
    liaison.Transforme(m);
    return liaison;
}

void AnglesDeuxAxesRotatifs(NCMachine& machine, NCMachinePosition& position, int tete, int table, int registreA,
                            int registreB, const NCVecteur3D& axeVoulu, float& a1, float& b1, float& a2, float& b2,
                            int& nombre)
{
    a1 = b1 = a2 = b2 = 0.0f;
    nombre = 0;
    // A register the machine does not have cannot be one of its rotary axes.
    const int n = machine.GetNbRegistres();
    if (registreA >= n || registreB >= n) throw NCMachineException(1);
    // A scratch position of the calling thread: no allocation once it is large enough, and
    // no state shared between threads that read the same machine.
    thread_local NCMachinePosition p;
    p = position;
    // With both registers at zero the angles found are register values, not increments from the
    // present position. The other registers keep their positions.
    if (registreA >= 0) p.Set(UINT(registreA), 0.0f);
    if (registreB >= 0) p.Set(UINT(registreB), 0.0f);
    NCChaineTable2Head chaine(&machine);
    if (!machine.GetChaineTable2Head(table, tete, chaine)) return;

    // A rotary axis on the table side turns the table under the tool: its direction counts
    // reversed.
    int trouves = 0, indiceA = -1, indiceB = -1;
    float signeA = 0.0f, signeB = 0.0f;
    for (UINT k = 0; k < chaine.GetNombre(); ++k) {
        NCMachineEntite* e = chaine.GetEntiteIndice(k);
        const int r = e->GetRegistre();
        if (r != registreA && r != registreB) continue;
        // The chain runs from table to head, so depth falls towards the common ancestor and then
        // rises. On the five-axis mill of MachineEssai.h, C follows the deeper table and gets -1,
        // while B follows the shallower Z and gets +1.
        const float signe = k > 0 && chaine.GetEntiteIndice(k - 1)->GetProfondeur() < e->GetProfondeur() ? 1.0f : -1.0f;
        ++trouves;
        if (r == registreA && indiceA < 0) {
            indiceA = int(k);
            signeA = signe;
        } else if (r == registreB && indiceB < 0) {
            indiceB = int(k);
            signeB = signe;
        }
    }
    // Each match is counted, so a register that drives two entities of the chain is refused just
    // like one that is absent from it.
    if (trouves != 2 || indiceA < 0 || indiceB < 0) throw NCMachineException(1);

    const NCRepere3D repereTable = machine.GetRepereEntite(chaine.GetEntiteIndice(0), p);
    const NCRepere3D repereTete = machine.GetRepereEntite(chaine.GetEntiteIndice(chaine.GetNombre() - 1), p);
    NCRepere3D versTable;
    try {
        versTable = repereTable.Inverse();
    } catch (int) {
        throw NCMachineException(2);
    }
    const NCVecteur3D outil = (versTable * repereTete).GetAxeZ();
    NCVecteur3D dA, dB;
    if (!machine.GetDirectionAxe(p, registreA, NCLiaison::ROTATION, dA) ||
        !machine.GetDirectionAxe(p, registreB, NCLiaison::ROTATION, dB))
        throw NCMachineException(1);
    // The solver needs the axes, the tool and the wanted direction in one frame, that of the
    // table.
    dA = versTable.TourneVecteur(dA) * signeA;
    dB = versTable.TourneVecteur(dB) * signeB;
    // The axis nearer the head turns first.
    if (indiceB >= indiceA)
        ResoutDeuxRotations(dB, dA, outil, axeVoulu, b1, a1, b2, a2, nombre);
    else
        ResoutDeuxRotations(dA, dB, outil, axeVoulu, a1, b1, a2, b2, nombre);
}
