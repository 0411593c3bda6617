#pragma once
// What the point and edge construction dialogs share: rows of points typed or picked in the
// machine view, the marker each pick leaves in the information view, and the result the
// dialog builds from the rows as soon as they are set.
#include "core/geometry/NCVecteur3D.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCObjetSelection;

namespace travex {

class TravexView;
class TravexInfoView;

class NCConstructionDlg : public NCPreTranslateDialog {
public:
    enum { NB_POINTS = 3, IDC_RAZ = 6033, IDC_PIQUE1 = 6034 };

    void Reinitialise();
    int GetNbLignes() const { return m_nLignes; }
    const NCVecteur3D& GetPoint(int k) const { return m_points[k].point; }
    bool IsPointDefini(int k) const { return m_points[k].defini; }
    NCObjetSelection* GetMarqueur(int k) const { return m_points[k].marqueur; }
    NCObjetSelection* GetResultat() const { return m_pResultat; }
    int GetPointCourant() const { return m_nCourant; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    NCConstructionDlg(UINT idd, TravexView* vue, TravexInfoView* info, int lignes);

    // Builds the result from the rows that are set.
    virtual void Calcule() = 0;
    // Removes the result from the information view.
    void SupprimeResultat();
    void RedessineVues();

    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPique(UINT id);
    void OnQuitteChamp(UINT id);
    void OnRaz();
    void OnClose() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

    struct Point {
        NCVecteur3D point;
        NCObjetSelection* marqueur = nullptr;
        bool defini = false;
    };

    TravexView* m_pVue;
    TravexInfoView* m_pInfo;
    int m_nLignes;
    Point m_points[NB_POINTS];
    int m_nCourant = 0;
    bool m_bPique = false;
    NCObjetSelection* m_pResultat = nullptr;

private:
    void SupprimeMarqueurs();

    NCBitmapButton m_pique[NB_POINTS];
    NCBitmapButton m_raz;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};

} // namespace travex
