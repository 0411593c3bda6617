/*
 * Keeps a view's picture in memory as colour pixels with a depth per pixel, and fills, copies and
 * merges such pictures. Prepare sets the size, the bitmap header and the buffers, and the other
 * methods rely on them. Both buffers are indexed by row * m_nLargeur + column, with row 0 at the
 * top, while the zone methods take window rows counted from the bottom. The background methods all
 * go through RemplitFond.
 */
#include "scene/gl/NCGLImage.h"

#include <algorithm>
#include <cstring>

#include "core/colours/NCCouleurBase.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"

namespace {

constexpr int COULEUR_FOND = 34;

// Falls back to black when there are no preferences or no palette.
NCCouleurBase CouleurFond()
{
    NCPaletteCouleur* palette = PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr;
    return palette ? palette->GetCouleur(COULEUR_FOND) : NCCouleurBase(0, 0, 0);
}

bool Degrade() { return PreferencesCourantes && PreferencesCourantes->m_bCouleurFondDegrade; }

} // namespace

NCGLImage::NCGLImage() { m_zone.SetLimites(0, 0); }

void NCGLImage::Libere()
{
    // Pixels set up by Prepare are kept and only the depths go; an image from CloneFormat gives up
    // both.
    if (!m_bPixelsBitmap) m_pixels.clear();
    m_profondeurs.clear();
}

// The caller owns the returned image and must delete it.
NCGLImage* NCGLImage::CloneFormat() const
{
    auto* image = new NCGLImage;
    image->m_bPixelsBitmap = false;
    image->m_nLargeur = m_nLargeur;
    image->m_nHauteur = m_nHauteur;
    image->m_entete = m_entete;
    image->m_fTailleScene = m_fTailleScene;
    image->m_repereProjection = m_repereProjection;
    image->m_repereVue = m_repereVue;
    image->m_nSigne = m_nSigne;
    image->m_bSale = m_bSale;
    image->m_zone = m_zone;
    image->m_bCopieComplete = m_bCopieComplete;
    image->m_table = m_table;
    image->m_pixels.assign(size_t(m_nLargeur) * size_t(m_nHauteur) * 3, 0);
    image->m_profondeurs.assign(size_t(m_nLargeur) * size_t(m_nHauteur), 0.0f);
    return image;
}

void NCGLImage::Copie(const NCGLImage& autre)
{
    if (autre.m_nLargeur != m_nLargeur || autre.m_nHauteur != m_nHauteur) return;
    // The smaller size bounds the copy, since equal dimensions do not imply equal buffers:
    // CloneFormat allocates three bytes a pixel even for an 8-bit image.
    const size_t n = std::min(m_pixels.size(), autre.m_pixels.size());
    if (n) std::memcpy(m_pixels.data(), autre.m_pixels.data(), n);
    const size_t p = std::min(m_profondeurs.size(), autre.m_profondeurs.size());
    if (p) std::memcpy(m_profondeurs.data(), autre.m_profondeurs.data(), p * sizeof(float));
}

void NCGLImage::SetZone(int x0, int x1, int y0, int y1)
{
    m_zone.SetLimites(m_nLargeur, m_nHauteur);
    // Flipping the rows swaps their order: in a height of 100, window rows 10 to 20 become image
    // rows 79 to 89. When x1 < x0 no rectangle is set, but the image is still marked dirty.
    if (x1 >= x0) m_zone.Set(x0, m_nHauteur - y1 - 1, x1, m_nHauteur - y0 - 1);
    m_bSale = true;
}

void NCGLImage::AjouteZone(int x0, int x1, int y0, int y1)
{
    m_zone.Elargit(x0, m_nHauteur - y1 - 1, x1, m_nHauteur - y0 - 1);
}

void NCGLImage::Fusionne(const NCGLImage& autre)
{
    if (autre.m_nLargeur != m_nLargeur || autre.m_nHauteur != m_nHauteur || GetOctetsParPixel() != 3 ||
        m_profondeurs.empty() || autre.m_profondeurs.empty() || autre.m_pixels.size() != m_pixels.size())
        return;
    const Zone& z = autre.m_zone;
    for (int y = z.y0; y < z.y1; ++y)
        for (int x = z.x0; x < z.x1; ++x) {
            const size_t i = size_t(y) * size_t(m_nLargeur) + size_t(x);
            // Greater is nearer, so on equal depths the pixel here stays. Only colours are copied:
            // a later merge still compares with this image's own depths.
            if (autre.m_profondeurs[i] <= m_profondeurs[i]) continue;
            std::memcpy(&m_pixels[3 * i], &autre.m_pixels[3 * i], 3);
        }
}

void NCGLImage::FondDegrade(float r, float g, float b, int ligne, int colonne, int largeur, int hauteur, BYTE bgr[3])
{
    // t reaches 1 on the last row, while u stays below 1 on the last column.
    const float t = float(ligne + 1) / float(hauteur > 0 ? hauteur : 1);
    const float u = float(colonne) / float(largeur > 0 ? largeur : 1);
    // Blends a left and a right edge value. For c = 0.5 the left edge goes from near 1 at the top
    // to 0.8 at the bottom, the right one from near 0.8 to 0.5; halfway along the bottom row the
    // result is 0.65.
    const auto valeur = [t, u](float c) {
        const float debut = 1.0f + t * (0.4f * c - 0.4f);
        const float fin = 0.4f * c + 0.6f + t * (0.6f * c - 0.6f);
        return BYTE(std::clamp(debut + (fin - debut) * u, 0.0f, 1.0f) * 255.0f);
    };
    bgr[0] = valeur(b);
    bgr[1] = valeur(g);
    bgr[2] = valeur(r);
}

// The end row and column are excluded, and nothing is clipped here: the rectangle must lie within
// the image.
void NCGLImage::RemplitFond(int x0, int y0, int x1, int y1, float r, float g, float b, float profondeur)
{
    if (m_pixels.empty() || GetOctetsParPixel() != 3) return;
    const bool degrade = Degrade();
    const BYTE uni[3] = {BYTE(b * 255.0f), BYTE(g * 255.0f), BYTE(r * 255.0f)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = size_t(y) * size_t(m_nLargeur) + size_t(x);
            BYTE* p = &m_pixels[3 * i];
            // The gradient uses the full image size, not the rectangle's, so a partly refilled
            // zone joins its surroundings without a seam.
            if (degrade)
                FondDegrade(r, g, b, y, x, m_nLargeur, m_nHauteur, p);
            else
                std::memcpy(p, uni, 3);
            if (!m_profondeurs.empty()) m_profondeurs[i] = profondeur;
        }
}

void NCGLImage::EffaceFond(float profondeur)
{
    const NCCouleurBase c = CouleurFond();
    RemplitFond(0, 0, m_nLargeur, m_nHauteur, c.GetRouge(), c.GetVert(), c.GetBleu(), profondeur);
}

void NCGLImage::EffaceZone(float profondeur)
{
    // The packed colour holds red in its low byte, then green, then blue; a byte of 128 becomes
    // 0.5.
    const unsigned int p = CouleurFond().GetPacked();
    RemplitFond(m_zone.x0, m_zone.y0, m_zone.x1, m_zone.y1, float(p & 0xFF) / 256.0f, float((p >> 8) & 0xFF) / 256.0f,
                float((p >> 16) & 0xFF) / 256.0f, profondeur);
}

void NCGLImage::ChargeTableCouleurs(const BYTE table[1024]) { m_table.assign(table, table + 1024); }

bool NCGLImage::Prepare(int largeurVue, int hauteurVue, int bits, bool reprendre)
{
    if (largeurVue < 0) largeurVue = 0;
    if (hauteurVue < 0) hauteurVue = 0;
    const int largeur = LargeurAlignee(largeurVue);
    // Any depth other than 8 is treated as 24.
    const int profondeur = bits == 8 ? 8 : 24;
    if (!reprendre && m_nLargeur == largeur && m_nHauteur == hauteurVue && m_entete.biBitCount == profondeur &&
        !m_pixels.empty())
        return false;
    m_pixels.clear();
    m_profondeurs.clear();
    m_nLargeur = largeurVue;
    m_nHauteur = hauteurVue;
    m_zone.SetLimites(largeurVue, hauteurVue);
    m_nLargeur = largeur;
    // The zone is limited to the view's width, while m_nLargeur includes the padding columns: a
    // view of 801 has rows of 804 pixels.
    m_zone.SetLimites(largeurVue, hauteurVue);
    m_entete = BITMAPINFOHEADER{};
    m_entete.biSize = sizeof(BITMAPINFOHEADER);
    // A negative height tells GDI that the rows run from the top down.
    m_entete.biHeight = -hauteurVue;
    m_entete.biPlanes = 1;
    m_entete.biBitCount = WORD(profondeur);
    m_entete.biCompression = BI_RGB;
    if (profondeur == 24) {
        m_entete.biWidth = largeur;
        // A width that is a multiple of 4 pixels also makes each row a multiple of 4 bytes, as
        // bitmaps require: 804 pixels take 2412 bytes, with no extra padding.
        m_entete.biSizeImage = DWORD(largeur) * 3u * DWORD(hauteurVue);
        m_pixels.assign(m_entete.biSizeImage, 0);
        m_profondeurs.assign(size_t(largeur) * size_t(hauteurVue), 0.0f);
    } else {
        // The header can hold the unaligned width here, because GDI rounds 8-bit rows up to 4
        // bytes, which gives the same stride as largeur.
        m_entete.biWidth = largeurVue;
        m_entete.biSizeImage = DWORD(largeur) * DWORD(hauteurVue);
        m_entete.biClrUsed = 256;
        m_pixels.assign(m_entete.biSizeImage, 0);
        // A table loaded earlier survives; otherwise 256 zeroed entries of 4 bytes are supplied.
        if (m_table.empty()) m_table.assign(1024, 0);
    }
    m_bPixelsBitmap = true;
    return true;
}
