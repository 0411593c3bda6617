/*
 * Shows a row of panes as labels in a QStatusBar, with the vector of panes as the reference for
 * ids, styles, widths and texts. Setters change the vector, then call AppliquePanneau to bring the
 * label into line. SetIndicators builds the panes and needs the bar's widget to exist. At update
 * time OnUpdateCmdUI passes over the panes with a command object whose overrides write back
 * through the same setters.
 */
#include "platform/ui/CStatusBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
END_MESSAGE_MAP()

namespace {

// The interface update of one pane: disabled panes show no text.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL actif) override
    {
        // Records that a handler has chosen the state itself.
        m_bEnableChanged = TRUE;
        auto* barre = static_cast<CStatusBar*>(m_pOther);
        // The one bit is cleared and set again if needed, so the other style bits of the pane are
        // kept.
        UINT style = barre->GetPaneStyle(int(m_nIndex)) & ~SBPS_DISABLED;
        if (!actif) style |= SBPS_DISABLED;
        barre->SetPaneStyle(int(m_nIndex), style);
    }
    void SetCheck(int coche) override
    {
        auto* barre = static_cast<CStatusBar*>(m_pOther);
        UINT style = barre->GetPaneStyle(int(m_nIndex)) & ~SBPS_POPOUT;
        // A checked pane is drawn raised, an unchecked one sunken (see AppliquePanneau).
        if (coche) style |= SBPS_POPOUT;
        barre->SetPaneStyle(int(m_nIndex), style);
    }
    void SetText(LPCTSTR texte) override { static_cast<CStatusBar*>(m_pOther)->SetPaneText(int(m_nIndex), texte); }
};

} // namespace

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

QWidget* CStatusBar::CreeWidget(const CREATESTRUCT&, QWidget* parent)
{
    auto* barre = new NCWidgetPont<QStatusBar>(this, parent);
    barre->setSizeGripEnabled(false);
    return barre;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    // The style mixes two sets of bits: alignment and borders are kept for the bar, while the
    // window receives only its visible and disabled bits plus WS_CHILD.
    m_dwBarStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY);
    const DWORD fenetre = (dwStyle & (WS_VISIBLE | WS_DISABLED)) | WS_CHILD;
    if (!CWnd::CreateEx(0, "msctls_statusbar32", nullptr, fenetre, CRect(0, 0, 0, 0), pParentWnd, nID)) return FALSE;
    SetOwner(pParentWnd);
    // Under a QMainWindow the bar must be handed over to take its place in the frame's layout.
    // Visibility is set afterwards, from the requested style.
    if (auto* cadre = qobject_cast<QMainWindow*>(GetWidget()->parentWidget())) {
        cadre->setStatusBar(qobject_cast<QStatusBar*>(GetWidget()));
        GetWidget()->setVisible((dwStyle & WS_VISIBLE) != 0);
    }
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* barre = qobject_cast<QStatusBar*>(GetWidget());
    if (!barre || nIDCount < 0) return FALSE;
    // The labels are deleted before the vector is cleared, as it holds the only pointers to them
    // here.
    for (Panneau& p : m_panneaux) delete p.etiquette;
    m_panneaux.clear();
    const NCModuleRessources* r = AfxGetRessources();
    for (int i = 0; i < nIDCount; ++i) {
        Panneau p;
        p.id = lpIDArray ? lpIDArray[i] : 0;
        // Only a separator in first place stretches; a later one is an ordinary pane.
        p.style = p.id == ID_SEPARATOR && i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
        if (p.id != ID_SEPARATOR && r) p.texte = r->GetChaine(p.id);
        p.etiquette = new QLabel(barre);
        // The first label takes the free space on the left; the others are permanent widgets,
        // which QStatusBar keeps on the right and does not cover with temporary messages.
        if (i == 0)
            barre->addWidget(p.etiquette, 1);
        else
            barre->addPermanentWidget(p.etiquette);
        const QFontMetrics mesure(p.etiquette->font());
        // The width follows the initial text plus 4 pixels: a text 30 wide gives 34. A separator
        // has -1, for which AppliquePanneau sets no minimum width.
        p.largeur = p.id == ID_SEPARATOR ? -1 : mesure.horizontalAdvance(QtAffiche(p.texte)) + 4;
        m_panneaux.push_back(p);
        // The pane is found by index, so it must already be in the vector.
        AppliquePanneau(i);
    }
    return TRUE;
}

void CStatusBar::AppliquePanneau(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Panneau& p = m_panneaux[size_t(nIndex)];
    if (!p.etiquette) return;
    // Disabling blanks only the label; the text stays in the pane and comes back when it is
    // enabled.
    p.etiquette->setText((p.style & SBPS_DISABLED) ? QString() : QtAffiche(p.texte));
    // This is a minimum, so a longer text can still widen the label. With a width of 0 or less the
    // label keeps the minimum it had.
    if (p.largeur > 0 && !(p.style & SBPS_STRETCH)) p.etiquette->setMinimumWidth(p.largeur);
    p.etiquette->setFrameShape((p.style & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel);
    p.etiquette->setFrameShadow((p.style & SBPS_POPOUT) ? QFrame::Raised : QFrame::Sunken);
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // The first match wins, which matters when several panes share an id such as ID_SEPARATOR.
    for (size_t i = 0; i < m_panneaux.size(); ++i)
        if (m_panneaux[i].id == nIDFind) return int(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex < 0 || nIndex >= GetCount() ? 0 : m_panneaux[size_t(nIndex)].id;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    Panneau& p = m_panneaux[size_t(nIndex)];
    const CString texte(lpszNewText ? lpszNewText : "");
    // Update handlers may set the same text over and over; an equal text counts as success and
    // leaves the label alone.
    if (p.texte == texte) return TRUE;
    p.texte = texte;
    AppliquePanneau(nIndex);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex < 0 || nIndex >= GetCount() ? CString() : m_panneaux[size_t(nIndex)].texte;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Panneau& p = m_panneaux[size_t(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.largeur;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Panneau& p = m_panneaux[size_t(nIndex)];
    // Changing the id does not load a new string: the pane keeps its present text.
    p.id = nID;
    p.style = nStyle;
    p.largeur = cxWidth;
    AppliquePanneau(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex < 0 || nIndex >= GetCount() ? 0 : m_panneaux[size_t(nIndex)].style;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    // An unchanged style stops here, which spares the label at each update pass.
    if (nIndex < 0 || nIndex >= GetCount() || m_panneaux[size_t(nIndex)].style == nStyle) return;
    m_panneaux[size_t(nIndex)].style = nStyle;
    AppliquePanneau(nIndex);
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    // The rectangle is zeroed before the index is checked, so a bad index yields an empty one.
    // Coordinates are relative to the bar.
    if (!lpRect) return;
    *lpRect = RECT{0, 0, 0, 0};
    if (nIndex < 0 || nIndex >= GetCount() || !m_panneaux[size_t(nIndex)].etiquette) return;
    *lpRect = RectDeQt(m_panneaux[size_t(nIndex)].etiquette->geometry());
}

void CStatusBar::AppliqueTexte(const char* texte)
{
    // Once panes exist, the window text is the text of pane 0; before that the base class holds
    // it. LitTexte must test the same condition, or reading would not return what was written.
    if (!m_panneaux.empty())
        SetPaneText(0, texte);
    else
        CWnd::AppliqueTexte(texte);
}

CString CStatusBar::LitTexte() const { return m_panneaux.empty() ? CWnd::LitTexte() : GetPaneText(0); }

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI etat;
    // The overrides cast m_pOther back to CStatusBar, so it must be set before DoUpdate.
    etat.m_pOther = this;
    etat.m_nIndexMax = UINT(GetCount());
    // The loop counter is the object's own m_nIndex, through which the overrides know which pane
    // to change.
    for (etat.m_nIndex = 0; etat.m_nIndex < etat.m_nIndexMax; ++etat.m_nIndex) {
        etat.m_nID = m_panneaux[etat.m_nIndex].id;
        // The message pane belongs to the frame's prompts.
        if (etat.m_nID == ID_SEPARATOR) continue;
        // FALSE means that a pane without a handler is not disabled and keeps its text.
        etat.DoUpdate(pTarget, FALSE);
    }
}
