/*
 * Ties a plan element to the stock it owns, loaded and saved through the functions shared with the
 * fixture. The turning history and the machined body are optional companions, absent until asked
 * for, so the queries on the history first test that it exists.
 */
#include "plan/elements/NCGammeBrut.h"

#include "plan/elements/CheminsGamme.h"
#include "plan/elements/EnsembleGamme.h"
#include "scene/sets/NCBrut.h"
#include "scene/turning/NCBrutEvolueHistorique.h"

NCGammeBrut::NCGammeBrut() : NCGammeElementMep(TYPE_BRUT, true), m_pBrut(new NCBrut()) {}

NCGammeBrut::NCGammeBrut(const NCGammeBrut& autre) : NCGammeElementMep(autre), m_pBrut(new NCBrut(*autre.m_pBrut))
{
    m_pBrut->CopieGeometrie(*autre.m_pBrut);
}

NCGammeBrut::~NCGammeBrut()
{
    // The history was built on the stock's pointer, so it goes before the stock.
    delete m_pEtatTournage;
    delete m_pCorps;
    delete m_pBrut;
}

bool NCGammeBrut::Charge()
{
    return ChargeEnsembleGamme(*m_pBrut, m_sNom, REPERTOIRE_BRUTS, m_bUtilise, m_bCharge, m_sRaisonNonCharge);
}

bool NCGammeBrut::SauveFichier() { return SauveEnsembleGamme(*m_pBrut); }

void NCGammeBrut::CreeEtatTournage()
{
    if (!m_pEtatTournage) m_pEtatTournage = new NCBrutEvolueHistorique(m_pBrut);
    // Emptied first, so that calling this again restarts the history instead of adding to it.
    m_pEtatTournage->Vide();
    m_pEtatTournage->Initialise(NCRepere3D(), m_pBrut->GetToleranceRevol());
}

bool NCGammeBrut::IsBrutEvolueActif() const { return m_pEtatTournage && m_pEtatTournage->IsActif(); }

bool NCGammeBrut::IsTournageMultiple() const { return m_pEtatTournage && m_pEtatTournage->GetNombreEtats() > 1; }

NCObjetCol* NCGammeBrut::GetObjetTournage() { return m_pEtatTournage ? &m_pEtatTournage->GetObjetAffiche() : nullptr; }

void NCGammeBrut::SetObjetCorps(NCObjetCol* corps)
{
    // Setting the same body again must not delete it, or the member would point to freed memory.
    if (corps == m_pCorps) return;
    delete m_pCorps;
    m_pCorps = corps;
}
