/*
 * Builds a view out of a dialog template: the window is created through CView, then one child
 * control is made for each entry of the template. The template is looked up by id at each use
 * instead of being kept. Sizes in dialog units depend on the widget's font, so the font is set
 * before anything is measured. At the initial update the data goes to the controls before the base
 * class runs.
 */
#include "platform/ui/CFormView.h"

#include <QWidget>

#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/UnitesDialogue.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

namespace {

const NCModeleDialogue* ModeleForme(UINT id)
{
    const NCModuleRessources* r = AfxGetRessources();
    return r ? r->GetDialogue(id) : nullptr;
}

} // namespace

CFormView::CFormView(UINT nIDTemplate) : m_nIDTemplate(nIDTemplate) {}

CFormView::~CFormView() = default;

QWidget* CFormView::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    QWidget* w = CView::CreeWidget(cs, parent);
    const NCModeleDialogue* modele = ModeleForme(m_nIDTemplate);
    if (w && modele && modele->taillePolice > 0) {
        // Create derives its base units from this widget's font, so the template's font has to be
        // in place before the controls are laid out.
        QFont police(QtDeTexte(modele->police));
        police.setPointSize(modele->taillePolice);
        w->setFont(police);
    }
    return w;
}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nID, CCreateContext* pContext)
{
    const NCModeleDialogue* modele = ModeleForme(m_nIDTemplate);
    if (!modele) return FALSE;
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
    const HWND h = m_hWnd;
    const SIZE base = BaseUnitesDialogue(GetWidget()->font());
    const RECT taille = UnitesDialogueVersPixels(modele->rect, base);
    m_tailleModele = SIZE{taille.right - taille.left, taille.bottom - taille.top};
    for (const NCControleModele& c : modele->controles) {
        if (!CDialog::CreeControle(c, this, base)) {
            // A failed control may have taken the window down with it: it is destroyed only if the
            // handle still maps to this object.
            if (FromHandle(h) == this) DestroyWindow();
            return FALSE;
        }
    }
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}
