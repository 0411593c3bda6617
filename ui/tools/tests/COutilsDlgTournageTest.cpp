// The turning pages of the tool-library dialog on the demo user's turning library, under the
// window layer's test display: an insert's dimensions typed on its shape sub-dialog (the
// profile rebuilt, OK saving what the library reads back), refused values shown back, the
// angle lists, the definition page's thickness sign, spins and shape buttons, and the
// parameters page's gauge and cutting-edge grid.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/files/TexteValeurs.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinControles.h"
#include "platform/win32/WinFile.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/kinds/NCOutilTourLosange.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRond.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/COutilsDlgDefinitionTournage.h"
#include "ui/tools/COutilsDlgTourParametres.h"
#include "services/filesystem/NCFileSystem.h"
#include "ui/tools/CTourCAO2DDlg.h"
#include "ui/tools/CTourFormeDlg.h"
#include "ui/tools/tests/OutilsDlgEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = COutilsDlg;
using T = COutilsDlgDefinitionTournage;
// Radians for one degree in single precision, so 90 * DEG gives about 1.570796. Angles are
// therefore compared with EXPECT_NEAR and a small tolerance rather than for equality.
constexpr float DEG = 0.017453292f;

// Fixture for the turning pages. It keeps the demo user and the scripted boxes of OutilsDlgTest
// and adds access to the displayed shape's sub-dialog, to the current tool as a turning tool, and
// to the spin notification. The test bodies work from inside the running modal dialog, through the
// steps given to Tournage.
class OutilsTournageTest : public OutilsDlgTest {
protected:
    void SetUp() override
    {
        // The base must run first: it finds the demo user that the next line needs, and it sets
        // chemin to the milling library, which is then replaced by the turning one.
        OutilsDlgTest::SetUp();
        chemin = demo->GetCheminComplet(REPERTOIRE_OUTILS, "tournage.lib");
    }
    // The dialog on the turning library, expanded, its steps given the turning definition
    // page.
    INT_PTR Tournage(const std::function<void(D&, T&)>& etapes, int bouton = IDCANCEL)
    {
        // A failed ASSERT in the steps returns from their lambda only. Execute then still sends
        // the closing button, so the modal loop ends and the test goes on to its result.
        return Outils(
            [&](D& d) {
                Clique(d, D::IDC_DETAILS);
                ASSERT_TRUE(d.GetJeu(D::JEU_TOURNAGE).IsWindowVisible());
                ASSERT_NE(d.GetPageDefinitionTournage(), nullptr);
                etapes(d, *d.GetPageDefinitionTournage());
            },
            bouton, "tournage.lib");
    }
    // Returns null when the displayed shape's sub-dialog is of another class, or when there is
    // none, so a non-null result also proves which shape the page shows. Call it again after a
    // shape button.
    template <class F>
    static F* Forme(T& page)
    {
        return dynamic_cast<F*>(page.GetSousDialogue(page.GetFormeAffichee()));
    }
    // Null when the current tool is not a turning tool. A shape button can put another tool in
    // place, so tests that press one read the current tool again afterwards.
    static NCOutilTournage* Tour(D& d) { return dynamic_cast<NCOutilTournage*>(d.GetOutilCourant()); }
    // Full x span of the tool's profile box, where LargeurProfil of the base takes maximum.x
    // alone. Without a profile it gives 0, so a comparison that expects growth fails instead of
    // reading a null pointer.
    static float Largeur(NCOutil* outil)
    {
        NCProfilEvolue* profil = outil->GetProfilOutil();
        if (!profil) return 0.0f;
        NCVecteur2D minimum, maximum;
        profil->GetBoite(minimum, maximum);
        return maximum.x - minimum.x;
    }
    // Sends the notification an up-down control sends before it moves. iPos stays 0 in the zeroed
    // structure, so the page has to work out the new value from its own field or tool.
    static void Pas(CWnd& page, int spin, bool monte)
    {
        NMUPDOWN nm{};
        nm.hdr.idFrom = UINT_PTR(spin);
        nm.hdr.code = UDN_DELTAPOS;
        // The sign is that of the control's delta: -1 asks for one step up in the shown value, as
        // from 89 to 90, and 1 for one step down.
        nm.iDelta = monte ? -1 : 1;
        page.SendMessage(WM_NOTIFY, WPARAM(spin), LPARAM(&nm));
    }
    static CString TexteAngle(CWnd& forme, int id) { return TexteControle(forme, id); }
};

} // namespace

TEST_F(OutilsTournageTest, AnEdgeTypedOnTheInsertRebuildsItsProfileAndOkSavesIt)
{
    // Queued before the dialog runs, for the box that comes up when OK closes a modified library.
    // The button is sent only after the steps have returned.
    m_boites.AjouteReponse(IDYES);
    const INT_PTR r = Tournage(
        [&](D& d, T& page) {
            auto* losange = Forme<CTourLosangeDlg>(page);
            ASSERT_NE(losange, nullptr);
            EXPECT_TRUE(IsCoche(page, 1342));
            EXPECT_EQ(TexteControle(*losange, CTourLosangeDlg::IDC_COTE), CString("20"));
            auto* angle = ListeControle(*losange, CTourLosangeDlg::IDC_ANGLE);
            ASSERT_NE(angle, nullptr);
            EXPECT_EQ(angle->GetCount(), 5);
            // Entry 3 is the angle of the insert as loaded; entry 0, chosen further down, is 35
            // degrees.
            EXPECT_EQ(angle->GetCurSel(), 3);
            const float avant = Largeur(d.GetOutilCourant());
            Saisit(*losange, CTourLosangeDlg::IDC_COTE, "30");
            EXPECT_FLOAT_EQ(static_cast<NCOutilTourLosange*>(d.GetOutilCourant())->GetCote(), 30.0f);
            // The edge goes from 20 to 30, a factor of 1.5. A profile left as it was would give a
            // factor of 1, so the 1.3 bound shows that the geometry was rebuilt and not just the
            // edge stored.
            EXPECT_GT(Largeur(d.GetOutilCourant()), avant * 1.3f);
            EXPECT_TRUE(d.GetLibrairie()->IsModifie());
            // The angle chosen from the list.
            angle->SetCurSel(0);
            // Selecting an entry by program sends no CBN_SELCHANGE, so the notification of a
            // user's choice is sent by hand.
            losange->SendMessage(WM_COMMAND, MAKEWPARAM(CTourLosangeDlg::IDC_ANGLE, CBN_SELCHANGE), 0);
            EXPECT_NEAR(static_cast<NCOutilTourLosange*>(d.GetOutilCourant())->GetAngle(), 35.0f * DEG, 1e-5f);
        },
        IDOK);
    EXPECT_EQ(r, IDOK);
    // The library is loaded again from disk into a new object, so the checks below see what OK
    // wrote and not what the dialog held in memory.
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    auto* outil = dynamic_cast<NCOutilTourLosange*>(relue->GetOutil(0));
    ASSERT_NE(outil, nullptr);
    EXPECT_FLOAT_EQ(outil->GetCote(), 30.0f);
    EXPECT_NEAR(outil->GetAngle(), 35.0f * DEG, 1e-5f);
    // The edits touch the edge and the angle; the reference must come through the save unchanged.
    EXPECT_EQ(outil->GetReference(), CString("CNMG 80"));
}

TEST_F(OutilsTournageTest, ARefusedNoseRadiusShowsTheKeptOneUnlessTheEdgeGrowsFirst)
{
    Tournage([&](D& d, T& page) {
        Clique(page, 1345);
        auto* para = Forme<CTourParalleloDlg>(page);
        ASSERT_NE(para, nullptr);
        auto* outil = dynamic_cast<NCOutilTourParall*>(d.GetOutilCourant());
        ASSERT_NE(outil, nullptr);
        // 20 x 15 at 90 degrees takes a nose radius up to 7.5.
        Saisit(*para, CTourParalleloDlg::IDC_RAYON_BOUT, "9");
        // Half of the shorter edge is the limit here: 15 / 2 = 7.5. The 9 is refused and the tool
        // keeps its 3.
        EXPECT_FLOAT_EQ(outil->GetRayonBout(), 3.0f);
        // The refused text must not stay in the field, or it would be read again at the next write
        // of the page.
        EXPECT_EQ(TexteControle(*para, CTourParalleloDlg::IDC_RAYON_BOUT), CString("3"));
        // Written in order, the second edge first makes room for it.
        para->SetDlgItemText(CTourParalleloDlg::IDC_COTE2, "20");
        Saisit(*para, CTourParalleloDlg::IDC_RAYON_BOUT, "9");
        EXPECT_FLOAT_EQ(outil->GetCote2(), 20.0f);
        EXPECT_FLOAT_EQ(outil->GetRayonBout(), 9.0f);
        // Clique sends the command without moving any check mark, so the page itself has to move
        // the mark from 1342 to 1345.
        EXPECT_FALSE(IsCoche(page, 1342));
        EXPECT_TRUE(IsCoche(page, 1345));
    });
}

TEST_F(OutilsTournageTest, TheAngleListTakesTypedAnglesAndFallsBackOutsideTheHalfTurn)
{
    Tournage([&](D& d, T& page) {
        Clique(page, 1345);
        auto* para = Forme<CTourParalleloDlg>(page);
        ASSERT_NE(para, nullptr);
        auto* outil = dynamic_cast<NCOutilTourParall*>(d.GetOutilCourant());
        // entree is the expected list selection, -1 (CB_ERR) when the angle is accepted without
        // matching an entry. The cases run in order on one tool: 200 follows 60, so the 55
        // expected there is the fallback to entry 0 and not the previous angle kept.
        const struct {
            const char* saisi;
            float degres;
            int entree;
        } cas[] = {{"82", 82.0f, -1}, {"60", 60.0f, -1}, {"200", 55.0f, 0}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.saisi);
            para->SetDlgItemText(CTourParalleloDlg::IDC_ANGLE, c.saisi);
            // A combo box reports its loss of focus with CBN_KILLFOCUS, so Saisit, which sends
            // EN_KILLFOCUS, does not serve here.
            para->SendMessage(WM_COMMAND, MAKEWPARAM(CTourParalleloDlg::IDC_ANGLE, CBN_KILLFOCUS), 0);
            EXPECT_NEAR(outil->GetAngle(), c.degres * DEG, 1e-5f);
            EXPECT_EQ(ListeControle(*para, CTourParalleloDlg::IDC_ANGLE)->GetCurSel(), c.entree);
        }
        // An angle out of the list stays through the writes of the other fields.
        Saisit(*para, CTourParalleloDlg::IDC_COTE1, "25");
        EXPECT_NEAR(outil->GetAngle(), 55.0f * DEG, 1e-5f);
        // The angle gets no kill-focus of its own. The tool still holds 55 at this point, so the
        // 60 found after the edge is left can only come from the text of the angle field.
        para->SetDlgItemText(CTourParalleloDlg::IDC_ANGLE, "60");
        Saisit(*para, CTourParalleloDlg::IDC_COTE1, "26");
        EXPECT_NEAR(outil->GetAngle(), 60.0f * DEG, 1e-5f);
        EXPECT_EQ(TexteAngle(*para, CTourParalleloDlg::IDC_ANGLE), CString("60"));
    });
}

TEST_F(OutilsTournageTest, TheBehindSideNegatesTheShownThicknessOnly)
{
    Tournage([&](D& d, T& page) {
        NCOutilTournage* tour = Tour(d);
        ASSERT_NE(tour, nullptr);
        EXPECT_TRUE(IsCoche(page, T::IDC_AVANT));
        // A real click moves the check marks before the command arrives. Clique sends the command
        // alone, so both radios are set by hand first.
        page.CheckDlgButton(T::IDC_AVANT, BST_UNCHECKED);
        page.CheckDlgButton(T::IDC_DERRIERE, BST_CHECKED);
        Clique(page, T::IDC_DERRIERE);
        EXPECT_TRUE(tour->IsVueInverse());
        // The minus sign belongs to the display: with the reversed view, a stored 3 shows as -3
        // and the tool's own thickness stays positive.
        EXPECT_EQ(TexteControle(page, T::IDC_EPAISSEUR), CString("-3"));
        EXPECT_FLOAT_EQ(tour->GetEpaisseur(), 3.0f);
        // Leaving the field as shown keeps 3; typing -4 stores 4.
        Saisit(page, T::IDC_EPAISSEUR, "-3");
        // The shown -3 is read back with its sign removed. Without that, merely leaving the field
        // would change the tool.
        EXPECT_FLOAT_EQ(tour->GetEpaisseur(), 3.0f);
        Saisit(page, T::IDC_EPAISSEUR, "-4");
        EXPECT_FLOAT_EQ(tour->GetEpaisseur(), 4.0f);
        EXPECT_EQ(TexteControle(page, T::IDC_EPAISSEUR), CString("-4"));
        // The thickness never steps below 0 but may step up from a negative display.
        Pas(page, T::IDC_SPIN_EPAISSEUR, false);
        // One step down from the shown -4 would be -5; it is refused and the stored 4 stays.
        EXPECT_FLOAT_EQ(tour->GetEpaisseur(), 4.0f);
        Pas(page, T::IDC_SPIN_EPAISSEUR, true);
        // One step up takes the shown -4 to -3, which is stored as 3: while the view is reversed,
        // stepping up makes the insert thinner.
        EXPECT_FLOAT_EQ(tour->GetEpaisseur(), 3.0f);
        // Angles are typed in degrees and stored in radians.
        Saisit(page, T::IDC_ORIENTATION, "15");
        EXPECT_NEAR(tour->GetOrientation(), 15.0f * DEG, 1e-6f);
    });
}

TEST_F(OutilsTournageTest, TheAngleSpinsStopAtTheirLimits)
{
    // Each row types a start value, makes one step of a degree and gives the degrees expected
    // afterwards. Rows that start on a limit (90, -90, 45, -45) must stay there, rows one degree
    // inside must reach it, and the orientation passes 200 without stopping.
    const struct {
        int spin, edit;
        const char* depart;
        bool monte;
        float attendu;
    } cas[] = {
        {T::IDC_SPIN_DEPOUILLE, T::IDC_DEPOUILLE, "89", true, 90.0f},
        {T::IDC_SPIN_DEPOUILLE, T::IDC_DEPOUILLE, "90", true, 90.0f},
        {T::IDC_SPIN_DEPOUILLE, T::IDC_DEPOUILLE, "-90", false, -90.0f},
        {T::IDC_SPIN_CAPTO_X, T::IDC_CAPTO_X, "45", true, 45.0f},
        {T::IDC_SPIN_CAPTO_Z, T::IDC_CAPTO_Z, "-44", false, -45.0f},
        {T::IDC_SPIN_CAPTO_Z, T::IDC_CAPTO_Z, "-45", false, -45.0f},
        {T::IDC_SPIN_ORIENTATION, T::IDC_ORIENTATION, "200", true, 201.0f},
    };
    Tournage([&](D& d, T& page) {
        NCOutilTournage* tour = Tour(d);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.spin * 1000 + int(c.attendu));
            // Saisit leaves the field, so the start value is already in the tool before the spin
            // steps from it.
            Saisit(page, c.edit, c.depart);
            Pas(page, c.spin, c.monte);
            // The result is read from the tool, in radians, and not from the field's text; the
            // edit id picks the matching getter.
            const float radians = c.edit == T::IDC_DEPOUILLE ? tour->GetDepouille()
                                  : c.edit == T::IDC_CAPTO_X ? tour->GetCaptoX()
                                  : c.edit == T::IDC_CAPTO_Z ? tour->GetCaptoZ()
                                                             : tour->GetOrientation();
            EXPECT_NEAR(radians, c.attendu * DEG, 1e-5f);
        }
    });
}

TEST_F(OutilsTournageTest, ShapeButtonsTakeTheReferenceTemplateOrANewInsert)
{
    Tournage([&](D& d, T& page) {
        // A reference parallelogram with a holder.
        NCOutilLib* reference = d.GetLibrairieReference();
        NCOutilLibElement* modele = reference->AjouteOutil(CreeOutil(51, 0));
        ASSERT_NE(modele, nullptr);
        modele->SetAttachement(CreeOutil(33, NCOutil::ROLE_Attachement));
        // A reference unlike the tool's own, so the check after the shape button can tell whether
        // the template's text or the old tool's was kept.
        modele->GetOutil()->SetReference("MODELE");
        NCOutil* ancien = d.GetOutilCourant();
        EXPECT_EQ(ancien->GetReference(), CString("CNMG 80"));
        // The button of the shape the tool has changes nothing.
        Clique(page, 1342);
        // The same pointer, not just an equal tool: pressing the current shape must not replace
        // the insert. The pointer is not used again once another shape has been chosen.
        EXPECT_EQ(d.GetOutilCourant(), ancien);

        Clique(page, 1345);
        NCOutil* para = d.GetOutilCourant();
        ASSERT_NE(para, nullptr);
        EXPECT_EQ(para->GetType(), 51);
        // The holder comes along with the template, while the reference and the number checked
        // next are those of the replaced tool.
        EXPECT_NE(d.GetElementCourant()->GetAttachement(), nullptr);
        EXPECT_EQ(para->GetReference(), CString("CNMG 80"));
        EXPECT_EQ(para->GetNum(), 1u);
        EXPECT_NE(Forme<CTourParalleloDlg>(page), nullptr);

        // Without a template, a new round insert: its orientation is not edited, and a new
        // diameter sets the nose radius to half of it.
        Clique(page, 1356);
        auto* rond = dynamic_cast<NCOutilTourRond*>(d.GetOutilCourant());
        ASSERT_NE(rond, nullptr);
        EXPECT_EQ(rond->GetReference(), CString("CNMG 80"));
        EXPECT_FALSE(IsActif(page, T::IDC_ORIENTATION));
        EXPECT_TRUE(TexteControle(page, T::IDC_ORIENTATION).IsEmpty());
        auto* forme = Forme<CTourRondDlg>(page);
        ASSERT_NE(forme, nullptr);
        Saisit(*forme, CTourRondDlg::IDC_DIAMETRE, "10");
        EXPECT_FLOAT_EQ(rond->GetDiametre(), 10.0f);
        // Half of the typed 10, without the radius having been typed.
        EXPECT_FLOAT_EQ(rond->GetRayonBout(), 5.0f);
        // The row in the tool list must follow the change of shape too; column 2 holds the type's
        // name.
        EXPECT_EQ(d.GetListe().GetItemText(0, 2), CatalogueMessages.GetMessageTexte(rond->GetCleNomType()));
    });
}

TEST_F(OutilsTournageTest, AnOldRhombicCodeShowsTheRhombicInsertAndBecomesTheCurrentCode)
{
    Tournage([&](D& d, T& page) {
        // Only the code changes; the object stays a rhombic insert, which is why the casts to
        // NCOutilTourLosange below hold. MetAJour then has to show the right shape and turn 17
        // into 50.
        d.GetOutilCourant()->SetType(17);
        page.MetAJour();
        EXPECT_NE(Forme<CTourLosangeDlg>(page), nullptr);
        EXPECT_EQ(d.GetOutilCourant()->GetType(), 50);
        // An angle out of the list shows in the edit part with no entry selected.
        auto* losange = Forme<CTourLosangeDlg>(page);
        // The angle is set on the tool behind the dialog's back, so the list has to be refreshed
        // by hand before it is checked.
        static_cast<NCOutilTourLosange*>(d.GetOutilCourant())->SetAngleValide(40.0f * DEG);
        losange->SelectionneAngle();
        EXPECT_EQ(ListeControle(*losange, CTourLosangeDlg::IDC_ANGLE)->GetCurSel(), CB_ERR);
        EXPECT_EQ(TexteControle(*losange, CTourLosangeDlg::IDC_ANGLE), CString("40"));
        Saisit(*losange, CTourLosangeDlg::IDC_COTE, "22");
        // Typing the edge writes the angle as well. With no entry selected, it must be taken from
        // the edit part, 40, and not from the list.
        EXPECT_NEAR(static_cast<NCOutilTourLosange*>(d.GetOutilCourant())->GetAngle(), 40.0f * DEG, 1e-5f);
    });
}

TEST_F(OutilsTournageTest, TheOrientationOfAnUnreadableCadInsertShowsItsMessageAndIsKept)
{
    Tournage([&](D& d, T& page) {
        Clique(page, 1365);
        auto* cao = dynamic_cast<NCOutilTourCAO2D*>(d.GetOutilCourant());
        ASSERT_NE(cao, nullptr);
        cao->SetNomFichier("absent.dxf");
        // Counted after the switch to the CAD shape, so that only boxes raised by the orientation
        // count. The named file does not exist, and the profile cannot be read from it.
        const size_t avant = m_boites.GetBoites().size();
        Saisit(page, T::IDC_ORIENTATION, "30");
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  GetMessage(2, MsgFichierSource::GROUPE, MsgFichierSource::COUCHE_NE_PEUT_PAS,
                             MsgFichierSource::PROFIL_OUTIL_CAO_2D));
        // The failed reading of the file does not undo the typed value.
        EXPECT_NEAR(cao->GetOrientation(), 30.0f * DEG, 1e-5f);
    });
}

TEST_F(OutilsTournageTest, TheParametersPageMapsTheEdgeGridAndWritesTheGaugeWithoutY)
{
    Tournage([&](D& d, T&) {
        COutilsDlgTourParametres* param = d.GetPageParametresTournage();
        ASSERT_NE(param, nullptr);
        // The steps never bring the parameters page's tab to the front, so its window has to exist
        // already for the messages below to reach it.
        ASSERT_TRUE(param->m_hWnd);
        NCOutilTournage* tour = Tour(d);
        // Each grid place stands for the ITN of the table, not for its position.
        const int itn[9] = {2, 6, 1, 7, 0, 5, 3, 8, 4};
        // Place r is the button IDC_ITN_PREMIER + r, and the table gives the number it must store:
        // place 0 stores 2, place 4 stores 0. Checking a button by program leaves the others as
        // they are, so the inner loop proves that the page clears the previous one.
        for (int r = 0; r < 9; ++r) {
            SCOPED_TRACE(r);
            const int id = COutilsDlgTourParametres::IDC_ITN_PREMIER + r;
            param->CheckDlgButton(id, BST_CHECKED);
            Clique(*param, id);
            EXPECT_EQ(int(tour->GetItn()), itn[r]);
            for (int k = 0; k < 9; ++k)
                EXPECT_EQ(IsCoche(*param, COutilsDlgTourParametres::IDC_ITN_PREMIER + k), k == r);
        }
        NCOutilLibElement* element = d.GetElementCourant();
        // The y of 7 is there to be lost: the page edits x and z only, and writing them must bring
        // y to 0.
        element->SetLongueurSousBroche(NCVecteur3D(1.0f, 7.0f, 2.0f));
        // Set without a kill-focus; leaving the Z field on the next line writes both coordinates.
        param->SetDlgItemText(COutilsDlgTourParametres::IDC_JAUGE_X, "12.5");
        Saisit(*param, COutilsDlgTourParametres::IDC_JAUGE_Z, "-40");
        EXPECT_FLOAT_EQ(element->GetLongueurSousBroche().x, 12.5f);
        EXPECT_FLOAT_EQ(element->GetLongueurSousBroche().y, 0.0f);
        EXPECT_FLOAT_EQ(element->GetLongueurSousBroche().z, -40.0f);
        // The numbers edited here show in the tool list's row.
        Saisit(*param, COutilsDlgTourParametres::IDC_NUMERO, "7");
        EXPECT_EQ(tour->GetNum(), 7u);
        EXPECT_EQ(d.GetListe().GetItemText(0, 0), CString("7"));
    });
}

TEST_F(OutilsTournageTest, TheCadInsertSubDialogTellsItsFilesApartAndACancelledBrowseForgetsTheFile)
{
    // The extension is compared with its case and needs its dot: "p.ncp" is a profile, but "p.NCP"
    // and a bare "ncp" both count as CAD files.
    const struct {
        const char* nom;
        int genre;
    } cas[] = {{"p.ncp", CTourCAO2DDlg::FICHIER_PROFIL},
               {"p.too", CTourCAO2DDlg::FICHIER_POINTS},
               {"p.NCP", CTourCAO2DDlg::FICHIER_CAO},
               {"p.dxf", CTourCAO2DDlg::FICHIER_CAO},
               {"ncp", CTourCAO2DDlg::FICHIER_CAO}};
    for (const auto& c : cas) EXPECT_EQ(CTourCAO2DDlg::GetGenreFichier(c.nom), c.genre) << c.nom;
    Tournage([&](D& d, T& page) {
        Clique(page, 1365);
        auto* cao = Forme<CTourCAO2DDlg>(page);
        ASSERT_NE(cao, nullptr);
        EXPECT_TRUE(IsCoche(page, 1365));
        auto* outil = dynamic_cast<NCOutilTourCAO2D*>(d.GetOutilCourant());
        // A profile file has no layers: the list and the apply button are off, the type stays.
        outil->SetNomFichier("profil.ncp");
        // The name was given to the tool directly, so the sub-dialog has to be told to show it and
        // to set its controls again.
        cao->MetAJour();
        EXPECT_EQ(TexteControle(*cao, CTourCAO2DDlg::IDC_FICHIER), CString("profil.ncp"));
        EXPECT_FALSE(IsActif(*cao, CTourCAO2DDlg::IDC_COUCHES));
        EXPECT_FALSE(IsActif(*cao, CTourCAO2DDlg::IDC_APPLIQUER));
        EXPECT_EQ(outil->GetType(), 26);
        // The file dialog cancelled: no file, and the file could not be loaded.
        m_boites.AjouteFichier("");
        // Serves as a count and as an index: the first box raised by the browse is the one at
        // position avant. More may follow, hence ASSERT_GT rather than an exact number.
        const size_t avant = m_boites.GetBoites().size();
        Clique(*cao, CTourCAO2DDlg::IDC_PARCOURIR);
        EXPECT_TRUE(outil->GetNomFichier().IsEmpty());
        ASSERT_GT(m_boites.GetBoites().size(), avant);
        EXPECT_EQ(m_boites.GetBoites()[avant].texte, GetMessage(2, MsgFichierSourceLancerKalvex::GROUPE,
                                                                MsgFichierSourceLancerKalvex::FICHIER_PAS_PU_ETRE, 0));
    });
}

TEST_F(OutilsTournageTest, TheProfileEditorStartsOnANewProfileOrSaysItCannotStart)
{
    Tournage([&](D& d, T& page) {
        Clique(page, 1365);
        auto* cao = Forme<CTourCAO2DDlg>(page);
        ASSERT_NE(cao, nullptr);
        auto* outil = dynamic_cast<NCOutilTourCAO2D*>(d.GetOutilCourant());
        const size_t avant = m_boites.GetBoites().size();
        Clique(*cao, CTourCAO2DDlg::IDC_EDITEUR);
        // A tool without a file gets an empty new profile in the tool-library folder.
        EXPECT_EQ(outil->GetNomFichier(), CString("new.ncp"));
        EXPECT_TRUE(NCFileSystem().Existe(demo->GetCheminComplet(REPERTOIRE_OUTILS, "new.ncp")));
        const std::vector<std::string> arguments = cao->GetArgumentsEditeur();
        // Fatal, because the next lines index the vector; the user's name comes at 1 and "EXT" at
        // 2.
        ASSERT_EQ(arguments.size(), 3u);
        EXPECT_EQ(arguments[1], "demo");
        EXPECT_EQ(arguments[2], "EXT");
        // The editor is not installed beside the programs here: the warning names it.
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
        // Find returns -1 when the text is absent, so 0 or more means that the box contains it.
        EXPECT_GE(m_boites.GetBoites().back().texte.Find("Kalvex8"), 0);
        EXPECT_GE(m_boites.GetBoites().back().texte.Find(GetMessage(
                      3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                      MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME)),
                  0);
    });
}

TEST_F(OutilsTournageTest, ANewProfileFromBeforeIsOpenedNotOverwritten)
{
    Tournage([&](D& d, T& page) {
        Clique(page, 1365);
        auto* cao = Forme<CTourCAO2DDlg>(page);
        ASSERT_NE(cao, nullptr);
        auto* outil = dynamic_cast<NCOutilTourCAO2D*>(d.GetOutilCourant());
        ASSERT_NE(outil, nullptr);
        // A profile the user drew before under the default name.
        const std::string hote = CheminHote(demo->GetCheminComplet(REPERTOIRE_OUTILS, "new.ncp").c_str()).c_str();
        const std::string avant = "un profil dessine avant\n";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the editor button looks for the file.
        std::ofstream(hote) << avant;
        Clique(*cao, CTourCAO2DDlg::IDC_EDITEUR);
        EXPECT_EQ(outil->GetNomFichier(), CString("new.ncp"));
        std::ifstream f(hote);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::string apres((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The text is no real profile and needs not be one: what counts is that it comes back byte
        // for byte while the tool takes the name new.ncp.
        EXPECT_EQ(apres, avant);
    });
}
