#pragma once
// The definition page of the set for tools that are neither milling nor turning tools: a
// probe or a fixed tool built from a 3-D CAD body, chosen by two picture buttons, with its
// call number.
#include <memory>

#include "ui/tools/CFormeDlg.h"

class CMiseEnPositionDlg;
class CStaticCAO3DDlg;
class NCOutil;

class COutilsDlgDefinitionAutres : public COutilsDlgPage, public CPorteFormes {
public:
    enum {
        IDD = 894,
        IDC_LIBELLE_NUMERO = 1124,
        IDC_NUMERO = 1125,
        IDC_GROUPE = 1126,
        IDC_PALPEUR = 2961,
        IDC_OUTIL_FIXE = 2986,
        IDC_CACHE = 2962,
        IDC_CADRE = 1296,
        IDC_CADRE_POSITION = 3124
    };
    enum { MSG_OBJET_CHANGE = 1092 };

    COutilsDlgDefinitionAutres();
    ~COutilsDlgDefinitionAutres() override;

    BOOL OnInitDialog() override;
    void MetAJour();
    // Re-reads the host's current tool.
    void SetOutilCourant();
    NCOutil* GetOutil();
    void ChangeType(int type);
    // The CAD body sub-dialog (over 1296) and the placement of a probe (over 3124, hidden).
    CStaticCAO3DDlg& GetCAO() const { return *m_pCAO; }
    CMiseEnPositionDlg& GetPlacement() const { return *m_pPosition; }
    NCOutil* GetObjetForme() override { return GetOutil(); }
    void ApresForme() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The row's image and type name, the type's button pressed.
    void AfficheType(int type);
    void OnNumero();

    NCOutil* m_pOutil = nullptr;
    std::unique_ptr<CStaticCAO3DDlg> m_pCAO;
    std::unique_ptr<CMiseEnPositionDlg> m_pPosition;
};
