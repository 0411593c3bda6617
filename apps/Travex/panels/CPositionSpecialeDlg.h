#pragma once
// The machine's special positions (a tool change, a parking position...): one row a position,
// one column a register of every driven entity. Choosing a row moves the machine there;
// positions are added, deleted, renamed and edited cell by cell. OK keeps the list, Cancel
// gives back the list and the position found when the dialog was shown.
#include "core/containers/NCListeS.h"
#include "machine/state/NCMachinePosition.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCEtatMachine;
class NCMachine;
class NCMachineEntite;

namespace travex {

// A register column: the register's offset within its entity, and the entity.
struct _RegEntite {
    int decalage = 0;
    NCMachineEntite* entite = nullptr;
};

class CPositionSpecialeDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 226,
        IDC_GRILLE = 6074,
        IDC_NOUVEAU = 6072,
        IDC_SUPPRIME = 6073,
        IDC_HAUT = 6070,
        IDC_BAS = 6071,
    };

    explicit CPositionSpecialeDlg(NCEtatMachine* etat);

    // The state, its machine, and the copies of the position and of the list for Cancel.
    void Initialise(NCEtatMachine* etat);
    void RemplitListe();
    void RemplitLignes();
    void AfficheLigne(int ligne, NCMachinePosition& position);
    // Row r becomes the machine's position; with an entity, its CALL_MU runs on it first.
    void Applique(int ligne, NCMachineEntite* entite);
    void RestaurePosition();
    CGridListCtrl& GetGrille() { return m_grille; }
    int GetLigneCourante() const { return m_nLigne; }
    NCListeS<_RegEntite>& GetColonnes() { return m_colonnes; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnCelluleEditee(WPARAM wParam, LPARAM lParam);
    void OnNouveau();
    void OnSupprime();
    void OnHaut();
    void OnBas();
    void OnClose() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    NCMachinePosition* Position(int i);

    NCEtatMachine* m_pEtat = nullptr;
    NCMachine* m_pMachine = nullptr;
    NCMachinePosition m_sauvegarde;
    NCListeS<NCMachinePosition> m_liste;
    NCListeS<_RegEntite> m_colonnes;
    int m_nLigne = -1;
    CGridListCtrl m_grille;
    NCBitmapButton m_boutons[6];
};

} // namespace travex
