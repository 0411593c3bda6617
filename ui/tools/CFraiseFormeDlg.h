#pragma once
// The base of the milling cutter shape sub-dialogs: edit boxes laid on a drawing of the
// cutter, each bound to one dimension of the current milling tool. Leaving a box writes the
// boxes in their order through the tool's guarded stores (a value that would make the tool
// invalid is refused), then the boxes show again what the tool kept. The tool is always the
// host's current one, found through the definition page.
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
