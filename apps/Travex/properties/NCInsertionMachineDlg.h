#pragma once
// Asks for the two inputs of a kinematics insertion: the machine file whose chain is copied
// and the entity of the current machine it goes under.
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class NCInsertionMachineDlg : public CDialog {
public:
    enum { IDD = 184, IDC_CHEMIN = 1027, IDC_PARCOURIR = 1099, IDC_ENTITE = 1231 };

    NCInsertionMachineDlg(NCMachine* machine, CWnd* parent);

    const CString& GetChemin() const { return m_chemin; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    CComboBox& GetListeEntites() { return m_entites; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelection();
    void OnParcourir();
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    CString m_chemin;
    CComboBox m_entites;
    std::vector<int> m_identifiants;
    NCMachineEntite* m_pEntite = nullptr;
    NCBitmapButton m_parcourir;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};

} // namespace travex
