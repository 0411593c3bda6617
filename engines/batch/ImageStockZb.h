#pragma once
// A picture of the stock of a Z-buffer run, made without a window from the depth grids of the
// run's main session: the stock as its view sees it, scaled to fit the picture, lit from the
// surface slopes of the grids, the stock's own surface in steel, the surfaces that cuts made
// in gold, those cut under an alert in red, and the fixtures in grey. Used for the pictures
// and the films of batch runs.
#include <cstdint>
#include <vector>

class NCIterateurSimuZb;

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
