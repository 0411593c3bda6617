#pragma once
// The part of the sample three-axis plan that the comparison tests compare its stock with.
#include <cmath>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"

// The block with the pocket 0.5 mm shallower than it was machined (4 mm deep over x -5 to
// 45, y -5 to 35), made of boxes that only touch.
inline void PiecePoche(NCObjetCol& piece)
{
    const float fond = -3.5f;
    piece.CreerListeConstruct();
    piece.AjouterBoite({-10, -10, -20}, {50, 30, fond});
    piece.AjouterBoite({-10, -10, fond}, {-5, 30, 0});
    piece.AjouterBoite({45, -10, fond}, {50, 30, 0});
    piece.AjouterBoite({-5, -10, fond}, {45, -5, 0});
    piece.FinirConstruction();
}

// The grid pixel of the middle of the pocket's floor.
inline void PixelPoche(NCIterateurSimuZb& zb, int& px, int& py)
{
    const NCVecteur3D milieu = zb.RepereVersGrille(0).TransformePoint(NCVecteur3D(20, 0, -4));
    px = int(std::floor(milieu.x + 0.5f));
    py = int(std::floor(milieu.y + 0.5f));
}

// The part element added to the engine's state where the stock stands, as a part set up with
// its stock is: its coordinates are the stock's own.
inline NCAttribut* PosePiece(NCIterateurSimuZb& zb, NCObjetElement& element)
{
    NCEtat& etat = zb.GetEtatAffichage();
    NCAttribut* piece = etat.AjoutePiece(&element, nullptr, -1, nullptr);
    if (piece && etat.GetBruts().GetNombre() > 0) piece->SetRepereGlobal(etat.GetBruts().Element(0)->GetRepereGlobal());
    return piece;
}
