#pragma once
// A picture of the stock of a Z-buffer run, made without a window from the depth grids of the
// run's main session: the stock as its view sees it, scaled to fit the picture, lit from the
// surface slopes of the grids, the stock's own surface in steel, the surfaces that cuts made
// in gold, those cut under an alert in red, and the fixtures in grey. Used for the pictures
// and the films of batch runs.
#include <cstddef>
#include <cstdint>
#include <vector>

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
// film marks: a frame draws again only the pixels that show a tile changed since the last
// frame, or its neighbour (the shading reads the next cells), and clears the marks. Without
// following, every frame is drawn whole and the marks stay for the film.
class NCFilmStockZb {
public:
    explicit NCFilmStockZb(bool suivi = true) : m_bSuivi(suivi) {}
    bool Dessine(NCIterateurSimuZb& moteur, int largeur, int hauteur, NCImageStock& image);

private:
    // The frame from the material the grids hold now; false when they hold none.
    bool Cadre(NCIterateurSimuZb& moteur, NCSimuZBSession& session, const NCImageStock& image);
    struct Pixel {
        int32_t x, y;      // the cell of the grid the pixel shows, x < 0 outside it
        float base, pente; // its depth in the reference frame: base + pente × the cell's depth
    };
    struct Grille {
        int indice = 0;
        bool bride = false;
        std::vector<Pixel> pixels;
        const void* tuiles = nullptr; // the tiles drawn last, to see a grid laid anew
        int tuilesX = 0, tuilesY = 0;
        // The pixels grouped by the tile of their cell: those of tile t are
        // ordre[debuts[t] .. debuts[t + 1]).
        std::vector<int32_t> debuts, ordre;
        std::vector<uint8_t> prises; // the tiles whose pixels a frame took
        std::vector<int32_t> liste;  // and their indices
    };
    // Draws one pixel (picture row py from the top) over the background.
    void DessinePixel(NCSimuZBSession& session, int px, int py, int pas);
    // Groups the grid's pixels by the tiles of its current layout.
    static void Regroupe(Grille& grille);

    bool m_bSuivi;
    bool m_bTout = true;
    bool m_bCadre = false;
    int m_nLargeur = 0, m_nHauteur = 0;
    float m_fZmin = 0.0f, m_fZmax = 0.0f;
    std::vector<uint8_t> m_fond;
    std::vector<uint8_t> m_image; // the last frame
    std::vector<uint8_t> m_vus;   // 1 where the pixel shows stock
    size_t m_nVus = 0;
    std::vector<uint8_t> m_sales; // the pixels a frame draws again
    std::vector<int32_t> m_liste; // and their indices
    std::vector<Grille> m_grilles;
};
