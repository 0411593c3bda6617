// The add-in's small windows as the user sees them: the progress window of an export with
// its animation and its status line, and the text viewer that saves its text.
#include "apps/Wendrel/DialoguesAddin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QPlainTextEdit>
#include <QTimer>
#include <filesystem>

#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/tests/InstallationAddin.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/com/ModulesWin.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"

namespace fs = std::filesystem;

namespace {

// The members' order matters: installation comes before d, a reference into it, and the host
// outlives the raw pointers that TearDown releases. Each test gets a fresh set, so no window or
// box passes from one test to the next.
class Fenetres : public testing::Test {
protected:
    // The add-in connected as the host loads it, for its folder.
    void Connecte()
    {
        hote.actif = &hote.AjouteDocument(2, "Bati.SLDASM", "C:\\CAO\\Bati.SLDASM");
        bibliotheque = LoadLibrary(d.Win("addin/Wendrel.so"));
        // A fatal assertion leaves only this function, not the test that called it. TearDown copes
        // with a connection stopped half-way because it tests each pointer for null.
        ASSERT_NE(bibliotheque, nullptr);
        addin = new CWendrelAddin(&hote);
        CWendrelAddin::SetInstance(addin);
        ASSERT_TRUE(addin->Connect());
    }
    void TearDown() override
    {
        // Either window may still be null when a test opened none. The windows go before the
        // add-in is disconnected and deleted, and the library is freed last, after all that was
        // made while it was loaded.
        for (CTransferProgressDlg* f : {fenetre, autre})
            if (f) {
                f->DestroyWindow();
                delete f;
            }
        if (addin) {
            addin->Disconnect();
            delete addin;
        }
        if (bibliotheque) FreeLibrary(bibliotheque);
    }
    // Only an exact title and a visible window count, so the size of the result tells how many
    // such windows the user sees at that moment.
    static std::vector<QWidget*> Visibles(const QString& titre)
    {
        std::vector<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == titre) r.push_back(w);
        return r;
    }

    InstallationAddin installation;
    DossierTemporaire& d = installation.d;
    NCScriptBoites boites;
    HoteCaoScripte hote;
    CWendrelAddin* addin = nullptr;
    HMODULE bibliotheque = nullptr;
    // These two are the slots handed to Open, which fills an empty one. The fixture deletes what
    // they hold.
    CTransferProgressDlg* fenetre = nullptr;
    CTransferProgressDlg* autre = nullptr;
};

TEST_F(Fenetres, TheProgressWindowIsOneASlotPlaysItsClipAndShortensPathsInTheMiddle)
{
    Connecte();
    CTransferProgressDlg* ouverte = CTransferProgressDlg::Open(fenetre);
    ASSERT_EQ(ouverte, fenetre);
    EXPECT_EQ(CTransferProgressDlg::Open(fenetre), ouverte) << "the slot's window is given back";
    // The test polls for the window, and the count of exactly one also shows that the second Open
    // made no other window.
    ASSERT_TRUE(AttendQue([&] { return Visibles("Transfert vers Orvanix").size() == 1u; }));
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* bouton = fenetre->GetDlgItem(id);
        ASSERT_NE(bouton, nullptr);
        EXPECT_TRUE(bouton->IsWindowVisible());
        EXPECT_FALSE(bouton->IsWindowEnabled()) << id;
    }

    // The clip plays in the frame, its background colour made transparent.
    CAnimateCtrl& animation = fenetre->GetAnimation();
    EXPECT_EQ(animation.GetParent(), fenetre->GetDlgItem(CTransferProgressDlg::IDC_CADRE));
    EXPECT_EQ(animation.GetDlgCtrlID(), CTransferProgressDlg::IDC_ANIMATION);
    EXPECT_TRUE(animation.IsPlaying());
    // The first image is kept as a reference: its corner pixel must be fully transparent, and the
    // wait below ends as soon as a frame differs from it.
    const QImage premiere = animation.GetFrameImage();
    ASSERT_FALSE(premiere.isNull());
    EXPECT_EQ(qAlpha(premiere.pixel(0, 0)), 0);
    ASSERT_TRUE(AttendQue([&] { return animation.GetFrameImage() != premiere; })) << "the clip moves";

    // A path too long for the status line keeps its start and its file name, shown as the
    // system writes it.
    const std::string dossier = d.Hote("Orvanix/users/cao/Machines/fraiseuse3/sous-ensembles/broche/elements/modeles");
    const CString chemin = CheminWindows((dossier + "/Etau de serrage.stl").c_str());
    fenetre->SetStatus(chemin);
    CString montre = fenetre->GetStatusLabel().GetShownText();
    // The text shown is shorter than the folder part alone, so the middle has really been dropped.
    EXPECT_LT(montre.GetLength(), int(dossier.size()));
    EXPECT_EQ(montre.Left(6), CString(dossier.substr(0, 6)));
    // The 23 characters are ".../" (4) and "Etau de serrage.stl" (19), so the file name must be
    // whole.
    EXPECT_EQ(montre.Right(23), CString(".../Etau de serrage.stl"));
    // A path that fits is shown uncut. It is given in Windows form and must come back in the
    // host's form.
    fenetre->SetStatus(CheminWindows(d.Hote("users.lst").c_str()));
    EXPECT_EQ(fenetre->GetStatusLabel().GetShownText(), CString(d.Hote("users.lst")));
    // The long path is set again so that the saved picture shows the shortened text.
    fenetre->SetStatus(chemin);
    Attend(150);
    fs::create_directories("captures");
    CaptureFenetre(fenetre->GetWidget()).save("captures/wendrel-progression.png");

    // Closing hides it; the next export shows the same window again.
    fenetre->Close();
    EXPECT_FALSE(fenetre->IsWindowVisible());
    EXPECT_EQ(CTransferProgressDlg::Open(fenetre), ouverte);
    EXPECT_TRUE(fenetre->IsWindowVisible());

    // Without its clip the frame stays empty and the status line still works.
    fs::remove(d.Hote("addin/data/res/filecopy.avi"));
    // The empty second slot makes a new window, opened after the clip was removed from disk.
    CTransferProgressDlg::Open(autre);
    ASSERT_NE(autre, nullptr);
    EXPECT_NE(autre, fenetre);
    EXPECT_FALSE(autre->GetAnimation().IsPlaying());
    EXPECT_TRUE(autre->GetAnimation().GetFrameImage().isNull());
    autre->SetStatus(CheminWindows(d.Hote("users.lst").c_str()));
    EXPECT_EQ(autre->GetStatusLabel().GetShownText(), CString(d.Hote("users.lst")));
    // A missing clip is passed over without a message box.
    EXPECT_TRUE(boites.GetBoites().empty());
}

// ShowTextDialog returns only once the viewer is closed, so a timer started before it plays the
// user: one tick reads the text and saves, a later one checks the viewer and closes it.
TEST_F(Fenetres, TheTextViewerSavesItsTextAndStaysOpen)
{
    struct Cas {
        std::string fichier; // where the save dialog answers
        bool ecrit;
    };
    Connecte();
    // The old file has 41 characters and the new text 18. If saving did not cut the file, 23 old
    // characters would remain and the comparison would fail.
    d.Ecrit("ancien.txt", "ancien contenu, plus long que le nouveau\n");
    for (const Cas& c : {Cas{"apercu.txt", true}, Cas{"ancien.txt", true}, Cas{"absent/apercu.txt", false}}) {
        // The answer is queued before the viewer opens, because the save dialog asks for it during
        // the click on "Sauvegarder".
        boites.AjouteFichier(d.Win(c.fichier));
        bool resteOuvert = false;
        CString montre;
        int etape = 0;
        QTimer pilote;
        QObject::connect(&pilote, &QTimer::timeout, [&] {
            const std::vector<QWidget*> vues = Visibles("Dialog");
            // Until exactly one viewer is visible the tick does nothing, and etape stays where it
            // is for the next one.
            if (vues.size() != 1u) return;
            auto boutons = vues[0]->findChildren<QPushButton*>();
            auto bouton = [&](const char* texte) {
                for (QPushButton* b : boutons)
                    if (b->text() == texte) return b;
                return static_cast<QPushButton*>(nullptr);
            };
            if (etape == 0) {
                for (QWidget* e : vues[0]->findChildren<QWidget*>())
                    if (auto* t = qobject_cast<QPlainTextEdit*>(e)) montre = TexteDeQt(t->toPlainText());
                QTest::mouseClick(bouton("Sauvegarder"), Qt::LeftButton);
            } else if (etape == 1) {
                // This is read on a later tick than the save, when the viewer would already be
                // gone if saving closed it.
                resteOuvert = vues[0]->isVisible();
                QTest::mouseClick(bouton("OK"), Qt::LeftButton);
                pilote.stop();
            }
            ++etape;
        });
        pilote.start(30);
        ShowTextDialog("N10 G0 X0\nN20 M30\n");
        EXPECT_EQ(montre, CString("N10 G0 X0\nN20 M30\n")) << c.fichier;
        EXPECT_TRUE(resteOuvert) << c.fichier;
        if (c.ecrit)
            EXPECT_EQ(d.Lit(c.fichier), "N10 G0 X0\nN20 M30\n") << c.fichier;
        else
            EXPECT_FALSE(fs::exists(d.Hote(c.fichier)));
    }
    EXPECT_TRUE(boites.GetBoites().empty()) << "a file that cannot be made is not reported";
}

} // namespace
