#pragma once
// The controller's error log as the machine builder shows it: the log file's lines, each
// once (a line that the text gathered so far already holds is dropped), in a text control
// that fills the dialog but for a margin.
#include "platform/ui/CDialog.h"
#include "platform/ui/CRichEditCtrl.h"

namespace travex {

class CDialogLogerr : public CDialog {
public:
    enum { IDD = 269, IDC_TEXTE = 32899, MARGE = 10 };

    CDialogLogerr(const CString& chemin, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    CRichEditCtrl& GetTexte() { return m_texte; }
    // The text shown for the log file: its lines, each followed by "\n", a line left out when
    // the text before it already holds it; empty when the file does not open.
    static CString LitJournal(const CString& chemin);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_chemin;
    CRichEditCtrl m_texte;
};

} // namespace travex
