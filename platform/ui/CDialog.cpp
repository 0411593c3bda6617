/*
 * Builds a dialog and its controls from a resource template, then runs it modeless or modal.
 * Create and DoModal both look the template up and end in CreateIndirect, which makes the window,
 * measures it in dialog units, adds the controls and only then sends WM_INITDIALOG. A modal run
 * goes through ExecuteModele, where EndDialog leaves the nested loop and passes the outcome back
 * in m_nResultat and m_bFini. Escape, WM_CLOSE and Return on the default button are turned into
 * WM_COMMAND messages, so they reach OnOK and OnCancel through the message map as a click does.
 */
#include "platform/ui/CDialog.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/BoucleModale.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCClassesFenetres.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/UnitesDialogue.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOKCommande)
ON_COMMAND(IDCANCEL, OnCancelCommande)
ON_MESSAGE(WM_INITDIALOG, OnInitDialogMessage)
END_MESSAGE_MAP()

namespace {

// The Qt side of a dialog: its keys are the dialog manager's (PreTranslateMessage), never
// QDialog's own accept and reject.
class DialogueQt : public NCWidgetPont<QDialog> {
public:
    using NCWidgetPont<QDialog>::NCWidgetPont;

protected:
    void keyPressEvent(QKeyEvent* e) override { QWidget::keyPressEvent(e); }
};

} // namespace

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    if (m_pBoucle) m_pBoucle->exit(IDCANCEL);
}

QWidget* CDialog::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    Qt::WindowFlags drapeaux = (cs.style & WS_CHILD) ? Qt::Widget : Qt::Dialog;
    if (!(cs.style & WS_CHILD)) {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so the close button
        // appears only when the template has WS_SYSMENU.
        drapeaux |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (cs.style & WS_SYSMENU) drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (cs.dwExStyle & WS_EX_TOPMOST) drapeaux |= Qt::WindowStaysOnTopHint;
    }
    auto* dialogue = new DialogueQt(this, parent, drapeaux);
    // A QDialog always makes itself a window: a child dialog (a property page, a page of a
    // dialog) lies inside its parent.
    if (cs.style & WS_CHILD) dialogue->setWindowFlags(Qt::Widget);
    dialogue->setSizeGripEnabled(false);
    // The template is at hand only while CreateIndirect is inside CreateEx. The font has to be set
    // here, because CreateIndirect then takes the dialog units from the widget's font.
    if (m_pModeleEnCours && m_pModeleEnCours->taillePolice > 0) {
        QFont police(QtDeTexte(m_pModeleEnCours->police));
        police.setPointSize(m_pModeleEnCours->taillePolice);
        dialogue->setFont(police);
    }
    return dialogue;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const NCModuleRessources* r = AfxGetRessources();
    const NCModeleDialogue* modele = r ? r->GetDialogue(nIDTemplate) : nullptr;
    if (!modele) return FALSE;
    m_nIDTemplate = nIDTemplate;
    if (!m_nIDHelp) m_nIDHelp = nIDTemplate;
    return CreateIndirect(*modele, pParentWnd);
}

// The template rectangle is in dialog units and base converts it to pixels. A null answer, for an
// unknown class or a failed creation, makes CreateIndirect give up the whole dialog.
CWnd* CDialog::CreeControle(const NCControleModele& controle, CWnd* parent, SIZE base)
{
    CWnd* fenetre = NCClassesFenetres::Cree(controle.classe);
    if (!fenetre) return nullptr;
    fenetre->SetObjetCouche(true);
    const RECT r = UnitesDialogueVersPixels(controle.rect, base);
    if (!fenetre->CreateEx(controle.styleEtendu, controle.classe, controle.texte, controle.style | WS_CHILD, r, parent,
                           UINT(controle.id))) {
        // A window that failed before it existed is still ours to free.
        if (fenetre->IsObjetCouche() && !fenetre->m_hWnd) delete fenetre;
        return nullptr;
    }
    // A control the template leaves hidden stays so when its dialog shows (a Qt child shows
    // with its parent unless it was hidden itself).
    if (!(controle.style & WS_VISIBLE)) fenetre->ShowWindow(SW_HIDE);
    return fenetre;
}

BOOL CDialog::CreateIndirect(const NCModeleDialogue& modele, CWnd* pParentWnd)
{
    if (m_hWnd) return FALSE;
    // The caller's parent wins over the one given to the constructor; the main window is the last
    // resort, and not for a child dialog.
    CWnd* parent = pParentWnd ? pParentWnd : m_pParentWnd;
    if (!parent && !(modele.style & WS_CHILD)) parent = AfxGetMainWnd();
    // A dialog that stands as the main window itself (the login before any frame) has none.
    if (parent == this) parent = nullptr;
    m_pParentWnd = parent;
    // The outcome is reset so that the same object can be run again; -1 stands for no EndDialog
    // yet.
    m_bFini = false;
    m_nResultat = -1;
    m_pModeleEnCours = &modele;
    // WS_VISIBLE is held back so that nothing shows before the size, the controls and the initial
    // values are in place.
    DWORD style = modele.style & ~WS_VISIBLE;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    // The 1 by 1 size is provisional: the real one depends on the font, known only once the widget
    // exists.
    const BOOL cree = CreateEx(modele.styleEtendu, "#32770", modele.titre, style, 0, 0, 1, 1,
                               parent ? parent->m_hWnd : nullptr, nullptr, nullptr);
    m_pModeleEnCours = nullptr;
    if (!cree) return FALSE;
    // Handlers run during the rest of the creation may destroy the dialog. The handle is kept
    // aside so that FromHandle(h) can tell whether this is still alive before a member is touched.
    const HWND h = m_hWnd;
    const SIZE base = BaseUnitesDialogue(GetWidget()->font());
    const RECT taille = UnitesDialogueVersPixels(modele.rect, base);
    GetWidget()->resize(int(taille.right - taille.left), int(taille.bottom - taille.top));
    // A child dialog lies at the template's position. Another is centred for DS_CENTER, for a
    // position of 0,0 or without a parent; otherwise its position counts from the parent's client
    // corner and is mapped to the screen.
    if (style & WS_CHILD)
        GetWidget()->move(int(taille.left), int(taille.top));
    else if ((modele.style & DS_CENTER) || (modele.rect.left == 0 && modele.rect.top == 0) || !parent)
        CenterWindow(parent);
    else if (QWidget* p = parent->GetWidget())
        GetWidget()->move(p->mapToGlobal(QPoint(int(taille.left), int(taille.top))));
    for (const NCControleModele& c : modele.controles) {
        CWnd* controle = CreeControle(c, this, base);
        if (!controle) {
            if (FromHandle(h) == this) DestroyWindow();
            return FALSE;
        }
        // The first default push button gives the default id, unless one was set earlier. The
        // class is checked too, since the same style bits mean something else elsewhere: 1 is
        // BS_DEFPUSHBUTTON for a button but SS_CENTER for a static text.
        if ((c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && c.classe.CompareNoCase("Button") == 0 && !m_nIDDefaut)
            m_nIDDefaut = UINT(c.id);
    }
    CWnd* premier = GetNextDlgTabItem(nullptr);
    // A nonzero answer asks for the focus on the first tab stop, looked up again because the
    // handler may have changed the controls. Zero means that the handler placed the focus itself.
    if (SendMessage(WM_INITDIALOG, WPARAM(premier ? premier->m_hWnd : nullptr), 0)) {
        if (FromHandle(h) != this) return FALSE;
        if (CWnd* focus = GetNextDlgTabItem(nullptr)) focus->SetFocus();
    }
    if (FromHandle(h) != this) return FALSE;
    // A modal dialog is not shown here, nor one that OnInitDialog has already ended.
    if ((modele.style & WS_VISIBLE) && !m_bModal && !m_bFini) ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const NCModuleRessources* r = AfxGetRessources();
    const NCModeleDialogue* modele = r ? r->GetDialogue(m_nIDTemplate) : nullptr;
    return modele ? ExecuteModele(*modele) : -1;
}

INT_PTR CDialog::ExecuteModele(const NCModeleDialogue& modele)
{
    if (m_hWnd) return -1;
    // Set before the creation, because CreateIndirect and an EndDialog called from OnInitDialog
    // both test it.
    m_bModal = true;
    if (!CreateIndirect(modele, m_pParentWnd)) {
        m_bModal = false;
        return -1;
    }
    // The destructor does the cleanup on each way out, a handler's exception included, so neither
    // the window nor the modal flag outlives the run.
    struct Fin {
        CDialog* d;
        ~Fin()
        {
            if (d->m_hWnd) d->DestroyWindow();
            d->m_bModal = false;
        }
    } fin{this};
    if (!ExecuteBoucleModale(this, m_bFini, m_pBoucle)) m_nResultat = IDCANCEL;
    // A negative result, such as the initial -1, comes out as IDCANCEL, which leaves -1 to mean
    // that the dialog was not run.
    return m_nResultat < 0 ? IDCANCEL : m_nResultat;
}

// Records the result without destroying the window. A running loop is told to exit and
// ExecuteModele destroys the window afterwards; before the loop exists, m_bFini alone carries the
// request. A modeless dialog is only hidden, and destroying it is left to its owner.
void CDialog::EndDialog(int nResult)
{
    m_nResultat = nResult;
    m_bFini = true;
    if (m_pBoucle) {
        m_pBoucle->exit(0);
        return;
    }
    if (!m_bModal) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) { return OnInitDialog(); }

void CDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Calls OnOK virtually, so an override in a derived class gets the command without a map entry of
// its own.
void CDialog::OnOKCommande() { OnOK(); }

void CDialog::OnCancelCommande() { OnCancel(); }

// The id goes in the low word and DC_HASDEFID in the high one. With no default set, IDOK (1) is
// used and the answer is 0x534B0001.
DWORD CDialog::GetDefID() const { return DWORD(MAKELONG(m_nIDDefaut ? m_nIDDefaut : IDOK, DC_HASDEFID)); }

void CDialog::NextDlgCtrl() const
{
    if (CWnd* w = GetNextDlgTabItem(GetFocus(), FALSE)) w->SetFocus();
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* w = GetNextDlgTabItem(GetFocus(), TRUE)) w->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl) return;
    pWndCtrl->SetFocus();
    // A control that reports DLGC_HASSETSEL, such as an edit box, gets its whole text selected, so
    // typing replaces it.
    if (pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE)) return FALSE;
    // A page inside another dialog leaves the keys to that dialog, whose buttons they press:
    // its own OK or Cancel would only hide the page.
    if (m_dwStyle & WS_CHILD)
        for (CWnd* p = GetParent(); p; p = (p->GetStyle() & WS_CHILD) ? p->GetParent() : nullptr)
            if (p->IsKindOf(RUNTIME_CLASS(CDialog))) return FALSE;
    CWnd* cible = FromHandle(pMsg->hwnd);
    if (!cible || (cible != this && !IsChild(cible))) return FALSE;
    // The focused control is asked first: one that claims the key, as a multi-line edit may do
    // with Return, receives it as an ordinary message.
    const UINT code = UINT(cible->SendMessage(WM_GETDLGCODE, pMsg->wParam, LPARAM(pMsg)));
    if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return FALSE;
    if (pMsg->wParam == VK_ESCAPE) {
        CWnd* annuler = GetDlgItem(IDCANCEL);
        // The command goes out even when the dialog has no Cancel button; lParam is then null.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(annuler ? annuler->m_hWnd : nullptr));
        return TRUE;
    }
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        cible->SendMessage(BM_CLICK);
        return TRUE;
    }
    const UINT id = LOWORD(GetDefID());
    CWnd* bouton = GetDlgItem(int(id));
    // With a disabled default button Return does nothing, and TRUE keeps the key from going
    // further.
    if (bouton && !bouton->IsWindowEnabled()) return TRUE;
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(bouton ? bouton->m_hWnd : nullptr));
    return TRUE;
}

LRESULT CDialog::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Closing is only a request to cancel: the window is not destroyed here, so an OnCancel
    // override can keep the dialog open.
    case WM_CLOSE: {
        CWnd* annuler = GetDlgItem(IDCANCEL);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), LPARAM(annuler ? annuler->m_hWnd : nullptr));
        return 0;
    }
    case DM_GETDEFID: return LRESULT(GetDefID());
    case DM_SETDEFID: m_nIDDefaut = UINT(wParam); return TRUE;
    case DM_REPOSITION: {
        QWidget* w = GetWidget();
        const QScreen* ecran = w ? w->screen() : nullptr;
        if (!ecran || !w->isWindow()) return 0;
        const QRect zone = ecran->availableGeometry();
        const QRect cadre = w->frameGeometry();
        // The right edge is brought in first, then the left one, so a frame wider than the work
        // area keeps its left side visible. QRect::right() is the last pixel inside, hence the +
        // 1: with an area from 0 to 1919, a frame 400 wide at 1700 moves to 1520.
        const int x = std::max(zone.left(), std::min(cadre.left(), zone.right() + 1 - cadre.width()));
        const int y = std::max(zone.top(), std::min(cadre.top(), zone.bottom() + 1 - cadre.height()));
        if (x != cadre.left() || y != cadre.top()) w->move(x, y);
        return 0;
    }
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
