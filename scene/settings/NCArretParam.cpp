/*
 * Passes the nine stop settings to or from an NCFile, one text key each, with a line skipped first
 * only when writing.
 */
#include "scene/settings/NCArretParam.h"

#include "core/files/NCFile.h"

int NCArretParam::Echange(NCFile& fichier)
{
    if (fichier.IsEcriture()) fichier.SautLignes(1);
    fichier.EchangeBooleen("arret chg_outil", m_bChangementOutil);
    fichier.EchangeBooleen("arret arret_code", m_bArretCode);
    fichier.EchangeChaine("arret val_code", m_sCode);
    fichier.EchangeBooleen("arret b_mot_entier", m_bMotEntier);
    fichier.EchangeBooleen("arret b_step_bloc", m_bPasBloc);
    fichier.EchangeNonSigne("arret val_step_bloc", m_nPasBloc);
    fichier.EchangeBooleen("arret b_step_alarme", m_bPasAlarme);
    fichier.EchangeNonSigne("arret val_step_alarme", m_nPasAlarme);
    fichier.EchangeBooleen("arret Volume Limite Rupture", m_bVolumeLimite);
    // Returns 4 in all cases; the results of the single exchanges are not passed on.
    return 4;
}
