#pragma once
// The OpenGL calls of the window contexts, apart from Qt's OpenGL headers (which GLEW's
// cannot stand beside): the off-screen frame buffer, GLEW's start and reading pixels back.
#include <vector>

#include "platform/win32/WinTypes.h"

// A frame buffer object with colour, depth 24 and stencil 8 of a size; the context that made
// it must be current for each call.
struct NCTamponImageGL {
    unsigned fbo = 0;
    unsigned couleur = 0;
    unsigned profondeur = 0;
    int largeur = 0;
    int hauteur = 0;

    // (Re)makes the buffer at that size when it differs; false when it is not complete.
    bool Alloue(int l, int h);
    void Libere();
    // Draws into the buffer from now on.
    void Lie() const;
};

// Loads the OpenGL entry points of the current context.
void InitialiseGlew();
// The pixels of the current read buffer (the back buffer when asked), RGBA rows top-down.
void LitPixelsGL(int largeur, int hauteur, bool arriere, std::vector<BYTE>& rgba);
// 0x00RRGGBB of one pixel, y from the top.
DWORD LitPixelGL(int x, int y, int hauteur, bool arriere);
