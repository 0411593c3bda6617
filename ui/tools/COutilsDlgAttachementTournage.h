#pragma once
// The holder page of the turning page set: no holder, one of three predefined holders (two
// prismatic, one cylindrical) chosen by picture buttons, or a 3-D CAD body; and the holder's
// three rotations, in degrees.
#include "ui/tools/COutilsDlgPageFormes.h"

class COutilsDlgAttachementTournage : public COutilsDlgPageFormes {
public:
    enum {
        IDD = 20532,
        IDC_GROUPE = 1171,
        IDC_AUCUN = 1519,
        IDC_PREDEFINI = 1176,
        IDC_CAO_3D = 1178,
        IDC_PRISME_GAUCHE = 2259,
        IDC_PRISME_DROIT = 2260,
        IDC_CYLINDRE = 2261,
        IDC_GROUPE_ROTATIONS = 3052,
        IDC_LIBELLE_X = 3053,
        IDC_LIBELLE_Y = 3054,
        IDC_LIBELLE_Z = 3055,
        IDC_ROTATION_X = 3056,
        IDC_ROTATION_Y = 3057,
        IDC_ROTATION_Z = 3058,
        IDC_CADRE = 1508
    };
    // The sub-dialogs by dialog id; PREDEFINI is the predefined choice before a button.
    enum { FORME_PRISME_GAUCHE = 20527, FORME_PRISME_DROIT = 862, FORME_CYLINDRE = 20531, FORME_CAO_3D = 20516 };
    enum { PREDEFINI = 1 };

    COutilsDlgAttachementTournage();

    BOOL OnInitDialog() override;
    void MetAJour();
    void AfficheType(int type);
    void AfficheForme(UINT dialogue);
    void ChangeType(int type);
    NCOutil* GetAttachement();
    NCOutil* GetObjetForme() override { return GetAttachement(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ActiveRotations(bool actif);
    void ActiveBoutons(bool actif);
    void EcritRotations();
    void LitRotations();
};
