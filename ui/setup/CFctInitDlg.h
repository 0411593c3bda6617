#pragma once
// The controller-initialisation sheet: the start state a machine's channel-0 controller gets
// at the start of a run (origins, correctors, variables, optional-block switches and ISO
// blocks, start selections), held by a controller environment that the sheet edits in place
// and that a variable file (".var") holds. OK writes back the pages that were shown, then
// saves the environment into its own file when it has one; Cancel does not undo a load.
#include <memory>

#include "platform/ui/CPropertySheet.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CFctInitDlgCorrecteurs;
class CFctInitDlgOPSKIP;
class CFctInitDlgOrigine;
class CFctInitDlgSelect;
class CFctInitDlgVariables;
class CUlvo;
class NCGamme;
class NCGammeElement;
class NCMachineEnviron;
class NCMachineMove;

class CFctInitDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CFctInitDlg)
public:
    enum {
        IDS_TITRE = 122,
    };

    // Without an environment the sheet builds one for the machine and deletes it itself.
    CFctInitDlg(NCMachineMove* machine, NCMachineEnviron* environnement, NCGamme* gamme, NCGammeElement* element,
                CWnd* pParent = nullptr);
    ~CFctInitDlg() override;

    BOOL OnInitDialog() override;

    NCMachineMove* GetMachine() const { return m_pMachine; }
    NCMachineEnviron* GetEnvironnement() const { return m_pEnvironnement; }
    NCGamme* GetGamme() const { return m_pGamme; }
    NCGammeElement* GetElement() const { return m_pElement; }
    int GetCanal() const { return 0; }
    bool IsSansElement() const { return m_bSansElement; }
    // Channel 0's controller; null without a machine.
    CUlvo* GetUlvo() const;

    CFctInitDlgCorrecteurs& GetPageCorrecteurs() { return *m_pCorrecteurs; }
    CFctInitDlgOPSKIP& GetPageOPSKIP() { return *m_pOPSKIP; }
    CFctInitDlgVariables& GetPageVariables() { return *m_pVariables; }
    CFctInitDlgOrigine& GetPageOrigine() { return *m_pOrigine; }
    CFctInitDlgSelect& GetPageSelect() { return *m_pSelect; }

    // The pages that have a window fill themselves again from the environment.
    void RafraichitPages();
    // The commands of the four buttons.
    void Charge();
    void SauveSous();
    bool Valide();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCMachineMove* m_pMachine;
    NCMachineEnviron* m_pEnvironnement;
    std::unique_ptr<NCMachineEnviron> m_pEnvironnementPropre;
    NCGamme* m_pGamme;
    NCGammeElement* m_pElement;
    bool m_bSansElement;
    std::unique_ptr<CFctInitDlgCorrecteurs> m_pCorrecteurs;
    std::unique_ptr<CFctInitDlgOPSKIP> m_pOPSKIP;
    std::unique_ptr<CFctInitDlgVariables> m_pVariables;
    std::unique_ptr<CFctInitDlgOrigine> m_pOrigine;
    std::unique_ptr<CFctInitDlgSelect> m_pSelect;
    CString m_titres[5];
    NCBitmapButton m_boutons[4];
};
