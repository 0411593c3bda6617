/*
 * Returns a label to the state it has when just constructed.
 */
#include "machine/state/NCEtiquetteMesure.h"

void NCEtiquetteMesure::Vide()
{
    m_texte.Empty();
    m_texte2.Empty();
    m_bRepere = false;
    m_repere = NCRepere3D();
}
