// The XML export wizard opened by the main frame's command after a run in the simulator's
// windows: its pages walked with the buttons, the installation's page models chosen, and the
// report it writes read in headless Chromium with the run's own figures; and the choices of
// its document page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/win32/WinFile.h"
#include "scene/gl/EcritImage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/gl/CGLWnd.h"
#include "ui/reports/CXmlWizardCapture.h"
#include "ui/reports/CXmlWizardDlg.h"
#include "ui/reports/CXmlWizardDocument.h"
#include "ui/reports/CXmlWizardExport.h"
#include "ui/reports/CXmlWizardImport.h"
#include "ui/reports/CXmlWizardMasque.h"
#include "ui/reports/CXmlWizardScreenshot.h"
#include "ui/reports/CXmlWizardTool.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/tests/RenduChromium.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using namespace rendu_chromium;

// The texts of a list box, in order.
std::vector<std::string> Textes(CWnd* fenetre)
{
    // The cast is not checked, so the caller must pass a list box. A null window gives an empty
    // result, because the loop condition tests the pointer before the count.
    auto* liste = static_cast<CListBox*>(fenetre);
    std::vector<std::string> r;
    for (int i = 0; liste && i < liste->GetCount(); ++i) {
        CString t;
        liste->GetText(i, t);
        r.push_back(t.c_str());
    }
    return r;
}

// The rows of a list-view control, in order.
std::vector<std::string> Lignes(CListCtrl& liste)
{
    // The text of column 0 alone is taken, so a row stands for its first cell in the comparisons
    // below.
    std::vector<std::string> r;
    for (int i = 0; i < liste.GetItemCount(); ++i) r.push_back(liste.GetItemText(i, 0).c_str());
    return r;
}

// A row chosen with the mouse.
void CliqueLigne(CListCtrl& liste, int ligne)
{
    // The click goes to the viewport because a Qt item view receives its mouse events there. It
    // lands 5 pixels inside the row's left edge at half its height. A failed ASSERT leaves just
    // this helper, so the tests call it inside ASSERT_NO_FATAL_FAILURE.
    auto* vue = qobject_cast<QTreeWidget*>(liste.GetWidget());
    ASSERT_NE(vue, nullptr);
    CRect r;
    ASSERT_TRUE(liste.GetItemRect(ligne, &r, LVIR_BOUNDS));
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left + 5, r.CenterPoint().y));
}

// A JPEG file as the engine's reader decodes it, its rows bottom up.
QImage LitJpeg(const CString& chemin)
{
    NCBitmap b;
    // A file that cannot be read comes back as a null image, whose width is 0; the callers rely on
    // that to detect the failure.
    if (!LitImageFichier(chemin, b)) return {};
    QImage image(b.GetLargeur(), b.GetHauteur(), QImage::Format_RGB32);
    // The bitmap's row 0 is the bottom of the picture and QImage's row 0 is the top, so rows are
    // mirrored: in a picture 30 rows high, source row 0 goes to image row 29. The alpha byte is
    // forced to opaque.
    for (int y = 0; y < b.GetHauteur(); ++y)
        for (int x = 0; x < b.GetLargeur(); ++x)
            image.setPixel(x, b.GetHauteur() - 1 - y, QRgb(0xFF000000u | b.GetPixel(x, y)));
    return image;
}

// The distance between two colours is the sum of the three channel differences, from 0 (equal) to
// 765 (black against white). Alpha is ignored.
int Ecart(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Where the picture lies, unscaled, in the screenshot and how far its pixels are from it on
// average (per channel); the picture's drawn pixels (those not white) are looked for first.
struct Trouvee {
    // These starting values mean "not found": an x of -1 and a huge distance each fail the checks
    // made on a search result.
    QPoint ou{-1, -1};
    double ecart = 1e9;
};

// The search has two passes. A thinned set of drawn pixels is tried at each offset of the
// screenshot to find the best place, then the whole picture is compared at that one place.
// Comparing all pixels at each offset would cost far more.
Trouvee Cherche(const QImage& ecran, const QImage& image)
{
    std::vector<QPoint> tous, dessin;
    // White paper would match almost anywhere on a page, so it is left out of the sample. The
    // limit of 120 drops light greys too: a grey of 220 is 3 x 35 = 105 from white and is skipped,
    // a grey of 210 is 135 away and is kept.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ecart(image.pixel(x, y), qRgb(255, 255, 255)) > 120) tous.emplace_back(x, y);
    // The step thins the sample to fewer than 600 points: 3000 drawn pixels give a step of 10 and
    // 300 points, 450 give a step of 1 and all 450. The lower bound of 1 matters below 300 pixels,
    // where a step of 0 would never end the loop.
    const size_t pas = std::max<size_t>(1, tous.size() / 300);
    for (size_t i = 0; i < tous.size(); i += pas) dessin.push_back(tous[i]);
    Trouvee t;
    // With no drawn pixel the sum would be 0 at the first offset and a blank picture would count
    // as found at 0, 0. A picture larger than the screenshot has no offset to try. Both return the
    // "not found" values.
    if (dessin.empty() || ecran.width() < image.width() || ecran.height() < image.height()) return t;
    long meilleur = std::numeric_limits<long>::max();
    // The comparison includes equality so that a picture touching the bottom or right edge is
    // tried too; one as large as the screenshot has the single offset 0, 0.
    for (int y = 0; y + image.height() <= ecran.height(); ++y)
        for (int x = 0; x + image.width() <= ecran.width(); ++x) {
            long somme = 0;
            for (const QPoint& p : dessin) {
                somme += Ecart(ecran.pixel(x + p.x(), y + p.y()), image.pixel(p));
                // The sum can only grow, so an offset is dropped as soon as it reaches the best
                // one so far. This cuts most of the work once a good place is known, and on a tie
                // the first offset found stays.
                if (somme >= meilleur) break;
            }
            if (somme < meilleur) {
                meilleur = somme;
                t.ou = QPoint(x, y);
            }
        }
    // The second pass counts white pixels too. The offset is valid here: the guard above ensures
    // at least one was tried, and the first one always beats the initial maximum.
    long total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += Ecart(ecran.pixel(t.ou.x() + x, t.ou.y() + y), image.pixel(x, y));
    // Dividing by the three channels and the pixel count gives a mean between 0 and 255 that does
    // not depend on the picture's size.
    t.ecart = double(total) / (3.0 * image.width() * image.height());
    return t;
}

// The fixture adds to the simulator's windows what a test of the wizard needs: a way to run steps
// while the wizard is open, and short forms for clicking a control and reading its text.
class WizardXml : public Simulateur {
protected:
    void TearDown() override
    {
        // The hook is static and outlives a test, while the functions the tests put in it may
        // refer to their own local variables. It is cleared before the base class closes the
        // windows, so no later call reaches a variable that is gone.
        CXmlWizardExport::OuvrePage = nullptr;
        Simulateur::TearDown();
    }
    // The wizard the frame's command opens, given the steps once it shows; what it left.
    void Ouvre(std::function<void(CXmlWizardDlg&)> etapes)
    {
        // The command returns when the wizard has closed, so the steps cannot simply follow it.
        // They are queued on a timer first and run from the wizard's own event loop; the locals
        // they refer to live on because this method is still waiting.
        bool vu = false;
        QTimer::singleShot(0, [&] {
            CXmlWizardDlg* wizard = nullptr;
            // The timer may fire before the wizard is on the screen, so the active modal window is
            // polled. The dynamic cast rejects any other modal window, such as a message box.
            ASSERT_TRUE(AttendQue([&wizard] {
                QWidget* modale = QApplication::activeModalWidget();
                wizard = modale ? dynamic_cast<CXmlWizardDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return wizard && wizard->IsWindowVisible();
            }));
            // Set after the wait, so a wizard that never showed leaves it false and the check
            // after the command reports it.
            vu = true;
            etapes(*wizard);
            // An ASSERT that fails in the steps returns from them with the wizard still open.
            // Cancel then closes it; otherwise the command would never return and the test would
            // hang. After a successful Finish the wizard is no longer visible and nothing is
            // clicked.
            if (wizard->IsWindowVisible()) wizard->GetDlgItem(CXmlWizardDlg::IDC_ANNULER)->SendMessage(BM_CLICK);
        });
        // The timer must already be queued at this point, since the call blocks until the wizard
        // is closed.
        m_cadre->SendMessage(WM_COMMAND, ID_EXPORTE_XML, 0);
        EXPECT_TRUE(vu) << "the command opened the wizard";
    }
    // SendMessage runs the button's handler before it returns, so the effect of a click can be
    // checked on the next line. The identifier is looked up in the given parent: Next belongs to
    // the wizard, the add and remove buttons to the document page.
    static void Clique(CWnd* parent, UINT bouton) { parent->GetDlgItem(bouton)->SendMessage(BM_CLICK); }
    static CString Texte(CWnd* parent, UINT id)
    {
        CString t;
        parent->GetDlgItemText(id, t);
        return t;
    }
};

} // namespace

// The run's own figures are the reference. They are read from the plan after the simulation, the
// wizard then writes the report, and the rendered pages must show the same tools and times.
TEST_F(WizardXml, AReportOfAWindowedRunIsWrittenFromItsPagesAndReadsInChromium)
{
    // Chromium is looked for at the start, but its absence skips the test only after the wizard
    // and the written files have been checked.
    const std::string chromium = Chromium();
    // The order is fixed: the scene needs the open plan, the run needs the scene, and the figures
    // are read from the finished run. The wrapper stops the test on a failure inside a helper,
    // whose own ASSERT leaves the helper alone.
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    const Figures figures = FiguresDuRun(*m_document->GetGamme());
    EXPECT_NEAR(figures.fin, 107.671f, 5e-4) << "the sample's cycle time";
    const CString destination = UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "xml_tmp");
    // This is the folder the export page proposes. It is made beforehand so that Finish writes
    // directly instead of asking whether to create it.
    std::filesystem::create_directories(CheminHote(destination).c_str());
    CString ouverte;
    // The hook records the page's path in place of opening it, and the path is compared once the
    // wizard has closed.
    CXmlWizardExport::OuvrePage = [&ouverte](const CString& page) { ouverte = page; };

    Ouvre([&](CXmlWizardDlg& w) {
        // 1: the introduction; Previous is off.
        EXPECT_EQ(w.GetPage(), 1);
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_PRECEDENT)->IsWindowEnabled());
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 2: the installation's model folder, found and chosen; one machine of one channel.
        ASSERT_EQ(w.GetPage(), 2);
        CXmlWizardMasque* masque = w.GetPageMasque();
        EXPECT_TRUE(masque->IsWindowVisible());
        EXPECT_EQ(Textes(masque->GetDlgItem(CXmlWizardMasque::IDC_LISTE)), std::vector<std::string>{"Standard"});
        // Next is on without a click in the list, which shows that the one model folder found is
        // already selected.
        EXPECT_TRUE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        EXPECT_EQ(Texte(masque, CXmlWizardMasque::IDC_MACHINE), "1");
        EXPECT_EQ(Texte(masque, CXmlWizardMasque::IDC_CANAL), "1");
        // The model folder shows as the system writes it.
        const CString modeles = Texte(masque, CXmlWizardMasque::IDC_REPERTOIRE);
        EXPECT_EQ(modeles.Left(1), CString("/")) << modeles.c_str();
        EXPECT_TRUE(std::filesystem::is_directory(modeles.c_str())) << modeles.c_str();
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 3: the models by their page names; nothing chosen, so no Next.
        ASSERT_EQ(w.GetPage(), 3);
        CXmlWizardDocument* document = w.GetPageDocument();
        EXPECT_EQ(Textes(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES)),
                  (std::vector<std::string>{"1. Plan", "2. Outils", "3. Programmes", "4. Images"}));
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        // Moving all the models empties the available list and gives the page a choice, which is
        // what turns Next on.
        Clique(document, CXmlWizardDocument::IDC_AJOUTE_TOUT);
        EXPECT_TRUE(Textes(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES)).empty());
        EXPECT_TRUE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 4: the pictures page, as the pictures page model asks for pictures.
        ASSERT_EQ(w.GetPage(), 4);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 5: the destination, the summary and Finish.
        ASSERT_EQ(w.GetPage(), 5);
        // Next and Finish are the same button with another label, so the click on IDC_SUIVANT at
        // the end of these steps is the one that writes the report.
        EXPECT_EQ(Texte(&w, CXmlWizardDlg::IDC_SUIVANT),
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::TERMINER));
        // The field shows the host's form of the path with a closing slash, whereas the variable
        // holds the stored form with backslashes; hence the conversion before comparing.
        EXPECT_EQ(Texte(w.GetPageExport(), CXmlWizardExport::IDC_REPERTOIRE),
                  CString(CheminHote(destination).c_str()) + "/");
        // Without its destination folder the last page's button still reads Finish, as the
        // page's instruction says (the folder is asked for then).
        std::filesystem::remove_all(CheminHote(destination).c_str());
        // The folder was removed on the disk without the page being told, so the page has to be
        // refreshed before its button is read.
        w.GetPageExport()->MetAJour();
        EXPECT_EQ(Texte(&w, CXmlWizardDlg::IDC_SUIVANT),
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::TERMINER));
        // The folder is put back and the page refreshed before Finish, so that the click below
        // meets no question.
        std::filesystem::create_directories(CheminHote(destination).c_str());
        w.GetPageExport()->MetAJour();
        const CString resume = Texte(w.GetPageExport(), CXmlWizardExport::IDC_RESUME);
        EXPECT_GE(resume.Find(w.GetRepertoireModeles()), 0) << resume.c_str();
        EXPECT_GE(resume.Find("Plan . Outils . Programmes . Images . "), 0) << resume.c_str();
        // Pictures of the windows are saved just when this environment variable names a folder;
        // none of the checks depends on it.
        if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
            w.GetWidget()->grab().save(QString(vers) + "/assistant-rapport.png");
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
    });
    // The list must hold something before its last entry is read. The last box proves that the
    // writing ended with its success message and not with an error.
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                         MsgChoisissezDossier::RAPPORT_ECRIT));
    // The report goes into a subfolder named after the plan without its extension: fraiseuse3.ovn
    // gives fraiseuse3. The path is kept in stored form for the comparison and converted for each
    // access to the disk.
    const CString lancement = destination + "\\fraiseuse3\\NCLaunch.htm";
    EXPECT_EQ(ouverte, lancement) << "the launch page is opened when the report is written";
    ASSERT_TRUE(std::filesystem::exists(CheminHote(lancement).c_str()));

    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-packages installs it)";
    const std::string page = CheminHote(lancement).c_str();
    std::vector<std::string> doms;
    // Four models give five pages because the programs need a follow-on page: index 0 is the plan,
    // 1 the tools, 2 and 3 the programs, 4 the pictures.
    for (int p = 0; p < 5; ++p) doms.push_back(Rendu(page, m_dossier.Racine(), chromium, p));
    EXPECT_EQ(Cellules(doms[0], "valeur plan"), std::vector<std::string>{"fraiseuse3.ovn"});
    std::vector<std::string> outils = Cellules(doms[1], "numero");
    // The page number uses the same cell class as the tool numbers and comes first. The list must
    // not be empty, as its first entry is erased next.
    ASSERT_FALSE(outils.empty());
    outils.erase(outils.begin()); // the page number
    EXPECT_EQ(outils, figures.outils);
    // The programs over two pages with the run's times, and the axes' travel.
    std::vector<std::string> temps = Cellules(doms[2], "temps");
    // The times of the second program page are appended to those of the first, so the two together
    // must give the run's full list in order, with nothing lost or repeated at the page break.
    const std::vector<std::string> suite = Cellules(doms[3], "temps");
    temps.insert(temps.end(), suite.begin(), suite.end());
    EXPECT_EQ(temps, figures.temps);
    // The cycle time of 107.671 s is 60 + 47.671 s. The report drops the fraction; rounding would
    // show 48 seconds.
    EXPECT_EQ(temps.back(), "1' 47\"");
    EXPECT_EQ(Cellules(doms[2], "axe"), (std::vector<std::string>{"X ( 1 )", "Y ( 2 )", "Z ( 3 )"}));
    // The travel limits come in the order of the axes checked just before: X -500, Y -400, Z -300.
    EXPECT_EQ(Cellules(doms[2], "course-min"), (std::vector<std::string>{"-500", "-400", "-300"}));
    // The first cell of this class is the page number, which counts the follow-on page in the
    // total of five.
    EXPECT_EQ(Cellules(doms[4], "numero").at(0), "5/5");
}

// In a fresh installation the default destination folder does not exist yet: Finish asks to
// make it, as leaving the field does. Refused, nothing is written, the wizard stays and the
// field is emptied; the folder typed again (in the host's form) and accepted is made and the
// report written in it.
TEST_F(WizardXml, AMissingDestinationIsAskedForAtFinishAndRefusedWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    const CString destination = UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "xml_tmp");
    // Unlike the other tests, this one leaves the folder unmade. If it existed, no question would
    // be asked and the test would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(CheminHote(destination).c_str()));
    // A folder typed with blanks and accents is made under that very name.
    const CString tapee = UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "rapport d'\xe9t\xe9");
    CString ouverte;
    CXmlWizardExport::OuvrePage = [&ouverte](const CString& page) { ouverte = page; };
    // This is the text of the question without the folder's name, so a box is recognised by
    // containing both.
    const CString question = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_DOSSIER,
                                        MsgErreursFenetres::EXISTE_PAS_CREER);
    // Counts the boxes shown so far that hold the question and the given folder. Find returns -1
    // when the text is absent, so each box adds 0 or 1, and the two folders are counted apart.
    auto demandes = [&](const CString& dossier) {
        size_t n = 0;
        for (const auto& b : m_boites.GetBoites()) n += b.texte.Find(question) >= 0 && b.texte.Find(dossier) >= 0;
        return n;
    };
    // The steps reach the last page by the shortest way: past the introduction, past the model
    // folder already selected, all models added, past the pictures page.
    Ouvre([&](CXmlWizardDlg& w) {
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(w.GetPageDocument(), CXmlWizardDocument::IDC_AJOUTE_TOUT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        // The button is pressed with Qt mouse events here instead of BM_CLICK, so the press takes
        // the path of a user's click after typing in the field.
        QWidget* bouton = w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->GetWidget();
        ASSERT_NE(bouton, nullptr);
        // The answer has to be queued before the click, because the box is opened and answered
        // while the click is being handled.
        m_boites.AjouteReponse(IDNO);
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(demandes(destination), 1u) << "the missing folder is asked for";
        // The refusal is checked on three points: no folder, the wizard still open on the same
        // page, and an empty field, so that the refused name cannot be taken again by another
        // Finish.
        EXPECT_FALSE(std::filesystem::exists(CheminHote(destination).c_str()));
        EXPECT_TRUE(w.IsWindowVisible()) << "the wizard waits for a folder";
        EXPECT_EQ(w.GetPage(), 5);
        CWnd* champ = w.GetPageExport()->GetDlgItem(CXmlWizardExport::IDC_REPERTOIRE);
        EXPECT_TRUE(Texte(w.GetPageExport(), CXmlWizardExport::IDC_REPERTOIRE).IsEmpty());
        // Typed as the system writes it, the folder is taken in the stored form.
        TapeTexte(champ->GetWidget(), QString::fromUtf8(CheminHote(tapee).c_str()));
        m_boites.AjouteReponse(IDYES);
        QTest::mouseClick(bouton, Qt::LeftButton);
        // Leaving the field and Finish can both ask for the folder; the count of one shows that
        // the user is not asked twice.
        EXPECT_EQ(demandes(tapee), 1u);
    });
    // The accepted folder exists under its exact name, and the one refused earlier was not made on
    // the way.
    EXPECT_TRUE(std::filesystem::is_directory(CheminHote(tapee).c_str()));
    EXPECT_FALSE(std::filesystem::exists(CheminHote(destination).c_str()));
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                         MsgChoisissezDossier::RAPPORT_ECRIT));
    // The folder was typed in the host's form, yet the launch page is given in the stored form
    // with backslashes.
    EXPECT_EQ(ouverte, tapee + "\\fraiseuse3\\NCLaunch.htm");
}

// The wizard's button reads Next on every page that goes on and Finish on the last one only,
// there and back: the export page made with the others gives it no Finish on the first page.
TEST_F(WizardXml, TheNextButtonReadsFinishOnTheLastPageOnly)
{
    // No scene and no run are needed here: the pages can be walked with just a plan open.
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    Ouvre([&](CXmlWizardDlg& w) {
        // Both labels come from the message table the wizard's texts are compared with throughout,
        // so no wording is fixed in the test.
        const CString suivant =
            GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::SUIVANT);
        const CString terminer =
            GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RAPPORT_GAMME, MsgRapportGamme::TERMINER);
        const auto bouton = [&] { return Texte(&w, CXmlWizardDlg::IDC_SUIVANT); };
        ASSERT_EQ(w.GetPage(), 1);
        EXPECT_EQ(bouton(), suivant) << "page 1";
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 2);
        EXPECT_EQ(bouton(), suivant) << "page 2";
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 3);
        CXmlWizardDocument* d = w.GetPageDocument();
        // One chosen model is enough to turn Next on. The first one is taken, and the walk below
        // allows for the pictures page being shown or left out.
        static_cast<CListBox*>(d->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES))->SetSel(0);
        Clique(d, CXmlWizardDocument::IDC_AJOUTE);
        EXPECT_EQ(bouton(), suivant) << "page 3";
        // At most two clicks lead to the last page, either 3 to 5 or 3 to 4 to 5. The page test in
        // the condition is essential: one more click on page 5 would be Finish and would write the
        // report.
        for (int n = 0; n < 2 && w.GetPage() != 5; ++n) Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        EXPECT_EQ(bouton(), terminer) << "page 5";
        // The label is read after each step back, so the change from Finish to Next is checked as
        // well as the pages before it.
        while (w.GetPage() > 1) {
            Clique(&w, CXmlWizardDlg::IDC_PRECEDENT);
            EXPECT_EQ(bouton(), suivant) << "back on page " << w.GetPage();
        }
    });
}

// The models are moved both ways between the two lists to check order and numbering. The wizard is
// then left open, so the fixture's Cancel ends it and the last check can look for a report that
// must not exist.
TEST_F(WizardXml, TheDocumentPageMovesTheSelectedModelsAndCancelWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    Ouvre([&](CXmlWizardDlg& w) {
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 3);
        CXmlWizardDocument* d = w.GetPageDocument();
        auto* disponibles = static_cast<CListBox*>(d->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES));
        auto* choisis = static_cast<CListBox*>(d->GetDlgItem(CXmlWizardDocument::IDC_CHOISIS));
        // ">" takes the selected ones, in model order, numbered in the chosen list.
        disponibles->SetSel(3);
        // The rows are selected in reverse, 3 before 1, to show that the order of selection does
        // not count: the result is Outils, then Images.
        disponibles->SetSel(1);
        Clique(d, CXmlWizardDocument::IDC_AJOUTE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Outils", "2. Images"}));
        // The two lists number differently. A model left in the available list keeps its own
        // number, here 3 for Programmes, while the chosen list is numbered from 1 by position.
        EXPECT_EQ(Textes(disponibles), (std::vector<std::string>{"1. Plan", "3. Programmes"}));
        // Row 1 is now Programmes, since the list has shrunk to two rows. It is added after Images
        // although it comes before it among the models: a new choice goes to the end.
        disponibles->SetSel(1);
        Clique(d, CXmlWizardDocument::IDC_AJOUTE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Outils", "2. Images", "3. Programmes"}));
        // "<" gives back the selected ones; the order of the others stays.
        choisis->SetSel(0);
        Clique(d, CXmlWizardDocument::IDC_RETIRE);
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Images", "2. Programmes"}));
        // The returned model takes back its place and its number 2, and the chosen ones left are
        // renumbered from 1.
        EXPECT_EQ(Textes(disponibles), (std::vector<std::string>{"1. Plan", "2. Outils"}));
        // The choice goes with Next, in the chosen order, through the pictures page; Previous
        // walks back the same way.
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 4);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        // The cast removes const so that the list's accessors can be called; the test just reads
        // from it.
        auto& noms = const_cast<NCListeTabFixe<CString>&>(w.GetModelesChoisis());
        ASSERT_EQ(noms.GetNombre(), 2u);
        // The names are passed on without the numbers that the list box puts in front of them.
        EXPECT_EQ(*noms.Element(0), "Images");
        EXPECT_EQ(*noms.Element(1), "Programmes");
        EXPECT_TRUE(w.IsImagesVoulues()) << "the pictures page asks for pictures";
        Clique(&w, CXmlWizardDlg::IDC_PRECEDENT);
        EXPECT_EQ(w.GetPage(), 4);
        Clique(&w, CXmlWizardDlg::IDC_PRECEDENT);
        EXPECT_EQ(w.GetPage(), 3);
        // Coming back to the page keeps the choice and its order, so a user who steps back loses
        // nothing.
        EXPECT_EQ(Textes(choisis), (std::vector<std::string>{"1. Images", "2. Programmes"}));
        // "<<" empties the choice and Next goes off.
        Clique(d, CXmlWizardDocument::IDC_RETIRE_TOUT);
        EXPECT_TRUE(Textes(choisis).empty());
        EXPECT_FALSE(w.GetDlgItem(CXmlWizardDlg::IDC_SUIVANT)->IsWindowEnabled());
    });
    // The wizard was cancelled by the fixture after the steps, so the plan's subfolder must not
    // have been made.
    EXPECT_FALSE(std::filesystem::exists(
        CheminHote(UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "xml_tmp") + "\\fraiseuse3").c_str()));
}

// Captures pass through three holders: the picture files on the disk, the capture window's copy of
// the store, and the wizard's own store. The test checks when each changes, then that the report
// holds the copies and that Chromium draws one of them.
TEST_F(WizardXml, PicturesCapturedOnThePicturesPageShowInTheReport)
{
    const std::string chromium = Chromium();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    const CString destination = UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "xml_tmp");
    std::filesystem::create_directories(CheminHote(destination).c_str());
    CXmlWizardExport::OuvrePage = [](const CString&) {};
    // A picture is named after its element's file, with the dot turned into an underscore:
    // bloc60x40.rgh gives bloc60x40_rgh.jpg. It lies in the folder of its kind: stocks, fixtures
    // or machines.
    const CString brut = UtilisateurCourant->GetRepertoire(REPERTOIRE_BRUTS) + "bloc60x40_rgh.jpg";
    const CString bride = UtilisateurCourant->GetRepertoire(REPERTOIRE_BRIDES) + "etau_100_clp.jpg";
    const CString machine = UtilisateurCourant->GetRepertoire(REPERTOIRE_MACHINES) + "fraiseuse3_mac.jpg";
    ASSERT_NE(PreferencesCourantes, nullptr);
    // The preference is noted before the wizard opens so that it can be compared after the
    // captures.
    const bool degrade = PreferencesCourantes->m_bCouleurFondDegrade;

    Ouvre([&](CXmlWizardDlg& w) {
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        CXmlWizardDocument* document = w.GetPageDocument();
        // Row 3 is the pictures model, the single page chosen here, so the report has one page and
        // it is rendered below with index 0.
        static_cast<CListBox*>(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES))->SetSel(3);
        Clique(document, CXmlWizardDocument::IDC_AJOUTE);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // 4: the picture page asks for what the chosen page shows of this plan: no part.
        ASSERT_EQ(w.GetPage(), 4);
        CXmlWizardCapture* page = w.GetPageCapture();
        EXPECT_TRUE(page->IsWindowVisible());
        // The boxes follow what the chosen page shows and what the plan holds. This plan has a
        // machine, a stock and a fixture, so these three are on; a kind it lacks, such as the
        // part, also has its box disabled.
        EXPECT_TRUE(page->IsMachine() && page->IsBrut() && page->IsBride());
        EXPECT_FALSE(page->IsModele() || page->IsUsinage() || page->IsOutils());
        EXPECT_FALSE(page->GetDlgItem(CXmlWizardCapture::IDC_MODELE)->IsWindowEnabled());
        EXPECT_TRUE(w.GetImages().m_bEfface) << "the page sets the erase flag with its box";
        Clique(page, CXmlWizardCapture::IDC_EFFACER);
        EXPECT_FALSE(w.GetImages().m_bEfface);

        if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
            w.GetWidget()->grab().save(QString(vers) + "/assistant-images.png");
        Clique(page, CXmlWizardCapture::IDC_CAPTURE);
        // The click returns with the capture window open, so the steps go on in the same function.
        // The window takes the modal role by disabling the wizard, which is enabled again when it
        // closes.
        CXmlWizardScreenshot* s = w.GetScreenshot();
        ASSERT_TRUE(s->IsWindowVisible());
        EXPECT_FALSE(w.IsWindowEnabled());
        EXPECT_TRUE(s->IsWindowEnabled());
        // The order of these rows matters below: row 0 is the stocks, row 1 the fixtures and row 2
        // the machine, and captures advance through them in that order.
        EXPECT_EQ(
            Lignes(s->GetCategories()),
            (std::vector<std::string>{
                GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::BRUTS_9)
                    .c_str(),
                GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::BRIDES_10)
                    .c_str(),
                GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::MACHINE_8)
                    .c_str()}));
        // Capture with nothing chosen says so.
        const size_t boites = m_boites.GetBoites().size();
        // Nothing is selected when the window opens, so Capture must show one box and write no
        // picture.
        Clique(s, CXmlWizardScreenshot::IDC_CAPTURER);
        ASSERT_EQ(m_boites.GetBoites().size(), boites + 1);
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                             MsgRapportGamme::CHOISISSEZ_ABORD_ELEMENT_CAPTURER));
        // The stock row lists the plan's stock, whose picture is named after it.
        ASSERT_NO_FATAL_FAILURE(CliqueLigne(s->GetCategories(), 0));
        EXPECT_EQ(Lignes(s->GetElements()), std::vector<std::string>{"bloc60x40.rgh"});
        // Choosing the kind is enough to have its first element ready for capture, with the file
        // name already set.
        EXPECT_EQ(s->GetNomEnAttente(), brut);
        ASSERT_NE(s->GetApercu(), nullptr);
        EXPECT_TRUE(s->GetApercu()->IsWindowVisible());
        // Each capture writes its picture and goes on to the next element, then the next kind.
        Clique(s, CXmlWizardScreenshot::IDC_CAPTURER);
        // The capture is recorded in the window's copy, not yet in the wizard's store.
        EXPECT_EQ(s->GetCopie().GetImageBrut(0), brut);
        // The plan has a single stock, so the window moves on to the next kind, the fixtures.
        EXPECT_EQ(s->GetNomEnAttente(), bride);
        EXPECT_EQ(Texte(s, CXmlWizardScreenshot::IDC_TERMINER),
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT, MsgRapportGamme::TERMINER_2));
        Clique(s, CXmlWizardScreenshot::IDC_CAPTURER);
        EXPECT_EQ(s->GetNomEnAttente(), machine);
        if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
            s->GetWidget()->grab().save(QString(vers) + "/assistant-captures.png");
        Clique(s, CXmlWizardScreenshot::IDC_CAPTURER);
        // With the third capture nothing is left to take, and the label of the finish button
        // changes to say so.
        EXPECT_EQ(s->GetCopie().GetImageMachine(), machine);
        EXPECT_EQ(Texte(s, CXmlWizardScreenshot::IDC_TERMINER),
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_RAPPORT,
                             MsgRapportGamme::TERMINER_TOUT_CAPTURE));
        EXPECT_EQ(s->GetCategories().GetNextItem(-1, LVNI_SELECTED), 2) << "the last capture keeps the selection";
        for (const CString& f : {brut, bride, machine})
            EXPECT_TRUE(std::filesystem::exists(CheminHote(f).c_str())) << f.c_str();
        // The files are already on the disk, yet the wizard's store still knows none of them: the
        // copy is taken over at Finish.
        EXPECT_FALSE(w.GetImages().IsImageMachine()) << "the wizard's store changes only with Finish";
        // Viewing mode shows the recorded picture.
        Clique(s, CXmlWizardScreenshot::IDC_MODE_VISUALISATION);
        EXPECT_FALSE(s->GetApercu()->IsWindowVisible());
        EXPECT_EQ(Texte(s, CXmlWizardScreenshot::IDC_FICHIER), machine);
        // Loading must succeed, which shows that the file just written can be decoded again.
        EXPECT_TRUE(s->ChargeApercu());
        Clique(s, CXmlWizardScreenshot::IDC_TERMINER);
        EXPECT_FALSE(s->IsWindowVisible());
        EXPECT_TRUE(w.IsWindowEnabled());
        EXPECT_EQ(w.GetImages().GetImageBride(0), bride);
        // One stock, one fixture and one machine make three; the export page's summary then shows
        // them as 3 of 3 wanted.
        EXPECT_EQ(w.GetImages().CompteImagesCapturees(), 3);

        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        const CString resume = Texte(w.GetPageExport(), CXmlWizardExport::IDC_RESUME);
        EXPECT_GE(resume.Find(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                         MsgRapportGamme::IMAGES) +
                              " 3 / 3"),
                  0)
            << resume.c_str();
        // Previous goes back to the pictures page, which keeps what was captured and checks
        // its erase box again.
        Clique(&w, CXmlWizardDlg::IDC_PRECEDENT);
        EXPECT_EQ(w.GetPage(), 4);
        EXPECT_EQ(w.GetImages().CompteImagesCapturees(), 3);
        // The box was unchecked earlier and returning to the page checks it again. The flag is
        // therefore on at Finish, which is why the originals are expected to be gone afterwards.
        EXPECT_TRUE(w.GetImages().m_bEfface);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 5);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
    });
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                         MsgChoisissezDossier::RAPPORT_ECRIT));
    EXPECT_EQ(PreferencesCourantes->m_bCouleurFondDegrade, degrade) << "the user's background is put back";
    const CString dossier = destination + "\\fraiseuse3\\";
    // The copies in the report folder must exist while the originals are erased; this proves that
    // the copying came before the erasing.
    const std::string copie = CheminHote(dossier + "bloc60x40_rgh.jpg").c_str();
    ASSERT_TRUE(std::filesystem::exists(copie));
    for (const CString& f : {brut, bride, machine})
        EXPECT_FALSE(std::filesystem::exists(CheminHote(f).c_str())) << "copied, then erased: " << f.c_str();

    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-packages installs it)";
    const std::string lancement = CheminHote(dossier + "NCLaunch.htm").c_str();
    // The rendered page is searched for the width the browser itself measured, which would not
    // match if the picture had failed to load.
    const std::string dom = Rendu(lancement, m_dossier.Racine(), chromium, 0);
    const QImage image = LitJpeg(CheminWindows(copie.c_str()).c_str());
    ASSERT_FALSE(image.isNull());
    // Chromium decoded the stock's picture at its size ...
    const std::regex stock("<img class=\"brut\" src=\"bloc60x40_rgh.jpg\" data-largeur=\"([0-9]+)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dom, m, stock)) << dom;
    EXPECT_EQ(m[1], std::to_string(image.width()));
    // ... and draws its pixels on the page.
    const std::string png = m_dossier.Racine() + "/page.png";
    // The screenshot must be large enough to hold the whole picture unscaled, otherwise the search
    // returns "not found".
    ASSERT_TRUE(Ecran(lancement, m_dossier.Racine(), chromium, 0, png, "1100,1800"));
    const QImage ecran = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    const Trouvee t = Cherche(ecran, image);
    // The position is -1 when the picture was not found. A mean of 6 levels out of 255 leaves room
    // for two decoders of a lossy format to differ slightly, but not for another picture.
    EXPECT_GE(t.ou.x(), 0);
    EXPECT_LT(t.ecart, 6.0) << "the stock's picture is on the page at " << t.ou.x() << ", " << t.ou.y();
    if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
        std::filesystem::copy_file(png, std::filesystem::path(vers) / "rapport-captures.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// The test covers the pictures that are not captured in the scene: files of the user given to
// numbered slots, and drawings of the tools made on the way to the last page. Its page model is
// written first, because the wizard must find it among the installed ones.
TEST_F(WizardXml, ImportedPicturesAndToolPicturesGoIntoTheReport)
{
    // A gallery page of two imported pictures and the tools' pictures, beside the installed ones.
    const std::string modeles = m_dossier.Hote("data/users/demo/XML/Standard/");
    {
        // The inner block closes the stream, so the model is complete on the disk before the
        // wizard reads the folder. The page asks for import slots 03 and 05 and for a tool
        // picture, and for nothing that has to be captured.
        std::ofstream m(modeles + "Mod5.xsl");
        m << "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
             "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
             "<!--PAGE : Galerie -->\n<xsl:template match=\"/\">\n"
             "<p><xsl:value-of select=\"AUCTIONBLOCK/ITEM/NCImportImage03__0__0\"/></p>\n"
             "<p><xsl:value-of select=\"AUCTIONBLOCK/ITEM/NCImportImage05__0__0\"/></p>\n"
             "<p><xsl:value-of select=\"AUCTIONBLOCK/ITEM/NCOutilImage__0__0\"/></p>\n"
             "</xsl:template>\n</xsl:stylesheet>\n";
        std::ofstream(modeles + "Pag5.xml") << "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<AUCTIONBLOCK>\n"
                                               "  <ITEM>\n  </ITEM>\n</AUCTIONBLOCK>\n";
    }
    // Two pictures of the user's own.
    std::vector<BYTE> pixels(3 * 40 * 30, 200);
    // Both files get the same grey pixels despite their names; the test tells them apart by name
    // alone.
    const std::string rouge = m_dossier.Hote("rouge.jpg"), bleu = m_dossier.Hote("bleu.jpg");
    ASSERT_EQ(EcritJpeg(pixels.data(), CheminWindows(rouge.c_str()).c_str(), 40, 30, 120, false), 1);
    ASSERT_EQ(EcritJpeg(pixels.data(), CheminWindows(bleu.c_str()).c_str(), 40, 30, 120, false), 1);
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    const Figures figures = FiguresDuRun(*m_document->GetGamme());
    const CString destination = UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, "xml_tmp");
    std::filesystem::create_directories(CheminHote(destination).c_str());
    CXmlWizardExport::OuvrePage = [](const CString&) {};
    const CString outils = UtilisateurCourant->GetRepertoire(REPERTOIRE_OUTILS);

    Ouvre([&](CXmlWizardDlg& w) {
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        CXmlWizardDocument* document = w.GetPageDocument();
        auto* disponibles = static_cast<CListBox*>(document->GetDlgItem(CXmlWizardDocument::IDC_DISPONIBLES));
        // Four installed models and the one written above make five. The new one comes last, at
        // row 4.
        ASSERT_EQ(disponibles->GetCount(), 5);
        disponibles->SetSel(4);
        Clique(document, CXmlWizardDocument::IDC_AJOUTE);
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        ASSERT_EQ(w.GetPage(), 4);
        CXmlWizardCapture* page = w.GetPageCapture();
        EXPECT_TRUE(page->IsOutils());
        // The page uses no stock, fixture, part or machine picture, so Capture is off while Import
        // is on.
        EXPECT_FALSE(page->GetDlgItem(CXmlWizardCapture::IDC_CAPTURE)->IsWindowEnabled()) << "nothing to capture";
        ASSERT_TRUE(page->GetDlgItem(CXmlWizardCapture::IDC_IMPORT)->IsWindowEnabled());

        // The import dialog lists the two slots the page uses.
        CXmlWizardImport* import = w.GetImport();
        // The window is opened twice in this test, and each time it must disable the wizard while
        // it is shown.
        const auto ouvre = [&] {
            Clique(page, CXmlWizardCapture::IDC_IMPORT);
            ASSERT_TRUE(import->IsWindowVisible());
            EXPECT_FALSE(w.IsWindowEnabled());
            EXPECT_TRUE(import->IsWindowEnabled());
        };
        ASSERT_NO_FATAL_FAILURE(ouvre());
        CListCtrl& liste = import->GetListe();
        // Just the slots the page names are listed, so row numbers are not slot numbers: row 0 is
        // slot 03 and row 1 is slot 05.
        EXPECT_EQ(Lignes(liste), (std::vector<std::string>{"NCImportImage03", "NCImportImage05"}));
        EXPECT_EQ(Texte(import, CXmlWizardImport::IDC_TERMINER),
                  GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8,
                             MsgRapportGamme::TERMINER_IMAGES_MANQUANTES));
        // A missing file is refused and the slot keeps nothing; the next row is chosen.
        ASSERT_NO_FATAL_FAILURE(CliqueLigne(liste, 0));
        import->SetDlgItemText(CXmlWizardImport::IDC_FICHIER, CheminWindows(m_dossier.Hote("absent.jpg").c_str()));
        Clique(import, CXmlWizardImport::IDC_AFFECTER);
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_FICHIER_IMAGE_EXISTE_PAS,
                             MsgErreursFenetres::FICHIER_IMAGE_EXISTE_PAS));
        // The store counts from 0, so slot 03 is index 2 and slot 05 is index 4.
        EXPECT_FALSE(import->GetCopie().IsImportAffecte(2));
        EXPECT_EQ(liste.GetNextItem(-1, LVNI_SELECTED), 1);
        // A file chosen by browsing, then one typed; the selection stays on the last row.
        ASSERT_NO_FATAL_FAILURE(CliqueLigne(liste, 0));
        // The file to be chosen is queued before Browse is clicked, as the file box takes it while
        // the click is handled.
        m_boites.AjouteFichier(CheminWindows(rouge.c_str()).c_str());
        Clique(import, CXmlWizardImport::IDC_PARCOURIR);
        EXPECT_EQ(Texte(import, CXmlWizardImport::IDC_FICHIER), CheminWindows(rouge.c_str()).c_str());
        // Assigning moves the selection to row 1, so the second file goes to slot 05 without
        // another click in the list.
        Clique(import, CXmlWizardImport::IDC_AFFECTER);
        import->SetDlgItemText(CXmlWizardImport::IDC_FICHIER, CheminWindows(bleu.c_str()).c_str());
        Clique(import, CXmlWizardImport::IDC_AFFECTER);
        EXPECT_EQ(liste.GetNextItem(-1, LVNI_SELECTED), 1);
        // The store gives the bare file name, without the folder the picture came from.
        EXPECT_EQ(import->GetCopie().GetNomImport(2), "rouge.jpg");
        EXPECT_EQ(import->GetCopie().GetNomImport(4), "bleu.jpg");
        EXPECT_EQ(
            Texte(import, CXmlWizardImport::IDC_TERMINER),
            GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::IMAGES_IMPORTEES_8, MsgRapportGamme::TERMINER_2_2));
        if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
            import->GetWidget()->grab().save(QString(vers) + "/assistant-import.png");
        // Cancel keeps the wizard's pictures as they were; Finish takes them.
        Clique(import, CXmlWizardImport::IDC_ANNULER);
        EXPECT_FALSE(import->IsWindowVisible());
        EXPECT_TRUE(w.IsWindowEnabled());
        EXPECT_EQ(w.GetImages().CompteImportsAffectes(), 0);
        ASSERT_NO_FATAL_FAILURE(ouvre());
        // The window starts again from the wizard's store at each opening, so the assignments
        // dropped by Cancel do not come back.
        EXPECT_EQ(import->GetCopie().CompteImportsAffectes(), 0);
        import->SetDlgItemText(CXmlWizardImport::IDC_FICHIER, CheminWindows(rouge.c_str()).c_str());
        // No row is clicked this time. The count of two at the end shows that the window opens
        // with a row selected and that assigning moves on to the other.
        Clique(import, CXmlWizardImport::IDC_AFFECTER);
        import->SetDlgItemText(CXmlWizardImport::IDC_FICHIER, CheminWindows(bleu.c_str()).c_str());
        Clique(import, CXmlWizardImport::IDC_AFFECTER);
        Clique(import, CXmlWizardImport::IDC_TERMINER);
        EXPECT_EQ(w.GetImages().CompteImportsAffectes(), 2);

        // Next draws every tool of the plan's library and marks the ones the run used.
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
        // The tools are drawn while Next is being handled: when the click returns, the drawing
        // window is hidden again and the wizard is enabled on its last page.
        ASSERT_EQ(w.GetPage(), 5);
        EXPECT_FALSE(w.GetTool()->IsWindowVisible());
        EXPECT_TRUE(w.IsWindowEnabled());
        const auto& images = w.GetImages();
        // The sample's library holds three tools.
        ASSERT_EQ(images.m_outils.GetNombre(), 3u);
        // The progress bar moves one step for each tool, so it stands at 3 when all are drawn.
        EXPECT_EQ(w.GetTool()->GetProgression().GetPos(), 3);
        int inclus = 0;
        for (UINT i = 0; i < 3; ++i) {
            const NCVariableGraphique& v = *const_cast<NCImagesRapport&>(images).m_outils.Element(i);
            CString attendu;
            // The files are numbered from 0 by the tool's place in the library, not by its tool
            // number.
            attendu.Format("fraisage_tool_%u.jpg", i);
            EXPECT_EQ(v.chemin, outils + attendu);
            EXPECT_EQ(v.nom, attendu);
            const QImage image = LitJpeg(v.chemin);
            // This also catches a missing or unreadable file, which is decoded as an image of
            // width 0.
            EXPECT_GT(image.width(), 50) << v.chemin.c_str();
            inclus += v.inclus ? 1 : 0;
        }
        // This condition gives the next check its meaning: if the run had used all three tools,
        // marking each one without looking at the run would pass too.
        ASSERT_LT(figures.outils.size(), 3u) << "a tool of the library the run did not use";
        EXPECT_EQ(inclus, int(figures.outils.size())) << "the tools the run used";
        const CString resume = Texte(w.GetPageExport(), CXmlWizardExport::IDC_RESUME);
        // Both slots the page uses are filled, hence 2 of 2 in the summary.
        EXPECT_GE(resume.Find(GetMessage(2, MsgRapportGamme::GROUPE, MsgRapportGamme::RUBRIQUE_PARCOURIR,
                                         MsgRapportGamme::IMAGES_IMPORTEES) +
                              " 2 / 2"),
                  0)
            << resume.c_str();
        Clique(&w, CXmlWizardDlg::IDC_SUIVANT);
    });
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::CHOISISSEZ_DOSSIER,
                         MsgChoisissezDossier::RAPPORT_ECRIT));
    const CString dossier = destination + "\\fraiseuse3\\";
    // Imported and tool pictures lie side by side in the report's folder under their bare names.
    for (const char* f : {"rouge.jpg", "bleu.jpg", "fraisage_tool_0.jpg", "fraisage_tool_2.jpg"})
        EXPECT_TRUE(std::filesystem::exists(CheminHote(dossier + f).c_str())) << f;
    EXPECT_TRUE(std::filesystem::exists(rouge)) << "imported pictures are never erased";
    if (const char* vers = std::getenv("ORVANIX_IMAGES_RAPPORT"))
        std::filesystem::copy_file(CheminHote(dossier + "fraisage_tool_0.jpg").c_str(),
                                   std::filesystem::path(vers) / "rapport-outil.jpg",
                                   std::filesystem::copy_options::overwrite_existing);
}
