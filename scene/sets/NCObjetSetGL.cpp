/*
 * Hands one object set to the preview scene and reports its placed extent, or no box when there is
 * none.
 */
#include "scene/sets/NCObjetSetGL.h"

#include "scene/sets/NCObjetSet.h"

void NCObjetSetGL::SetObjetSet(NCObjetSet* ensemble)
{
    m_pEnsemble = ensemble;
    SetObjet(ensemble);
}

bool NCObjetSetGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    if (!m_pEnsemble || !m_pEnsemble->GetExtremites(minimum, maximum, true)) return false;
    EtendBoiteRepere(minimum, maximum);
    return true;
}
