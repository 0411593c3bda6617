/*
 * Maintains a bounding rectangle of pixels inside a picture's limits, growing it by each added
 * rectangle and clamping the corners after every change.
 */
#include "geometry/profiles/NCZonePixels.h"

#include <algorithm>

void NCZonePixels::Init(int largeur, int hauteur)
{
    m_largeur = largeur;
    m_hauteur = hauteur;
    Vide();
}

void NCZonePixels::RAZ()
{
    m_largeur = 0;
    m_hauteur = 0;
}

void NCZonePixels::Vide()
{
    // The corners are set crossed over so that the first rectangle added replaces them: with
    // limits 100 x 50, (99,49,0,0) joined with (10,5,20,8) gives (10,5,20,8).
    m_x0 = m_largeur - 1;
    m_y0 = m_hauteur - 1;
    m_x1 = 0;
    m_y1 = 0;
}

void NCZonePixels::Set(int x0, int y0, int x1, int y1)
{
    m_x0 = x0;
    m_y0 = y0;
    m_x1 = x1;
    m_y1 = y1;
    Borne();
}

static void Borne1(int& v, int taille)
{
    if (v < 0)
        v = 0;
    else if (v >= taille)
        v = taille - 1;
}

void NCZonePixels::Borne()
{
    Borne1(m_x1, m_largeur);
    Borne1(m_x0, m_largeur);
    Borne1(m_y1, m_hauteur);
    Borne1(m_y0, m_hauteur);
}

void NCZonePixels::Ajoute(int a0, int b0, int a1, int b1)
{
    // A rectangle one column or one row wide is taken as empty.
    if (a0 >= a1 || b0 >= b1) return;
    m_x0 = std::min(m_x0, a0);
    m_x1 = std::max(m_x1, a1);
    m_y0 = std::min(m_y0, b0);
    m_y1 = std::max(m_y1, b1);
    Borne();
}

void NCZonePixels::Ajoute(const NCZonePixels& autre) { Ajoute(autre.m_x0, autre.m_y0, autre.m_x1, autre.m_y1); }
