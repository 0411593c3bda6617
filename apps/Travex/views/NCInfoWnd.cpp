/*
 * Draws text cut into lines of equal height, either one text or a bound list of texts with one
 * item highlighted, and scrolls it vertically in pixels. Painting and hit testing share the line
 * height and the scroll offset, so the line found under a point is the line painted there. After
 * the text or the list changes, the caller runs MetAJourTaille to fit the scroll range and
 * repaint. Mouse and key messages are passed on to the grandparent window, with points still in
 * this window's client coordinates.
 */
#include "apps/Travex/views/NCInfoWnd.h"

#include <algorithm>

#include "platform/ui/CDC.h"
#include "platform/ui/WinMessages.h"

namespace travex {

IMPLEMENT_DYNCREATE(NCInfoWnd, CWnd)

BEGIN_MESSAGE_MAP(NCInfoWnd, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

NCInfoWnd::NCInfoWnd() = default;

NCInfoWnd::~NCInfoWnd() = default;

// A line feed closes a line, carriage returns are dropped, and what follows the last line feed
// counts only when it is not empty: "a\nb\n\n" gives "a ", "b " and " ". An empty text still gives
// one empty line. ObjetDeLigne of the information view depends on these line counts.
std::vector<CString> NCInfoWnd::Lignes(const CString& texte)
{
    std::vector<CString> lignes;
    const char* p = texte.c_str();
    CString ligne;
    for (; *p; ++p) {
        if (*p == '\n') {
            lignes.push_back(ligne + " ");
            ligne.Empty();
        } else if (*p != '\r') {
            ligne += *p;
        }
    }
    if (!ligne.IsEmpty() || lignes.empty()) lignes.push_back(ligne);
    return lignes;
}

void NCInfoWnd::SetTexte(const char* texte)
{
    // In list mode a text passed here is ignored and m_texte keeps its value.
    if (texte && !m_bListe) {
        m_texte = texte;
        if (GetSafeHwnd()) SetWindowText(texte);
    } else if (m_pListe) {
        CString tout;
        for (const CString& t : *m_pListe) tout += t;
        if (GetSafeHwnd()) SetWindowText(tout);
    }
    m_nSurligne = -1;
}

void NCInfoWnd::SetListe(const std::vector<CString>* liste)
{
    // Only the address is kept: the vector must outlive its use here, and its changes show at the
    // next paint.
    m_pListe = liste;
    m_nSurligne = -1;
}

void NCInfoWnd::MesureLigne(CDC& dc)
{
    if (m_nHauteurLigne && m_nLargeurCaractere) return;
    const CSize taille = dc.GetTextExtent("L");
    m_nHauteurLigne = std::max(1, int(taille.cy));
    m_nLargeurCaractere = std::max(1, int(taille.cx));
}

CSize NCInfoWnd::MesureContenu()
{
    CSize taille(1, 1);
    if (!GetSafeHwnd()) return taille;
    CClientDC dc(this);
    MesureLigne(dc);
    auto mesure = [&](const CString& texte) {
        for (const CString& l : Lignes(texte)) {
            const CSize s = dc.GetTextExtent(l);
            taille.cx = std::max(taille.cx, std::max(LONG(1), LONG(s.cx)));
            taille.cy += std::max(LONG(s.cy), LONG(m_nHauteurLigne));
        }
    };
    if (m_bListe) {
        if (m_pListe)
            for (const CString& t : *m_pListe) mesure(t);
    } else {
        mesure(m_texte);
    }
    return taille;
}

void NCInfoWnd::MetAJourTaille()
{
    if (!GetSafeHwnd()) return;
    const CSize contenu = MesureContenu();
    CRect r;
    GetClientRect(&r);
    // Only what does not fit can be scrolled: 20 lines of 16 pixels measure 321 with the starting
    // 1, so a client height of 200 gives the range 0 to 121. An offset left from a longer content
    // is pulled back into the range.
    const int depasse = std::max(0, int(contenu.cy) - r.Height());
    m_nDefilement = std::min(m_nDefilement, depasse);
    SetScrollRange(SB_VERT, 0, depasse, TRUE);
    ShowScrollBar(SB_VERT, depasse > 0);
    SetScrollPos(SB_VERT, m_nDefilement, TRUE);
    Invalidate(TRUE);
}

int NCInfoWnd::LigneSousPoint(CPoint point)
{
    if (!GetSafeHwnd()) return 0;
    CClientDC dc(this);
    MesureLigne(dc);
    return (m_nDefilement + int(point.y)) / std::max(1, m_nHauteurLigne);
}

void NCInfoWnd::OnPaint()
{
    CPaintDC dc(this);
    MesureLigne(dc);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, m_fond);
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(0, 0, 0));
    m_nLignesDessinees = 0;
    int y = -m_nDefilement;
    auto dessine = [&](const CString& texte, COLORREF fond) {
        dc.SetBkColor(fond);
        for (const CString& l : Lignes(texte)) {
            // TextOut backs only the characters, so the highlight is first filled over the whole
            // width.
            if (fond != m_fond) dc.FillSolidRect(0, y, r.Width(), m_nHauteurLigne, fond);
            dc.TextOut(0, y, l);
            y += m_nHauteurLigne;
            ++m_nLignesDessinees;
        }
    };
    if (m_bListe) {
        if (m_pListe)
            for (size_t i = 0; i < m_pListe->size(); ++i)
                dessine((*m_pListe)[i], int(i) == m_nSurligne ? m_surligne : m_fond);
    } else {
        dessine(m_texte, m_fond);
    }
}

void NCInfoWnd::OnSize(UINT nType, int cx, int cy)
{
    MetAJourTaille();
    CWnd::OnSize(nType, cx, cy);
}

void NCInfoWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int minimum = 0, maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    int p = m_nDefilement;
    switch (nSBCode) {
    case SB_LINEUP: p -= m_nHauteurLigne; break;
    case SB_LINEDOWN: p += m_nHauteurLigne; break;
    case SB_PAGEUP: p -= 10 * m_nHauteurLigne; break;
    case SB_PAGEDOWN: p += 10 * m_nHauteurLigne; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: p = int(nPos); break;
    default: break;
    }
    m_nDefilement = std::max(minimum, std::min(maximum, p));
    SetScrollPos(SB_VERT, m_nDefilement, TRUE);
    Invalidate(TRUE);
}

CWnd* NCInfoWnd::GetVueInfo() const
{
    CWnd* onglets = GetParent();
    return onglets ? onglets->GetParent() : nullptr;
}

void NCInfoWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (CWnd* vue = GetVueInfo()) vue->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    // Focus is taken after the view has handled the click, so that key presses then arrive in
    // OnKeyDown and are forwarded.
    SetFocus();
}

void NCInfoWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (CWnd* vue = GetVueInfo()) vue->SendMessage(WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
    SetFocus();
}

void NCInfoWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (CWnd* vue = GetVueInfo()) vue->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void NCInfoWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CWnd* vue = GetVueInfo()) vue->SendMessage(WM_KEYDOWN, nChar, LPARAM(nRepCnt) | (LPARAM(nFlags) << 16));
}

} // namespace travex
