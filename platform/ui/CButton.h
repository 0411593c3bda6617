#pragma once
// Buttons: push buttons, check boxes (two or three states, automatic or not), radio buttons
// grouped by WS_GROUP as in Windows, group boxes, and owner-drawn buttons whose DrawItem
// paints them (WM_DRAWITEM reflected). A click sends BN_CLICKED to the parent.
#include "platform/ui/CWnd.h"

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    ~CButton() override;

    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const { return m_dwStyle & 0xFFFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_hBitmap; }
    // Paints an owner-drawn button.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Called by the Qt side: the button was clicked (its state already changed).
    void NoteClic();
    // The next state of a click, as Windows gives it to the style.
    void EtatSuivant();

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AppliqueTexte(const char* texte) override;
    CString LitTexte() const override;
    void AppliqueStyle(DWORD ancien, DWORD nouveau) override;
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    HBITMAP m_hBitmap = nullptr;
};
