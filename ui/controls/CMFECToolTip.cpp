/*
 * Keeps text records tied to control ids and shows one of them at a time in a pop-up static
 * window. A request enters through AfficheInfoIndex or AfficheInfoControle and ends in
 * AfficheInfo, which measures the lines, places the box and creates it. These steps share the
 * size, the anchor and the current id, so CalculeTaille has to run before CalculeRect, and hiding
 * needs the old values before they are cleared. Without a parent window from SetFenetre nothing is
 * shown.
 */
#include "ui/controls/CMFECToolTip.h"

#include <algorithm>

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"

CMFECToolTip::CMFECToolTip() { m_ancre.SetRectEmpty(); }

CMFECToolTip::~CMFECToolTip() { VideInfos(); }

int CMFECToolTip::AjouteInfo(UINT controle, const std::vector<CString>& lignes, COLORREF fond, COLORREF texte)
{
    // The record holds the text colour before the background, the reverse of the parameters.
    m_infos.push_back(ToolTipInfo{controle, lignes, texte, fond});
    return 1;
}

int CMFECToolTip::RetireInfo(UINT controle)
{
    const auto it =
        std::find_if(m_infos.begin(), m_infos.end(), [&](const ToolTipInfo& i) { return i.controle == controle; });
    if (it != m_infos.end()) {
        MasqueSiCourant(controle);
        m_infos.erase(it);
    }
    return 1;
}

void CMFECToolTip::VideInfos()
{
    m_infos.clear();
    DetruitBoite();
    m_ancre.SetRectEmpty();
    m_nCourant = 0;
}

void CMFECToolTip::DetruitBoite()
{
    if (m_pBoite && m_pBoite->GetSafeHwnd()) m_pBoite->DestroyWindow();
    m_pBoite.reset();
}

UINT CMFECToolTip::ControleSous(CPoint point) const
{
    if (!m_pParent) return 0;
    // The walk follows the z-order from the top, so the uppermost of two overlapping children
    // wins; hidden ones are skipped.
    for (CWnd* enfant = m_pParent->GetWindow(GW_CHILD); enfant; enfant = enfant->GetWindow(GW_HWNDNEXT)) {
        if (!enfant->IsWindowVisible()) continue;
        CRect r;
        enfant->GetWindowRect(&r);
        m_pParent->ScreenToClient(&r);
        if (r.PtInRect(point)) return UINT(enfant->GetDlgCtrlID());
    }
    return 0;
}

void CMFECToolTip::AfficheInfoIndex(int index, CPoint point, const CRect* ancre)
{
    if (!m_pParent) return;
    const UINT controle = ControleSous(point);
    // Same control and same anchor: the box is kept, else each repeated call would destroy and
    // rebuild it. A null anchor counts as unchanged.
    if (controle == m_nCourant && m_pBoite && (!ancre || *ancre == m_ancre)) return;
    // The old box is erased with its own id, size and anchor, so this comes before m_nCourant
    // changes.
    MasqueInfo(m_nCourant);
    if (index < 0 || index >= GetNombreInfos()) {
        m_nCourant = 0;
        return;
    }
    const ToolTipInfo& info = m_infos[size_t(index)];
    // A record that describes another control than the one under the point shows nothing and
    // leaves 0 as current.
    m_nCourant = info.controle == controle ? controle : 0;
    if (m_nCourant) AfficheInfo(info, ancre);
}

void CMFECToolTip::AfficheInfoControle(UINT controle)
{
    DetruitBoite();
    const auto it =
        std::find_if(m_infos.begin(), m_infos.end(), [&](const ToolTipInfo& i) { return i.controle == controle; });
    m_nCourant = it != m_infos.end() ? controle : 0;
    if (it != m_infos.end()) AfficheInfo(*it, nullptr);
}

void CMFECToolTip::AfficheInfo(const ToolTipInfo& info, const CRect* ancre)
{
    if (info.lignes.empty() || !m_pParent) return;
    if (ancre) m_ancre = *ancre;
    CalculeTaille(info.lignes);
    CRect rect;
    CalculeRect(info.controle, rect);
    if (m_nLongueur == 0) return;
    CString texte;
    for (size_t i = 0; i < info.lignes.size(); ++i) texte += (i ? "\r\n" : "") + info.lignes[i];
    if (texte.IsEmpty()) return;
    DetruitBoite();
    // CalculeRect answers in the parent's client coordinates, while a pop-up window is created in
    // screen coordinates.
    m_pParent->ClientToScreen(&rect);
    m_pBoite = std::make_unique<CRectToolTip>();
    if (!m_pBoite->CreateEx(0, "static", texte, WS_POPUP | WS_BORDER, rect, m_pParent, 0)) {
        m_pBoite.reset();
        return;
    }
    // Shown without activation, so the keyboard focus does not move to the box.
    m_pBoite->ShowWindow(SW_SHOWNA);
}

CString CMFECToolTip::GetTexteBoite() const
{
    CString texte;
    if (m_pBoite && m_pBoite->GetSafeHwnd()) m_pBoite->GetWindowText(texte);
    return texte;
}

void CMFECToolTip::MasqueInfo(UINT controle)
{
    DetruitBoite();
    // The area is worked out before the sizes are zeroed below; with zero sizes a second call
    // repaints nothing.
    if (m_pParent && m_nHauteur > 0 && m_nLargeur > 0) {
        CRect rect;
        CalculeRect(controle, rect);
        m_pParent->InvalidateRect(&rect, TRUE);
        m_pParent->UpdateWindow();
    }
    m_nHauteur = m_nLargeur = 0;
    m_ancre.SetRectEmpty();
}

void CMFECToolTip::MasqueSiCourant(UINT controle)
{
    if (m_pBoite && m_nCourant == controle) {
        MasqueInfo(controle);
        m_nCourant = 0;
    }
}

void CMFECToolTip::CalculeTaille(const std::vector<CString>& lignes)
{
    if (!m_pParent) return;
    CClientDC dc(m_pParent);
    int w = 0, h = 0, l = 0;
    for (const CString& ligne : lignes) {
        const CSize taille = dc.GetTextExtent(ligne);
        w = std::max(w, int(taille.cx));
        h = std::max(h, int(taille.cy));
        l = std::max(l, ligne.GetLength());
    }
    m_nLignes = int(lignes.size());
    m_nLongueur = l;
    if (l == 0) return;
    m_nHauteur = m_nLignes * h + m_nPolice / 4;
    m_nCaractere = w / l;
    m_nLargeur = w + w / l;
}

void CMFECToolTip::CalculeRect(UINT controle, CRect& rect)
{
    CRect p;
    m_pParent->GetWindowRect(&p);
    m_pParent->ScreenToClient(&p);
    CRect c = m_ancre;
    if (c.IsRectEmpty()) {
        c.SetRectEmpty();
        if (CWnd* fenetre = m_pParent->GetDlgItem(int(controle))) {
            fenetre->GetWindowRect(&c);
            m_pParent->ScreenToClient(&c);
        }
    }
    m_nPolice = 14;
    // The box starts at the middle of the anchor: for one from 100 to 120 and a height of 51 it
    // spans 110 to 161. If the parent ends at 150, it is pushed up to 98 to 149 instead.
    const int moitie = (c.bottom - c.top) / 2;
    if (p.bottom < m_nHauteur + c.bottom - moitie) {
        if (p.bottom - p.top < m_nHauteur) {
            // Lower than the box: a smaller font, the box fitted to it.
            m_nPolice = 12;
            m_nHauteur = m_nLignes * 11 + 12;
            m_nLargeur = m_nLongueur * 7 + 10;
        }
        rect.bottom = p.bottom - 1;
        rect.top = p.bottom - m_nHauteur - 1;
    } else {
        rect.top = c.bottom - moitie;
        rect.bottom = rect.top + m_nHauteur;
    }
    rect.left = (c.left + c.right) / 2;
    rect.right = rect.left + m_nLargeur;
}
