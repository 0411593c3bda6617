/*
 * Ties a plan element to the fixture it owns: the geometry is loaded and saved through the
 * functions shared with the stock, while the display properties travel in the plan itself.
 */
#include "plan/elements/NCGammeBride.h"

#include "plan/elements/CheminsGamme.h"
#include "plan/elements/EnsembleGamme.h"
#include "scene/sets/NCBride.h"

NCGammeBride::NCGammeBride() : NCGammeElementMep(TYPE_BRIDE, true), m_pBride(new NCBride()) {}

NCGammeBride::NCGammeBride(const NCGammeBride& autre) : NCGammeElementMep(autre), m_pBride(new NCBride(*autre.m_pBride))
{
    m_pBride->CopieGeometrie(*autre.m_pBride);
}

NCGammeBride::~NCGammeBride() { delete m_pBride; }

int NCGammeBride::Echange(NCFile& fichier)
{
    int resultat = NCGammeElementMep::Echange(fichier);
    fichier.EchangeListe("affichage", *m_pBride->GetProprietes());
    return resultat;
}

bool NCGammeBride::Charge()
{
    // The loaded flag and the reason go by reference and are set there; an empty name leaves the
    // flag as it was.
    return ChargeEnsembleGamme(*m_pBride, m_sNom, REPERTOIRE_BRIDES, m_bUtilise, m_bCharge, m_sRaisonNonCharge);
}

bool NCGammeBride::SauveFichier() { return SauveEnsembleGamme(*m_pBride); }
