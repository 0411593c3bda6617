/*
 * Manages the rows of points shared by the construction dialogs. A row is set either by a pick,
 * which OnPique starts and WindowProc receives, or by leaving a coordinate field; both paths end
 * in the derived class's Calcule. Markers and result are objects of the information view, held
 * here by pointer and removed through it. Closing hides the window, so the rows and the result
 * pointer outlive it until they are reset.
 */
#include "apps/Travex/construction/NCConstructionDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/views/TravexView.h"
#include "platform/ui/CDataExchange.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

namespace {

// Row k's X, Y and Z edits.
constexpr int IDC_X = 1027, IDC_Y = 1030, IDC_Z = 1033;

// Ids run by column, then by row: 1031 lies in the Y range that starts at 1030, so it gives row 1.
// An id outside the three ranges gives -1.
int LigneDuChamp(UINT id)
{
    for (int base : {IDC_X, IDC_Y, IDC_Z})
        if (int(id) >= base && int(id) < base + NCConstructionDlg::NB_POINTS) return int(id) - base;
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(NCConstructionDlg, NCPreTranslateDialog)
ON_CONTROL_RANGE(BN_CLICKED, NCConstructionDlg::IDC_PIQUE1, NCConstructionDlg::IDC_PIQUE1 + 2, OnPique)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1027, 1035, OnQuitteChamp)
ON_BN_CLICKED(NCConstructionDlg::IDC_RAZ, OnRaz)
ON_WM_CLOSE()
END_MESSAGE_MAP()

NCConstructionDlg::NCConstructionDlg(UINT idd, TravexView* vue, TravexInfoView* info, int lignes)
    : NCPreTranslateDialog(idd), m_pVue(vue), m_pInfo(info), m_nLignes(lignes)
{
}

void NCConstructionDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    // Rows beyond m_nLignes are not exchanged, so their stored values stay as they are.
    for (int k = 0; k < m_nLignes; ++k) {
        DDX_Text(pDX, IDC_X + k, m_points[k].point.x);
        DDX_Text(pDX, IDC_Y + k, m_points[k].point.y);
        DDX_Text(pDX, IDC_Z + k, m_points[k].point.z);
    }
}

BOOL NCConstructionDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    for (int k = 0; k < m_nLignes; ++k) m_pique[k].AttacheBitmap(IDC_PIQUE1 + k, this, 263);
    m_raz.AttacheBitmap(IDC_RAZ, this, 265);
    m_ok.AttacheBitmap(IDOK, this, 231);
    m_annuler.AttacheBitmap(IDCANCEL, this, 230);
    EcritTextes(*this, {{6037, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::POINTS, 0},
                        {6039, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::POINTS, MsgCreationPoint::X},
                        {6040, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::POINTS, MsgCreationPoint::Y},
                        {6041, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::POINTS, MsgCreationPoint::Z},
                        {IDC_RAZ, 2, MsgCreationPoint::GROUPE, MsgCreationPoint::POINTS, MsgCreationPoint::RAZ},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    UpdateData(FALSE);
    return TRUE;
}

// Forgets the pointers without removing their objects from the information view. To remove them as
// well, call SupprimeMarqueurs and SupprimeResultat first, as OnRaz does.
void NCConstructionDlg::Reinitialise()
{
    for (Point& p : m_points) p = Point();
    m_nCourant = 0;
    m_pResultat = nullptr;
    m_bPique = false;
    if (GetSafeHwnd()) UpdateData(FALSE);
}

void NCConstructionDlg::SupprimeResultat()
{
    if (m_pResultat && m_pInfo) m_pInfo->SupprimeSelection(m_pResultat);
    m_pResultat = nullptr;
}

void NCConstructionDlg::SupprimeMarqueurs()
{
    for (Point& p : m_points) {
        // A marker can be the same object as the result; it is then left for SupprimeResultat, or
        // kept when OnOK accepts the result.
        if (p.defini && p.marqueur && p.marqueur != m_pResultat && m_pInfo) m_pInfo->SupprimeSelection(p.marqueur);
        p.marqueur = nullptr;
    }
}

void NCConstructionDlg::RedessineVues() { RedessineVue(); }

void NCConstructionDlg::OnPique(UINT id)
{
    const int k = int(id) - IDC_PIQUE1;
    if (k < 0 || k >= m_nLignes || !m_pVue) return;
    m_nCourant = k;
    if (m_points[k].marqueur && m_pInfo) m_pInfo->SupprimeSelection(m_points[k].marqueur);
    m_points[k].marqueur = nullptr;
    // The row no longer counts until the pick arrives, so a Calcule that needs it builds nothing
    // meanwhile.
    m_points[k].defini = false;
    m_bPique = m_pVue->DebutSelection(CScene::SELECTION_POINT, this);
}

LRESULT NCConstructionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SELECTION_PIQUEE || !m_bPique) return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
    const auto* d = reinterpret_cast<const NCSelectionPiquee*>(lParam);
    // A selection of another type is consumed but leaves the pick active, so the user can try
    // again.
    if (!d || d->type != CScene::SELECTION_POINT) return 1;
    m_bPique = false;
    Point& p = m_points[m_nCourant];
    p.point = d->point;
    p.marqueur = d->objet;
    p.defini = true;
    UpdateData(FALSE);
    if (m_pVue) m_pVue->FinSelection();
    Calcule();
    return 1;
}

void NCConstructionDlg::OnQuitteChamp(UINT id)
{
    const int k = LigneDuChamp(id);
    if (k < 0 || k >= m_nLignes) return;
    UpdateData(TRUE);
    m_nCourant = k;
    // A typed coordinate makes every row count with the values it shows.
    for (int i = 0; i < m_nLignes; ++i) m_points[i].defini = true;
    Calcule();
}

void NCConstructionDlg::OnRaz()
{
    // Markers go first because they are compared with m_pResultat, which SupprimeResultat clears.
    // In the other order, an object serving as both would be removed twice.
    SupprimeMarqueurs();
    SupprimeResultat();
    Reinitialise();
    RedessineVues();
}

// Keeps the result object and removes only the picked markers. m_pResultat stays set, so
// GetResultat still answers after the window is hidden.
void NCConstructionDlg::OnOK()
{
    SupprimeMarqueurs();
    RedessineVues();
    ShowWindow(SW_HIDE);
}

void NCConstructionDlg::OnCancel()
{
    // Must come before OnRaz, which clears m_bPique through Reinitialise; the view's selection
    // would otherwise stay running.
    if (m_bPique && m_pVue) m_pVue->FinSelection();
    OnRaz();
    ShowWindow(SW_HIDE);
}

} // namespace travex
