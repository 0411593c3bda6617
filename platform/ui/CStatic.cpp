/*
 * Shows a static control as a QLabel whose alignment, wrapping and frame are set once from the
 * window style at creation. Text and pixmap share that one label, so the style decides whether
 * window text may reach it. Mouse events go to the base class first and then to the parent as
 * notifications if SS_NOTIFY is set.
 */
#include "platform/ui/CStatic.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

BEGIN_MESSAGE_MAP(CStatic, CWnd)
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CStatic::CStatic() = default;

CStatic::~CStatic() = default;

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

QWidget* CStatic::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* etiquette = new NCWidgetPont<QLabel>(this, parent);
    const DWORD style = DWORD(cs.style);
    // The type bits hold one number, not separate flags, so they are masked and compared as a
    // whole.
    Qt::Alignment alignement = (style & SS_TYPEMASK) == SS_CENTER  ? Qt::AlignHCenter
                               : (style & SS_TYPEMASK) == SS_RIGHT ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
    alignement |= (style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    if ((style & SS_TYPEMASK) == SS_BITMAP)
        alignement = (style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop;
    etiquette->setAlignment(alignement);
    // Types up to SS_RIGHT are the plain text ones (left, centre, right) and wrap, unless
    // SS_CENTERIMAGE asks for vertical centring, which keeps the text unwrapped.
    etiquette->setWordWrap((style & SS_TYPEMASK) <= SS_RIGHT && !(style & SS_CENTERIMAGE));
    if (style & SS_SUNKEN) etiquette->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if ((style & SS_TYPEMASK) == SS_BLACKRECT) {
        // A QLabel does not paint its Window colour by default; without this the black palette
        // would not show.
        etiquette->setAutoFillBackground(true);
        QPalette p = etiquette->palette();
        p.setColor(QPalette::Window, Qt::black);
        etiquette->setPalette(p);
    }
    etiquette->setFocusPolicy(Qt::NoFocus);
    return etiquette;
}

void CStatic::AppliqueTexte(const char* texte)
{
    CWnd::AppliqueTexte(texte);
    // Setting a text on a QLabel removes its pixmap, so for SS_BITMAP the text stays with the base
    // class.
    if ((GetStyle() & SS_TYPEMASK) == SS_BITMAP) return;
    if (auto* l = qobject_cast<QLabel*>(GetWidget())) l->setText(QtSansMnemonique(texte));
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    // The handle is stored and never deleted here, and the previous one is returned to the caller.
    // A handle that yields no image clears the label.
    const HBITMAP ancien = m_hBitmap;
    m_hBitmap = hBitmap;
    if (auto* l = qobject_cast<QLabel*>(GetWidget())) {
        const QImage image = ImageDeSection(hBitmap);
        l->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    }
    return ancien;
}

BOOL CStatic::SetBitmapRessource(UINT nID)
{
    const QImage image = ImageDeRessource(nID);
    auto* l = qobject_cast<QLabel*>(GetWidget());
    if (image.isNull() || !l) return FALSE;
    // m_hBitmap is not changed, so GetBitmap does not report an image loaded this way.
    l->setPixmap(QPixmap::fromImage(image));
    return TRUE;
}

void CStatic::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (!(GetStyle() & SS_NOTIFY)) return;
    NotifieCommande(STN_CLICKED);
}

void CStatic::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    if (!(GetStyle() & SS_NOTIFY)) return;
    NotifieCommande(STN_DBLCLK);
}

UINT CStatic::OnGetDlgCode() { return DLGC_STATIC; }

LRESULT CStatic::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Image types other than IMAGE_BITMAP are answered with 0 and change nothing.
    case STM_SETIMAGE: return wParam == IMAGE_BITMAP ? LRESULT(SetBitmap(HBITMAP(lParam))) : 0;
    case STM_GETIMAGE: return wParam == IMAGE_BITMAP ? LRESULT(m_hBitmap) : 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
