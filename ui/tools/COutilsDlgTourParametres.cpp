/*
 * Shows and edits the turning tool's parameters, the X and Z gauges of its assembly and its
 * cutting-edge position. Both refresh methods call Courants first to obtain the current tool and
 * assembly, then fill their own share of the controls. Edits to the gauges and the grid are
 * handled here and go straight into the model; other commands pass to the milling parameters page.
 */
#include "ui/tools/COutilsDlgTourParametres.h"

#include "core/files/TexteValeurs.h"
#include "platform/ui/WinMessages.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilTournage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/tools/COutilsDlg.h"

namespace {

// The two tables are inverses, with radios counted row by row from the top left. Radio 0 gives ITN
// 2 and ITN 2 gives radio 0; the centre, radio 4, stands for ITN 0. A change to one table needs
// the matching change in the other.
constexpr int ITN_DE_RADIO[9] = {2, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::DETAILS, 0, 5, 3, 8, 4};
constexpr int RADIO_DE_ITN[9] = {4, 2, 0, 6, 8, 5, 1, 3, 7};

} // namespace

int COutilsDlgTourParametres::ItnDeRadio(int radio) { return radio >= 0 && radio < 9 ? ITN_DE_RADIO[radio] : -1; }

int COutilsDlgTourParametres::RadioDeItn(int itn) { return itn >= 0 && itn < 9 ? RADIO_DE_ITN[itn] : -1; }

BOOL COutilsDlgTourParametres::OnInitDialog()
{
    // Calls CDialog directly, which bypasses the milling page's own initialisation;
    // InitialiseCommun then sets up the part that both pages share.
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_COULEUR_DEFAUT, 2, MsgParametres::GROUPE, MsgParametres::DEFAUT, 0},
                        {2276, 2, MsgForme::GROUPE, MsgForme::JAUGE_X, 0},
                        {1856, 2, MsgForme::GROUPE, MsgForme::JAUGE_Z, 0},
                        {2278, 2, MsgForme::GROUPE, MsgForme::POSITION_BEC, 0}});
    InitialiseCommun();
    return TRUE;
}

// Relies on m_pOutil as left by Courants, so callers must have called that first. An ITN outside 0
// to 8 gives -1, which matches no radio and leaves the grid empty.
void COutilsDlgTourParametres::MetAJourItn()
{
    const auto* tour = dynamic_cast<const NCOutilTournage*>(m_pOutil);
    if (!tour) return;
    const int choisi = RadioDeItn(int(tour->GetItn()));
    for (int r = 0; r < 9; ++r) CocheControle(*this, IDC_ITN_PREMIER + r, r == choisi);
}

void COutilsDlgTourParametres::MetAJour()
{
    if (!Courants()) return;
    EcritSiDifferent(*this, IDC_AVANCE, TexteEntier(m_pOutil->GetAvance()));
    SelectionnePhase(m_pOutil->GetTypeTolerance());
    if (m_pOutil->GetFamille() == NCOutil::FAMILLE_Tournage) {
        EcritSiDifferent(*this, IDC_NUMERO, TexteEntier(int(m_pOutil->GetNum())));
        EcritSiDifferent(*this, IDC_POT, TexteEntier(int(m_pOutil->GetPot())));
        EcritSiDifferent(*this, IDC_REFERENCE, m_pOutil->GetReference());
    }
    MetAJourCouleur(true);
    MetAJourItn();
    MetAJourHote();
}

void COutilsDlgTourParametres::MetAJourJauges()
{
    if (!Courants()) return;
    SelectionnePhase(m_pOutil->GetTypeTolerance());
    MetAJourCouleur(false);
    const NCVecteur3D& jauge = m_pElement->GetLongueurSousBroche();
    EcritSiDifferent(*this, IDC_JAUGE_X, TexteReel(jauge.x));
    EcritSiDifferent(*this, IDC_JAUGE_Z, TexteReel(jauge.z));
    MetAJourItn();
}

BOOL COutilsDlgTourParametres::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_KILLFOCUS && (id == IDC_JAUGE_X || id == IDC_JAUGE_Z)) {
        if (!Courants()) return TRUE;
        // Both fields are read whichever one lost the focus, because the gauge is set as one
        // vector.
        const float x = LitReelSaisi(TexteControle(*this, IDC_JAUGE_X));
        const float z = LitReelSaisi(TexteControle(*this, IDC_JAUGE_Z));
        const NCVecteur3D& jauge = m_pElement->GetLongueurSousBroche();
        // A field left as shown keeps the gauge (Y included) as it is.
        if (TexteReel(jauge.x) == TexteControle(*this, IDC_JAUGE_X) &&
            TexteReel(jauge.z) == TexteControle(*this, IDC_JAUGE_Z) && jauge.y == 0.0f)
            return TRUE;
        // Y is written as 0, so a nonzero Y does not survive this call. The graphic objects are
        // placed again before the view is refreshed, so that it shows the new gauge.
        m_pElement->SetLongueurSousBroche(NCVecteur3D(x, 0.0f, z));
        m_pElement->PlaceObjetsGraphiques();
        if (COutilsDlg* hote = GetHote()) hote->MetAJourVue(0);
        return TRUE;
    }
    if (code == BN_CLICKED && id >= IDC_ITN_PREMIER && id <= IDC_ITN_DERNIER) {
        if (!IsCoche(*this, id)) return TRUE;
        for (int r = IDC_ITN_PREMIER; r <= IDC_ITN_DERNIER; ++r)
            if (r != id) CocheControle(*this, r, false);
        if (!Courants()) return TRUE;
        // The range test above keeps the index within 0 to 8, so -1 cannot reach the unsigned
        // cast. For example, id 2323 is radio 4 and sets ITN 0.
        if (auto* tour = dynamic_cast<NCOutilTournage*>(m_pOutil))
            tour->SetItn(unsigned(ItnDeRadio(id - IDC_ITN_PREMIER)));
        MetAJour();
        return TRUE;
    }
    return COutilsDlgParametres::OnCommand(wParam, lParam);
}
