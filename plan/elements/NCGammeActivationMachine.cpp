/*
 * Exchanges the base keys first, then the machine index, in either direction.
 */
#include "plan/elements/NCGammeActivationMachine.h"

#include "core/files/NCFile.h"

int NCGammeActivationMachine::Echange(NCFile& fichier)
{
    NCGammeElement::Echange(fichier);
    fichier.EchangeEntier("indice machine", m_nIndiceMachine);
    return 4;
}
