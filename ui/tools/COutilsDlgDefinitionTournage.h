#pragma once
// The definition page of the turning page set: nine shape buttons choose the insert (the
// tool's type and class) and show its shape sub-dialog at the left; the page edits the
// thickness (shown negated on the behind side), orientation, clearance angle, the two
// holder-coupling angles and the side.
#include <functional>
#include <memory>
#include <vector>

#include "ui/tools/COutilsDlgPage.h"

class CDialog;
class CFraiseFormeDlg;
class NCOutil;
class NCOutilTournage;

class COutilsDlgDefinitionTournage : public COutilsDlgPage {
public:
    enum {
        IDD = 20529,
        IDC_CADRE = 1296,
        IDC_GROUPE = 1126,
        IDC_EPAISSEUR = 2948,
        IDC_ORIENTATION = 2947,
        IDC_DEPOUILLE = 2665,
        IDC_CAPTO_X = 2666,
        IDC_CAPTO_Z = 2667,
        IDC_SPIN_EPAISSEUR = 3139,
        IDC_SPIN_ORIENTATION = 3140,
        IDC_SPIN_DEPOUILLE = 3141,
        IDC_SPIN_CAPTO_X = 3142,
        IDC_SPIN_CAPTO_Z = 3143,
        IDC_AVANT = 3136,
        IDC_DERRIERE = 3137
    };
    struct Forme {
        int bouton;
        int a, b, c;
        int type;
        UINT dialogue;
    };
    // The shape buttons: their text keys, the type code they make and the sub-dialog shown.
    static const std::vector<Forme>& GetFormes();

    COutilsDlgDefinitionTournage();
    ~COutilsDlgDefinitionTournage() override;

    BOOL OnInitDialog() override;
    void MetAJour();
    void SetOutilCourant();
    NCOutil* GetOutil();
    void ChangeForme(int type);
    void AfficheForme(UINT dialogue);
    // The sub-dialog shown, or null; a sub-dialog by its dialog id.
    CDialog* GetFormeAffichee() const;
    CDialog* GetForme(UINT dialogue) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    struct SousDialogue {
        CDialog* dialogue;
        UINT idd;
        // Fills the sub-dialog from the tool before it is shown.
        std::function<void()> rafraichit;
    };
    // The host's row image and type name, and the turning page set shown.
    void MetAJourLigneType(const NCOutil& outil);
    void MetAJourForme();
    // Stores one value typed or stepped: the thickness (by the side's sign) or an angle in
    // degrees; then the 2-D CAD profile rule for the orientation and the refresh.
    void EcritValeur(int id, float affichee);
    void RecalculeProfilCAO();

    std::vector<std::unique_ptr<CFraiseFormeDlg>> m_formes;
    std::vector<SousDialogue> m_sousDialogues;
    NCOutil* m_pOutil = nullptr;
};
