// The tool-library dialog on the demo user's sample library, under the window layer's test
// display: the list and the selection, a cutter's diameter typed on its shape sub-dialog (the
// profile rebuilt, the library marked modified), Save and OK writing the ".lib" that reads
// back, Cancel and a declined OK writing nothing, new and removed tools, templates, sorting,
// the correction page, and the new-library and library-parameters dialogs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/TexteValeurs.h"
#include "platform/win32/WinFile.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinMessages.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFraiseFormeDlg.h"
#include "ui/tools/CFraiseProfilDlg.h"
#include "ui/tools/COutilLibDlgParametres.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/COutilsDlgCorrection.h"
#include "ui/tools/COutilsDlgDefinition.h"
#include "ui/tools/COutilsDlgNouvelleLibrairie.h"
#include "ui/tools/tests/OutilsDlgEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = COutilsDlg;

// The profile cutter's page, as the details button and the choice of the shape bring it up.
CFraiseProfilDlg* PageProfil(D& d)
{
    // SendMessage returns once the command is handled, so the details are open before the page is
    // used.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_DETAILS, BN_CLICKED), 0);
    COutilsDlgDefinition& definition = *d.GetPageDefinition();
    definition.ChangeForme(10);
    // Null when another shape's sub-dialog is up, which is why the callers assert the result
    // before using it.
    return dynamic_cast<CFraiseProfilDlg*>(definition.GetFormeAffichee());
}

} // namespace

// The starting state that the other tests build on: three tools FR10, FB6 and FR20 in that order,
// the first one current, the details closed.
TEST_F(OutilsDlgTest, OpensTheSampleLibraryWithItsRowsAndTheFirstSelected)
{
    const INT_PTR r = Outils([](D& d) {
        ASSERT_NE(d.GetLibrairie(), nullptr);
        CGridListCtrl& liste = d.GetListe();
        ASSERT_EQ(liste.GetItemCount(), 3);
        EXPECT_EQ(liste.GetItemText(0, 0), CString("1"));
        EXPECT_EQ(liste.GetItemText(2, 0), CString("3"));
        EXPECT_EQ(liste.GetItemText(1, 3), CString("FB6"));
        EXPECT_EQ(liste.GetItemText(0, 4), GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::PAS_ATTACHEMENT, 0));
        EXPECT_EQ(liste.GetItemText(0, 5), GetMessage(2, MsgRallonge::GROUPE, MsgRallonge::PAS_RALLONGE, 0));
        EXPECT_EQ(d.GetLigneSelection(), 0);
        // The same object and not a copy: what the pages change in the current tool is changed in
        // the library at once.
        EXPECT_EQ(d.GetOutilCourant(), d.GetLibrairie()->GetOutil(0));
        EXPECT_TRUE(IsActif(d, D::IDC_DETAILS));
        EXPECT_FALSE(d.IsDeploye());
        // The chooser: an empty first entry, then the user's libraries.
        CString premier;
        d.GetChoixLibrairie().GetLBText(0, premier);
        EXPECT_TRUE(premier.IsEmpty());
        // The search runs over the whole list from its start. Position 0 is the empty entry, so a
        // library that is found stands at 1 or further.
        EXPECT_GE(d.GetChoixLibrairie().FindStringExact(-1, "tournage.lib"), 1);
        EXPECT_TRUE(d.SelectionneElement(2));
        EXPECT_EQ(d.GetOutilCourant()->GetReference(), CString("FR20"));
        // Rows count from 0, so with three tools 2 is the last valid one and 3 is refused.
        EXPECT_FALSE(d.SelectionneElement(3));
        // Its caption and buttons in the user's language; the template's hidden buttons (import,
        // export, the places of the button rows) stay hidden.
        CString texte;
        d.GetWindowText(texte);
        EXPECT_EQ(texte, GetMessage(2, MsgLibrairieOutils::GROUPE, MsgLibrairieOutils::LIBRAIRIE_OUTILS, 0));
        d.GetDlgItem(IDOK)->GetWindowText(texte);
        EXPECT_EQ(texte, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
        for (int id : {IDOK, IDCANCEL, int(D::IDC_DETAILS)}) EXPECT_TRUE(d.GetDlgItem(id)->IsWindowVisible()) << id;
        for (int id : {int(D::IDC_IMPORTER), int(D::IDC_EXPORTER), 1125, 3, 4, 1124, 1127, 1392, 1393, 1126})
            EXPECT_FALSE(d.GetDlgItem(id)->IsWindowVisible()) << id;
    });
    EXPECT_EQ(r, IDCANCEL);
}

// Follows one value from box to file: the typed text changes the tool in memory and marks the
// library, Save writes it and clears the mark, and a fresh load confirms it.
TEST_F(OutilsDlgTest, ATypedDiameterRebuildsTheCutterAndSaveWritesIt)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        ASSERT_TRUE(d.IsDeploye());
        EXPECT_TRUE(d.GetJeu(D::JEU_FRAISAGE).IsWindowVisible());
        CFraiseFormeDlg* forme = d.GetPageDefinition()->GetFormeAffichee();
        ASSERT_NE(forme, nullptr);
        EXPECT_EQ(forme->GetIDD(), UINT(CFraiseStandardDlg::IDD));
        EXPECT_EQ(TexteControle(*forme, CFraiseStandardDlg::IDC_DIAMETRE), CString("10"));
        // Opening the details fills the boxes, and that filling must not count as a change.
        EXPECT_FALSE(d.GetLibrairie()->IsModifie());

        Saisit(*forme, CFraiseStandardDlg::IDC_DIAMETRE, "14");
        // The box holds a diameter and the tool a radius: "14" becomes 7, and the outline is
        // rebuilt to the same half width.
        EXPECT_FLOAT_EQ(Rayon(*d.GetLibrairie(), 0), 7.0f);
        EXPECT_FLOAT_EQ(LargeurProfil(d.GetOutilCourant()), 7.0f);
        EXPECT_TRUE(d.GetLibrairie()->IsModifie());
        // A corner radius beyond the radius is refused; the field shows the kept one again.
        Saisit(*forme, CFraiseStandardDlg::IDC_RAYON_BOUT, "9");
        // The radius is 7 by now, so 9 cannot fit and the box goes back to 0.
        EXPECT_EQ(TexteControle(*forme, CFraiseStandardDlg::IDC_RAYON_BOUT), CString("0"));
        // The cutting length above the total length is refused, the total length taken.
        forme->SetDlgItemText(CFraiseStandardDlg::IDC_LONG_COUPE, "90");
        // The cutting length above was only put in its box; typing here makes the page read both.
        // 90 would fit under 95, so its refusal rests on the total length the tool had before.
        Saisit(*forme, CFraiseStandardDlg::IDC_LONG_TOTALE, "95");
        EXPECT_EQ(TexteControle(*forme, CFraiseStandardDlg::IDC_LONG_COUPE), CString("25"));
        EXPECT_EQ(TexteControle(*forme, CFraiseStandardDlg::IDC_LONG_TOTALE), CString("95"));

        Clique(d, D::IDC_SAUVER);
        EXPECT_FALSE(d.GetLibrairie()->IsModifie());
    });
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    EXPECT_FLOAT_EQ(Rayon(*relue, 0), 7.0f);
    EXPECT_FLOAT_EQ(static_cast<NCOutilStandard*>(relue->GetOutil(0))->GetLongueurTotale(), 95.0f);
    // The second tool keeps its radius of 3: the edit touched the selected tool alone.
    EXPECT_FLOAT_EQ(Rayon(*relue, 1), 3.0f);
}

// Runs the same edit, 10 to 16 in diameter, through three ways of closing. The radius in the file
// tells what was written: 5 when nothing was, 8 when the library was saved.
TEST_F(OutilsDlgTest, CancelAndADeclinedOkWriteNothingWhileYesOnOkSaves)
{
    const struct {
        int bouton, reponse;
        INT_PTR resultat;
        float rayon;
        bool question;
    } cas[] = {
        {IDCANCEL, 0, IDCANCEL, 5.0f, false},
        {IDOK, IDNO, IDCANCEL, 5.0f, true},
        {IDOK, IDYES, IDOK, 8.0f, true},
    };
    // The rows share one library file. The row that saves has to stay last, as the two before it
    // expect the radius of 5 still on disk.
    for (const auto& c : cas) {
        // Puts button and answer in one number: Cancel gives 20, OK answered No gives 17, OK
        // answered Yes gives 16.
        SCOPED_TRACE(c.bouton * 10 + c.reponse);
        NCScriptBoites boites;
        // 0 stands for no answer. Cancel is expected to ask nothing, and the box count below
        // checks it.
        if (c.reponse) boites.AjouteReponse(c.reponse);
        const INT_PTR r = Outils(
            [](D& d) {
                Clique(d, D::IDC_DETAILS);
                CFraiseFormeDlg* forme = d.GetPageDefinition()->GetFormeAffichee();
                ASSERT_NE(forme, nullptr);
                Saisit(*forme, CFraiseStandardDlg::IDC_DIAMETRE, "16");
            },
            c.bouton);
        // Declining the question still closes the dialog, but with IDCANCEL, so the caller can
        // tell that nothing was saved.
        EXPECT_EQ(r, c.resultat);
        EXPECT_EQ(boites.GetBoites().size(), c.question ? 1u : 0u);
        if (!boites.GetBoites().empty()) {
            EXPECT_EQ(boites.GetBoites()[0].texte,
                      GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0));
        }
        EXPECT_FLOAT_EQ(Rayon(*Relit(chemin), 0), c.rayon);
    }
}

// Covers a tool's life in the dialog: created with default dimensions, stored as a template,
// created again from that template, then removed with the rest.
TEST_F(OutilsDlgTest, NewToolsTakeTheCountAndRemovingTheLastCollapses)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_FRAISE);
        CGridListCtrl& liste = d.GetListe();
        ASSERT_EQ(liste.GetItemCount(), 4);
        NCOutil* outil = d.GetLibrairie()->GetOutil(3);
        // Number, pot and reference come from the count after the addition: the tool at position 3
        // is the fourth, hence 4, 4 and "FS4".
        EXPECT_EQ(outil->GetNum(), 4u);
        EXPECT_EQ(outil->GetPot(), 4u);
        EXPECT_EQ(outil->GetReference(), CString("FS4"));
        EXPECT_EQ(liste.GetItemText(3, 3), CString("FS4"));
        EXPECT_EQ(d.GetLigneSelection(), 3);
        EXPECT_FLOAT_EQ(static_cast<NCOutilStandard*>(outil)->GetRayon(), 20.0f);
        EXPECT_TRUE(d.GetLibrairie()->IsModifie());

        // A template of the standard cutter: the next one copies it.
        static_cast<NCOutilStandard*>(outil)->SetDiametre(12.0f);
        Clique(d, D::IDC_MODELE);
        // ChercheType gives a position in the library, so 0 means that the template is the
        // reference library's first tool.
        ASSERT_EQ(D::ChercheType(d.GetLibrairieReference(), 1), 0);
        Clique(d, D::IDC_FRAISE);
        NCOutil* copie = d.GetLibrairie()->GetOutil(4);
        // The dimensions come from the template, 12 in diameter giving a radius of 6, while the
        // number still follows the count and is 5.
        EXPECT_FLOAT_EQ(static_cast<NCOutilStandard*>(copie)->GetRayon(), 6.0f);
        EXPECT_EQ(copie->GetNum(), 5u);

        Clique(d, D::IDC_DETAILS);
        // The details have to be open before the loop, or the collapse checked after it would
        // prove nothing. The loop ends when the clicks have brought the count to 0; outil and
        // copie are not read after that.
        ASSERT_TRUE(d.IsDeploye());
        while (d.GetLibrairie()->GetNombre() > 0) Clique(d, D::IDC_SUPPRIME);
        EXPECT_EQ(liste.GetItemCount(), 0);
        EXPECT_FALSE(d.IsDeploye());
        EXPECT_FALSE(IsActif(d, D::IDC_DETAILS));
        EXPECT_EQ(d.GetOutilCourant(), nullptr);
    });
    // The template went to the user's own library at once.
    NCOutilLib reference;
    // Loaded into a separate object, so it is the file that is checked and not the dialog's copy.
    // Charge gives 0 on success.
    ASSERT_EQ(reference.Charge(demo->GetRepertoire(REPERTOIRE_PRINCIPAL) + "demo.lib"), 0);
    EXPECT_EQ(D::ChercheType(&reference, 1), 0);
}

TEST_F(OutilsDlgTest, SortingReordersTheLibraryAndKeepsTheCurrentTool)
{
    Outils([](D& d) {
        ASSERT_TRUE(d.SelectionneElement(1));
        // A header click made by hand: the notification carries a pointer to this structure, which
        // stays valid because SendMessage returns after the handling. Column 3 holds the
        // references.
        NMLISTVIEW clic{};
        clic.hdr.idFrom = D::IDC_LISTE;
        clic.hdr.code = LVN_COLUMNCLICK;
        clic.iSubItem = 3;
        d.SendMessage(WM_NOTIFY, D::IDC_LISTE, LPARAM(&clic));
        // References ascending, byte-wise: FB6, FR10, FR20.
        EXPECT_EQ(d.GetLibrairie()->GetOutil(0)->GetReference(), CString("FB6"));
        EXPECT_EQ(d.GetListe().GetItemText(2, 3), CString("FR20"));
        EXPECT_EQ(d.GetOutilCourant()->GetReference(), CString("FB6"));
        // A second click on the same column turns the order round: FR20, FR10, FB6. The current
        // tool FB6 goes from row 0 to row 2 and the selection goes with it.
        d.SendMessage(WM_NOTIFY, D::IDC_LISTE, LPARAM(&clic));
        EXPECT_EQ(d.GetLibrairie()->GetOutil(0)->GetReference(), CString("FR20"));
        EXPECT_EQ(d.GetOutilCourant()->GetReference(), CString("FB6"));
        EXPECT_EQ(d.GetLigneSelection(), 2);
        // A new order alone does not mark the library, so closing after a sort asks nothing.
        EXPECT_FALSE(d.GetLibrairie()->IsModifie());
    });
}

// Every page of the milling details lies below the list's buttons and shows its controls
// whole, none over another.
TEST_F(OutilsDlgTest, EveryMillingPageLiesBelowTheListButtonsWithItsControlsWhole)
{
    Outils([](D& d) {
        Clique(d, D::IDC_DETAILS);
        SECTabWnd& jeu = d.GetJeu(D::JEU_FRAISAGE);
        ASSERT_TRUE(jeu.IsWindowVisible());
        CRect boutons;
        // GetWindowRect gives screen coordinates here and for the pages, so the two edges compare
        // directly although the windows have different parents.
        d.GetDlgItem(1369)->GetWindowRect(&boutons);
        for (int i = 0; i < jeu.GetTabCount(); ++i) {
            // A page is measured while it is the active tab, because the checks on its controls
            // and texts concern what is displayed.
            jeu.ActivateTab(i);
            CWnd* page = jeu.GetTabWnd(i);
            ASSERT_NE(page, nullptr);
            CRect r;
            page->GetWindowRect(&r);
            EXPECT_GE(r.top, boutons.bottom) << jeu.GetTabLabel(i).c_str() << " starts under the list's buttons";
            // The helper returns one text per fault, and ADD_FAILURE lets the test go on, so a
            // single run reports the faults of all the tabs.
            for (const std::string& faute : ControlesMalPlaces(*page))
                ADD_FAILURE() << jeu.GetTabLabel(i).c_str() << ": " << faute;
            for (const std::string& faute : TextesCoupes(*page))
                ADD_FAILURE() << jeu.GetTabLabel(i).c_str() << ": " << faute;
        }
        // The milling page's cutter is drawn with the dimensions its boxes stand on.
        jeu.ActivateTab(0);
        int cotes = 0;
        for (QLabel* image : d.GetPageDefinition()->GetWidget()->findChildren<QLabel*>()) {
            if (!image->isVisible() || image->pixmap().isNull()) continue;
            const QImage dessin = image->pixmap().toImage();
            for (int y = 0; y < dessin.height(); ++y)
                for (int x = 0; x < dessin.width(); ++x) {
                    // Adds 1 for a pixel that is clearly blue. (0, 0, 200) counts; white does not,
                    // since its red and green are 255.
                    const QRgb p = dessin.pixel(x, y);
                    cotes += qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 90;
                }
        }
        EXPECT_GT(cotes, 100) << "no dimension drawn on the milling page";
    });
}

// On each cutter's shape page the diameter's dimension line runs across the cutter beside
// its box, where it is seen (a box covers what is drawn under it).
TEST_F(OutilsDlgTest, EachCuttersDiameterLineIsDrawnBesideItsBox)
{
    Outils([](D& d) {
        Clique(d, D::IDC_DETAILS);
        COutilsDlgDefinition& page = *d.GetPageDefinition();
        // The same six buttons that AShapeButtonChangesTheCutterAndItsSubDialogWritesItsDimensions
        // ties to their tool types.
        for (int bouton : {1341, 1343, 1347, 1349, 1362, 1344}) {
            SCOPED_TRACE(bouton);
            Clique(page, bouton);
            CFraiseFormeDlg* forme = page.GetFormeAffichee();
            ASSERT_NE(forme, nullptr);
            QLabel* dessin = nullptr;
            // The sub-dialog may hold several labels. Hidden ones and those without a picture are
            // passed over, and the last that remains is taken as the drawing.
            for (QLabel* image : forme->GetWidget()->findChildren<QLabel*>())
                if (image->isVisible() && !image->pixmap().isNull()) dessin = image;
            ASSERT_NE(dessin, nullptr) << "no drawing";
            const QImage image = dessin->pixmap().toImage();
            QRect diametre;
            for (const CFormeDlg::Champ& champ : forme->GetChamps())
                if (CWnd* boite = forme->GetDlgItem(champ.id); boite && champ.genre == CFormeDlg::DIAMETRE) {
                    QWidget* w = boite->GetWidgetExterieur();
                    // Takes the box's corner to screen coordinates and back into the label's, so
                    // that the rectangle and the picture's pixels can be compared.
                    diametre = QRect(dessin->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
                }
            ASSERT_FALSE(diametre.isEmpty()) << "no diameter box";
            // The longest run of the dimensions' blue in a row just above or below the box.
            int ligne = 0;
            for (int y = diametre.top() - 12; y <= diametre.bottom() + 12; ++y) {
                // Looks at the twelve rows above the box and the twelve below, within the picture.
                // A box from 100 to 119 gives rows 88 to 99 and 120 to 131; its own rows are
                // skipped because the box hides them.
                if (y < 0 || y >= image.height() || (y >= diametre.top() && y <= diametre.bottom())) continue;
                int n = 0;
                for (int x = std::max(diametre.left(), 0); x <= diametre.right() && x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    // n counts the row's blue pixels across the width of the box. Red and green
                    // may reach 139, against 89 in the test above, so a paler blue such as (130,
                    // 130, 200) counts here and not there.
                    n += qBlue(p) > 120 && qRed(p) < 140 && qGreen(p) < 140;
                }
                ligne = std::max(ligne, n);
            }
            // A third of the box's width is enough, which leaves room for gaps: a box 60 pixels
            // wide asks for 20.
            EXPECT_GE(ligne, diametre.width() / 3) << "the diameter's line is not beside its box";
        }
    });
}

TEST_F(OutilsDlgTest, TheCorrectionPageEnablesTheManualFieldsOfTheLastModes)
{
    Outils([](D& d) {
        Clique(d, D::IDC_DETAILS);
        COutilsDlgCorrection& page = *d.GetPageCorrection(D::JEU_FRAISAGE);
        EXPECT_FALSE(IsActif(page, COutilsDlgCorrection::IDC_X));
        CComboBox* longueur = ListeControle(page, COutilsDlgCorrection::IDC_LONGUEUR);
        ASSERT_NE(longueur, nullptr);
        // SetCurSel changes the list without telling the parent, so the selection message is sent
        // by hand on the next line; the page reacts to that message.
        longueur->SetCurSel(3);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(COutilsDlgCorrection::IDC_LONGUEUR, CBN_SELCHANGE), 0);
        EXPECT_TRUE(IsActif(page, COutilsDlgCorrection::IDC_X));
        EXPECT_EQ(d.GetElementCourant()->GetModeCorrectionLongueur(), 3);
        Saisit(page, COutilsDlgCorrection::IDC_Z, "1.5");
        Saisit(page, COutilsDlgCorrection::IDC_Y, "abc");
        EXPECT_FLOAT_EQ(d.GetElementCourant()->GetCorrectionLongueurManuel().z, 1.5f);
        // Text that is not a number leaves the stored value alone: y stays 0 while z has taken
        // 1.5.
        EXPECT_FLOAT_EQ(d.GetElementCourant()->GetCorrectionLongueurManuel().y, 0.0f);
        // No figure that would reach the tool library's file as "nan" or "inf".
        for (const char* mauvais : {"nan", "inf", "-inf", "1e40"}) {
            // "1e40" is a well-formed number but exceeds what a float holds, about 3.4e38, and
            // would turn into infinity. Like the other three it must leave the 1.5 in place.
            Saisit(page, COutilsDlgCorrection::IDC_Z, mauvais);
            EXPECT_FLOAT_EQ(d.GetElementCourant()->GetCorrectionLongueurManuel().z, 1.5f) << mauvais;
        }
        longueur->SetCurSel(0);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(COutilsDlgCorrection::IDC_LONGUEUR, CBN_SELCHANGE), 0);
        EXPECT_FALSE(IsActif(page, COutilsDlgCorrection::IDC_X));
        // Going back to a mode without manual fields disables them but keeps the figure, so it is
        // there again if the user returns to the manual mode.
        EXPECT_FLOAT_EQ(d.GetElementCourant()->GetCorrectionLongueurManuel().z, 1.5f);
        EXPECT_TRUE(d.GetElementCourant()->IsModifie());
    });
}

TEST_F(OutilsDlgTest, TheNewLibraryDialogChecksTheNameAndWritesAnEmptyLibrary)
{
    const CString dossier = demo->GetRepertoire(REPERTOIRE_OUTILS);
    // message holds the four arguments of the GetMessage call that gives the expected text; the
    // accepted rows leave it at zeros and do not read it. An upper-case ".LIB" is refused like
    // ".txt", and a name that climbs out of the folder like an empty one.
    const struct {
        const char* nom;
        bool accepte;
        int message[4];
    } cas[] = {
        {"atelier", true, {0, 0, 0, 0}},       {"essai.", true, {0, 0, 0, 0}},
        {"notes.txt", false, {3, 11, 12, 0}},  {"ATELIER2.LIB", false, {3, 11, 12, 0}},
        {"fraisage.lib", false, {3, 5, 1, 0}}, {"..\\dehors", false, {3, 11, 28, 0}},
        {"", false, {3, 11, 28, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        NCScriptBoites boites;
        COutilsDlgNouvelleLibrairie dialogue(nullptr, CString(), nullptr);
        const INT_PTR r = Execute<COutilsDlgNouvelleLibrairie>(
            dialogue,
            [&](COutilsDlgNouvelleLibrairie& n) {
                n.SetDlgItemText(COutilsDlgNouvelleLibrairie::IDC_NOM, c.nom);
                // Both lists are set before OK, which writes them into the new library; the loaded
                // file is checked for the same 2 and 1.
                ListeControle(n, COutilsDlgNouvelleLibrairie::IDC_RAYON)->SetCurSel(2);
                ListeControle(n, COutilsDlgNouvelleLibrairie::IDC_LONGUEUR)->SetCurSel(1);
                Clique(n, IDOK);
                if (!c.accepte) {
                    EXPECT_TRUE(n.IsWindowVisible());
                    // A refusal empties the name and keeps the dialog open for another try.
                    EXPECT_TRUE(TexteControle(n, COutilsDlgNouvelleLibrairie::IDC_NOM).IsEmpty());
                }
            },
            c.accepte ? 0 : IDCANCEL);
        EXPECT_EQ(r, c.accepte ? IDOK : IDCANCEL);
        if (!c.accepte) {
            ASSERT_EQ(boites.GetBoites().size(), 1u);
            EXPECT_EQ(boites.GetBoites()[0].texte, GetMessage(c.message[0], c.message[1], c.message[2], c.message[3]));
            continue;
        }
        EXPECT_TRUE(boites.GetBoites().empty());
        // The extension is added to the name as typed: "atelier" gives "atelier.lib" and "essai."
        // gives "essai..lib".
        EXPECT_EQ(dialogue.GetNom(), CString(c.nom) + ".lib");
        NCOutilLib lib;
        ASSERT_EQ(lib.Charge(dossier + dialogue.GetNom()), 0);
        EXPECT_TRUE(lib.IsVide());
        EXPECT_EQ(lib.GetModeCorrectionRayon(), 2);
        EXPECT_EQ(lib.GetModeCorrectionLongueur(), 1);
    }
}

// A library that cannot be written (the user's tools folder gone) is said with its path, and
// the dialog stays open instead of closing as if it had been made.
TEST_F(OutilsDlgTest, TheNewLibraryDialogSaysALibraryItCannotWrite)
{
    const CString dossier = demo->GetRepertoire(REPERTOIRE_OUTILS);
    // Removed before the dialog is opened, so that the name itself is acceptable and the write is
    // what fails.
    std::filesystem::remove_all(CheminHote(dossier).str());
    NCScriptBoites boites;
    COutilsDlgNouvelleLibrairie dialogue(nullptr, CString(), nullptr);
    const INT_PTR r = Execute<COutilsDlgNouvelleLibrairie>(
        dialogue,
        [&](COutilsDlgNouvelleLibrairie& n) {
            n.SetDlgItemText(COutilsDlgNouvelleLibrairie::IDC_NOM, "atelier");
            Clique(n, IDOK);
            EXPECT_TRUE(n.IsWindowVisible());
        },
        IDCANCEL);
    EXPECT_EQ(r, IDCANCEL);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    // The folder's path is joined to the file name with nothing between them, so it has to end
    // with its separator.
    const CString attendu =
        GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " + dossier + "atelier.lib";
    // 0 means that the box begins with the message and the path; more text may follow.
    EXPECT_EQ(boites.GetBoites()[0].texte.Find(attendu), 0) << boites.GetBoites()[0].texte.str();
}

TEST_F(OutilsDlgTest, ANewLibraryNamedFromTheToolDialogOpensEmpty)
{
    // The click on the new-library button does not return until the second dialog closes, so the
    // steps cannot fill that dialog themselves. This timer does it from inside the dialog's event
    // loop and has to be started beforehand.
    QTimer* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie] {
        auto* n = dynamic_cast<COutilsDlgNouvelleLibrairie*>(CWnd::GetActiveWindow());
        // Until the new dialog is the active window and visible, the tick does nothing and the
        // next one tries again 5 ms later.
        if (!n || !n->IsWindowVisible()) return;
        // Stopped before OK is sent, so that no further tick runs during the handling. deleteLater
        // is needed because this function belongs to the timer: deleting it here would destroy the
        // code being run.
        minuterie->stop();
        minuterie->deleteLater();
        n->SetDlgItemText(COutilsDlgNouvelleLibrairie::IDC_NOM, "vide");
        n->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    minuterie->start(5);
    Outils([](D& d) {
        Clique(d, D::IDC_NOUVELLE);
        // Reached once the timer's OK has closed the second dialog; the new library has replaced
        // the one that was open.
        ASSERT_NE(d.GetLibrairie(), nullptr);
        EXPECT_EQ(d.GetNomLibrairie(), CString("vide.lib"));
        EXPECT_TRUE(d.GetLibrairie()->IsVide());
        EXPECT_EQ(d.GetListe().GetItemCount(), 0);
        EXPECT_FALSE(IsActif(d, D::IDC_DETAILS));
        CString texte;
        // The chooser has to follow as well: its selected entry is the file just created.
        d.GetChoixLibrairie().GetLBText(d.GetChoixLibrairie().GetCurSel(), texte);
        EXPECT_EQ(texte, CString("vide.lib"));
    });
}

TEST_F(OutilsDlgTest, LibraryParametersClampTheTolerancesAndOkWritesThem)
{
    NCOutilLib lib;
    COutilLibDlgParametres dialogue(&lib, nullptr);
    const INT_PTR r = Execute<COutilLibDlgParametres>(
        dialogue,
        [](COutilLibDlgParametres& p) {
            Saisit(p, COutilLibDlgParametres::IDC_TOL_CAO, "20");
            // The tolerance is held between 0.001 and 10 and the box shows the value kept: "20"
            // becomes 10 and, for the accessories, "0" becomes 0.001.
            EXPECT_EQ(TexteControle(p, COutilLibDlgParametres::IDC_TOL_CAO), CString("10"));
            Saisit(p, COutilLibDlgParametres::IDC_TOL_ACCESSOIRE, "0");
            EXPECT_EQ(TexteControle(p, COutilLibDlgParametres::IDC_TOL_ACCESSOIRE), CString("0.001"));
            // A step that would leave the range leaves the field as it is.
            NMUPDOWN pas{};
            pas.hdr.idFrom = COutilLibDlgParametres::IDC_SPIN_CAO;
            pas.hdr.code = UDN_DELTAPOS;
            // The sign runs against the value: -1 asks for more, which is refused at the upper
            // limit of 10, and +1 takes off 0.1, giving 9.9.
            pas.iDelta = -1;
            p.SendMessage(WM_NOTIFY, pas.hdr.idFrom, LPARAM(&pas));
            EXPECT_EQ(TexteControle(p, COutilLibDlgParametres::IDC_TOL_CAO), CString("10"));
            pas.iDelta = 1;
            p.SendMessage(WM_NOTIFY, pas.hdr.idFrom, LPARAM(&pas));
            EXPECT_EQ(TexteControle(p, COutilLibDlgParametres::IDC_TOL_CAO), CString("9.9"));
            ListeControle(p, COutilLibDlgParametres::IDC_RAYON)->SetCurSel(3);
            p.SendMessage(WM_COMMAND, MAKEWPARAM(COutilLibDlgParametres::IDC_RAYON, CBN_SELCHANGE), 0);
        },
        IDOK);
    EXPECT_EQ(r, IDOK);
    // Checked after OK, on the library object that was handed to the dialog; this test loads and
    // saves no file.
    EXPECT_FLOAT_EQ(lib.GetToleranceOutilCAO(), 9.9f);
    EXPECT_FLOAT_EQ(lib.GetToleranceAccessoire(), 0.001f);
    EXPECT_EQ(lib.GetModeCorrectionRayon(), 3);
    EXPECT_TRUE(lib.IsModifie());
}

TEST_F(OutilsDlgTest, AShapeButtonChangesTheCutterAndItsSubDialogWritesItsDimensions)
{
    // Each shape's button makes a tool of its type, shows its sub-dialog, and a typed diameter
    // (or insert body diameter) is stored as a radius.
    const struct {
        // champ is the box that receives saisi, and rayon is half of it: "14" must be stored as 7.
        // The standard cutter stands last because the tool is already one at the start; by then
        // its button makes a real change.
        int bouton, type;
        UINT dialogue;
        int champ;
        const char* saisi;
        float rayon;
    } cas[] = {
        {1343, 2, CFraiseForetDlg::IDD, CFraiseForetDlg::IDC_DIAMETRE, "12", 6.0f},
        {1347, 3, CFraiseTaraudDlg::IDD, CFraiseTaraudDlg::IDC_DIAMETRE, "12", 6.0f},
        {1349, 6, CFraiseChanfreinDlg::IDD, CFraiseChanfreinDlg::IDC_DIAMETRE, "14", 7.0f},
        {1362, 9, CFraiseConiqueDlg::IDD, CFraiseConiqueDlg::IDC_DIAMETRE, "30", 15.0f},
        {1344, 8, CFraise3TDlg::IDD, CFraise3TDlg::IDC_DIAMETRE, "30", 15.0f},
        {1341, 1, CFraiseStandardDlg::IDD, CFraiseStandardDlg::IDC_DIAMETRE, "8", 4.0f},
    };
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        COutilsDlgDefinition& page = *d.GetPageDefinition();
        for (const auto& c : cas) {
            SCOPED_TRACE(c.type);
            Clique(page, c.bouton);
            // An assertion and not an expectation: the static_cast further down relies on the tool
            // being of the type asked for.
            ASSERT_EQ(d.GetOutilCourant()->GetType(), c.type);
            // The button puts a new tool in the old one's place, and the reference has to be
            // carried over.
            EXPECT_EQ(d.GetOutilCourant()->GetReference(), CString("FR10"));
            EXPECT_TRUE(IsCoche(page, c.bouton));
            CFraiseFormeDlg* forme = page.GetFormeAffichee();
            ASSERT_NE(forme, nullptr);
            EXPECT_EQ(forme->GetIDD(), c.dialogue);
            Saisit(*forme, c.champ, c.saisi);
            EXPECT_FLOAT_EQ(static_cast<NCOutilFraisage*>(d.GetOutilCourant())->GetRayon(), c.rayon);
            // The row in the list is refreshed too: column 2 shows the name of the new type,
            // looked up in the message catalogue.
            EXPECT_EQ(d.GetListe().GetItemText(0, 2),
                      CatalogueMessages.GetMessageTexte(d.GetOutilCourant()->GetCleNomType()));
        }
    });
}

// With a diameter of 40 the radius is 20, and a point angle of 80 gives a cone of 20 / tan(40°),
// about 23.8, longer than the cutting length of 20. At 90 the cone is 20 / tan(45°) = 20 and just
// fits, hence the 90 in the message.
TEST_F(OutilsDlgTest, AnAptPointConeLongerThanTheCuttingLengthIsRefusedWithItsMessage)
{
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        Clique(*d.GetPageDefinition(), 1359);
        auto* apt = dynamic_cast<CFraiseApt5Dlg*>(d.GetPageDefinition()->GetFormeAffichee());
        ASSERT_NE(apt, nullptr);
        // These two values are only put in their boxes. Typing the angle makes the page read the
        // three together, so they are accepted or refused as one.
        apt->SetDlgItemText(CFraiseApt5Dlg::IDC_DIAMETRE, "40");
        apt->SetDlgItemText(CFraiseApt5Dlg::IDC_LONG_COUPE, "20");
        const CString avant = TexteControle(*apt, CFraiseApt5Dlg::IDC_POINTE);
        Saisit(*apt, CFraiseApt5Dlg::IDC_POINTE, "80");
        ASSERT_EQ(m_boites.GetBoites().size(), 1u);
        EXPECT_EQ(m_boites.GetBoites()[0].texte.Find(GetMessage(3, MsgErreursFenetres::GROUPE,
                                                                MsgErreursFenetres::RUBRIQUE_ANGLE_POINTE_DOIT_VALOIR,
                                                                MsgErreursFenetres::ANGLE_POINTE_DOIT_VALOIR)),
                  0);
        EXPECT_GE(m_boites.GetBoites()[0].texte.Find("90 "), 0);
        EXPECT_EQ(TexteControle(*apt, CFraiseApt5Dlg::IDC_POINTE), avant);
        // Nothing was written: the boxes show the tool again.
        EXPECT_EQ(TexteControle(*apt, CFraiseApt5Dlg::IDC_LONG_COUPE),
                  TexteReel(static_cast<NCOutilFraisage*>(d.GetOutilCourant())->GetLongueurCoupe()));
        // Guards the comparison above: had the tool's own cutting length been 20, that one would
        // pass even if the refused value had been taken.
        EXPECT_NE(TexteControle(*apt, CFraiseApt5Dlg::IDC_LONG_COUPE), CString("20"));
    });
}

// A profile file the reader refuses leaves the tool without an outline: the page says so with
// the file and the refused line, and the tool keeps the name typed.
TEST_F(OutilsDlgTest, AProfileCutterGivenARefusedProfileFileSaysSoWithTheFileAndLine)
{
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the page reads it. The point holding "nan" stands on the seventh line, the number
    // expected in the message.
    std::ofstream(CheminHote(demo->GetCheminComplet(REPERTOIRE_OUTILS, "refuse.ncp")).c_str())
        << "[[Profil Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n[element vecteur]\ntype = 0\npoint = 0 nan\n";
    NCScriptBoites boites;
    Outils([&](D& d) {
        CFraiseProfilDlg* page = PageProfil(d);
        ASSERT_NE(page, nullptr);
        // Counted just before the typing, so that boxes shown while the page was being opened do
        // not disturb the result.
        const size_t avant = boites.GetBoites().size();
        Saisit(*page, CFraiseProfilDlg::IDC_FICHIER, "refuse.ncp");
        ASSERT_EQ(boites.GetBoites().size(), avant + 1);
        const std::string texte = boites.GetBoites().back().texte.c_str();
        EXPECT_NE(texte.find("refuse.ncp was not taken, it holds values that cannot be right."), std::string::npos)
            << texte;
        EXPECT_NE(texte.find("refuse.ncp line 7: point = 0 nan"), std::string::npos) << texte;
        // The refusal concerns the outline and not the name, so the user can correct the file and
        // still find it selected.
        EXPECT_EQ(dynamic_cast<NCOutilProfil*>(d.GetOutilCourant())->GetNomFichier(), CString("refuse.ncp"));
    });
}

TEST_F(OutilsDlgTest, AProfileCutterNamesAnNcpFileCreatedEmptyAndSaysWhenTheEditorCannotStart)
{
    NCScriptBoites boites;
    Outils([&](D& d) {
        CFraiseProfilDlg* page = PageProfil(d);
        ASSERT_NE(page, nullptr);
        // Changing the file keeps the same tool object, so this pointer serves to the end of the
        // test.
        auto* outil = dynamic_cast<NCOutilProfil*>(d.GetOutilCourant());
        ASSERT_NE(outil, nullptr);
        // A typed name takes the extension ".ncp" in place of its own; the file is created as
        // an empty profile of the tool profile folder.
        for (const char* nom : {"forme", "forme.txt"}) {
            SCOPED_TRACE(nom);
            Saisit(*page, CFraiseProfilDlg::IDC_FICHIER, nom);
            // "forme" gains the extension and "forme.txt" has its own replaced, so both passes
            // name one file. The first creates it and the second finds it there.
            EXPECT_EQ(outil->GetNomFichier(), CString("forme.ncp"));
            EXPECT_EQ(TexteControle(*page, CFraiseProfilDlg::IDC_FICHIER), CString("forme.ncp"));
        }
        NCProfilEvolue lu;
        ASSERT_EQ(lu.Charge(demo->GetCheminComplet(REPERTOIRE_OUTILS, "forme.ncp")), 0);
        EXPECT_EQ(lu.GetNombre(), 0u);
        // A profile drawn before is read again under the same name, never written over.
        NCProfilEvolue carre;
        // Four corners of a rectangle 5 wide and 20 high. The first one spells out std::pair,
        // which fixes the element type for the braces that follow.
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 20.0f}, {0.0f, 20.0f}}) {
            NCVecteur2DEvolue p;
            p.m_point = NCVecteur2D(x, y);
            carre.AjouteElement(p);
        }
        ASSERT_EQ(carre.SauveSous(demo->GetCheminComplet(REPERTOIRE_OUTILS, "forme.ncp")), 0);
        // The name is the one already set, so this also checks that confirming an unchanged name
        // reads the file again.
        Saisit(*page, CFraiseProfilDlg::IDC_FICHIER, "forme.ncp");
        ASSERT_NE(outil->GetProfilOutil(), nullptr);
        // Four points prove both that the outline came from the file and that the file was not
        // replaced by an empty profile.
        EXPECT_EQ(outil->GetProfilOutil()->GetNombre(), 4u);
        // The editor is not installed beside the programs here: the warning names it, and the
        // tool keeps its file.
        const size_t avant = boites.GetBoites().size();
        Clique(*page, CFraiseProfilDlg::IDC_EDITEUR);
        ASSERT_EQ(boites.GetBoites().size(), avant + 1);
        EXPECT_GE(boites.GetBoites().back().texte.Find("Kalvex8"), 0);
        EXPECT_GE(boites.GetBoites().back().texte.Find(GetMessage(
                      3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                      MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME)),
                  0);
        // The failed launch must leave the tool as it was, with its file name and the four points
        // read before.
        EXPECT_EQ(outil->GetNomFichier(), CString("forme.ncp"));
        EXPECT_EQ(outil->GetProfilOutil()->GetNombre(), 4u);
    });
}
