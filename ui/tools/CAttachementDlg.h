#pragma once
// The holder shape sub-dialogs: the dimensions of the current holder laid on its drawing,
// written into the holder that the holder page asks from the host.
#include "ui/tools/CFormeDlg.h"

// The fields of a cylindrical holder or extension (`NCOutilCylindrique`), in write order:
// diameters 1 and 2 (twice the stored radii), then the upper and lower lengths, which
// place the assembly again.
std::vector<CFormeDlg::Champ> ChampsCylindre(int diametre1, int diametre2, int long1, int long2);

// The cylindrical milling holder.
class CAttachementDlgCylindrique : public CFormeDlg {
public:
    enum {
        IDD = 389,
        IDC_DESSIN = 1527,
        IDC_DIAMETRE1 = 1528,
        IDC_DIAMETRE2 = 1531,
        IDC_LONG1 = 1529,
        IDC_LONG2 = 1530
    };
    CAttachementDlgCylindrique();
};

// The conical (chamfered) milling holder: the same object with its chamfer flag set.
class CAttachementDlgConique : public CFormeDlg {
public:
    enum {
        IDD = 393,
        IDC_DESSIN = 1522,
        IDC_DIAMETRE1 = 1523,
        IDC_DIAMETRE2 = 1526,
        IDC_LONG1 = 1524,
        IDC_LONG2 = 1525
    };
    CAttachementDlgConique();
};

// The prismatic turning holder, on the left (dialog 20527, type 33) or the right (862, 34)
// drawing; its values are never refused.
class CAttachementDlgPrismatique : public CFormeDlg {
public:
    enum {
        IDD_GAUCHE = 20527,
        IDD_DROITE = 862,
        IDC_LONGUEUR = 2272,
        IDC_DIST_VIDE = 2270,
        IDC_DIST_PLEIN = 2271,
        IDC_EPAISSEUR = 2273,
        IDC_EPAISSEUR_VIDE = 2274
    };
    explicit CAttachementDlgPrismatique(UINT idd);
};

// The cylindrical turning holder: full and hollow diameters and length, as typed.
class CAttachementDlgCylindriqueTournage : public CFormeDlg {
public:
    enum { IDD = 20531, IDC_DESSIN = 3062, IDC_DIAM_PLEIN = 2317, IDC_DIAM_VIDE = 2318, IDC_LONGUEUR = 2316 };
    CAttachementDlgCylindriqueTournage();
};
