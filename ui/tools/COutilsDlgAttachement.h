#pragma once
// The holder page of the milling and other-tools page sets: the kind of the current holder
// (none, cylindrical, conical, from a 2-D or a 3-D CAD file) and the sub-dialog of that kind
// in the frame at the left.
#include "ui/tools/COutilsDlgPageCylindre.h"

class COutilsDlgAttachement : public COutilsDlgPageCylindre {
public:
    enum {
        IDD = 299,
        IDC_GROUPE = 1171,
        IDC_AUCUN = 1519,
        IDC_CYLINDRIQUE = 1173,
        IDC_CONIQUE = 1172,
        IDC_CACHE = 1174,
        IDC_CAO_2D = 1175,
        IDC_CAO_3D = 1178,
        IDC_CADRE = 1508,
        IDC_CADRE_POSITION = 3126
    };
    // The sub-dialogs by dialog id.
    enum { FORME_CYLINDRIQUE = 389, FORME_CONIQUE = 393 };

    COutilsDlgAttachement();

    void MetAJour();
    // Shows the sub-dialog of a holder type (11 and 53 the 2-D CAD one).
    void AfficheType(int type);
    void ChangeType(int type, bool chanfrein) override;
    NCOutil* GetAttachement();
    NCOutil* GetObjetForme() override { return GetAttachement(); }

protected:
    bool RemplacePartie(int type) override;
    // Every layer the drawing's model has on, but the cutter's and the extension's.
    bool PrendCouches(NCOutilCAO2D& partie) const override;
};
