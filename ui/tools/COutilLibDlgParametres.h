#pragma once
// The library-wide parameters of an open tool library: its two default corrector modes and
// the four faceting tolerances of CAD tools and accessories. The dialog edits copies and
// writes them into the library on OK; Cancel leaves the library as it was.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"
#include "ui/controls/CNumEdit.h"

class NCOutilLib;

class COutilLibDlgParametres : public CDialog {
public:
    enum {
        IDD = 939,
        IDC_GROUPE_CORRECTEURS = 3107,
        IDC_GROUPE_TOLERANCES = 3108,
        IDC_TOL_CAO = 3109,
        IDC_TOL_CAO_REVOL = 3110,
        IDC_SPIN_CAO = 3111,
        IDC_SPIN_CAO_REVOL = 3112,
        IDC_LIBELLE_CAO = 3113,
        IDC_LIBELLE_CAO_REVOL = 3114,
        IDC_LIBELLE_ACCESSOIRE = 3115,
        IDC_TOL_ACCESSOIRE = 3116,
        IDC_SPIN_ACCESSOIRE = 3117,
        IDC_LIBELLE_ACCESSOIRE_REVOL = 3118,
        IDC_TOL_ACCESSOIRE_REVOL = 3119,
        IDC_SPIN_ACCESSOIRE_REVOL = 3120,
        IDC_RAYON = 1588,
        IDC_LONGUEUR = 1589,
        IDC_LIBELLE_RAYON = 1590,
        IDC_LIBELLE_LONGUEUR = 1591
    };
    enum { NB_TOLERANCES = 4 };
    // The four edits, then their spins, in the library's order of tolerances.
    static constexpr int EDITS[NB_TOLERANCES] = {IDC_TOL_CAO, IDC_TOL_CAO_REVOL, IDC_TOL_ACCESSOIRE,
                                                 IDC_TOL_ACCESSOIRE_REVOL};
    static constexpr int SPINS[NB_TOLERANCES] = {IDC_SPIN_CAO, IDC_SPIN_CAO_REVOL, IDC_SPIN_ACCESSOIRE,
                                                 IDC_SPIN_ACCESSOIRE_REVOL};

    COutilLibDlgParametres(NCOutilLib* lib, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CNumEdit& GetEdit(int i) { return m_edits[i]; }
    int GetModeRayon() const { return m_nModeRayon; }
    int GetModeLongueur() const { return m_nModeLongueur; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The edit's text clamped into the range and shown again.
    void BorneEdit(int i);

    NCOutilLib* m_pLib;
    int m_nModeRayon;
    int m_nModeLongueur;
    float m_fTolerances[NB_TOLERANCES];
    CNumEdit m_edits[NB_TOLERANCES];
    NCBoutonsOkAnnuler m_boutons;
};
