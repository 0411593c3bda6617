/*
 * Shows a text model as rows in a window and turns scrolling and clicks into moves of that model.
 * m_texte holds the position and the layout; m_lignes holds the rows that OnPaint draws and that
 * clicks are matched against. Remplit rebuilds m_lignes from the model, so it has to run after a
 * change of position or layout and before the repaint. OnSize sets the row height and the visible
 * row count that the rest relies on.
 */
#include "ui/programs/NCFenetreTexte.h"

#include <algorithm>
#include <string>

#include "platform/ui/CDC.h"
#include "platform/ui/CMenu.h"
#include "platform/win32/OuvreFichier.h"
#include "plan/current/NCGammeSelection.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCFenetreTexte, CWnd)

BEGIN_MESSAGE_MAP(NCFenetreTexte, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_VSCROLL()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_TEXTE_IMPRIME, OnImprime)
END_MESSAGE_MAP()

NCFenetreTexte::NCFenetreTexte() = default;

CString NCFenetreTexte::TitreImpression()
{
    NCGamme* gamme = GetGammeCourante();
    return "ORVANIX8 : " + (gamme ? NomFichierDuChemin(gamme->GetNomFichier()) : CString());
}

NCFenetreTexte::~NCFenetreTexte() = default;

void NCFenetreTexte::MesureLigne()
{
    // Without a window there is nothing to measure with, so the row height keeps its last value,
    // 16 at the start.
    if (!m_hWnd) return;
    NCPolicePreferee::Lit().Cree(m_police);
    CClientDC dc(this);
    dc.SelectObject(&m_police);
    // OnSize and OnLButtonUp divide by this height, so it must not be 0.
    m_nHauteurLigne = std::max(1, int(dc.GetTextExtent("abcjkl").cy));
}

void NCFenetreTexte::Remplit()
{
    m_lignes.Vide();
    m_texte.RemplitAffichage(m_lignes);
}

void NCFenetreTexte::MetAJourAscenseur()
{
    if (!m_hWnd) return;
    SetScrollRange(SB_VERT, 0, int(m_texte.GetNbLignesTotal()), FALSE);
    SetScrollPos(SB_VERT, m_texte.GetPremiereLigne());
}

void NCFenetreTexte::Recalcule()
{
    m_texte.CalculeAffichage();
    Remplit();
    MetAJourAscenseur();
    if (m_hWnd) Invalidate();
}

void NCFenetreTexte::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    MesureLigne();
    ShowScrollBar(SB_BOTH, TRUE);
    // The extra row is the one cut by the bottom edge: 100 pixels at 16 a row give 6 + 1 = 7 rows.
    m_texte.SetNbLignesVisibles(cy / m_nHauteurLigne + 1);
    MetAJourAscenseur();
    Remplit();
    SetScrollRange(SB_HORZ, 0, 255, FALSE);
    SetScrollPos(SB_HORZ, 0);
}

void NCFenetreTexte::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int avant = m_texte.GetPremiereLigne();
    switch (nSBCode) {
    case SB_LINEUP: m_texte.LignePrecedente(); break;
    case SB_LINEDOWN: m_texte.LigneSuivante(); break;
    case SB_PAGEUP: m_texte.PagePrecedente(); break;
    case SB_PAGEDOWN: m_texte.PageSuivante(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_texte.SetPremiereLigne(int(nPos)); break;
    default: break;
    }
    MetAJourAscenseur();
    if (m_texte.GetPremiereLigne() != avant) Remplit();
    Invalidate();
}

NCStyleLignes NCFenetreTexte::GetStyleAffichage() const
{
    NCStyleLignes style = Style();
    style.crochets = m_bCrochets;
    style.accolades = m_bAccolades;
    style.chemins = true;
    style.decalage = m_nDecalage;
    return style;
}

void NCFenetreTexte::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    NCPolicePreferee::Lit().Cree(m_police);
    dc.SelectObject(&m_police);
    DessineLignes(&dc, client, m_lignes, m_nHauteurLigne, GetStyleAffichage());
}

void NCFenetreTexte::OnLButtonUp(UINT, CPoint point)
{
    const int n = point.y / m_nHauteurLigne;
    if (n < 0 || UINT(n) >= m_lignes.GetNombre()) return;
    // With a margin in the style, pixels 1 to 15 belong to it, and a click there neither toggles a
    // program nor moves the simulation.
    if (Style().marge && point.x > 0 && point.x < 16) return;
    if (BasculeClic(n, point)) {
        Remplit();
        Invalidate();
        UpdateWindow();
        return;
    }
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme || IsSimulationEnCours()) return;
    m_texte.SetPositionLigne(n);
    // The rows are refilled before the current row is looked up, so that its index and m_lignes
    // describe the same position.
    Remplit();
    int courante = 0;
    if (m_texte.GetLigneCouranteVisible(courante) && UINT(courante) < m_lignes.GetNombre())
        gamme->AllerALigneJournal(m_lignes.Element(UINT(courante))->texte);
    Invalidate();
}

bool NCFenetreTexte::AjouteLignesArbre(NCTextProg& arbre, CStringList& liste)
{
    NCListeProgString lignes(50);
    if (!arbre.LitLignesAffichage(0, int(arbre.GetNbLignes()), lignes)) return false;
    for (UINT i = 0; i < lignes.GetNombre(); ++i) {
        const NCProgString& r = *lignes.Element(i);
        // A row of level 2 gets 8 spaces. A negative level counts as 0, since the cast to size_t
        // would turn it into a huge length.
        liste.AddTail(CString(std::string(size_t(std::max(0, r.niveau)) * 4, ' ').c_str()) + r.texte);
    }
    return true;
}

void NCFenetreTexte::OffreImpression(CWnd* fenetre, CPoint point)
{
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(MF_STRING, ID_TEXTE_IMPRIME,
                    CatalogueMessages.GetMessage(1, MsgImprimer::GROUPE, MsgImprimer::IMPRIMER, 0));
    // The mouse message gives client coordinates, while TrackPopupMenu expects screen ones.
    fenetre->ClientToScreen(&point);
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, fenetre);
}

void NCFenetreTexte::OnRButtonDown(UINT, CPoint point)
{
    if (m_bMenu) OffreImpression(this, point);
}
