#include "engines/simulation/NCIterateurSimuDynamic.h"

#include "engines/simulation/RoutinesMoteur.h"
#include "machine/records/ListeRecords.h"
#include "plan/current/NCGammeSelection.h"
#include "scene/collision/NCCollision.h"

NCIterateurSimuDynamic::NCIterateurSimuDynamic(NCGammeSelection* gamme)
    : NCIterateurSimu(DYNAMIQUE, gamme, false), m_pMarqueur(new NCCollision), m_pCollisions(new NCTabCollisionDetecte)
{
}

NCIterateurSimuDynamic::~NCIterateurSimuDynamic()
{
    delete m_pMarqueur;
    delete m_pCollisions;
}

void NCIterateurSimuDynamic::Avance()
{
    if (m_bCollision && IsActif(m_pGamme ? m_pGamme->GetParamTrajectoire() : nullptr)) TestCollision();
}

void NCIterateurSimuDynamic::TestCollision()
{
    if (!m_pMarqueur || !m_pReserve) return;
    m_pMarqueur->Efface();
    m_etatAffichage.EffaceCollisions();
    const NCConsult::Record* r = m_courant.GetRecord();
    if (!r || !NCConsult::ListeRecords::IsMouvement(r)) return;
    if (!m_pMarqueur->TestEtats(m_etatPas, m_etatAffichage, m_pReserve, true)) return;
    NCCollisionDetecte c(m_pMarqueur->GetPremierObjet(), m_pMarqueur->GetSecondObjet(), m_pMarqueur->GetPremierType(),
                         m_pMarqueur->GetSecondType(), m_courant.GetLigne(0, 0), m_courant.GetProgramme(0, 0), 0, 0);
    NCCollisionDetecte* connue = NCTabCollisionDetecte::Cherche(c, m_pCollisions);
    if (!connue) {
        m_pCollisions->Ajoute(c);
    } else if (connue->m_nLigne == c.m_nLigne && connue->m_nProgramme == c.m_nProgramme) {
        m_pMarqueur->Efface();
    } else {
        connue->m_nLigne = c.m_nLigne;
        connue->m_nProgramme = c.m_nProgramme;
    }
}

bool NCIterateurSimuDynamic::Initialise()
{
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatAffichage, &m_etatCible})
        PrepareEtatMoteur(DYNAMIQUE, *e, m_pGamme);
    m_courant.CalculeEtat(m_etatAffichage);
    m_etatAffichage.PlaceObjets();
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatCible}) e->CopieEtat(m_etatAffichage);
    return true;
}
