/*
 * Moves the entity fields common to the general tabs between the entity, the members and the
 * controls. A derived tab calls the caption helper once its window exists, then loads the members
 * from the entity and shows them itself. Of the handlers bound in the message map, only the
 * channel's is written here; it writes to the entity at once and ends in the tab's own
 * FinEcriture.
 */
#include "apps/Travex/entities/MachineEntiteGeneralDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CDataExchange.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteGeneralDlg, NCPreTranslateDialog)
ON_EN_KILLFOCUS(MachineEntiteGeneralDlg::IDC_NOM, OnNom)
ON_EN_KILLFOCUS(MachineEntiteGeneralDlg::IDC_REGISTRE, OnRegistre)
ON_EN_KILLFOCUS(MachineEntiteGeneralDlg::IDC_CANAL, OnCanal)
ON_BN_CLICKED(MachineEntiteGeneralDlg::IDC_MONTAGE, OnMontage)
END_MESSAGE_MAP()

void MachineEntiteGeneralDlg::EchangeChampsEntite(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOM, m_nom);
    DDX_Text(pDX, IDC_ID, m_nId);
    DDX_Text(pDX, IDC_REGISTRE, m_nRegistre);
    DDX_Text(pDX, IDC_CANAL, m_nCanal);
    DDX_Check(pDX, IDC_MONTAGE, m_bMontage);
}

void MachineEntiteGeneralDlg::PrepareChampsEntite()
{
    EcritTextes(*this, {{1224, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::ENTITE, 0},
                        {1222, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::ENTITE, MsgEntiteGeneral::NOM},
                        {1096, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::ENTITE, MsgEntiteGeneral::IDENTIFIANT},
                        {1226, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::ENTITE, MsgEntiteGeneral::REGISTRE},
                        {6003, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::ENTITE, MsgEntiteGeneral::CANAL},
                        {IDC_MONTAGE, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, MsgEntiteGeneral::MONTAGE}});
    m_numId.AttacheBitmap(IDC_NUM_ID, this, 148);
    m_numRegistre.AttacheBitmap(IDC_NUM_REGISTRE, this, 148);
}

// m_pEntite must be set before the call. Only members are filled: the tab still has to run
// UpdateData(FALSE) to show them, and the mounting flag is not read here.
void MachineEntiteGeneralDlg::LitChampsEntite()
{
    m_nom = m_pEntite->GetNom();
    m_nId = m_pEntite->GetId();
    ActiveControles(*this, {IDC_ID, IDC_NUM_ID}, false);
    m_nRegistre = m_pEntite->GetRegistre();
    m_nCanal = m_pEntite->GetCanal();
}

void MachineEntiteGeneralDlg::OnCanal()
{
    // While the tab loads, a field losing the focus must not write back into the entity.
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    // A typed -3 becomes 0 and the field is rewritten at once, so the screen and the entity agree.
    if (m_nCanal < 0) {
        m_nCanal = 0;
        UpdateData(FALSE);
    }
    m_pEntite->SetCanal(m_nCanal);
    FinEcriture();
}

} // namespace travex
