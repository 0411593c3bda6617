/*
 * Passes each saved step setting to the file under its key; the debug flag and the step range stay
 * out.
 */
#include "plan/current/NCParamPas.h"

#include "core/files/NCFile.h"

int NCParamPas::Echange(NCFile& fichier)
{
    fichier.EchangeNonSigne("step type", m_nType);
    fichier.EchangeBooleen("step open prog", m_bOuvreProgramme);
    fichier.EchangeEntier("step ligne pas", m_nPasLigne);
    fichier.EchangeEntier("step mvt pas", m_nPasMouvement);
    fichier.EchangeBooleen("step dynamique", m_bDynamique);
    return 0;
}
