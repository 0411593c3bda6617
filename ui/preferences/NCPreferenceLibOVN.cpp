#include "ui/preferences/NCPreferenceLibOVN.h"

#include <cmath>
#include <utility>

#include "core/files/NCFile.h"
#include "core/preferences/NCTolDefautLib.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGammeTolerance.h"
#include "tools/library/NCOutilLib.h"

namespace {

// A tolerance of the file that is no finite number (a file written before the page refused
// "nan" and "inf") is read as the default of its kind: no bound holds it, and every tool
// facetted with it would fail.
void RemplaceNonFinies(NCGammeTolerance& t)
{
    const std::pair<float*, int> valeurs[] = {
        {&t.m_fEbauche, 0}, {&t.m_fSemiFinition, 1}, {&t.m_fFinition, 2}, {&t.m_fDellow, 4}};
    for (const auto& [valeur, genre] : valeurs)
        if (!std::isfinite(*valeur)) InitToleranceDefaut(*valeur, genre);
}

} // namespace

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
    if (fichier.IsLecture()) RemplaceNonFinies(*m_pTolerance);
    fichier.SautLignes(2);
    fichier.EchangeSection("info programme");
    m_infoProgramme.Echange(fichier);
    return 4;
}

int NCPreferenceLibOVN::SauveSous(const CString& nom) { return NCFile::SauveSous(nom); }
