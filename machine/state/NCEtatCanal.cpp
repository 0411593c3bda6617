#include "machine/state/NCEtatCanal.h"

#include "machine/state/NCFiltreRecords.h"

NCEtatCanal::NCEtatCanal() : m_pCorrLongueur(new NCCorrLongueur) {}

NCEtatCanal::NCEtatCanal(const NCEtatCanal& autre) : NCEtatCanal() { *this = autre; }

NCEtatCanal::~NCEtatCanal() { delete m_pCorrLongueur; }

void NCEtatCanal::CopieMembres(const NCEtatCanal& autre, bool origine, bool /*variables*/)
{
    m_nCanal = autre.m_nCanal;
    m_nMainLigne = autre.m_nMainLigne;
    m_nProgramme = autre.m_nProgramme;
    m_nLigne = autre.m_nLigne;
    m_nMouvement = autre.m_nMouvement;
    m_flag = autre.m_flag;
    m_triedrePrincipal = autre.m_triedrePrincipal;
    m_triedreCir = autre.m_triedreCir;
    m_triedreLCor = autre.m_triedreLCor;
    m_triedreRCor = autre.m_triedreRCor;
    m_position = autre.m_position;
    m_nCercleG = autre.m_nCercleG;
    m_centre = autre.m_centre;
    m_fRayon = autre.m_fRayon;
    m_debut = autre.m_debut;
    m_fin = autre.m_fin;
    m_axe = autre.m_axe;
    m_nTours = autre.m_nTours;
    m_fCercleValeur = autre.m_fCercleValeur;
    m_planIncline = autre.m_planIncline;
    m_planInclineInverse = autre.m_planInclineInverse;
    m_bRtcp = autre.m_bRtcp;
    m_nModeRtcp = autre.m_nModeRtcp;
    m_pConfigRtcp = autre.m_pConfigRtcp;
    m_nTete = autre.m_nTete;
    m_nTeteTrajectoire = autre.m_nTeteTrajectoire;
    m_nTable = autre.m_nTable;
    m_nTableTrajectoire = autre.m_nTableTrajectoire;
    m_nMoteurPilote = autre.m_nMoteurPilote;
    if (origine) m_origine = autre.m_origine;
    m_compRayon = autre.m_compRayon;
    if (m_pCorrLongueur && autre.m_pCorrLongueur) *m_pCorrLongueur = *autre.m_pCorrLongueur;
    m_commentaire = autre.m_commentaire;
    m_phase = autre.m_phase;
    m_registresPilotes = autre.m_registresPilotes;
    if (m_pFiltre && m_pFiltre->IsReperesOutil()) m_repereOutil = autre.m_repereOutil;
}

NCEtatCanal& NCEtatCanal::operator=(const NCEtatCanal& autre)
{
    if (&autre == this) return *this;
    const bool variables = !m_pFiltre || m_pFiltre->IsVariables();
    CopieMembres(autre, true, variables);
    return *this;
}

void NCEtatCanal::Restaure(const NCEtatCanal& autre)
{
    if (&autre == this) return;
    const bool moiSansVariables = m_pFiltre && !m_pFiltre->IsVariables();
    const bool autreSansVariables = autre.m_pFiltre && !autre.m_pFiltre->IsVariables();
    const bool autreVariables = autre.m_pFiltre && autre.m_pFiltre->IsVariables();
    CopieMembres(autre, !(moiSansVariables && autreVariables), !moiSansVariables && !autreSansVariables);
    m_pOutil = autre.m_pOutil;
}

void NCEtatCanal::CopieEtat(const NCEtatCanal& autre)
{
    if (&autre == this) return;
    Restaure(autre);
    m_triedreCir2 = autre.m_triedreCir2;
    m_pqr = autre.m_pqr;
    m_nNumSequence = autre.m_nNumSequence;
}
