#pragma once
#include "platform/gdi/WinGdi.h"

// The header of an uncompressed 24-bit picture (a negative height: rows top-down).
inline BITMAPINFO InfoDib24(LONG largeur, LONG hauteur)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = largeur;
    info.bmiHeader.biHeight = hauteur;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
