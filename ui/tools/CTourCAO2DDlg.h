#pragma once
// The sub-dialog of a turning tool drawn in a 2-D CAD file or given as a profile (".ncp") or
// point (".too") file: the file, the layers of a CAD drawing that make the insert, and the
// start of the profile editor on the tool's profile.
#include <string>
#include <vector>

#include "ui/tools/COutilsDlgPage.h"

class NCOutilTourCAO2D;

class CTourCAO2DDlg : public COutilsDlgPage {
public:
    enum {
        IDD = 634,
        IDC_FICHIER = 2615,
        IDC_PARCOURIR = 2616,
        IDC_COUCHES = 2824,
        IDC_APPLIQUER = 2637,
        IDC_EDITEUR = 2819
    };
    // What a file's extension makes of it: a profile, a point file, or a CAD drawing (0).
    enum { FICHIER_CAO = 0, FICHIER_POINTS = 26, FICHIER_PROFIL = 27 };
    static int GetGenreFichier(const CString& nom);

    CTourCAO2DDlg() = default;

    BOOL OnInitDialog() override;
    NCOutilTourCAO2D* GetOutil() const;
    void MetAJour();
    // Writes the layers chosen into the tool's model and rebuilds it; with `efface` the tool
    // forgets its file first.
    void Applique(bool efface);
    // The profile editor's program and arguments for the tool's profile file; the tool gets
    // "new.ncp" (an empty profile written) when it has no file.
    CString GetProgrammeEditeur() const;
    std::vector<std::string> GetArgumentsEditeur();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Active(const NCOutilTourCAO2D& outil);
    void RemplitCouches(bool toutes);
    void Notifie(bool ajuste);
    void OnParcourir();
    void OnAppliquer();
    void OnEditeur();
};
