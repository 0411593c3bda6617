#pragma once
// The definition page of the turning page set: nine shape buttons choose the insert (the
// tool's type and class) and show its shape sub-dialog at the left; the page edits the
// thickness (shown negated on the behind side), orientation, clearance angle, the two
// holder-coupling angles and the side.
#include <vector>

#include "ui/tools/COutilsDlgPageFormes.h"

class NCOutil;

class COutilsDlgDefinitionTournage : public COutilsDlgPageFormes {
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
    NCOutil* GetObjetForme() override { return GetOutil(); }
    void ChangeForme(int type);
    // Releases the shape buttons, presses that dialog's one and shows its sub-dialog.
    void AfficheForme(UINT dialogue);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The host's row image and type name, and the turning page set shown.
    void MetAJourLigneType(const NCOutil& outil);
    void MetAJourForme();
    // Stores one value typed or stepped: the thickness (by the side's sign) or an angle in
    // degrees; then the 2-D CAD profile rule for the orientation and the refresh.
    void EcritValeur(int id, float affichee);
    void RecalculeProfilCAO();

    NCOutil* m_pOutil = nullptr;
};
