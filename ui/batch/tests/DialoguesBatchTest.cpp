// The batch lists on the test display, driven by mouse and keyboard, on a copy of the default
// installation (demo's sample batch) with a second user: the list of every user's entries with
// add, remove and the saving of each user's file (a file that cannot be written keeps the old
// one and the others are saved), the results of a user's last run, and the report viewer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "platform/ui/CComboBox.h"
#include "platform/ui/IconesProgramme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/printing/ImpressionListes.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "platform/ui/CWinApp.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/batch/CBatchEditorDlg.h"
#include "plan/current/NCGammeSelection.h"
#include "ui/batch/CBatchListeDlg.h"
#include "ui/batch/CBatchResultDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/ressources/NumerosFenetres.h"

namespace fs = std::filesystem;

namespace {

INT_PTR Execute(CDialog& d, const std::function<void()>& etapes) { return ExecuteDialogue(d, etapes); }

void Clique(CWnd& d, int id) { CliqueBouton(d, id); }

// A plain click replaces the selection and one with Ctrl adds to it, so several rows take one
// plain click followed by Ctrl clicks. The ASSERTs leave this helper only; the calling test goes
// on.
void CliqueLigne(CListCtrl& liste, int ligne, Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    auto* vue = qobject_cast<QTreeWidget*>(liste.GetWidget());
    ASSERT_NE(vue, nullptr);
    CRect r;
    ASSERT_TRUE(liste.GetItemRect(ligne, &r, LVIR_BOUNDS));
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, touches, QPoint(r.left + 5, r.CenterPoint().y));
}

std::vector<std::string> Colonne(CListCtrl& liste, int colonne)
{
    std::vector<std::string> textes;
    for (int i = 0; i < liste.GetItemCount(); ++i) textes.push_back(liste.GetItemText(i, colonne).c_str());
    return textes;
}

// Builds a batch file: the header, then one element block per plan. Batch({"absent.ovn"}) ends
// with a single block holding "nom = absent.ovn". Names are written as given, whether or not the
// plan exists, and an empty list gives the header alone.
std::string Batch(const std::vector<std::string>& plans)
{
    std::string texte = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
    for (const std::string& p : plans) texte += "\n[element gamme gamme de gamme]\n\nnom = " + p + "\nm_use = 1\n";
    return texte;
}

class DialoguesBatch : public InstallationApplication {
protected:
    void SetUp() override
    {
        // The base class comes first: the folder and the scripted boxes used below belong to it.
        InstallationApplication::SetUp();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        // A fatal failure in SetUp skips the test body, so the tests can count on the catalogue
        // and on both users.
        ASSERT_TRUE(InitialiseCatalogues());
        InstalleThemeIcones();
        ChargeUtilisateurs();
        ASSERT_NE(ListeUsersGlobal, nullptr);
        demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(demo, nullptr);
        bob = ListeUsersGlobal->AjouteUtilisateur();
        bob->SetNom("bob");
        // bob gets folders of his own, created before they are assigned. The one numbered 17 is
        // where the tests put and look for his batch file.
        for (int n : {6, 14, 17}) {
            m_dossier.CreeDossier("bob/" + std::to_string(n) + "/");
            bob->SetRepertoire(n, 3, m_dossier.Win("bob/" + std::to_string(n) + "/"));
        }
        UtilisateurCourant = demo;
        // The previous hook is saved before it is replaced, so that TearDown can put it back.
        m_crochetAvant = CrochetBoiteMessage;
        // Boxes raised through the hook go to the same place as those of the dialogs, where the
        // scripted answers apply and the tests can count them.
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
    }
    void TearDown() override
    {
        CrochetBoiteMessage = m_crochetAvant;
        // Set by the report viewer test alone, but cleared here so that it goes away even when
        // that test stops early.
        CrochetDialogueImpression = nullptr;
        // This global points at one of the fixture's users, so it is cleared before the base class
        // takes the installation down.
        UtilisateurCourant = nullptr;
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        InstallationApplication::TearDown();
    }
    std::string Demo(const std::string& nom) const { return m_dossier.Hote("data/users/demo/" + nom); }
    // A file that can't be opened reads as an empty string, so a missing file shows up as a failed
    // content check. Binary mode keeps the line ends as written.
    std::string Lit(const std::string& hote) const
    {
        std::ifstream f(hote, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Creates the missing parent folders, then replaces any existing content. The stream is a
    // temporary, so the file is closed when the statement ends.
    void Ecrit(const std::string& hote, const std::string& texte) const
    {
        fs::create_directories(fs::path(hote).parent_path());
        std::ofstream(hote, std::ios::binary) << texte;
    }
    std::string Bob(const std::string& nom) const { return m_dossier.Hote("bob/" + nom); }

    // Both users belong to the global list; the fixture only points at them.
    CUser* demo = nullptr;
    CUser* bob = nullptr;
    NCCrochetBoiteMessage m_crochetAvant = nullptr;
};

TEST_F(DialoguesBatch, TheListShowsEveryUsersEntriesAndOkSavesEachUsersFile)
{
    // Written before the dialog is constructed. The plan named here doesn't exist, which gives the
    // list a row whose machine can't be read.
    Ecrit(Bob("17/bob-BATCH.ovn"), Batch({"absent.ovn"}));
    const std::string ajout = Demo("Gammes/tour2_cycles.ovn");
    CBatchListeDlg d;
    // The chooser gives stored (Windows-form) paths.
    m_boites.AjouteFichier(CheminWindows(ajout.c_str()));                         // added as demo's
    m_boites.AjouteFichier(CheminWindows(Demo("Gammes/fraiseuse5.ovn").c_str())); // listed: said, skipped
    m_boites.AjouteReponse(IDOK);
    EXPECT_EQ(Execute(d,
                      [&] {
                          CListCtrl& l = d.GetListe();
                          // demo's six entries come first and bob's single one last, at index 6.
                          EXPECT_EQ(Colonne(l, 0),
                                    (std::vector<std::string>{"fraiseuse3.ovn", "fraiseuse3_chargeur.ovn",
                                                              "fraiseuse5.ovn", "tour2.ovn", "fraiseuse3_parasolid.ovn",
                                                              "fraiseuse3_cadds.ovn", "absent.ovn"}));
                          EXPECT_EQ(Colonne(l, 2)[6], "bob");
                          EXPECT_EQ(Colonne(l, 1)[3], "tour2.mch");
                          // The plan's file is absent, so the column shows the catalogue's text in
                          // place of a machine name.
                          EXPECT_EQ(Colonne(l, 1)[6],
                                    GetMessage(2, MsgBatch::GROUPE, MsgBatch::PAS_MACHINE, 0).c_str());
                          // Rows 1 and 3 removed: the owners stay with their rows.
                          CliqueLigne(l, 1);
                          // Both rows are selected before the one removal, so 1 and 3 are
                          // positions in the original list: fraiseuse3_chargeur.ovn and tour2.ovn.
                          CliqueLigne(l, 3, Qt::ControlModifier);
                          Clique(d, CBatchListeDlg::IDC_SUPPRIMER);
                          EXPECT_EQ(l.GetItemCount(), 5);
                          // Seven rows less two leave five: fraiseuse5.ovn moves from index 2 to
                          // 1, and bob's row from 6 to 4.
                          EXPECT_EQ(Colonne(l, 0)[1], "fraiseuse5.ovn");
                          EXPECT_EQ(Colonne(l, 2)[4], "bob");
                          Clique(d, CBatchListeDlg::IDC_AJOUTER);
                          Clique(d, CBatchListeDlg::IDC_AJOUTER);
                          // After two presses of Add the last row is still the first plan chosen,
                          // so the duplicate added nothing. The row goes after bob's, and its
                          // owner column is what assigns it to demo.
                          EXPECT_EQ(Colonne(l, 0).back(), "tour2_cycles.ovn");
                          EXPECT_EQ(Colonne(l, 2).back(), "demo");
                          Clique(d, IDOK);
                      }),
              IDOK);
    // The only box is the one about the duplicate: both users' files were saved without a message.
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(m_boites.GetBoites()[0].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::GAMME_DEJA_BATCH, 0));
    const std::string siens = Lit(Bob("17/bob-BATCH.ovn"));
    EXPECT_NE(siens.find("nom = absent.ovn\n"), std::string::npos) << siens;
    // Each file holds its owner's entries alone, though both users share one list on screen.
    EXPECT_EQ(siens.find("fraiseuse"), std::string::npos) << siens;
    const std::string batch = Lit(Demo("Batch/demo-BATCH.ovn"));
    // The entries loaded from the file keep their bare names, while the one from the chooser is
    // saved with its full Windows path.
    const size_t a = batch.find("nom = fraiseuse3.ovn\n"), b = batch.find("nom = fraiseuse5.ovn\n"),
                 c = batch.find("nom = " + CheminWindows(ajout.c_str()).str() + "\n");
    // npos is the largest size_t, so a < b < c with c found means that all three were found, and
    // in this order.
    EXPECT_TRUE(a < b && b < c && c != std::string::npos) << batch;
    EXPECT_EQ(batch.find("chargeur"), std::string::npos) << batch;
    EXPECT_EQ(batch.find("tour2.ovn"), std::string::npos) << batch;

    // A user's file that cannot be written keeps its old content and is said, and the others
    // are still saved: demo's entries all removed leave him no file.
    CBatchListeDlg vide;
    // A non-empty folder takes the name with this process's pid and ".nouveau", so no file can be
    // created under it. Unlike permission bits, this also stops a process running as root.
    fs::create_directories(Bob("17/bob-BATCH.ovn." + std::to_string(::getpid()) + ".nouveau/x"));
    m_boites.AjouteReponse(IDOK);
    Execute(vide, [&] {
        Clique(vide, CBatchListeDlg::IDC_AJOUTER); // no file scripted: the chooser is cancelled
        const int lignes = vide.GetListe().GetItemCount();
        // The cancelled chooser added no row: the last one is still bob's.
        EXPECT_EQ(Colonne(vide.GetListe(), 2).back(), "bob");
        // Selects every row but the last, which is bob's. The first click is plain and clears any
        // earlier selection; the others use Ctrl to extend it.
        for (int i = 0; i + 1 < lignes; ++i) CliqueLigne(vide.GetListe(), i, i ? Qt::ControlModifier : Qt::NoModifier);
        Clique(vide, CBatchListeDlg::IDC_SUPPRIMER);
        EXPECT_EQ(vide.GetListe().GetItemCount(), 1);
        Clique(vide, IDOK);
    });
    EXPECT_FALSE(fs::exists(Demo("Batch/demo-BATCH.ovn")));
    // Compared with the text read after the first save: the failed write left the file exactly as
    // it was, neither cut short nor emptied.
    EXPECT_EQ(Lit(Bob("17/bob-BATCH.ovn")), siens);
    // The count includes the duplicate box of the first dialog, so this dialog raised one.
    ASSERT_EQ(m_boites.GetBoites().size(), 2u);
    // Find returning 0 means that the text begins with the catalogue's message; more may follow
    // it.
    EXPECT_EQ(m_boites.GetBoites()[1].texte.Find(
                  GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_ECRIRE_FICHIER_BATCH, 0)),
              0);
}

// A plan saved by the simulator, with its selection chapter, lists its machine.
TEST_F(DialoguesBatch, TheListShowsTheMachineOfAPlanSavedByTheSimulator)
{
    NCGammeSelection plan;
    ASSERT_EQ(plan.Charge(CheminWindows(Demo("Gammes/fraiseuse3.ovn").c_str())), 0);
    // Saved under a new name, so the sample plan stays as installed.
    ASSERT_EQ(plan.SauveSous(CheminWindows(Demo("Gammes/sauvee.ovn").c_str())), 0);
    // Checks the premise of the test: without this chapter in the saved file, the list would be
    // reading an ordinary plan.
    ASSERT_NE(Lit(Demo("Gammes/sauvee.ovn")).find("[gamme selection]"), std::string::npos);
    // Replaces demo's sample batch. bob has no batch file in this test, so a single row is
    // expected.
    Ecrit(Demo("Batch/demo-BATCH.ovn"), Batch({"sauvee.ovn"}));
    CBatchListeDlg d;
    Execute(d, [&] {
        EXPECT_EQ(Colonne(d.GetListe(), 1), std::vector<std::string>{"fraiseuse3.mch"});
        Clique(d, IDCANCEL);
    });
}

// Records the plan and the user's name for each report asked for, in place of opening the viewer,
// which would wait for someone to close it.
class ResultatsEssai : public CBatchResultDlg {
public:
    std::vector<std::pair<std::string, std::string>> rapports;

protected:
    void MontreRapport(const CString& plan, CUser& u) override
    {
        rapports.emplace_back(plan.c_str(), u.GetNom().c_str());
    }
};

TEST_F(DialoguesBatch, TheResultsListThePlansWithAnOutputAndActOnTheRowChosen)
{
    // The last run is listed from the .tmp file, not from the batch file that the list dialog
    // edits.
    Ecrit(Demo("Batch/demo-BATCH.tmp"), Batch({"p1.b.ovn", "p2.ovn", "p3.ovn"}));
    for (const char* p : {"p1.b.ovn", "p2.ovn", "p3.ovn"}) Ecrit(Demo(std::string("Gammes/") + p), "");
    // The output of p1.b.ovn is p1.out: the name is cut at its first dot, not at its last. p2 gets
    // no output and must not be listed.
    Ecrit(Demo("Batch/p1.out"), "one\ntwo\nthree");
    Ecrit(Demo("Batch/p3.out"), "alert\n");
    Ecrit(Demo("Batch/p3.err"), "e1\ne2\n");
    ResultatsEssai d;
    EXPECT_EQ(Execute(d,
                      [&] {
                          CListCtrl& l = d.GetListe();
                          EXPECT_EQ(Colonne(l, 0), (std::vector<std::string>{"p1.b.ovn", "p3.ovn"}));
                          // Lines of the .err file: p1 has none and shows 0, p3 has two.
                          EXPECT_EQ(Colonne(l, 2), (std::vector<std::string>{"0", "2"}));
                          // Lines of the .out file: "one\ntwo\nthree" counts 3, although its last
                          // line has no line end.
                          EXPECT_EQ(Colonne(l, 3), (std::vector<std::string>{"3", "1"}));
                          EXPECT_NE(Colonne(l, 1)[0].find(" 20"), std::string::npos) << Colonne(l, 1)[0];
                          Clique(d, CBatchResultDlg::IDC_EDITION); // no row chosen: nothing
                          EXPECT_TRUE(d.rapports.empty());
                          CliqueLigne(l, 1);
                          Clique(d, CBatchResultDlg::IDC_EDITION);
                          // Open closes the dialog by itself with IDOK; no click on OK follows.
                          Clique(d, CBatchResultDlg::IDC_OUVRIR);
                      }),
              IDOK);
    // One report for two presses of the button: the press without a row recorded nothing, and Open
    // doesn't ask for a report.
    ASSERT_EQ(d.rapports.size(), 1u);
    EXPECT_EQ(d.rapports[0], (std::pair<std::string, std::string>{"p3.ovn", "demo"}));
    EXPECT_TRUE(d.IsOuverture());
    // The dialog gives a stored path, converted here to a host path before the comparison.
    EXPECT_EQ(CheminHote(d.GetPlanAOuvrir()).str(), Demo("Gammes/p3.ovn"));
    EXPECT_EQ(d.GetUtilisateurPlan(), demo);

    // Another user chosen: his own last run (none here), and Open does nothing.
    ResultatsEssai autre;
    Execute(autre, [&] {
        auto* boite = static_cast<CComboBox*>(autre.GetDlgItem(CBatchResultDlg::IDC_UTILISATEURS));
        auto* widget = boite->GetWidget();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Up); // "bob" sorts before "demo"
        EXPECT_EQ(autre.GetUtilisateurChoisi(), bob);
        EXPECT_EQ(autre.GetListe().GetItemCount(), 0);
        // With no row to open, the dialog stays up, which is why OK is still needed to end it.
        Clique(autre, CBatchResultDlg::IDC_OUVRIR);
        Clique(autre, IDOK);
    });
    EXPECT_FALSE(autre.IsOuverture());
}

// The results' Report and Open buttons and the report viewer's Print button show their
// pictures: a button whose picture is missing stays a plain push button.
TEST_F(DialoguesBatch, TheResultsAndReportButtonsShowTheirPictures)
{
    // The low four bits hold the button's type as a number, not as separate flags. BS_OWNERDRAW is
    // 0x0B and shares bits with other types, so the masked value has to be compared whole.
    auto dessine = [](CWnd& d, int id) { return (d.GetDlgItem(id)->GetStyle() & 0x0F) == BS_OWNERDRAW; };
    // Their OK and Cancel read the catalogue, not the template's placeholders.
    auto texte = [](CWnd& d, int id) {
        CString t;
        d.GetDlgItemText(id, t);
        return std::string(t.c_str());
    };
    // Read from the loaded catalogue, so the checks don't depend on its language.
    const std::string ok = GetMessage(6, 1, 1, 0).c_str(), annuler = GetMessage(6, 1, 2, 0).c_str();
    ResultatsEssai resultats;
    Execute(resultats, [&] {
        EXPECT_EQ(texte(resultats, IDOK), ok);
        EXPECT_TRUE(dessine(resultats, CBatchResultDlg::IDC_EDITION));
        EXPECT_TRUE(dessine(resultats, CBatchResultDlg::IDC_OUVRIR));
        // The capture is made only when the variable names a folder, and no check depends on it.
        if (const char* images = std::getenv("ORVANIX_IMAGES_BATCH"))
            CaptureFenetre(resultats.GetWidget()).save((std::string(images) + "/resultats.png").c_str());
        Clique(resultats, IDOK);
    });
    // With 0 the viewer shows one plan of one user; the general report further down passes 1, with
    // neither.
    CBatchEditorDlg rapport(0, "fraiseuse5.ovn", demo);
    Execute(rapport, [&] {
        EXPECT_EQ(texte(rapport, IDOK), ok);
        // In the viewer the button numbered IDCANCEL is the picture button that prints.
        EXPECT_TRUE(dessine(rapport, IDCANCEL));
        if (const char* images = std::getenv("ORVANIX_IMAGES_BATCH"))
            CaptureFenetre(rapport.GetWidget()).save((std::string(images) + "/rapport.png").c_str());
        Clique(rapport, IDOK);
    });
    CBatchListeDlg liste;
    Execute(liste, [&] {
        EXPECT_EQ(texte(liste, IDOK), ok);
        EXPECT_EQ(texte(liste, IDCANCEL), annuler);
        // This button has a picture and no text, so both are checked.
        EXPECT_EQ(texte(liste, CBatchListeDlg::IDC_AJOUTER), "");
        EXPECT_TRUE(dessine(liste, CBatchListeDlg::IDC_AJOUTER));
        Clique(liste, IDCANCEL);
    });
}

TEST_F(DialoguesBatch, TheReportViewerShowsAPlansRunAndEscapePrints)
{
    // Each case pairs a line of the report with the text expected from it. With "  T - 10:5" the
    // dash is at index 4 and the text starts two further, at 6. Without a dash a single leading
    // space goes, as when a position of -1 is moved on by two to 1.
    const struct {
        const char* ligne;
        const char* texte;
    } cas[] = {{"  T - 10:5  3 s\n", "10:5  3 s\n"}, {"  Start  10:5  3 s\n", " Start  10:5  3 s\n"}};
    for (const auto& c : cas) {
        // The same line stands twice under the plan: the first is read as its start and the second
        // as its end, so both results must be equal.
        Ecrit(Demo("Travail/BatchReport.txt"), std::string("Monday\n  /x/p.ovn\n") + c.ligne + c.ligne);
        CString debut, fin;
        CBatchEditorDlg::LitRapport(CheminWindows(Demo("Travail/BatchReport.txt").c_str()), "/x/p.ovn", debut, fin);
        EXPECT_EQ(debut, c.texte);
        EXPECT_EQ(fin, c.texte);
    }

    const std::string plan = Demo("Gammes/fraiseuse5.ovn");
    // The report has times of its own, 9:0 and 9:4, around those of the plan, 9:1 and 9:3. Only
    // the plan's times may appear in the viewer's lines.
    Ecrit(Demo("Travail/BatchReport.txt"), "Monday 28 December 2026\nStart  9:0  0 s\n\n  " + plan +
                                               "\n  Start - 9:1  2 s\n  End - 9:3  4 s\n\n\nEnd  9:4  0 s\n");
    Ecrit(Demo("Batch/fraiseuse5.out"), "[1] alert\n");
    CBatchEditorDlg d(0, "fraiseuse5.ovn", demo);
    // Static so that the hook can reach it without a capture. It is set to zero separately because
    // a static keeps its value if the test is repeated in one process.
    static int impressions = 0;
    impressions = 0;
    CrochetDialogueImpression = [] {
        ++impressions;
        return false;
    };
    EXPECT_EQ(Execute(d,
                      [&] {
                          // Escape acts as IDCANCEL, which prints here, so neither the key nor the
                          // click may close the window. OK is what ends it.
                          QTest::keyClick(d.GetWidget(), Qt::Key_Escape);
                          EXPECT_TRUE(d.IsWindowVisible());
                          Clique(d, IDCANCEL);
                          EXPECT_TRUE(d.IsWindowVisible());
                          CString texte;
                          d.GetDlgItemText(CBatchEditorDlg::IDC_TEXTE, texte);
                          // The edit starts directly with the plan's output; the headings and
                          // times aren't in front of it.
                          EXPECT_EQ(texte.Find("[1] alert"), 0) << texte;
                          Clique(d, IDOK);
                      }),
              IDOK);
    // One for Escape and one for the click.
    EXPECT_EQ(impressions, 2);
    // The printed lines in order: the user, the plan, the report's first line, the plan's start, a
    // blank line, the output heading, the output and the plan's end. Lines taken from files keep
    // their line end; those from the catalogue have none.
    const std::vector<CString> attendues = {
        GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME,
                   MsgResultatsBatch::UTILISATEUR) +
            " demo",
        GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME, MsgResultatsBatch::GAMME) +
            " fraiseuse5.ovn",
        "Monday 28 December 2026\n",
        "9:1  2 s\n",
        "",
        GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME, MsgResultatsBatch::SORTIE),
        "[1] alert\n",
        "9:3  4 s\n"};
    EXPECT_EQ(d.GetLignes(), attendues);
    EXPECT_EQ(d.GetTitreImpression(),
              GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_GAMME, 0));
}

// Batch > View > General: before the first batch run there is no report, and the box says so
// in the catalogue's language; once a batch has run it shows the report.
TEST_F(DialoguesBatch, TheGeneralReportSaysNoBatchHasRunBeforeTheFirstRun)
{
    const std::string rapport = Demo("Travail/BatchReport.txt");
    // Opens the general report and gives back both what the window shows and what would be
    // printed. They are copied out because the dialog is gone when the lambda returns.
    const auto ouvre = [](std::string& texte, std::vector<CString>& lignes) {
        CBatchEditorDlg d(1, CString(), nullptr);
        EXPECT_EQ(Execute(d,
                          [&] {
                              CString t;
                              d.GetDlgItemText(CBatchEditorDlg::IDC_TEXTE, t);
                              texte = t.c_str();
                              Clique(d, IDOK);
                          }),
                  IDOK);
        lignes = d.GetLignes();
    };
    std::vector<std::string> aucun;
    for (const char* catalogue : {"english.txt", "francais.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        // Loads one language into the global catalogue, so the expected text has to be fetched
        // after this and not before the loop.
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        const CString attendu = GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT_BATCH_20,
                                           MsgResultatsBatch::AUCUN_BATCH);
        for (const bool vide : {false, true}) {
            // Each case starts without a report; the second then creates an empty one. A missing
            // file and an empty one must give the same message.
            fs::remove(rapport);
            if (vide) Ecrit(rapport, "");
            std::string texte;
            std::vector<CString> lignes;
            ouvre(texte, lignes);
            EXPECT_EQ(texte, attendu.c_str()) << catalogue << (vide ? " (empty report)" : " (no report)");
            EXPECT_EQ(lignes, std::vector<CString>{attendu}) << "the print says so too";
        }
        aucun.push_back(attendu.c_str());
    }
    EXPECT_NE(aucun[0], aucun[1]) << "each language has its own text";
    // Index 0 is English, the first catalogue of the loop. The literal text guards against a
    // lookup that fails in the same way for the dialog and for the expected value.
    EXPECT_EQ(aucun[0], "No batch has run yet.");
    // The loop leaves the French catalogue loaded; the usual ones are put back before the rest of
    // the test.
    ASSERT_TRUE(InitialiseCatalogues());

    Ecrit(rapport, "Monday 28 December 2026\nStart  9:0  0 s\n\nEnd  9:4  0 s\n");
    std::string texte;
    std::vector<CString> lignes;
    ouvre(texte, lignes);
    // The file has bare \n, while a Win32 edit control needs \r\n to break a line.
    EXPECT_EQ(texte, "Monday 28 December 2026\r\nStart  9:0  0 s\r\n\r\nEnd  9:4  0 s\r\n") << "the edit's line ends";
    // The blank line between Start and End counts as a line: two before it, itself and one after.
    EXPECT_EQ(lignes.size(), 4u);
}

} // namespace
