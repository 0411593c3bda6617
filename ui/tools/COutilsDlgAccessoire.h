#pragma once
// The accessory page of every page set: none, or an accessory built from a 3-D CAD file,
// with its placement and its model.
#include "ui/tools/COutilsDlgPage.h"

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

    BOOL OnInitDialog() override;
    void MetAJour();
    NCOutil* GetAccessoire();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ChangeType(int type);
    void OnObjetChange(WPARAM raison);
};
