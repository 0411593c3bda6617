/*
 * Loads a button's bitmap in two stages: the palette entries of the resource are replaced by
 * system colours, then the converted 32-bit image has its remaining grey replaced. A resource
 * without a DIB goes through the base loading instead. The caption of the dialog's control decides
 * the alignment when none is given.
 */
#include "ui/controls/NCBitmapButton.h"

#include <cstring>
#include <vector>

#include "platform/gdi/RessourcesBitmap.h"
#include "platform/ui/ImagesQt.h"

BEGIN_MESSAGE_MAP(NCBitmapButton, NCSECBitmapButton)
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

// RGBQUAD stores blue first, whereas a COLORREF has red in its low byte.
RGBQUAD Entree(COLORREF c) { return RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0}; }

bool Egale(const RGBQUAD& a, BYTE r, BYTE g, BYTE b)
{
    return a.rgbRed == r && a.rgbGreen == g && a.rgbBlue == b && a.rgbReserved == 0;
}

// The resource's DIB with its colour table given the system colours, drawn for the screen.
QImage ImageRemappee(const NCRessourceBitmap& r)
{
    if (r.taille < sizeof(BITMAPINFOHEADER)) return QImage();
    // Work is done on a copy, so the resource keeps its original colours for the next loading.
    std::vector<BYTE> copie(r.donnees, r.donnees + r.taille);
    BITMAPINFOHEADER e;
    std::memcpy(&e, copie.data(), sizeof(e));
    // A 4-bit image has 16 entries and an 8-bit one 256; deeper images are taken as having no
    // table.
    const DWORD nombre = e.biBitCount <= 8 ? (1u << e.biBitCount) : 0;
    // The table must fit in the data before it is written to: a 40-byte header with 16 entries
    // needs 104 bytes.
    if (e.biSize < sizeof(e) || size_t(e.biSize) + nombre * sizeof(RGBQUAD) > copie.size()) return QImage();
    auto* table = reinterpret_cast<RGBQUAD*>(copie.data() + e.biSize);
    const RGBQUAD texte = Entree(GetSysColor(COLOR_BTNTEXT)), ombre = Entree(GetSysColor(COLOR_BTNSHADOW)),
                  face = Entree(GetSysColor(COLOR_BTNFACE)), lumiere = Entree(GetSysColor(COLOR_BTNHIGHLIGHT));
    for (DWORD i = 0; i < nombre; ++i) {
        RGBQUAD& c = table[i];
        // The chain changes an entry at most once; a text colour that happens to equal another key
        // is not mapped again.
        if (Egale(c, 0, 0, 0))
            c = texte;
        else if (Egale(c, 128, 128, 128))
            c = ombre;
        else if (Egale(c, 192, 192, 192))
            c = face;
        else if (Egale(c, 255, 255, 255))
            c = lumiere;
    }
    return ImageDeDIB(copie.data(), copie.size());
}

} // namespace

BOOL NCBitmapButton::AttacheBitmap(UINT nIDControle, CWnd* pParent, UINT nIDBitmap)
{
    CString texte;
    if (pParent)
        if (CWnd* controle = pParent->GetDlgItem(int(nIDControle))) controle->GetWindowText(texte);
    return AttacheBitmap(nIDControle, texte.IsEmpty() ? CENTRE : GAUCHE, nIDBitmap, pParent, 0);
}

BOOL NCBitmapButton::ChargeBitmap()
{
    const UINT id = IdRessource();
    const NCRessourceBitmap* r = id ? TrouveDIBRessource(id) : nullptr;
    // A strip drawn from icons has no colour table: the platform's loading serves.
    if (!r) return id != 0 && ChargeBitmapBouton(m_bitmap, id);
    QImage image = ImageRemappee(*r);
    if (image.isNull()) return FALSE;
    image = image.convertToFormat(QImage::Format_RGB32);
    // On the screen bitmap, the remaining light grey becomes the face.
    RemplaceGris(image, GetSysColor(COLOR_BTNFACE));
    // The old bitmap is dropped only once the new image is ready, so a failed remapping leaves it
    // in place.
    m_bitmap.DeleteObject();
    m_bitmap.GetImage() = image;
    return TRUE;
}
