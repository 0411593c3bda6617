#pragma once
// Our stand-in for turning a device context's font into OpenGL bitmap display lists: the 256
// characters of the Windows-1252 code page are rasterised once with cairo into 1-bit glyphs
// that any current context can compile into lists drawn by glBitmap.
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

// One character as glBitmap draws it. Rows go bottom-up, each row holds (largeur + 7) / 8
// bytes with the leftmost pixel in the high bit and no padding (the lists are compiled with
// GL_UNPACK_ALIGNMENT 1).
struct GlyphePolice {
    int largeur = 0;
    int hauteur = 0;
    float origineX = 0.0f; // pixels from the bitmap's left edge to the pen (glBitmap xorig)
    float origineY = 0.0f; // pixels from the bitmap's bottom edge up to the baseline (yorig)
    float avance = 0.0f;   // pen move after the character (xmove)
    std::vector<BYTE> bits;

    int GetOctetsParLigne() const { return (largeur + 7) / 8; }
    // Pixel (x from the left, y from the bottom row) of the bitmap; false outside it.
    bool GetBit(int x, int y) const;
};

class PoliceBitmap {
public:
    static const char* const FamilleParDefaut;
    static constexpr double TailleParDefaut = 13.0; // em size in pixels

    // Rasterises the 256 characters of the family at the size; false, with GetErreur telling
    // why, when the family is not installed or cairo fails. Control characters and the codes
    // the code page leaves undefined give empty glyphs of the font's advance.
    bool Charge(const char* famille, double taillePixels);
    bool IsChargee() const { return m_chargee; }
    const std::string& GetErreur() const { return m_erreur; }

    const GlyphePolice& GetGlyphe(BYTE c) const { return m_glyphes[c]; }
    // Cell metrics in whole pixels: above the baseline, below it, and their sum.
    int GetAscendant() const { return m_ascendant; }
    int GetDescendant() const { return m_descendant; }
    int GetHauteur() const { return m_ascendant + m_descendant; }
    int GetAvance(BYTE c) const { return int(m_glyphes[c].avance); }
    // Sum of the advances of the 8-bit text (0 for null).
    int GetLargeurTexte(const char* texte) const;

    // Compiles display lists base .. base + nombre - 1 for the characters premier ..
    // premier + nombre - 1 in the current context; false without a loaded font or a
    // context, for characters past 255, for list 0 or while a list is being compiled.
    bool CreeListes(DWORD premier, DWORD nombre, DWORD base) const;

    // The process's font, loaded on first use (FamilleParDefaut at TailleParDefaut); null
    // when it cannot be loaded.
    static const PoliceBitmap* Defaut();

private:
    bool m_chargee = false;
    std::string m_erreur;
    int m_ascendant = 0;
    int m_descendant = 0;
    GlyphePolice m_glyphes[256];
};

// Compiles one display list a glyph, lists base .. base + nombre - 1, with the pixel unpack
// state the glyphs' layout needs (the caller's state is restored); the same conditions as
// PoliceBitmap::CreeListes.
bool CompileListesBitmaps(const GlyphePolice* glyphes, DWORD nombre, DWORD base);
