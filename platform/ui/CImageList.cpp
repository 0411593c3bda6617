/*
 * Cuts a bitmap strip into equal cells and keeps them as separate images with transparency. The
 * image size must be set by Create, or left at its default, before Add slices a strip; both forms
 * of Create also drop the images already held.
 */
#include "platform/ui/CImageList.h"

#include "platform/ui/ImagesQt.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0) return FALSE;
    m_taille = SIZE{cx, cy};
    m_images.clear();
    return TRUE;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask)
{
    const QImage bande = ImageDeRessource(nBitmapID);
    if (bande.isNull() || cx <= 0) return FALSE;
    m_taille = SIZE{cx, bande.height()};
    m_images.clear();
    return Add(bande, crMask) >= 0;
}

int CImageList::Add(HBITMAP hbmImage, COLORREF crMask) { return Add(ImageDeSection(hbmImage), crMask); }

int CImageList::Add(const QImage& bande, COLORREF crMask)
{
    if (bande.isNull() || m_taille.cx <= 0) return -1;
    QImage transparente = bande.convertToFormat(QImage::Format_ARGB32);
    const QRgb masque = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    for (int y = 0; y < transparente.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(transparente.scanLine(y));
        // Only the colour bits are compared, so alpha does not matter; a match becomes fully
        // transparent.
        for (int x = 0; x < transparente.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == (masque & 0x00FFFFFFu)) ligne[x] = 0;
    }
    const int premier = int(m_images.size());
    // Whole cells only: a strip 50 wide with 16-pixel images gives three, and the last 2 columns
    // are dropped. A strip narrower than one cell adds nothing and returns -1.
    for (int x = 0; x + m_taille.cx <= transparente.width(); x += m_taille.cx)
        m_images.push_back(transparente.copy(x, 0, m_taille.cx, std::min(int(m_taille.cy), transparente.height())));
    return int(m_images.size()) > premier ? premier : -1;
}

BOOL CImageList::Remove(int nImage)
{
    if (nImage == -1) {
        m_images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= GetImageCount()) return FALSE;
    m_images.erase(m_images.begin() + nImage);
    return TRUE;
}

const QImage* CImageList::GetImage(int index) const
{
    // The pointer leads into the vector: adding or removing images may invalidate it, and Remove
    // shifts the later indexes down.
    return index >= 0 && index < GetImageCount() ? &m_images[size_t(index)] : nullptr;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    return TRUE;
}
