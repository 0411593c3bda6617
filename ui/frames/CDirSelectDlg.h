#pragma once
// The folder chooser of the application: the layer's chooser with the catalogue's texts, the
// program's picture buttons and a check box under the drive list, shown ticked when the caller
// asks for it (hidden and not ticked otherwise), whose state the caller reads after OK.
#include "platform/ui/CButton.h"
#include "platform/ui/SECDirSelectDlg.h"
#include "ui/controls/NCBoutonsImages.h"

class CDirSelectDlg : public SECDirSelectDlg {
    DECLARE_DYNAMIC(CDirSelectDlg)
public:
    enum { IDC_CASE = 160 };
    // The box's place and size under the drive list, in pixels, and what the dialog grows by.
    static constexpr int ECART_CASE = 10, LARGEUR_CASE = 300, HAUTEUR_CASE = 16, AGRANDISSEMENT = 20;

    CDirSelectDlg(const CString& titre, const CString& initial, bool caseACocher, CWnd* pParent = nullptr);
    ~CDirSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    bool IsCoche() const { return m_bCoche; }

private:
    bool m_bCase;
    bool m_bCoche = false;
    CButton m_case;
    NCBoutonsImages m_images;
};
