/*
 * Binds the controls of the extension sub-dialogs to the properties of the extension. The
 * dimensions are given to CFormeDlg as a list of fields in each constructor; the turning form adds
 * the insert side and the section, which are radio pairs handled by its own overrides.
 */
#include "ui/tools/CRallongeDlg.h"

#include "platform/ui/WinMessages.h"
#include "services/messages/CMessage.h"
#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/tools/CAttachementDlg.h"

CRallongeDlgCylindrique::CRallongeDlgCylindrique()
    : CFormeDlg(IDD, &Est<NCOutilCylindrique>, ChampsCylindre(IDC_DIAMETRE1, IDC_DIAMETRE2, IDC_LONG1, IDC_LONG2))
{
}

// Edits the same class as the cylindrical form, through the same four dimensions; only the dialog
// and its control ids differ.
CRallongeDlgConique::CRallongeDlgConique()
    : CFormeDlg(IDD, &Est<NCOutilCylindrique>, ChampsCylindre(IDC_DIAMETRE1, IDC_DIAMETRE2, IDC_LONG1, IDC_LONG2))
{
}

namespace {

using R = NCOutilTourRallongeStandard;

} // namespace

// One class serves the left and right dialogs, so both templates must use the same control ids.
// Est<R> names the kind of part that the form accepts, and each entry ties a control to a getter
// and setter of that kind.
CRallongeDlgTour::CRallongeDlgTour(UINT idd)
    : CFormeDlg(idd, &Est<R>,
                {De<R>(IDC_LONG1, LONGUEUR, &R::GetLong1, &R::SetLong1),
                 De<R>(IDC_LONG2, LONGUEUR, &R::GetLong2, &R::SetLong2),
                 De<R>(IDC_DIAM1, LONGUEUR, &R::GetDiam1, &R::SetDiam1),
                 De<R>(IDC_DIAM2, LONGUEUR, &R::GetDiam2, &R::SetDiam2),
                 De<R>(IDC_BISEAU, LONGUEUR, &R::GetBiseau, &R::SetBiseau),
                 De<R>(IDC_DPX, LONGUEUR, &R::GetDpx, &R::SetDpx), De<R>(IDC_DPY, LONGUEUR, &R::GetDpy, &R::SetDpy)})
{
}

BOOL CRallongeDlgTour::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE_PLAQUETTE, 2, MsgInsertion::GROUPE, MsgInsertion::PLAQUETTE, 0},
                        {IDC_GROUPE_SECTION, 2, MsgInsertion::GROUPE, MsgInsertion::SECTION, 0},
                        {IDC_DEVANT, 2, MsgInsertion::GROUPE, MsgInsertion::DEVANT, 0},
                        {IDC_DERRIERE, 2, MsgInsertion::GROUPE, MsgInsertion::DERRIERE, 0}});
    return TRUE;
}

void CRallongeDlgTour::MetAJour()
{
    // Another kind of part, or none, leaves the radios as they are; the base class still refreshes
    // the dimension fields.
    if (const auto* rallonge = dynamic_cast<const R*>(GetOutil())) {
        CocheControle(*this, IDC_RONDE, rallonge->IsRond());
        CocheControle(*this, IDC_AUTRE_SECTION, !rallonge->IsRond());
        CocheControle(*this, IDC_DEVANT, rallonge->IsPositionDevant());
        CocheControle(*this, IDC_DERRIERE, !rallonge->IsPositionDevant());
    }
    CFormeDlg::MetAJour();
}

void CRallongeDlgTour::EcritSuite(NCOutil& objet)
{
    // This cast is not checked at run time, so the method must be given an
    // NCOutilTourRallongeStandard. One radio of each pair is read: with IDC_DEVANT unchecked, the
    // position is set to false.
    auto& rallonge = static_cast<R&>(objet);
    rallonge.SetPositionDevant(IsCoche(*this, IDC_DEVANT));
    rallonge.SetRond(IsCoche(*this, IDC_RONDE));
}

BOOL CRallongeDlgTour::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // These radios are not in the constructor's field list, so their clicks are caught here and
    // applied at once.
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_DEVANT || id == IDC_DERRIERE || id == IDC_RONDE || id == IDC_AUTRE_SECTION)) {
        Applique();
        return TRUE;
    }
    return CFormeDlg::OnCommand(wParam, lParam);
}
