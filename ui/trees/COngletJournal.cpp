/*
 * Shows a report in a rich edit view whose own vertical bar is hidden and replaced by a child
 * scroll bar with two section buttons under it. Loading leads to an analysis that counts the
 * lines, looks for the section markers and rebuilds the controls. The bar, the wheel, the arrow
 * keys and the section jumps all go through AllerLigne, so the remembered line and the thumb move
 * together. The section lines stay as found until the next analysis.
 */
#include "ui/trees/COngletJournal.h"

#include <algorithm>

#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(COngletJournal, NCRichEditView)

BEGIN_MESSAGE_MAP(COngletJournal, NCRichEditView)
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_BN_CLICKED(COngletJournal::ID_PRECEDENT, OnPrecedent)
ON_BN_CLICKED(COngletJournal::ID_SUIVANT, OnSuivant)
END_MESSAGE_MAP()

COngletJournal::COngletJournal() = default;

COngletJournal::~COngletJournal() = default;

bool COngletJournal::Charge(const char* chemin)
{
    if (!NCRichEditView::Charge(chemin)) return false;
    Analyse();
    return true;
}

void COngletJournal::Analyse()
{
    ShowScrollBar(SB_VERT, FALSE);
    m_nb_lignes = GetLineCount();
    // Each report is searched afresh: a section a new report lacks is absent.
    m_section1 = m_section2 = m_section3 = ABSENTE;
    const auto cherche = [this](int k, int depuis, int& section) {
        const CString marqueur =
            CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN, k);
        // Each search starts at the line of the section before, so the lines found never decrease.
        // A marker counts only within the first 256 characters of a line.
        for (int i = std::max(0, depuis); i < m_nb_lignes; ++i)
            if (GetLine(i).Left(256).Find(marqueur) >= 0) {
                section = i;
                return true;
            }
        return false;
    };
    // The searches are chained: without the first section the other two stay absent, even if their
    // markers are in the text.
    if (cherche(MsgTableauOutils::PROGRAMMES_PLAN, 0, m_section1) &&
        cherche(MsgTableauOutils::CANAUX_PLAN, m_section1, m_section2))
        cherche(MsgTableauOutils::RESULTATS_SIMULATION, m_section2, m_section3);
    m_ligne = std::clamp(m_ligne, 0, std::max(0, m_nb_lignes - 1));
    Dispose(true);
}

void COngletJournal::OnSize(UINT nType, int cx, int cy)
{
    NCRichEditView::OnSize(nType, cx, cy);
    if (m_bDisposition) return;
    Dispose(false);
}

void COngletJournal::Dispose(bool reconstruit)
{
    if (!m_hWnd) return;
    m_bDisposition = true;
    CRect client;
    GetClientRect(&client);
    const int l = LARGEUR_BARRE, h = LARGEUR_BARRE;
    // The bar stops three heights of 16 above the bottom and the buttons take two of them: a
    // bottom at 400 gives a bar down to 352, then buttons down to 368 and 384.
    const CRect barre(client.right - l, client.top, client.right, std::max(client.top, client.bottom - 3 * h));
    const CRect precedent(barre.left, barre.bottom, barre.right, barre.bottom + h);
    const CRect suivant(barre.left, precedent.bottom, barre.right, precedent.bottom + h);
    ShowScrollBar(SB_VERT, FALSE);
    if (reconstruit || !(barre == m_rect_barre) || !m_barre) {
        m_rect_barre = barre;
        m_rect_precedent = precedent;
        m_rect_suivant = suivant;
        // The assignment destroys the former control, so a pointer obtained from GetBarre holds
        // only until the next rebuild.
        m_barre = std::make_unique<CScrollBar>();
        m_barre->Create(WS_CHILD | WS_VISIBLE | SBS_VERT, barre, this, ID_BARRE);
        m_barre->SetScrollRange(0, m_nb_lignes);
        m_barre->SetScrollPos(m_ligne);
        // Visible, but disabled when there is nothing to scroll.
        m_barre->EnableWindow(m_nb_lignes > 1);
        m_precedent = std::make_unique<CButton>();
        m_precedent->Create("<", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, precedent, this, ID_PRECEDENT);
        m_suivant = std::make_unique<CButton>();
        m_suivant->Create(">", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, suivant, this, ID_SUIVANT);
        Invalidate();
    }
    m_bDisposition = false;
}

void COngletJournal::AllerLigne(int ligne)
{
    // The line kept is the one DefileVersLigne returns, not the one asked for, and the thumb is
    // set from it.
    m_ligne = DefileVersLigne(ligne);
    if (m_barre && m_barre->m_hWnd) {
        m_barre->SetScrollRange(0, m_nb_lignes);
        m_barre->SetScrollPos(m_ligne);
    }
}

void COngletJournal::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (!m_barre || pScrollBar != m_barre.get()) return;
    SetFocus();
    int ligne = GetFirstVisibleLine();
    switch (nSBCode) {
    case SB_LINEUP: ligne -= m_pas; break;
    case SB_LINEDOWN: ligne += m_pas; break;
    case SB_PAGEUP: ligne -= 10; break;
    case SB_PAGEDOWN: ligne += 10; break;
    case SB_TOP: ligne = 0; break;
    case SB_BOTTOM: ligne = m_nb_lignes; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: ligne = int(nPos); break;
    default: return;
    }
    AllerLigne(ligne);
    Invalidate();
}

void COngletJournal::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    NCRichEditView::OnHScroll(nSBCode, nPos, pScrollBar);
    Invalidate();
}

BOOL COngletJournal::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (zDelta > 0) AllerLigne(GetFirstVisibleLine() - 3);
    if (zDelta < 0) AllerLigne(GetFirstVisibleLine() + 3);
    return TRUE;
}

void COngletJournal::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_PRIOR: AllerSection(SectionCourante() - 1); break;
    case VK_NEXT: AllerSection(SectionCourante() + 1); break;
    case VK_UP: AllerLigne(GetFirstVisibleLine() - m_pas); break;
    case VK_DOWN: AllerLigne(GetFirstVisibleLine() + m_pas); break;
    default: NCRichEditView::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

int COngletJournal::SectionCourante() const
{
    const int f = GetFirstVisibleLine();
    // ABSENTE compares as a line far beyond the text: with no section the answer is 0, and with
    // the first alone it is 1 from that line on.
    if (f < m_section1) return 0;
    if (f < m_section2) return 1;
    if (m_section3 == ABSENTE || f < m_section3) return 2;
    return 3;
}

void COngletJournal::AllerSection(int k)
{
    if (k <= 0) return;
    if (k == 1 && m_section1 != ABSENTE) AllerLigne(m_section1);
    if (k == 2 && m_section2 != ABSENTE) AllerLigne(m_section2);
    if (k >= 3) {
        if (m_section3 != ABSENTE)
            AllerLigne(m_section3);
        else if (m_section2 != ABSENTE)
            AllerLigne(m_section2);
    }
    Invalidate();
}
