#include "ui/reports/ApercuImage.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "platform/ui/CStatic.h"
#include "services/filesystem/NCFileSystem.h"

bool MontreImage(CStatic& controle, const CString& chemin)
{
    NCBitmap lue;
    auto* etiquette = qobject_cast<QLabel*>(controle.GetWidget());
    if (!etiquette || chemin.IsEmpty() || !NCFileSystem(true).Existe(chemin) || !LitImageFichier(chemin, lue) ||
        lue.GetLargeur() <= 0 || lue.GetHauteur() <= 0) {
        controle.SetBitmapRessource(BITMAP_SANS_IMAGE);
        return false;
    }
    // The reader's rows run bottom up.
    QImage image(lue.GetLargeur(), lue.GetHauteur(), QImage::Format_RGB32);
    for (int y = 0; y < lue.GetHauteur(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(lue.GetHauteur() - 1 - y));
        for (int x = 0; x < lue.GetLargeur(); ++x) ligne[x] = QRgb(0xFF000000u | lue.GetPixel(x, y));
    }
    CRect zone;
    controle.GetClientRect(&zone);
    if (zone.Width() > 0 && zone.Height() > 0)
        image = image.scaled(zone.Width(), zone.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    etiquette->setPixmap(QPixmap::fromImage(image));
    return true;
}
