/*
 * Paints the rows of m_lignes that fit in the window, starting at m_nPremiere and shifted left by
 * m_nDecalage characters. Changes to the text or the scroll position update these members and
 * invalidate the window; OnPaint then draws from them and recounts the visible rows. AllerFin and
 * OnVScroll work with the count left by the last paint or by CalculeNbLignes. A line height of 0
 * means the font has not been measured yet.
 */
#include "ui/programs/NCTextEditWnd.h"

#include <algorithm>

#include "platform/mfc/CStringList.h"
#include "platform/ui/CDC.h"
#include "services/printing/ImpressionListes.h"
#include "ui/programs/DessinLignes.h"
#include "ui/programs/NCFenetreTexte.h"
#include "ui/ressources/IdentifiantsCommandes.h"

IMPLEMENT_DYNAMIC(NCTextEditWnd, CWnd)

BEGIN_MESSAGE_MAP(NCTextEditWnd, CWnd)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_TEXTE_IMPRIME, OnImprime)
ON_COMMAND(ID_CHARGE_VIDEO, OnSansEffet)
ON_COMMAND(ID_TEXTE_INERTE_A, OnSansEffet)
ON_COMMAND(ID_TEXTE_INERTE_B, OnSansEffet)
END_MESSAGE_MAP()

NCTextEditWnd::NCTextEditWnd() = default;

NCTextEditWnd::~NCTextEditWnd() = default;

void NCTextEditWnd::SetTexte(const char* texte)
{
    // A null pointer gives one empty line, not an empty list.
    m_lignes.assign(1, CString(texte ? texte : ""));
    if (m_hWnd) Invalidate();
}

void NCTextEditWnd::AjouteTexte(const char* texte)
{
    m_lignes.emplace_back(texte ? texte : "");
    // Has to follow the append, since AllerFin derives the first row from the number of lines.
    AllerFin();
    if (m_hWnd) Invalidate();
}

void NCTextEditWnd::Efface()
{
    m_lignes.clear();
    m_nPremiere = 0;
    if (m_hWnd) Invalidate();
}

void NCTextEditWnd::Mesure()
{
    // Without a window there is nothing to measure with, so the height keeps its value and a later
    // call can try again.
    if (!m_hWnd) return;
    NCPolicePreferee::Lit().Cree(m_police);
    CClientDC dc(this);
    dc.SelectObject(&m_police);
    const CSize taille = dc.GetTextExtent("abcjkl");
    m_nLargeurCar = int(taille.cx);
    m_nHauteurLigne = std::max(1, int(taille.cy));
}

void NCTextEditWnd::CalculeNbLignes()
{
    if (m_nHauteurLigne <= 0) Mesure();
    if (!m_hWnd || m_nHauteurLigne <= 0) return;
    CRect client;
    GetClientRect(&client);
    // The extra row is the one cut by the bottom edge: 205 pixels at 20 per line give 10 + 1 = 11.
    m_nVisibles = UINT(client.Height() / m_nHauteurLigne + 1);
}

void NCTextEditWnd::AllerFin()
{
    const int premiere = int(m_lignes.size()) + 2 - int(m_nVisibles);
    m_nPremiere = UINT(std::max(0, premiere));
    m_nDecalage = 0;
    if (!m_hWnd) return;
    SetScrollRange(SB_VERT, 0, int(m_nPremiere), FALSE);
    SetScrollPos(SB_VERT, int(m_nPremiere));
    SetScrollRange(SB_HORZ, 0, 255, FALSE);
    SetScrollPos(SB_HORZ, 0);
}

bool NCTextEditWnd::Imprime(bool dialogue)
{
    CStringList liste;
    for (const CString& l : m_lignes) liste.AddTail(l);
    return ImprimeListe(liste, NCFenetreTexte::TitreImpression(), true, dialogue, true);
}

void NCTextEditWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Mesure();
    ShowScrollBar(SB_BOTH, TRUE);
}

void NCTextEditWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_nHauteurLigne <= 0) Mesure();
    m_nHauteurLigne = std::max(1, m_nHauteurLigne);
    CRect client;
    GetClientRect(&client);
    m_nVisibles = UINT(client.Height() / m_nHauteurLigne + 1);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    NCPolicePreferee::Lit().Cree(m_police);
    dc.SelectObject(&m_police);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    for (UINT i = m_nPremiere; i < m_nPremiere + m_nVisibles && i < m_lignes.size(); ++i) {
        const CString& l = m_lignes[i];
        // An offset past the end of a short line draws an empty string.
        const CString t = m_nDecalage < l.GetLength() ? l.Mid(m_nDecalage) : CString();
        dc.TextOut(1, int(i - m_nPremiere) * m_nHauteurLigne, t);
    }
}

void NCTextEditWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // Signed, so that a step up from row 0 gives -1 for the clamp to catch instead of wrapping
    // round.
    int premiere = int(m_nPremiere);
    switch (nSBCode) {
    case SB_LINEUP: --premiere; break;
    case SB_LINEDOWN: ++premiere; break;
    case SB_PAGEUP: premiere -= int(m_nVisibles); break;
    case SB_PAGEDOWN: premiere += int(m_nVisibles); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: premiere = int(nPos); break;
    default: break;
    }
    // The same end position as in AllerFin, so scrolling down stops where an append would place
    // the view.
    const int fin = std::max(0, int(m_lignes.size()) - int(m_nVisibles) + 2);
    m_nPremiere = UINT(std::clamp(premiere, 0, fin));
    SetScrollRange(SB_VERT, 0, fin, FALSE);
    SetScrollPos(SB_VERT, int(m_nPremiere));
    Invalidate();
}

void NCTextEditWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    m_nDecalage = DecalageApresDefilement(m_nDecalage, nSBCode, nPos);
    SetScrollRange(SB_HORZ, 0, 255, FALSE);
    SetScrollPos(SB_HORZ, m_nDecalage);
    Invalidate();
}

void NCTextEditWnd::OnRButtonDown(UINT, CPoint point)
{
    if (m_bMenuActif) NCFenetreTexte::OffreImpression(this, point);
}
