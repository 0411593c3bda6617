/*
 * Tests collisions at each step point the base class reaches, if the test is switched on and the
 * position lies in the active range, and removes no material.
 */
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
    if (m_pMarqueur) TesteCollisionEtape(*this, *m_pMarqueur, m_pReserve, *m_pCollisions);
}

bool NCIterateurSimuDynamic::Initialise()
{
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatAffichage, &m_etatCible})
        PrepareEtatMoteur(DYNAMIQUE, *e, m_pGamme);
    // Only the shown state is computed from m_courant, so the range must be set beforehand; the
    // copies below make all four states start equal.
    m_courant.CalculeEtat(m_etatAffichage);
    m_etatAffichage.PlaceObjets();
    for (NCEtat* e : {&m_etatPas, &m_etatDebut, &m_etatCible}) e->CopieEtat(m_etatAffichage);
    return true;
}
