#pragma once
// The accessory page of every page set: none, or an accessory built from a 3-D CAD file,
// with its placement and its model.
#include <memory>

#include "ui/tools/COutilsDlgPage.h"

class CMiseEnPositionDlg;
class CModeleDlg;
class NCOutil;

class COutilsDlgAccessoire : public COutilsDlgPage {
public:
    enum {
        IDD = 20546,
        IDC_GROUPE = 3101,
        IDC_AUCUN = 3099,
        IDC_CAO_3D = 3100,
        IDC_CADRE_POSITION = 3103,
        IDC_GROUPE_MODELE = 3116
    };
    // Sent by the placement (wParam 1) and model (0: file or layers, 2: frame) sub-dialogs.
    enum { MSG_OBJET_CHANGE = 1092 };

    COutilsDlgAccessoire();
    ~COutilsDlgAccessoire() override;

    BOOL OnInitDialog() override;
    // Binds the placement and model sub-dialogs to the current accessory and shows them with
    // the model group, or hides them all when there is none.
    void MetAJour();
    NCOutil* GetAccessoire();
    CMiseEnPositionDlg& GetPlacement() const { return *m_pPosition; }
    CModeleDlg& GetModele() const { return *m_pModele; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ChangeType(int type);
    void OnObjetChange(WPARAM raison);

    std::unique_ptr<CMiseEnPositionDlg> m_pPosition;
    std::unique_ptr<CModeleDlg> m_pModele;
};
