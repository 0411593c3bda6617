/*
 * Emulates a small part of GDI on memory buffers: a section owns its pixel rows and colour table,
 * and a context merely points at the section and pen selected into it. The copying calls wrap
 * source and target in a VueDIB, which hides depth and row order, and hand them to Etire, the
 * shared scaling loop. Colours travel there as 0x00RRGGBB, while pens and system colours are
 * COLORREF values with red in the low byte. Selected objects must stay alive for as long as the
 * context draws with them.
 */
#include "platform/gdi/WinGdi.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct NCSectionDIB {
    BITMAPINFOHEADER entete{};
    std::vector<RGBQUAD> couleurs;
    // Sized once by CreateDIBSection and not resized afterwards, so the pixel pointer given to the
    // caller holds until the section is deleted.
    std::vector<BYTE> bits;
};

struct NCContexteGdi {
    HBITMAP bitmap = nullptr;
    // Nearest-pixel copying applies until SetStretchBltMode asks for HALFTONE.
    int modeEtirement = COLORONCOLOR;
    HPEN plume = nullptr;
    POINT position{0, 0};
};

struct NCPaletteGdi {
    std::vector<PALETTEENTRY> entrees;
};

struct NCPlumeGdi {
    COLORREF couleur = 0;
    int largeur = 1;
};

struct NCPoliceGdi {
    int hauteur = 0;
    int largeur = 0;
    std::string nom;
};

namespace {

// A read or written view of DIB pixels, addressed top-down.
struct VueDIB {
    // The view borrows all its pointers, so it must not outlive the section or the caller's DIB.
    const BITMAPINFOHEADER* entete = nullptr;
    const RGBQUAD* couleurs = nullptr;
    DWORD nombreCouleurs = 0;
    BYTE* bits = nullptr;
    LONG largeur = 0;
    LONG hauteur = 0;
    DWORD ligne = 0;

    bool Init(const BITMAPINFOHEADER* e, const RGBQUAD* c, DWORD n, const void* b)
    {
        // The header check must come first: it guarantees that the height can be negated and that
        // the row size fits 32 bits, which the lines below rely on.
        if (!e || !b || !IsEnTeteDIBLisible(*e)) return false;
        entete = e;
        couleurs = c;
        nombreCouleurs = n;
        // Dropping const lets one view type serve sources and targets alike; Etire writes through
        // its target view only.
        bits = static_cast<BYTE*>(const_cast<void*>(b));
        largeur = e->biWidth;
        hauteur = e->biHeight < 0 ? -e->biHeight : e->biHeight;
        ligne = TailleLigneDIB(largeur, e->biBitCount);
        return true;
    }
    BYTE* Ligne(LONG y) const
    {
        // In a bottom-up image of 10 rows, top line y = 0 is stored as row 9.
        const LONG r = entete->biHeight < 0 ? y : hauteur - 1 - y;
        return bits + size_t(r) * ligne;
    }
    DWORD Couleur(DWORD n) const
    {
        // A pixel may hold an index beyond a short table, such as 200 with 16 entries; it reads as
        // black.
        if (n >= nombreCouleurs) return 0;
        const RGBQUAD& q = couleurs[n];
        return (DWORD(q.rgbRed) << 16) | (DWORD(q.rgbGreen) << 8) | q.rgbBlue;
    }
    DWORD Lit(LONG x, LONG y) const
    {
        const BYTE* p = Ligne(y);
        switch (entete->biBitCount) {
        // The leftmost pixel sits in the highest bit: x = 10 is byte 1, shifted right by 5.
        case 1: return Couleur((p[x / 8] >> (7 - x % 8)) & 1);
        case 4: return Couleur(x % 2 ? p[x / 2] & 0x0F : p[x / 2] >> 4);
        case 8: return Couleur(p[x]);
        case 24: p += size_t(x) * 3; break;
        // Only 32 bits can arrive here, since Init refuses every other depth; the fourth byte is
        // ignored.
        default: p += size_t(x) * 4; break;
        }
        return (DWORD(p[2]) << 16) | (DWORD(p[1]) << 8) | p[0];
    }
    // Only 24- and 32-bit sections are drawn into.
    bool Ecrivable() const { return entete->biBitCount >= 24; }
    void Ecrit(LONG x, LONG y, DWORD c) const
    {
        // The whole-byte pixel size holds for 24 and 32 bits only, so callers check Ecrivable
        // first. In 32 bits the fourth byte keeps its old value.
        BYTE* p = Ligne(y) + size_t(x) * (entete->biBitCount / 8);
        p[0] = BYTE(c);
        p[1] = BYTE(c >> 8);
        p[2] = BYTE(c >> 16);
    }
};

bool VueSection(HBITMAP b, VueDIB& vue)
{
    if (!b) return false;
    return vue.Init(&b->entete, b->couleurs.data(), DWORD(b->couleurs.size()), b->bits.data());
}

bool VueInfo(const BITMAPINFO* info, const void* bits, VueDIB& vue)
{
    if (!info) return false;
    return vue.Init(&info->bmiHeader, info->bmiColors, NombreCouleursDIB(info->bmiHeader), bits);
}

// Source area weights along one axis: target cell i covers [i·s/d, (i+1)·s/d) of the source.
void Moyenne(const VueDIB& src, double x0, double y0, double x1, double y1, double* rgb)
{
    // Shrinking 3 pixels to 2 gives cells 1.5 wide: the first takes pixel 0 with weight 1 and
    // pixel 1 with weight 0.5, then divides by 1.5.
    double somme[3] = {0, 0, 0};
    double poids = 0;
    for (LONG y = LONG(y0); y < y1 && y < src.hauteur; ++y) {
        // Height of the overlap between source row y, which spans y to y + 1, and the cell.
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        // Rows outside the image add neither colour nor weight, so a cell across the edge is
        // averaged over its inner part alone.
        if (wy <= 0 || y < 0) continue;
        for (LONG x = LONG(x0); x < x1 && x < src.largeur; ++x) {
            const double wx = std::min<double>(x + 1, x1) - std::max<double>(x, x0);
            if (wx <= 0 || x < 0) continue;
            const DWORD c = src.Lit(x, y);
            const double w = wx * wy;
            somme[0] += w * ((c >> 16) & 0xFF);
            somme[1] += w * ((c >> 8) & 0xFF);
            somme[2] += w * (c & 0xFF);
            poids += w;
        }
    }
    // A cell with no source pixel under it has weight 0 and comes out black.
    for (int k = 0; k < 3; ++k) rgb[k] = poids > 0 ? somme[k] / poids : 0;
}

// Scales the source rectangle (top-down coordinates) onto the target rectangle, clipped to
// both images.
bool Etire(const VueDIB& dst, int xd, int yd, int ld, int hd, const VueDIB& src, int xs, int ys, int ls, int hs,
           bool demiTeinte)
{
    // Negative extents are refused, so mirrored copies are not available through this loop.
    if (ld <= 0 || hd <= 0 || ls <= 0 || hs <= 0 || !dst.Ecrivable()) return false;
    // Source pixels per target pixel, taken from the unclipped rectangles so that clipping does
    // not alter the scale.
    const double fx = double(ls) / ld, fy = double(hs) / hd;
    for (int j = 0; j < hd; ++j) {
        const LONG ty = yd + j;
        if (ty < 0 || ty >= dst.hauteur) continue;
        for (int i = 0; i < ld; ++i) {
            const LONG tx = xd + i;
            if (tx < 0 || tx >= dst.largeur) continue;
            DWORD c = 0;
            if (demiTeinte) {
                double rgb[3];
                Moyenne(src, xs + i * fx, ys + j * fy, xs + (i + 1) * fx, ys + (j + 1) * fy, rgb);
                // A small bias keeps exact halves from rounding down through float error.
                c = (DWORD(rgb[0] + 0.5 + 1e-9) << 16) | (DWORD(rgb[1] + 0.5 + 1e-9) << 8) | DWORD(rgb[2] + 0.5 + 1e-9);
            } else {
                // Samples at the centre of the target pixel: reducing 4 pixels to 2 gives fx = 2
                // and picks source columns 1 and 3.
                const LONG sx = LONG(xs + (i + 0.5) * fx), sy = LONG(ys + (j + 0.5) * fy);
                // Without averaging, a target pixel whose source falls outside the image keeps its
                // previous colour.
                if (sx < 0 || sy < 0 || sx >= src.largeur || sy >= src.hauteur) continue;
                c = src.Lit(sx, sy);
            }
            dst.Ecrit(tx, ty, c);
        }
    }
    return true;
}

// Top line (top-down) of a source rectangle given by its lower-left corner in a DIB.
int HautSource(const VueDIB& src, int ys, int h) { return src.entete->biHeight < 0 ? ys : int(src.hauteur) - ys - h; }

} // namespace

uint64_t TailleLigneDIB64(LONG largeur, WORD bits)
{
    // Rounds the bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, hence 4 words or
    // 16 bytes. A negative width counts as 0.
    return ((uint64_t(bits) * uint64_t(largeur < 0 ? 0 : largeur) + 31) / 32) * 4;
}

DWORD TailleLigneDIB(LONG largeur, WORD bits) { return DWORD(TailleLigneDIB64(largeur, bits)); }

DWORD NombreCouleursDIB(const BITMAPINFOHEADER& entete)
{
    if (entete.biClrUsed != 0) return entete.biClrUsed;
    if (entete.biBitCount <= 8) return 1u << entete.biBitCount;
    return 0;
}

bool IsEnTeteDIBLisible(const BITMAPINFOHEADER& e)
{
    if (e.biCompression != BI_RGB) return false;
    switch (e.biBitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
    case 32: break;
    default: return false;
    }
    // The lowest LONG has no positive counterpart, so it is refused before any code negates the
    // height.
    if (e.biWidth <= 0 || e.biHeight == 0 || e.biHeight == LONG(0x80000000)) return false;
    // A palette image may not announce more entries than its indexes can reach, for example more
    // than 16 at 4 bits.
    if (e.biBitCount <= 8 && NombreCouleursDIB(e) > (1u << e.biBitCount)) return false;
    const uint64_t h = uint64_t(e.biHeight < 0 ? -int64_t(e.biHeight) : e.biHeight);
    // Even the largest width and height keep this product within 64 bits. The 2 GiB limit then
    // lets the image size fit the DWORD biSizeImage.
    return TailleLigneDIB64(e.biWidth, e.biBitCount) * h < (uint64_t(1) << 31);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD)
{
    // Cleared before any check, so the caller sees null pixels on failure.
    if (bits) *bits = nullptr;
    if (!info || !IsEnTeteDIBLisible(info->bmiHeader)) return nullptr;
    NCSectionDIB* s = new NCSectionDIB;
    s->entete = info->bmiHeader;
    const DWORD n = NombreCouleursDIB(info->bmiHeader);
    s->couleurs.assign(info->bmiColors, info->bmiColors + n);
    const LONG h = s->entete.biHeight < 0 ? -s->entete.biHeight : s->entete.biHeight;
    // The size and colour count are recomputed whatever the caller's header said, so
    // GetEnTeteSection describes the real buffers. The sign of the height is kept, and with it the
    // row order.
    s->entete.biSizeImage = TailleLigneDIB(s->entete.biWidth, s->entete.biBitCount) * DWORD(h);
    s->entete.biClrUsed = n;
    s->bits.assign(s->entete.biSizeImage, 0);
    if (bits) *bits = s->bits.data();
    return s;
}

BOOL DeleteObject(HGDIOBJ objet)
{
    if (!objet) return FALSE;
    // A void* carries no type, so whatever arrives here is deleted as a section. Pens, palettes
    // and fonts must be passed as their own handle types to reach their own overloads.
    delete static_cast<NCSectionDIB*>(objet);
    return TRUE;
}

const BITMAPINFOHEADER* GetEnTeteSection(HBITMAP bitmap) { return bitmap ? &bitmap->entete : nullptr; }

const BYTE* GetPixelsSection(HBITMAP bitmap) { return bitmap && !bitmap->bits.empty() ? bitmap->bits.data() : nullptr; }

const RGBQUAD* GetCouleursSection(HBITMAP bitmap, DWORD& nombre)
{
    nombre = bitmap ? DWORD(bitmap->couleurs.size()) : 0;
    return nombre ? bitmap->couleurs.data() : nullptr;
}

HDC CreateCompatibleDC(HDC) { return new NCContexteGdi; }

BOOL DeleteDC(HDC dc)
{
    if (!dc) return FALSE;
    // The selected bitmap and pen are not deleted with the context; their creator still has to
    // delete them.
    delete dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ objet)
{
    if (!dc) return nullptr;
    HBITMAP ancien = dc->bitmap;
    // The untyped handle is taken to be a bitmap; null deselects the current one.
    dc->bitmap = static_cast<HBITMAP>(objet);
    return ancien;
}

int SetStretchBltMode(HDC dc, int mode)
{
    if (!dc) return 0;
    const int ancien = dc->modeEtirement;
    dc->modeEtirement = mode;
    return ancien;
}

BOOL StretchBlt(HDC dest, int xd, int yd, int ld, int hd, HDC source, int xs, int ys, int ls, int hs, DWORD rop)
{
    VueDIB d, s;
    if (rop != SRCCOPY || !dest || !source || !VueSection(dest->bitmap, d) || !VueSection(source->bitmap, s))
        return FALSE;
    // The stretch mode comes from the target context; the one set on the source plays no part.
    return Etire(d, xd, yd, ld, hd, s, xs, ys, ls, hs, dest->modeEtirement == HALFTONE);
}

int SetDIBitsToDevice(HDC dc, int xd, int yd, DWORD l, DWORD h, int xs, int ys, UINT premiereLigne, UINT nombreLignes,
                      const void* bits, const BITMAPINFO* info, UINT)
{
    VueDIB d, s;
    if (!dc || !VueSection(dc->bitmap, d) || !VueInfo(info, bits, s)) return 0;
    if (premiereLigne != 0 || nombreLignes == 0 || l == 0 || h == 0) return 0;
    const int haut = HautSource(s, ys, int(h));
    if (!Etire(d, xd, yd, int(l), int(h), s, xs, haut, int(l), int(h), false)) return 0;
    // Counts the lines offered, capped by the DIB height, even if clipping kept some of them off
    // the target.
    return int(std::min<UINT>(nombreLignes, UINT(s.hauteur)));
}

int StretchDIBits(HDC dc, int xd, int yd, int ld, int hd, int xs, int ys, int ls, int hs, const void* bits,
                  const BITMAPINFO* info, UINT, DWORD rop)
{
    VueDIB d, s;
    if (rop != SRCCOPY || !dc || !VueSection(dc->bitmap, d) || !VueInfo(info, bits, s)) return 0;
    const int haut = HautSource(s, ys, hs);
    if (!Etire(d, xd, yd, ld, hd, s, xs, haut, ls, hs, dc->modeEtirement == HALFTONE)) return 0;
    return hs;
}

DWORD LitPixelContexte(HDC dc, int x, int y)
{
    VueDIB v;
    // The error value cannot be mistaken for a pixel, because Lit leaves the top byte 0.
    if (!dc || !VueSection(dc->bitmap, v)) return 0xFFFFFFFFu;
    if (x < 0 || y < 0 || x >= v.largeur || y >= v.hauteur) return 0xFFFFFFFFu;
    return v.Lit(x, y);
}

namespace {

// Valid indexes run from 0 to 30; GetSysColor and SetSysColors both check against this bound.
constexpr int NombreCouleursSysteme = 31;

// Read by any thread, changed by SetSysColors.
struct TableCouleursSysteme {
    std::array<std::atomic<COLORREF>, NombreCouleursSysteme> c;
    TableCouleursSysteme()
    {
        // Entries not set below stay black, among them COLOR_WINDOWTEXT and COLOR_BTNTEXT.
        for (auto& x : c) x = RGB(0, 0, 0);
        c[COLOR_WINDOW] = RGB(255, 255, 255);
        c[COLOR_WINDOWFRAME] = RGB(100, 100, 100);
        c[COLOR_APPWORKSPACE] = RGB(171, 171, 171);
        c[COLOR_HIGHLIGHT] = RGB(0, 120, 215);
        c[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
        c[COLOR_BTNFACE] = RGB(240, 240, 240);
        c[COLOR_BTNSHADOW] = RGB(160, 160, 160);
        c[COLOR_GRAYTEXT] = RGB(109, 109, 109);
        c[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
    }
};

std::array<std::atomic<COLORREF>, NombreCouleursSysteme>& CouleursSysteme()
{
    static TableCouleursSysteme table;
    return table.c;
}

} // namespace

COLORREF GetSysColor(int index)
{
    if (index < 0 || index >= NombreCouleursSysteme) return RGB(0, 0, 0);
    return CouleursSysteme()[size_t(index)];
}

BOOL SetSysColors(int nombre, const int* elements, const COLORREF* couleurs)
{
    if (nombre < 0 || (nombre > 0 && (!elements || !couleurs))) return FALSE;
    // Unknown indexes are skipped without failing the call. Each colour is stored atomically by
    // itself, so another thread can briefly see a mixture of old and new ones.
    for (int i = 0; i < nombre; ++i)
        if (elements[i] >= 0 && elements[i] < NombreCouleursSysteme)
            CouleursSysteme()[size_t(elements[i])] = couleurs[i];
    return TRUE;
}

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    if (!palette || palette->palNumEntries == 0 || palette->palNumEntries > 256) return nullptr;
    NCPaletteGdi* p = new NCPaletteGdi;
    // palPalEntry is declared with one element, so the caller must have laid out palNumEntries
    // entries in a row.
    p->entrees.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return p;
}

BOOL DeleteObject(HPALETTE palette)
{
    if (!palette) return FALSE;
    delete palette;
    return TRUE;
}

UINT SetPaletteEntries(HPALETTE palette, UINT debut, UINT nombre, const PALETTEENTRY* entrees)
{
    if (!palette || !entrees || debut >= palette->entrees.size()) return 0;
    // The check above keeps this subtraction from wrapping. With 16 entries, debut = 10 and nombre
    // = 20, 6 are copied.
    const UINT n = std::min<UINT>(nombre, UINT(palette->entrees.size()) - debut);
    std::copy(entrees, entrees + n, palette->entrees.begin() + debut);
    return n;
}

UINT GetPaletteEntries(HPALETTE palette, UINT debut, UINT nombre, PALETTEENTRY* entrees)
{
    if (!palette) return 0;
    // Without an output buffer the answer is the size of the palette, whatever debut and nombre
    // are.
    if (!entrees) return UINT(palette->entrees.size());
    if (debut >= palette->entrees.size()) return 0;
    const UINT n = std::min<UINT>(nombre, UINT(palette->entrees.size()) - debut);
    std::copy(palette->entrees.begin() + debut, palette->entrees.begin() + debut + n, entrees);
    return n;
}

int GetDeviceCaps(HDC, int index)
{
    switch (index) {
    case BITSPIXEL: return 32;
    default: return 0; // RASTERCAPS without RC_PALETTE, SIZEPALETTE and NUMRESERVED 0
    }
}

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }

UINT SetDIBColorTable(HDC dc, UINT debut, UINT nombre, const RGBQUAD* couleurs)
{
    if (!dc || !dc->bitmap || !couleurs) return 0;
    // This is the section's own table, so an indexed picture changes colour without its pixel
    // bytes being touched. A section with no table gives 0.
    std::vector<RGBQUAD>& table = dc->bitmap->couleurs;
    if (debut >= table.size()) return 0;
    const UINT n = std::min<UINT>(nombre, UINT(table.size()) - debut);
    std::copy(couleurs, couleurs + n, table.begin() + debut);
    return n;
}

HPEN CreatePen(int style, int largeur, COLORREF couleur)
{
    if (style != PS_SOLID) return nullptr;
    NCPlumeGdi* p = new NCPlumeGdi;
    p->couleur = couleur;
    // Widths of 0 or less become 1, so GetDescriptionPlume reports at least 1.
    p->largeur = largeur > 0 ? largeur : 1;
    return p;
}

bool GetDescriptionPlume(HPEN plume, COLORREF& couleur, int& largeur)
{
    if (!plume) return false;
    couleur = plume->couleur;
    largeur = plume->largeur;
    return true;
}

BOOL DeleteObject(HPEN plume)
{
    if (!plume) return FALSE;
    delete plume;
    return TRUE;
}

HPEN SelectObject(HDC dc, HPEN plume)
{
    if (!dc) return nullptr;
    HPEN ancienne = dc->plume;
    dc->plume = plume;
    return ancienne;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* ancien)
{
    if (!dc) return FALSE;
    // The old position is stored before it is overwritten; the new one is where the next LineTo
    // starts.
    if (ancien) *ancien = dc->position;
    dc->position = POINT{x, y};
    return TRUE;
}

namespace {

// Writes a pen colour into one pixel: the nearest colour-table entry of an 8-bit section, the
// colour itself in 24 and 32 bits; other depths are not drawn into.
void PosePixel(NCSectionDIB& s, LONG x, LONG y, COLORREF c)
{
    const LONG l = s.entete.biWidth;
    const LONG h = s.entete.biHeight < 0 ? -s.entete.biHeight : s.entete.biHeight;
    // Clipping is done pixel by pixel, so a line may start or end outside the section and still
    // show its inner part.
    if (x < 0 || y < 0 || x >= l || y >= h) return;
    const DWORD ligne = TailleLigneDIB(l, s.entete.biBitCount);
    const LONG r = s.entete.biHeight < 0 ? y : h - 1 - y;
    BYTE* p = s.bits.data() + size_t(r) * ligne;
    if (s.entete.biBitCount == 8) {
        int meilleur = 0;
        // -1 means no entry compared yet. The strict comparison below keeps the first of several
        // equally close entries.
        long ecart = -1;
        for (size_t i = 0; i < s.couleurs.size(); ++i) {
            const RGBQUAD& q = s.couleurs[i];
            const long dr = long(q.rgbRed) - GetRValue(c), dg = long(q.rgbGreen) - GetGValue(c),
                       db = long(q.rgbBlue) - GetBValue(c);
            const long e = dr * dr + dg * dg + db * db;
            if (ecart < 0 || e < ecart) {
                ecart = e;
                meilleur = int(i);
            }
        }
        // The index fits a byte because a readable 8-bit header has at most 256 colours.
        p[x] = BYTE(meilleur);
    } else if (s.entete.biBitCount >= 24) {
        p += size_t(x) * (s.entete.biBitCount / 8);
        // DIB pixels store blue first, whereas COLORREF has red in its low byte, hence the
        // reversed order.
        p[0] = GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = GetRValue(c);
    }
}

} // namespace

BOOL LineTo(HDC dc, int x, int y)
{
    if (!dc) return FALSE;
    const POINT debut = dc->position;
    // The position moves even when there is no bitmap or pen to draw with, so a chain of calls
    // stays consistent.
    dc->position = POINT{x, y};
    if (!dc->bitmap || !dc->plume) return TRUE;
    // Bresenham from the current position up to, not including, the end point.
    LONG x0 = debut.x, y0 = debut.y;
    const LONG dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const LONG sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    // From (0,0) to (3,1), dx = 3 and dy = -1 start the error at 2; the pixels drawn are (0,0),
    // (1,0) and (2,1).
    LONG erreur = dx + dy;
    // A line whose start equals its end draws nothing.
    while (x0 != x || y0 != y) {
        PosePixel(*dc->bitmap, x0, y0, dc->plume->couleur);
        // Both tests must use the error from before this step; when both pass, the move is
        // diagonal.
        const LONG e2 = 2 * erreur;
        if (e2 >= dy) {
            erreur += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            erreur += dx;
            y0 += sy;
        }
    }
    return TRUE;
}

HFONT CreateFontA(int hauteur, int largeur, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                  const char* nom)
{
    // Only height, width and face name are kept; the unnamed parameters have no effect.
    NCPoliceGdi* p = new NCPoliceGdi;
    p->hauteur = hauteur;
    p->largeur = largeur;
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    p->nom = nom ? nom : "";
    return p;
}

BOOL DeleteObject(HFONT police)
{
    if (!police) return FALSE;
    delete police;
    return TRUE;
}

bool GetDescriptionPolice(HFONT police, int& hauteur, int& largeur, const char*& nom)
{
    if (!police) return false;
    hauteur = police->hauteur;
    largeur = police->largeur;
    // Points into the font object, so the name must not be used after the font is deleted.
    nom = police->nom.c_str();
    return true;
}
