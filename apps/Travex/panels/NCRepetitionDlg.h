#pragma once
// Repeats one machine entity: copies of the entity (or of its whole branch), each one step
// further than the one before, the step a translation along a direction (linear) or a
// rotation about an axis (circular). A preview adds the copies at once; OK keeps them,
// Cancel removes them.
#include "apps/Travex/panels/SaisieDirection.h"
#include "core/geometry/NCRepere3D.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachineEntite;

namespace travex {

class TravexView;

class NCRepetitionDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 195,
        IDC_LINEAIRE = 1235,
        IDC_CIRCULAIRE = 1233,
        IDC_INSTANCES = 1033,
        IDC_PAS = 1030,
        IDC_BRANCHE = 6011,
        IDC_APERCU = 6010,
        IDC_PIQUE_POINT = 6002,
    };

    NCRepetitionDlg(TravexView* vue, NCMachineEntite* entite);

    void SetEntite(NCMachineEntite* entite);
    void Reinitialise();
    void SetCirculaire(bool circulaire);
    NCVecteur3D GetDirection() const { return m_saisie.GetDirection(); }
    // The step frame from the controls' values.
    void CalculePas();
    void SupprimeCopies();
    void OnApercu();
    const NCRepere3D& GetPasRepere() const { return m_pas; }
    SaisieDirection& GetSaisie() { return m_saisie; }
    bool IsApercu() const { return m_bApercu; }
    NCMachineEntite* GetEntite() const { return m_pEntite; }
    int GetNbEntitesInitial() const { return m_nEntites; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Reads the controls; fewer than one instance becomes one.
    void LitControles();
    void Rafraichit();

    TravexView* m_pVue;
    NCMachineEntite* m_pEntite = nullptr;
    int m_nEntites = 0;
    float m_position[3] = {0, 0, 0};
    int m_nInstances = 1;
    float m_fEspacement = 20.0f;
    int m_bBranche = 1;
    bool m_bCirculaire = false;
    bool m_bApercu = false;
    bool m_bPique = false;
    NCRepere3D m_pas;
    SaisieDirection m_saisie;
    NCBitmapButton m_piquePoint;
    NCBitmapButton m_piqueArete;
};

} // namespace travex
