/*
 * Sets up the stock's defaults and file path, and passes its section angles and cutting planes to
 * the scene before drawing.
 */
#include "scene/sets/NCBrut.h"

#include "scene/gl/CGL.h"

#include "services/paths/CheminsUtilisateur.h"

NCBrut::NCBrut() : NCObjetSet(8)
{
    SetVersionObjet("1.1");
    SetNomEnTete("brut");
    SetCouleur(NCCouleur::CouleurPalette(6));
    SetToleranceDefaut(7);
    SetToleranceRevolDefaut(8);
}

NCBrut::~NCBrut() { m_plansCoupe.Vide(); }

CString NCBrut::GetNomComplet()
{
    // A set without a name has no file, hence no cache files either.
    return m_sNom.IsEmpty() ? CString() : GetCheminUtilisateur(REPERTOIRE_BRUTS, m_sNom.c_str());
}

void NCBrut::PrepareDessin(CGL& scene)
{
    scene.SetSecteurAffichage(m_fAngleDebutCoupe, m_fAngleOuvertureCoupe);
    // With no planes the call is skipped, leaving the scene's current plane list unchanged.
    if (m_plansCoupe.GetNombre() > 0) scene.SetListePlansCoupe(&m_plansCoupe);
}
