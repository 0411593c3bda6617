#pragma once
// A picture of the stock of a Z-buffer run, made without a window from the depth grids of the
// run's main session: the stock as its view sees it, scaled to fit the picture, lit from the
// surface slopes of the grids, the stock's own surface in steel, the surfaces that cuts made
// in gold, those cut under an alert in red, on the background; the fixtures are not drawn.
// Used for the pictures and the films of batch runs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

class NCIterateurSimuZb;
class NCSimuZBSession;

struct NCImageStock {
    int largeur = 0;
    int hauteur = 0;
    int pas = 0;               // bytes a row: 3 × largeur rounded up to 4
    std::vector<uint8_t> bits; // blue, green, red; the bottom row first
};

// Draws the engine's main-session grids into a picture of that size (at least 16 × 16); the
// caller holds the engine's display lock or runs on its thread. False, with a picture of the
// background only, when no stock grid holds material.
bool DessineStockZb(NCIterateurSimuZb& moteur, int largeur, int hauteur, NCImageStock& image);

// The frames of a film of one run: the stock framed once, at the first frame that shows
// material, and each pixel's cell of every grid looked up once. A film follows the tiles'
// film marks: a frame draws again only the pixels that show a cell of a tile changed since
// the last frame, or a cell next to one (the shading reads the next cells), and clears the
// marks. Without following, every frame is drawn whole and the marks stay for the film.
class NCFilmStockZb {
public:
    explicit NCFilmStockZb(bool suivi = true) : m_bSuivi(suivi) {}
    // The next frame, as DessineStockZb draws it, into GetImage.
    bool Dessine(NCIterateurSimuZb& moteur, int largeur, int hauteur);
    // The frame drawn last.
    const NCImageStock& GetImage() const { return m_image; }

private:
    // The frame from the material the grids hold now; false when they hold none.
    bool Cadre(NCIterateurSimuZb& moteur, NCSimuZBSession& session, const NCImageStock& image);
    struct Pixel {
        int32_t x, y;      // the cell of the grid the pixel shows, x < 0 outside it
        float base, pente; // its depth in the reference frame: base + pente × the cell's depth
    };
    struct Grille {
        int indice = 0;
        ZBGrilleTuiles* g = nullptr; // this frame's, when it has tiles
        std::vector<Pixel> pixels;
        const void* tuiles = nullptr; // the tiles drawn last, to see a grid laid anew
        int tuilesX = 0, tuilesY = 0;
        // The pixels grouped by the tile of their cell: those of tile t are
        // ordre[debuts[t] .. debuts[t + 1]).
        std::vector<int32_t> debuts, ordre;
    };
    // Draws one pixel (picture row py from the top) over the background.
    void DessinePixel(int px, int py, int pas);
    // Groups the grid's pixels by the tiles of its current layout.
    static void Regroupe(Grille& grille);

    bool m_bSuivi;
    bool m_bTout = true;
    bool m_bCadre = false;
    int m_nLargeur = 0, m_nHauteur = 0;
    float m_fZmin = 0.0f, m_fZmax = 0.0f;
    std::vector<uint8_t> m_fond;
    NCImageStock m_image;       // the last frame
    std::vector<uint8_t> m_vus; // 1 where the pixel shows stock
    size_t m_nVus = 0;
    std::vector<uint8_t> m_sales; // the pixels a frame draws again
    std::vector<int32_t> m_liste; // and their indices
    std::vector<Grille> m_grilles;
};

// The change from the cells of one grid to those of another (ZBVersModele, then ZBVersGrille),
// with the terms of each column and row of cells computed once: each result comes from the same
// float operations in the same order as the two calls, so it is the same to the bit, at a
// fraction of the work. The film's pixels and framing go through it.
class NCPassageGrilles {
public:
    // For the points (colonnes[x], lignes[y]) of the grid of view de, x and y their indices.
    NCPassageGrilles(const ZBRepereVue& de, const ZBRepereVue& vers, const std::vector<float>& colonnes,
                     const std::vector<float>& lignes)
        : m_de(de), m_vers(vers), m_colonnes(3 * colonnes.size()), m_lignes(3 * lignes.size())
    {
        for (size_t x = 0; x < colonnes.size(); ++x) {
            const float a = (colonnes[x] - de.ox) / de.echelle;
            for (size_t k = 0; k < 3; ++k) m_colonnes[3 * x + k] = a * de.Rinv[k];
        }
        for (size_t y = 0; y < lignes.size(); ++y) {
            const float b = -(de.oy + lignes[y]) / de.echelle;
            for (size_t k = 0; k < 3; ++k) m_lignes[3 * y + k] = b * de.Rinv[3 + k];
        }
    }
    // For cells 0 <= x < nx, 0 <= y < ny.
    NCPassageGrilles(const ZBRepereVue& de, const ZBRepereVue& vers, int nx, int ny)
        : NCPassageGrilles(de, vers, Cellules(nx), Cellules(ny))
    {
    }
    // A depth as ZBVersModele scales it.
    float Echelle(float z) const { return (z - m_de.oz) / m_de.echelle; }
    // The model point of cell (x, y) at the scaled depth c.
    void Modele(int x, int y, float c, float m[3]) const
    {
        const float* a = &m_colonnes[3 * size_t(x)];
        const float* b = &m_lignes[3 * size_t(y)];
        for (int k = 0; k < 3; ++k) m[k] = a[k] + b[k] + c * m_de.Rinv[6 + k];
    }
    // Cell (x, y) at depth z in the other grid.
    void Point(int x, int y, float z, float r[3]) const
    {
        float m[3];
        Modele(x, y, Echelle(z), m);
        ZBVersGrille(&m_vers, m, r);
    }
    // Only the depth in the other grid of the model point m.
    float Profondeur(const float m[3]) const
    {
        const float* R = m_vers.R;
        const float c = m[0] * R[2] + m[1] * R[5] + m[2] * R[8];
        return c * m_vers.echelle + m_vers.oz;
    }
    // Only the column and row in the grid of view v of the model point m.
    static void Plan(const ZBRepereVue& v, const float m[3], float q[2])
    {
        const float* R = v.R;
        const float a = m[0] * R[0] + m[1] * R[3] + m[2] * R[6];
        const float b = m[0] * R[1] + m[1] * R[4] + m[2] * R[7];
        q[0] = a * v.echelle + v.ox;
        q[1] = -(b * v.echelle + v.oy);
    }

private:
    static std::vector<float> Cellules(int n)
    {
        std::vector<float> c(size_t(std::max(0, n)));
        for (size_t i = 0; i < c.size(); ++i) c[i] = float(i);
        return c;
    }

    ZBRepereVue m_de, m_vers;
    std::vector<float> m_colonnes, m_lignes;
};
