#pragma once
// A picture button: a bitmap of the program's resources and the control's text placed on one
// of its sides (alignment 0 bitmap at the left, 1 at the right, 2 at the top, 3 at the
// bottom, 4 centred without text), over the family's frame, disabled look and focus.
#include "platform/ui/CBitmap.h"
#include "ui/controls/NCSECOwnerDrawButton.h"

namespace stingray::foundation {

class NCSECBitmapButton : public NCSECOwnerDrawButton {
    DECLARE_DYNAMIC(NCSECBitmapButton)
public:
    enum Alignement { GAUCHE = 0, DROITE = 1, HAUT = 2, BAS = 3, CENTRE = 4 };

    NCSECBitmapButton();
    ~NCSECBitmapButton() override;

    void DessineZoneFocus(CDC* pDC, const CRect& rect) override;
    void DessineFace(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, const CRect& interieur) override;
    // Bind the dialog's control with the bitmap (false when the bitmap cannot be loaded or the
    // control bound; the control then stays as the template made it).
    virtual BOOL AttacheBitmapNom(UINT nID, int nAlignement, LPCTSTR lpszBitmap, CWnd* pParent, int nStyleExtra = 0);
    virtual BOOL AttacheBitmap(UINT nID, int nAlignement, UINT nIDBitmap, CWnd* pParent, int nStyleExtra = 0);
    virtual BOOL CreeBitmap(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, UINT nIDBitmap, const RECT& rect,
                            CWnd* pParent, UINT nID, int nStyleExtra = 0);
    virtual BOOL CreeBitmapNom(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, LPCTSTR lpszBitmap,
                               const RECT& rect, CWnd* pParent, UINT nID, int nStyleExtra = 0);
    // Places the bitmap and the caption in the client area by the alignment.
    virtual void CalculePlacement();

    // Another picture; on failure the previous one is loaded again and false returned.
    BOOL ChangeBitmap(UINT nIDBitmap);
    void SetMarges(int x, int y);
    CSize GetMarges() const { return CSize(m_nMargeX, m_nMargeY); }
    // Resizes the window to its content, without moving it.
    void AjusteTaille();
    int GetAlignement() const { return m_nAlignement; }
    UINT GetBitmapId() const { return m_nIDBitmap; }
    CRect GetRectBitmap() const { return m_rectBitmap; }
    CRect GetRectTexte() const { return m_rectTexte; }
    const CBitmap& GetBitmap() const { return m_bitmap; }

    // The margins of a new button (5 and 5 at program start).
    static int s_nMargeX;
    static int s_nMargeY;

protected:
    // Loads the bitmap of the resource into m_bitmap; false when missing.
    virtual BOOL ChargeBitmap();
    // The numeric id of the resource (0 for a name that is none).
    UINT IdRessource() const;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy() override;
    void OnSysColorChange();
    DECLARE_MESSAGE_MAP()

    // The resource: a number, or a name when m_sBitmap is not empty.
    UINT m_nIDBitmap = 0;
    CString m_sBitmap;
    CBitmap m_bitmap;
    int m_nMargeX;
    int m_nMargeY;
    CRect m_rectBitmap;
    CRect m_rectTexte;
    int m_nAlignement = GAUCHE;

private:
    BOOL Attache(UINT nID, int nAlignement, CWnd* pParent, int nStyleExtra);
    BOOL CreeFenetre(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, const RECT& rect, CWnd* pParent, UINT nID,
                     int nStyleExtra);
    CString Legende() const;
};

} // namespace stingray::foundation
