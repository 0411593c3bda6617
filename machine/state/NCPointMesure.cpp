/*
 * Stores a picked hit as pairs of frames, one global and one relative to the object hit.
 * SetPremierPoint fixes that object, so it has to run before SetSecondPoint and SetExtremites,
 * which change nothing while no object is stored.
 */
#include "machine/state/NCPointMesure.h"

#include "machine/state/NCAttribut.h"

NCPointMesure::NCPointMesure(int regle, int selection, int accrochage, bool drapeauAccrochage, NCAttribut* cible)
    : m_nRegle(regle), m_nSelection(selection), m_nAccrochage(accrochage), m_bAccrochage(drapeauAccrochage),
      m_pCible(cible)
{
}

// Assigning a fresh request also resets the results: object, found flag, frames, and the distance
// back to 100000000.
void NCPointMesure::Set(int regle, int selection, int accrochage, bool drapeauAccrochage, NCAttribut* cible)
{
    *this = NCPointMesure(regle, selection, accrochage, drapeauAccrochage, cible);
}

NCRepere3D NCPointMesure::Relatif(const NCRepere3D& global) const
{
    return m_pObjet ? m_pObjet->GetRepereGlobal().Inverse() * global : global;
}

void NCPointMesure::SetPremierPoint(NCAttribut* objet, const NCVecteur3D& point, const NCVecteur3D& normale,
                                    bool trouve)
{
    if (!objet) return;
    // Stored before the call to Relatif, which reads m_pObjet; in the other order the frame would
    // be relative to the previous object.
    m_pObjet = objet;
    m_premierGlobal = NCRepere3D(point, normale);
    m_premierGlobal.SetOrigine(point);
    m_premierRelatif = Relatif(m_premierGlobal);
    m_bTrouve = trouve;
}

void NCPointMesure::SetSecondPoint(const NCVecteur3D& point, const NCVecteur3D& normale, bool trouve)
{
    if (!m_pObjet) return;
    m_secondGlobal = NCRepere3D(point, normale);
    m_secondGlobal.SetOrigine(point);
    m_secondRelatif = Relatif(m_secondGlobal);
    m_bTrouve = trouve;
}

void NCPointMesure::SetExtremites(const NCVecteur3D& a, const NCVecteur3D& b)
{
    if (!m_pObjet) return;
    m_extremite1Global.SetOrigine(a);
    m_extremite2Global.SetOrigine(b);
    m_extremite1Relatif = Relatif(m_extremite1Global);
    m_extremite2Relatif = Relatif(m_extremite2Global);
}
