// The pages of the parts around the cutter, in the tool-library dialog on the demo user's
// sample libraries: a holder chosen and dimensioned, its values refused or kept, saved and
// read back from the ".lib" file; the turning holder's predefined kinds and rotations; the
// milling and turning extensions; the accessory; the probe and fixed-tool pages.
#include <gtest/gtest.h>

#include "tools/kinds/NCOutilCylindrique.h"
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/ControlesSimulation.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "ui/tools/CAttachementDlg.h"
#include "ui/tools/CFraiseCAO2DDlg.h"
#include "ui/tools/CFraiseCAO3DDlg.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/tools/CModeleDlg.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/tools/COutilsDlgAccessoire.h"
#include "ui/tools/COutilsDlgAttachement.h"
#include "ui/tools/COutilsDlgAttachementTournage.h"
#include "ui/tools/COutilsDlgAutresParametres.h"
#include "ui/tools/COutilsDlgDefinitionAutres.h"
#include "ui/tools/COutilsDlgParametres.h"
#include "ui/tools/COutilsDlgRallonge.h"
#include "ui/tools/COutilsDlgRallongeTournage.h"
#include "ui/tools/CRallongeDlg.h"
#include "ui/tools/tests/OutilsDlgEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = COutilsDlg;
using A = COutilsDlgAttachement;
using T = COutilsDlgAttachementTournage;
using R = COutilsDlgRallonge;
using RT = COutilsDlgRallongeTournage;
using AC = COutilsDlgAccessoire;
using DA = COutilsDlgDefinitionAutres;
using PA = COutilsDlgAutresParametres;

// Types into an edit as a user does (the edit marked modified) and leaves it.
void Tape(CWnd& page, int id, const char* texte)
{
    // Setting the text clears the edit's modified mark, so the mark is set after it. Leaving the
    // field then commits the text; in the other order a page that looks at the mark would take the
    // field for untouched.
    page.SetDlgItemText(id, texte);
    page.SendDlgItemMessage(id, EM_SETMODIFY, TRUE);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(page.GetDlgItem(id)->m_hWnd));
}

// Gives null for a part of another class and for no part at all, so one ASSERT_NE in the callers
// covers both.
NCOutilCylindrique* Cylindre(NCOutil* partie) { return dynamic_cast<NCOutilCylindrique*>(partie); }

} // namespace

// Follows one holder from the radio button through the element, the list and the form, then
// through the file. The first half checks the objects in memory, the second a library loaded
// afresh.
TEST_F(OutilsDlgTest, AHolderChosenAndDimensionedIsSavedByOkAndReadBack)
{
    NCScriptBoites boites;
    // The answer is queued before the dialog opens, because the question comes while OK is closing
    // it and nobody is there to reply.
    boites.AjouteReponse(IDYES);
    const INT_PTR r = Outils(
        [&](D& d) {
            // The pages of the parts belong to the detailed view, so the tests open it before
            // using them.
            Clique(d, D::IDC_DETAILS);
            A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
            EXPECT_TRUE(IsCoche(page, A::IDC_AUCUN));
            // 0 is the value for no form shown.
            EXPECT_EQ(page.GetFormeAffichee(), 0u);

            Choisit(page, A::IDC_CYLINDRIQUE);
            // The radio button creates the holder at once with its starting dimensions; no further
            // confirmation is needed.
            NCOutilCylindrique* cylindre = Cylindre(d.GetElementCourant()->GetAttachement());
            ASSERT_NE(cylindre, nullptr);
            EXPECT_FALSE(cylindre->IsChanfrein());
            EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CYLINDRIQUE));
            EXPECT_TRUE(IsCoche(page, A::IDC_CYLINDRIQUE));
            EXPECT_FALSE(IsCoche(page, A::IDC_AUCUN));
            // Column 4 of the list describes the holder and must follow the choice without a
            // reload. Row 0 is the current element.
            EXPECT_EQ(d.GetListe().GetItemText(0, 4),
                      GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::CYLINDRIQUE, 0));

            CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
            using F = CAttachementDlgCylindrique;
            // The diameters show twice the stored radii.
            EXPECT_EQ(TexteControle(forme, F::IDC_DIAMETRE1), CString("80"));
            // The starting radii of 40 and 20 appear as 80 and 40.
            EXPECT_EQ(TexteControle(forme, F::IDC_DIAMETRE2), CString("40"));
            Saisit(forme, F::IDC_DIAMETRE1, "60");
            Saisit(forme, F::IDC_LONG1, "55");
            // A diameter is halved on its way in: 60 typed gives a radius of 30.
            EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 30.0f);
            // The total is the sum of both lengths: the 55 typed plus the lower length of 20 left
            // as it was.
            EXPECT_FLOAT_EQ(cylindre->GetLongueurTotale(), 75.0f);
            // This mark is what makes OK ask its question, so the one box counted below depends on
            // it.
            EXPECT_TRUE(d.GetLibrairie()->IsModifie());
        },
        IDOK);
    // OK asks whether to save the modified library; Yes writes it.
    EXPECT_EQ(r, IDOK);
    // Exactly one box: the save question, without any error beside it.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    // Loads the file into a new library, so the values checked come from what was written and not
    // from the objects of the closed dialog.
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    NCOutilCylindrique* cylindre = Cylindre(relue->GetAttachement(0));
    ASSERT_NE(cylindre, nullptr);
    EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 30.0f);
    // The second radius and the lower length were not typed. They must come back from the file
    // with their starting values.
    EXPECT_FLOAT_EQ(cylindre->GetRayon2(), 20.0f);
    EXPECT_FLOAT_EQ(cylindre->GetLong1(), 55.0f);
    EXPECT_FLOAT_EQ(cylindre->GetLong2(), 20.0f);
    // The second element had no holder and must not have gained one from the change to the first.
    EXPECT_EQ(relue->GetAttachement(1), nullptr);
}

// Checks for each CAD choice that the right sub-dialog shows, in the mode of the page that owns
// it, and that the placement follows the 3-D body and not the 2-D one.
TEST_F(OutilsDlgTest, TheCadRadiosShowTheCadSubDialogsOfTheHolderAndExtensionPages)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        Choisit(page, A::IDC_CAO_3D);
        ASSERT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CAO_3D));
        auto* cao3d = dynamic_cast<CFraiseCAO3DDlg*>(page.GetSousDialogue(A::FORME_CAO_3D));
        ASSERT_NE(cao3d, nullptr);
        // The mode tells the shared sub-dialog whose body it edits: 2 on the holder page, 1 on the
        // extension page.
        EXPECT_EQ(cao3d->GetMode(), 2);
        EXPECT_TRUE(cao3d->IsWindowVisible());
        // The frame for the drawings gives up its place to the sub-dialog.
        EXPECT_FALSE(page.GetDlgItem(A::IDC_CADRE)->IsWindowVisible());
        // A file name typed into the sub-dialog reaches the holder.
        auto* porte = dynamic_cast<NCOutilCAO3D*>(d.GetElementCourant()->GetAttachement());
        ASSERT_NE(porte, nullptr);
        Tape(*cao3d, cao3d->GetIds().fichier, "porte.stl");
        // The stored name may carry a directory in front, so the test looks for the file name
        // inside it.
        EXPECT_NE(porte->GetNomFichierCAO().Find("porte.stl"), -1);
        // Its orientation shows beside it, bound to the holder's placement.
        EXPECT_TRUE(page.GetPlacement().IsWindowVisible());
        // Compares addresses: the page must edit the holder's own placement, not another one with
        // equal values.
        EXPECT_EQ(page.GetPlacement().GetMiseEnPosition(), &porte->GetMiseEnPosition());

        // One row per choice, with the mode expected of its sub-dialog. The rows run in order on
        // the same element, and the checks after the loop rely on the state they leave.
        struct Cas {
            COutilsDlgPageCylindre* page;
            int radio;
            int mode;
        };
        for (const Cas& c : {Cas{&page, A::IDC_CAO_2D, 2}, Cas{d.GetPageRallonge(D::JEU_FRAISAGE), R::IDC_CAO_2D, 1},
                             Cas{d.GetPageRallonge(D::JEU_FRAISAGE), R::IDC_CAO_3D, 1}}) {
            Choisit(*c.page, c.radio);
            const UINT forme = c.page->GetFormeAffichee();
            // The holder page is tested against the extension page's constants too, so both pages
            // must number their CAD forms alike.
            ASSERT_TRUE(forme == R::FORME_CAO_2D || forme == R::FORME_CAO_3D) << c.radio;
            CDialog* sous = c.page->GetSousDialogue(forme);
            EXPECT_TRUE(sous->IsWindowVisible());
            const int mode = forme == R::FORME_CAO_2D ? dynamic_cast<CFraiseCAO2DDlg*>(sous)->GetMode()
                                                      : dynamic_cast<CFraiseCAO3DDlg*>(sous)->GetMode();
            EXPECT_EQ(mode, c.mode) << c.radio;
            // A 2-D body has no placement to edit, so the placement dialog must be hidden for it
            // and shown for the 3-D one.
            EXPECT_EQ(c.page->GetPlacement().IsWindowVisible(), forme == R::FORME_CAO_3D) << c.radio;
        }
        // The first row gave the holder a 2-D body. The placement must then be bound to nothing,
        // so that it keeps no pointer into the 3-D holder shown before.
        EXPECT_EQ(page.GetPlacement().GetMiseEnPosition(), nullptr);
        EXPECT_EQ(d.GetPageRallonge(D::JEU_FRAISAGE)->GetFormeAffichee(), UINT(R::FORME_CAO_3D));
    });
}

TEST_F(OutilsDlgTest, AHolderRefusesValuesThatWouldMakeItInvalid)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        Choisit(page, A::IDC_CYLINDRIQUE);
        CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
        using F = CAttachementDlgCylindrique;
        // Each row is a field, the text typed and the text expected afterwards. All rows act on
        // one holder, so a refused value must leave the stored one intact for the rows that
        // follow. "1e40" is a well-formed number but exceeds the largest float, about 3.4e38. The
        // last row is accepted.
        const struct {
            int id;
            const char* texte;
            const char* affiche;
        } cas[] = {
            {F::IDC_DIAMETRE1, "-10", "80"}, // radii must stay above 0
            {F::IDC_DIAMETRE2, "0", "40"},    {F::IDC_DIAMETRE2, "abc", "40"},
            {F::IDC_DIAMETRE1, "inf", "80"},  {F::IDC_DIAMETRE2, "nan", "40"}, // no finite figure
            {F::IDC_DIAMETRE2, "1e40", "40"}, {F::IDC_LONG2, "-1", "20"},      // lengths may be 0, not below
            {F::IDC_LONG1, "0", "0"},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.texte);
            Saisit(forme, c.id, c.texte);
            // After a refusal the field goes back to the stored value: "-10" typed in the first
            // diameter shows "80" again.
            EXPECT_EQ(TexteControle(forme, c.id), CString(c.affiche));
        }
        // The holder itself is checked as well as the text, since a field could show the old value
        // over a changed object. The first length is left out because the last row set it to 0.
        NCOutilCylindrique* cylindre = Cylindre(d.GetElementCourant()->GetAttachement());
        EXPECT_FLOAT_EQ(cylindre->GetRayon1(), 40.0f);
        EXPECT_FLOAT_EQ(cylindre->GetRayon2(), 20.0f);
        EXPECT_FLOAT_EQ(cylindre->GetLong2(), 20.0f);
    });
}

// Cylindrical and conical holders share one class and differ by the chamfer mark. Changing between
// them still makes a new object, so pointers to the old holder must not be used after the choice.
TEST_F(OutilsDlgTest, TheConicalRadioMakesANewChamferedHolderFromTheOldOne)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        A& page = *d.GetPageAttachement(D::JEU_FRAISAGE);
        Choisit(page, A::IDC_CYLINDRIQUE);
        CFormeDlg& forme = *page.GetForme(A::FORME_CYLINDRIQUE);
        // The second diameter, 44, is chosen so that it differs from half the first; this tells a
        // computed radius from a copied one.
        Saisit(forme, CAttachementDlgCylindrique::IDC_DIAMETRE1, "50");
        Saisit(forme, CAttachementDlgCylindrique::IDC_DIAMETRE2, "44");
        Saisit(forme, CAttachementDlgCylindrique::IDC_LONG1, "30");
        // Kept for the comparison of addresses below and not read through again.
        NCOutil* ancien = d.GetElementCourant()->GetAttachement();

        Choisit(page, A::IDC_CONIQUE);
        NCOutilCylindrique* conique = Cylindre(d.GetElementCourant()->GetAttachement());
        ASSERT_NE(conique, nullptr);
        // The cast brings both pointers to the base class, so the comparison is between like
        // types.
        EXPECT_NE(static_cast<NCOutil*>(conique), ancien);
        EXPECT_TRUE(conique->IsChanfrein());
        // Kept: the total length, the lower length and the first radius; the second is half
        // the first.
        EXPECT_FLOAT_EQ(conique->GetLongueurTotale(), 50.0f);
        // The first length of 30 and the lower length of 20 make the total of 50 that is carried
        // over.
        EXPECT_FLOAT_EQ(conique->GetLong2(), 20.0f);
        EXPECT_FLOAT_EQ(conique->GetRayon1(), 25.0f);
        // Half of 25, and not the 22 that the typed diameter of 44 would have given.
        EXPECT_FLOAT_EQ(conique->GetRayon2(), 12.5f);
        EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CONIQUE));
        // The new form shows the computed radius of 12.5 doubled again.
        EXPECT_EQ(TexteControle(*page.GetForme(A::FORME_CONIQUE), CAttachementDlgConique::IDC_DIAMETRE2),
                  CString("25"));
        EXPECT_EQ(d.GetListe().GetItemText(0, 4),
                  GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::CYLINDRIQUE_CHANFREINE, 0));

        // A holder of a kind the page does not edit leaves the page as it was.
        d.ChangeAttachement(59);
        // The element now has a holder that none of the page's forms fits. The refresh must keep
        // the conical form and its radio button instead of clearing them.
        page.MetAJour();
        EXPECT_EQ(page.GetFormeAffichee(), UINT(A::FORME_CONIQUE));
        EXPECT_TRUE(IsCoche(page, A::IDC_CONIQUE));

        Choisit(page, A::IDC_AUCUN);
        // Choosing none removes the holder from the element, hides the form and brings the frame
        // and the list's text for no holder back.
        EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);
        EXPECT_EQ(page.GetFormeAffichee(), 0u);
        EXPECT_TRUE(page.GetDlgItem(A::IDC_CADRE)->IsWindowVisible());
        EXPECT_EQ(d.GetListe().GetItemText(0, 4),
                  GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::PAS_ATTACHEMENT, 0));
    });
}

// Goes through the states of the turning page in order: no holder, predefined chosen but nothing
// made, then a holder made by each button. Rotations are enabled in the last state.
TEST_F(OutilsDlgTest, TheTurningHolderPageMakesPredefinedHoldersOnlyFromItsButtons)
{
    // The path is built here because the file is read back after the dialog has closed.
    const CString fichier = demo->GetCheminComplet(REPERTOIRE_OUTILS, "tournage.lib");
    Outils(
        [&](D& d) {
            Clique(d, D::IDC_DETAILS);
            // The turning library brings up its own set of pages, from which the page below is
            // taken.
            ASSERT_TRUE(d.GetJeu(D::JEU_TOURNAGE).IsWindowVisible());
            T& page = *d.GetPageAttachementTournage();
            EXPECT_TRUE(IsCoche(page, T::IDC_AUCUN));
            EXPECT_FALSE(IsActif(page, T::IDC_PRISME_GAUCHE));
            EXPECT_FALSE(IsActif(page, T::IDC_ROTATION_X));
            // Rotations typed without a holder are not stored.
            Saisit(page, T::IDC_ROTATION_X, "45");
            // The typed angle has no object to go to and must not create one.
            EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);

            // This radio button enables the drawing buttons and nothing more. The holder stays
            // null until one of them says which shape to make.
            Choisit(page, T::IDC_PREDEFINI);
            EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);
            EXPECT_TRUE(IsActif(page, T::IDC_PRISME_GAUCHE));
            EXPECT_EQ(page.GetFormeAffichee(), 0u);

            // Each button goes with the type number and the form it must produce. The left-hand
            // prism comes last on purpose for the rest of the test, which edits its form and reads
            // type 33 back.
            const struct {
                int bouton, type;
                UINT forme;
            } boutons[] = {{T::IDC_CYLINDRE, 35, T::FORME_CYLINDRE},
                           {T::IDC_PRISME_DROIT, 34, T::FORME_PRISME_DROIT},
                           {T::IDC_PRISME_GAUCHE, 33, T::FORME_PRISME_GAUCHE}};
            for (const auto& b : boutons) {
                SCOPED_TRACE(b.type);
                Clique(page, b.bouton);
                ASSERT_NE(d.GetElementCourant()->GetAttachement(), nullptr);
                // Each click replaces the holder of the previous pass, so the type must change
                // every time.
                EXPECT_EQ(d.GetElementCourant()->GetAttachement()->GetType(), b.type);
                EXPECT_EQ(page.GetFormeAffichee(), b.forme);
                EXPECT_TRUE(IsCoche(page, b.bouton));
                // The shape button and the predefined radio button are checked together, since the
                // shape is a choice within the predefined kind.
                EXPECT_TRUE(IsCoche(page, T::IDC_PREDEFINI));
                EXPECT_TRUE(IsActif(page, T::IDC_ROTATION_Z));
            }
            // Turning holder values are never refused.
            CFormeDlg& forme = *page.GetForme(T::FORME_PRISME_GAUCHE);
            Saisit(forme, CAttachementDlgPrismatique::IDC_LONGUEUR, "-12");
            Saisit(forme, CAttachementDlgPrismatique::IDC_EPAISSEUR, "65.5");
            // A negative length stays as typed here, where the milling holder page would put its
            // old value back.
            EXPECT_EQ(TexteControle(forme, CAttachementDlgPrismatique::IDC_LONGUEUR), CString("-12"));
            Saisit(page, T::IDC_ROTATION_Y, "30");
            Saisit(page, T::IDC_ROTATION_Z, "12.5");
            EXPECT_EQ(TexteControle(page, T::IDC_ROTATION_Y), CString("30"));
            // Saved while the dialog is open, because it is then closed with Cancel and OK's save
            // question does not come up.
            Clique(d, D::IDC_SAUVER);
        },
        IDCANCEL, "tournage.lib");
    std::unique_ptr<NCOutilLib> relue = Relit(fichier);
    auto* prisme = dynamic_cast<NCOutilTourAttachementPrismatique*>(relue->GetAttachement(0));
    ASSERT_NE(prisme, nullptr);
    EXPECT_EQ(prisme->GetType(), 33);
    EXPECT_FLOAT_EQ(prisme->GetLongueur(), -12.0f);
    EXPECT_FLOAT_EQ(prisme->GetEpaisseur(), 65.5f);
    // This distance was not typed; it shows that untouched starting values go through the file as
    // well.
    EXPECT_FLOAT_EQ(prisme->GetDistVide(), 30.0f);
    // The 45 typed before there was a holder must not turn up in the one made later.
    EXPECT_NEAR(prisme->GetRotX(), 0.0f, 1e-6f);
    // The page takes degrees and the holder keeps radians: 30 gives about 0.5236 and 12.5 gives
    // about 0.2182.
    EXPECT_NEAR(prisme->GetRotY(), 0.5235988f, 1e-5f);
    EXPECT_NEAR(prisme->GetRotZ(), 0.2181662f, 1e-5f);
}

// Besides the extension's own values, this checks their effect on the assembly: the gauge length
// grows and another page shows it.
TEST_F(OutilsDlgTest, AMillingExtensionIsDimensionedInDiametersAndReadBack)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        R& page = *d.GetPageRallonge(D::JEU_FRAISAGE);
        EXPECT_TRUE(IsCoche(page, R::IDC_AUCUNE));
        // Read before the extension exists, as the base for the comparison below.
        const float jaugeAvant = d.GetElementCourant()->GetLongueurSousBroche().z;

        Choisit(page, R::IDC_CYLINDRIQUE);
        NCOutilCylindrique* rallonge = Cylindre(d.GetElementCourant()->GetRallonge());
        ASSERT_NE(rallonge, nullptr);
        EXPECT_EQ(page.GetFormeAffichee(), UINT(R::FORME_CYLINDRIQUE));
        // Column 5 of the list describes the extension, next to the holder's column 4.
        EXPECT_EQ(d.GetListe().GetItemText(0, 5), GetMessage(2, MsgRallonge::GROUPE, MsgRallonge::CYLINDRIQUE, 0));
        CFormeDlg& forme = *page.GetForme(R::FORME_CYLINDRIQUE);
        Saisit(forme, CRallongeDlgCylindrique::IDC_DIAMETRE1, "20");
        Saisit(forme, CRallongeDlgCylindrique::IDC_LONG2, "35");
        // The diameter of 20 is stored as a radius of 10, while the length is stored as typed.
        EXPECT_FLOAT_EQ(rallonge->GetRayon1(), 10.0f);
        EXPECT_FLOAT_EQ(rallonge->GetLong2(), 35.0f);
        // The assembly grew by the extension; the parameters page shows its new gauge.
        const float jauge = d.GetElementCourant()->GetLongueurSousBroche().z;
        // Just the growth is checked, not its amount, so the test does not depend on the sample
        // tool's dimensions.
        EXPECT_GT(jauge, jaugeAvant);
        // The field belongs to a page the test has not touched. It must have been refreshed by the
        // change itself, and its text is compared in the form TexteReel gives.
        EXPECT_EQ(TexteControle(*d.GetPageParametres(), COutilsDlgParametres::IDC_LONG_BROCHE), TexteReel(jauge));

        // Switching to conical makes a new chamfered extension from the old one's dimensions.
        Choisit(page, R::IDC_CONIQUE);
        // Fetched again from the element because the choice replaced the extension; the earlier
        // pointer is not used from here on.
        NCOutilCylindrique* conique = Cylindre(d.GetElementCourant()->GetRallonge());
        ASSERT_NE(conique, nullptr);
        EXPECT_TRUE(conique->IsChanfrein());
        EXPECT_FLOAT_EQ(conique->GetRayon1(), 10.0f);
        // The typed lower length of 35 is carried over to the new extension, as is the first
        // radius of 10.
        EXPECT_FLOAT_EQ(conique->GetLong2(), 35.0f);
        EXPECT_EQ(page.GetFormeAffichee(), UINT(R::FORME_CONIQUE));
        EXPECT_EQ(TexteControle(*page.GetForme(R::FORME_CONIQUE), CRallongeDlgConique::IDC_DIAMETRE1), CString("20"));
        Clique(d, D::IDC_SAUVER);
    });
    // The file was written after the change to conical, so the chamfered extension is the one
    // expected.
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    NCOutilCylindrique* rallonge = Cylindre(relue->GetRallonge(0));
    ASSERT_NE(rallonge, nullptr);
    // The chamfer mark has to be in the file, as it is what tells a conical extension from a
    // cylindrical one of the same class.
    EXPECT_TRUE(rallonge->IsChanfrein());
    EXPECT_FLOAT_EQ(rallonge->GetRayon1(), 10.0f);
    EXPECT_FLOAT_EQ(rallonge->GetLong2(), 35.0f);
}

// Works like the turning holder page: the radio button enables, the drawing buttons create. Added
// to this are the section and side choices on the form, and an extension of an older type shown
// without being saved.
TEST_F(OutilsDlgTest, ATurningExtensionIsMadeByItsButtonsWithTheInsertInFront)
{
    const CString fichier = demo->GetCheminComplet(REPERTOIRE_OUTILS, "tournage.lib");
    Outils(
        [&](D& d) {
            Clique(d, D::IDC_DETAILS);
            RT& page = *d.GetPageRallongeTournage();
            EXPECT_TRUE(IsCoche(page, RT::IDC_AUCUNE));
            EXPECT_FALSE(IsActif(page, RT::IDC_GAUCHE));
            EXPECT_FALSE(IsActif(page, RT::IDC_ROTATION_X));

            Choisit(page, RT::IDC_PREDEFINIE);
            // Choosing predefined leaves the element without an extension until a drawing button
            // is clicked.
            EXPECT_EQ(d.GetElementCourant()->GetRallonge(), nullptr);
            EXPECT_TRUE(IsActif(page, RT::IDC_GAUCHE));

            Clique(page, RT::IDC_DROITE);
            // The object is kept for the whole edit: the form changes it in place, so the checks
            // below read through this same pointer.
            auto* rallonge = dynamic_cast<NCOutilTourRallongeStandard*>(d.GetElementCourant()->GetRallonge());
            ASSERT_NE(rallonge, nullptr);
            EXPECT_EQ(rallonge->GetType(), 37);
            // A new extension starts with the insert in front, and the form's radio button must
            // agree with it.
            EXPECT_TRUE(rallonge->IsPositionDevant());
            EXPECT_EQ(page.GetFormeAffichee(), UINT(RT::FORME_DROITE));
            EXPECT_TRUE(IsCoche(page, RT::IDC_DROITE));
            EXPECT_FALSE(IsCoche(page, RT::IDC_GAUCHE));
            EXPECT_TRUE(IsActif(page, RT::IDC_ROTATION_X));

            CFormeDlg& forme = *page.GetForme(RT::FORME_DROITE);
            EXPECT_TRUE(IsCoche(forme, CRallongeDlgTour::IDC_DEVANT));
            Saisit(forme, CRallongeDlgTour::IDC_LONG1, "140");
            Saisit(forme, CRallongeDlgTour::IDC_DPX, "2.5");
            Choisit(forme, CRallongeDlgTour::IDC_RONDE);
            Choisit(forme, CRallongeDlgTour::IDC_DERRIERE);
            // The front button is cleared and the rear one clicked again, so that the pair holds a
            // single choice when the click is handled.
            CocheControle(forme, CRallongeDlgTour::IDC_DEVANT, false);
            Clique(forme, CRallongeDlgTour::IDC_DERRIERE);
            EXPECT_FLOAT_EQ(rallonge->GetLong1(), 140.0f);
            EXPECT_FLOAT_EQ(rallonge->GetDpx(), 2.5f);
            EXPECT_TRUE(rallonge->IsRond());
            EXPECT_FALSE(rallonge->IsPositionDevant());
            Saisit(page, RT::IDC_ROTATION_Z, "7.5");
            // 7.5 degrees typed, about 0.1309 radians stored.
            EXPECT_NEAR(rallonge->GetRotZ(), 0.1308997f, 1e-5f);
            // The save comes before the older extension is put in, so the file holds the
            // right-hand one that the end of the test reads.
            Clique(d, D::IDC_SAUVER);

            // An older library's predefined extension shows on the left-hand drawing.
            auto* ancienne = new NCOutilTourRallongeStandard(false);
            // Type 40 has no drawing button of its own, unlike the 37 made above.
            ancienne->SetType(40);
            d.GetElementCourant()->SetRallonge(ancienne);
            // The extension was set on the element directly, which the page cannot notice.
            // Selecting another element and coming back makes it load the current one again.
            d.SelectionneElement(1);
            d.SelectionneElement(0);
            EXPECT_EQ(page.GetFormeAffichee(), UINT(RT::FORME_GAUCHE));
            EXPECT_TRUE(IsCoche(page, RT::IDC_PREDEFINIE));
            // The rotations must be enabled for the older extension too, although no drawing
            // button made it.
            EXPECT_TRUE(IsActif(page, RT::IDC_ROTATION_Y));
        },
        IDCANCEL, "tournage.lib");
    std::unique_ptr<NCOutilLib> relue = Relit(fichier);
    auto* rallonge = dynamic_cast<NCOutilTourRallongeStandard*>(relue->GetRallonge(0));
    ASSERT_NE(rallonge, nullptr);
    // Type 37 and not 40: what was done after the save stayed in memory.
    EXPECT_EQ(rallonge->GetType(), 37);
    EXPECT_FLOAT_EQ(rallonge->GetLong1(), 140.0f);
    EXPECT_FLOAT_EQ(rallonge->GetDpx(), 2.5f);
    EXPECT_TRUE(rallonge->IsRond());
    EXPECT_FALSE(rallonge->IsPositionDevant());
    EXPECT_NEAR(rallonge->GetRotZ(), 0.1308997f, 1e-5f);
}

// The accessory is saved and then removed, so the file and the open library must differ at the
// end.
TEST_F(OutilsDlgTest, AnAccessoryIsAddedSavedAndRemoved)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        AC& page = *d.GetPageAccessoire(D::JEU_FRAISAGE);
        EXPECT_TRUE(IsCoche(page, AC::IDC_AUCUN));
        // The choice of none names the accessory, not a holder.
        CString aucun;
        // The label is read from the control itself, as the comparison is about the text the user
        // sees.
        page.GetDlgItemText(AC::IDC_AUCUN, aucun);
        EXPECT_EQ(aucun, GetMessage(2, MsgForme::GROUPE, MsgForme::ACCESSOIRE, MsgForme::PAS_ACCESSOIRE));
        EXPECT_NE(aucun, GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::PAS_ATTACHEMENT, 0));
        // The model's group has nothing to describe without an accessory, so it shows and hides
        // with it.
        EXPECT_FALSE(page.GetDlgItem(AC::IDC_GROUPE_MODELE)->IsWindowVisible());
        Choisit(page, AC::IDC_CAO_3D);
        ASSERT_NE(d.GetElementCourant()->GetAccessoire(), nullptr);
        // The CAD choice makes an accessory of type 60, the same number expected from the file.
        EXPECT_EQ(d.GetElementCourant()->GetAccessoire()->GetType(), 60);
        EXPECT_TRUE(IsCoche(page, AC::IDC_CAO_3D));
        EXPECT_FALSE(IsCoche(page, AC::IDC_AUCUN));
        EXPECT_TRUE(page.GetDlgItem(AC::IDC_GROUPE_MODELE)->IsWindowVisible());
        // Written before the removal below, so the accessory has to be in the file although the
        // library in memory loses it.
        Clique(d, D::IDC_SAUVER);

        Choisit(page, AC::IDC_AUCUN);
        EXPECT_EQ(d.GetElementCourant()->GetAccessoire(), nullptr);
        EXPECT_FALSE(page.GetDlgItem(AC::IDC_GROUPE_MODELE)->IsWindowVisible());
    });
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    ASSERT_NE(relue->GetAccessoire(0), nullptr);
    EXPECT_EQ(relue->GetAccessoire(0)->GetType(), 60);
    // The second element must still be without an accessory; the one added belongs to the first.
    EXPECT_EQ(relue->GetAccessoire(1), nullptr);
}

// The page keeps its two sub-dialogs throughout and just changes what they are bound to, so the
// references taken here stay valid while accessories come and go.
TEST_F(OutilsDlgTest, TheAccessoryPlacementMovesTheAccessoryAndItsModelIsBound)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        AC& page = *d.GetPageAccessoire(D::JEU_FRAISAGE);
        CMiseEnPositionDlg& placement = page.GetPlacement();
        // With no accessory at the start, both sub-dialogs must be hidden.
        EXPECT_FALSE(placement.IsWindowVisible());
        EXPECT_FALSE(page.GetModele().IsWindowVisible());

        Choisit(page, AC::IDC_CAO_3D);
        auto* accessoire = dynamic_cast<NCOutilAccessoire*>(d.GetElementCourant()->GetAccessoire());
        ASSERT_NE(accessoire, nullptr);
        EXPECT_TRUE(placement.IsWindowVisible());
        EXPECT_TRUE(page.GetModele().IsWindowVisible());
        // Address comparisons again: placement and model must each point into the element's
        // accessory, so that typing changes it directly.
        EXPECT_EQ(placement.GetMiseEnPosition(), &accessoire->GetMiseEnPosition());
        EXPECT_EQ(page.GetModele().GetPiece(), &accessoire->GetPiece());
        Tape(placement, CMiseEnPositionDlg::IDC_X, "5");
        Tape(placement, CMiseEnPositionDlg::IDC_Z, "-12.5");
        // Each field reaches its own axis, X at index 0 and Z at index 2, and the sign is kept.
        EXPECT_FLOAT_EQ(accessoire->GetMiseEnPosition().GetTranslation(0), 5.0f);
        EXPECT_FLOAT_EQ(accessoire->GetMiseEnPosition().GetTranslation(2), -12.5f);

        Choisit(page, AC::IDC_AUCUN);
        // Both bindings go to null when the accessory is removed, so neither sub-dialog keeps a
        // pointer into it.
        EXPECT_EQ(placement.GetMiseEnPosition(), nullptr);
        EXPECT_EQ(page.GetModele().GetPiece(), nullptr);
        EXPECT_FALSE(placement.IsWindowVisible());
        EXPECT_FALSE(page.GetModele().IsWindowVisible());
    });
}

// Runs through the life of one probe: added by its button, numbered, measured, stored as a
// template, turned into a fixed tool and back. Later steps depend on what the earlier ones leave,
// above all the number 17 and the template's holder.
TEST_F(OutilsDlgTest, AProbeTakesItsCallNumberGaugeAndTemplateOnTheOtherToolsPages)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_PALPEUR);
        // The button adds the probe after the three tools in rows 0 to 2 and selects it. Its call
        // number is then expected to be 4.
        ASSERT_EQ(d.GetLigneSelection(), 3);
        Clique(d, D::IDC_DETAILS);
        ASSERT_TRUE(d.GetJeu(D::JEU_AUTRES).IsWindowVisible());
        DA& definition = *d.GetPageDefinitionAutres();
        EXPECT_TRUE(IsCoche(definition, DA::IDC_PALPEUR));
        EXPECT_EQ(TexteControle(definition, DA::IDC_NUMERO), CString("4"));
        // The probe's CAD body shows in the frame; the placement is bound to the probe's.
        EXPECT_TRUE(definition.GetCAO().IsWindowVisible());
        // The probe is reached through its CAD class here and through NCOutilStatic below: the
        // first gives the body, the second the placement.
        EXPECT_EQ(definition.GetCAO().GetObjet(), dynamic_cast<NCOutilCAO3D*>(d.GetOutilCourant()));
        auto* palpeur = dynamic_cast<NCOutilStatic*>(d.GetOutilCourant());
        ASSERT_NE(palpeur, nullptr);
        EXPECT_EQ(definition.GetPlacement().GetMiseEnPosition(), &palpeur->GetMiseEnPosition());

        // Tabbing through the field stores nothing; a typed number is stored.
        d.GetOutilCourant()->SetNum(9);
        // The number was changed to 9 behind the page, whose field is not marked as modified.
        // Leaving that field must not write the number it shows back over the 9.
        definition.SendMessage(WM_COMMAND, MAKEWPARAM(DA::IDC_NUMERO, EN_KILLFOCUS), 0);
        EXPECT_EQ(d.GetOutilCourant()->GetNum(), 9u);
        // Puts the number back to 4, so that the next check can tell a refused empty text from a
        // stored one.
        d.GetOutilCourant()->SetNum(4);
        Tape(definition, DA::IDC_NUMERO, "");
        // An empty field is no number, even when marked as modified, so the tool keeps its 4.
        EXPECT_EQ(d.GetOutilCourant()->GetNum(), 4u);
        Tape(definition, DA::IDC_NUMERO, "17");
        EXPECT_EQ(d.GetOutilCourant()->GetNum(), 17u);
        // Column 0 of the probe's row follows the new call number at once.
        EXPECT_EQ(d.GetListe().GetItemText(3, 0), CString("17"));

        // The gauge: X and Z as typed, Y always 0.
        PA& jauges = *d.GetPageAutresParametres();
        jauges.SetDlgItemText(PA::IDC_JAUGE_X, "12");
        // X is filled in without being left; leaving Z commits both, so the 12 must arrive
        // together with the 150.
        Saisit(jauges, PA::IDC_JAUGE_Z, "150");
        const NCVecteur3D jauge = d.GetElementCourant()->GetLongueurSousBroche();
        EXPECT_FLOAT_EQ(jauge.x, 12.0f);
        EXPECT_FLOAT_EQ(jauge.y, 0.0f);
        EXPECT_FLOAT_EQ(jauge.z, 150.0f);

        // A probe with a holder becomes the probe template; a fixed tool keeps the holder,
        // and the probe button brings the template's parts back with the call number kept.
        Choisit(*d.GetPageAttachement(D::JEU_AUTRES), A::IDC_CYLINDRIQUE);
        // Stores the probe with its cylindrical holder as the template. The holder is then taken
        // off the element, so one that comes back later can only have come from the template.
        Clique(d, D::IDC_MODELE);
        Choisit(*d.GetPageAttachement(D::JEU_AUTRES), A::IDC_AUCUN);
        Clique(definition, DA::IDC_OUTIL_FIXE);
        EXPECT_EQ(d.GetOutilCourant()->GetType(), 57);
        EXPECT_TRUE(IsCoche(definition, DA::IDC_OUTIL_FIXE));
        EXPECT_FALSE(IsCoche(definition, DA::IDC_PALPEUR));
        // The element had no holder left, and the change to a fixed tool must not bring in the
        // probe template's.
        EXPECT_EQ(d.GetElementCourant()->GetAttachement(), nullptr);
        // Column 2 shows the type's name, which must follow the change from probe to fixed tool.
        EXPECT_EQ(d.GetListe().GetItemText(3, 2),
                  CatalogueMessages.GetMessageTexte(d.GetOutilCourant()->GetCleNomType()));
        Clique(definition, DA::IDC_PALPEUR);
        EXPECT_EQ(d.GetOutilCourant()->GetType(), 12);
        ASSERT_NE(d.GetElementCourant()->GetAttachement(), nullptr);
        // Type 32 is the cylindrical holder chosen before the template was stored.
        EXPECT_EQ(d.GetElementCourant()->GetAttachement()->GetType(), 32);
        // The template brings parts, not identity: the probe keeps the 17 typed earlier.
        EXPECT_EQ(d.GetOutilCourant()->GetNum(), 17u);
        // The dialog's notion of the current holder must be the element's new object, otherwise
        // the pages would edit a part that is no longer in the assembly.
        EXPECT_EQ(d.GetAttachementCourant(), d.GetElementCourant()->GetAttachement());
        EXPECT_EQ(d.GetPageAttachement(D::JEU_AUTRES)->GetFormeAffichee(), UINT(A::FORME_CYLINDRIQUE));

        // Recomputing the assembly of a tool of this set puts its gauge back to 0.
        Choisit(*d.GetPageAccessoire(D::JEU_AUTRES), AC::IDC_CAO_3D);
        // Adding the accessory recomputes the assembly, and the Z gauge of 150 typed above gives
        // way to 0 in the field as well.
        EXPECT_EQ(TexteControle(jauges, PA::IDC_JAUGE_Z), CString("0"));
    });
}
