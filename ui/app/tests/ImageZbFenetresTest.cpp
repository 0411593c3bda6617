// The Z-buffer picture of a finished run in the simulator's scene window, as the user meets it
// with the mouse and the keyboard: a pick with a measure tool lands on what the picture shows
// under the cursor whatever the camera did meanwhile, the circle tool tells on what it picks,
// and a run under way refuses the batch saying how to free it; a dialog opened over the
// picture hides no more of it than its own rectangle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "machine/state/NCAttributMesure.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "scene/gl/NCGLImage.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/scene/CScene.h"
#include "ui/simulation/CMesureDlg.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Real input events: xdotool sends them through the X server's test extension.
void Xdotool(const std::vector<std::string>& arguments)
{
    std::vector<std::string> a{"xdotool"};
    a.insert(a.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return;
    int statut = 0;
    waitpid(pid, &statut, 0);
}

void CliqueEcran(QPoint p)
{
    Xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y())});
    Xdotool({"click", "1"});
}

// What the display shows, read back from the X server.
QImage Ecran()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of a rectangle that differ between two screens, leaving out a rectangle inside it.
int Differences(const QImage& a, const QImage& b, const QRect& r, const QRect& hors = QRect())
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!hors.contains(x, y) && a.valid(x, y) && b.valid(x, y) && a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

class ImageZbFenetres : public Simulateur {
protected:
    // The sample plan run to its end by its Z-buffer simulation in the one scene window,
    // started with the toolbar's Machine button; the window keeps the run's picture.
    void SimuleZBuffer()
    {
        CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_USINER);
        ASSERT_TRUE(AttendQue([] { return GetSimulation() != nullptr; }, 30000)) << "no run";
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 120000));
        ASSERT_NE(ZBFuncsLib::GetIterateur(), nullptr) << "not a Z-buffer run";
        Attend(300);
    }
    CSceneView& Vue() { return *GetSceneViewActive(); }
    CScene& Scene() { return GetSceneViewActive()->GetScene(); }
    // A tool of the measure bar, the bar shown first.
    void CliqueOutilMesure(UINT commande)
    {
        CToolBar* barre = m_cadre->GetBarreOutils(IDW_BARRE_MESURE);
        ASSERT_NE(barre, nullptr);
        if (!barre->IsWindowVisible()) CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_MESURE);
        ASSERT_TRUE(barre->IsWindowVisible());
        CliqueBoutonBarre(IDW_BARRE_MESURE, commande);
    }
};

// The picture keeps the framing of its run while the camera may look elsewhere: the view as
// the plan opened, on the whole machine, or brought close beside the stocks' middle, which the
// run does not frame again. A double click with the point tool where the picture shows a body
// measures the point the engine drew at that pixel.
class PiqueImageZb : public ImageZbFenetres, public testing::WithParamInterface<bool> {};

TEST_P(PiqueImageZb, APickInThePictureLandsOnThePointItShowsUnderTheCursor)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    CScene& scene = Scene();
    if (GetParam()) {
        NCVecteur3D min, max;
        ASSERT_TRUE(scene.GetBoite(min, max, 5));
        scene.AjusteVueSur(min + (max - min) * 0.35f, 0.4f * (max - min).Norme());
    }
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer());
    ASSERT_TRUE(scene.IsImageCadree()) << scene.GetModeAffichage();
    NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur();
    ASSERT_NE(zb, nullptr);
    NCEtatMesure* mesures = scene.GetEtat()->GetEtatMesure();
    ASSERT_NE(mesures, nullptr);
    const NCGLImage* image = scene.GetImage();
    ASSERT_TRUE(image && image->GetPixels());

    // The bodies' pixels: those unlike the background of the picture's corner; their middle,
    // and pixels around it that show a body too.
    const int l = image->GetLargeur(), h = image->GetHauteur();
    const auto pixel = [&](int x, int y) { return image->GetPixels() + 3 * (size_t(y) * size_t(l) + size_t(x)); };
    const auto corps = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= l || y >= h) return false;
        const BYTE *p = pixel(x, y), *fond = pixel(0, 0);
        return std::abs(p[0] - fond[0]) + std::abs(p[1] - fond[1]) + std::abs(p[2] - fond[2]) > 40;
    };
    long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            if (corps(x, y)) sx += x, sy += y, ++n;
    ASSERT_GT(n, 5000) << "the picture does not show the stock large: " << n << " pixels";
    const int cx = int(sx / n), cy = int(sy / n);
    CliqueOutilMesure(ID_MESURE_POINT);
    int piques = 0;
    for (const QPoint ecart : {QPoint(0, 0), QPoint(-60, 0), QPoint(60, 0), QPoint(0, -40), QPoint(0, 40)}) {
        const QPoint clic = QPoint(cx, cy) + ecart;
        if (!corps(clic.x(), clic.y())) continue;
        const UINT avant = mesures->GetMesures().GetNombre();
        QTest::mouseDClick(Vue().GetWidget(), Qt::LeftButton, Qt::NoModifier, clic);
        Attend(200);
        ASSERT_EQ(mesures->GetMesures().GetNombre(), avant + 1) << "no measure at " << clic.x() << ", " << clic.y();
        // At the pixel clicked, on the surface the engine drew there: the first face of the
        // grids' column through the point measured.
        NCRepere3D versEcran;
        ASSERT_TRUE(zb->RepereEcran(versEcran));
        const NCVecteur3D mesure = zb->RepereGlobalGrilles().InverseOrthonorme().TransformePoint(
            mesures->GetMesures().Element(avant)->GetRepereGlobal().GetOrigine());
        const NCVecteur3D vu = versEcran.TransformePoint(mesure);
        EXPECT_NEAR(vu.x, float(clic.x()), 1.5f) << "the point measured is not the one under the cursor";
        EXPECT_NEAR(vu.y, float(clic.y()), 1.5f) << "the point measured is not the one under the cursor";
        NCAttribut* objet = nullptr;
        NCVecteur3D surface, normale;
        int record = 0;
        ASSERT_TRUE(zb->ChoisitPointNormale(mesure, objet, surface, normale, record));
        EXPECT_LT((mesure - surface).Norme(), 2.0f * float(zb->GetCellule()))
            << "the point measured at " << clic.x() << ", " << clic.y() << " is not on the surface shown there";
        ++piques;
    }
    EXPECT_GE(piques, 3) << "too few of the bodies' pixels round their middle";
}

INSTANTIATE_TEST_SUITE_P(Cameras, PiqueImageZb, testing::Bool(), [](const testing::TestParamInfo<bool>& i) {
    return i.param ? "CloseBesideTheStock" : "AsOpened";
});

// The circle tool chosen on the measure bar: its instruction names, as the distance tool's
// does, the kind of object its points are picked on.
TEST_F(ImageZbFenetres, TheCircleToolSaysOnWhatItsPointsArePicked)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    const CString sousCurseur = GetMessage(2, 173, 7, 0);
    for (const UINT outil : {ID_MESURE_DISTANCE, ID_MESURE_CERCLE}) {
        ASSERT_NO_FATAL_FAILURE(CliqueOutilMesure(outil));
        NCServicesPanneaux* panneaux = GetServicesPanneaux();
        CMesureDlg* dialogue = panneaux ? panneaux->GetDlgMesure() : nullptr;
        ASSERT_TRUE(dialogue && dialogue->GetSafeHwnd()) << "no measure dialog for " << outil;
        CString texte;
        dialogue->GetDlgItemText(CMesureDlg::IDC_ETAT, texte);
        EXPECT_NE(texte.Find(sousCurseur), -1) << outil << ": " << texte.c_str();
    }
}

// A paused run refuses Batch > Run > Run now with a box that says what frees it; done (the
// toolbar's Start, back to the start), the batch runs.
TEST_F(ImageZbFenetres, APausedRunRefusesTheBatchSayingHowToFreeIt)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    std::ofstream(m_dossier.Hote("data/users/demo/Batch/demo-BATCH.ovn"))
        << "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
           "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n";
    NCGammeSelection* gamme = m_document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
    gamme->SetGammeSimulation(simulation);
    // Step by step: the run stops at its first stop, under way.
    CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_PAS_A_PAS);
    ASSERT_TRUE(AttendQue([] { return IsSimulationEnPause(); }, 60000));
    EXPECT_FALSE(m_cadre->LanceBatchMaintenant());
    ASSERT_FALSE(m_boites.GetBoites().empty()) << "no refusal";
    const CString refus = m_boites.GetBoites().back().texte;
    // The commands that free it, by their menu names and keys: Start (back to the start) and
    // Machine (on to the end).
    for (const int commande : {7, 1}) {
        CString menu = GetMessage(1, 4, commande, 0);
        menu.Remove('&');
        const int tab = menu.Find('\t');
        ASSERT_GT(tab, 0) << menu.c_str();
        EXPECT_NE(refus.Find(menu.Left(tab)), -1) << refus.c_str();
        EXPECT_NE(refus.Find(menu.Mid(tab + 1)), -1) << refus.c_str();
    }
    CliqueBoutonBarre(IDW_BARRE_SIMULATION, ID_SIMULATION_DEBUT);
    ASSERT_TRUE(AttendQue([] { return GetSimulation() == nullptr; }, 30000)) << "Start left the run";
    const size_t boites = m_boites.GetBoites().size();
    EXPECT_TRUE(m_cadre->LanceBatchMaintenant());
    EXPECT_EQ(m_boites.GetBoites().size(), boites) << m_boites.GetBoites().back().texte.c_str();
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Batch/fraiseuse3.jpg"))) << "the batch did not run";
}

// Batch > Run... opened with the mouse over the picture of a finished run hides the picture
// under its own rectangle and nothing round it; Escape closes it and the picture is whole
// again. Centred on the frame, the dialog may hide all of the stock below its top edge, so
// that only the picture's background shows round it there.
TEST_F(ImageZbFenetres, TheBatchDialogOverThePictureHidesNoMoreThanItsOwnRectangle)
{
    if (NCSystemeFenetres::Instance().IsSansAffichage() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X display: scripts/avec-affichage-virtuel";
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer());
    QWidget* vue = Vue().GetWidget();
    const QRect rectVue(vue->mapToGlobal(QPoint(0, 0)), vue->size());
    Attend(300);
    const QImage avant = Ecran();

    // The Batch menu's title in the menu bar, found by its Run... command.
    QMenuBar* barre = m_cadre->GetCadreQt() ? m_cadre->GetCadreQt()->menuBar() : nullptr;
    ASSERT_NE(barre, nullptr);
    QAction* titre = nullptr;
    for (QAction* a : barre->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->data().toUInt() == ID_BATCH_EXECUTER) titre = a;
    ASSERT_NE(titre, nullptr) << "no Batch menu";
    const QRect rectTitre = barre->actionGeometry(titre);
    CliqueEcran(barre->mapToGlobal(rectTitre.center()));
    QMenu* menu = nullptr;
    ASSERT_TRUE(AttendQue([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }))
        << "the Batch menu did not open";
    QAction* executer = nullptr;
    ASSERT_TRUE(AttendQue(
        [&] {
            for (QAction* a : menu->actions())
                if (a->data().toUInt() == ID_BATCH_EXECUTER) executer = a;
            return executer != nullptr;
        },
        5000));

    // The dialog's own loop runs inside the click's events: a timer started before looks at
    // the screen once the dialog is shown, then presses Escape (and, should that be lost,
    // ends the dialog itself, so that the test never waits in the dialog's loop).
    QRect rectDialogue;
    QImage pendant;
    int tours = 0, ouvertAu = -1;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        ++tours;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed()) {
            if (tours > 400 || !pendant.isNull()) minuterie.stop();
            return;
        }
        if (ouvertAu < 0) ouvertAu = tours;
        if (tours == ouvertAu + 10) {
            rectDialogue = modal->frameGeometry();
            pendant = Ecran();
            Xdotool({"key", "Escape"});
        } else if (tours > ouvertAu + 100) {
            if (auto* dialogue = dynamic_cast<CDialog*>(NCPont::FenetreDeObjet(modal))) dialogue->EndDialog(IDCANCEL);
        }
    });
    minuterie.start(50);
    CliqueEcran(menu->mapToGlobal(menu->actionGeometry(executer).center()));
    ASSERT_TRUE(AttendQue([&] { return !minuterie.isActive() && !QApplication::activeModalWidget(); }, 30000));
    ASSERT_FALSE(pendant.isNull()) << "the batch dialog did not open";
    ASSERT_TRUE(rectDialogue.intersects(rectVue)) << "the dialog is not over the picture";
    EXPECT_EQ(Differences(avant, pendant, rectVue, rectDialogue), 0) << "the picture changed round the dialog";
    Attend(500);
    EXPECT_EQ(Differences(avant, Ecran(), rectVue), 0) << "the picture is not whole once the dialog closed";
}

} // namespace
