#pragma once
// The display page of the preferences: the OpenGL options, the file filters of the user tree
// and the large icons. The display mode of the OpenGL windows of dialogs is stored as soon
// as it is chosen; everything else waits for the sheet's OK.
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCPreferenceLib;

class CPreferencesDlgAffichage : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 427,
        IDC_LIBELLE_MODE = 1943,
        IDC_MODE = 1942,
        IDC_GROUPE_REALISTE = 1970,
        IDC_AFFICHAGE_SIMPLE = 1971,
        IDC_OMBRE = 1972,
        IDC_DISPLAY_LIST = 1973,
        IDC_EXTENSIONS = 1974,
        IDC_GROUPE_EXACTE = 2078,
        IDC_CARTE_OPENGL = 2079,
        IDC_REPERE_RGB = 2739,
        IDC_GROUPE_FILTRES = 2855,
        IDC_LIBELLE_PROGRAMME = 2856,
        IDC_FILTRE_PROGRAMME = 2665,
        IDC_LIBELLE_MODELE = 2857,
        IDC_FILTRE_MODELE = 2858,
        IDC_GROUPE_ICONES = 2866,
        IDC_ICONES_BARRES = 2867,
        IDC_ICONES_ARBRES = 2868,
    };
    enum {
        AFFICHAGE_SIMPLE,
        OMBRE,
        DISPLAY_LIST,
        EXTENSIONS,
        CARTE_OPENGL,
        REPERE_RGB,
        ICONES_BARRES,
        ICONES_ARBRES,
        NB_INTERRUPTEURS
    };

    explicit CPreferencesDlgAffichage(NCPreferenceLib* preferences);

    BOOL OnInitDialog() override;

    bool GetInterrupteur(int rang) const { return m_interrupteurs[rang] != 0; }
    CString GetFiltreProgramme() const;
    CString GetFiltreModele() const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCPreferenceLib* m_pPreferences;
    unsigned char m_interrupteurs[NB_INTERRUPTEURS] = {};
};
