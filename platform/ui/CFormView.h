#pragma once
// A view made of the controls of a dialog template (a child template: no caption or frame);
// its data exchange loads the controls at the initial update. Tab moves through the controls.
#include "platform/ui/CView.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    ~CFormView() override;

    // Creates the window, then the template's controls; FALSE when the template is missing.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC*) override {}
    // The template's size in pixels (the size the form was drawn for).
    SIZE GetTailleModele() const { return m_tailleModele; }
    UINT GetIDTemplate() const { return m_nIDTemplate; }

protected:
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;

    UINT m_nIDTemplate = 0;
    SIZE m_tailleModele{0, 0};
};
