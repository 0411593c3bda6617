#include "plan/elements/NCGammeSauvegarde.h"

#include "core/files/NCFile.h"

int NCGammeSauvegarde::Echange(NCFile& fichier)
{
    int resultat = NCGammeReference::Echange(fichier);
    fichier.EchangeChaine("nom sauvegarde", m_sNomSauvegarde);
    unsigned int type = unsigned(m_nTypeSauvegarde);
    if (fichier.EchangeNonSigne("type sauvegarde", type) == 4) m_nTypeSauvegarde = int(type);
    return resultat;
}
