#pragma once
// The saved-simulation page of a stock element: the material an earlier simulation left,
// a file of the user's simulations folder (local mode) or of anywhere (other mode).
#include "ui/setup/CElementFichierDlg.h"

class CElementBrutSimuDlg : public CElementFichierDlg {
public:
    enum {
        IDC_GROUPE = 2340,
        IDC_LOCAL = 2335,
        IDC_LISTE = 2337,
        IDC_AUTRE = 2336,
        IDC_CHEMIN = 2338,
        IDC_PARCOURIR = 2339,
    };
    explicit CElementBrutSimuDlg(CDefinitionObjetDlg* pDefinition);

    // The kit bodies, meshes, Z-buffer solids, stocks and IGES models of the simulations
    // folder and its sub-folders, by kind in that order.
    void ListeSimulations() { ListeFichiers(); }
    // Rebuilds the element from the file at that full path; 1 when the element changed. The
    // file in use changes nothing; a missing file warns and changes nothing.
    int ChargeSimulation(const CString& chemin);

protected:
    BOOL OnInitDialog() override;
    CString GetMotifs() const override;
    CString GetFiltre() const override;
    int ChargeFichier(const CString& chemin) override { return ChargeSimulation(chemin); }
    void FichierCharge() override;
    void ApresRafraichit(bool fichier) override;
};
