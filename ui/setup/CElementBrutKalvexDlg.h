#pragma once
// The profile page of a stock element: a solid of revolution turned from a 2-D profile file
// drawn in the profile editor, which the page starts on the file and waits for; the axis of
// revolution and the faceting tolerance. Profile names are kept relative to the folder of
// the element's object (the stock folder here, the fixture folder on the fixture page), the
// folder the element reads them from.
#include "platform/ui/CComboBox.h"
#include "ui/controls/CNumEdit.h"
#include "ui/setup/CElementDlg.h"

#include <string>
#include <vector>

class CElementBrutKalvexDlg : public CElementDlg {
public:
    enum {
        IDC_NOM_LIBELLE = 2568,
        IDC_NOM = 2569,
        IDC_PARCOURIR = 2570,
        IDC_LANCER = 2567,
        IDC_AXE_LIBELLE = 2575,
        IDC_AXE = 2576,
        IDC_TOL_LIBELLE = 2577,
        IDC_TOL = 2578,
        IDC_SPIN_TOL = 2579,
    };
    explicit CElementBrutKalvexDlg(CDefinitionObjetDlg* pDefinition);

    void Rafraichit() override;
    // Takes the profile named in the edit ("new.ncp" when empty), writing an empty one when
    // no file is there, and rebuilds the element; reset first empties the element's name so
    // that the name always counts as a change.
    void ChargeProfil(bool reset);
    // Starts the profile editor on the element's profile and waits for it; a normal end
    // reloads the profile. Without an editor: the warning with the command line.
    void OnLancer();
    void OnParcourir();
    void OnQuitteNom();
    void OnQuitteTolerance();
    void OnSelChangeAxe();

    // The editor's program and its arguments for that profile.
    static CString GetProgrammeEditeur();
    static std::vector<std::string> GetArgumentsEditeur(const CString& profil);
    CNumEdit& GetEditTolerance() { return m_tolerance; }

protected:
    CElementBrutKalvexDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, int cle, bool brut);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The user folder slot of the element's object.
    int Dossier() const;
    // An empty profile at that path unless a file is there; a new file only inside the
    // object's folder, else the rights message and false.
    bool CreeProfilVide(const CString& chemin) const;
    // The stock page acts on its fields only while it is shown; the fixture page always.
    bool IsActif() const;
    void Reconstruit(NCObjetElement& e);

    CComboBox m_axe;
    CNumEdit m_tolerance;
    const int m_nCle;
    const bool m_bBrut;
};
