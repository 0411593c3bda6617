#pragma once
// The base of the stock, fixture, part, machine and tool dialogs: they open small, with only
// their essential fields, and grow to the template's full size with their Details button. An
// invisible frame control marks the bottom of the small form; while the dialog is small,
// every control wholly outside that frame is disabled, so Tab never reaches a hidden field.
#include <memory>

#include "platform/ui/CDialog.h"

class CExpandingDialog : public CDialog {
    DECLARE_DYNAMIC(CExpandingDialog)
public:
    enum { ETAT_REDUIT = 0, ETAT_DEPLOYE = 1 };

    CExpandingDialog(UINT nIDTemplate, CWnd* pParentWnd, int nIdCadre, int nIdBouton, const CString& sTexteReduit,
                     const CString& sTexteDeploye, bool bPeutReduire = true);
    ~CExpandingDialog() override;

    // Asked before every change of size; true in the base.
    virtual bool PeutBasculer(int nEtatCourant);
    // Told after every change of size.
    virtual void EtatChange(int nNouvelEtat);

    // Switches to the wanted state; false when the permission hook refused.
    bool Deploie(int nEtatVoulu);
    bool Bascule();
    int GetEtat() const { return m_nEtat; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    void AppliqueEtat(int nEtatVoulu);
    // Enables or disables every control wholly outside the frame of the small form.
    void ActiveHorsCadre(bool actif);

    CString m_sTexteReduit;
    CString m_sTexteDeploye;
    int m_nIdCadre;
    int m_nIdBouton;
    bool m_bPeutReduire;
    std::unique_ptr<SIZE> m_pTaillePleine;
    int m_nEtat = ETAT_DEPLOYE;
};
