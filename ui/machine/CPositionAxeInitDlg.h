#pragma once
// The axis positions of one running machine, live in the simulation state: one row a degree of
// freedom of a machine element with a register (name, value, travel limits, zero value,
// register). A value typed for the selected row, or the slider, moves the machine at once: the
// state's objects are placed again and the scenes redrawn. OK keeps the position; Cancel (and
// Escape) puts back the position the dialog started from. In the simulator only the values
// can be changed.
#include "machine/state/NCMachinePosition.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSliderCtrl.h"

class NCEtat;
class NCEtatMachine;
class NCMachine;
class NCMachineEntite;
class NCMachineMove;

class CPositionAxeInitDlg : public CDialog {
public:
    enum {
        IDD = 2001,
        IDC_GRILLE = 5001,
        IDC_CURSEUR = 5002,
        IDC_MINIMUM = 5003,
        IDC_MAXIMUM = 5004,
        IDC_VALEUR = 5007,
        IDC_SAISIE = 5009
    };
    // The slider's last position: 270 degrees of the course.
    static constexpr int CURSEUR_MAX = 270;

    CPositionAxeInitDlg(NCEtat* etat, NCMachineMove* machine, CWnd* parent = nullptr);

    // Modeless, from the template; restricted (values only) for a non-zero mode.
    BOOL CreeFenetre(int mode);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    int GetNombreLignes() const;
    // The row of the first degree of freedom of the element, selected and shown; the row
    // count when it has none.
    int SelectionneEntite(const NCMachineEntite* entite);
    int GetLigneSelectionnee() const { return m_nLigne; }
    // The row's register takes the value (the display keeps to the travel limits); the
    // objects are placed again and the scenes redrawn when it changed.
    void SetValeurAxe(int ligne, float valeur);
    // The register and the element of a row; -1 and null out of range.
    int GetRegistre(int ligne) const;
    NCMachineEntite* GetEntite(int ligne) const;
    CListCtrl& GetGrille() { return m_grille; }
    // The position is no longer the one the dialog started from.
    bool IsModifie() const;
    NCEtatMachine* GetEtatMachine() const { return m_pEtatMachine; }

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangeLigne(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSaisie();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    void RemplitListe();
    void MetAJourLigne(int ligne, NCMachineEntite* entite, int degre);
    void MetAJourLignes();
    void ChoisitLigne(int ligne);
    void AfficheValeur();
    void Deplace();

    NCEtat* m_pEtat;
    NCMachineMove* m_pMachineMove;
    NCMachine* m_pMachine;
    NCEtatMachine* m_pEtatMachine;
    NCMachinePosition m_sauvee;
    bool m_bRestreint = true;
    bool m_bMiseAJour = false;
    int m_nLigne = -1;
    float m_fMin = 0, m_fMax = 0, m_fValeur = 0;
    CListCtrl m_grille;
    CSliderCtrl m_curseur;
};
