#pragma once
// A device-dependent bitmap of the window layer: the pixels a memory context draws into
// (CDC::SelectObject) and a button shows. On our true-colour screens it is a 32-bit image.
#include <QImage>

#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/CRect.h"

class CDC;

class CBitmap : public CObject {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // A bitmap of that size for the screen (the context is not needed on our displays); its
    // pixels start black.
    BOOL CreateCompatibleBitmap(CDC* pDC, int largeur, int hauteur);
    // The bitmap resource of that id, unchanged.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL DeleteObject();
    bool IsVide() const { return m_image.isNull(); }
    CSize GetTaille() const { return CSize(m_image.width(), m_image.height()); }
    QImage& GetImage() { return m_image; }
    const QImage& GetImage() const { return m_image; }

private:
    QImage m_image;
};

// The platform's loader of bitmaps for the buttons: the resource with its light grey
// (192, 192, 192) shown in the current face colour (COLOR_BTNFACE); false when the resource
// is missing.
BOOL ChargeBitmapBouton(CBitmap& bitmap, UINT nIDResource);
