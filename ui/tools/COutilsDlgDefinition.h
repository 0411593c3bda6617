#pragma once
// The definition page of the milling page set: ten shape buttons choose the cutter's type
// (and class), and the shape's sub-dialog shows its dimensions in the frame at the left.
#include <memory>
#include <vector>

#include "ui/tools/CFormeDlg.h"

class CFraiseCAO2DDlg;
class CFraiseFormeDlg;
class NCOutil;

class COutilsDlgDefinition : public COutilsDlgPage, public CPorteFormes {
public:
    enum { IDD = 293, IDC_CADRE = 1296, IDC_GROUPE = 1126 };
    struct Forme {
        int bouton;
        int a, b, c, d;
        int type;
        UINT dialogue;
    };
    // The shape buttons: their text keys, the type code they make and the sub-dialog shown.
    static const std::vector<Forme>& GetFormes();

    COutilsDlgDefinition();
    ~COutilsDlgDefinition() override;

    BOOL OnInitDialog() override;
    void MetAJour();
    void SetOutilCourant();
    NCOutil* GetOutil();
    void MetAJourHote(int ajuste);
    void ChangeForme(int type);
    void MetAJourForme(int type);
    void AfficheForme(UINT dialogue);
    // The sub-dialog shown, or null.
    CFraiseFormeDlg* GetFormeAffichee() const;
    CFraiseFormeDlg* GetForme(UINT dialogue) const;
    CFraiseCAO2DDlg& GetCAO2D() const { return *m_pCAO2D; }
    NCOutil* GetObjetForme() override { return GetOutil(); }
    void ApresForme() override { MetAJourHote(0); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CFraiseFormeDlg>> m_formes;
    // The 2-D CAD cutter, shown in the same frame.
    std::unique_ptr<CFraiseCAO2DDlg> m_pCAO2D;
    NCOutil* m_pOutil = nullptr;
};
