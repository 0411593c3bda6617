/*
 * Edits the placement of one element of an object set as three translations and three angles.
 * SetEntite gives the set and SetElement then picks the element, fetches its placement and shows
 * it. Leaving a field or turning a spin ends in AppliqueElement, which reads the fields, writes a
 * new placement into the set and redraws the view. The fields work in degrees and the placement in
 * radians, so both directions convert.
 */
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCObjetSetMep.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// The range runs over identifiers 1028 to 1122, which takes in the six fields although their
// numbers are not consecutive: IDC_TX is 1121 and the angles are 1029, 1031 and 1032.
BEGIN_MESSAGE_MAP(MachineEntiteGraphicPositionDlg, NCPreTranslateDialog)
ON_CONTROL_RANGE(EN_KILLFOCUS, MachineEntiteGraphicPositionDlg::IDC_TY, MachineEntiteGraphicPositionDlg::IDC_TZ,
                 OnQuitteChamp)
END_MESSAGE_MAP()

MachineEntiteGraphicPositionDlg::MachineEntiteGraphicPositionDlg(MachineEntiteGraphicDlg* liste)
    : NCPreTranslateDialog(IDD), m_pListe(liste)
{
}

void MachineEntiteGraphicPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    EchangePlacement(pDX, m_translation, m_rotation);
}

BOOL MachineEntiteGraphicPositionDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    EcritTextesPlacement(*this);
    return TRUE;
}

void MachineEntiteGraphicPositionDlg::SetEntite(NCObjetSetMep* ensemble)
{
    m_pEnsemble = ensemble;
    if (ensemble)
        m_nIndice = ensemble->GetNbElements() > 0 ? 0 : -1;
    else
        m_pPlacement = nullptr;
}

void MachineEntiteGraphicPositionDlg::SetElement(int indice)
{
    if (!m_pEnsemble || indice < 0 || indice >= int(m_pEnsemble->GetNbElements())) return;
    m_nIndice = indice;
    m_pPlacement = m_pEnsemble->GetMiseEnPositionElement(UINT(indice));
    AfficheElement();
}

void MachineEntiteGraphicPositionDlg::AfficheElement()
{
    if (!m_pEnsemble || !m_pPlacement) return;
    for (int i = 0; i < 3; ++i) {
        m_translation[i] = m_pPlacement->GetTranslation(i);
        float a = 0;
        m_pPlacement->GetRotation(a, i);
        m_rotation[i] = a * DEGRES;
    }
    if (GetSafeHwnd()) UpdateData(FALSE);
}

void MachineEntiteGraphicPositionDlg::AppliqueElement()
{
    if (!m_pEnsemble || m_nIndice < 0) return;
    m_pEnsemble->SetModifie(true);
    UpdateData(TRUE);
    // The placement is built afresh from the six fields, then handed to the set as a whole.
    NCMiseEnPosition placement;
    for (int i = 0; i < 3; ++i) {
        m_rotation[i] = ReduitAngle(m_rotation[i]);
        placement.SetTranslation(i, m_translation[i]);
        placement.SetRotationRadians(i, m_rotation[i] * RADIANS);
    }
    UpdateData(FALSE);
    m_pEnsemble->SetMiseEnPositionElement(UINT(m_nIndice), placement);
    // The pointer is fetched again after the write, so that AfficheElement reads what the set now
    // holds.
    m_pPlacement = m_pEnsemble->GetMiseEnPositionElement(UINT(m_nIndice));
    RedessineVue();
}

void MachineEntiteGraphicPositionDlg::RedessineVue()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexView* vue = document ? document->GetVue() : nullptr) vue->GetSceneTravex().PlaceSol();
    travex::RedessineVue();
}

BOOL MachineEntiteGraphicPositionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int spin = IdSpin(lParam);
    if (spin < IDC_SPIN_TX || spin > IDC_SPIN_RZ) return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    UpdateData(TRUE);
    const float pas = PasSpin(lParam, 10);
    if (spin <= IDC_SPIN_TZ)
        m_translation[spin - IDC_SPIN_TX] += pas;
    else
        m_rotation[spin - IDC_SPIN_RX] += pas;
    // AppliqueElement reads the fields again, so the stepped value has to be in its field first or
    // the step would be lost. Spin 1119, for example, is IDC_SPIN_RX + 1 and steps m_rotation[1].
    UpdateData(FALSE);
    AppliqueElement();
    *pResult = 0;
    return TRUE;
}

} // namespace travex
