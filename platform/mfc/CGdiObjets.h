/*
 * Puts the ownership rules in one template, and the palette, pen and font classes add only their
 * creation and access calls. Each creation passes its new handle to Prend, which releases the
 * former object and stores the new one, null included.
 */
#pragma once
// The framework's owners of GDI objects: each holds one handle and deletes it with itself.
#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CObject.h"

// The handle an owner holds, of one GDI object type.
template <class H>
class CObjetGdi : public CObject {
public:
    CObjetGdi() = default;
    // Two owners of one handle would both delete it, so copying is ruled out.
    CObjetGdi(const CObjetGdi&) = delete;
    CObjetGdi& operator=(const CObjetGdi&) = delete;
    ~CObjetGdi() override { DeleteObject(); }

    BOOL DeleteObject()
    {
        if (!m_h) return FALSE;
        ::DeleteObject(m_h);
        m_h = nullptr;
        return TRUE;
    }
    // Lends the handle for GDI calls; it stays owned here and must not be deleted by the caller.
    operator H() const { return m_h; }

protected:
    // Replaces the object held by a new one; TRUE when it exists.
    BOOL Prend(H h)
    {
        // Passing the handle already held would delete it and then store it, so h must be a new
        // one.
        DeleteObject();
        m_h = h;
        return m_h ? TRUE : FALSE;
    }

    H m_h = nullptr;
};

class CPalette : public CObjetGdi<HPALETTE> {
public:
    // The argument is evaluated before Prend runs, so the old palette still exists while the new
    // one is created.
    BOOL CreatePalette(const LOGPALETTE* palette) { return Prend(::CreatePalette(palette)); }
    UINT SetPaletteEntries(UINT debut, UINT nombre, const PALETTEENTRY* entrees)
    {
        return ::SetPaletteEntries(m_h, debut, nombre, entrees);
    }
    UINT GetPaletteEntries(UINT debut, UINT nombre, PALETTEENTRY* entrees) const
    {
        return ::GetPaletteEntries(m_h, debut, nombre, entrees);
    }
    int GetEntryCount() const { return int(::GetPaletteEntries(m_h, 0, 0, nullptr)); }
};

class CPen : public CObjetGdi<HPEN> {
public:
    BOOL CreatePen(int style, int largeur, COLORREF couleur) { return Prend(::CreatePen(style, largeur, couleur)); }
};

class CFont : public CObjetGdi<HFONT> {
public:
    BOOL CreateFont(int hauteur, int largeur, int echappement, int orientation, int graisse, BYTE italique,
                    BYTE souligne, BYTE barre, BYTE jeu, BYTE precisionSortie, BYTE precisionClip, BYTE qualite,
                    BYTE famille, const char* nom)
    {
        return Prend(::CreateFontA(hauteur, largeur, echappement, orientation, graisse, italique, souligne, barre, jeu,
                                   precisionSortie, precisionClip, qualite, famille, nom));
    }
};
