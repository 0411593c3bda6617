/*
 * Runs the folder chooser as a user would, with mouse clicks and typed text inside its own modal
 * loop, then checks what it returned. A fixture makes a small temporary tree for each test and
 * keeps its root in the Windows form. The steps of a test are queued before DoModal starts and run
 * from within it, so each list of steps has to end with a click that closes the dialog. Paths are
 * compared in two forms: the host's in the edit, the Windows one in the chooser's result.
 */
#include "platform/ui/SECDirSelectDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/ui/CListBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"

namespace {

class SECDirSelectDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // The capital in Outils matters: the expected list puts machines before it, which holds
        // only when case is ignored, since in byte order "O" comes before "m".
        QDir(dossier.path()).mkpath("Outils/fraises");
        QDir(dossier.path()).mkpath("machines");
        depart = CheminWindows(TexteDeQt(dossier.path()));
    }
    // DoModal blocks until the dialog closes, so the steps are queued first with a zero timer,
    // which fires once the modal loop handles events. They wait for the window to be visible
    // before touching its controls. The dialog can be captured by reference because it outlives
    // the loop.
    INT_PTR Execute(SECDirSelectDlg& d, const std::function<void()>& etapes)
    {
        QTimer::singleShot(0, [&d, etapes] {
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            etapes();
        });
        return d.DoModal();
    }
    // Reads the names in list order, so comparing the result checks the sorting as well as the
    // content.
    static std::vector<CString> Dossiers(SECDirSelectDlg& d)
    {
        auto* liste = static_cast<CListBox*>(d.GetDlgItem(SECDIR_DOSSIERS));
        std::vector<CString> noms(size_t(liste->GetCount()));
        for (int i = 0; i < liste->GetCount(); ++i) liste->GetText(i, noms[size_t(i)]);
        return noms;
    }
    // Clicks an entry of the folder list as the user does; a double click opens it.
    static void Clique(SECDirSelectDlg& d, const char* nom, bool ouvre)
    {
        // Goes to the Qt list behind the control, so that the click takes the same path as a real
        // one. Exactly one entry must bear the name. The item's rectangle is in viewport
        // coordinates, which is why the viewport receives the click.
        auto* liste = qobject_cast<QListWidget*>(d.GetDlgItem(SECDIR_DOSSIERS)->GetWidget());
        const QList<QListWidgetItem*> trouves = liste->findItems(QtDeTexte(nom), Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1);
        const QPoint p = liste->visualItemRect(trouves[0]).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        if (ouvre) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }

    QTemporaryDir dossier;
    CString depart;
};

TEST_F(SECDirSelectDlgTest, TheUserWalksDownAndUpTheFoldersAndChoosesOne)
{
    SECDirSelectDlg choix("Plans folder", 0, depart);
    const INT_PTR r = Execute(choix, [&] {
        CString titre;
        choix.GetWindowText(titre);
        EXPECT_EQ(titre, CString("Plans folder"));
        EXPECT_EQ(choix.GetDossierCourant(), depart);
        EXPECT_EQ(Dossiers(choix), (std::vector<CString>{"..", "machines", "Outils"}));
        Clique(choix, "Outils", true);
        EXPECT_EQ(choix.GetDossierCourant(), depart + "\\Outils");
        EXPECT_EQ(Dossiers(choix), (std::vector<CString>{"..", "fraises"}));
        Clique(choix, "..", true);
        EXPECT_EQ(choix.GetDossierCourant(), depart);
        // The edit and the line under it show the folder as the system writes it.
        CString nom, ligne;
        choix.GetDlgItemText(SECDIR_NOM, nom);
        choix.GetDlgItemText(SECDIR_CHEMIN_COURANT, ligne);
        EXPECT_EQ(nom, TexteDeQt(dossier.path()));
        EXPECT_EQ(qobject_cast<QLabel*>(choix.GetDlgItem(SECDIR_CHEMIN_COURANT)->GetWidget())->text(), dossier.path());
        // Picking an entry puts its path in the edit; OK takes it, in the Windows form.
        Clique(choix, "machines", false);
        choix.GetDlgItemText(SECDIR_NOM, nom);
        EXPECT_EQ(nom, TexteDeQt(dossier.path() + "/machines"));
        QTest::mouseClick(choix.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    });
    EXPECT_EQ(r, IDOK);
    // The edit held the host form with "/machines"; the result has the drive and a backslash
    // instead.
    EXPECT_EQ(choix.GetPath(), depart + "\\machines");
}

// A folder typed as the system writes it is given in the Windows form, with its drive.
TEST_F(SECDirSelectDlgTest, AFolderTypedInTheHostsFormIsGivenWithItsDrive)
{
    SECDirSelectDlg choix(nullptr, 0, depart);
    // The trailing slash is deliberate input: "machines/" has to come back as "\machines", with no
    // separator at the end.
    const std::string hote = (dossier.path() + "/machines/").toStdString();
    const INT_PTR r = Execute(choix, [&] {
        choix.SetDlgItemText(SECDIR_NOM, hote.c_str());
        QTest::mouseClick(choix.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(choix.GetPath(), depart + "\\machines");
}

// A host path typed with an accent keeps it: the control's text is 8-bit, the host's UTF-8.
TEST_F(SECDirSelectDlgTest, AFolderTypedInTheHostsFormKeepsItsAccents)
{
    // In these literals a hex escape takes in every hex digit that follows it, so a letter from a
    // to f directly after an accent would change the character.
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QString::fromUtf8("R\xc3\xa9glages \xc3\xa0 part")));
    NCScriptBoites boites;
    SECDirSelectDlg choix(nullptr, 0, depart);
    const INT_PTR r = Execute(choix, [&] {
        QWidget* nom = choix.GetDlgItem(SECDIR_NOM)->GetWidget();
        choix.SetDlgItemText(SECDIR_NOM, "");
        // Typed into the Qt widget rather than set through SetDlgItemText, so the accents enter as
        // Unicode. The edit is emptied first, or the text would be added to the starting folder.
        TapeTexte(nom, dossier.path() + QString::fromUtf8("/R\xc3\xa9glages \xc3\xa0 part"));
        QTest::mouseClick(choix.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
        // A refusal keeps the chooser open: Cancel ends it.
        if (!boites.GetBoites().empty()) QTest::mouseClick(choix.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
    });
    EXPECT_EQ(r, IDOK);
    // The text after << is evaluated only if the check fails, that is when a box exists, so
    // front() is not called on an empty list.
    EXPECT_TRUE(boites.GetBoites().empty()) << boites.GetBoites().front().texte.c_str();
    EXPECT_EQ(choix.GetPath(), depart + "\\R\xe9glages \xe0 part");
    // Opened, the folder lists what it holds.
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QString::fromUtf8("R\xc3\xa9glages \xc3\xa0 part/d\xc3\xa9j\xc3\xa0")));
    SECDirSelectDlg dedans(nullptr, 0, depart + "\\R\xe9glages \xe0 part");
    Execute(dedans, [&] {
        EXPECT_EQ(Dossiers(dedans), (std::vector<CString>{"..", "d\xe9j\xe0"}));
        QTest::mouseClick(dedans.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
    });
}

TEST_F(SECDirSelectDlgTest, AFolderThatDoesNotExistIsRefusedAndTheDialogStays)
{
    NCScriptBoites boites;
    SECDirSelectDlg choix(nullptr, 0, depart);
    const INT_PTR r = Execute(choix, [&] {
        choix.SetDlgItemText(SECDIR_NOM, depart + "\\absent");
        QTest::mouseClick(choix.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_EQ(boites.GetBoites()[0].texte, "The folder " + depart + "\\absent does not exist.");
        EXPECT_TRUE(choix.IsWindowVisible());
        // The path stays empty while the typed folder is refused, and cancelling afterwards leaves
        // it so.
        EXPECT_EQ(choix.GetPath(), CString());
        QTest::mouseClick(choix.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(choix.GetPath(), CString());
}

} // namespace
