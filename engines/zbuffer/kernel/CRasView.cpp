/*
 * Prepares the display host's palette, font and pen, and draws segments with them. The constructor
 * fills the kernel's shared display entries before building the palette object from them, and the
 * pen takes its colour from the same entries.
 */
#include "engines/zbuffer/kernel/CRasView.h"

#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"

CRasView::CRasView(ZBEtatNoyau& noyau, HWND fenetre) : m_noyau(noyau), m_hFenetre(fenetre)
{
    ZBEtatNoyau& k = m_noyau;
    HDC ecran = CreateCompatibleDC(nullptr);
    const bool palette = (GetDeviceCaps(ecran, RASTERCAPS) & RC_PALETTE) != 0;
    const int reservees = palette ? GetDeviceCaps(ecran, NUMRESERVED) : 0;
    if (!palette || reservees <= 0) {
        k.ZBPremiereEntreeLibre = 0;
        for (PALETTEENTRY& e : k.ZBPaletteAffichage) e.peFlags = PC_NOCOLLAPSE;
    } else {
        GetSystemPaletteEntries(ecran, 0, 256, k.ZBPaletteAffichage);
        // The system keeps half of its reserved entries at each end. With 20 reserved, the first
        // free entry is 10, and entries 0 to 9 and 246 to 255 keep flags of 0.
        const int premiere = reservees / 2;
        k.ZBPremiereEntreeLibre = premiere;
        for (int i = 0; i < 256; ++i)
            k.ZBPaletteAffichage[i].peFlags = (i < premiere || i >= 256 - premiere) ? 0 : PC_NOCOLLAPSE;
    }
    const int libre = k.ZBPremiereEntreeLibre;
    for (int i = 0; i < k.ZBNbCouleursAttente && libre + i < 256; ++i) {
        // Packed colours hold red in the low byte: 0x112233 gives red 0x33, green 0x22, blue 0x11.
        const uint32_t c = k.ZBCouleursPackees[i];
        k.ZBPaletteAffichage[libre + i] = PALETTEENTRY{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), PC_NOCOLLAPSE};
    }
    DeleteDC(ecran);

    // Same layout as LOGPALETTE, which declares room for one entry only.
    struct {
        WORD version;
        WORD nombre;
        PALETTEENTRY entrees[256];
    } logique{0x300, 256, {}};
    for (int i = 0; i < 256; ++i) logique.entrees[i] = k.ZBPaletteAffichage[i];
    m_palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logique));
    m_police.CreateFont(12, 10, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Courier");
}

CRasView::~CRasView()
{
    m_palette.DeleteObject();
    m_police.DeleteObject();
}

void CRasView::SelectionnePlume(int entree)
{
    // The pen is remembered by entry number, not colour, so a palette change needs m_nEntreePlume
    // set back to -1.
    if (entree == m_nEntreePlume && (HPEN)m_plume) return;
    const PALETTEENTRY& e = m_noyau.ZBPaletteAffichage[entree & 0xFF];
    m_plume.CreatePen(PS_SOLID, 1, RGB(e.peRed, e.peGreen, e.peBlue));
    m_nEntreePlume = entree;
}

void CRasView::DessineSegments(int nombre, const ZBSegmentEcran* segments, int entree)
{
    SelectionnePlume(entree);
    auto dessine = [&](HDC dc) {
        HPEN ancienne = SelectObject(dc, (HPEN)m_plume);
        for (int i = 0; i < nombre; ++i) {
            MoveToEx(dc, segments[i].x1, segments[i].y1, nullptr);
            LineTo(dc, segments[i].x2, segments[i].y2);
        }
        // Puts the context's former pen back, so m_plume does not stay selected there.
        SelectObject(dc, ancienne);
    };
    if (m_bDessinImage && m_pImage && m_pImage->dc) dessine(m_pImage->dc);
    if (m_bDessinFenetre && m_hContexteFenetre) dessine(m_hContexteFenetre);
}
