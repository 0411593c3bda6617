// The picture film of a Z-buffer run played back in the simulator: the sample plan's run
// through the main frame writes its ".pic" film, the film command opens it in the OpenGL
// film window, the film thread plays it to its end with the plan following each frame,
// a second playback is stopped midway, and the window rewinds and finds the next tool change;
// a windowed run records its scene into an AVI film; load a video opens a chosen film.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include <QTest>
#include <QToolBar>

#include "engines/simulation/NCPlayImage.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/vfw/WinVfw.h"
#include "scene/settings/NCImageParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/films/CImageView6.h"
#include "ui/frames/NCCadreEnfantBarre.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace fs = std::filesystem;

namespace {

class FilmsZBuffer : public Simulateur {
protected:
    // The sample plan run to its end by the Z-buffer engine with the film on: a picture at
    // each tool change and at each refresh of the views.
    void FilmeZBuffer()
    {
        ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
        ASSERT_NO_FATAL_FAILURE(OuvreScene());
        NCGammeSelection* gamme = m_document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
        NCImageParam& images = *simulation->GetImageParam();
        images.SetNomFichier("essai.avi");
        images.SetChangementOutil(true);
        images.SetPasRafraichissement(true);
        images.SetValeurPasRafraichissement(0);
        images.SetDelai(5);
        images.SetPasImage(false);
        gamme->SetGammeSimulation(simulation);
        fs::create_directories(CheminHote(UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES)).c_str());
        CSceneView* scene = GetSceneViewActive();
        ASSERT_NE(LanceThreadSimulation(gamme, scene ? &scene->GetScene() : nullptr, m_cadre, false), nullptr);
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 60000));
        ArreteSimulation();
        ASSERT_TRUE(
            fs::exists(CheminHote(UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES) + "essai.pic").c_str()))
            << "the run wrote its picture film beside the film name";
    }
    CImageView6* OuvreFilm()
    {
        m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_FILM, 0);
        return m_cadre->GetVueImage6();
    }
    UINT Record() const { return m_document->GetGamme()->GetIndiceCourant().GetNumero(); }
    int TypeRecord(int numero) const
    {
        NCConsult::ListeRecords* liste = m_document->GetGamme()->GetListeRecordsCourante();
        const NCConsult::Record* r = liste ? liste->GetRecord(UINT(numero)) : nullptr;
        return r ? r->GetType() : -1;
    }
    // Plays the film until the thread has ended, noting the plan's records seen meanwhile.
    bool JoueJusquAuBout(CImageView6& vue, std::set<UINT>& vus)
    {
        vue.SendMessage(WM_COMMAND, ID_FILM_LECTURE, 0);
        if (!m_app->GetPlayImage()) return false;
        return AttendQue(
            [&] {
                vus.insert(Record());
                return m_app->GetPlayImage() == nullptr;
            },
            60000);
    }
};

} // namespace

TEST_F(FilmsZBuffer, TheRunsPictureFilmPlaysInTheFilmWindowAndThePlanFollowsItsFrames)
{
    ASSERT_NO_FATAL_FAILURE(FilmeZBuffer());
    CImageView6* vue = OuvreFilm();
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->IsOuvert());
    const std::vector<int> numeros = vue->GetNumeros();
    ASSERT_GE(numeros.size(), 4u) << "the first picture, the refreshes, the tool changes and the last";
    EXPECT_EQ(vue->GetPosition(), numeros.front());
    EXPECT_EQ(Record(), UINT(numeros.front())) << "showing a frame moves the plan to its record";
    OuvreFilm();
    EXPECT_EQ(m_cadre->GetVueImage6(), vue) << "one film window at a time";

    // Played to its end through the film thread: the plan went through the frames' records
    // only, and stands on the last one.
    std::set<UINT> vus;
    ASSERT_TRUE(JoueJusquAuBout(*vue, vus));
    EXPECT_FALSE(vue->IsLecture());
    EXPECT_EQ(vue->GetPosition(), numeros.back());
    EXPECT_EQ(Record(), UINT(numeros.back()));
    EXPECT_GE(vus.size(), numeros.size() / 2);
    for (UINT r : vus) EXPECT_TRUE(std::binary_search(numeros.begin(), numeros.end(), int(r))) << r;
    // The picture is the stock's: the raster holds more than one colour.
    const ZBImage* raster = vue->GetRaster();
    ASSERT_NE(raster, nullptr);
    std::set<BYTE> couleurs(raster->pixels, raster->pixels + size_t(raster->octetsLigne) * size_t(raster->hauteur));
    EXPECT_GT(couleurs.size(), 3u);

    // Rewound, played again slowly and stopped midway.
    vue->SendMessage(WM_COMMAND, ID_FILM_PREMIERE, 0);
    EXPECT_EQ(vue->GetPosition(), numeros.front());
    EXPECT_EQ(Record(), UINT(numeros.front()));
    m_document->GetGamme()->GetGammeSimulation()->GetImageParam()->SetDelai(200);
    vue->SendMessage(WM_COMMAND, ID_FILM_LECTURE, 0);
    ASSERT_NE(m_app->GetPlayImage(), nullptr);
    vue->SendMessage(WM_COMMAND, ID_FILM_LECTURE, 0); // a second play while one plays does nothing
    ASSERT_TRUE(AttendQue([&] { return vue->GetPosition() > numeros[1]; }, 20000));
    EXPECT_TRUE(m_app->IsFilmEnCours());
    vue->SendMessage(WM_COMMAND, ID_FILM_ARRET, 0);
    ASSERT_TRUE(AttendQue([&] { return m_app->GetPlayImage() == nullptr; }, 20000));
    EXPECT_LT(vue->GetPosition(), numeros.back()) << "stopped before the end";
    EXPECT_EQ(Record(), UINT(vue->GetPosition()));

    // Back to the start, then the next tool change: a frame taken at a tool change record.
    vue->SendMessage(WM_COMMAND, ID_FILM_PREMIERE, 0);
    EXPECT_EQ(vue->GetPosition(), numeros.front());
    vue->SendMessage(WM_COMMAND, ID_FILM_CHANGEMENT_OUTIL, 0);
    const int outil = vue->GetPosition();
    EXPECT_GT(outil, numeros.front());
    EXPECT_EQ(TypeRecord(outil), NCConsult::CHG_TOOL);
    EXPECT_EQ(Record(), UINT(outil));
    vue->SendMessage(WM_COMMAND, ID_FILM_CHANGEMENT_OUTIL, 0);
    EXPECT_GT(vue->GetPosition(), outil) << "the next one";
    EXPECT_EQ(TypeRecord(vue->GetPosition()), NCConsult::CHG_TOOL);

    // The plan moved elsewhere: the film shows its last frame at or before that record.
    const size_t k = numeros.size() / 2;
    m_document->GetGamme()->SetRecordArret(UINT(numeros[k + 1] - 1));
    EXPECT_EQ(vue->GetPosition(), numeros[k]);
}

// A plan saved with its film window open comes back with it showing the plan's film, known as
// the film window (the film command opens no second one); with no film to show, the layout
// brings back no film window at all instead of a black one.
TEST_F(FilmsZBuffer, ALayoutSavedWithTheFilmWindowBringsItBackShowingTheFilm)
{
    // A layout older than the program is refused: the program is made older than it.
    ProgrammeAncien();
    ASSERT_NO_FATAL_FAILURE(FilmeZBuffer());
    ASSERT_NE(OuvreFilm(), nullptr);
    const CString plan = m_document->GetPathName();
    m_app->SauveEspaceTravail(plan);
    // The film under the name the plan's own simulation element gives it, once read again.
    const CString films = UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES);
    const fs::path recu = CheminHote(films + "matiere.pic").c_str();
    fs::copy_file(CheminHote(films + "essai.pic").c_str(), recu, fs::copy_options::overwrite_existing);
    const auto filmsOuverts = [&] {
        int n = 0;
        CDocument* document = m_app->GetPremiereGamme();
        for (POSITION p = document ? document->GetFirstViewPosition() : nullptr; p;)
            if (dynamic_cast<CImageView6*>(document->GetNextView(p))) ++n;
        return n;
    };

    ASSERT_NE(m_app->OuvreGamme(plan, true), nullptr);
    m_document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
    ASSERT_NE(m_document, nullptr);
    CImageView6* vue = m_cadre->GetVueImage6();
    ASSERT_NE(vue, nullptr) << "the film window came back unknown to the film command";
    EXPECT_TRUE(vue->IsOuvert()) << "the film window came back without its film";
    EXPECT_EQ(vue->GetNomImages(), films + "matiere.pic");
    ASSERT_FALSE(vue->GetNumeros().empty());
    EXPECT_EQ(vue->GetPosition(), vue->GetNumeros().front());
    OuvreFilm();
    EXPECT_EQ(filmsOuverts(), 1) << "a second film window";
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box: " << b.texte.c_str();

    // Saved again with it, the film then gone: the plan comes back without a film window.
    m_app->SauveEspaceTravail(plan);
    fs::remove(recu);
    ASSERT_NE(m_app->OuvreGamme(plan, true), nullptr);
    m_document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
    ASSERT_NE(m_document, nullptr);
    EXPECT_EQ(m_cadre->GetVueImage6(), nullptr);
    EXPECT_EQ(filmsOuverts(), 0) << "an empty film window came back";
    EXPECT_TRUE(m_boites.GetBoites().empty()) << "the layout's opening said the missing film";
}

// The film window shows the whole film, and each button of its toolbar carries the picture
// of what it does: the mouse on the play picture plays the film, on the stop picture stops it.
TEST_F(FilmsZBuffer, TheFilmWindowShowsTheWholeFilmAndItsButtonsDoWhatTheirPicturesSay)
{
    ASSERT_NO_FATAL_FAILURE(FilmeZBuffer());
    CImageView6* vue = OuvreFilm();
    ASSERT_NE(vue, nullptr);
    ASSERT_TRUE(vue->IsOuvert());
    const ZBImage* raster = vue->GetRaster();
    ASSERT_NE(raster, nullptr);
    CRect client;
    vue->GetClientRect(&client);
    EXPECT_EQ(client.Width(), raster->largeur) << "the film window shows a part of the film";
    EXPECT_EQ(client.Height(), raster->hauteur);

    auto* cadre = dynamic_cast<NCCadreEnfantBarre*>(vue->GetParentFrame());
    ASSERT_NE(cadre, nullptr);
    CToolBar& barre = cadre->GetBarre();
    const NCModuleRessources::BandeIcones* bande = RessourcesOrvanix8().GetBandeIcones(512);
    ASSERT_NE(bande, nullptr);
    const std::pair<UINT, const char*> images[] = {
        {ID_FILM_PREMIERE, "media-skip-backward"},        {ID_FILM_PRECEDENTE, "media-seek-backward"},
        {ID_FILM_ARRET, "media-playback-stop"},           {ID_FILM_SUIVANTE, "media-seek-forward"},
        {ID_FILM_CHANGEMENT_OUTIL, "media-skip-forward"}, {ID_FILM_LECTURE, "media-playback-start"},
        {ID_FILM_REGLAGES, "document-properties"}};
    for (const auto& [commande, nom] : images) {
        UINT id = 0, style = 0;
        int image = -1;
        barre.GetButtonInfo(barre.CommandToIndex(commande), id, style, image);
        ASSERT_GE(image, 0) << commande;
        ASSERT_LT(size_t(image), bande->noms.size());
        EXPECT_EQ(bande->noms[size_t(image)], CString(nom)) << commande;
    }
    const auto clique = [&](UINT commande) {
        Attend(100); // the idle update enables the buttons
        QWidget* bouton = barre.GetBarreQt()->widgetForAction(barre.GetAction(barre.CommandToIndex(commande)));
        ASSERT_NE(bouton, nullptr);
        QTest::mouseClick(bouton, Qt::LeftButton);
        Attend(100);
    };
    m_document->GetGamme()->GetGammeSimulation()->GetImageParam()->SetDelai(200);
    ASSERT_NO_FATAL_FAILURE(clique(ID_FILM_LECTURE));
    ASSERT_TRUE(AttendQue([&] { return m_app->IsFilmEnCours(); }, 20000)) << "the play button did not play";
    ASSERT_NO_FATAL_FAILURE(clique(ID_FILM_ARRET));
    EXPECT_TRUE(AttendQue([&] { return m_app->GetPlayImage() == nullptr; }, 20000)) << "the stop button did not stop";
}

namespace {

// The frames and labels of an AVI film.
struct FilmLu {
    LONG images = 0;
    std::vector<std::string> libelles;
};
bool LitFilm(const CString& chemin, FilmLu& film)
{
    PAVIFILE fichier = nullptr;
    if (AVIFileOpen(&fichier, chemin, OF_READ, nullptr) != AVIERR_OK) return false;
    PAVISTREAM video = nullptr, libelles = nullptr;
    const bool lu = AVIFileGetStream(fichier, &video, streamtypeVIDEO, 0) == AVIERR_OK &&
                    AVIFileGetStream(fichier, &libelles, streamtypeTEXT, 0) == AVIERR_OK;
    if (lu) {
        film.images = AVIStreamLength(video);
        for (LONG i = 0; i < AVIStreamLength(libelles); ++i) {
            char texte[64] = {};
            LONG octets = 0;
            if (AVIStreamRead(libelles, i, 1, texte, sizeof texte - 1, &octets, nullptr) == AVIERR_OK && octets > 0)
                film.libelles.emplace_back(texte);
        }
    }
    if (video) AVIStreamRelease(video);
    if (libelles) AVIStreamRelease(libelles);
    AVIFileRelease(fichier);
    return lu;
}

} // namespace

// A windowed run with the film on records what its scene view shows into the AVI film the
// settings name (an ".lpg" name becomes ".avi"), one labelled frame a capture and the end.
TEST_F(Simulateur, AWindowedRunRecordsItsSceneIntoTheAviFilmOfTheSettings)
{
    const std::pair<const char*, const char*> noms[] = {
        {"matiere.avi", "matiere.avi"}, {"matiere.lpg", "matiere.avi"}, {"matiere.old.lpg", "matiere.avi"},
        {"essai", "essai.avi"},         {"Film.AVI", "Film.AVI"},       {"a.b.avi", "a.b.avi"},
    };
    for (const auto& [nom, avi] : noms) EXPECT_EQ(CMainFrame::NomFilmAvi(nom), CString(avi)) << nom;

    ASSERT_NO_FATAL_FAILURE(OuvrePlan(800, 600));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    fs::create_directories(CheminHote(UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES)).c_str());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout(NCIterateurSimu::DYNAMIQUE, [](NCGammeSimulation& s) {
        NCImageParam& images = *s.GetImageParam();
        images.SetNomFichier("essai.lpg");
        images.SetChangementOutil(true);
    }));
    NCImageParam* images = m_document->GetGamme()->GetImageParam();
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetNomFichier(), CString("essai.avi"));
    FilmLu film;
    ASSERT_TRUE(LitFilm(images->GetCheminFilm(), film)) << images->GetCheminFilm().c_str();
    // The first frame, one a tool change, the end.
    EXPECT_GE(film.images, 3);
    ASSERT_EQ(LONG(film.libelles.size()), film.images);
    EXPECT_EQ(film.libelles.front(), "frame   0,flags=00000000");
    EXPECT_NE(film.libelles[1].find(",flags=8"), std::string::npos) << film.libelles[1] << ": a tool change frame";
    EXPECT_TRUE(m_boites.GetBoites().empty());
    EXPECT_FALSE(CSceneView::GetVueCourante()->GetFilm().IsEnregistrement());
}

// A film that cannot be written is told once, and the run goes on to its end without it.
TEST_F(Simulateur, ARunWhoseFilmCannotBeWrittenSaysSoAndGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(800, 600));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout(NCIterateurSimu::DYNAMIQUE, [](NCGammeSimulation& s) {
        s.GetImageParam()->SetNomFichier("absent\\essai.avi");
        s.GetImageParam()->SetChangementOutil(true);
    }));
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(m_boites.GetBoites()[0].texte,
              CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                           MsgErreursFenetres::ARRETEZ_SIMULATION_AVANT_CHARGER,
                                           MsgErreursFenetres::PAS_ENREGISTREMENT_VIDEO_FILM));
}

// Load a video: the film views close first, the dialog starts in the films folder, and the
// chosen film opens in a new film window; during a run it is refused with a box.
TEST_F(FilmsZBuffer, LoadAVideoOpensTheChosenFilmInANewFilmWindow)
{
    ASSERT_NO_FATAL_FAILURE(FilmeZBuffer());
    ASSERT_NE(OuvreFilm(), nullptr);
    const CString film = UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES) + "essai.pic";
    m_boites.AjouteFichier("");
    m_cadre->SendMessage(WM_COMMAND, ID_CHARGE_VIDEO, 0);
    Attend(10);
    EXPECT_EQ(m_cadre->GetVueImage6(), nullptr) << "the film view closed before the dialog";
    m_boites.AjouteFichier(film);
    m_cadre->SendMessage(WM_COMMAND, ID_CHARGE_VIDEO, 0);
    CImageView6* vue = m_cadre->GetVueImage6();
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->IsOuvert());
    EXPECT_TRUE(m_boites.GetBoites().empty());
}
