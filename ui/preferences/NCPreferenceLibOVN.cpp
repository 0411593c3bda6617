#include "ui/preferences/NCPreferenceLibOVN.h"

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGammeTolerance.h"
#include "tools/library/NCOutilLib.h"

NCPreferenceLibOVN::NCPreferenceLibOVN()
    : m_pSimulation(new NCGammeSimulation), m_pTolerance(new NCGammeTolerance), m_pOutilLib(new NCOutilLib)
{
}

NCPreferenceLibOVN::~NCPreferenceLibOVN()
{
    delete m_pSimulation;
    delete m_pTolerance;
    delete m_pOutilLib;
}

int NCPreferenceLibOVN::Echange(NCFile& fichier)
{
    NCPreferenceLib::Echange(fichier);
    fichier.SautLignes(2);
    fichier.EchangeSection("simulation");
    m_pSimulation->Echange(fichier);
    fichier.SautLignes(2);
    fichier.EchangeSection("tolerance");
    m_pTolerance->Echange(fichier);
    fichier.SautLignes(2);
    fichier.EchangeSection("info programme");
    m_infoProgramme.Echange(fichier);
    return 4;
}

int NCPreferenceLibOVN::SauveSous(const CString& nom) { return NCFile::SauveSous(nom); }
