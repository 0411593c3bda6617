#pragma once
// Drawing into a window while it paints (CPaintDC), with the few GDI calls the programs'
// windows use, over a QPainter. A CClientDC measures text with the window's font; Qt draws
// windows only while they paint, so its drawing calls are refused (they answer FALSE) and
// the callers draw in their paint handlers instead.
#include <QFont>
#include <memory>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CRect.h"

class CWnd;
class CBitmap;
class CPen;
class QImage;
class CFont;
class QPainter;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// DrawText formats and background modes.
#define DT_TOP 0x0000u
#define DT_LEFT 0x0000u
#define DT_CENTER 0x0001u
#define DT_RIGHT 0x0002u
#define DT_VCENTER 0x0004u
#define DT_BOTTOM 0x0008u
#define DT_WORDBREAK 0x0010u
#define DT_SINGLELINE 0x0020u
#define DT_NOCLIP 0x0100u
#define DT_CALCRECT 0x0400u
#define DT_NOPREFIX 0x0800u
#define DT_PATH_ELLIPSIS 0x4000u
#define DT_END_ELLIPSIS 0x8000u
#define TRANSPARENT 1
#define OPAQUE 2

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    ~CDC() override;

    // The Qt painter behind the context; null when it cannot draw.
    QPainter* GetPeintre() const { return m_pPeintre; }
    CWnd* GetWindow() const { return m_pFenetre; }
    HDC GetSafeHdc() const { return nullptr; }

    void FillSolidRect(LPCRECT rect, COLORREF couleur);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF couleur);
    void Draw3dRect(LPCRECT rect, COLORREF hautGauche, COLORREF basDroite);
    void DrawFocusRect(LPCRECT rect);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL TextOut(int x, int y, LPCTSTR texte, int n = -1);
    // Draws or (DT_CALCRECT) measures a text in a rectangle; the text's height.
    int DrawText(LPCTSTR texte, int n, LPRECT rect, UINT format);
    // The text DrawText shows in that width with the ellipsis flags of the format.
    CString GetFittedText(LPCTSTR texte, int largeur, UINT format) const;
    CSize GetTextExtent(LPCTSTR texte, int n = -1) const;
    COLORREF SetTextColor(COLORREF couleur);
    COLORREF SetBkColor(COLORREF couleur);
    int SetBkMode(int mode);
    COLORREF GetTextColor() const { return m_couleurTexte; }
    COLORREF GetBkColor() const { return m_couleurFond; }
    // Selects a pen (its colour draws lines and frames) or a font; the previous one.
    CPen* SelectObject(CPen* plume);
    CFont* SelectObject(CFont* police);
    // A memory context compatible with that one (its font): it draws into the bitmap
    // selected in it.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Selects a bitmap into a memory context; the previous one.
    CBitmap* SelectObject(CBitmap* bitmap);
    // The pixels of the bitmap selected in a memory context; null for any other context.
    const QImage* GetImage() const;
    // Copies a rectangle of the bitmap selected in a memory context (SRCCOPY).
    BOOL BitBlt(int x, int y, int largeur, int hauteur, CDC* source, int xs, int ys, DWORD rop);
    // Draws DIB pixels scaled into the rectangle (the image views' software pictures).
    int StretchDIBits(int xd, int yd, int ld, int hd, int xs, int ys, int ls, int hs, const void* bits,
                      const BITMAPINFO* info, UINT usage, DWORD rop);

protected:
    QPainter* m_pPeintre = nullptr;
    CWnd* m_pFenetre = nullptr;
    COLORREF m_couleurTexte = 0;
    COLORREF m_couleurFond = RGB(255, 255, 255);
    int m_nModeFond = OPAQUE;
    CPoint m_position;
    CPen* m_pPlume = nullptr;
    CFont* m_pPolice = nullptr;
    // A memory context: its painter over the selected bitmap.
    bool m_bMemoire = false;
    QFont m_policeMemoire;
    CBitmap* m_pBitmap = nullptr;
    std::unique_ptr<QPainter> m_peintreBitmap;
};

// The context of a paint message (WM_PAINT); painting outside it draws nothing.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* fenetre);
    PAINTSTRUCT m_ps{};
};

// A context over a painter the caller holds (owner drawing inside a control's painting).
class NCDCPeintre : public CDC {
public:
    NCDCPeintre(QPainter* peintre, CWnd* fenetre)
    {
        m_pPeintre = peintre;
        m_pFenetre = fenetre;
    }
};

// A context for measuring outside painting.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* fenetre);
};
