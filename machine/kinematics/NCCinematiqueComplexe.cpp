/*
 * Gives the solver base class neutral answers, 0 or null, for the operations a solver may leave
 * out, and turns a type code into a new solver. The factory hands that object to its caller and
 * keeps no pointer to it.
 */
#include "machine/kinematics/NCCinematiqueComplexe.h"

#include "machine/kinematics/NCPPPRR.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/NCRRPS.h"
#include "machine/kinematics/NCTricept5.h"

NCCinematiqueComplexe::~NCCinematiqueComplexe() = default;

int NCCinematiqueComplexe::ModeleDirect(NCMachinePosition&, NCMachinePosition&) { return 0; }

int NCCinematiqueComplexe::VerifieSingularites(const NCRepere3D&, const NCRepere3D&, const NCRepere3D&, float&, float)
{
    return 0;
}

NCRRPS* NCCinematiqueComplexe::GetSolveurRRPS(const int*) { return nullptr; }

NCRRP* NCCinematiqueComplexe::GetSolveurRRP(const int*) { return nullptr; }

NCCinematiqueComplexe* CreeCinematiqueComplexe(NCMachine* machine, int type)
{
    switch (type) {
    case NCCinematiqueComplexe::TYPE_Tricept5: return new NCTricept5(machine);
    case NCCinematiqueComplexe::TYPE_RRPS: return new NCRRPS(machine);
    case NCCinematiqueComplexe::TYPE_PPPRR: return new NCPPPRR(machine);
    case NCCinematiqueComplexe::TYPE_RRP: return new NCRRP(machine);
    // Code 2 has no solver, so it ends here too.
    default: return nullptr;
    }
}
