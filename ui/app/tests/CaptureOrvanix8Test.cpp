// The simulator as it starts for a user: the demo user logs in, a sample plan opens in its
// plan, scene and program windows, its simulation runs to the end through the main frame,
// and the program view stands on the last simulated block. The main window is then written
// as a picture (build folder "captures", and ORVANIX_IMAGES when set).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engines/demarrage/InstallationMoteur.h"
#include "engines/simulation/PiloteSimulation.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/records/ListeRecords.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCContexteGLVue.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/programs/NCConsultView.h"
#include "ui/programs/NCMultiConsultView.h"
#include "ui/films/CImageView.h"
#include "ui/app/NCBarreVitesse.h"
#include "scene/settings/NCAffichageParam.h"
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include "scene/settings/NCImageParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/frames/NCCadreAncrableProgramme.h"
#include "ui/scene/CSceneView.h"
#include "ui/app/tests/Simulateur.h"

namespace fs = std::filesystem;

namespace {

// The pixels of a picture (RGBA rows top-down) that stand out from their neighbours: the
// background is a smooth gradient, so what stands out is what was drawn on it (edges).
size_t PixelsHorsFond(const std::vector<BYTE>& rgba, int largeur, int hauteur)
{
    const auto canal = [&](int x, int y, int c) {
        return int(rgba[(size_t(y) * size_t(largeur) + size_t(x)) * 4 + c]);
    };
    size_t hors = 0;
    for (int y = 1; y + 1 < hauteur; ++y)
        for (int x = 1; x + 1 < largeur; ++x)
            for (int c = 0; c < 3; ++c) {
                const int p = 2 * canal(x, y, c);
                if (std::abs(p - canal(x - 1, y, c) - canal(x + 1, y, c)) > 30 ||
                    std::abs(p - canal(x, y - 1, c) - canal(x, y + 1, c)) > 30) {
                    ++hors;
                    break;
                }
            }
    return hors;
}

// The picture of the scene's context as its last drawing left it.
size_t PixelsHorsFondContexte(CScene& scene, bool fenetre)
{
    NCContexteGL* contexte = scene.GetContexte();
    if (!contexte || !contexte->RendCourant()) return 0;
    const int l = contexte->GetLargeur(), h = contexte->GetHauteur();
    if (l <= 0 || h <= 0) return 0;
    std::vector<BYTE> rgba(size_t(l) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (fenetre) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, l, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return PixelsHorsFond(rgba, l, h);
}

// A scene window of a sample plan draws the plan: in its own window's context where there is
// a display, in an off-screen buffer of the scene where there is none.
TEST_F(Simulateur, ASceneWindowDrawsThePlanInItsWindowsOwnContextWhenThereIsADisplay)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(800, 600));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    CSceneView* vue = GetSceneViewActive();
    ASSERT_NE(vue, nullptr);
    vue->GetParentFrame()->ShowWindow(SW_SHOWMAXIMIZED);
    Attend(200);

    auto* contexte = dynamic_cast<NCContexteGLVue*>(vue->GetScene().GetContexte());
    const bool affichage = !NCSystemeFenetres::Instance().IsSansAffichage();
    if (affichage) {
        ASSERT_NE(contexte, nullptr) << "the scene fell back to an off-screen buffer";
        EXPECT_FALSE(contexte->GetContexteFenetre().IsHorsEcran());
        EXPECT_EQ(contexte->GetContexteFenetre().GetFenetre(), vue);
        ASSERT_TRUE(AttendQue([&] { return contexte->GetContexteFenetre().GetSurface()->isExposed(); }));
    } else {
        EXPECT_EQ(contexte, nullptr);
        ASSERT_NE(vue->GetScene().GetContexte(), nullptr);
    }
    vue->GetScene().PrepareAffichage();
    vue->GetScene().Redessine();
    EXPECT_GT(PixelsHorsFondContexte(vue->GetScene(), affichage), 3000u);
    if (!affichage) return;
    // What the display shows of the surface: the plan, not a blank window.
    Attend(100);
    QWindow* surface = contexte->GetContexteFenetre().GetSurface();
    const QImage ecran =
        surface->screen()->grabWindow(surface->winId()).toImage().convertToFormat(QImage::Format_RGBA8888);
    ASSERT_GT(ecran.width(), 100);
    std::vector<BYTE> rgba(ecran.constBits(), ecran.constBits() + size_t(ecran.width()) * size_t(ecran.height()) * 4);
    EXPECT_GT(PixelsHorsFond(rgba, ecran.width(), ecran.height()), 3000u);
}

TEST_F(Simulateur, ASamplePlanSimulatedWithItsProgramViewFollowingAndAPictureOfTheMainWindow)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    CMainFrame* cadre = m_cadre;
    CGammeDoc* document = m_document;

    // A scene window and a program window of the plan.
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    auto* vue = dynamic_cast<NCConsultView*>(OuvreFenetre(2));
    ASSERT_NE(vue, nullptr);
    ASSERT_FALSE(vue->GetEditeur().IsVide());
    vue->OuvreTout();

    // The run starts through the main frame, which serves its messages, and reaches its end:
    // the engine has passed its last record and the thread waits for the stop. Once stopped,
    // the plan goes to its last record and every view follows it.
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = document->GetGamme();
    // The errors tab shows the channel's controller log after the run.
    ASSERT_NE(cadre->GetDockingInformation(), nullptr);
    EXPECT_GT(cadre->GetDockingInformation()->GetErreurs().GetTexte().GetNbLignes(), 0u);
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->GetNombre(), 10u);
    for (UINT n : {liste->GetNombre() / 2, liste->GetNombre() - 1}) {
        gamme->SetRecordArret(n);
        const NCConsult::Indice position = gamme->GetIndiceCourant();
        const int lien = vue->GetEditeur().GetLienAppel(position.GetProgramme(0, vue->GetCanal()));
        EXPECT_EQ(vue->GetEditeur().GetCourante().lien, lien) << n;
        EXPECT_EQ(vue->GetEditeur().GetCourante().ligne, position.GetLigne(0, vue->GetCanal())) << n;
    }
    cadre->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ, 0);
    Attend(100);

    const QPixmap image = CaptureFenetre(cadre->GetWidget());
    ASSERT_FALSE(image.isNull());
    const QString nom = "orvanix8-" + QGuiApplication::platformName() + ".png";
    const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/" + nom));
    if (const char* garde = std::getenv("ORVANIX_IMAGES"); garde && *garde) {
        EXPECT_TRUE(image.save(QString(garde) + "/" + nom));
    }
    // On a machine of one channel the same command opens a one-channel window.
    EXPECT_NE(dynamic_cast<NCConsultView*>(OuvreParCommande(ID_NOUVEAU_MULTI_PROGRAMME)), nullptr);
}

} // namespace

namespace {

// The two-channel sample plan in the window of every channel: after a run through the main
// frame, each column stands on its channel's block wherever the plan is moved.
TEST_F(Simulateur, TheChannelsWindowOfATwoChannelPlanFollowsBothChannels)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720, "fraiseuse3_chargeur.ovn"));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    // The plan window's command opens the window of every channel for this machine.
    auto* vue = dynamic_cast<NCMultiConsultView*>(OuvreParCommande(ID_NOUVEAU_MULTI_PROGRAMME));
    ASSERT_NE(vue, nullptr);
    ASSERT_EQ(vue->GetNbColonnes(), 2);
    ASSERT_FALSE(vue->GetColonne(0).IsVide());
    ASSERT_FALSE(vue->GetColonne(1).IsVide());
    // Each column headed by its channel in the session's words, the heading within its column
    // even in a narrow pane: nothing drawn in the header band between the two columns.
    for (int c = 0; c < 2; ++c)
        EXPECT_EQ(vue->GetEntete(c).Find(("Channel (" + std::to_string(c + 1) + ") : ").c_str()), 0)
            << vue->GetEntete(c).c_str();
    vue->GetParentFrame()->MoveWindow(0, 0, 240, 400);
    Attend(20);
    const QImage vueImage = vue->GetWidget()->grab().toImage();
    int entre = 0;
    for (int x = vue->GetColonne(0).xFinTemps; x < vue->GetColonne(1).xTexte; ++x)
        for (int y = 0; y < 16; ++y) entre += qGray(vueImage.pixel(x, y)) < 100;
    EXPECT_EQ(entre, 0) << "the first heading runs into the second column";
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());

    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->GetNombre(), 10u);
    for (UINT n : {liste->GetNombre() / 3, liste->GetNombre() / 2, liste->GetNombre() - 1}) {
        gamme->SetRecordArret(n);
        const NCConsult::Indice position = gamme->GetIndiceCourant();
        for (int c = 0; c < 2; ++c) {
            NCMultiInfo& colonne = vue->GetColonne(c);
            EXPECT_EQ(colonne.GetCourante().lien, colonne.GetLienAppel(position.GetProgramme(0, c))) << n;
            EXPECT_EQ(colonne.GetCourante().ligne, position.GetLigne(0, c)) << n;
        }
    }
    // The rows carry the times at which the channels reach them.
    EXPECT_FALSE(vue->GetColonne(0).temps.empty());

    // A docked program window hides its extended buttons until its view's ID_PROGRAMME_CADRE_FIXE shows them.
    auto* programme = dynamic_cast<NCConsultView*>(OuvreParCommande(ID_NOUVEAU_PROGRAMME));
    ASSERT_NE(programme, nullptr);
    auto* ancre = dynamic_cast<NCCadreAncrableProgramme*>(programme->GetParentFrame());
    ASSERT_NE(ancre, nullptr);
    const int recherche = ancre->GetBarre().CommandToIndex(ID_EDIT_FIND);
    ASSERT_GE(recherche, 0);
    EXPECT_TRUE(ancre->GetBarre().GetButtonStyle(recherche) & TBBS_HIDDEN);
    EXPECT_FALSE(programme->IsFenetreFixe());
    programme->SendMessage(WM_COMMAND, ID_PROGRAMME_CADRE_FIXE, 0);
    EXPECT_FALSE(ancre->GetBarre().GetButtonStyle(recherche) & TBBS_HIDDEN);
    EXPECT_TRUE(programme->IsFenetreFixe());
}

} // namespace

namespace {

// The film command opens one film window on the plan, with the film the plan's simulation
// element names in the user's films folder; a second command opens no second window. Before
// any run recorded it, the command says which film it looked for and opens no window.
TEST_F(Simulateur, TheFilmCommandOpensThePlansFilmInAFilmWindow)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(800, 600));
    NCGammeSimulation* simulation = m_document->GetGamme()->GetGammeSimulation();
    ASSERT_NE(simulation, nullptr);
    simulation->GetImageParam()->SetNomFichier("essai.avi");
    const CString films = UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES);
    fs::create_directories(CheminHote(films).c_str());
    const struct {
        int type;
        const char* film;
    } absents[] = {{NCGammeSimulation::SIMULATION_ZBUFFER, "essai.pic"}, {NCIterateurSimu::DYNAMIQUE, "essai.avi"}};
    for (const auto& a : absents) {
        simulation->SetTypeSimulation(a.type);
        const size_t avant = m_boites.GetBoites().size();
        m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_FILM, 0);
        EXPECT_FALSE(m_cadre->IsVueFilm()) << a.film;
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1) << a.film;
        EXPECT_NE(m_boites.GetBoites().back().texte.Find(films + a.film), -1)
            << m_boites.GetBoites().back().texte.c_str();
    }
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    fs::copy_file(fs::path(ORVANIX_SOURCE_DIR) / "fuzz/corpus/FilmAvi/deux-images-mjpg.avi",
                  fs::path(CheminHote(films + "essai.avi").c_str()), fs::copy_options::overwrite_existing);
    EXPECT_FALSE(m_cadre->IsVueFilm());
    m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_FILM, 0);
    CImageView* vue = m_cadre->GetVueImage();
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->IsOuvert());
    EXPECT_TRUE(vue->IsAvi());
    m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_FILM, 0);
    int fenetres = 0;
    for (POSITION pos = m_document->GetFirstViewPosition(); pos;)
        fenetres += dynamic_cast<CImageView*>(m_document->GetNextView(pos)) != nullptr;
    EXPECT_EQ(fenetres, 1);
}

} // namespace

namespace {

// The speed toolbar: disabled at 0 without a scene view, then enabled from the plan's
// display settings; an engine without the time mode moves a stored time mode to blocks; the
// spin and the edit keep the block count at 1 or more, a text that is no number restoring
// the stored one; a stored delay beyond the range is written back at its end.
TEST_F(Simulateur, TheSpeedToolbarFollowsThePlansDisplaySettings)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    NCBarreVitesse* barre = m_cadre->GetBarreVitesse();
    ASSERT_NE(barre, nullptr);
    ASSERT_NE(m_cadre->GetBarreOutils(IDW_BARRE_VITESSE), nullptr);
    NCGammeSimulation* simulation = m_document->GetGamme()->GetGammeSimulation();
    ASSERT_NE(simulation, nullptr);
    NCAffichageParam* p = simulation->GetAffichageParam();
    // Without a scene window the bar is disabled.
    for (CSceneView* scene = GetSceneViewActive(); scene; scene = GetSceneViewActive())
        scene->GetParentFrame()->DestroyWindow();
    m_cadre->MetAJourBarreVitesse();
    EXPECT_TRUE(barre->IsDesactivee());
    EXPECT_FALSE(barre->GetRadio(1)->isEnabled());
    EXPECT_FALSE(barre->GetCurseur()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NE(GetSceneViewActive(), nullptr);
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    p->SetType(NCAffichageParam::MODE_TEMPS);
    p->SetTps(7.0f);
    // The new scene window enabled the bar already: the stored values are taken when forced,
    // as after the machining parameters.
    m_cadre->MetAJourCurseurSimulation(true);
    EXPECT_FALSE(barre->IsDesactivee());
    EXPECT_FLOAT_EQ(p->GetTps(), 3.0f);
    EXPECT_EQ(barre->GetCurseur()->value(), 300);
    EXPECT_EQ(barre->GetCurseur()->minimum(), NCBarreVitesse::DELAI_MIN);

    // The Z-buffer engine has no time mode.
    simulation->SetTypeSimulation(NCIterateurSimu::ZBUFFER);
    m_cadre->MetAJourBarreVitesse();
    EXPECT_EQ(p->GetType(), unsigned(NCAffichageParam::MODE_BLOCS));
    EXPECT_FALSE(barre->GetRadio(0)->isEnabled());
    EXPECT_TRUE(barre->GetRadio(1)->isChecked());

    const struct {
        const char* texte;
        int delta; // 0: the edit loses the focus
        const char* affiche;
        unsigned bloc;
    } cas[] = {{"1", 1, "1", 1},   {"", -1, "1", 1}, {"4", -1, "5", 5},
               {"abc", 0, "5", 5}, {"0", 0, "0", 1}, {"12", 0, "12", 12}};
    for (const auto& c : cas) {
        barre->GetEdition()->setText(c.texte);
        c.delta ? barre->Incremente(c.delta) : barre->FinEdition();
        EXPECT_EQ(barre->GetEdition()->text().toStdString(), c.affiche) << c.texte << " " << c.delta;
        EXPECT_EQ(p->GetBloc(), c.bloc) << c.texte << " " << c.delta;
    }
    barre->DeplaceCurseur(50);
    EXPECT_EQ(p->GetType(), unsigned(NCAffichageParam::MODE_TEMPS));
    EXPECT_FLOAT_EQ(p->GetTps(), 0.5f);
}

} // namespace
