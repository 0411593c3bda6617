#pragma once
// The placement sub-dialog of the tool pages: the position X, Y, Z of a holder, extension,
// accessory or fixed tool and its orientation, as three angles in degrees or as the
// direction of its Z axis. Every change goes into the bound placement at once and the owning
// page is told by message 1092 (first parameter 1).
#include "ui/tools/COutilsDlgPage.h"

class CDataExchange;
class NCMiseEnPosition;

class CMiseEnPositionDlg : public COutilsDlgPage {
public:
    enum {
        IDD = 1130,
        IDC_GROUPE_POSITION = 1001,
        IDC_X = 1003,
        IDC_Y = 1006,
        IDC_Z = 1009,
        IDC_SPIN_X = 1004,
        IDC_SPIN_Y = 1007,
        IDC_SPIN_Z = 1010,
        IDC_GROUPE_ORIENTATION = 1011,
        IDC_ANGLES = 1012,
        IDC_DIRECTION = 1013,
        IDC_A = 1015,
        IDC_B = 1019,
        IDC_C = 1023,
        IDC_SPIN_A = 1017,
        IDC_SPIN_B = 1021,
        IDC_SPIN_C = 1025,
        IDC_MOINS_X = 1014,
        IDC_PLUS_X = 1016,
        IDC_MOINS_Y = 1018,
        IDC_PLUS_Y = 1020,
        IDC_MOINS_Z = 1022,
        IDC_PLUS_Z = 1024
    };
    // The message the owning page receives after each change.
    enum { WM_OBJET_CHANGE = 0x0400 + 68 };

    explicit CMiseEnPositionDlg(NCMiseEnPosition* miseEnPosition = nullptr);

    BOOL OnInitDialog() override;
    void SetMiseEnPosition(NCMiseEnPosition* miseEnPosition) { m_pMiseEnPosition = miseEnPosition; }
    NCMiseEnPosition* GetMiseEnPosition() const { return m_pMiseEnPosition; }
    // Holders, extensions and fixed tools show only the orientation.
    void SetAffichePosition(bool affiche) { m_bAffichePosition = affiche; }
    bool IsModeAngles() const { return m_bModeAngles; }
    // Reads the bound placement into the fields; with `etat` (or unbound) also the layout.
    void Charge(bool etat);
    void AfficheEtat();
    // Writes the fields into the bound placement; false when a field does not read as a
    // number (the focus stays in it) or the direction is null.
    bool Ecrit();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void Notifie();
    void ChangeMode(bool angles);

    double m_x = 0.0, m_y = 0.0, m_z = 0.0;
    float m_a = 0.0f, m_b = 0.0f, m_c = 0.0f;
    bool m_bAffichePosition = true;
    bool m_bModeAngles = true;
    bool m_bMiseAJour = false;
    NCMiseEnPosition* m_pMiseEnPosition = nullptr;
};
