// The placement, model, manual-frame and CAD-file sub-dialogs of the tool pages under the
// window layer's test display, each in a small host dialog that stands for the owning page:
// the placement's angles and direction moving a holder's frame, its spins and bad numbers;
// the manual frame written on OK and kept on Cancel; the model's frame list; the layers of
// the 3-D and 2-D CAD bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFormeDlg.h"
#include "ui/tools/CFraiseCAO2DDlg.h"
#include "ui/tools/CFraiseCAO3DDlg.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/tools/CModeleDlg.h"
#include "ui/tools/CRepereManuelDlg.h"
#include "ui/tools/tests/OutilsDlgEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Radians in one degree. The dialogs take degrees while the frames hold radians, so 90 typed is
// expected as about 1.5708.
constexpr float DEG = 0.017453292f;

// A popup that holds one sub-dialog at its top left, gives it an object as a tool page does,
// and counts the 1092 messages by reason and the refreshes asked of the host.
class HoteSousDialogue : public CDialog, public CPorteFormes {
public:
    // The manual-frame template is borrowed for the host's own window, while idd names the
    // template of the sub-dialog. The host keeps a reference to the sub-dialog, so each test
    // declares the sub-dialog first and it outlives the host.
    explicit HoteSousDialogue(CDialog& sousDialogue, UINT idd)
        : CDialog(CRepereManuelDlg::IDD, nullptr), m_sous(sousDialogue), m_nIdd(idd)
    {
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Created at this point because the host's own window exists by now and can serve as the
        // parent.
        m_sous.Create(m_nIdd, this);
        m_sous.ShowWindow(SW_SHOW);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CMiseEnPositionDlg::WM_OBJET_CHANGE) {
            // The reason indexes avis, so values from 3 up are dropped rather than counted past
            // the end of the array. The message stops here in both cases.
            if (wParam < 3) ++avis[wParam];
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
    // Null until a test sets objet, which it does before Execute so that the sub-dialog finds its
    // tool when it opens.
    NCOutil* GetObjetForme() override { return objet; }
    void ApresForme() override { ++apres; }
    // Indexed by the message's wParam. The placement tests expect their changes under 1, the
    // manual frame's answer is expected under 2.
    int avis[3] = {0, 0, 0};
    NCOutil* objet = nullptr;
    int apres = 0;

private:
    CDialog& m_sous;
    UINT m_nIdd;
};

// Adds two helpers to the tool dialog fixture, both working on a page through its control numbers.
class SousDialoguesOutilsTest : public OutilsDlgTest {
protected:
    // Plays one click on a spin by sending the notification an up-down control would send. No real
    // arrow is pressed, so the page itself has to work out the new value. The up arrow carries a
    // delta of -1, the down arrow +1.
    static void Pas(CWnd& page, int spin, bool monte)
    {
        NMUPDOWN nm{};
        nm.hdr.idFrom = UINT_PTR(spin);
        nm.hdr.code = UDN_DELTAPOS;
        nm.iDelta = monte ? -1 : 1;
        page.SendMessage(WM_NOTIFY, WPARAM(spin), LPARAM(&nm));
    }
    // The control must exist on the page, since the pointer from GetDlgItem is used directly.
    static bool Visible(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowVisible(); }
};

using P = CMiseEnPositionDlg;

} // namespace

TEST_F(SousDialoguesOutilsTest, ThePlacementMovesTheHolderFrameByAnglesAndByDirection)
{
    std::unique_ptr<NCOutil> attachement(CreeOutil(33, NCOutil::ROLE_Attachement));
    auto* statique = dynamic_cast<NCOutilStatic*>(attachement.get());
    ASSERT_NE(statique, nullptr);
    // A reference into the holder, not a copy: the dialog gets its address and writes there, so
    // each check below reads the holder's own frame.
    NCMiseEnPosition& mep = statique->GetMiseEnPosition();
    P placement(&mep);
    HoteSousDialogue hote(placement, P::IDD);
    Execute<HoteSousDialogue>(hote, [&](HoteSousDialogue& h) {
        placement.Charge(true);
        EXPECT_TRUE(Visible(placement, P::IDC_X));
        EXPECT_FALSE(Visible(placement, P::IDC_PLUS_X));
        EXPECT_TRUE(IsCoche(placement, P::IDC_ANGLES));
        // An angle about X of 90 degrees, then a position by its spin.
        Saisit(placement, P::IDC_A, "90");
        float a = 0.0f;
        // The angle comes back through the first argument; index 0 is the X axis.
        mep.GetRotation(a, 0);
        EXPECT_NEAR(a, 90.0f * DEG, 1e-5f);
        EXPECT_EQ(h.avis[1], 1);
        Pas(placement, P::IDC_SPIN_Y, true);
        // One click up moves the position by 10, from 0 to 10. The two clicks down that follow go
        // through 0 to -10.
        EXPECT_FLOAT_EQ(mep.GetTranslation(1), 10.0f);
        Pas(placement, P::IDC_SPIN_Y, false);
        Pas(placement, P::IDC_SPIN_Y, false);
        EXPECT_FLOAT_EQ(mep.GetTranslation(1), -10.0f);
        // One notice for the typed angle and one for each of the three spin clicks.
        EXPECT_EQ(h.avis[1], 4);
        // The direction shows the Z axis of that frame, its near-zero parts as 0.
        placement.CheckDlgButton(P::IDC_ANGLES, BST_UNCHECKED);
        placement.CheckDlgButton(P::IDC_DIRECTION, BST_CHECKED);
        Clique(placement, P::IDC_DIRECTION);
        EXPECT_FALSE(placement.IsModeAngles());
        EXPECT_TRUE(Visible(placement, P::IDC_PLUS_X));
        EXPECT_FALSE(Visible(placement, 1029));
        EXPECT_EQ(TexteControle(placement, P::IDC_A), CString("0"));
        // Turning (0, 0, 1) by 90 degrees about X gives (0, -1, 0). The cosine of a float 90
        // degrees is not exactly 0, so without rounding the third field would show a tiny figure
        // instead of "0".
        EXPECT_EQ(LitReel(TexteControle(placement, P::IDC_B)), -1.0f);
        EXPECT_EQ(TexteControle(placement, P::IDC_C), CString("0"));
        // +X turns the holder's Z axis onto X; its position stays.
        Clique(placement, P::IDC_PLUS_X);
        const NCVecteur3D z = mep.GetRepere().GetAxeZ();
        EXPECT_NEAR(z.x, 1.0f, 1e-5f);
        EXPECT_NEAR(z.y, 0.0f, 1e-5f);
        EXPECT_NEAR(z.z, 0.0f, 1e-5f);
        // Y still holds the -10 left by the spins, which shows that a new direction replaces the
        // rotation without touching the translation.
        EXPECT_FLOAT_EQ(mep.GetTranslation(1), -10.0f);
        // Two more notices than the 4 above, over the change to direction and the +X button.
        EXPECT_EQ(h.avis[1], 6);
        // A typed direction goes in as given, whatever its length.
        placement.SetDlgItemText(P::IDC_A, "0");
        // The first two fields are filled without being left. Leaving the third commits all three
        // together as (0, 0, -3), whose unit vector is (0, 0, -1).
        placement.SetDlgItemText(P::IDC_B, "0");
        Saisit(placement, P::IDC_C, "-3");
        EXPECT_NEAR(mep.GetRepere().GetAxeZ().z, -1.0f, 1e-5f);
    });
}

TEST_F(SousDialoguesOutilsTest, AFieldThatIsNoNumberOrANullDirectionWritesNothing)
{
    NCMiseEnPosition mep;
    // X starts at 5 rather than 0, so that a refused field written as 0 would show up.
    mep.SetTranslation(0, 5.0f);
    P placement(&mep);
    HoteSousDialogue hote(placement, P::IDD);
    Execute<HoteSousDialogue>(hote, [&](HoteSousDialogue& h) {
        placement.Charge(true);
        const size_t avant = m_boites.GetBoites().size();
        // Y receives a valid 7 before X is spoiled. The fields are committed as a group, so the
        // bad X must hold back the good Y as well, and Y stays at 0.
        placement.SetDlgItemText(P::IDC_Y, "7");
        Saisit(placement, P::IDC_X, "abc");
        // Exactly one message box for the bad number, counted from the size taken before it.
        EXPECT_EQ(m_boites.GetBoites().size(), avant + 1);
        EXPECT_FLOAT_EQ(mep.GetTranslation(0), 5.0f);
        EXPECT_FLOAT_EQ(mep.GetTranslation(1), 0.0f);
        // A refused entry must not tell the host that the object changed.
        EXPECT_EQ(h.avis[1], 0);
        // Puts a number back in X first; with "abc" still there, the null direction below would be
        // held back for the wrong reason.
        Saisit(placement, P::IDC_X, "6");
        placement.CheckDlgButton(P::IDC_DIRECTION, BST_CHECKED);
        Clique(placement, P::IDC_DIRECTION);
        const NCVecteur3D z = mep.GetRepere().GetAxeZ();
        // (0, 0, 0) has no direction to turn the Z axis to, so the axis read just before must
        // still be there afterwards.
        for (int id : {P::IDC_A, P::IDC_B, P::IDC_C}) placement.SetDlgItemText(id, "0");
        Saisit(placement, P::IDC_C, "0");
        EXPECT_NEAR(mep.GetRepere().GetAxeZ().z, z.z, 1e-6f);
        // Holders and extensions show only the orientation.
        placement.SetAffichePosition(false);
        // Run after the setting is changed so that the controls follow it; the angle fields must
        // stay in view while the position and its group go.
        placement.AfficheEtat();
        EXPECT_FALSE(Visible(placement, P::IDC_X));
        EXPECT_FALSE(Visible(placement, P::IDC_GROUPE_POSITION));
        EXPECT_TRUE(Visible(placement, P::IDC_A));
    });
}

TEST_F(SousDialoguesOutilsTest, TheManualFrameIsWrittenOnOkAndKeptOnCancel)
{
    // Each pass builds its own piece, so the values written by OK cannot be mistaken for values
    // kept by Cancel.
    for (const int bouton : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(bouton);
        NCPiece piece(3);
        piece.SetPlanReference(0);
        CRepereManuelDlg manuel(&piece, nullptr);
        // The lambda fills the open dialog, then the dialog is closed with the button given last,
        // which is also the result expected.
        const INT_PTR r = Execute<CRepereManuelDlg>(
            manuel,
            [](CRepereManuelDlg& d) {
                EXPECT_EQ(TexteControle(d, CRepereManuelDlg::IDC_ORIGINE_X), CString("0"));
                d.SetDlgItemText(CRepereManuelDlg::IDC_ORIGINE_Z, "12.5");
                d.SetDlgItemText(CRepereManuelDlg::IDC_ROTATION_Y, "30");
                // The position in the list is the value stored: entry 1 is read back as symmetry 1
                // after OK.
                ListeControle(d, CRepereManuelDlg::IDC_SYMETRIE)->SetCurSel(1);
            },
            bouton);
        EXPECT_EQ(r, bouton);
        const bool ok = bouton == IDOK;
        EXPECT_FLOAT_EQ(piece.GetTranslation().z, ok ? 12.5f : 0.0f);
        // 30 degrees typed are expected as about 0.5236 radians on axis 1, which is Y.
        EXPECT_NEAR(piece.GetRotation(1), ok ? 30.0f * DEG : 0.0f, 1e-6f);
        EXPECT_EQ(piece.GetSymetrie(), ok ? 1 : NCPiece::SANS_SYMETRIE);
        // A model without planes has only its manual frame.
        EXPECT_TRUE(piece.IsRepereParticulier());
    }
}

TEST_F(SousDialoguesOutilsTest, AModelWithoutPlanesListsOnlyTheManualFrameWhichOpensItsDialog)
{
    NCPiece piece(3);
    CModeleDlg modele;
    // The piece is bound before the window is created; MetAJour then shows it once the controls
    // exist.
    modele.SetPiece(&piece);
    HoteSousDialogue hote(modele, CModeleDlg::IDD);
    Execute<HoteSousDialogue>(hote, [&](HoteSousDialogue& h) {
        modele.MetAJour();
        EXPECT_TRUE(TexteControle(modele, CModeleDlg::IDC_FICHIER).IsEmpty());
        piece.SetNomFichier(demo->GetCheminComplet(REPERTOIRE_MODELES_OUTILS, "absent.stl"));
        modele.MetAJour();
        // The piece holds a full path, but the field shows just the file name at its end.
        EXPECT_EQ(TexteControle(modele, CModeleDlg::IDC_FICHIER), CString("absent.stl"));
        auto* reperes = dynamic_cast<CListBox*>(modele.GetDlgItem(CModeleDlg::IDC_REPERES));
        ASSERT_NE(reperes, nullptr);
        ASSERT_EQ(reperes->GetCount(), 1);
        CString texte;
        reperes->GetText(0, texte);
        // The sole entry carries the catalogue's text for the manual frame, so the list needs no
        // plane to be usable.
        EXPECT_EQ(texte, GetMessage(2, MsgPiece::GROUPE, MsgPiece::REPERE_MANUEL, 0));
        // The manual frame's dialog, answered with a new origin.
        QTimer::singleShot(0, [] {
            // This runs from a timer queued before the selection below, because that selection
            // returns when the manual-frame dialog has been closed. The wait is needed as the
            // timer may fire before the dialog is active and shown.
            ASSERT_TRUE(AttendQue([] {
                auto* d = dynamic_cast<CRepereManuelDlg*>(CWnd::GetActiveWindow());
                return d && d->IsWindowVisible();
            }));
            auto* d = dynamic_cast<CRepereManuelDlg*>(CWnd::GetActiveWindow());
            d->SetDlgItemText(CRepereManuelDlg::IDC_ORIGINE_X, "4");
            // Closes the nested dialog, which lets the pending selection message return to the
            // test.
            d->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        reperes->SetCurSel(0);
        // SetCurSel sends no notification to the parent, so the selection change is sent by hand
        // as a user's click would cause it.
        modele.SendMessage(WM_COMMAND, MAKEWPARAM(CModeleDlg::IDC_REPERES, LBN_SELCHANGE), 0);
        EXPECT_FLOAT_EQ(piece.GetTranslation().x, 4.0f);
        EXPECT_TRUE(piece.IsRepereParticulier());
        EXPECT_EQ(h.avis[2], 1);
    });
}

TEST_F(SousDialoguesOutilsTest, A3DBodyWithoutLayersTakesAllOfThem)
{
    std::unique_ptr<NCOutil> attachement(CreeOutil(52, NCOutil::ROLE_Attachement));
    auto* cao = dynamic_cast<NCOutilCAO3D*>(attachement.get());
    ASSERT_NE(cao, nullptr);
    // Starts with no layer selected, so each layer found selected below was selected by the click.
    cao->GetPiece().DeselectionneCouches();
    CFraiseCAO3DDlg corps(2);
    HoteSousDialogue hote(corps, CFraiseCAO3DDlg::IDD);
    hote.objet = cao;
    Execute<HoteSousDialogue>(hote, [&](HoteSousDialogue& h) {
        EXPECT_EQ(dynamic_cast<CListBox*>(corps.GetDlgItem(2163))->GetCount(), 0);
        Clique(corps, 2168);
        // Samples from both ends and the middle of the numbers 0 to 255 stand for the whole set.
        for (int c : {0, 1, 128, 255}) EXPECT_TRUE(cao->GetPiece().IsCoucheSelectionnee(c)) << c;
        // The host must be asked to refresh at least once; the exact number is left open.
        EXPECT_GE(h.apres, 1);
    });
}

TEST_F(SousDialoguesOutilsTest, A2DLayerBothCuttingAndNotIsRefusedWithItsMessage)
{
    std::unique_ptr<NCOutil> outil(CreeOutil(11, NCOutil::ROLE_Outil));
    auto* cao = dynamic_cast<NCOutilCAO2D*>(outil.get());
    ASSERT_NE(cao, nullptr);
    CFraiseCAO2DDlg dessin(0);
    HoteSousDialogue hote(dessin, CFraiseCAO2DDlg::IDD);
    hote.objet = cao;
    Execute<HoteSousDialogue>(hote, [&](HoteSousDialogue&) {
        auto* coupantes = dynamic_cast<CListBox*>(dessin.GetDlgItem(CFraiseCAO2DDlg::IDC_COUPANTES));
        auto* autres = dynamic_cast<CListBox*>(dessin.GetDlgItem(CFraiseCAO2DDlg::IDC_NON_COUPANTES));
        ASSERT_TRUE(coupantes && autres);
        // No drawing is loaded, so both lists are filled by hand with the same layers "1" and "2",
        // at positions 0 and 1.
        for (CListBox* l : {coupantes, autres})
            for (const char* c : {"1", "2"}) l->AddString(c);
        coupantes->SetSel(0, TRUE);
        autres->SetSel(0, TRUE);
        const size_t avant = m_boites.GetBoites().size();
        // Position 0 is selected in both lists, so layer 1 would be cutting and non-cutting at
        // once. The refusal comes with one message and leaves the tool's cutting list empty.
        EXPECT_FALSE(dessin.Applique(false));
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS, 0));
        EXPECT_EQ(cao->GetCouchesCoupantes().GetNombre(), 0u);
        // Apart, each list gives its layers and the axis chosen goes in.
        autres->SetSel(0, FALSE);
        // The layer number comes from the entry's text, not from its position: position 0 of the
        // first list gives layer 1, position 1 of the second gives layer 2.
        autres->SetSel(1, TRUE);
        ListeControle(dessin, CFraiseCAO2DDlg::IDC_AXE)->SetCurSel(2);
        EXPECT_TRUE(dessin.Applique(false));
        ASSERT_EQ(cao->GetCouchesCoupantes().GetNombre(), 1u);
        EXPECT_EQ(*cao->GetCouchesCoupantes().Element(0), 1);
        ASSERT_EQ(cao->GetCouchesNonCoupantes().GetNombre(), 1u);
        EXPECT_EQ(*cao->GetCouchesNonCoupantes().Element(0), 2);
        // The axis is stored as its position in the list.
        EXPECT_EQ(cao->GetAxeDefinition(), 2);
    });
    // Holders and extensions have no non-cutting layers.
    CFraiseCAO2DDlg porte(2);
    // No object is given to this host, so the dialog also has to open when GetObjetForme returns
    // null.
    HoteSousDialogue autreHote(porte, CFraiseCAO2DDlg::IDD);
    Execute<HoteSousDialogue>(autreHote, [&](HoteSousDialogue&) {
        EXPECT_FALSE(porte.GetDlgItem(CFraiseCAO2DDlg::IDC_NON_COUPANTES)->IsWindowVisible());
        EXPECT_TRUE(porte.GetDlgItem(CFraiseCAO2DDlg::IDC_COUPANTES)->IsWindowVisible());
    });
}
