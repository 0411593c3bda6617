#pragma once
// The add-in's small dialogs: the progress window of an export, the text viewer, the
// one-field rename dialog and the about box. All are made with the add-in's resources; all
// but the progress window run modally without a parent.
#include "apps/Wendrel/CTransfert.h"
#include "platform/ui/CAnimateCtrl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"

// A status line that shortens its text to fit: a path loses the middle of its folders (its
// start and its file name stay), any other text its end.
class CPathLabel : public CStatic {
public:
    enum { EllipseFin = 0, EllipseChemin = 1 };
    explicit CPathLabel(int mode = EllipseChemin) : m_mode(mode) {}
    void SetMode(int mode) { m_mode = mode; }
    // The format DrawText is given: no prefix processing, centred vertically, with the flag
    // of the mode.
    UINT GetDrawFormat() const;
    // The text as the control shows it, shortened to its width.
    CString GetShownText();

protected:
    void AppliqueTexte(const char* texte) override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int m_mode;
    UINT m_format = 2052;
};

// The window an export shows while it runs: an animation and the step under way. Modeless,
// with no parent; closing hides it and the next export shows it again.
class CTransferProgressDlg : public CDialog, public CProgressionTransfert {
public:
    enum { IDD = 17774, IDC_CADRE = 1008, IDC_STATUT = 1009, IDC_ANIMATION = 114 };
    // The window of the slot, made (and shown) the first time; shown again afterwards.
    static CTransferProgressDlg* Open(CTransferProgressDlg*& slot);

    BOOL OnInitDialog() override;
    // The step under way in the status line; the window comes to the front, repainted now.
    void SetStatus(const CString& texte) override;
    // Hidden, as its Cancel would; the object stays in its slot.
    void Close() override;

    CAnimateCtrl& GetAnimation() { return m_animation; }
    CPathLabel& GetStatusLabel() { return m_statut; }

protected:
    CTransferProgressDlg() : CDialog(IDD) {}

private:
    CAnimateCtrl m_animation;
    CPathLabel m_statut;
};

// A text shown read-only, which "Sauvegarder" writes to a file the user picks.
class CTextViewDlg : public CDialog {
public:
    enum { IDD = 17781, IDC_TEXTE = 1025, IDC_SAUVEGARDER = 1026 };
    explicit CTextViewDlg(const CString& texte) : CDialog(IDD), m_texte(texte) {}
    BOOL OnInitDialog() override;

protected:
    void OnSauvegarder();
    DECLARE_MESSAGE_MAP()

private:
    CString m_texte;
};

// Shows the text in the viewer, modally.
void ShowTextDialog(const CString& texte);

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
    enum { IDD = 17777, IDC_IMAGE = 1012, IDB_IMAGE = 17780 };
    CTransferAboutDlg() : CDialog(IDD) {}
    // The add-in's picture beside its name and version.
    BOOL OnInitDialog() override;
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
