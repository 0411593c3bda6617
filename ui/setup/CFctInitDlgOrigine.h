#pragma once
// The origins page of the controller-initialisation sheet (127): the origin table channel
// 0's controller starts with (one row per named origin, one column per register of the
// channel), the active origin and the switch that makes the table replace the controller's
// origins. Values are shown and typed relative to the chosen reference origin.
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "machine/records/Triedre.h"

#include "ui/controls/NCComboBox.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"
#include "ui/setup/CListOrgs.h"

class CFctInitDlg;
class NCMachineEnviron;

class CFctInitDlgOrigine : public NCPreTranslatePropertyPage {
    DECLARE_DYNAMIC(CFctInitDlgOrigine)
public:
    enum {
        IDD = 127,
        IDC_REFERENCE = 1551,
        IDC_LIBELLE_REFERENCE = 1550,
        IDC_GRILLE = 1549,
        IDC_LIBELLE_ACTIVE = 1807,
        IDC_ACTIVE = 1808,
        IDC_UTILISE = 1810,
        IDC_LIBELLE_TABLE = 4149,
        IDC_TABLE = 4150,
        IDC_LIBELLE_TETE = 4151,
        IDC_TETE = 4152,
        IDC_LIBELLE_ELEMENT = 4153,
        IDC_ELEMENT = 4154,
    };

    explicit CFctInitDlgOrigine(CFctInitDlg* feuille);

    BOOL OnInitDialog() override;

    void LitEnvironnement();
    void EcritEnvironnement(NCMachineEnviron& environnement) const;
    void RemplitValeurs();
    // The axis values that bring the chosen object's origin (or the table's) under the chosen
    // head, with every register at 0, and the registers of the channel's X, Y and Z axes; the
    // vector keeps its value when nothing is chosen or the machine cannot reach it.
    void CalculeReferenceObjet(NCConsult::Triedre& triedre, NCVecteur3D& vecteur);
    const NCVecteur3D& GetVecteurObjet() const { return m_vecteur; }
    // The index of the object entry of the reference list (the named origins come first).
    int GetIndiceObjet() const { return int(m_nommees.size()); }

    // The working table: value of register r (0-based) for origin o (1-based).
    double GetValeur(int origine, int registre) const;
    int GetNbOrigines() const { return m_nOrigines; }
    int GetNbRegistres() const { return m_nRegistres; }
    // The origins listed (their numbers, 0 the machine origin first) and the registers shown.
    const std::vector<int>& GetOriginesNommees() const { return m_nommees; }
    const std::vector<int>& GetRegistresAffiches() const { return m_registres; }
    CListOrgs& GetGrille() { return m_grille; }
    bool IsModifie() const { return m_bModifie; }

protected:
    LRESULT OnValeur(WPARAM wParam, LPARAM lParam);
    LRESULT OnLargeur(WPARAM wParam, LPARAM lParam);
    void OnUtilise();
    void OnReference();
    void OnSelectionObjet();
    DECLARE_MESSAGE_MAP()

private:
    double& Valeur(int origine, int registre);
    // The name of origin o, empty when it has none.
    CString NomOrigine(int o) const;
    // The value shown for the origin and register under the current reference.
    double Reference(int registre) const;
    void ConstruitColonnes();

    CFctInitDlg* m_pFeuille;
    CListOrgs m_grille;
    NCComboBox m_active, m_reference;
    int m_nOrigines = 0;
    int m_nRegistres = 0;
    std::vector<double> m_valeurs;
    std::vector<int> m_nommees;
    std::vector<int> m_registres;
    std::vector<int> m_lignes; // the origin of each grid row
    int m_nReference = 0;
    bool m_bModifie = false;
    bool m_bNomsParNumero = false;
    NCConsult::Triedre m_triedre{-1, -1, -1};
    NCVecteur3D m_vecteur{0, 0, 0};
};
