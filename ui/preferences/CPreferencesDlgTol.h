#pragma once
// The default tolerances page of the preferences: the facet and revolution tolerances with
// which the CAD files of stocks, fixtures, parts, CAD tools, machines and accessories are
// cut into facets, edited in a grid. The page keeps its own twelve values until OK, which
// stores them clamped to the allowed range.
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCPreferenceLib;

class CPreferencesDlgTol : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 645, IDC_GROUPE = 2582, IDC_GRILLE = 1138, NB_LIGNES = 6 };

    explicit CPreferencesDlgTol(NCPreferenceLib* preferences);

    BOOL OnInitDialog() override;

    // The page's value of a tolerance number from 5 to 16; any other number gives the
    // preferences' tolerance 11.
    float GetTolerance(int n) const;
    CGridListCtrl& GetGrille() { return m_grille; }

    // The tolerance numbers of each row: facets, revolution.
    static const int NUMEROS[NB_LIGNES][2];

protected:
    LRESULT OnDebutEdition(WPARAM wParam, LPARAM lParam);
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AfficheCellule(int ligne, int colonne);

    NCPreferenceLib* m_pPreferences;
    float m_valeurs[NB_LIGNES][2] = {};
    CGridListCtrl m_grille;
};
