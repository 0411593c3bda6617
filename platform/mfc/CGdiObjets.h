#pragma once
// The framework's owners of GDI objects: each holds one handle and deletes it with itself.
#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CObject.h"

class CPalette : public CObject {
public:
    CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;
    ~CPalette() override { DeleteObject(); }

    BOOL CreatePalette(const LOGPALETTE* palette);
    UINT SetPaletteEntries(UINT debut, UINT nombre, const PALETTEENTRY* entrees);
    UINT GetPaletteEntries(UINT debut, UINT nombre, PALETTEENTRY* entrees) const;
    int GetEntryCount() const;
    BOOL DeleteObject();
    operator HPALETTE() const { return m_hPalette; }

private:
    HPALETTE m_hPalette = nullptr;
};

class CPen : public CObject {
public:
    CPen() = default;
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;
    ~CPen() override { DeleteObject(); }

    BOOL CreatePen(int style, int largeur, COLORREF couleur);
    BOOL DeleteObject();
    operator HPEN() const { return m_hPen; }

private:
    HPEN m_hPen = nullptr;
};

class CFont : public CObject {
public:
    CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont() override { DeleteObject(); }

    BOOL CreateFont(int hauteur, int largeur, int echappement, int orientation, int graisse, BYTE italique,
                    BYTE souligne, BYTE barre, BYTE jeu, BYTE precisionSortie, BYTE precisionClip, BYTE qualite,
                    BYTE famille, const char* nom);
    BOOL DeleteObject();
    operator HFONT() const { return m_hFont; }

private:
    HFONT m_hFont = nullptr;
};
