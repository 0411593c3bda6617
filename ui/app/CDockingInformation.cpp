/*
 * Builds the tabbed information pane and routes report files, program errors and measures to its
 * pages. OnCreate makes the tab window, then the pages as its children, then attaches them and
 * applies the font. Reports come as file paths and replace what their page showed, while measure
 * texts are added to their page. Several methods test a control's m_hWnd first and leave it alone
 * when it has no window.
 */
#include "ui/app/CDockingInformation.h"

#include "plan/current/NCGammeSelection.h"
#include "platform/ui/WinStyles.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/programs/DessinLignes.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CDockingInformation, CDockingMsgWnd)

BEGIN_MESSAGE_MAP(CDockingInformation, CDockingMsgWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CDockingInformation::CDockingInformation() = default;

CDockingInformation::~CDockingInformation() = default;

int CDockingInformation::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDockingMsgWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The pages below name m_onglets as their parent, so its window must exist first. Any failure
    // returns -1, which makes the creation of the whole pane fail.
    if (!m_onglets.Create(this, WS_CHILD | WS_VISIBLE, ID_ONGLETS)) return -1;
    const CRect r(0, 0, 10, 10);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
    if (!m_statut.Create(style | ES_MULTILINE | ES_READONLY, r, &m_onglets, ID_STATUT) ||
        !m_information.Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | ES_MULTILINE | ES_READONLY, r, &m_onglets,
                              ID_INFORMATION) ||
        !m_selection.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &m_onglets, ID_SELECTION) ||
        !m_variables.Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, &m_onglets, ID_VARIABLES) ||
        !m_alertes.Create(nullptr, "", style, r, &m_onglets, ID_ALERTES) ||
        !m_erreurs.Create(nullptr, "", style, r, &m_onglets, ID_ERREURS) ||
        !m_mesures.Create(nullptr, "", style, r, &m_onglets, ID_MESURES))
        return -1;
    m_statut.SetLargeurLigne(11905);
    m_statut.SetTabulation(720, false);
    m_information.SetLargeurLigne(20000);
    m_information.SetTabulation(1200, false);
    m_onglets.AddTab(&m_statut, CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::STATUT, 0));
    m_onglets.AddTab(&m_information, CatalogueMessages.GetMessage(4, MsgInfo::GROUPE, MsgInfo::INFO, 0));
    m_onglets.AddTab(&m_variables,
                     CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::VARIABLES, 0));
    m_onglets.AddTab(&m_selection,
                     CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::SELECTION, 0));
    m_onglets.AddTab(&m_alertes,
                     CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::ALERTES, 0));
    m_onglets.AddTab(&m_erreurs,
                     CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::ERREURS, 0));
    m_onglets.AddTab(&m_mesures,
                     CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::MESURES, 0));
    // Tabs count from 0 in the order they were added, not by control identifier or creation order:
    // 0 is the status, 1 the information, 2 the variables and 3 the selection.
    m_onglets.ActivateTab(0);
    AppliquePolice();
    return 0;
}

void CDockingInformation::OnSize(UINT nType, int cx, int cy)
{
    CDockingMsgWnd::OnSize(nType, cx, cy);
    CRect dedans;
    GetInsideRect(dedans);
    // The tab window fills what the docking bar leaves inside its borders. Until OnCreate has made
    // it, a size message goes no further than the base class.
    if (m_onglets.m_hWnd) m_onglets.MoveWindow(&dedans);
}

void CDockingInformation::Efface()
{
    if (m_statut.m_hWnd) m_statut.Vide();
    if (m_information.m_hWnd) m_information.Vide();
    m_alertes.AfficheFichier("");
    m_erreurs.Vide();
    m_mesures.Efface();
    // The registered lists belong to a simulation state that may be going away.
    if (m_variables.m_hWnd) m_variables.Vide();
    // This stands outside the window test, so the lists are dropped even when the tab has no
    // window to empty.
    m_variables.OublieListes();
    if (m_selection.m_hWnd) m_selection.Vide(true);
    m_selection.OublieListes();
}

void CDockingInformation::AfficheAlertes(const char* chemin)
{
    m_alertes.AfficheFichier(chemin);
    // Paints at once instead of waiting for the next paint message, since a run can send its
    // alerts here while it is still going on.
    if (m_alertes.m_hWnd) m_alertes.UpdateWindow();
}

void CDockingInformation::AfficheErreurs(NCGamme* gamme) { m_erreurs.ChargeErreurs(gamme); }

void CDockingInformation::ChargeStatut(const char* chemin)
{
    if (!m_statut.m_hWnd) return;
    // The first visible line must be noted before Charge replaces the text, and put back last,
    // once the new text has its font. Loading is repeated during a run, and the reader would
    // otherwise lose their place at each update.
    m_statut.MemorisePremiereLigne();
    m_statut.SetReadOnly(TRUE);
    m_statut.Charge(chemin);
    m_statut.AppliquePolice();
    m_statut.RestaurePremiereLigne();
}

void CDockingInformation::ChargeInformation(const char* chemin)
{
    if (!m_information.m_hWnd) return;
    m_information.SetReadOnly(TRUE);
    // Unlike the status report, this one does not keep the reader's place. The font is applied
    // again after each load because the text is new.
    m_information.Charge(chemin);
    m_information.AppliquePolice();
}

namespace {

// Printed pages are headed with the current plan's file name without its folder, or with nothing
// when no plan is current.
CString TitreImpression()
{
    NCGamme* gamme = GetGammeCourante();
    return gamme ? NomFichierDuChemin(gamme->GetNomFichier()) : CString();
}

} // namespace

bool CDockingInformation::ImprimeStatut(bool dialogue) { return m_statut.Imprime(TitreImpression(), true, dialogue); }

bool CDockingInformation::ImprimeInformation(bool dialogue)
{
    return m_information.Imprime(TitreImpression(), true, dialogue);
}

void CDockingInformation::ActiveMesures()
{
    if (!m_mesures.m_hWnd) return;
    m_onglets.ActivateTab(&m_mesures);
    m_mesures.Invalidate();
}

void CDockingInformation::AfficheMesure(const char* texte)
{
    if (!m_mesures.m_hWnd) return;
    // The tab comes to the front before the text is added, so a new measure is seen whichever tab
    // was open.
    ActiveMesures();
    m_mesures.AjouteTexte(texte);
}

void CDockingInformation::EffaceMesures()
{
    if (m_mesures.m_hWnd) m_mesures.Efface();
}

void CDockingInformation::AppliquePolice()
{
    // The font is rebuilt in the member m_police because the tab window is given its address,
    // which must stay valid after this call. The frame calls this again to bring the pane to the
    // current preference.
    NCPolicePreferee::Lit().Cree(m_police);
    m_onglets.SetFontActiveTab(&m_police);
    m_onglets.SetFontInactiveTab(&m_police);
    if (m_statut.m_hWnd) m_statut.AppliquePolice();
    if (m_information.m_hWnd) m_information.AppliquePolice();
}

void CDockingInformation::ImprimeTout()
{
    // Each report prints without asking for the dialog, and the results are ignored, so one that
    // fails does not stop the next. The variables and selection tabs are not printed.
    ImprimeStatut(false);
    ImprimeInformation(false);
    ImprimeAlertes(false);
    ImprimeErreurs(false);
    ImprimeMesures(false);
}
