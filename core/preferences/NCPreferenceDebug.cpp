/*
 * Passes thirteen switches one after another through the NCFile, which reads or writes them
 * according to its own direction, so a single method serves loading and saving. m_bSwitch3 and
 * m_bRegistresAxes do not take part, so a load leaves them as the object already had them.
 */
#include "core/preferences/NCPreferenceDebug.h"

#include "core/files/NCFile.h"

void NCPreferenceDebug::Echange(NCFile& fichier)
{
    // The strings are the names stored on disk: a renamed key would no longer match files already
    // written.
    fichier.EchangeBooleen("affichage head table", m_bAffichageHeadTable);
    fichier.EchangeBooleen("m_affichage_points_utiles", m_bAffichagePointsUtiles);
    fichier.EchangeBooleen("m_calcul_objet_revol", m_bCalculObjetRevol);
    fichier.EchangeBooleen("m_record_brut", m_bRecordBrut);
    fichier.EchangeBooleen("m_record_bride", m_bRecordBride);
    fichier.EchangeBooleen("m_record_vitesse", m_bRecordVitesse);
    fichier.EchangeBooleen("m_record_coord_prog", m_bRecordCoordProg);
    fichier.EchangeBooleen("m_record_correction", m_bRecordCorrection);
    fichier.EchangeBooleen("m_record_rtcp", m_bRecordRtcp);
    fichier.EchangeBooleen("m_record_triedre", m_bRecordTriedre);
    fichier.EchangeBooleen("m_record_origine", m_bRecordOrigine);
    fichier.EchangeBooleen("m_record_coord_piece", m_bRecordCoordPiece);
    fichier.EchangeBooleen("m_record_plan_incline", m_bRecordPlanIncline);
}
