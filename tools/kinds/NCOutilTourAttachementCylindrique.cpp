/*
 * Holds the three dimensions of a tubular holder and turns them into scene geometry on request.
 * Echange, IsEgal and Copie each handle the base part first and then the same three fields, so a
 * new dimension has to be added to all of them. AjouteGeometrie reads the current fields on every
 * call and keeps no shape in the tool.
 */
#include "tools/kinds/NCOutilTourAttachementCylindrique.h"

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTourAttachementCylindrique::NCOutilTourAttachementCylindrique() { m_nType = 35; }

int NCOutilTourAttachementCylindrique::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    EchangeReelFini(*fichier, "longueur", m_fLongueur);
    EchangeReelFini(*fichier, "diam_vide", m_fDiamVide);
    EchangeReelFini(*fichier, "diam_plein", m_fDiamPlein);
    return 4;
}

void NCOutilTourAttachementCylindrique::InitDefaut()
{
    // The base InitDefaut is not called, so inherited fields keep their values. The same three
    // numbers are the member initialisers in the class and should change together with them.
    m_fLongueur = 80.0f;
    m_fDiamVide = 30.0f;
    m_fDiamPlein = 40.0f;
}

bool NCOutilTourAttachementCylindrique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourAttachementCylindrique*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fLongueur == o->m_fLongueur && m_fDiamVide == o->m_fDiamVide &&
           m_fDiamPlein == o->m_fDiamPlein;
}

void NCOutilTourAttachementCylindrique::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourAttachementCylindrique*>(autre);
    if (!o) return;
    m_fLongueur = o->m_fLongueur;
    m_fDiamVide = o->m_fDiamVide;
    m_fDiamPlein = o->m_fDiamPlein;
}

void NCOutilTourAttachementCylindrique::AjouteGeometrie(NCObjetCol* objet)
{
    if (!objet) return;
    // A holder outside any library facets at the default tolerance of its own kind.
    const NCOutilLib* lib = m_pElement ? m_pElement->GetLib() : nullptr;
    const float tolerance = lib ? lib->GetToleranceOutilCAORevol() : GetTolerance();
    // The fields are diameters and the cylinder takes radii: 30 and 40 become 15 and 20, a wall of
    // 5.
    objet->ConstruireCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, -1, 0), 0.0f, m_fLongueur, m_fDiamVide / 2.0f,
                              m_fDiamPlein / 2.0f, tolerance);
    // The tube is generated along -y and then given a quarter turn; the box is computed last so
    // that it encloses the turned shape.
    objet->Transformer(RotationAxe(0, NCAngle::Pi / 2.0f));
    objet->CalculerBoite();
}
