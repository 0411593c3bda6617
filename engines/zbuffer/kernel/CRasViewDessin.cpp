// The drawing side of the display host that the older kernel uses: brackets, the picture of the
// client size, primitives in palette entries, copies and the colour strip. A host without a
// window context draws into its picture only (the window target then receives nothing).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "platform/gl/PoliceBitmap.h"

void CRasView::AppliqueCouleurs(ZBImage* image)
{
    // Equal stamps mean the picture already has the current colours, which spares rewriting its
    // table on each call.
    if (!image || image->tampon == m_noyau.ZBTamponPalette) return;
    if (image->dc) SetDIBColorTable(image->dc, 0, 256, m_noyau.ZBTableCouleurs);
    image->tampon = m_noyau.ZBTamponPalette;
}

void CRasView::DebutDessin(int mode)
{
    // A nested switch to the window first shows what the picture holds, so that window drawing
    // lands on top of it.
    if (m_nProfondeur > 0 && mode == 0 && m_pImage && m_hContexteFenetre) Affiche(m_hContexteFenetre);
    m_nModeDessin = mode;
    m_bDessinImage = m_pImage != nullptr && mode != 0;
    m_bDessinFenetre = mode == 0;
    // Only the outermost bracket goes on. It forgets the pen and text colour because the palette
    // may have changed since the last drawing.
    if (m_nProfondeur++ > 0) return;
    AppliqueCouleurs(m_pImage);
    m_nCouleurTexte = -1;
    m_nEntreePlume = -1;
}

void CRasView::FinDessin()
{
    // A surplus call is ignored, so the depth cannot become negative.
    if (m_nProfondeur <= 0) return;
    if (--m_nProfondeur > 0) return;
    if (m_bDessinImage && !m_bDessinFenetre && m_hContexteFenetre) Affiche(m_hContexteFenetre);
    m_bDessinImage = m_bDessinFenetre = false;
    // A size asked for during nested drawing is applied last, after the old picture has been
    // shown, because applying it may replace that picture.
    if (m_bAttente) {
        m_bAttente = false;
        AppliqueTaille(m_nLargeurAttente, m_nHauteurAttente);
    }
}

void CRasView::AppliqueTaille(int largeur, int hauteur)
{
    // The size is stored first because CreeImage reads it from these fields.
    m_nLargeur = largeur;
    m_nHauteur = hauteur;
    CreeImage();
    m_noyau.ZBLargeurEcran = largeur;
    m_noyau.ZBHauteurEcran = hauteur;
}

void CRasView::Redimensionne(int, int largeur, int hauteur)
{
    m_nLargeurAttente = largeur;
    m_nHauteurAttente = hauteur;
    // At depth 0 or 1 the size is applied at once; deeper, it waits for the outermost FinDessin.
    // Of several waiting requests the last wins: 300 by 200 followed by 400 by 300 gives 400 by
    // 300.
    if (m_nProfondeur < 2) {
        AppliqueTaille(largeur, hauteur);
        return;
    }
    m_bAttente = true;
}

int CRasView::CreeImage()
{
    if (m_pImage && m_pImage->largeur == m_nLargeur && m_pImage->hauteur == m_nHauteur) return 1;
    if (m_pImage) {
        // The kernel may point at this same picture, so its pointer is cleared before the memory
        // is released.
        if (m_noyau.ZBImageEcran == m_pImage) m_noyau.ZBImageEcran = nullptr;
        ZBLibereImage(&m_pImage);
    }
    m_pImage = ZBCreeImage(m_noyau, m_nLargeur, m_nHauteur);
    if (!m_pImage) return 0;
    m_noyau.ZBImageEcran = m_pImage;
    AppliqueCouleurs(m_pImage);
    // Clears row by row over the visible width, stepping by octetsLigne, since a row can be longer
    // than its pixels.
    for (int y = 0; y < m_pImage->hauteur; ++y)
        std::memset(m_pImage->pixels + size_t(y) * size_t(m_pImage->octetsLigne), m_noyau.ZBCouleurFond & 0xFF,
                    size_t(m_pImage->largeur));
    return 1;
}

void CRasView::Peint(HDC dc)
{
    if (m_pImage) Affiche(dc);
}

void CRasView::Affiche(HDC dc)
{
    if (!m_pImage || !m_pImage->dc || !dc) return;
    AppliqueCouleurs(m_pImage);
    StretchBlt(dc, 0, 0, m_pImage->largeur, m_pImage->hauteur, m_pImage->dc, 0, 0, m_pImage->largeur, m_pImage->hauteur,
               SRCCOPY);
}

void CRasView::PixelPicture(int x, int y, int couleur)
{
    // Clips to the picture, which lets lines, circles, rectangles and texts pass coordinates
    // outside it.
    if (!m_pImage || x < 0 || y < 0 || x >= m_pImage->largeur || y >= m_pImage->hauteur) return;
    m_pImage->pixels[size_t(y) * size_t(m_pImage->octetsLigne) + size_t(x)] = uint8_t(couleur);
}

void CRasView::Ligne(int x0, int y0, int x1, int y1, int couleur)
{
    SelectionnePlume(couleur);
    if (m_bDessinImage) {
        // One-pixel line without its end point, as the GDI draws it.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        // The error term decides when to step in x, in y or in both. From (0, 0) to (3, 1) it
        // starts at 2 and sets (0, 0), (1, 0) and (2, 1). Equal end points set nothing.
        int e = dx + dy, x = x0, y = y0;
        while (x != x1 || y != y1) {
            PixelPicture(x, y, couleur);
            const int e2 = 2 * e;
            if (e2 >= dy) e += dy, x += sx;
            if (e2 <= dx) e += dx, y += sy;
        }
    }
    if (m_bDessinFenetre && m_hContexteFenetre) {
        HPEN ancienne = SelectObject(m_hContexteFenetre, (HPEN)m_plume);
        MoveToEx(m_hContexteFenetre, x0, y0, nullptr);
        LineTo(m_hContexteFenetre, x1, y1);
        SelectObject(m_hContexteFenetre, ancienne);
    }
}

void CRasView::Cercle(int cx, int cy, int r, int couleur)
{
    SelectionnePlume(couleur);
    if (!m_bDessinImage || r < 0) return;
    // Computes one eighth of the circle in whole numbers and mirrors it eight ways. A radius of 0
    // sets the centre alone.
    int x = r, y = 0, e = 1 - r;
    while (x >= y) {
        const int p[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const auto& q : p) PixelPicture(cx + q[0], cy + q[1], couleur);
        ++y;
        if (e < 0)
            e += 2 * y + 1;
        else
            --x, e += 2 * (y - x) + 1;
    }
}

void CRasView::Rectangle(int x, int y, int l, int h, int couleur)
{
    if (!m_bDessinImage) return;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + l; ++i) PixelPicture(i, j, couleur);
}

void CRasView::Texte(const char* texte, int x, int y, int couleur)
{
    if (!texte || !m_bDessinImage) return;
    m_nCouleurTexte = couleur;
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    if (!police) return;
    // The text's baseline. Glyph rows count upwards from the bottom, hence the subtraction of j
    // below.
    const int base = y - 3 + police->GetAscendant();
    // The pen position stays fractional and is rounded for each glyph, so rounding errors do not
    // add up along the text.
    float stylo = float(x);
    for (const char* c = texte; *c; ++c) {
        const GlyphePolice& g = police->GetGlyphe(BYTE(*c));
        const int gx = int(stylo - g.origineX + 0.5f);
        const int bas = base + int(g.origineY);
        for (int j = 0; j < g.hauteur; ++j)
            for (int i = 0; i < g.largeur; ++i)
                if (g.GetBit(i, j)) PixelPicture(gx + i, bas - j, couleur);
        stylo += g.avance;
    }
}

int CRasView::TailleTexte(const char* texte, int* largeur, int* hauteur) const
{
    const PoliceBitmap* police = PoliceBitmap::Defaut();
    const int n = texte ? int(std::strlen(texte)) : 0;
    // Without a font each character counts as 10 by 12, so "AB" measures 20 by 12.
    if (largeur) *largeur = police ? police->GetLargeurTexte(texte) : 10 * n;
    if (hauteur) *hauteur = police ? police->GetHauteur() : 12;
    return 1;
}

void CRasView::CopiePixels(const ZBImage* source, int sx, int sy, int l, int h, ZBImage* cible, int dx, int dy)
{
    if (!source || !cible || source == cible || l < 0 || h < 0) return;
    for (int j = 0; j < h; ++j) {
        const int ys = sy + j, yc = dy + j;
        // Rows and columns outside either picture are skipped without shifting the others: with sx
        // at -2, the first two target columns stay as they were.
        if (ys < 0 || yc < 0 || ys >= source->hauteur || yc >= cible->hauteur) continue;
        for (int i = 0; i < l; ++i) {
            const int xs = sx + i, xc = dx + i;
            if (xs < 0 || xc < 0 || xs >= source->largeur || xc >= cible->largeur) continue;
            cible->pixels[size_t(yc) * size_t(cible->octetsLigne) + size_t(xc)] =
                source->pixels[size_t(ys) * size_t(source->octetsLigne) + size_t(xs)];
        }
    }
}

void CRasView::CopieZone(const ZBImage* source, int sx, int sy, int l, int h, int dx, int dy)
{
    // The host's own picture is not copied onto itself, but it can still go to the window below.
    if (m_bDessinImage && source != m_pImage) CopiePixels(source, sx, sy, l, h, m_pImage, dx, dy);
    if (m_bDessinFenetre && m_hContexteFenetre && source && source->dc)
        StretchBlt(m_hContexteFenetre, dx, dy, l, h, source->dc, sx, sy, l, h, SRCCOPY);
}

void CRasView::CopieVers(ZBImage* cible, int l, int h)
{
    if (!cible) return;
    // Pixels are palette indices, so the target needs the current colour table for the copy to
    // look the same.
    AppliqueCouleurs(cible);
    CopiePixels(m_pImage, 0, 0, l, h, cible, 0, 0);
}

void CRasView::MetPalette()
{
    m_palette.SetPaletteEntries(0, 256, m_noyau.ZBPaletteAffichage);
    // The new stamp makes every picture's colours out of date. The host's own is renewed here,
    // others when they next pass through AppliqueCouleurs.
    ++m_noyau.ZBTamponPalette;
    AppliqueCouleurs(m_pImage);
}

int CRasView::EnvoieSegments(int dessine, int nombre, const ZBSegmentEcran* segments, int entree)
{
    if (nombre <= 0 || !dessine) return 0;
    for (int i = 0; i < nombre; ++i) Ligne(segments[i].x1, segments[i].y1, segments[i].x2, segments[i].y2, entree);
    return nombre;
}

int CRasView::GetHauteurEntreeMenu(int i, int nombre) const
{
    if (nombre <= 0) return 0;
    const int h = m_nHauteur / nombre;
    // The last entry takes the rest of the division: height 100 with 3 entries gives 33, 33 and
    // 34.
    return i == nombre - 1 ? m_nHauteur - h * (nombre - 1) : h;
}

void CRasView::DessineMenu(int nombre, const int* couleurs)
{
    if (nombre <= 0 || !couleurs) return;
    // Only the first drawing saves the pixels underneath. A redraw would otherwise save the strip
    // itself, and FermeMenu would bring that back.
    const bool premier = m_bande.empty();
    if (premier) m_bande.assign(size_t(std::max(0, m_nHauteur)) * 32, 0);
    DebutDessin(1);
    m_nHauteurBande = m_nHauteur;
    m_nHauteurEntree = m_nHauteur / nombre;
    int y = 0;
    for (int e = 0; e < nombre; ++e) {
        const int h = GetHauteurEntreeMenu(e, nombre);
        const int couleur = couleurs[e] & 0xFF;
        for (int r = y; r < y + h && r < m_nHauteur; ++r)
            for (int c = 0; c < 16; ++c) {
                // The strip covers every second column, 0 to 30, so 16 pixels a row are saved and
                // replaced.
                const int x = 2 * c;
                if (premier && m_pImage && x < m_pImage->largeur && r < m_pImage->hauteur)
                    m_bande[size_t(r) * 32 + size_t(c)] =
                        m_pImage->pixels[size_t(r) * size_t(m_pImage->octetsLigne) + size_t(x)];
                PixelPicture(x, r, couleur);
            }
        y += h;
    }
    FinDessin();
}

int CRasView::ChoixMenu(int nombre, const int* couleurs)
{
    DessineMenu(nombre, couleurs);
    // -2 means still waiting. The pump has to lead to SetReponseMenu, or the loop goes on; without
    // a pump the answer is -1.
    m_nReponseMenu = -2;
    while (m_nReponseMenu == -2) {
        if (!m_pPompe) {
            m_nReponseMenu = -1;
            break;
        }
        m_pPompe(*this);
    }
    if (m_nReponseMenu < 0) return m_nReponseMenu;
    const int choisie = couleurs[m_nReponseMenu];
    // Repaints the full strip in the chosen colour. The saved pixels are kept until FermeMenu
    // restores them.
    DessineMenu(1, &choisie);
    return m_nReponseMenu;
}

void CRasView::FermeMenu()
{
    if (m_bande.empty()) return;
    DebutDessin(1);
    // The height may have changed since the strip was drawn, so only rows present in both are
    // restored.
    const int n = std::min(m_nHauteurBande, m_nHauteur);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 16; ++c) PixelPicture(2 * c, r, m_bande[size_t(r) * 32 + size_t(c)]);
    // Swapping with an empty vector frees the memory and leaves m_bande empty, the sign for the
    // next DessineMenu to save afresh.
    std::vector<uint8_t>().swap(m_bande);
    FinDessin();
}
