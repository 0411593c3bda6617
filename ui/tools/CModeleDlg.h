#pragma once
// The model sub-dialog of the accessory page: the CAD file of a model, the layers taken from
// it and its reference frame (one of its coordinate planes or its manual frame). The owning
// page is told of every change by message 1092: first parameter 0 after a new file or new
// layers, 2 after a frame choice.
#include <memory>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "ui/tools/COutilsDlgPage.h"

class NCPiece;

class CModeleDlg : public COutilsDlgPage {
public:
    enum {
        IDD = 1131,
        IDC_FICHIER = 1036,
        IDC_PARCOURIR = 1035,
        IDC_COUCHES = 1030,
        IDC_REPERES = 1031,
        IDC_UNITES = 1033,
        IDC_APPLIQUER = 1032
    };
    enum { WM_OBJET_CHANGE = 0x0400 + 68 };

    CModeleDlg();
    ~CModeleDlg() override;

    BOOL OnInitDialog() override;
    void SetPiece(NCPiece* piece) { m_pPiece = piece; }
    NCPiece* GetPiece() const { return m_pPiece; }
    // Shows the model's file, layers and frames; the model is left as it is.
    void MetAJour();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Notifie(int raison);
    void OnParcourir();
    // After a new file: the layers of the model listed and none taken, the first frame.
    void NouveauFichier();
    void RemplitCouches(bool selection);
    void RemplitReperes();
    void OnAppliquer();
    void OnChoixRepere();

    NCPiece* m_pPiece = nullptr;
    CString m_sFiltre = "*.*";
    std::unique_ptr<NCListeTabFixe<int>> m_pCouches;
    // The plane index of each frame entry; the last entry is the manual frame.
    std::vector<int> m_plans;
};
