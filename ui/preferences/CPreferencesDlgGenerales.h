#pragma once
// The general page of the preferences: the interface language, the font of the panes and
// dialogs (kept in the registry) and the general switches. The page only collects: the
// sheet's OK stores and applies what it holds.
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCPreferenceLib;

class CPreferencesDlgGenerales : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 108,
        IDC_LIBELLE_LANGUE = 1009,
        IDC_LANGUE = 1008,
        IDC_LIBELLE_POLICE = 1297,
        IDC_POLICE = 1037,
        IDC_LIBELLE_TAILLE = 1298,
        IDC_TAILLE = 1316,
        IDC_WORKSPACE = 1884,
        IDC_BARRES_VUES = 1995,
        IDC_TOUS_UTILISATEURS = 1996,
        IDC_MODE_BATCH = 1997,
        IDC_GROUPE_GROS_PROGRAMMES = 2343,
        IDC_SANS_VUES_ISO = 2346,
        IDC_SANS_FILAIRE = 2345,
        IDC_GROUPE_PARCOURS = 2347,
        IDC_PARCOURS_ARBEL = 1885,
        IDC_PARCOURS_FENNIC = 1886,
        IDC_PARCOURS_DELLOW = 1887,
        IDC_PARCOURS_CORVIN = 1888,
    };
    // The switches, by rank.
    enum {
        WORKSPACE,
        BARRES_VUES,
        TOUS_UTILISATEURS,
        MODE_BATCH,
        SANS_VUES_ISO,
        SANS_FILAIRE,
        PARCOURS_ARBEL,
        PARCOURS_FENNIC,
        PARCOURS_DELLOW,
        PARCOURS_CORVIN,
        NB_INTERRUPTEURS
    };

    // The font name and size are read from the registry here.
    explicit CPreferencesDlgGenerales(NCPreferenceLib* preferences);

    BOOL OnInitDialog() override;

    // The language box's text (read at OK).
    CString GetLangue() const;
    const CString& GetPolice() const { return m_sPolice; }
    int GetTaille() const { return m_nTaille; }
    bool GetInterrupteur(int rang) const { return m_interrupteurs[rang] != 0; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCPreferenceLib* m_pPreferences;
    CString m_sPolice;
    int m_nTaille = 0;
    unsigned char m_interrupteurs[NB_INTERRUPTEURS] = {};
};
