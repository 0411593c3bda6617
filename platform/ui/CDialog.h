#pragma once
// Dialogs made from the dialog templates of the resources: modal (DoModal runs a loop of its
// own until EndDialog; an exception thrown by a handler inside it comes out of DoModal) or
// modeless (Create). The dialog keys work as Windows' dialog manager does them: Return
// presses the focused push button or the default one, Escape is IDCANCEL, Tab moves through
// the controls with WS_TABSTOP; OK validates the data exchange before closing.
#include "platform/ui/CWnd.h"

struct NCModeleDialogue;
struct NCControleModele;
class QEventLoop;

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
// Moves the dialog back inside the screen's work area.
#define DM_REPOSITION (WM_USER + 2)

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // A modeless dialog from a template; FALSE when the template is missing or the creation fails.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL CreateIndirect(const NCModeleDialogue& modele, CWnd* pParentWnd = nullptr);
    // IDOK, IDCANCEL or what EndDialog gave; -1 when the template is missing.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID) { m_nIDDefaut = nID; }
    DWORD GetDefID() const;
    bool IsModal() const { return m_bModal; }

    // A control of a template, made by its window class ("Button", "Edit"... or the name of a
    // creatable class of the layer); the layer owns it until a member control takes it.
    static CWnd* CreeControle(const NCControleModele& controle, CWnd* parent, SIZE base);

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Runs the dialog modally on a template; -1 when it could not be made.
    INT_PTR ExecuteModele(const NCModeleDialogue& modele);
    LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
    void OnOKCommande();
    void OnCancelCommande();
    DECLARE_MESSAGE_MAP()

    int m_nResultat = -1;
    bool m_bModal = false;
    bool m_bFini = false;
    UINT m_nIDDefaut = 0;
    QEventLoop* m_pBoucle = nullptr;
    const NCModeleDialogue* m_pModeleEnCours = nullptr;
};
