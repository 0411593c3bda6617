#pragma once
// The extension page of the turning page set: no extension, a predefined one (0 degrees, to
// the left or to the right, chosen by picture buttons) or a 3-D CAD body; and the
// extension's three rotations, in degrees.
#include "ui/tools/COutilsDlgPageFormes.h"

class COutilsDlgRallongeTournage : public COutilsDlgPageFormes {
public:
    enum {
        IDD = 20533,
        IDC_GROUPE = 1145,
        IDC_AUCUNE = 1152,
        IDC_PREDEFINIE = 2309,
        IDC_GAUCHE = 2299,
        IDC_DROITE = 2300,
        IDC_CAO_3D = 1149,
        IDC_GROUPE_ROTATIONS = 3051,
        IDC_LIBELLE_X = 2603,
        IDC_ROTATION_X = 2604,
        IDC_LIBELLE_Y = 2605,
        IDC_ROTATION_Y = 2606,
        IDC_LIBELLE_Z = 2607,
        IDC_ROTATION_Z = 2608,
        IDC_CADRE = 1419
    };
    enum { FORME_GAUCHE = 20530, FORME_DROITE = 859, FORME_CAO_3D = 20516 };

    COutilsDlgRallongeTournage();

    BOOL OnInitDialog() override;
    void MetAJour();
    void ChangeType(int type);
    NCOutil* GetRallonge();
    NCOutil* GetObjetForme() override { return GetRallonge(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The radio checked, the picture buttons enabled and the one pressed (0: none), the
    // rotations enabled.
    void AfficheEtat(int radio, bool boutons, int presse, bool rotations);
};
