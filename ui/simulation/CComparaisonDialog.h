#pragma once
// The modeless comparison dialog: the stock and the part to compare, the colour scale on its
// embedded page, Apply running the plan's comparison on the user-interface thread while two
// bars follow its phases, Stop (or Cancel while busy) ending it at its next poll, and the
// choice of what a right click in the scene does. Cancel and the close box hide it.
#include <memory>

#include "engines/simulation/NCSimuComparaison.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "ui/controls/NCBoutonsImages.h"

class CComparaisonDlg;
class CScene;
class NCGamme;

class CComparaisonDialog : public CDialog, public NCSuiviComparaison {
public:
    enum {
        IDD = 522,
        IDC_APPLIQUER = 12321,
        IDC_ARRETER = 2425,
        IDC_ALERTES = 2456,
        IDC_BARRE_PHASES = 2423,
        IDC_BARRE_PHASE = 2426,
        IDC_LIBELLE_PHASES = 2442,
        IDC_LIBELLE_PHASE = 2443,
        IDC_CLIC_EXPORTE = 2799,
        IDC_CLIC_MESURE = 2798,
        IDC_GROUPE_CLIC = 2796,
        IDC_GROUPE_PROGRESSION = 2795,
        IDC_BRUTS = 2934,
        IDC_PIECES = 2936,
        IDC_GROUPE_OBJETS = 2935,
        IDC_LIBELLE_BRUTS = 2937,
        IDC_LIBELLE_PIECES = 2938
    };
    // Phases of the alerts run.
    enum { PHASES_ALERTES = 3 };

    CComparaisonDialog(CWnd* parent, CScene* scene);
    ~CComparaisonDialog() override;

    // The modeless window from its template.
    BOOL Cree();
    BOOL OnInitDialog() override;
    // Hides the dialog, or only stops the comparison while one runs.
    void OnCancel() override;

    void OnAppliquer();
    void OnArreter() { m_bInterruption = true; }
    void OnAlertes();
    void OnClicExporte();
    void OnClicMesure();
    void OnSelectionBrut();
    void OnSelectionPiece();

    // ---- the run's follower ----
    void NombrePhases(int phases) override;
    void DebutPhase(int total, int texte) override;
    void Progression(int fait) override;
    void FinPhase() override;
    // Pending input handled (Stop may be pressed meanwhile); true once stop was asked.
    bool Interruption() override;

    // A comparison runs (from this dialog or on the plan's engine).
    bool IsOccupe() const;
    void RazInterruption() { m_bInterruption = false; }
    CComparaisonDlg* GetFeuille() const { return m_pFeuille.get(); }
    CScene* GetScene() const { return m_pScene; }
    int GetBrut() const { return m_nBrut; }
    int GetPiece() const { return m_nPiece; }
    // Whether the last run went to its end.
    bool IsDernierCalculComplet() const { return m_bComplet; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The target follows the active scene view; false without one.
    bool SuitScene();
    // The comparison run on the target with the dialog's pair.
    void Calcule(bool alertes);

    CWnd* m_pParent;
    CScene* m_pScene;
    std::unique_ptr<CComparaisonDlg> m_pFeuille;
    CProgressCtrl m_phases, m_phase;
    int m_nBrut = 0, m_nPiece = 0;
    int m_nTotalPhase = 1, m_nDernierePosition = 0;
    bool m_bInterruption = false;
    bool m_bOccupe = false;
    bool m_bComplet = false;
    NCBoutonsImages m_images;
};
