/*
 * Exchanges the base keys, then the placement's, whose result is the answer.
 */
#include "plan/elements/NCGammeElementMep.h"

NCGammeElementMep::NCGammeElementMep(int type, bool fichier) : NCGammeElement(type, CATEGORIE_OBJET, fichier) {}

int NCGammeElementMep::Echange(NCFile& fichier)
{
    NCGammeElement::Echange(fichier);
    return m_mep.Echange(fichier);
}
