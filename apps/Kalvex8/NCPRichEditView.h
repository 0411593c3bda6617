#pragma once
// The read-only strip above the 2-D view in which the profile editor shows its messages, in
// the user's FONT and SIZE.
#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/CView.h"

namespace kalvex {

class NCPRichEditView : public CView {
    DECLARE_DYNCREATE(NCPRichEditView)
public:
    NCPRichEditView();
    ~NCPRichEditView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    // A message replaces the strip's text, in the strip's format.
    void AfficheTexte(const CString& texte);
    void RemplaceTexte(const CString& texte);
    void Efface();
    CString GetTexte() const { return m_texte; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CRichEditCtrl m_texteCtrl;
    CString m_texte;
    CString m_police;
    int m_taille = 0;
    COLORREF m_couleur = 0;
};

} // namespace kalvex
