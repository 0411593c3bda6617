#pragma once
// The mouse and key bindings page of the preferences: one row a group of four alternative
// bindings of the 3-D windows, showing the alternative chosen in its first column, its key
// (captured) and its two mouse controls. An edit sets the binding in the page's own list,
// which becomes a user profile, and clears every other binding with the same key, modifier
// and controls. A predefined profile chosen replaces every binding. The sheet's OK takes the
// page's list (or its profile).
#include "core/preferences/NCEvenement.h"
#include "ui/controls/NCListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCPreferenceLib;

class CPreferencesDlgConfigCtrl : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 899, IDC_LIBELLE_ACTION = 2974, IDC_GRILLE = 2976, IDC_LIBELLE_PROFIL = 2981, IDC_PROFIL = 2980 };
    enum { NB_GROUPES = 16, NB_CONTROLES = 11 };

    // The page edits a copy of the preferences' bindings.
    explicit CPreferencesDlgConfigCtrl(NCPreferenceLib* preferences);

    BOOL OnInitDialog() override;

    NCListeTabFixe<NCEvenement>& GetEvenements() { return m_evenements; }
    NCListCtrl& GetGrille() { return m_grille; }
    // The action a row shows.
    int GetActionLigne(int ligne) const { return m_actions[ligne]; }
    // Display names: an action, a mouse control code (code 0's name outside 0 to 10), a
    // profile (empty outside 0 to 5); and back (0 for a name that matches none).
    static CString NomAction(int action);
    static CString NomControle(int code);
    static CString NomProfil(int profil);
    static int ActionDeNom(const CString& nom);
    static int ControleDeNom(const CString& nom);

protected:
    LRESULT OnDebutEdition(WPARAM wParam, LPARAM lParam);
    LRESULT OnFinEdition(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Remplit();
    // Row r shows action a.
    void AfficheLigne(int ligne, int action);

    NCListeTabFixe<NCEvenement> m_evenements;
    NCListCtrl m_grille;
    int m_actions[NB_GROUPES] = {};
};
