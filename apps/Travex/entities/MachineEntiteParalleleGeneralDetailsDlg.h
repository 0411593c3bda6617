#pragma once
// The jacks of a parallel entity: one row a jack with its two attachment points and its
// register. The chosen jack's end axes are highlighted; one attachment point can be shown as
// a marker and moved by a point picked in the 3-D view.
#include "core/geometry/NCVecteur3D.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachineEntite;

namespace travex {

class MachineEntiteParalleleDlg;

class MachineEntiteParalleleGeneralDetailsDlg : public NCPreTranslateDialog {
public:
    enum { IDD = 190, IDC_LISTE = 1138, IDC_HAUT = 1241, IDC_BAS = 1242, IDC_AFFICHE_POINT = 1304 };

    // The jack read last: its number, its attachment points, its register and its end axes.
    struct Verin {
        int indice = -1;
        NCVecteur3D premier;
        NCVecteur3D second;
        int registre = -1;
        NCMachineEntite* premierAxe = nullptr;
        NCMachineEntite* dernierAxe = nullptr;
    };

    explicit MachineEntiteParalleleGeneralDetailsDlg(MachineEntiteParalleleDlg* proprietaire);

    void SetEntite(NCMachineEntite* entite);
    void Remplit();
    void AffichePoint();
    void SetChargement(bool chargement) { m_bChargement = chargement; }
    CGridListCtrl& GetListe() { return m_liste; }
    int GetVerinCourant() const { return m_nVerin; }
    const Verin& GetVerin() const { return m_verin; }
    // The grid's current column (1 or 2 chooses an attachment point).
    int GetColonne() const { return m_nColonne; }
    void SetColonne(int colonne) { m_nColonne = colonne; }
    void SelectionneLigne(int ligne);

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnLigneCourante(WPARAM, LPARAM);
    void OnHaut();
    void OnBas();
    void OnAffichePoint();
    void OnPiquePoint();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    bool LitVerin(int i, Verin& verin);
    void EcritLigne(int ligne, const Verin& verin);

    MachineEntiteParalleleDlg* m_pProprietaire;
    NCMachineEntite* m_pEntite = nullptr;
    int m_nVerin = -1;
    int m_nColonne = -1;
    Verin m_verin;
    int m_bAffichePoint = 0;
    bool m_bChargement = false;
    bool m_bEcriture = false;
    // This page asked for the pick under way.
    bool m_bPique = false;
    CGridListCtrl m_liste;
    NCBitmapButton m_haut;
    NCBitmapButton m_bas;
};

} // namespace travex
