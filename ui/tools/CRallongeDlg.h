#pragma once
// The extension shape sub-dialogs: the dimensions of the current extension laid on its
// drawing, written into the extension that the extension page asks from the host.
#include "ui/tools/CFormeDlg.h"

// The cylindrical milling extension.
class CRallongeDlgCylindrique : public CFormeDlg {
public:
    enum {
        IDD = 358,
        IDC_DESSIN = 1414,
        IDC_DIAMETRE1 = 1509,
        IDC_DIAMETRE2 = 1510,
        IDC_LONG1 = 1511,
        IDC_LONG2 = 1521
    };
    CRallongeDlgCylindrique();
};

// The conical (chamfered) milling extension.
class CRallongeDlgConique : public CFormeDlg {
public:
    enum {
        IDD = 359,
        IDC_DESSIN = 1413,
        IDC_DIAMETRE1 = 1515,
        IDC_DIAMETRE2 = 1516,
        IDC_LONG1 = 1517,
        IDC_LONG2 = 1518
    };
    CRallongeDlgConique();
};

// The predefined turning extension, on the left-hand (dialog 20530) or the mirrored
// right-hand (859) drawing: seven dimensions, the insert's side and the section.
class CRallongeDlgTour : public CFormeDlg {
public:
    enum {
        IDD_GAUCHE = 20530,
        IDD_DROITE = 859,
        IDC_DESSIN = 2282,
        IDC_LONG2 = 2284,
        IDC_LONG1 = 2288,
        IDC_DIAM1 = 2283,
        IDC_DPY = 2285,
        IDC_DPX = 2286,
        IDC_BISEAU = 2289,
        IDC_DIAM2 = 2287,
        IDC_GROUPE_PLAQUETTE = 2292,
        IDC_DEVANT = 2290,
        IDC_DERRIERE = 2291,
        IDC_GROUPE_SECTION = 2295,
        IDC_RONDE = 2293,
        IDC_AUTRE_SECTION = 2294
    };
    explicit CRallongeDlgTour(UINT idd);

    BOOL OnInitDialog() override;
    void MetAJour() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void EcritSuite(NCOutil& objet) override;
};
