/*
 * Keeps a range of columns and rows, both ends included, within the limits of a grid while boxes
 * are added to it.
 */
#include "geometry/profiles/NCRectangleEntier.h"

#include <algorithm>

void NCRectangleEntier::SetLimites(int largeur, int hauteur)
{
    m_largeur = largeur;
    m_hauteur = hauteur;
    Vide();
}

// The empty state is inverted: for a width of 10, x0 is 9 and x1 is 0, so the first box added
// replaces both.
void NCRectangleEntier::Vide()
{
    x0 = m_largeur - 1;
    y0 = m_hauteur - 1;
    x1 = 0;
    y1 = 0;
}

void NCRectangleEntier::Borne()
{
    const int colonne = std::max(m_largeur - 1, 0), ligne = std::max(m_hauteur - 1, 0);
    x0 = std::clamp(x0, 0, colonne);
    x1 = std::clamp(x1, 0, colonne);
    y0 = std::clamp(y0, 0, ligne);
    y1 = std::clamp(y1, 0, ligne);
}

void NCRectangleEntier::Set(int premiereColonne, int premiereLigne, int derniereColonne, int derniereLigne)
{
    x0 = premiereColonne;
    y0 = premiereLigne;
    x1 = derniereColonne;
    y1 = derniereLigne;
    Borne();
}

void NCRectangleEntier::Elargit(int premiereColonne, int premiereLigne, int derniereColonne, int derniereLigne)
{
    // A box must span at least two columns and two rows to count; a single one is ignored.
    if (premiereColonne >= derniereColonne || premiereLigne >= derniereLigne) return;
    x0 = std::min(x0, premiereColonne);
    y0 = std::min(y0, premiereLigne);
    x1 = std::max(x1, derniereColonne);
    y1 = std::max(y1, derniereLigne);
    Borne();
}
