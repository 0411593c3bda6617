#pragma once
// The base of the cutter and insert shape sub-dialogs: edit boxes laid on a drawing of the
// cutter, each bound to one dimension of the current tool. Leaving a box writes the boxes in
// their order through the tool's guarded stores (a value that would make the tool invalid is
// refused), then the boxes show again what the tool kept. The tool is always the host's
// current one, found through the milling definition page or else straight from the host.
#include <vector>

#include "ui/tools/COutilsDlgPage.h"

class COutilsDlgDefinition;
class NCOutil;

class CFraiseFormeDlg : public COutilsDlgPage {
public:
    // How a box shows its dimension: a diameter (twice the stored radius), a full angle
    // (twice the stored half angle, in degrees), a length, a plain angle in degrees.
    enum { DIAMETRE, ANGLE_COMPLET, LONGUEUR, ANGLE };
    struct Champ {
        int id;
        int genre;
    };

    // A label id of 0: the drawing has no caption.
    CFraiseFormeDlg(UINT idd, int idLibelle, int a, int b, int c, int d, std::vector<Champ> champs);

    BOOL OnInitDialog() override;
    UINT GetIDD() const { return m_nIDD; }
    // The tool of the host when it is of this sub-dialog's class; null otherwise.
    NCOutil* GetOutil() const;
    void MetAJour();
    void Applique();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The stored value of dimension i, and its guarded store (true when stored).
    virtual float Lit(const NCOutil& outil, int i) const = 0;
    virtual bool Ecrit(NCOutil& outil, int i, float valeur) = 0;
    virtual bool IsOutil(const NCOutil& outil) const = 0;
    // Called before the write: false refuses it (the boxes are shown again).
    virtual bool Verifie(const NCOutil&) { return true; }
    // Values beyond the boxes (an angle list): written after the boxes, shown after them.
    virtual void EcritSuite(NCOutil&) {}
    virtual void AfficheSuite(const NCOutil&) {}
    // Stores the total length and places the assembly's parts again.
    static bool EcritLongueurTotale(NCOutil& outil, float valeur);
    COutilsDlgDefinition* GetPageDefinition() const;

private:
    CString Texte(float stocke, int genre) const;
    float Valeur(const CString& texte, int genre) const;

    UINT m_nIDD;
    int m_nIdLibelle;
    int m_cle[4];
    std::vector<Champ> m_champs;
};

// The standard cutter: diameter, cutting length, total length, corner radius.
class CFraiseStandardDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 330, IDC_DIAMETRE = 1355, IDC_LONG_COUPE = 1356, IDC_LONG_TOTALE = 1354, IDC_RAYON_BOUT = 1357 };
    CFraiseStandardDlg();

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
};

// The drill: diameter, cutting length, point angle, total length.
class CFraiseForetDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 327, IDC_DIAMETRE = 1350, IDC_LONG_COUPE = 1351, IDC_ANGLE = 1352, IDC_LONG_TOTALE = 1349 };
    CFraiseForetDlg();

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
};

// The tap: diameter, cutting length, total length, pitch.
class CFraiseTaraudDlg : public CFraiseFormeDlg {
public:
    enum { IDD = 371, IDC_DIAMETRE = 1451, IDC_LONG_COUPE = 1452, IDC_LONG_TOTALE = 1450, IDC_PAS = 1453 };
    CFraiseTaraudDlg();

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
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

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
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
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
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

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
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

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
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

protected:
    float Lit(const NCOutil& outil, int i) const override;
    bool Ecrit(NCOutil& outil, int i, float valeur) override;
    bool IsOutil(const NCOutil& outil) const override;
};
