#pragma once
// The machine's property sheet: collision pairs, cycle times, controller driving, RTCP
// configurations, motors, head parameters and controller numbering. Every page edits the
// machine at once; the sheet's own OK and Cancel call every page's commit or restore, in a
// fixed order, before the sheet ends.
#include <array>
#include <memory>

#include "platform/ui/CPropertySheet.h"
#include "ui/controls/NCBitmapButton.h"

class NCMachine;

namespace travex {

class CMachineDlgCollision;
class CMachineDlgTemps;
class CMoteurDlg;
class CPilotageLvoDlg;
class CParametreHeadDlg;
class CRtcpConfigDlg;
class CNumerotationLvoDlg;

class CProprieteMachineDlg : public CPropertySheet {
public:
    CProprieteMachineDlg(NCMachine* machine, CWnd* parent);
    ~CProprieteMachineDlg() override;

    CMachineDlgCollision& GetPageCollision() { return *m_pCollision; }
    CMachineDlgTemps& GetPageTemps() { return *m_pTemps; }
    CMoteurDlg& GetPageMoteurs() { return *m_pMoteurs; }
    CPilotageLvoDlg& GetPagePilotage() { return *m_pPilotage; }
    CRtcpConfigDlg& GetPageRtcp() { return *m_pRtcp; }
    CParametreHeadDlg& GetPageTetes() { return *m_pTetes; }
    CNumerotationLvoDlg& GetPageNumerotation() { return *m_pNumerotation; }
    NCBitmapButton& GetBoutonOk() { return m_ok; }
    NCBitmapButton& GetBoutonAnnuler() { return m_annuler; }

    BOOL OnInitDialog() override;
    void OnValide();
    void OnAnnule();
    // The framework's OK and Cancel (Enter, Escape, the close box) are the sheet's own.
    void OnOK() override { OnValide(); }
    void OnCancel() override { OnAnnule(); }

protected:
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    // Whether the machine was changed before the sheet opened.
    bool m_bModifieAvant;
    std::unique_ptr<CMachineDlgCollision> m_pCollision;
    std::unique_ptr<CMachineDlgTemps> m_pTemps;
    std::unique_ptr<CNumerotationLvoDlg> m_pNumerotation;
    std::unique_ptr<CMoteurDlg> m_pMoteurs;
    std::unique_ptr<CPilotageLvoDlg> m_pPilotage;
    std::unique_ptr<CRtcpConfigDlg> m_pRtcp;
    std::unique_ptr<CParametreHeadDlg> m_pTetes;
    std::array<CString, 7> m_titres;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};

} // namespace travex
