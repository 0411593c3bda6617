/*
 * Sets up the toolpath display settings and exchanges them with a file under fixed keys; the tool,
 * tag, phase and program flag lists are not among those keys.
 */
#include "plan/current/NCParamTrajectoire.h"

#include "core/files/NCFile.h"

NCParamTrajectoire::NCParamTrajectoire()
{
    for (UINT i = 0; i < 50; ++i) *m_programmes.Element(i) = true;
}

void NCParamTrajectoire::RemplitVisibles(bool visible)
{
    // The bound is read before Element touches the list, so it stays fixed during the loop. It is
    // the capacity, not the count, so flags not yet set take the value too.
    const UINT capacite = m_outils.Capacite();
    for (UINT i = 0; i < capacite; ++i) *m_outils.Element(i) = visible;
}

int NCParamTrajectoire::Echange(NCFile& fichier)
{
    fichier.EchangeNonSigne("m_traj_affichage", m_nAffichage);
    fichier.EchangeBooleen("m_traj_corr", m_bCorrige);
    fichier.EchangeBooleen("m_affiche_fleches", m_bFleches);
    fichier.EchangeReel("m_dist_entre_fleches", m_fDistanceFleches);
    fichier.EchangeBooleen("m_use_outil_courant", m_bOutilCourant);
    fichier.EchangeBooleen("m_use_position_courante", m_bPositionCourante);
    fichier.EchangeBooleen("m_affichage_sans_outil", m_bSansOutil);
    fichier.EchangeBooleen("m_entre_g0", m_bEntreG0);
    fichier.EchangeBooleen("m_afficher_g0", m_bAfficheG0);
    fichier.EchangeObjet("m_deb", m_debut);
    fichier.EchangeObjet("m_fin", m_fin);
    fichier.EchangeBooleen("m_deb_actif", m_bDebutActif);
    fichier.EchangeBooleen("m_fin_actif", m_bFinActif);
    return 0;
}
