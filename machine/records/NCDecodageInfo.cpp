/*
 * Gives the decoding state its starting values, at construction and at each later call of
 * Reinitialise.
 */
#include "machine/records/NCDecodageInfo.h"

NCDecodageInfo::NCDecodageInfo() { Reinitialise(); }

NCDecodageInfo::~NCDecodageInfo() { m_blocs.Vide(); }

void NCDecodageInfo::Reinitialise()
{
    m_nCompteurs[0] = m_nCompteurs[1] = 0;
    m_blocs.Vide();
    for (int& m : m_marqueurs) m = -1;
    for (int& v : m_valeurs) v = 0;
}
