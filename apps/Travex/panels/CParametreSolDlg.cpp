/*
 * Turns the machine's base by editing the fixed frame of the base entity's link. The fields and
 * their angle or direction mode belong to m_saisie; Applique reads them and passes the resulting
 * frame to PoseRepere, the one place that writes the link and the scene. Cancel sends the frame
 * saved by the constructor down the same path. An edge pick takes two steps: OnCommand starts it
 * in the view, and WindowProc receives the result as a message.
 */
#include "apps/Travex/panels/CParametreSolDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CDataExchange.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

CParametreSolDlg::CParametreSolDlg(NCMachine* machine, CWnd* parent)
    : NCPreTranslateDialog(IDD, parent), m_pMachine(machine), m_saisie(*this, 6114, 6117)
{
    // Without a machine or a base entity m_pBase stays null, and AfficheValeurs and PoseRepere
    // then do nothing.
    m_pBase = machine ? machine->GetEntiteBase() : nullptr;
    if (m_pBase) m_sauvegarde = m_pBase->GetLiaison().GetRepereFixe();
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexView* vue = document ? document->GetVue() : nullptr) m_pScene = &vue->GetSceneTravex();
}

void CParametreSolDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    m_saisie.Echange(pDX);
}

BOOL CParametreSolDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    m_pique.AttacheBitmap(SaisieDirection::IDC_PIQUE_ARETE, this, 262);
    m_inverse.AttacheBitmap(SaisieDirection::IDC_INVERSE, this, 261);
    SetWindowText(GetMessage(2, MsgSol::GROUPE, MsgSol::SOL, 0));
    EcritTextes(*this, {{6113, 2, MsgSol::GROUPE, MsgSol::NORMALE_SOL, 0},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    m_saisie.EcritLibelles();
    m_saisie.ModeAngle();
    AfficheValeurs();
    return TRUE;
}

void CParametreSolDlg::AfficheValeurs()
{
    if (!m_pBase) return;
    m_saisie.AfficheRepere(m_pBase->GetLiaison().GetRepereFixe());
    UpdateData(FALSE);
}

void CParametreSolDlg::PoseRepere(const NCRepere3D& repere)
{
    if (!m_pBase) return;
    // The new frame goes into the link and the scene's root before the state is rebuilt and the
    // objects and floor are placed; the redraw comes last so that it shows them all.
    m_pBase->GetLiaison().SetFixe(repere);
    if (m_pScene) m_pScene->SetRepereRacine(repere);
    ReconstruitEtatMachine();
    PlaceObjetsCourants();
    if (m_pScene) m_pScene->PlaceSol();
    RedessineVue();
}

void CParametreSolDlg::Applique()
{
    // If the fields cannot be read, the frame stays as it was.
    if (!UpdateData(TRUE)) return;
    m_saisie.ReduitAngles();
    // The reduced angles are written back, so the fields show the values that are applied.
    UpdateData(FALSE);
    PoseRepere(m_saisie.GetRepere());
}

BOOL CParametreSolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == EN_KILLFOCUS &&
        (id == SaisieDirection::IDC_V1 || id == SaisieDirection::IDC_V2 || id == SaisieDirection::IDC_V3)) {
        Applique();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        if (id == SaisieDirection::IDC_ANGLE || id == SaisieDirection::IDC_DIRECTION) {
            // The fields are applied while still in the mode they were typed in; AfficheValeurs
            // then rewrites them from the link in the new mode.
            Applique();
            if (id == SaisieDirection::IDC_ANGLE)
                m_saisie.ModeAngle();
            else
                m_saisie.ModeDirection();
            AfficheValeurs();
            return TRUE;
        }
        if (id == SaisieDirection::IDC_PIQUE_ARETE) {
            DocumentTravex* document = GetDocumentMachineCourant();
            // Keeps the view's answer to the request; WindowProc ignores a picked selection unless
            // it is set.
            if (TravexView* vue = document ? document->GetVue() : nullptr)
                m_bPique = vue->DebutSelection(CScene::SELECTION_ARETE, this);
            return TRUE;
        }
        // Other buttons are offered to m_saisie first; those it does not take, such as OK and
        // Cancel, go on to the base class.
        if (UpdateData(TRUE) && m_saisie.Commande(id)) {
            UpdateData(FALSE);
            Applique();
            return TRUE;
        }
    }
    return NCPreTranslateDialog::OnCommand(wParam, lParam);
}

BOOL CParametreSolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Typed text is read first, so a spin steps from what the fields show.
    UpdateData(TRUE);
    if (m_saisie.Spin(long(lParam))) {
        UpdateData(FALSE);
        Applique();
        *pResult = 0;
        return TRUE;
    }
    return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CParametreSolDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SELECTION_PIQUEE || !m_bPique) return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
    const auto* d = reinterpret_cast<const NCSelectionPiquee*>(lParam);
    // A selection of another type is answered but leaves the pick pending.
    if (!d || d->type != CScene::SELECTION_ARETE) return 1;
    m_bPique = false;
    // The normal runs from the first point to the second at unit length: (10,0,0) to (10,0,50)
    // gives (0,0,1).
    NCVecteur3D v = d->point2 - d->point;
    v.Normalise();
    m_saisie.SetValeurs(v);
    UpdateData(FALSE);
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexView* vue = document ? document->GetVue() : nullptr) vue->FinSelection();
    Applique();
    return 1;
}

// The frame is already applied. Destroying the window deletes this object, so no member may be
// used afterwards.
void CParametreSolDlg::OnOK() { DestroyWindow(); }

void CParametreSolDlg::OnCancel()
{
    // The frame must be restored first, because m_sauvegarde goes with the object when the window
    // is destroyed.
    PoseRepere(m_sauvegarde);
    DestroyWindow();
}

} // namespace travex
