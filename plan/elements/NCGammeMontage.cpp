/*
 * Exchanges a mounting's reference keys and then its table number, which keeps its present value
 * when the key cannot be read.
 */
#include "plan/elements/NCGammeMontage.h"

#include "core/files/NCFile.h"

int NCGammeMontage::Echange(NCFile& fichier)
{
    int resultat = NCGammeReference::Echange(fichier);
    unsigned int table = unsigned(m_nTable);
    if (fichier.EchangeNonSigne("Numero de Table", table) == 4) m_nTable = int(table);
    return resultat;
}
