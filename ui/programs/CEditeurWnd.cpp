/*
 * Shows one text file in a scrolling window, prints it, and follows a current line set from
 * outside. The path kept by the last display call is also what printing uses.
 */
#include "ui/programs/CEditeurWnd.h"

#include <algorithm>

#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"
#include "services/printing/ImpressionListes.h"
#include "ui/ressources/IdentifiantsCommandes.h"

IMPLEMENT_DYNAMIC(CEditeurWnd, NCFenetreTexte)

BEGIN_MESSAGE_MAP(CEditeurWnd, NCFenetreTexte)
ON_WM_HSCROLL()
ON_COMMAND(ID_VUE_INERTE, OnSansEffet)
END_MESSAGE_MAP()

void CEditeurWnd::AfficheFichier(const char* chemin)
{
    m_sFichier = chemin ? chemin : "";
    m_texte.Vide();
    // An empty path skips the load, so the recalculation below lays out an empty text and the
    // window is cleared.
    if (!m_sFichier.IsEmpty()) m_texte.SetFichierPrincipal(m_texte.AjouteFichier(m_sFichier));
    Recalcule();
}

bool CEditeurWnd::Imprime(bool dialogue)
{
    if (m_sFichier.IsEmpty() || !FichierLisible(m_sFichier)) return false;
    return ImprimeFichierTexte(m_sFichier, TitreImpression(), true, dialogue, true);
}

bool CEditeurWnd::SetLigneCourante(int lien, int ligne)
{
    // A refused position returns before any redraw.
    if (!m_texte.SetPosition(lien, ligne)) return false;
    m_texte.CentreLigneCourante();
    Remplit();
    if (m_hWnd) {
        Invalidate();
        // The repaint is forced at once instead of waiting for the message loop to reach it.
        UpdateWindow();
    }
    return true;
}

NCStyleLignes CEditeurWnd::Style() const
{
    NCStyleLignes style;
    style.fond = RGB(255, 255, 255);
    style.marge = false;
    style.icones = false;
    style.xTexte = 1;
    return style;
}

void CEditeurWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int avant = m_nDecalage;
    m_nDecalage = DecalageApresDefilement(m_nDecalage, nSBCode, nPos);
    SetScrollRange(SB_HORZ, 0, 255, FALSE);
    SetScrollPos(SB_HORZ, m_nDecalage);
    // The lines are filled again only when the offset really moved.
    if (m_nDecalage != avant) Remplit();
    Invalidate();
}
