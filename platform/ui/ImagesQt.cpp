/*
 * Decodes uncompressed bitmaps into top-down Qt images and draws toolbar strips from named icons.
 * ImageDeDIB and ImageDeSection locate the header, colour table and pixels, then hand them to
 * Convertit, which checks the format and decodes. ImageDeRessource tries an icon strip first and
 * falls back to the packed DIB found by TrouveDIBRessource. Light grey (192, 192, 192) is the
 * shared key: BandeDIcones paints it behind the icons, and RemplaceGris and FondTransparent match
 * exactly that value. Unreadable input gives a null image.
 */
#include "platform/ui/ImagesQt.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "platform/ui/IconesProgramme.h"

#include <cstring>

#include "platform/gdi/RessourcesBitmap.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"

namespace {

// Depths other than 24 and 32 bits are taken as palette indexes packed in bytes, so
// IsEnTeteDIBLisible must let through no others than 1, 4 and 8. The result is opaque: the fourth
// byte of a 32-bit pixel is dropped.
QImage Convertit(const BITMAPINFOHEADER& e, const RGBQUAD* couleurs, DWORD nombreCouleurs, const BYTE* pixels,
                 size_t taillePixels)
{
    if (!IsEnTeteDIBLisible(e) || e.biCompression != BI_RGB) return QImage();
    const int largeur = int(e.biWidth);
    const int hauteur = int(e.biHeight < 0 ? -e.biHeight : e.biHeight);
    // DIB rows are padded to four bytes: five 24-bit pixels take 15 bytes but the next row starts
    // at 16.
    const size_t ligne = TailleLigneDIB(e.biWidth, e.biBitCount);
    if (!pixels || taillePixels < ligne * size_t(hauteur)) return QImage();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y) {
        // A positive height means the rows are stored bottom up: with 10 rows, y = 0 reads row 9.
        // A negative height means top down.
        const BYTE* rangee = pixels + ligne * size_t(e.biHeight > 0 ? hauteur - 1 - y : y);
        auto* sortie = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
            BYTE r = 0, g = 0, b = 0;
            switch (e.biBitCount) {
            case 24:
                b = rangee[x * 3];
                g = rangee[x * 3 + 1];
                r = rangee[x * 3 + 2];
                break;
            case 32:
                b = rangee[x * 4];
                g = rangee[x * 4 + 1];
                r = rangee[x * 4 + 2];
                break;
            default: {
                const int bits = e.biBitCount;
                const int parOctet = 8 / bits;
                const BYTE octet = rangee[x / parOctet];
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 reads byte 1
                // shifted by 4, and x = 3 the same byte shifted by 0.
                const int decalage = (parOctet - 1 - x % parOctet) * bits;
                const DWORD index = (octet >> decalage) & ((1u << bits) - 1);
                // An index beyond the colour table leaves the pixel black instead of reading past
                // the table.
                if (index < nombreCouleurs) {
                    r = couleurs[index].rgbRed;
                    g = couleurs[index].rgbGreen;
                    b = couleurs[index].rgbBlue;
                }
                break;
            }
            }
            sortie[x] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace

// The colour table starts after biSize bytes, not after the size of the structure, so longer
// headers are stepped over. With a 40-byte header and 256 colours the pixels start at 40 + 256 * 4
// = 1064.
QImage ImageDeDIB(const BYTE* dib, size_t taille)
{
    if (!dib || taille < sizeof(BITMAPINFOHEADER)) return QImage();
    BITMAPINFOHEADER e;
    // Copied out because the resource bytes need not be aligned for the structure.
    std::memcpy(&e, dib, sizeof(e));
    if (e.biSize < sizeof(BITMAPINFOHEADER) || e.biSize > taille) return QImage();
    const DWORD nombre = NombreCouleursDIB(e);
    const size_t debutPixels = size_t(e.biSize) + size_t(nombre) * sizeof(RGBQUAD);
    if (debutPixels > taille) return QImage();
    return Convertit(e, reinterpret_cast<const RGBQUAD*>(dib + e.biSize), nombre, dib + debutPixels,
                     taille - debutPixels);
}

// The pixel size is computed from the header itself, so Convertit's length test cannot catch a
// short buffer here; the section must really hold that many bytes.
QImage ImageDeSection(HBITMAP bitmap)
{
    const BITMAPINFOHEADER* e = GetEnTeteSection(bitmap);
    if (!e) return QImage();
    DWORD nombre = 0;
    const RGBQUAD* couleurs = GetCouleursSection(bitmap, nombre);
    const size_t ligne = TailleLigneDIB(e->biWidth, e->biBitCount);
    const size_t hauteur = size_t(e->biHeight < 0 ? -e->biHeight : e->biHeight);
    return Convertit(*e, couleurs, nombre, GetPixelsSection(bitmap), ligne * hauteur);
}

namespace {

// A strip of icons on the toolbars' light grey, which the toolbars make transparent.
QImage BandeDIcones(const NCModuleRessources::BandeIcones& bande)
{
    // A picture of ours that is no icon stands alone in its strip.
    if (bande.noms.size() == 1) {
        const QImage seule = ImageNommee(bande.noms[0], bande.largeur, bande.hauteur);
        if (!seule.isNull()) return seule;
    }
    QImage image(bande.largeur * int(bande.noms.size()), bande.hauteur, QImage::Format_ARGB32);
    // A picture alone (a window's background) keeps its transparency.
    image.fill(bande.noms.size() == 1 && bande.largeur > 32 ? QColor(Qt::transparent) : QColor(192, 192, 192));
    QPainter p(&image);
    const int cote = std::min(bande.largeur, bande.hauteur);
    for (size_t i = 0; i < bande.noms.size(); ++i) {
        // A name ending in ":gris" is the icon greyed, as a disabled control shows it.
        CString nom = bande.noms[i];
        const bool gris = nom.Right(5) == ":gris";
        if (gris) nom = nom.Left(nom.GetLength() - 5);
        const QIcon icone = IconeNommee(nom);
        // The cell of an unknown icon stays empty but keeps its place, so the icons after it do
        // not shift.
        if (icone.isNull()) continue;
        const QPixmap dessin = icone.pixmap(QSize(cote, cote), gris ? QIcon::Disabled : QIcon::Normal);
        // Centred by the size really obtained: in cells of 20 by 16, a 16-pixel icon at i = 1 is
        // drawn at x = 20 + 2 = 22.
        p.drawPixmap(int(i) * bande.largeur + (bande.largeur - dessin.width()) / 2,
                     (bande.hauteur - dessin.height()) / 2, dessin);
    }
    return image;
}

} // namespace

// An icon strip hides a bitmap of the same id, here and in ImageDeRessource; the program's own
// bitmap comes before the engine's.
const NCRessourceBitmap* TrouveDIBRessource(UINT id)
{
    const NCModuleRessources* module = NCSystemeFenetres::Instance().GetRessources();
    if (module && module->GetBandeIcones(id)) return nullptr;
    const NCRessourceBitmap* r = module ? module->GetBitmap(id) : nullptr;
    return r ? r : TrouveRessourceBitmap(int(id));
}

QImage ImageDeRessource(UINT id)
{
    const NCModuleRessources* module = NCSystemeFenetres::Instance().GetRessources();
    if (module)
        if (const NCModuleRessources::BandeIcones* bande = module->GetBandeIcones(id)) return BandeDIcones(*bande);
    const NCRessourceBitmap* r = TrouveDIBRessource(id);
    return r ? ImageDeDIB(r->donnees, r->taille) : QImage();
}

// Pixels are accessed as 32-bit QRgb, hence the conversion of other formats. Fully transparent
// grey is left alone; any other matching pixel becomes opaque, whatever its alpha was.
void RemplaceGris(QImage& image, COLORREF couleur)
{
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb par = qRgb(GetRValue(couleur), GetGValue(couleur), GetBValue(couleur));
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00C0C0C0u && (ligne[x] >> 24) != 0) ligne[x] = par;
    }
}

// Works on a converted copy, so the caller's image is unchanged.
QImage FondTransparent(const QImage& image)
{
    QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < resultat.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
        for (int x = 0; x < resultat.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00C0C0C0u) ligne[x] = 0;
    }
    return resultat;
}
