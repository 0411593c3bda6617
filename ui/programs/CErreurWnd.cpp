/*
 * Gathers the error logs of a plan's channels into one text tree and shows or prints them. With
 * one channel the log itself is the main file. With several, a file of headings is written first
 * and each log is hung under its heading line, in the same order. Printing does not use this tree:
 * it goes back to the current plan and sends the log files one by one.
 */
#include "ui/programs/CErreurWnd.h"

#include <algorithm>
#include <cstdio>

#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosInterpreteur.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/printing/ImpressionListes.h"

IMPLEMENT_DYNAMIC(CErreurWnd, NCFenetreTexte)

BEGIN_MESSAGE_MAP(CErreurWnd, NCFenetreTexte)
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CErreurWnd::ChargeErreurs(NCGamme* gamme)
{
    m_texte.Vide();
    std::vector<std::pair<int, int>> canaux;
    // A null plan leaves the list empty, so neither branch below loads a file and the window ends
    // up blank.
    for (int m = 0; gamme && m < gamme->GetNbMachines(); ++m)
        for (int c = 0; c < gamme->GetNbCanaux(m); ++c) canaux.emplace_back(m, c);
    if (canaux.size() == 1) {
        m_texte.SetFichierPrincipal(m_texte.AjouteFichier(GetCheminErreursBande(0, 0)));
    } else if (!canaux.empty()) {
        const CString principal = GetCheminTravail("nctape_errors_main.log");
        if (FILE* f = OuvreFichier(principal, "wt")) {
            // Line i of the headings file names entry i of the list. The loop below hangs log i on
            // line i, so both must walk the list in the same order.
            for (const auto& [m, c] : canaux) {
                CString titre;
                titre.Format(CatalogueMessages.GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::MACHINE_CANAL, 0), m,
                             c);
                std::fprintf(f, "%s\n", titre.c_str());
            }
            std::fclose(f);
        }
        NCTextProgLien* racine = m_texte.SetFichierPrincipal(m_texte.AjouteFichier(principal));
        for (size_t i = 0; racine && i < canaux.size(); ++i) {
            const int fichier = m_texte.AjouteFichier(GetCheminErreursBande(canaux[i].first, canaux[i].second));
            if (NCTextProgLien* lien = m_texte.AjouteLien(fichier, racine, int(i))) lien->Ouvre(false);
        }
    }
    Recalcule();
}

void CErreurWnd::Vide()
{
    m_texte.Vide();
    Remplit();
    if (m_hWnd) Invalidate();
}

bool CErreurWnd::Imprime(bool dialogue)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return false;
    const CString titre = TitreImpression();
    bool imprime = false;
    for (int m = 0; m < gamme->GetNbMachines(); ++m)
        for (int c = 0; c < gamme->GetNbCanaux(m); ++c) {
            const CString journal = GetCheminErreursBande(m, c);
            // The print call stands on the left of the "or". The other way round, a first success
            // would skip the remaining logs.
            if (!journal.IsEmpty() && FichierLisible(journal))
                imprime = ImprimeFichierTexte(journal, titre, true, dialogue, true) || imprime;
        }
    return imprime;
}

NCStyleLignes CErreurWnd::Style() const
{
    NCStyleLignes style;
    style.fond = RGB(255, 255, 255);
    return style;
}

bool CErreurWnd::BasculeClic(int rang, CPoint point)
{
    const int niveau = m_lignes.Element(UINT(rang))->niveau;
    // The open/close box is 16 pixels wide and moves right by 16 for each level: at level 1, x
    // from 33 to 47 hits it. Elsewhere false is returned and nothing is toggled.
    if (!(point.x > 16 + 16 * niveau && point.x < 32 + 16 * niveau)) return false;
    m_texte.BasculeLigne(rang);
    // Folding may have hidden the current line, in which case the view is brought back to it.
    if (!m_texte.IsLigneCouranteVisible()) m_texte.CentreLigneCourante();
    MetAJourAscenseur();
    return true;
}

void CErreurWnd::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    const int avant = m_nDecalage;
    // Only the two arrow codes move the offset, one step at a time within 0 to 100. Other scroll
    // codes leave it as it is.
    if (nSBCode == SB_LINELEFT) m_nDecalage = std::max(0, m_nDecalage - 1);
    if (nSBCode == SB_LINERIGHT) m_nDecalage = std::min(100, m_nDecalage + 1);
    SetScrollRange(SB_HORZ, 0, 255, FALSE);
    if (m_nDecalage != avant) Remplit();
    Invalidate();
}

BOOL CErreurWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Only the sign of the wheel delta counts: one message scrolls one line, however large the
    // delta.
    OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    return TRUE;
}
