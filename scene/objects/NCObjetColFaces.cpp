// Flat faces from closed contour loops (one facet a loop, coloured by the contour's colour
// marks), and the copy of contour points into the object.
#include "scene/objects/NCObjetCol.h"

void NCObjetCol::ConstruireFaces(NCListeFilPoint& contour)
{
    NCCouleur couleur = GetCouleur(0);
    if (m_pConstruction) m_pConstruction->RAZ();
    CreerListeConstruct();
    const UINT n = contour.GetNombre();
    if (n < 3) return;
    if (n == 3) {
        NCVecteur3D points[3];
        bool complet = true;
        for (UINT i = 0; i < 3 && complet; ++i) {
            const NCVecteur3D* p = contour.Element(i)->GetPointPropre();
            complet = p != nullptr;
            if (p) points[i] = *p;
        }
        NCVecteur3D normale;
        if (complet && contour.CalculeNormale(0, 3, normale))
            AjouterCollisionConstruct()->AjouteFacette(3, points, normale);
        FinirConstruction();
        return;
    }
    NCListeTabFixe<unsigned int> debuts(100);
    NCListeTabFixe<unsigned int> marques(100);
    contour.DebutsBoucles(debuts);
    contour.MarquesCouleur(marques);
    const UINT nbDebuts = debuts.GetNombre();
    const UINT nbMarques = marques.GetNombre();
    for (UINT e = 0; e + 1 < nbDebuts; ++e) {
        const UINT S = *debuts.Element(e);
        const UINT fin = *debuts.Element(e + 1);
        if (nbMarques > 0) {
            for (UINT m = nbMarques; m-- > 0;) {
                const UINT indice = *marques.Element(m);
                if (indice > S) continue;
                couleur = GetCouleur(int(contour.Element(indice)->GetValeur()));
                break;
            }
        }
        NCListeTabFixe<NCVecteur3D> points(100);
        for (UINT i = S; i < fin; ++i)
            if (const NCVecteur3D* p = contour.Element(i)->GetPointPropre()) *points.AjouteElement() = *p;
        NCVecteur3D normale;
        if (points.GetNombre() < 3 || !contour.CalculeNormale(S, fin, normale)) continue;
        NCCollisionConstruct* r = AjouterCollisionConstruct();
        r->AjouteFacette(points, normale);
        if (nbMarques > 0) {
            if (!r->m_pCouleursFacettes) r->CreerCouleursFacettes();
            *r->m_pCouleursFacettes->AjouteElement() = couleur.GetCouleurBase().GetPacked();
        }
    }
    FinirConstruction();
}

void NCObjetCol::ConstruireFacesContour()
{
    if (!m_pContour) return;
    // The faces are built from a copy: building empties nothing of the contour, but the
    // copy keeps the loops stable while records are appended.
    NCListeFilPoint copie(*m_pContour);
    ConstruireFaces(copie);
}

void NCObjetCol::AjouteContour(NCListeFilPoint& contour)
{
    if (!m_pContour || &contour == m_pContour) return;
    m_pContour->Ajoute(contour);
}
