#pragma once
// The add-in's small dialogs: the one-field rename dialog and the about box. Both are made
// with the add-in's resources and run modally without a parent.
#include "platform/ui/CDialog.h"

class CRenameDlg : public CDialog {
public:
    enum { IDD = 17775, IDC_TEXTE = 1010 };
    explicit CRenameDlg(const CString& texte) : CDialog(IDD), m_texte(texte) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The edited text after OK.
    const CString& GetText() const { return m_texte; }

private:
    CString m_texte;
};

class CTransferAboutDlg : public CDialog {
public:
    enum { IDD = 17777 };
    CTransferAboutDlg() : CDialog(IDD) {}
};

// Runs a dialog of the add-in: its resources current while it is made.
INT_PTR LanceDialogueAddin(CDialog& dialogue);

// The choice of the simulator's user that the add-in exports for: the users of the users
// file, in file order, and the creation of a new one.
class CAddinUserDlg : public CDialog {
public:
    enum { IDD = 17776, IDC_LISTE = 1011, IDC_NOUVEAU = 1012 };
    CAddinUserDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnSelection();
    void OnDoubleClic();
    void OnNouveau();
    DECLARE_MESSAGE_MAP()
};
