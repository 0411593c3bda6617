/*
 * Shows the profile editor's messages in a rich edit control that fills the view. The font and
 * size are read from the registry once, at construction. The last text is also held in m_texte, so
 * it can be read back even while the control does not exist.
 */
#include "apps/Kalvex8/NCPRichEditView.h"

#include <cstdlib>

#include "apps/Kalvex8/Kalvex8Doc.h"
#include "services/registry/NCRegistre.h"

namespace kalvex {

IMPLEMENT_DYNCREATE(NCPRichEditView, CView)

BEGIN_MESSAGE_MAP(NCPRichEditView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

NCPRichEditView::NCPRichEditView()
    : m_police(RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER)),
      m_taille(std::atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER)))
{
}

NCPRichEditView::~NCPRichEditView() = default;

int NCPRichEditView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    RECT r{};
    GetClientRect(&r);
    // Returning -1 makes the creation of the view fail, so no view is left without its control.
    if (!m_texteCtrl.Create(WS_CHILD | WS_VISIBLE, r, this, 1)) return -1;
    return 0;
}

void NCPRichEditView::OnSize(UINT, int cx, int cy)
{
    // A size message can arrive before the control has been created.
    if (m_texteCtrl.m_hWnd) m_texteCtrl.MoveWindow(0, 0, cx, cy);
}

void NCPRichEditView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_texteCtrl.SetReadOnly(TRUE);
    // The profile's first step: the document opens before the frame can show its prompts.
    if (auto* document = dynamic_cast<Kalvex8Doc*>(GetDocument()))
        AfficheTexte(document->TexteInviteInitiale());
    else
        Efface();
}

void NCPRichEditView::Efface()
{
    m_texte.Empty();
    if (m_texteCtrl.m_hWnd) m_texteCtrl.StreamInTexte("");
}

void NCPRichEditView::RemplaceTexte(const CString& texte)
{
    m_texte = texte;
    if (m_texteCtrl.m_hWnd) m_texteCtrl.StreamInTexte(texte);
}

void NCPRichEditView::AfficheTexte(const CString& texte)
{
    m_texte = texte;
    if (!m_texteCtrl.m_hWnd) return;
    // AjouteTexte adds to what is there, so the control is emptied first for the message to
    // replace the old one.
    m_texteCtrl.StreamInTexte("");
    m_texteCtrl.AjouteTexte(texte, m_couleur, m_taille, false, false, false, m_police);
}

} // namespace kalvex
