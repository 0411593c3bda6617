#pragma once
// A printer device context: the few GDI calls that printing a text list makes. Units are
// device units (dots); a text is drawn with its top at y. Texts are 8-bit Windows-1252.
#include "platform/mfc/CString.h"

// The two capabilities asked of a printer.
#ifndef HORZRES
#define HORZRES 8
#define VERTRES 10
#endif
// Horizontal alignment of TextOut.
#ifndef TA_LEFT
#define TA_LEFT 0
#define TA_CENTER 6
#endif

class NCImprimante {
public:
    virtual ~NCImprimante() = default;

    virtual int GetDeviceCaps(int index) = 0;
    // The extent of a text in the current font; false when it cannot be measured.
    virtual bool GetTextExtent(const char* texte, int& largeur, int& hauteur) = 0;
    virtual void SetTextAlign(int alignement) = 0;
    virtual bool TextOut(int x, int y, const char* texte) = 0;
    // A font of the given height (device units) and face name; false when none results.
    virtual bool SelectFont(const char* nom, int hauteur) = 0;
    virtual void SelectDefaultFont() = 0;
    // A picture of rows of RGB bytes, the first row at the top, each row `pas` bytes long,
    // stretched onto the rectangle (x, y, largeur, hauteur); false when it cannot be drawn
    // (a printer of texts only).
    virtual bool DessineImage(int, int, int, int, const unsigned char*, int, int, int) { return false; }
    virtual bool StartDoc(const char* nomDocument) = 0;
    virtual bool StartPage() = 0;
    virtual bool EndPage() = 0;
    // Ends the document; false when it could not be completed (the output is then not kept).
    virtual bool EndDoc() = 0;
};
