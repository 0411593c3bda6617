// The application's folder chooser on the test display, driven by mouse clicks: its box under
// the drive list, its catalogue texts and picture buttons, and the box's state after OK.
#include "ui/frames/CDirSelectDlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "platform/ui/CRect.h"
#include "platform/ui/IconesProgramme.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace {

namespace M = MsgChoisissezDossier;

// Each test gets its own fixture object, so it starts from a new temporary directory holding two
// subfolders and from a scene of its own choosing. The static helpers take the dialog as an
// argument because they run inside the lambdas given to ExecuteDialogue, while that dialog is up.
// They look controls up without a null check, so the control must exist before they are called.
class CDirSelectDlgTest : public ::testing::Test {
protected:
    // Loading the catalogue and the icon theme once serves the whole suite. SetUp repeats only
    // what belongs to one test.
    static void SetUpTestSuite()
    {
        const std::string anglais = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/english.txt";
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(anglais.c_str())));
        InstalleThemeIcones();
    }
    void SetUp() override
    {
        // The picture buttons' bitmaps are the simulator's resources.
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        // A fatal failure here makes googletest skip the test body, while TearDown still runs and
        // clears the resources.
        ASSERT_TRUE(dossier.isValid());
        QDir(dossier.path()).mkpath("Exports");
        QDir(dossier.path()).mkpath("Plans");
        // The start folder is kept in the Windows form, so the expected paths below can be built
        // by appending a backslash and a folder name.
        depart = CheminWindows(TexteDeQt(dossier.path()));
    }
    // The window system is a single shared instance, so the resources set by one test are
    // withdrawn before the next begins.
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // GetWindowRect answers in screen coordinates. Converted to the dialog's client area, the
    // places of two controls can be compared wherever the dialog opened.
    static CRect Place(CWnd& d, int id)
    {
        CRect r;
        d.GetDlgItem(id)->GetWindowRect(&r);
        d.ScreenToClient(&r);
        return r;
    }
    // Any non-zero check state counts as ticked.
    static bool Coche(CWnd& d) { return static_cast<CButton*>(d.GetDlgItem(CDirSelectDlg::IDC_CASE))->GetCheck(); }
    // A click on the box as the user makes it, on its square at the left.
    static void CliqueCase(CWnd& d)
    {
        // For a box 16 pixels high the click lands at (6, 8).
        QWidget* w = d.GetDlgItem(CDirSelectDlg::IDC_CASE)->GetWidget();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    }
    // A double click on an entry of the folder list opens that folder.
    static void OuvreDossier(CWnd& d, const char* nom)
    {
        auto* liste = qobject_cast<QListWidget*>(d.GetDlgItem(SECDIR_DOSSIERS)->GetWidget());
        const QList<QListWidgetItem*> trouves = liste->findItems(QtDeTexte(nom), Qt::MatchExactly);
        // The assertion returns from this helper only; the lambda that called it goes on.
        ASSERT_EQ(trouves.size(), 1);
        // visualItemRect is in viewport coordinates, so the mouse events go to the viewport and
        // not to the list widget itself.
        const QPoint p = liste->visualItemRect(trouves[0]).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // This is the outer height, frame included, so it is of use only as a difference between two
    // dialogs.
    static int Hauteur(CWnd& d)
    {
        CRect r;
        d.GetWindowRect(&r);
        return r.Height();
    }

    // The directory and its contents are deleted with the fixture at the end of the test.
    QTemporaryDir dossier;
    CString depart;
};

TEST_F(CDirSelectDlgTest, ItsBoxStandsTickedUnderTheDrivesAndOkGivesTheFolderAndTheBoxState)
{
    // The plain chooser is opened and cancelled only to measure it. Its height is the reference
    // for the chooser with the box.
    int hauteurSeule = 0;
    SECDirSelectDlg seule("Export", 0, depart);
    ExecuteDialogue(seule, [&] {
        hauteurSeule = Hauteur(seule);
        CliqueBouton(seule, IDCANCEL);
    });

    CDirSelectDlg choix("Export", depart, true);
    const INT_PTR r = ExecuteDialogue(choix, [&] {
        // The box, 300 x 16, 10 pixels under the drive list, with its catalogue text; the
        // dialog has grown to hold it.
        CWnd* boite = choix.GetDlgItem(CDirSelectDlg::IDC_CASE);
        ASSERT_NE(boite, nullptr);
        EXPECT_TRUE(boite->IsWindowVisible());
        EXPECT_TRUE(Coche(choix));
        const CRect lecteurs = Place(choix, SECDIR_LECTEURS), place = Place(choix, CDirSelectDlg::IDC_CASE);
        EXPECT_EQ(place.left, lecteurs.left);
        EXPECT_EQ(place.top, lecteurs.bottom + 10);
        EXPECT_EQ(place.Width(), 300);
        EXPECT_EQ(place.Height(), 16);
        // The box and its gap need 10 + 16 = 26 pixels but the dialog grows by 20, so the other 6
        // come from room already under the drive list. The check against the client bottom below
        // proves that the box is not cut off.
        EXPECT_EQ(Hauteur(choix), hauteurSeule + 20);
        CRect client;
        choix.GetClientRect(&client);
        EXPECT_LE(place.bottom, client.bottom);

        // Labels and buttons in the catalogue's words; the buttons are the program's pictures.
        const struct {
            int id, texte;
        } textes[] = {{SECDIR_ETIQUETTE_DOSSIERS, M::DOSSIERS},
                      {SECDIR_ETIQUETTE_LECTEURS, M::LECTEURS},
                      {SECDIR_ETIQUETTE_NOM, M::NOM_DOSSIER},
                      {CDirSelectDlg::IDC_CASE, M::REGROUPER_EXPORT_ARCHIVE_ZIP},
                      {IDOK, M::OK},
                      {IDCANCEL, M::ANNULER},
                      {SECDIR_AIDE, M::AIDE},
                      {SECDIR_RESEAU, M::RESEAU}};
        for (const auto& t : textes) {
            CString texte;
            choix.GetDlgItemText(t.id, texte);
            // Two empty strings would compare equal, so a text absent on both sides has to be
            // caught before the comparison.
            EXPECT_FALSE(texte.IsEmpty()) << t.id;
            EXPECT_EQ(texte, GetMessage(2, M::GROUPE, t.texte, 0)) << t.id;
        }
        const struct {
            int id;
            UINT bitmap;
        } images[] = {{IDOK, 842}, {IDCANCEL, 841}, {SECDIR_AIDE, 893}, {SECDIR_RESEAU, 891}};
        for (const auto& [id, bitmap] : images) {
            // The cast gives null for an absent control and also for a button of another class, so
            // one assertion covers both.
            auto* bouton = dynamic_cast<NCBitmapButton*>(choix.GetDlgItem(id));
            ASSERT_NE(bouton, nullptr) << id;
            EXPECT_EQ(bouton->GetBitmapId(), bitmap);
            // A drawing, not a blank strip: a good part of it differs from its corner.
            const QImage& image = bouton->GetBitmap().GetImage();
            ASSERT_FALSE(image.isNull()) << bitmap;
            // Counts the pixels unlike the top left one. An image of 24 x 24 has 576 pixels and
            // needs more than 72 that differ.
            int dessin = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) dessin += image.pixel(x, y) != image.pixel(0, 0);
            EXPECT_GT(dessin, image.width() * image.height() / 8) << bitmap;
        }
        // A picture of the dialog is saved only when the variable names a folder; no check depends
        // on it.
        if (const char* vers = std::getenv("ORVANIX_IMAGES_DOSSIER"))
            CaptureFenetre(choix.GetWidget()).save(QString(vers) + "/choix-dossier.png");

        // The user unticks the box, ticks it again and opens a folder.
        CliqueCase(choix);
        EXPECT_FALSE(Coche(choix));
        CliqueCase(choix);
        EXPECT_TRUE(Coche(choix));
        OuvreDossier(choix, "Exports");
        CliqueBouton(choix, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(choix.GetPath(), depart + "\\Exports");
    EXPECT_TRUE(choix.IsCoche());

    // Unticked, OK says so.
    CDirSelectDlg decoche("Export", depart, true);
    EXPECT_EQ(ExecuteDialogue(decoche,
                              [&] {
                                  CliqueCase(decoche);
                                  CliqueBouton(decoche, IDOK);
                              }),
              IDOK);
    EXPECT_FALSE(decoche.IsCoche());
}

// With false as the last argument the box is still created, only hidden and unticked, so looking
// it up must succeed. The folder choice works as before.
TEST_F(CDirSelectDlgTest, WithoutItsBoxTheChooserHidesItAndAnswersNotTicked)
{
    CDirSelectDlg choix("Plans", depart, false);
    EXPECT_EQ(ExecuteDialogue(choix,
                              [&] {
                                  CWnd* boite = choix.GetDlgItem(CDirSelectDlg::IDC_CASE);
                                  ASSERT_NE(boite, nullptr);
                                  EXPECT_FALSE(boite->IsWindowVisible());
                                  EXPECT_FALSE(Coche(choix));
                                  OuvreDossier(choix, "Plans");
                                  CliqueBouton(choix, IDOK);
                              }),
              IDOK);
    EXPECT_EQ(choix.GetPath(), depart + "\\Plans");
    EXPECT_FALSE(choix.IsCoche());
}

} // namespace
