#pragma once
// The modeless find and replace dialogs of the common dialogs: the find text (and for the
// replace dialog the replacement), match case, whole word and, for find, the direction. Each
// button tells the owner with the registered message FINDMSGSTRING, the dialog itself as its
// LPARAM (GetNotifier finds it back); closing the dialog tells the owner it is terminating.
#include "platform/ui/CDialog.h"

#define FINDMSGSTRING "commdlg_FindReplace"

// The flags of the notifications and of the initial state.
#define FR_DOWN 0x00000001u
#define FR_WHOLEWORD 0x00000002u
#define FR_MATCHCASE 0x00000004u
#define FR_FINDNEXT 0x00000008u
#define FR_REPLACE 0x00000010u
#define FR_REPLACEALL 0x00000020u
#define FR_DIALOGTERM 0x00000040u

class CFindReplaceDialog : public CDialog {
    DECLARE_DYNAMIC(CFindReplaceDialog)
public:
    // The controls of the dialog.
    enum {
        ID_TEXTE = 1152,
        ID_REMPLACEMENT = 1153,
        ID_MOT = 1040,
        ID_CASSE = 1041,
        ID_HAUT = 1056,
        ID_BAS = 1057,
        ID_REMPLACE = 1024,
        ID_REMPLACE_TOUT = 1025
    };

    CFindReplaceDialog();
    ~CFindReplaceDialog() override;

    // Creates the find dialog (bFindDialogOnly) or the replace dialog, modeless, owned by
    // pParentWnd, which receives the notifications.
    BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = nullptr, DWORD dwFlags = FR_DOWN,
                CWnd* pParentWnd = nullptr);
    static CFindReplaceDialog* GetNotifier(LPARAM lParam);

    CString GetFindString() const { return m_sTexte; }
    CString GetReplaceString() const { return m_sRemplacement; }
    BOOL SearchDown() const { return (m_dwFlags & FR_DOWN) != 0; }
    BOOL FindNext() const { return (m_dwFlags & FR_FINDNEXT) != 0; }
    BOOL MatchCase() const { return (m_dwFlags & FR_MATCHCASE) != 0; }
    BOOL MatchWholeWord() const { return (m_dwFlags & FR_WHOLEWORD) != 0; }
    BOOL ReplaceCurrent() const { return (m_dwFlags & FR_REPLACE) != 0; }
    BOOL ReplaceAll() const { return (m_dwFlags & FR_REPLACEALL) != 0; }
    BOOL IsTerminating() const { return (m_dwFlags & FR_DIALOGTERM) != 0; }
    bool IsRemplacement() const { return !m_bRechercheSeule; }

    // What a button does: reads the fields, then tells the owner with that action's flag.
    void Notifie(DWORD action);

protected:
    // The base overload stays within reach of the classes built on this one.
    using CDialog::Create;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnRemplace() { Notifie(FR_REPLACE); }
    void OnRemplaceTout() { Notifie(FR_REPLACEALL); }
    DECLARE_MESSAGE_MAP()

private:
    void LitChamps();

    bool m_bRechercheSeule = true;
    CString m_sTexte;
    CString m_sRemplacement;
    DWORD m_dwFlags = FR_DOWN;
    CWnd* m_pProprietaire = nullptr;
};
