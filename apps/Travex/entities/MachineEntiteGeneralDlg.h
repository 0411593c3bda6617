#pragma once
// What the general tabs of the serial and the parallel entity dialogs share: the entity's
// name, identifier (read only), register and channel, with the numbering buttons of the
// identifier and the register, and its mounting flag, with their change handlers. Each tab
// adds its own fields and says how a change is written back.
#include "platform/mfc/CString.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteGeneralDlg : public NCPreTranslateDialog {
public:
    enum {
        IDC_NOM = 1125,
        IDC_ID = 1121,
        IDC_REGISTRE = 1228,
        IDC_CANAL = 1229,
        IDC_MONTAGE = 1263,
        IDC_NUM_ID = 1126,
        IDC_NUM_REGISTRE = 1230,
    };

    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    void SetChargement(bool chargement) { m_bChargement = chargement; }
    bool IsChargement() const { return m_bChargement; }

protected:
    MachineEntiteGeneralDlg(UINT idd, NCMachine* machine) : NCPreTranslateDialog(idd), m_pMachine(machine) {}

    // The shared fields' data exchange: name, identifier, register, channel, mounting.
    void EchangeChampsEntite(CDataExchange* pDX);
    // At the tab's start: the shared fields' captions and the numbering buttons' pictures.
    void PrepareChampsEntite();
    // The name, identifier, register and channel of the entity; the identifier read only.
    void LitChampsEntite();

    // A typed name or register, or the mounting flag clicked, written back as the tab says.
    virtual void OnNom() = 0;
    virtual void OnRegistre() = 0;
    virtual void OnMontage() = 0;
    // The typed channel written into the entity, a negative one shown and written as 0.
    void OnCanal();
    // The end of a field's write-back: the entity marked modified and shown in the pane.
    virtual void FinEcriture() = 0;
    DECLARE_MESSAGE_MAP()

protected:
    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    CString m_nom;
    int m_nId = -1;
    int m_nRegistre = -1;
    int m_nCanal = 0;
    int m_bMontage = 0;
    bool m_bChargement = false;
    NCBitmapButton m_numId;
    NCBitmapButton m_numRegistre;
};

} // namespace travex
