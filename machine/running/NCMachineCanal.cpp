#include "machine/running/NCMachineCanal.h"

NCMachineCanal::NCMachineCanal(NCMachineMove* machine, int numero)
    : m_pMachine(machine), m_nNumero(numero), m_pTolerances(new NCToleranceMachine)
{
}

NCMachineCanal::~NCMachineCanal() { delete m_pTolerances; }
