/*
 * Fills bitmaps with 32-bit pixels without alpha, black or from a resource; for buttons the
 * resource is first laid over the face colour.
 */
#include "platform/ui/CBitmap.h"

#include <QPainter>

#include "platform/ui/ImagesQt.h"

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int largeur, int hauteur)
{
    if (largeur <= 0 || hauteur <= 0) return FALSE;
    m_image = QImage(largeur, hauteur, QImage::Format_RGB32);
    if (m_image.isNull()) return FALSE;
    m_image.fill(Qt::black);
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    QImage image = ImageDeRessource(nIDResource);
    // The image already held is kept when the resource is missing.
    if (image.isNull()) return FALSE;
    m_image = image.convertToFormat(QImage::Format_RGB32);
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    if (m_image.isNull()) return FALSE;
    m_image = QImage();
    return TRUE;
}

BOOL ChargeBitmapBouton(CBitmap& bitmap, UINT nIDResource)
{
    // A strip drawn from icons may carry transparency: it is shown over the face.
    const QImage source = ImageDeRessource(nIDResource);
    if (source.isNull()) return FALSE;
    const COLORREF f = GetSysColor(COLOR_BTNFACE);
    QImage image(source.size(), QImage::Format_RGB32);
    image.fill(QColor(GetRValue(f), GetGValue(f), GetBValue(f)));
    {
        // The inner block ends the painter before RemplaceGris changes the same image.
        QPainter p(&image);
        p.drawImage(0, 0, source);
    }
    // Done after the drawing, so the light grey of the resource itself also takes the face colour.
    RemplaceGris(image, f);
    bitmap.DeleteObject();
    bitmap.GetImage() = image;
    return TRUE;
}
