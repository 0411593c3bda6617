#pragma once
// The list of the elements of one object set of an entity (its graphic elements or its
// collision elements): elements are added (as a box), deleted and chosen; the chosen element
// goes to the definition and placement pages.
#include "platform/ui/CImageList.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCObjetElement;
class NCObjetSet;
class NCObjetSetMep;

namespace travex {

class MachineEntiteGraphicDefinitionDlg;
class MachineEntiteGraphicPositionDlg;
class ProprietaireElements;

class MachineEntiteGraphicDlg : public NCPreTranslateDialog {
public:
    enum { IDD = 176, IDC_LISTE = 1138, IDC_NOUVEAU = 1243, IDC_SUPPRIME = 1244, IDC_HAUT = 1241, IDC_BAS = 1242 };

    explicit MachineEntiteGraphicDlg(ProprietaireElements* proprietaire);

    void SetPages(MachineEntiteGraphicDefinitionDlg* definition, MachineEntiteGraphicPositionDlg* position)
    {
        m_pDefinition = definition;
        m_pPosition = position;
    }
    void SetProprietaire(ProprietaireElements* proprietaire, bool parallele)
    {
        m_pProprietaire = proprietaire;
        m_bParallele = parallele;
    }
    void SetMachine(NCMachine* machine) { m_pMachine = machine; }
    // The set listed (the entity for its graphic elements, or its collision set).
    void SetEntite(NCObjetSetMep* ensemble);
    NCObjetSetMep* GetEnsemble() const { return m_pEnsemble; }
    NCObjetElement* GetElementCourant() const { return m_pElement; }
    int GetLigneCourante() const { return m_nLigne; }
    CGridListCtrl& GetListe() { return m_liste; }

    void RemplitListe();
    void AjouteLigne(NCObjetElement* element);
    void AfficheLigne(int ligne, NCObjetElement* element);
    void SelectionneLigne(int ligne);
    // Rewrites the row of the current element.
    void RafraichitElementCourant();

    void OnNouveau();
    void OnSupprime();
    void OnHaut();
    void OnBas();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnLigneCourante(WPARAM, LPARAM);
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    bool ChangeLigne();

    ProprietaireElements* m_pProprietaire;
    bool m_bParallele = false;
    MachineEntiteGraphicDefinitionDlg* m_pDefinition = nullptr;
    MachineEntiteGraphicPositionDlg* m_pPosition = nullptr;
    NCObjetSetMep* m_pEnsemble = nullptr;
    int m_nLigne = -1;
    NCObjetElement* m_pElement = nullptr;
    NCBitmapButton m_nouveau;
    NCBitmapButton m_supprime;
    NCBitmapButton m_haut;
    NCBitmapButton m_bas;
    CGridListCtrl m_liste;
    CImageList m_images;
    bool m_bChargement = false;
    NCMachine* m_pMachine = nullptr;
};

} // namespace travex
