#pragma once
// The milling cutter shape sub-dialogs: each a table of the cutter's dimensions laid on its
// drawing, written into the host's current milling tool (found through the definition page).
#include "ui/tools/CFormeDlg.h"

class COutilsDlgDefinition;

class CFraiseFormeDlg : public CFormeDlg {
public:
    CFraiseFormeDlg(UINT idd, int idLibelle, int a, int b, int c, int d, bool (*accepte)(const NCOutil&),
                    std::vector<Champ> champs);

    BOOL OnInitDialog() override;

protected:
    // Stores the total length and places the assembly's parts again.
    static bool EcritLongueurTotale(NCOutil& outil, float valeur);
    COutilsDlgDefinition* GetPageDefinition() const;

private:
    // The cutter's outline with the dimensions its boxes stand on, in its picture.
    void DessineCotes();

    int m_nIdLibelle;
    int m_cle[4];
};

// The standard cutter: diameter, cutting length, total length, corner radius.
class CFraiseStandardDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 330, IDC_DIAMETRE = 1355, IDC_LONG_COUPE = 1356, IDC_LONG_TOTALE = 1354, IDC_RAYON_BOUT = 1357 };
    CFraiseStandardDlg();
};

// The drill: diameter, cutting length, point angle, total length.
class CFraiseForetDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 327, IDC_DIAMETRE = 1350, IDC_LONG_COUPE = 1351, IDC_ANGLE = 1352, IDC_LONG_TOTALE = 1349 };
    CFraiseForetDlg();
};

// The tap: diameter, cutting length, total length, pitch.
class CFraiseTaraudDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 371, IDC_DIAMETRE = 1451, IDC_LONG_COUPE = 1452, IDC_LONG_TOTALE = 1450, IDC_PAS = 1453 };
    CFraiseTaraudDlg();
};

// The chamfer cutter: angle (as typed), diameter, tip diameter, cutting and total lengths.
class CFraiseChanfreinDlg : public CFraiseFormeDlg {
public:
    enum {
        IDD = 368,
        IDC_ANGLE = 1432,
        IDC_DIAMETRE = 1429,
        IDC_DIAMETRE_MIN = 1431,
        IDC_LONG_COUPE = 1430,
        IDC_LONG_TOTALE = 1428
    };
    CFraiseChanfreinDlg();
};

// The APT cutter: draft angle, point angle, diameter, shank diameter, cutting and total
// lengths, corner radius. A point cone longer than the cutting length is refused with a
// message.
class CFraiseApt5Dlg : public CFraiseFormeDlg {
public:
    enum {
        IDD = 369,
        IDC_DEPOUILLE = 1437,
        IDC_POINTE = 1435,
        IDC_DIAMETRE = 1439,
        IDC_DIAMETRE_QUEUE = 1434,
        IDC_LONG_COUPE = 1438,
        IDC_LONG_TOTALE = 1433,
        IDC_RAYON_BOUT = 1436
    };
    CFraiseApt5Dlg();
    // 1 when the typed point angle is below 2 atan(D / 2L); -1 without a tool; 0 otherwise.
    int VerifieAngle();

protected:
    bool Verifie(const NCOutil& outil) override;
};

// The three-sided cutter: diameter, draft angle, width, upper and lower corner radii.
class CFraise3TDlg : public CFraiseFormeDlg {
public:
    enum {
        IDD = 370,
        IDC_DIAMETRE = 1443,
        IDC_DEPOUILLE = 1463,
        IDC_LONG_TOTALE = 1460,
        IDC_RAYON_SUP = 1461,
        IDC_RAYON_INF = 1462
    };
    CFraise3TDlg();
};

// The conical cutter: cone angle, diameter, cutting and total lengths, tip radius.
class CFraiseConiqueDlg : public CFraiseFormeDlg {
public:
    enum {
        IDD = 367,
        IDC_ANGLE = 1426,
        IDC_DIAMETRE = 1423,
        IDC_LONG_COUPE = 1424,
        IDC_LONG_TOTALE = 1422,
        IDC_RAYON_BOUT = 1425
    };
    CFraiseConiqueDlg();
};

// The insert cutter: body and cutter diameters (kept consistent rather than checked), insert
// height, total length, insert radius.
class CFraisePlaquetteDlg : public CFraiseFormeDlg {
public:
    enum {
        IDD = 373,
        IDC_DIAMETRE_CORPS = 1456,
        IDC_DIAMETRE = 1457,
        IDC_HAUTEUR = 1459,
        IDC_LONG_TOTALE = 1458,
        IDC_RAYON_BOUT = 1460
    };
    CFraisePlaquetteDlg();
};
