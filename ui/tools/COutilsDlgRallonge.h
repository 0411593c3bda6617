#pragma once
// The extension page of the milling and other-tools page sets: the shape of the current
// extension (none, cylindrical, conical, from a 2-D or a 3-D CAD file) and the sub-dialog of
// that shape in the frame at the left.
#include "ui/tools/COutilsDlgPageCylindre.h"

class COutilsDlgRallonge : public COutilsDlgPageCylindre {
public:
    enum {
        IDD = 296,
        IDC_GROUPE = 1145,
        IDC_AUCUNE = 1152,
        IDC_CYLINDRIQUE = 1146,
        IDC_CONIQUE = 1144,
        IDC_CAO_2D = 1148,
        IDC_CAO_3D = 1149,
        IDC_CACHE = 1147,
        IDC_CADRE = 1419,
        IDC_CADRE_POSITION = 3125
    };
    enum { FORME_CYLINDRIQUE = 358, FORME_CONIQUE = 359 };
    COutilsDlgRallonge();

    void MetAJour();
    void ChangeType(int type, bool chanfrein) override;
    NCOutil* GetRallonge();
    NCOutil* GetObjetForme() override { return GetRallonge(); }
    // The host rewrites its row and the milling parameters page shows the new lengths.
    void ApresForme() override;

protected:
    bool RemplacePartie(int type) override;
    // The extension layer of the preferences, when the drawing's model has it on.
    bool PrendCouches(NCOutilCAO2D& partie) const override;
};
