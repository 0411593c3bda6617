#pragma once
// Device-independent bitmaps and the few GDI drawing calls the engine's pictures use, on
// plain pixel buffers. A device context draws into the DIB section selected in it; a
// "screen" context (CreateCompatibleDC(nullptr) with nothing selected) draws nowhere.
// Pixels of a context are addressed top-down (y = 0 is the top line) whatever the row
// order of the section behind it.
#include <cstddef>

#include "platform/win32/WinTypes.h"

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; // > 0: rows bottom-up; < 0: top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header followed in memory by the colour table (bmiColors holds its first entry).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
static_assert(sizeof(BITMAPINFO) == 44);

typedef DWORD COLORREF; // red in the low byte
#define RGB(r, g, b) (COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16))
#define GetRValue(c) BYTE(c)
#define GetGValue(c) BYTE((c) >> 8)
#define GetBValue(c) BYTE((c) >> 16)

#define BI_RGB 0u
#define DIB_RGB_COLORS 0u
#define SRCCOPY 0x00CC0020u
#define COLORONCOLOR 3
#define HALFTONE 4
// System colours (GetSysColor indexes).
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_WINDOWTEXT 8
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20

struct NCSectionDIB;
struct NCContexteGdi;
typedef NCSectionDIB* HBITMAP;
typedef NCContexteGdi* HDC;
typedef void* HGDIOBJ;

// Bytes in one row of a DIB: rows are padded to 4 bytes. The 32-bit form is for headers
// already found readable; sizes of unchecked headers are computed with the 64-bit one.
uint64_t TailleLigneDIB64(LONG largeur, WORD bits);
DWORD TailleLigneDIB(LONG largeur, WORD bits);
// Number of colour-table entries a header announces: biClrUsed, or 2^bits for palette
// images when it is 0, none for 16 bits and more.
DWORD NombreCouleursDIB(const BITMAPINFOHEADER& entete);
// True when the header describes an uncompressed image this layer reads (1, 4, 8, 24 or
// 32 bits, width and height not 0, row size that fits).
bool IsEnTeteDIBLisible(const BITMAPINFOHEADER& entete);

// Creates a DIB section from a header and its colour table (read from info, the count
// NombreCouleursDIB gives); *bits receives its zeroed pixel rows. Null for a header this
// layer cannot read.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
BOOL DeleteObject(HGDIOBJ objet);
// The header of a section (null for none).
const BITMAPINFOHEADER* GetEnTeteSection(HBITMAP bitmap);
// The pixel rows (in the row order of the header) and the colour table of a section.
const BYTE* GetPixelsSection(HBITMAP bitmap);
const RGBQUAD* GetCouleursSection(HBITMAP bitmap, DWORD& nombre);

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Selects a bitmap into a context; returns the previous one.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ objet);
int SetStretchBltMode(HDC dc, int mode);

// Copies a rectangle between contexts, scaled: HALFTONE averages the source area under
// each target pixel, any other mode takes the nearest source pixel.
BOOL StretchBlt(HDC dest, int xd, int yd, int ld, int hd, HDC source, int xs, int ys, int ls, int hs, DWORD rop);
// Copies DIB pixels unscaled; (xs, ys) is the lower-left corner of the source rectangle for
// bottom-up rows (as GDI counts). Returns the number of lines given, 0 on failure.
int SetDIBitsToDevice(HDC dc, int xd, int yd, DWORD l, DWORD h, int xs, int ys, UINT premiereLigne, UINT nombreLignes,
                      const void* bits, const BITMAPINFO* info, UINT usage);
// Copies DIB pixels scaled into the target rectangle with the context's stretch mode.
// Returns the number of source lines, 0 on failure.
int StretchDIBits(HDC dc, int xd, int yd, int ld, int hd, int xs, int ys, int ls, int hs, const void* bits,
                  const BITMAPINFO* info, UINT usage, DWORD rop);
// 0x00RRGGBB of the pixel of a context (top-down), or 0xFFFFFFFF outside it or without bitmap.
DWORD LitPixelContexte(HDC dc, int x, int y);

// The colours of the desktop scheme (those of a default Windows scheme at start); black for
// an index outside the table.
COLORREF GetSysColor(int index);
// Changes system colours (the scheme of the whole program); windows hear of it by
// WM_SYSCOLORCHANGE, which the window layer sends.
BOOL SetSysColors(int nombre, const int* elements, const COLORREF* couleurs);

// Logical palettes. Our displays are true colour: no context reserves static colours or
// realises a palette, so GetDeviceCaps answers no palette capability and the system palette
// has no entries; palette objects still hold their entries for the pictures that use them.
struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04
#define RASTERCAPS 38
#define RC_PALETTE 0x0100
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define BITSPIXEL 12

struct NCPaletteGdi;
typedef NCPaletteGdi* HPALETTE;
// A palette of palNumEntries entries (1 to 256); null otherwise.
HPALETTE CreatePalette(const LOGPALETTE* palette);
BOOL DeleteObject(HPALETTE palette);
UINT SetPaletteEntries(HPALETTE palette, UINT debut, UINT nombre, const PALETTEENTRY* entrees);
UINT GetPaletteEntries(HPALETTE palette, UINT debut, UINT nombre, PALETTEENTRY* entrees);
int GetDeviceCaps(HDC dc, int index);
UINT GetSystemPaletteEntries(HDC dc, UINT debut, UINT nombre, PALETTEENTRY* entrees);
// Replaces colour-table entries of the section selected in the context; the count written.
UINT SetDIBColorTable(HDC dc, UINT debut, UINT nombre, const RGBQUAD* couleurs);

// Pens and lines: a solid pen draws one-pixel lines into the section selected in the
// context (the end point excluded, as GDI does). On a palette section a colour is drawn as
// its nearest colour-table entry.
#define PS_SOLID 0
struct NCPlumeGdi;
typedef NCPlumeGdi* HPEN;
struct POINT {
    LONG x;
    LONG y;
};
HPEN CreatePen(int style, int largeur, COLORREF couleur);
BOOL DeleteObject(HPEN plume);
// Selects a pen into a context; returns the previous one.
HPEN SelectObject(HDC dc, HPEN plume);
// Colour and width of a pen (windows draw lines of that width); false for none.
bool GetDescriptionPlume(HPEN plume, COLORREF& couleur, int& largeur);
BOOL MoveToEx(HDC dc, int x, int y, POINT* ancien);
BOOL LineTo(HDC dc, int x, int y);

// Logical fonts: the description of a font, kept for text measuring.
struct NCPoliceGdi;
typedef NCPoliceGdi* HFONT;
#define FW_NORMAL 400
HFONT CreateFontA(int hauteur, int largeur, int echappement, int orientation, int graisse, DWORD italique,
                  DWORD souligne, DWORD barre, DWORD jeu, DWORD precisionSortie, DWORD precisionClip, DWORD qualite,
                  DWORD famille, const char* nom);
BOOL DeleteObject(HFONT police);
// Height, width and face name of a font; false for none.
bool GetDescriptionPolice(HFONT police, int& hauteur, int& largeur, const char*& nom);
