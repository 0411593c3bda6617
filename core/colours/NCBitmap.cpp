/*
 * Keeps a picture as one contiguous BMP file image, with m_pPixels pointing into it, so saving is
 * a single write of the buffer. Loaders validate the headers first and then hand a fresh buffer to
 * Adopte, while Cree builds a blank one; both go through Libere, which drops the old buffer and
 * GDI bitmap. Pixel access works on the buffer, and m_bGdiAJour records whether the GDI bitmap
 * still matches it. GetHBITMAP rebuilds that bitmap when it does not. Files that do not start with
 * BM are passed to the LecteurImage hook.
 */
#include "core/colours/NCBitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/colours/CrochetsImage.h"
#include "platform/gdi/InfoDib.h"
#include "platform/gdi/RessourcesBitmap.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

// Both hooks may stay null: loading or saving through them then simply fails, while BMP files
// still work.
NCLecteurImage LecteurImage = nullptr;
NCEcrivainImage EcrivainImage = nullptr;

namespace {

const DWORD kEnTetes = 54; // file header and 40-byte info header
const WORD kTypeBM = 0x4D42;

// Copies the bytes out instead of casting the pointer, because the info header sits at offset 14
// of the file image, where its 32-bit fields are not aligned.
template <class T>
T LitStruct(const BYTE* p)
{
    T t;
    std::memcpy(&t, p, sizeof t);
    return t;
}

// Offset of the colour table and number of entries; false when the header cannot be used.
bool AnalyseEnTete(const BITMAPINFOHEADER& e, DWORD& nombreCouleurs)
{
    // A negative height marks a top-down DIB. It is refused because the pixel code takes row 0 as
    // the bottom one and uses the height as an unsigned size.
    if (e.biSize < 40 || e.biPlanes != 1 || !IsEnTeteDIBLisible(e) || e.biHeight < 0) return false;
    nombreCouleurs = NombreCouleursDIB(e);
    return nombreCouleurs <= 256;
}

// Checks a BMP file image of taille bytes: header, colour table and pixel rows inside the
// data. The caller then trusts every offset the headers give.
bool ValideFichierBmp(const BYTE* d, size_t taille)
{
    // The upper bound keeps the size within a positive 32-bit value, so the later cast to DWORD
    // loses nothing.
    if (taille < kEnTetes || taille > 0x7FFFFFFFu) return false;
    const BITMAPFILEHEADER f = LitStruct<BITMAPFILEHEADER>(d);
    const BITMAPINFOHEADER e = LitStruct<BITMAPINFOHEADER>(d + 14);
    DWORD n = 0;
    if (f.bfType != kTypeBM || !AnalyseEnTete(e, n)) return false;
    const uint64_t table = 14 + uint64_t(e.biSize);
    // The sums are made in 64 bits so that large header values cannot wrap round and pass. With a
    // 40-byte header and 256 colours the table ends at 14 + 40 + 1024 = 1078.
    if (table + 4 * uint64_t(n) > taille) return false;
    if (f.bfOffBits < table) return false;
    const uint64_t pixels = TailleLigneDIB64(e.biWidth, e.biBitCount) * uint64_t(e.biHeight);
    // A 24-bit image of 10 × 4 has rows of 30 bytes padded to 32, thus 128 bytes of pixels; with
    // bfOffBits at 54 the file must hold at least 182 bytes.
    if (uint64_t(f.bfOffBits) + pixels > taille) return false;
    // A stored image size is checked apart from the computed one, since it is kept as given and
    // returned by GetTailleImage.
    if (e.biSizeImage != 0 && uint64_t(f.bfOffBits) + e.biSizeImage > taille) return false;
    return true;
}

} // namespace

// The member initialisers have already set the pointers to null, so Libere frees nothing here and
// just fills in the headers.
NCBitmap::NCBitmap() { Libere(); }

// Delegating first gives operator= a valid empty bitmap, whose null pointers it can free.
NCBitmap::NCBitmap(const NCBitmap& autre) : NCBitmap() { *this = autre; }

NCBitmap::~NCBitmap()
{
    delete[] m_pFichier;
    DeleteObject(m_hBitmap);
}

NCBitmap& NCBitmap::operator=(const NCBitmap& autre)
{
    // Without this test Libere would destroy the source before it is copied.
    if (&autre == this) return *this;
    Libere();
    if (!autre.m_pFichier) return *this;
    m_enteteFichier = autre.m_enteteFichier;
    m_info = autre.m_info;
    m_nTailleLigne = autre.m_nTailleLigne;
    // bfSize is the length of the buffer, which Adopte and Cree ensure. The GDI bitmap is not
    // copied; the new object makes its own on demand.
    m_pFichier = new BYTE[m_enteteFichier.bfSize];
    std::memcpy(m_pFichier, autre.m_pFichier, m_enteteFichier.bfSize);
    m_pPixels = m_pFichier + m_enteteFichier.bfOffBits;
    m_bGdiAJour = false;
    return *this;
}

void NCBitmap::Libere()
{
    delete[] m_pFichier;
    m_pFichier = nullptr;
    m_pPixels = nullptr;
    DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_pBitsGdi = nullptr;
    m_bGdiAJour = false;
    m_info = BITMAPINFO{};
    m_info.bmiHeader.biSize = 40;
    m_info.bmiHeader.biPlanes = 1;
    m_info.bmiHeader.biBitCount = 24;
    m_enteteFichier = BITMAPFILEHEADER{};
    m_enteteFichier.bfType = kTypeBM;
    m_enteteFichier.bfOffBits = kEnTetes;
    m_nTailleLigne = 0;
}

// The buffer must come from new[], since Libere and the destructor release it with delete[], and
// its headers must already have been checked, as none are tested here.
void NCBitmap::Adopte(BYTE* fichier, DWORD taille)
{
    Libere();
    m_pFichier = fichier;
    m_enteteFichier = LitStruct<BITMAPFILEHEADER>(fichier);
    // The stored size is the data's own, so a save never writes past it.
    m_enteteFichier.bfSize = taille;
    // Offset 2 is bfSize in the file header, so the buffer agrees with the member when it is
    // saved.
    std::memcpy(fichier + 2, &taille, 4);
    m_info.bmiHeader = LitStruct<BITMAPINFOHEADER>(fichier + 14);
    m_nTailleLigne = TailleLigneDIB(m_info.bmiHeader.biWidth, m_info.bmiHeader.biBitCount);
    // Uncompressed files may store 0 here. The computed size goes into m_info alone; the header in
    // the buffer keeps its 0.
    if (m_info.bmiHeader.biSizeImage == 0)
        m_info.bmiHeader.biSizeImage = m_nTailleLigne * DWORD(m_info.bmiHeader.biHeight);
    // BITMAPINFO has room for one colour. The full table is read from the buffer by
    // GetCouleurPalette and InfoGdi.
    if (NombreCouleurs() > 0) m_info.bmiColors[0] = LitStruct<RGBQUAD>(fichier + 14 + m_info.bmiHeader.biSize);
    m_pPixels = fichier + m_enteteFichier.bfOffBits;
}

DWORD NCBitmap::NombreCouleurs() const
{
    if (!m_pFichier) return 0;
    return NombreCouleursDIB(m_info.bmiHeader);
}

void NCBitmap::Cree(int largeur, int hauteur, int bits)
{
    Libere();
    if (largeur < 0) largeur = 0;
    if (hauteur < 0) hauteur = 0;
    if (bits != 32) bits = 24;
    // An image whose file would not fit the 32-bit sizes of its headers is made empty.
    if (TailleLigneDIB64(largeur, WORD(bits)) * uint64_t(hauteur) + kEnTetes > 0x7FFFFFFFu) largeur = hauteur = 0;
    // Libere has already set the type, the plane count and the pixel offset, so just the depth and
    // the sizes remain. For 10 × 4 at 24 bits the row is 32 bytes, the image 128 and the file 182.
    BITMAPINFOHEADER& e = m_info.bmiHeader;
    e.biBitCount = WORD(bits);
    e.biWidth = largeur;
    e.biHeight = hauteur;
    m_nTailleLigne = TailleLigneDIB(largeur, WORD(bits));
    e.biSizeImage = m_nTailleLigne * DWORD(hauteur);
    m_enteteFichier.bfSize = e.biSizeImage + kEnTetes;
    m_pFichier = new BYTE[m_enteteFichier.bfSize]();
    std::memcpy(m_pFichier, &m_enteteFichier, 14);
    std::memcpy(m_pFichier + 14, &e, 40);
    m_pPixels = m_pFichier + kEnTetes;
}

bool NCBitmap::ChargeMemoire(const BYTE* donnees, size_t taille)
{
    // The old image goes even when the new data is refused. The data must therefore not lie in
    // this bitmap's own buffer.
    Libere();
    if (!donnees || !ValideFichierBmp(donnees, taille)) return false;
    BYTE* copie = new BYTE[taille];
    std::memcpy(copie, donnees, taille);
    Adopte(copie, DWORD(taille));
    return true;
}

bool NCBitmap::ChargeFichier(const char* nom)
{
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return false;
    // Reached once the file is open, so a name that cannot be opened leaves the current image in
    // place.
    Libere();
    std::vector<BYTE> donnees;
    BYTE tampon[65536];
    size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) donnees.insert(donnees.end(), tampon, tampon + lus);
    std::fclose(f);
    // BM files end here whether valid or not and never reach the hook. That matters because
    // LitImageFichier comes back to this method for BMP files: the two cannot call each other
    // endlessly.
    if (donnees.size() >= 2 && donnees[0] == 'B' && donnees[1] == 'M')
        return ChargeMemoire(donnees.data(), donnees.size());
    if (!LecteurImage) return false;
    return LecteurImage(nom, *this);
}

bool NCBitmap::ChargeRessource(int identifiant)
{
    Libere();
    const NCRessourceBitmap* r = TrouveRessourceBitmap(identifiant);
    if (!r || !r->donnees || r->taille < 40) return false;
    const BITMAPINFOHEADER e = LitStruct<BITMAPINFOHEADER>(r->donnees);
    DWORD n = 0;
    if (e.biSize != 40 || !AnalyseEnTete(e, n)) return false;
    // A resource holds no file header, so one is built in front of it. A 16 × 16 image with 16
    // colours has 40 + 64 = 104 bytes before its pixels and 8 × 16 = 128 bytes of them: the
    // resource needs 232 bytes, the file image has 246 and its pixels start at 118.
    const uint64_t longueur = 40 + 4 * uint64_t(n);
    const uint64_t pixels = TailleLigneDIB64(e.biWidth, e.biBitCount) * uint64_t(e.biHeight);
    // The larger of the stored and computed sizes is taken, so neither reaches past the copied
    // data.
    const uint64_t image = std::max<uint64_t>(e.biSizeImage, pixels);
    if (longueur + image > r->taille) return false;
    const DWORD taille = DWORD(14 + longueur + image);
    BYTE* fichier = new BYTE[taille]();
    BITMAPFILEHEADER f{};
    f.bfType = kTypeBM;
    f.bfSize = taille;
    f.bfOffBits = DWORD(14 + longueur);
    std::memcpy(fichier, &f, 14);
    std::memcpy(fichier + 14, r->donnees, size_t(longueur + image));
    Adopte(fichier, taille);
    return true;
}

bool NCBitmap::Sauve(const char* nom)
{
    // Saving as .bmp bypasses the hook and works without it. Other endings, .dib among them,
    // depend on EcrivainImage.
    CString fin = CString(nom ? nom : "").Right(4);
    fin.MakeLower();
    if (fin == ".bmp") return EcritFichierBmp(nom);
    if (!EcrivainImage) return false;
    return EcrivainImage(nom, *this);
}

bool NCBitmap::EcritFichierBmp(const char* nom)
{
    if (!m_pFichier) return false;
    FichierSortie sortie;
    if (!sortie.OuvreCible(nom)) return false;
    return std::fwrite(m_pFichier, 1, m_enteteFichier.bfSize, sortie.GetFlux()) == m_enteteFichier.bfSize &&
           sortie.Termine();
}

DWORD NCBitmap::GetPixel(int x, int y) const
{
    // Rows count from the bottom, as they are stored: y = 0 is the lowest line of the picture.
    if (!m_pPixels || x < 0 || y < 0 || x >= GetLargeur() || y >= GetHauteur()) return 0;
    if (GetBits() <= 8) return GetCouleurPalette(GetIndexPalette(x, y));
    const BYTE* p = m_pPixels + size_t(y) * m_nTailleLigne + size_t(x) * (GetBits() / 8);
    return (DWORD(p[2]) << 16) | (DWORD(p[1]) << 8) | p[0];
}

void NCBitmap::SetPixel(int x, int y, DWORD couleur)
{
    // Pixels can be written in 24-bit images without a colour table; for the others the call does
    // nothing. ConvertitEn24Bits changes the depth beforehand.
    if (!m_pPixels || GetBits() != 24 || NombreCouleurs() != 0) return;
    if (x < 0 || y < 0 || x >= GetLargeur() || y >= GetHauteur()) return;
    BYTE* p = m_pPixels + size_t(y) * m_nTailleLigne + size_t(x) * 3;
    p[0] = BYTE(couleur);
    p[1] = BYTE(couleur >> 8);
    p[2] = BYTE(couleur >> 16);
    // The GDI bitmap is rebuilt at the next GetHBITMAP instead of at each pixel.
    m_bGdiAJour = false;
}

int NCBitmap::GetIndexPalette(int x, int y) const
{
    if (!m_pPixels || x < 0 || y < 0 || x >= GetLargeur() || y >= GetHauteur()) return 0;
    const BYTE* ligne = m_pPixels + size_t(y) * m_nTailleLigne;
    switch (GetBits()) {
    case 8: return ligne[x];
    // Even columns are in the high half of the byte: x = 5 reads the low half of byte 2.
    case 4: return x % 2 ? ligne[x / 2] & 0x0F : ligne[x / 2] >> 4;
    // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return (ligne[x / 8] >> (7 - x % 8)) & 1;
    default: return 0;
    }
}

DWORD NCBitmap::GetCouleurPalette(int n) const
{
    // A pixel may hold an index beyond a short colour table; it then reads as black instead of
    // past the table.
    if (n < 0 || DWORD(n) >= NombreCouleurs()) return 0;
    const BYTE* q = m_pFichier + 14 + m_info.bmiHeader.biSize + 4 * size_t(n);
    return (DWORD(q[2]) << 16) | (DWORD(q[1]) << 8) | q[0];
}

void NCBitmap::ConvertitEn24Bits()
{
    if (!m_pFichier || GetBits() == 24) return;
    // Built in a second bitmap because GetPixel still needs the old pixels and palette while the
    // new ones are written.
    NCBitmap image;
    image.Cree(GetLargeur(), GetHauteur());
    for (int y = 0; y < GetHauteur(); ++y)
        for (int x = 0; x < GetLargeur(); ++x) image.SetPixel(x, y, GetPixel(x, y));
    *this = image;
    m_bGdiAJour = false;
}

std::vector<BYTE> NCBitmap::InfoGdi() const
{
    const DWORD n = NombreCouleurs();
    std::vector<BYTE> info(std::max<size_t>(sizeof(BITMAPINFO), 40 + 4 * size_t(n)));
    BITMAPINFOHEADER e = m_info.bmiHeader;
    // A file may carry a longer info header. Declaring 40 bytes and placing the table right after
    // them gives GDI a consistent block whatever the original length.
    e.biSize = 40;
    std::memcpy(info.data(), &e, 40);
    if (n) std::memcpy(info.data() + 40, m_pFichier + 14 + m_info.bmiHeader.biSize, 4 * size_t(n));
    return info;
}

HBITMAP NCBitmap::GetHBITMAP()
{
    // The handle stays owned by this object. It changes when the bitmap is rebuilt and dies with
    // the image, so callers should ask again instead of keeping it.
    if (!m_hBitmap || !m_bGdiAJour) CreeHBITMAP();
    return m_hBitmap;
}

bool NCBitmap::CreeHBITMAP()
{
    if (!m_pFichier) return false;
    DeleteObject(m_hBitmap);
    m_hBitmap = nullptr;
    m_pBitsGdi = nullptr;
    const std::vector<BYTE> info = InfoGdi();
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    m_hBitmap =
        CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0);
    DeleteDC(dc);
    if (!m_hBitmap) return false;
    // The smaller of the two sizes bounds the copy on both sides, the section's memory and this
    // buffer.
    const DWORD taille = std::min(GetEnTeteSection(m_hBitmap)->biSizeImage, m_nTailleLigne * DWORD(GetHauteur()));
    std::memcpy(bits, m_pPixels, taille);
    m_pBitsGdi = bits;
    m_bGdiAJour = true;
    return true;
}

void NCBitmap::RemplaceCouleur(COLORREF ancienne, COLORREF nouvelle)
{
    if (!m_pPixels || GetBits() < 24) return;
    const int octets = GetBits() / 8;
    bool change = false;
    for (int y = 0; y < GetHauteur(); ++y) {
        BYTE* p = m_pPixels + size_t(y) * m_nTailleLigne;
        for (int x = 0; x < GetLargeur(); ++x, p += octets) {
            // COLORREF has red in its low byte while the pixels start with blue, hence the macros.
            // In 32-bit images the fourth byte is neither compared nor changed.
            if (p[0] != GetBValue(ancienne) || p[1] != GetGValue(ancienne) || p[2] != GetRValue(ancienne)) continue;
            p[0] = GetBValue(nouvelle);
            p[1] = GetGValue(nouvelle);
            p[2] = GetRValue(nouvelle);
            change = true;
        }
    }
    // An up-to-date section is refreshed in place, so the handle already given out stays valid and
    // shows the new colour. A stale one is left for GetHBITMAP to rebuild.
    if (change && m_hBitmap && m_bGdiAJour && m_pBitsGdi)
        std::memcpy(m_pBitsGdi, m_pPixels,
                    std::min(GetEnTeteSection(m_hBitmap)->biSizeImage, m_nTailleLigne * DWORD(GetHauteur())));
}

void NCBitmap::RemplaceGrisFond() { RemplaceCouleur(RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)); }

// Mode 0 draws at the image's own size and ignores largeur and hauteur except for the test that
// they are positive, mode 1 stretches to the rectangle and mode 2 tiles it. Modes 0 and 1 return
// GDI's result; mode 2 returns TRUE or FALSE.
int NCBitmap::Dessine(HDC dc, int x, int y, int largeur, int hauteur, int mode)
{
    if (largeur == -1) largeur = GetLargeur();
    if (hauteur == -1) hauteur = GetHauteur();
    if (!m_pPixels || largeur <= 0 || hauteur <= 0 || GetLargeur() <= 0 || GetHauteur() <= 0) return 0;
    const std::vector<BYTE> tampon = InfoGdi();
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(tampon.data());
    const int l = GetLargeur(), h = GetHauteur();
    if (mode == 0)
        return SetDIBitsToDevice(dc, x, y, DWORD(l), DWORD(h), 0, 0, 0, UINT(h), m_pPixels, info, DIB_RGB_COLORS);
    if (mode == 1)
        return StretchDIBits(dc, x, y, largeur, hauteur, 0, 0, l, h, m_pPixels, info, DIB_RGB_COLORS, SRCCOPY);
    if (mode != 2) return 0;

    // Tiles keep the image's proportions along the rectangle's longer side; a tile is at
    // least one pixel in each direction.
    const bool enLargeur = hauteur < largeur;
    // An image of 20 × 10 in a rectangle of 100 × 30 gives tiles of 60 × 30: one at 0 and a second
    // at 60 cut to 40 pixels.
    int lt = enLargeur ? int(double(l) / h * hauteur) : largeur;
    int ht = enLargeur ? hauteur : int(double(h) / l * largeur);
    lt = std::max(lt, 1);
    ht = std::max(ht, 1);

    BITMAPINFO infoTuile = InfoDib24(lt, ht);
    HDC dcSource = CreateCompatibleDC(dc);
    HDC dcTuile = CreateCompatibleDC(dc);
    void* bitsSource = nullptr;
    void* bitsTuile = nullptr;
    HBITMAP source = CreateDIBSection(dcSource, info, DIB_RGB_COLORS, &bitsSource, nullptr, 0);
    HBITMAP tuile = CreateDIBSection(dcTuile, &infoTuile, DIB_RGB_COLORS, &bitsTuile, nullptr, 0);
    bool toutes = source && tuile;
    if (toutes) {
        std::memcpy(bitsSource, m_pPixels, std::min(GetEnTeteSection(source)->biSizeImage, m_nTailleLigne * DWORD(h)));
        SelectObject(dcSource, source);
        SelectObject(dcTuile, tuile);
        SetStretchBltMode(dcTuile, HALFTONE);
        toutes = StretchBlt(dcTuile, 0, 0, lt, ht, dcSource, 0, 0, l, h, SRCCOPY) != FALSE;
    }
    const int etendue = enLargeur ? largeur : hauteur;
    const int pas = enLargeur ? lt : ht;
    for (int p = 0; toutes && p < etendue; p += pas) {
        // The last tile is cut to what is left, so nothing is drawn beyond the rectangle.
        const int reste = std::min(pas, etendue - p);
        const int lc = enLargeur ? reste : lt;
        const int hc = enLargeur ? ht : reste;
        // A tile cut at the bottom keeps its top lines (ys counts from the bottom).
        const int ys = enLargeur ? 0 : ht - hc;
        const int xd = enLargeur ? x + p : x;
        const int yd = enLargeur ? y : y + p;
        if (SetDIBitsToDevice(dc, xd, yd, DWORD(lc), DWORD(hc), 0, ys, 0, UINT(ht), bitsTuile, &infoTuile,
                              DIB_RGB_COLORS) == 0)
            toutes = false;
    }
    // The contexts go first because GDI does not delete a bitmap that is still selected into one.
    DeleteDC(dcSource);
    DeleteDC(dcTuile);
    DeleteObject(source);
    DeleteObject(tuile);
    return toutes ? TRUE : FALSE;
}
