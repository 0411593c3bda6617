#pragma once
// A kernel picture: 8 bits a pixel, each an index into the display palette, rows padded to
// 4 bytes and stored top-down. It lives in a device-independent bitmap section selected into
// a memory device context, or in a pixel block of its own.
#include <cstdint>

#include "platform/gdi/WinGdi.h"

struct ZBImage {
    int largeur = 0;
    int hauteur = 0;
    int octetsLigne = 0;
    uint8_t* pixels = nullptr;
    HBITMAP dib = nullptr;
    HDC dc = nullptr;
    bool proprePixels = false; // the pixel block belongs to the picture, not to a section
    int tampon = 0;            // the palette stamp the picture was coloured with
};
