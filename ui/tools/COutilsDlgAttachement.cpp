#include "ui/tools/COutilsDlgAttachement.h"

#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/model/NCOutil.h"
#include "ui/simulation/ControlesSimulation.h"
#include "ui/tools/CAttachementDlg.h"
#include "ui/tools/COutilsDlg.h"

namespace {

constexpr int RADIOS[] = {COutilsDlgAttachement::IDC_AUCUN,   COutilsDlgAttachement::IDC_CYLINDRIQUE,
                          COutilsDlgAttachement::IDC_CONIQUE, COutilsDlgAttachement::IDC_CACHE,
                          COutilsDlgAttachement::IDC_CAO_2D,  COutilsDlgAttachement::IDC_CAO_3D};

} // namespace

COutilsDlgAttachement::COutilsDlgAttachement() : COutilsDlgPageFormes(IDC_CADRE)
{
    AjouteForme(std::make_unique<CAttachementDlgConique>());
    AjouteForme(std::make_unique<CAttachementDlgCylindrique>());
}

BOOL COutilsDlgAttachement::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, 16, 0, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, 16, 9, 0},
                        {IDC_AUCUN, 2, 16, 2, 0},
                        {IDC_CYLINDRIQUE, 2, 16, 3, 0},
                        {IDC_CONIQUE, 2, 16, 4, 0},
                        {IDC_CACHE, 2, 16, 5, 0},
                        {IDC_CAO_2D, 2, 16, 6, 0},
                        {IDC_CAO_3D, 2, 16, 7, 0}});
    CreeSousDialogues();
    return TRUE;
}

NCOutil* COutilsDlgAttachement::GetAttachement()
{
    COutilsDlg* hote = GetHote();
    return hote ? hote->GetAttachementCourant() : nullptr;
}

void COutilsDlgAttachement::MetAJour()
{
    const NCOutil* attachement = GetAttachement();
    const int type = attachement ? attachement->GetType() : 0;
    switch (type) {
    case 0:
    case 32:
    case 52: AfficheType(type); break;
    case 53: AfficheType(11); break;
    // A holder of a kind this page does not edit leaves it as it was.
    default: break;
    }
}

void COutilsDlgAttachement::AfficheType(int type)
{
    switch (type) {
    case 11:
    case 53: AfficheForme(FORME_CAO_2D); break;
    case 32: {
        const auto* cylindre = dynamic_cast<const NCOutilCylindrique*>(GetAttachement());
        if (!cylindre || cylindre->GetType() != 32) return;
        AfficheForme(cylindre->IsChanfrein() ? FORME_CONIQUE : FORME_CYLINDRIQUE);
        break;
    }
    case 52: AfficheForme(FORME_CAO_3D); break;
    default: AfficheForme(0); break;
    }
}

void COutilsDlgAttachement::AfficheForme(UINT dialogue)
{
    for (int radio : RADIOS) CocheControle(*this, radio, false);
    int radio = 0;
    switch (dialogue) {
    case FORME_CONIQUE: radio = IDC_CONIQUE; break;
    case FORME_CYLINDRIQUE: radio = IDC_CYLINDRIQUE; break;
    case FORME_CAO_2D: radio = IDC_CAO_2D; break;
    case FORME_CAO_3D: radio = IDC_CAO_3D; break;
    case 0: radio = IDC_AUCUN; break;
    default: break;
    }
    if (radio) CocheControle(*this, radio, true);
    MontreSousDialogue(dialogue);
}

void COutilsDlgAttachement::ChangeType(int type, int drapeau)
{
    COutilsDlg* hote = GetHote();
    if (!hote) return;
    if (hote->ChangeAttachement(type) && type == 32)
        if (auto* cylindre = dynamic_cast<NCOutilCylindrique*>(hote->GetAttachementCourant());
            cylindre && cylindre->GetType() == 32)
            cylindre->SetChanfrein(drapeau != 0);
    hote->MetAJourLigne(0);
    AfficheType(type);
}

BOOL COutilsDlgAttachement::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        struct Choix {
            int radio, type, drapeau;
        };
        static constexpr Choix choix[] = {{IDC_AUCUN, 0, 0},
                                          {IDC_CYLINDRIQUE, 32, 0},
                                          {IDC_CONIQUE, 32, 1},
                                          {IDC_CAO_2D, 53, 1},
                                          {IDC_CAO_3D, 52, 1}};
        for (const Choix& c : choix)
            if (c.radio == id) {
                // A radio acts only when the click left it checked.
                if (IsCoche(*this, id)) ChangeType(c.type, c.drapeau);
                return TRUE;
            }
        if (id == IDC_CACHE) return TRUE;
    }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}
