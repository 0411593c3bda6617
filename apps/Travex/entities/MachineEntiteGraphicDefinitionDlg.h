/*
 * Declares a page that works on one element at a time, reached through a set and an index, with
 * one sub-page for each of three kinds. The element pointer is passed down to the sub-page in use;
 * the box and cylinder pages write into the element themselves and report to their parent window
 * by message. These classes hold plain pointers to the element and do not delete it, so they must
 * be given a new one when the set changes.
 */
#pragma once
// The definition of the element chosen in an element list: three buttons make it a box, a
// cylinder or a CAD model with default sizes, a colour well sets its colour, and the sub-page
// of its kind edits its geometry. The box and cylinder pages also serve the stock dialog.
#include <memory>

#include "core/colours/NCCouleurBase.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCColorButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCObjetElement;
class NCObjetSet;

namespace travex {

class MachineEntiteGraphicDlg;
class MachineEntiteModeleDlg;

// The box of an element: two corners.
class MachineEntiteCubeDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 158,
        IDC_XMIN = 1153,
        IDC_YMIN = 1156,
        IDC_ZMIN = 1158,
        IDC_XMAX = 1188,
        IDC_YMAX = 1162,
        IDC_ZMAX = 1164
    };

    MachineEntiteCubeDlg() : NCPreTranslateDialog(IDD) {}
    // Only stores the pointer; AfficheElement has to follow for the fields to show this element.
    void SetElement(NCObjetElement* element) { m_pElement = element; }
    NCObjetElement* GetElement() const { return m_pElement; }
    void AfficheElement();
    void AppliqueElement();
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnQuitteChamp(UINT) { AppliqueElement(); }
    // Empty, so that Enter or Escape does not close the page inside its parent.
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    NCObjetElement* m_pElement = nullptr;
    // The same corners as OnCube gives to a new box.
    float m_min[3] = {-50, -50, -50};
    float m_max[3] = {50, 50, 50};
};

// The cylinder of an element: position, direction, heights and radii.
class MachineEntiteCylindreDlg : public NCPreTranslateDialog {
public:
    // The message map relies on these numbers: leaving a field is caught over the range IDC_PX to
    // IDC_RMAX (1154 to 1175), so a new field needs an id inside it. The three axis ids must stay
    // consecutive and in X, Y, Z order, because OnAxe subtracts the first one.
    enum {
        IDD = 159,
        IDC_PX = 1154,
        IDC_PY = 1157,
        IDC_PZ = 1163,
        IDC_DX = 1166,
        IDC_DY = 1167,
        IDC_DZ = 1168,
        IDC_HMIN = 1170,
        IDC_HMAX = 1171,
        IDC_RMIN = 1174,
        IDC_RMAX = 1175,
        IDC_AXE_X = 1177,
        IDC_AXE_Y = 1178,
        IDC_AXE_Z = 1179,
        IDC_NORMER = 1176,
    };

    MachineEntiteCylindreDlg() : NCPreTranslateDialog(IDD) {}
    void SetElement(NCObjetElement* element) { m_pElement = element; }
    NCObjetElement* GetElement() const { return m_pElement; }
    void AfficheElement();
    void AppliqueElement();
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnQuitteChamp(UINT) { AppliqueElement(); }
    void OnAxe(UINT nID);
    void OnNormer();
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    NCObjetElement* m_pElement = nullptr;
    float m_position[3] = {0, 0, 0};
    float m_direction[3] = {0, 0, 0};
    float m_fHMin = 0, m_fHMax = 0, m_fRMin = 0, m_fRMax = 0;
};

class MachineEntiteGraphicDefinitionDlg : public NCPreTranslateDialog {
public:
    enum { IDD = 178, IDC_BOITE = 1246, IDC_CYLINDRE = 1247, IDC_MODELE = 1248, IDC_COULEUR = 1250, IDC_CADRE = 1217 };

    explicit MachineEntiteGraphicDefinitionDlg(MachineEntiteGraphicDlg* liste);
    // Defined in the .cpp file, where MachineEntiteModeleDlg is a complete type, as its unique_ptr
    // requires.
    ~MachineEntiteGraphicDefinitionDlg() override;

    void SetEntite(NCObjetSet* ensemble);
    void SetElement(int indice);
    void AfficheElement();
    void MontrePageType();
    void AppliqueCouleur();
    void SetCouleurBouton(const NCCouleurBase& couleur);
    NCObjetElement* GetElement() const { return m_pElement; }
    MachineEntiteCubeDlg& GetPageBoite() { return m_boite; }
    MachineEntiteCylindreDlg& GetPageCylindre() { return m_cylindre; }
    MachineEntiteModeleDlg& GetPageModele() { return *m_pModele; }
    const NCCouleurBase& GetCouleur() const { return m_couleur; }

    void OnCube();
    void OnCylindre();
    void OnModele();

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    void FinType();

    // The list whose row is rewritten after a change; it is tested before use and may be null.
    MachineEntiteGraphicDlg* m_pListe;
    NCObjetSet* m_pEnsemble = nullptr;
    NCObjetElement* m_pElement = nullptr;
    // -1 stands for no element; AfficheElement then sets m_pElement to null.
    int m_nIndice = -1;
    NCBitmapButton m_boutonBoite;
    NCBitmapButton m_boutonCylindre;
    NCBitmapButton m_boutonModele;
    NCColorButton m_boutonCouleur;
    // The colour put back after a rebuild, read from the element by AfficheElement or set from the
    // colour button.
    NCCouleurBase m_couleur;
    MachineEntiteCubeDlg m_boite;
    MachineEntiteCylindreDlg m_cylindre;
    std::unique_ptr<MachineEntiteModeleDlg> m_pModele;
};

} // namespace travex
