#include "plan/process/NCGammeTolerance.h"

#include "core/files/EchangesStricts.h"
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
    // A tolerance that is no finite number is a read error of its key; the value stays.
    EchangeReelStrict(fichier, "TolOutilEbauche", m_fEbauche);
    EchangeReelStrict(fichier, "TolOutilSemiFinition", m_fSemiFinition);
    EchangeReelStrict(fichier, "TolOutilFinition", m_fFinition);
    EchangeReelStrict(fichier, "TolDellow", m_fDellow);
    fichier.EchangeBooleen("filtre_traj", m_bFiltreTrajectoire);
}
