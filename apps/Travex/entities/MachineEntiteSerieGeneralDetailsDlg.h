#pragma once
// The details of an entity's link, shown below the general tab of the entity dialogs: the
// link's position (its centre or its frame's origin), its direction as a vector or as three
// angles, the travel limits of each degree of freedom, and two display aids (show the link,
// show the name). Points and directions can be picked in the 3-D view. Every change is written
// into the entity at once and the view follows.
#include "platform/ui/CComboBox.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCLiaison;
class NCMachine;
class NCMachineEntite;

namespace travex {

class MachineEntiteSerieGeneralDetailsDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 144,
        IDC_POSITION_X = 1112,
        IDC_POSITION_Y = 1113,
        IDC_POSITION_Z = 1114,
        IDC_SPIN_PX = 1105,
        IDC_SPIN_PY = 1106,
        IDC_SPIN_PZ = 1107,
        IDC_SOMMET = 6002,
        IDC_ANGLES = 1264,
        IDC_VECTEUR = 1265,
        IDC_DIRECTION_X = 1028,
        IDC_DIRECTION_Y = 1031,
        IDC_DIRECTION_Z = 1034,
        IDC_SPIN_DX = 1109,
        IDC_SPIN_DY = 1110,
        IDC_SPIN_DZ = 1111,
        IDC_PLUS_X = 1160,
        IDC_PLUS_Y = 1161,
        IDC_PLUS_Z = 1162,
        IDC_MOINS_X = 1177,
        IDC_MOINS_Y = 1178,
        IDC_MOINS_Z = 1179,
        IDC_INVERSE = 1118,
        IDC_ARETE = 6004,
        IDC_AFFICHE_LIAISON = 1255,
        IDC_AFFICHE_NOM = 1256,
        IDC_DEGRE = 6029,
        IDC_COURSE_MIN = 1030,
        IDC_COURSE_MAX = 1032,
        IDC_SPIN_MIN = 6031,
        IDC_SPIN_MAX = 6034,
    };

    explicit MachineEntiteSerieGeneralDetailsDlg(NCMachine* machine);

    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    void SetEntite(NCMachineEntite* entite);
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    void SetChargement(bool chargement) { m_bChargement = chargement; }
    void SetDegreLiberte(int degre) { m_nDegre = degre; }
    int GetDegreLiberte() const { return m_nDegre; }
    bool IsAfficheLiaison() const { return m_bAfficheLiaison != 0; }
    bool IsAfficheNom() const { return m_bAfficheNom != 0; }
    float GetPasSpin() const { return m_fPas; }

    void AfficheControles();
    void AfficheEntite();
    void AppliqueEntite();
    void MontreDirection(bool montre);
    void ModeAngles();
    void ModeDirection();

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnQuitteChamp();
    void OnInverse();
    void OnAxe(UINT nID);
    void OnAngles();
    void OnVecteur();
    void OnAfficheLiaison();
    void OnAfficheNom();
    void OnSommet();
    void OnArete();
    void OnDegreLiberte();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    NCMachine* m_pMachine;
    NCMachineEntite* m_pEntite = nullptr;
    NCLiaison* m_pLiaison = nullptr;
    int m_nDegre = 0;
    int m_bAfficheLiaison = 1;
    int m_bAfficheNom = 1;
    float m_fPas = 0.1f;
    double m_position[3] = {0, 0, 0};
    float m_direction[3] = {0, 0, 0};
    float m_fCourseMin = -1000.0f;
    float m_fCourseMax = 1000.0f;
    bool m_bChargement = false;
    // This page asked for the pick under way.
    bool m_bPique = false;
    CComboBox m_degres;
    NCBitmapButton m_sommet;
    NCBitmapButton m_arete;
    NCBitmapButton m_inverse;
};

} // namespace travex
