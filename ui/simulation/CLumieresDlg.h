#pragma once
// The scene lights panel: the plan's light element (an ambient level and one to seven
// lights, each with intensity, specularity, direction angles, colour, shadow and, for a
// spot, a position, a cone, an exponent and three attenuations). Every change is applied to
// the element at once and the scenes are drawn again; Cancel gives the element back as it
// was at the opening. Modeless, one for the application (it registers itself, a second one
// closes the first with OK); it deletes itself with its window.
#include <memory>

#include "core/geometry/NCVecteur3D.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "ui/controls/NCBoutonsImages.h"

class NCGamme;
class NCGammeLight;
class NCLightParam;

class CLumieresDlg : public CDialog {
public:
    enum {
        IDD = 500,
        IDC_NOUVEAU = 1950,
        IDC_SUPPRIMER = 1951,
        IDC_GRILLE = 1952,
        IDC_REINITIALISER = 2725,
        IDC_AMBIANT = 1954,
        IDC_INTENSITE = 1955,
        IDC_SPECULARITE = 1956,
        IDC_ANGLE_X = 1960,
        IDC_ANGLE_Y = 1961,
        IDC_SPOT = 3037,
        IDC_OMBRE = 3055,
        IDC_PUIT = 3038,
        IDC_CONE = 3050,
        IDC_EXPOSANT = 3051,
        IDC_ATTENUATION_CONSTANTE = 3052,
        IDC_ATTENUATION_LINEAIRE = 3053,
        IDC_ATTENUATION_QUADRATIQUE = 3054,
        IDC_X = 3045,
        IDC_Y = 3046,
        IDC_Z = 3047,
        IDC_CURSEUR_X = 3056,
        IDC_CURSEUR_Y = 3057,
        IDC_CURSEUR_Z = 3058,
        IDC_EDITION_CELLULE = 3059
    };
    static constexpr UINT WM_COULEUR_PUIT = 1125;
    static constexpr int MAX_LUMIERES = 7;

    // On the plan and its light element of that index (none when the index is out of range
    // or the element is no light element).
    CLumieresDlg(NCGamme* gamme, int element, CWnd* parent);
    ~CLumieresDlg() override;

    BOOL Cree();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    NCGammeLight* GetElement() const { return m_pElement; }
    int GetLumiereSelectionnee() const { return m_nLumiere; }
    float GetRayonScene() const { return m_fRayon; }
    // Light i shown and selected.
    void SelectionneLumiere(int i);
    // A cell of the grid takes a typed text (as the grid's in-place edit ends): its integer
    // value applied when in range, then the row written again from the light.
    void EditeCellule(int ligne, int colonne, const CString& texte);
    // The in-place edit opened on a cell of the grid; null without one.
    CEdit* EditeCelluleEnPlace(int ligne, int colonne);

protected:
    void OnNouveau();
    void OnSupprimer();
    void OnReinitialiser();
    void OnSpot();
    void OnOmbre();
    void OnPuit();
    void OnSaisiePosition();
    void OnFinEditionCellule();
    LRESULT OnCouleurPuit(WPARAM wParam, LPARAM lParam);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangementGrille(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClicGrille(NMHDR* pNMHDR, LRESULT* pResult);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    NCLightParam* GetLumiere() const;
    void MontreLumiere(bool activeSpot);
    void EcritLigne(int i);
    void RemplitGrille();
    void Place(NCLightParam& lumiere) const;
    // The lights' symbols put in the plan's state as placed objects of their kind, or taken out.
    void MetObjets();
    void RetireObjets();
    void MarqueSelection();
    void ActiveSpot(bool actif);
    static void Redessine();

    NCGamme* m_pGamme;
    NCGammeLight* m_pElement = nullptr;
    std::unique_ptr<NCGammeLight> m_pSauvegarde;
    int m_nLumiere = -1;
    float m_fRayon = 5000.0f;
    NCVecteur3D m_centre;
    std::unique_ptr<CEdit> m_pEdition;
    int m_nLigneEditee = -1;
    int m_nColonneEditee = -1;
    bool m_bRemplit = false;
    bool m_bFerme = false;
    NCBoutonsImages m_images;
};
