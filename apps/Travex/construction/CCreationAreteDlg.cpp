/*
 * Turns two rows of coordinates into an edge object of the information view. The base dialog calls
 * Calcule after a pick or when a coordinate field loses the focus, and CalculeArete then replaces
 * the previous result, provided both rows are set.
 */
#include "apps/Travex/construction/CCreationAreteDlg.h"

#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "services/messages/CMessage.h"

namespace travex {

CCreationAreteDlg::CCreationAreteDlg(TravexView* vue, TravexInfoView* info) : NCConstructionDlg(IDD, vue, info, 2) {}

BOOL CCreationAreteDlg::OnInitDialog()
{
    NCConstructionDlg::OnInitDialog();
    SetWindowText(GetMessage(2, MsgCreationArete::GROUPE, MsgCreationArete::ARETE_ENTRE_DEUX_POINTS, 0));
    return TRUE;
}

void CCreationAreteDlg::CalculeArete()
{
    if (!m_points[0].defini || !m_points[1].defini) return;
    SupprimeResultat();
    if (m_pInfo) {
        NCSelectionPiquee donnees;
        donnees.type = CScene::SELECTION_ARETE;
        donnees.point = m_points[0].point;
        donnees.point2 = m_points[1].point;
        NCObjetSelection* objet = m_pInfo->TrouveOuCreeSelection(donnees, false);
        // An object of another kind is not kept, so SupprimeResultat will not remove it later.
        m_pResultat = objet && objet->IsArete() ? objet : nullptr;
    }
    RedessineVues();
}

} // namespace travex
