#pragma once
// The axis positions of one running machine, live in the simulation state: one row a degree of
// freedom of a machine element with a register (name, value, travel limits, zero value,
// register). A value typed for the selected row, or the slider, moves the machine at once: the
// state's objects are placed again and the scenes redrawn. A position of the machine can be
// chosen, and an animation sweeps every free axis between its limits. In full mode the cells
// also edit the travel limits and the machine's zero, and the current position can be stored
// as a special position. With the collision box ticked, each move tests the state for
// collisions. OK keeps everything; Cancel (and Escape) puts back what the dialog
// started from. The simulator opens it restricted: only the values can be changed.
#include <functional>
#include <memory>
#include <vector>

#include "machine/state/NCMachinePosition.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/CRoundSliderCtrl.h"
#include "ui/controls/CGridListCtrl.h"

class CInPlaceEdit;

class NCAttributEntite;
class NCEtat;
class NCEtatMachine;
class NCMachine;
class NCMachineEntite;
class NCMachineMove;
class NCReserveParam;

class CPositionAxeInitDlg : public CDialog {
public:
    enum {
        IDD = 2001,
        IDC_GRILLE = 5001,
        IDC_CURSEUR = 5002,
        IDC_MINIMUM = 5003,
        IDC_MAXIMUM = 5004,
        IDC_VALEUR = 5007,
        IDC_SAISIE = 5009,
        IDC_ANIMER = 5011,
        IDC_ARRETER = 5012,
        IDC_COLLISIONS = 5021,
        IDC_DEFINIR = 5022,
        IDC_LIBELLE_SPECIALE = 5023,
        IDC_CHOIX_POSITION = 5024,
        IDC_POSITION_DEFINIE = 5026,
        IDC_GROUPE_SPECIALE = 5027
    };
    enum { TIMER_ANIMATION = 1, PERIODE_ANIMATION = 100 };
    // The slider's last position: the dial sweeps 270 degrees from its zero at 225 degrees.
    static constexpr int CURSEUR_MAX = 270;

    CPositionAxeInitDlg(NCEtat* etat, NCMachineMove* machine, CWnd* parent = nullptr);
    ~CPositionAxeInitDlg() override;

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
    bool IsRestreint() const { return m_bRestreint; }

    // The cell editor over a row's cell: the value (column 1) in any mode, the travel limits
    // (2, 3) and the zero (4) in full mode; null when refused.
    CInPlaceEdit* EditeCellule(int ligne, int colonne);
    // The end of a cell's edit: the value, a travel limit (the value then measured against the
    // new limits) or the machine's zero at that register. An empty text changes nothing.
    void ModifieCellule(int ligne, int colonne, const CString& texte);
    // Item 0 puts every register at 0; item k the k-th special position.
    void ChoisitPosition(int item);
    // The current position stored: item 0 as a new special position, item k over the k-th.
    void DefinitPosition(int item);
    void DemarreAnimation();
    void ArreteAnimation();
    bool IsAnimation() const { return m_bAnimation; }
    // One tick of the animation.
    void AnimeUnPas();
    NCEtatMachine* GetEtatMachine() const { return m_pEtatMachine; }
    // The collision pairs and clearances of the test that follows each move while the
    // collision box is ticked (the plan's simulation settings); none disables the test.
    void SetParametresCollision(NCReserveParam* parametres) { m_pParametresCollision = parametres; }
    // The state tested against itself when the box is ticked and parameters are set: true
    // when a collision was found (both objects then carry their partner, which the views
    // colour); its text in GetTexteCollision.
    bool TesteCollisions();
    const CString& GetTexteCollision() const { return m_sCollision; }
    // When the machine names an inverse model, the channels' controllers run their CALL_MU
    // macro with the number, in channel order up to the first that has none; the position
    // they compute replaces the given one. The last channel's result.
    bool AppelleCallMu(NCMachinePosition& position, int numero);

    // The dialog deletes itself when its window goes (the simulator's, which nothing holds);
    // an opener that owns it, and deletes it, switches that off.
    void SetSupprimeAvecFenetre(bool supprime) { m_bSupprimeAvecFenetre = supprime; }

    // Called with the state object of the selected row's element each time a row is selected
    // (the simulator selects it in the plan tree); none by default.
    std::function<void(CPositionAxeInitDlg&, NCAttributEntite*)> m_crochetSelection;
    // Called after each move of the machine in place of the simulator's scene refresh (the
    // machine builder redraws its own view); none by default.
    std::function<void()> m_crochetRafraichit;

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    LRESULT OnLigneCourante(WPARAM ligne, LPARAM);
    void OnSaisie();
    void OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult);
    void OnChoixPosition();
    void OnDefinir();
    void OnAnimer();
    void OnArreter();
    void OnCollisions();
    void OnTimer(UINT_PTR nIDEvent);
    // The end of the dialog's cell editor comes through the grid, which leaves it to the
    // dialog: taken before the grid's own handling.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The grid asks before a cell's edit: the dialog's own editor is opened on the cells it
    // allows, and the grid's refused.
    LRESULT OnDebutEdition(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override
    {
        if (m_bSupprimeAvecFenetre) delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    void RemplitListe();
    void MetAJourLigne(int ligne, NCMachineEntite* entite, int degre);
    void MetAJourLignes();
    void ChoisitLigne(int ligne);
    void AfficheValeur();
    // The state's objects placed again (then tested when asked) and the scenes redrawn.
    void Deplace(bool tester = false);
    void RemplitPositions();
    // Saves, or puts back, the travel limits of every row's link.
    void SauveCourses();
    void RestaureCourses();
    void FermeEditeur();

    NCEtat* m_pEtat;
    NCMachineMove* m_pMachineMove;
    NCMachine* m_pMachine;
    NCEtatMachine* m_pEtatMachine;
    NCMachinePosition m_sauvee;
    NCMachinePosition m_zeroSauve;
    std::vector<NCMachinePosition> m_speciales;
    std::vector<float> m_coursesMin, m_coursesMax;
    std::unique_ptr<CInPlaceEdit> m_pEditeur;
    std::unique_ptr<CInPlaceEdit> m_pEditeurFini;
    bool m_bAnimation = false;
    float m_fPasAnimation = 0;
    std::vector<float> m_animMin, m_animMax, m_animVitesse;
    std::vector<int> m_animSens;
    unsigned m_nGraine = 1;
    bool m_bRestreint = true;
    bool m_bSupprimeAvecFenetre = true;
    bool m_bMiseAJour = false;
    int m_nLigne = -1;
    float m_fMin = 0, m_fMax = 0, m_fValeur = 0;
    NCReserveParam* m_pParametresCollision = nullptr;
    CString m_sCollision;
    CGridListCtrl m_grille;
    CRoundSliderCtrl m_curseur;
};
