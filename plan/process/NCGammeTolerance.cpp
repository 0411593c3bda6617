#include "plan/process/NCGammeTolerance.h"

#include "core/files/NCFile.h"
#include "core/preferences/NCTolDefautLib.h"

NCGammeTolerance::NCGammeTolerance()
{
    InitToleranceDefaut(m_fEbauche, 0);
    InitToleranceDefaut(m_fSemiFinition, 1);
    InitToleranceDefaut(m_fFinition, 2);
    InitToleranceDefaut(m_fDellow, 4);
}

void NCGammeTolerance::Echange(NCFile& fichier)
{
    fichier.EchangeReel("TolOutilEbauche", m_fEbauche);
    fichier.EchangeReel("TolOutilSemiFinition", m_fSemiFinition);
    fichier.EchangeReel("TolOutilFinition", m_fFinition);
    fichier.EchangeReel("TolDellow", m_fDellow);
    fichier.EchangeBooleen("filtre_traj", m_bFiltreTrajectoire);
}
