// The decoder's windows on Qt's offscreen platform, driven by real events: the choice of a
// file, a model and filters, the transfer of one or several filters, the overwrite
// question, saved contexts, and the CATIA window opened on the user function's context.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/CATIAOVN/tests/ModeleScripte.h"
#include "platform/cad/SessionCatiaScriptee.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

using namespace modele_scripte;

namespace {

// Two CATIA files; the first holds the models BLOC, ABRI and TABLE, BLOC a point on each of
// the layers 1, 2 and 3 and a filter for each layer.
std::string Session()
{
    Modele m;
    m.Point({1, 0, 0}, 1);
    m.Point({2, 0, 0}, 2);
    m.Point({3, 0, 0}, 3);
    // A model belongs to the file named last before it, so ABRI and TABLE join BLOC's file and
    // VIDE goes to AUTRES.MODELES. ALL is not declared here, yet the window lists it ahead of
    // these three filters.
    return m.Description("filter 11 \"UN\" layers 1\nfilter 12 \"DEUX\" layers 2\nfilter 13 \"TROIS\" layers 3\n") +
           "model \"ABRI\"\nmodel \"TABLE\"\nfile \"AUTRES.MODELES\" AUTRES\nmodel \"VIDE\"\n";
}

// Each test runs on a new fixture object: its members set the environment and build the window
// object, SetUp installs the scripted session, and the test itself starts the window with Demarre
// or DemarreCatia. The widget helpers need a started window.
class FenetreCatiaovn : public testing::Test {
protected:
    void SetUp() override
    {
        auto s = std::make_unique<SessionCatiaScriptee>();
        std::string erreur;
        ASSERT_TRUE(s->Charge(Session(), erreur)) << erreur;
        InstalleSessionCatia(std::move(s));
        message_main(passe.catalogue, "catiav4.text");
    }
    void TearDown() override
    {
        // The window is closed first, while the session it was opened on is still installed. The
        // session is not a member of the fixture, so it has to be taken out by hand before the
        // next test.
        fenetre.Ferme();
        InstalleSessionCatia(nullptr);
        passe.mnum = 0;
    }

    void Clique(QListWidget* liste, int rang)
    {
        QListWidgetItem* item = liste->item(rang);
        ASSERT_NE(item, nullptr);
        // visualItemRect gives viewport coordinates, and a row scrolled out of view has its centre
        // outside the viewport. Scrolling first makes the click land on the row.
        liste->scrollToItem(item);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
    }
    QPushButton* Bouton(const QString& texte)
    {
        // The search goes through all descendants of the top window and stops at the first button
        // whose text matches exactly. Without a match the caller gets null.
        for (QPushButton* b : TopLevel_g->findChildren<QPushButton*>())
            if (b->text() == texte) return b;
        return nullptr;
    }
    static QStringList Entrees(QListWidget* liste)
    {
        QStringList t;
        // QListWidget counts hidden rows too, so a test that expects a shorter list proves that
        // entries were taken out, not merely hidden. The order of the rows is compared as well.
        for (int i = 0; i < liste->count(); ++i) t << liste->item(i)->text();
        return t;
    }
    // The full window on the model BLOC, its filters listed.
    void OuvreBloc()
    {
        // Each list is filled by the click on the one before it, so the order of the steps
        // matters. A failed ASSERT leaves only this helper; the test body goes on after the call.
        ASSERT_EQ(fenetre.Demarre(0, nullptr), 0);
        ASSERT_EQ(Entrees(ListFiles), QStringList({"PIECES.MODELES", "AUTRES.MODELES"}));
        Clique(ListFiles, 0);
        ASSERT_EQ(Entrees(ListModels), QStringList({"BLOC", "ABRI", "TABLE"}));
        Clique(ListModels, 0);
        ASSERT_EQ(Entrees(ListFiltres), QStringList({"ALL", "UN", "DEUX", "TROIS"}));
    }
    // Answers the dialog of that name, once it shows, with the button of that name.
    void Repond(const char* dialogue, const char* bouton)
    {
        // Must be called before the click that raises the question, since the answer has to come
        // while that click is still being handled. The zero timer arms itself again at each turn
        // of the event loop until the dialog is visible. The lambda keeps the bare pointers, so
        // both names must outlive it, as string literals do.
        QTimer::singleShot(0, [this, dialogue, bouton] {
            auto* w = TopLevel_g->findChild<QWidget*>(dialogue);
            if (w && w->isVisible()) {
                if (auto* b = w->findChild<QPushButton*>(bouton)) b->click();
            } else {
                Repond(dialogue, bouton);
            }
        });
    }
    // Chooses a file in the context file selection once it shows.
    void Choisit(const std::string& chemin)
    {
        // The path is captured by value because the caller's string may be a temporary that is
        // gone when the timer fires. The title and mode are noted before the dialog is accepted,
        // for the test to check afterwards.
        QTimer::singleShot(0, [this, chemin] {
            if (ContextFileSelDialog_g->isVisible()) {
                titreSelection = ContextFileSelDialog_g->windowTitle().toStdString();
                enregistre = ContextFileSelDialog_g->acceptMode() == QFileDialog::AcceptSave;
                ContextFileSelDialog_g->selectFile(QString::fromStdString(chemin));
                // accept is a protected slot of QFileDialog, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(ContextFileSelDialog_g, "accept");
            } else {
                Choisit(chemin);
            }
        });
    }

    // The title and mode of the context dialog when Choisit last answered it.
    std::string titreSelection;
    bool enregistre = false;

    // Members are built in this order and destroyed in reverse, so the directory and the
    // environment settings are in place before the window object exists and last until it is gone.
    const DossierTemporaire d;
    const ReglageEnvironnement session{"ORVANIX_CATIA_SESSION", nullptr};
    const ReglageEnvironnement chemin{"CATIAOVNPATH", "/opt/catiaovn"};
    const ReglageEnvironnement langue{"LANG", "C"};
    const ReglageEnvironnement ressources{"XAPPLRESDIR", ORVANIX_SOURCE_DIR "/data/catia"};
    const ReglageEnvironnement variante{"XHMVER", nullptr};

    // The run's record and the window over it; the tests reach the widgets by their names.
    SessionCatia passe;
    FenetreCatia fenetre{passe};
    // These are references to the window's pointers, not copies: the window assigns the pointers
    // when it starts, after the fixture is built, and a copy would miss that. They must stay
    // declared after fenetre, which they bind to.
    QWidget*& TopLevel_g = fenetre.TopLevel_g;
    QPlainTextEdit*& zoneMessage = fenetre.zoneMessage;
    QLineEdit*& textFieldOutFile = fenetre.textFieldOutFile;
    QLineEdit*& fileTextField = fenetre.fileTextField;
    QLineEdit*& modelTextField = fenetre.modelTextField;
    QListWidget*& ListFiles = fenetre.ListFiles;
    QListWidget*& ListModels = fenetre.ListModels;
    QListWidget*& ListFiltres = fenetre.ListFiltres;
    QLineEdit*& modelFiltreTF = fenetre.modelFiltreTF;
    QLineEdit*& fileFiltreTF = fenetre.fileFiltreTF;
    QPushButton*& SaveContext = fenetre.SaveContext;
    QFileDialog*& ContextFileSelDialog_g = fenetre.ContextFileSelDialog_g;
    QFileDialog*& FileSelDialog_g = fenetre.FileSelDialog_g;
};

// The blocks of an output file: each filter writes header, planes, header, its entities and
// a header; the points of each block by their x.
std::vector<std::vector<int>> Blocs(const std::string& octets)
{
    // Assembles a big-endian word byte by byte, so the result does not depend on the byte order of
    // the host.
    auto mot = [&](size_t i) {
        const auto* o = reinterpret_cast<const unsigned char*>(octets.data()) + 4 * i;
        return int32_t(uint32_t(o[0]) << 24 | uint32_t(o[1]) << 16 | uint32_t(o[2]) << 8 | o[3]);
    };
    std::vector<std::vector<int>> blocs;
    const size_t n = octets.size() / 4;
    int entetes = 0;
    for (size_t i = 0; i + 1 < n;) {
        if (mot(i) == 0x5600 && mot(i + 1) == 0x6810) {
            // Headers come in threes and the first of each three opens a block. Two filters give
            // six headers, and those counted 0 and 3 open the two blocks.
            if (entetes++ % 3 == 0) blocs.emplace_back();
            i += 2;
        } else if (mot(i) == 128) {
            i += 2;
        } else if (mot(i) == 1 && i + 4 < n && !blocs.empty()) {
            float x;
            const int32_t m = mot(i + 2);
            // The word holds the bits of a float, so they are copied and not converted. x is the
            // third of the entity's five words; int(x) loses nothing here because the session's
            // points lie at 1, 2 and 3.
            std::memcpy(&x, &m, 4);
            blocs.back().push_back(int(x));
            i += 5;
        } else {
            // An unknown word gives an empty result, which cannot equal the blocks a test expects.
            return {};
        }
    }
    // A header count that is not a multiple of three means a block was cut short, and the whole
    // result is dropped.
    return entetes % 3 == 0 ? blocs : std::vector<std::vector<int>>{};
}

} // namespace

TEST_F(FenetreCatiaovn, TwoFiltersWriteTwoBlocksAndAllWithOthersWritesAllOnly)
{
    OuvreBloc();
    const std::string sortie = d.Hote("bloc.bin");
    textFieldOutFile->setText(QString::fromStdString(sortie));
    // A click adds its row to the selection instead of replacing it. Rows 1 and 3 are UN and
    // TROIS, hence the blocks {1} and {3}.
    Clique(ListFiltres, 1);
    Clique(ListFiltres, 3);
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(Blocs(d.Lit("bloc.bin")), (std::vector<std::vector<int>>{{1}, {3}}));
    EXPECT_TRUE(zoneMessage->toPlainText().contains("Transfer finished"));

    // ALL now joins the two filters chosen before. The expected result is one block with the three
    // points, not a block per selected row. The file exists from the first transfer, so the
    // overwrite answer is armed ahead of the click.
    Clique(ListFiltres, 0);
    Repond("warningOverwrite", "OK");
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(Blocs(d.Lit("bloc.bin")), (std::vector<std::vector<int>>{{1, 2, 3}}));
}

// Browse asks for a file to write, under its own title; the name chosen gets ".bin".
TEST_F(FenetreCatiaovn, BrowseAsksForAnOutputToSave)
{
    OuvreBloc();
    QTest::mouseClick(Bouton("Browse..."), Qt::LeftButton);
    // The click returns with the dialog still open, so the test can fill it in directly, without a
    // timer as in Choisit.
    ASSERT_TRUE(FileSelDialog_g->isVisible());
    EXPECT_EQ(FileSelDialog_g->windowTitle(), "Output file");
    EXPECT_EQ(FileSelDialog_g->acceptMode(), QFileDialog::AcceptSave);
    FileSelDialog_g->selectFile(QString::fromStdString(d.Hote("sortie")));
    QMetaObject::invokeMethod(FileSelDialog_g, "accept");
    EXPECT_EQ(textFieldOutFile->text().toStdString(), d.Hote("sortie.bin"));
}

TEST_F(FenetreCatiaovn, TransferWithoutNameOrFilterOrOverwriteIsRefused)
{
    OuvreBloc();
    // A path that ends in a slash names a directory and no file, which counts as a missing output
    // name.
    textFieldOutFile->setText(QString::fromStdString(d.Hote() + "/"));
    Clique(ListFiltres, 1);
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(zoneMessage->toPlainText(), "\n  Output file name ? \n");

    textFieldOutFile->setText(QString::fromStdString(d.Fichier("bloc.bin", "ancien")));
    Repond("warningOverwrite", "Cancel");
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(d.Lit("bloc.bin"), "ancien");

    // A second click on the row deselects it; the selection had survived both refused transfers.
    // bloc.bin still exists and no answer is armed, so the filter check is expected to come before
    // the overwrite question.
    Clique(ListFiltres, 1);
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(zoneMessage->toPlainText(), "\n  Choose at least one filter\n\n");
}

TEST_F(FenetreCatiaovn, SearchTextsShowTheEntriesThatHoldThem)
{
    OuvreBloc();
    // Lower-case "ab" finds ABRI at its start and TABLE in its middle: case is ignored and the
    // text may stand anywhere in the name. The Return key applies the search.
    QTest::keyClicks(modelFiltreTF, "ab");
    QTest::keyClick(modelFiltreTF, Qt::Key_Return);
    EXPECT_EQ(Entrees(ListModels), QStringList({"ABRI", "TABLE"}));
    EXPECT_EQ(ListFiltres->count(), 0);
    // The entry shown second is the table's third model.
    Clique(ListModels, 1);
    EXPECT_EQ(passe.model_cou, "TABLE");
    QTest::mouseClick(Bouton("All"), Qt::LeftButton);
    EXPECT_EQ(Entrees(ListModels), QStringList({"BLOC", "ABRI", "TABLE"}));
    EXPECT_TRUE(modelFiltreTF->text().isEmpty());

    QTest::keyClicks(fileFiltreTF, "aut");
    QTest::keyClick(fileFiltreTF, Qt::Key_Return);
    EXPECT_EQ(Entrees(ListFiles), QStringList({"AUTRES.MODELES"}));
    // Narrowing the files leaves none chosen, so the models of the former choice must go too.
    EXPECT_EQ(ListModels->count(), 0);
}

TEST_F(FenetreCatiaovn, ASavedContextIsOpenedAgainAndSavedBackIntoItsFile)
{
    const ReglageEnvironnement dossier("COVN_CONTEXTPATH", d.Racine().c_str());
    OuvreBloc();
    // The text is set without Return, so it does not narrow the list here; it only has to reach
    // the third line of the saved context.
    modelFiltreTF->setText("BL");
    for (int r : {1, 2, 3}) Clique(ListFiltres, r);
    textFieldOutFile->setText("/tmp/bloc.bin");
    Choisit(d.Hote("essai"));
    fenetre.saveAsContexte();
    EXPECT_EQ(titreSelection, "Save context as");
    EXPECT_TRUE(enregistre);
    // The 14 characters of the name and 66 blanks make 80. TexteContexteSauve adds no padding
    // itself, so the blanks come from the name the window holds.
    const std::string attendu =
        "PIECES.MODELES" + std::string(66, ' ') + "\nBLOC\nBL\n 3\nUN\nDEUX\nTROIS\n/tmp/bloc.bin\n";
    EXPECT_EQ(d.Lit("essai.covn"), attendu);

    // Emptying the window first makes sure that what is checked after the reopening came from the
    // file.
    fenetre.newContexte();
    EXPECT_EQ(ListModels->count(), 0);
    EXPECT_TRUE(textFieldOutFile->text().isEmpty());
    Choisit(d.Hote("essai.covn"));
    fenetre.ouvrirContexte();
    EXPECT_EQ(titreSelection, "Open context");
    EXPECT_FALSE(enregistre);
    // The padded name read from the file must still find its unpadded entry in the list.
    EXPECT_EQ(ListFiles->selectedItems().size(), 1);
    EXPECT_EQ(ListModels->selectedItems().value(0)->text(), "BLOC");
    EXPECT_EQ(modelFiltreTF->text(), "BL");
    EXPECT_EQ(ListFiltres->selectedItems().size(), 3);
    EXPECT_FALSE(ListFiltres->item(0)->isSelected());
    EXPECT_EQ(textFieldOutFile->text(), "/tmp/bloc.bin");

    textFieldOutFile->setText("/tmp/autre.bin");
    // No Choisit is armed: this button writes straight to the context file in use, without asking
    // for a name.
    QTest::mouseClick(SaveContext, Qt::LeftButton);
    EXPECT_TRUE(zoneMessage->toPlainText().contains("Context saved"));
    EXPECT_NE(d.Lit("essai.covn").find("/tmp/autre.bin\n"), std::string::npos);
}

TEST_F(FenetreCatiaovn, TheCatiaWindowOpensOnTheUserFunctionContext)
{
    const ReglageEnvironnement home("HOME", d.Racine().c_str());
    const ReglageEnvironnement user("USER", "essai");
    testing::internal::CaptureStdout();
    // The context file has not been written yet, so the start fails with 1 and names on standard
    // output the path made from HOME and USER.
    EXPECT_EQ(fenetre.DemarreCatia(0, nullptr), 1);
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find("Impossible to read the file : " + d.Racine() + "/.catiaovn_essai"),
        std::string::npos);

    ContexteFonction c{"PIECES.MODELES", "BLOC", "DEUX", "PIECES", {"ALL", "UN", "DEUX", "TROIS"}};
    d.Ecrit(".catiaovn_essai", TexteContexteFonction(c));
    ASSERT_EQ(fenetre.DemarreCatia(0, nullptr), 0);
    EXPECT_EQ(fileTextField->text(), "PIECES.MODELES");
    EXPECT_EQ(modelTextField->text(), "BLOC");
    // The filter named in the context is selected at the opening, so the transfer below needs no
    // click in the list and writes only the point of layer 2.
    ASSERT_EQ(ListFiltres->selectedItems().size(), 1);
    EXPECT_EQ(ListFiltres->selectedItems()[0]->text(), "DEUX");
    // This window has no file list; the file and model stand in text fields instead.
    EXPECT_EQ(ListFiles, nullptr);
    textFieldOutFile->setText(QString::fromStdString(d.Hote("catia.bin")));
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_EQ(Blocs(d.Lit("catia.bin")), (std::vector<std::vector<int>>{{2}}));

    // A model the session does not hold: the window opens and says so in its message zone.
    fenetre.Ferme();
    c.modele = "ABSENT";
    d.Ecrit(".catiaovn_essai", TexteContexteFonction(c));
    testing::internal::CaptureStdout();
    ASSERT_EQ(fenetre.DemarreCatia(0, nullptr), 0);
    // Ends the capture, which must not stay open; the text itself is not checked, since the
    // message zone is what counts here.
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(zoneMessage->toPlainText().contains("The model of the context cannot be read"))
        << zoneMessage->toPlainText().toStdString();
    // Its transfer writes nothing and says why.
    textFieldOutFile->setText(QString::fromStdString(d.Hote("absent.bin")));
    QTest::mouseClick(Bouton("Transfer"), Qt::LeftButton);
    EXPECT_FALSE(d.Existe("absent.bin"));
    // The zone is compared whole: after the transfer it holds this message and nothing else.
    EXPECT_EQ(zoneMessage->toPlainText(), "\n  The model of the context cannot be read\n\n");
}
