/*
 * Loads an image and prepares it for OpenGL. ChargeFichier reads through NCBitmap, converts to 24
 * bits and, unless both sides already are powers of two, has Redimensionne stretch the picture to
 * the square chosen by CoteCarre within CoteMaximal, without keeping its proportions. The
 * resampling runs between two temporary GDI sections, and its result then replaces the object's
 * own pixels.
 */
#include "core/colours/NCTexture.h"

#include <GL/glew.h>

#include <cstring>

#include "core/system/PuissancesDe2.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

namespace {

// Halvings of n that stay whole numbers (log2 n for a power of two); 0 below 2.
int Exposant(int n)
{
    // Zero stays even however often it is halved, so it must not reach the loop. Example: 12 goes
    // to 6, then 3, and the answer is 2.
    if (n < 2) return 0;
    int e = 0;
    while (n % 2 == 0) {
        n /= 2;
        ++e;
    }
    return e;
}

bool EstPuissance(int n)
{
    unsigned int e = 0;
    return n > 0 && EstPuissanceDe2(unsigned(n), e);
}

} // namespace

NCTexture::~NCTexture() {}

bool NCTexture::IsTaillePuissanceDeDeux() const { return EstPuissance(GetLargeur()) && EstPuissance(GetHauteur()); }

int NCTexture::CoteMaximal()
{
    if (!IsContexteGLCourant()) return 256;
    // Clears errors left by earlier calls, so that the check below concerns glGetIntegerv alone.
    while (glGetError() != GL_NO_ERROR) {}
    GLint taille = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &taille);
    if (glGetError() != GL_NO_ERROR || taille <= 0) return 256;
    return taille;
}

int NCTexture::CoteCarre(int largeur, int hauteur, int coteMax)
{
    const bool pl = EstPuissance(largeur), ph = EstPuissance(hauteur);
    int s = 2;
    if (!pl && !ph) {
        // Takes the largest power of two below the smaller side: 300 × 200 gives 128, since 256 is
        // not below 200.
        const int petit = largeur < hauteur ? largeur : hauteur;
        while (s * 2 < petit) s *= 2;
    } else {
        // The larger exponent wins: 256 × 100 has exponents 8 and 2, which gives 256.
        const int e = Exposant(largeur) > Exposant(hauteur) ? Exposant(largeur) : Exposant(hauteur);
        s = 1 << e;
    }
    if (s <= 64) s = 64;
    // Applied last, so a limit below 64 wins over the minimum of 64.
    if (s >= coteMax) s = coteMax;
    return s;
}

bool NCTexture::ChargeFichier(const char* nom)
{
    if (!NCBitmap::ChargeFichier(nom)) return false;
    ConvertitEn24Bits();
    if (IsTaillePuissanceDeDeux()) return true;
    const int s = CoteCarre(GetLargeur(), GetHauteur(), CoteMaximal());
    Redimensionne(s, s);
    return true;
}

void NCTexture::Redimensionne(int largeur, int hauteur)
{
    if (!m_pPixels || largeur <= 0 || hauteur <= 0 || GetLargeur() <= 0 || GetHauteur() <= 0) return;
    // The area averaging writes true-colour pixels only.
    if (GetBits() < 24) ConvertitEn24Bits();
    const std::vector<BYTE> info = InfoGdi();
    BITMAPINFO infoCible{};
    infoCible.bmiHeader = reinterpret_cast<const BITMAPINFO*>(info.data())->bmiHeader;
    infoCible.bmiHeader.biWidth = largeur;
    infoCible.bmiHeader.biHeight = hauteur;
    infoCible.bmiHeader.biClrUsed = 0;
    infoCible.bmiHeader.biSizeImage = 0;
    HDC dcSource = CreateCompatibleDC(nullptr);
    HDC dcCible = CreateCompatibleDC(nullptr);
    void* bitsSource = nullptr;
    void* bitsCible = nullptr;
    HBITMAP source = CreateDIBSection(dcSource, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                                      &bitsSource, nullptr, 0);
    HBITMAP cible = CreateDIBSection(dcCible, &infoCible, DIB_RGB_COLORS, &bitsCible, nullptr, 0);
    // If either section could not be created, the image keeps its size.
    if (source && cible) {
        const DWORD tailleSource = GetEnTeteSection(source)->biSizeImage;
        std::memcpy(bitsSource, m_pPixels, tailleSource < GetTailleImage() ? tailleSource : GetTailleImage());
        SelectObject(dcSource, source);
        SelectObject(dcCible, cible);
        SetStretchBltMode(dcCible, HALFTONE);
        StretchBlt(dcCible, 0, 0, largeur, hauteur, dcSource, 0, 0, GetLargeur(), GetHauteur(), SRCCOPY);
        const int bits = GetBits();
        const DWORD image = GetEnTeteSection(cible)->biSizeImage;
        // Cree replaces this image's size and pixels, so the stretch and the reading of GetBits
        // must come before it.
        Cree(largeur, hauteur, bits);
        std::memcpy(m_pPixels, bitsCible, image);
    }
    // The contexts go first, because GDI does not delete a bitmap that is still selected into one.
    DeleteDC(dcSource);
    DeleteDC(dcCible);
    DeleteObject(source);
    DeleteObject(cible);
}
