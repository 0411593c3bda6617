/*
 * Implements palette, pen and font owners over the GDI calls. Creation first deletes the object
 * already held, then stores the new handle and reports whether there is one. Deletion clears the
 * handle, so creation and deletion can be repeated in any order.
 */
#include "platform/mfc/CGdiObjets.h"

BOOL CPalette::CreatePalette(const LOGPALETTE* palette)
{
    // The old palette goes first, so a failed creation leaves the owner empty rather than with its
    // former palette.
    DeleteObject();
    m_hPalette = ::CreatePalette(palette);
    return m_hPalette ? TRUE : FALSE;
}

UINT CPalette::SetPaletteEntries(UINT debut, UINT nombre, const PALETTEENTRY* entrees)
{
    return ::SetPaletteEntries(m_hPalette, debut, nombre, entrees);
}

UINT CPalette::GetPaletteEntries(UINT debut, UINT nombre, PALETTEENTRY* entrees) const
{
    return ::GetPaletteEntries(m_hPalette, debut, nombre, entrees);
}

// With a null array, GDI copies nothing and returns the number of entries in the palette.
int CPalette::GetEntryCount() const { return int(::GetPaletteEntries(m_hPalette, 0, 0, nullptr)); }

BOOL CPalette::DeleteObject()
{
    if (!m_hPalette) return FALSE;
    ::DeleteObject(m_hPalette);
    m_hPalette = nullptr;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int largeur, COLORREF couleur)
{
    DeleteObject();
    m_hPen = ::CreatePen(style, largeur, couleur);
    return m_hPen ? TRUE : FALSE;
}

BOOL CPen::DeleteObject()
{
    if (!m_hPen) return FALSE;
    ::DeleteObject(m_hPen);
    // Clearing the handle makes a second call return FALSE instead of deleting twice.
    m_hPen = nullptr;
    return TRUE;
}

BOOL CFont::CreateFont(int hauteur, int largeur, int echappement, int orientation, int graisse, BYTE italique,
                       BYTE souligne, BYTE barre, BYTE jeu, BYTE precisionSortie, BYTE precisionClip, BYTE qualite,
                       BYTE famille, const char* nom)
{
    DeleteObject();
    m_hFont = ::CreateFontA(hauteur, largeur, echappement, orientation, graisse, italique, souligne, barre, jeu,
                            precisionSortie, precisionClip, qualite, famille, nom);
    return m_hFont ? TRUE : FALSE;
}

BOOL CFont::DeleteObject()
{
    if (!m_hFont) return FALSE;
    ::DeleteObject(m_hFont);
    m_hFont = nullptr;
    return TRUE;
}
