#pragma once
// The CAD model of a graphic or collision element: its file (a file of the machine folder or
// any other), the faceting tolerance, the layers kept, the coordinate plane used as reference
// frame and the unit conversion; the element's display and collision objects are rebuilt
// from them.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCObjetElement;

namespace travex {

class MachineEntiteGraphicDefinitionDlg;

class MachineEntiteModeleDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 157,
        IDC_LOCAL = 1291,
        IDC_AUTRE = 1292,
        IDC_FICHIERS = 1290,
        IDC_FICHIER = 1120,
        IDC_PARCOURIR = 1099,
        IDC_TOLERANCE = 1145,
        IDC_SPIN_TOLERANCE = 1275,
        IDC_UNITE = 6029,
        IDC_APPLIQUER = 1152,
        IDC_REPERES = 1149,
        IDC_COUCHES = 1148,
        IDC_SANS_REPERE = 1293,
    };

    explicit MachineEntiteModeleDlg(MachineEntiteGraphicDefinitionDlg* hote);

    void SetElement(NCObjetElement* element) { m_pElement = element; }
    NCObjetElement* GetElement() const { return m_pElement; }
    // Loads the element into the page.
    void AfficheElement();
    bool Charge();
    bool Applique();
    void RemplitFichiers();
    void RemplitCouches();
    void RemplitReperes();
    void ModeLocal();
    void ModeAutre();
    bool IsActif() const { return m_bActif; }
    void SetActif(bool actif) { m_bActif = actif; }
    float GetTolerance() const { return m_fTolerance; }
    const CString& GetNomFichier() const { return m_fichier; }
    int GetLigneLocale() const { return m_nLigneLocale; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnParcourir();
    void OnQuitteFichier();
    void OnChangeFichier();
    void OnAppliquer();
    void OnQuitteTolerance();
    void OnChangeUnite();
    void OnChangeRepere();
    void OnSansRepere();
    void OnLocal() { ModeLocal(); }
    void OnAutre() { ModeAutre(); }
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    void Notifie();
    void BorneTolerance();
    void ChangeFichierLocal(bool programme);
    void DitFichierIllisible(const CString& nom);

    MachineEntiteGraphicDefinitionDlg* m_pHote;
    NCObjetElement* m_pElement = nullptr;
    CString m_dossier;
    CString m_fichier;
    float m_fTolerance = 1.0f;
    int m_bSansRepere = 0;
    int m_nLigneLocale = -1;
    bool m_bActif = false;
    bool m_bChargement = false;
    bool m_bProgramme = false;
    CComboBox m_fichiers;
    CComboBox m_unite;
    CListBox m_reperes;
    CListBox m_couches;
    NCBitmapButton m_parcourir;
};

} // namespace travex
