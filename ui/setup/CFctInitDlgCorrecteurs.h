#pragma once
// The correctors page of the controller-initialisation sheet (125): one grid row per tool
// corrector (tool, corrector number, eight values, tip position), edited cell by cell on a
// copy of the environment's table; the tip position is set with the nine buttons only.
#include "ui/ressources/NumerosFenetres.h"
#include "machine/values/NCCorrector.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CFctInitDlg;
class NCMachineEnviron;

class CFctInitDlgCorrecteurs : public NCPreTranslatePropertyPage {
    DECLARE_DYNAMIC(CFctInitDlgCorrecteurs)
public:
    enum {
        IDD = 125,
        IDC_NOUVEAU = 1790,
        IDC_SUPPRIME = 1791,
        IDC_GRILLE = 1792,
        IDC_AUCUNE_POINTE = 1793,
        IDC_PREMIERE_POINTE = 2319, // nine buttons, row by row from the top left
        IDC_GROUPE_LIGNES = 4142,
        IDC_GROUPE_POINTE = 4139,
        IDC_GROUPE_ITN = 4141,
        IDC_IMAGE_POINTE = 4140,
        COLONNE_POINTE = 6,
        NB_COLONNES = 11,
    };
    // The tip position each button stands for, in id order.
    static constexpr int VALEURS_POINTE[9] = {
        2, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0, 5, 3, 8, 4};

    explicit CFctInitDlgCorrecteurs(CFctInitDlg* feuille);

    BOOL OnInitDialog() override;

    void LitEnvironnement();
    bool VerifieCorrecteurs() const;
    void EcritEnvironnement(NCMachineEnviron& environnement) const;
    void NouvelleLigne();
    // The row's eleven cells read into the corrector: an empty cell clears its field.
    void LitLigne(int ligne, NCCorrector& correcteur);
    void ActiveITN(bool actif);
    void AfficheITN();
    void CocheITN(int bouton);

    CGridListCtrl& GetGrille() { return m_grille; }
    NCListeCorrectors& GetCorrecteurs() { return m_correcteurs; }

protected:
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    LRESULT OnDebutEdition(WPARAM wParam, LPARAM lParam);
    LRESULT OnLigneCourante(WPARAM wParam, LPARAM lParam);
    void OnNouveau();
    void OnSupprime();
    void OnAucunePointe();
    void OnPointe(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void EcritLigne(int ligne, const NCCorrector& correcteur);

    CFctInitDlg* m_pFeuille;
    CGridListCtrl m_grille;
    NCListeCorrectors m_correcteurs;
};
