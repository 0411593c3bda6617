#pragma once
// The simple text editor (dialog 627): a text file shown in a large multi-line edit box,
// written back byte for byte when the user changed it and pressed OK.
#include "platform/mfc/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "ui/controls/NCBoutonsImages.h"

class NCSimpleEditorDlg : public CDialog {
public:
    enum { IDD = 627, IDC_TEXTE = 2447 };

    // The file, in the stored form of paths.
    explicit NCSimpleEditorDlg(const CString& chemin, CWnd* parent = nullptr);

    const CString& GetChemin() const { return m_sChemin; }
    CEdit& GetEdition() { return m_edition; }

    // The caption is the path; a missing file gives an empty text. False, with an empty box,
    // when the file was read but could not be closed.
    BOOL OnInitDialog() override;
    // The file written when the text was changed; when it cannot be written the user is told
    // ([3,1,9,0]) and the dialog stays open with the text.
    void OnOK() override;

private:
    bool Ecrit(const CString& texte) const;

    CString m_sChemin;
    CEdit m_edition;
    NCBoutonsImages m_images;
};
