// The preview windows of the dialogs drawn as a dialog shows them: each is created in a host
// window, given its content, and what it drew is read back from its context.
#include <gtest/gtest.h>

#include <GL/glew.h>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/preferences/NCPreferenceLib.h"
#include "machine/running/NCMachineMove.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/gl/tests/EmpreinteImage.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "services/users/tests/UtilisateurEssai.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"
#include "scene/cutplanes/NCRepere.h"
#include "ui/gl/NCMachineGLWnd.h"
#include "ui/gl/NCObjetGraphiqueGLWnd.h"
#include "ui/gl/NCObjetSetGLWnd.h"
#include "ui/gl/NCOutlibGLWnd.h"

namespace {

// Pixels of each pure axis colour (one channel lit, the others dark), outside the corner axes
// indicator at the bottom left.
std::array<int, 3> PixelsAxes(const std::vector<BYTE>& rgba, int largeur, int hauteur)
{
    std::array<int, 3> n = {0, 0, 0};
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            if (x < 40 && y > hauteur - 40) continue;
            const BYTE* p = &rgba[size_t(4 * (y * largeur + x))];
            for (int k = 0; k < 3; ++k)
                if (p[k] > 180 && p[(k + 1) % 3] < 60 && p[(k + 2) % 3] < 60) ++n[size_t(k)];
        }
    return n;
}

std::vector<BYTE> Pixels(CGL& scene)
{
    std::vector<BYTE> rgba;
    glFinish();
    if (auto* contexte = dynamic_cast<NCContexteGLHorsEcran*>(scene.GetContexte())) contexte->LitPixels(rgba);
    return rgba;
}

// The milling tools of the sample user.
bool ChargeOutils(NCOutilLib& outils)
{
    const auto chemin = std::filesystem::path(ORVANIX_SOURCE_DIR) / "data/users/demo/Outils/fraisage.lib";
    return outils.Charge(CheminWindows(chemin.c_str()).c_str()) == 0;
}

class ApercusGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hote.CreateEx(0, nullptr, "dialogue", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 160, nullptr,
                                  nullptr));
        utilisateur.GetUtilisateur().SetRepertoire(
            REPERTOIRE_MACHINES, 0,
            CheminWindows((std::filesystem::path(ORVANIX_SOURCE_DIR) / "data/users/demo/Machines/").c_str()).c_str());
    }
    static constexpr int L = 160, H = 120;
    CWnd hote;
    DossierTemporaire dossier;
    UtilisateurEssai utilisateur{dossier, {}};
};

TEST_F(ApercusGLTest, EachPreviewDrawsItsContentFittedInItsWindow)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(40, 20, 10));
    NCObjetSet ensemble;
    ensemble.AjouteElement()->SetType(NCObjetElement::TYPE_BOITE);
    NCMachineMove machine;
    machine.SetCinematique("fraiseuse5");
    ASSERT_TRUE(machine.ChargeMachine());
    NCOutilLib outils;
    ASSERT_TRUE(ChargeOutils(outils));
    ASSERT_GT(outils.GetNombre(), 0);

    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<CGLWnd>()> fenetre;
        // Gives the window its content (true) or none (false).
        std::function<void(CGLWnd&, bool)> contenu;
        // The red, green and blue axis frame shows at the origin beside the content.
        bool repere = false;
    };
    const Cas cas[] = {
        {"object preview", [] { return std::make_unique<NCObjetGraphiqueGLWnd>(); },
         [&](CGLWnd& f, bool avec) {
             static_cast<NCObjetGraphiqueGLWnd&>(f).SetObjet(avec ? &boite : nullptr);
             static_cast<NCObjetGraphiqueGLWnd&>(f).AfficheType2();
         },
         true},
        {"object-set preview", [] { return std::make_unique<NCObjetSetGLWnd>(); },
         [&](CGLWnd& f, bool avec) {
             static_cast<NCObjetSetGLWnd&>(f).SetObjetSet(avec ? &ensemble : nullptr);
             static_cast<NCObjetSetGLWnd&>(f).AfficheOmbre();
         },
         true},
        {"tool-library view", [] { return std::make_unique<NCOutlibGLWnd>(); },
         [&](CGLWnd& f, bool avec) {
             auto& vue = static_cast<NCOutlibGLWnd&>(f);
             vue.SetLib(avec ? &outils : nullptr);
             vue.GetScene().RafraichitElement();
             vue.OnVueXZ();
         }},
        {"machine preview", [] { return std::make_unique<NCMachineGLWnd>(); },
         [&](CGLWnd& f, bool avec) {
             static_cast<NCMachineGLWnd&>(f).SetMachine(avec ? &machine : nullptr);
             static_cast<NCMachineGLWnd&>(f).RedessineOmbre();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::unique_ptr<CGLWnd> fenetre = c.fenetre();
        ASSERT_TRUE(fenetre->Create(nullptr, "Vue OpenGl", WS_CHILD | WS_VISIBLE, CRect(0, 0, L, H), &hote, 10));
        NCGL& scene = fenetre->GetScene();
        ASSERT_NE(scene.GetContexte(), nullptr);
        ASSERT_EQ(scene.GetContexte()->GetLargeur(), L);
        c.contenu(*fenetre, false);
        const std::vector<BYTE> fond = Pixels(scene);
        NCVecteur3D a, b;
        EXPECT_FALSE(scene.GetBoite(a, b, 0)) << "no content, no box";

        c.contenu(*fenetre, true);
        EXPECT_TRUE(scene.GetBoite(a, b, 0));
        EXPECT_TRUE(scene.GetVue().m_bAjustee) << "the view is fitted to the content";
        const std::vector<BYTE> image = Pixels(scene);
        const Empreinte e = Differences(image, fond, L, H);
        const std::array<int, 3> axes = PixelsAxes(image, L, H);
        // Seen from the front: the red X and blue Z axes of the frame at the object's corner.
        for (size_t k : {size_t(0), size_t(2)})
            if (c.repere)
                EXPECT_GT(axes[k], 5) << "axis " << k;
            else
                EXPECT_EQ(axes[k], 0) << "axis " << k;
        EXPECT_GT(e.nombre, L * H / 50) << "the content covers part of the window";
        EXPECT_LT(e.nombre, L * H * 9 / 10) << "and leaves background around it";
        EXPECT_NEAR(e.x, L / 2.0, L / 5.0) << "centred";
        EXPECT_NEAR(e.y, H / 2.0, H / 5.0) << "centred";
    }
}

TEST_F(ApercusGLTest, TheObjectPreviewSetsDisplayTypesOfViewZeroOnly)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    boite.SetTypeAff(1, 1);
    NCObjetGraphiqueGLWnd fenetre;
    ASSERT_TRUE(fenetre.Create(nullptr, "Vue OpenGl", WS_CHILD | WS_VISIBLE, CRect(0, 0, L, H), &hote, 10));
    const bool image = PreferencesCourantes->m_bFenetreOpenGLImage;
    for (bool preference : {false, true}) {
        PreferencesCourantes->m_bFenetreOpenGLImage = preference;
        fenetre.SetObjet(&boite);
        EXPECT_EQ(boite.GetTypeAff(0), preference ? 2 : 0);
    }
    PreferencesCourantes->m_bFenetreOpenGLImage = image;
    fenetre.AfficheType1();
    EXPECT_EQ(boite.GetTypeAff(0), 1);
    EXPECT_EQ(boite.GetTypeAff(1), 1) << "another view keeps its own type";
    fenetre.AfficheType0();
    EXPECT_EQ(boite.GetTypeAff(0), 0);
    EXPECT_EQ(boite.GetTypeAff(1), 1);
    // A pick in the preview selects nothing and opens no menu: a right press is taken by the
    // bindings and goes nowhere else.
    fenetre.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(L / 2, H / 2));
    fenetre.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(L / 2, H / 2));
    EXPECT_EQ(fenetre.GetScene().GetEtatManipulation(), NCGL::ETAT_REPOS);
}

TEST_F(ApercusGLTest, TheToolLibraryViewBuildsTheCorrectionMarkersOfItsSelection)
{
    NCOutilLib outils;
    ASSERT_TRUE(ChargeOutils(outils));
    NCOutlibGL scene;
    // Without a library the selection is 0 and nothing is built.
    scene.AfficheElement(3, 1, 0);
    EXPECT_EQ(scene.GetSelection().m_nNumero, 0);
    EXPECT_EQ(scene.GetRectangleXY(), nullptr);
    scene.SetLib(&outils);
    // A number past the count selects the first assembly.
    scene.AfficheElement(outils.GetNombre(), 1, 0);
    EXPECT_EQ(scene.GetSelection().m_nNumero, 0);
    NCOutilLibElement* a = outils.GetElement(NCOutilIndice(0));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->GetOutil(), nullptr);
    ASSERT_EQ(a->GetOutil()->GetFamille(), NCOutil::FAMILLE_Fraisage);
    if (a->GetAccessoire()) GTEST_SKIP() << "the sample's first assembly has an accessory";
    // A milling tool without accessory: one rectangle across the tool axis at the length
    // correction, three times the tool's display box wide; a ring at the correction radius.
    ASSERT_NE(scene.GetRectangleXY(), nullptr);
    EXPECT_EQ(scene.GetRectangleYZ(), nullptr);
    EXPECT_EQ(scene.GetRectangleXZ(), nullptr);
    NCVecteur3D rmin, rmax, tmin, tmax;
    ASSERT_TRUE(scene.GetRectangleXY()->GetExtremites(rmin, rmax, true));
    ASSERT_TRUE(a->GetObjetGraphiqueOutil(false)->GetExtremites(tmin, tmax, false));
    EXPECT_NEAR(rmax.x - rmin.x, 3 * (tmax.x - tmin.x), 1e-2f);
    EXPECT_NEAR(rmin.z, -a->GetCorrectionLongueurZ(), 1e-2f);
    EXPECT_NEAR(rmax.z, -a->GetCorrectionLongueurZ(), 1e-2f);
    ASSERT_NE(scene.GetAnneau(), nullptr);
    EXPECT_EQ(scene.GetAnneau()->GetTypeAff(0), 5);
    NCVecteur3D amin, amax;
    ASSERT_TRUE(scene.GetAnneau()->GetExtremites(amin, amax, true));
    EXPECT_NEAR(amax.x, a->GetCorrectionRayon(), 0.05f * a->GetCorrectionRayon() + 1e-3f);
    // The markers are shown on request, and SetLib hides them again.
    scene.SetAffichageCorrecteurs(true);
    scene.SetLib(&outils);
    EXPECT_FALSE(scene.IsAffichageCorrecteurs());
    EXPECT_EQ(scene.GetRectangleXY(), nullptr);
}

// The turning marks of the tool-library view: small green turning frames at the nose of a
// turning tool and at the tool's reference, placed each time the view draws.
TEST_F(ApercusGLTest, TheToolLibraryViewMarksATurningToolsNose)
{
    NCOutilLib outils;
    const auto chemin = std::filesystem::path(ORVANIX_SOURCE_DIR) / "data/users/demo/Outils/tournage.lib";
    ASSERT_EQ(outils.Charge(CheminWindows(chemin.c_str()).c_str()), 0);
    NCOutlibGL scene;
    scene.SetLib(&outils);
    ASSERT_NE(scene.GetRepereNez(), nullptr);
    EXPECT_EQ(scene.GetRepereAccessoire()->GetTaille(), 80);
    EXPECT_EQ(scene.GetRepereAccessoire()->GetStyle(), 0);
    for (NCRepere* marque : {scene.GetRepereNez(), scene.GetRepereOutil()}) {
        EXPECT_EQ(marque->GetTaille(), 10);
        EXPECT_EQ(marque->GetStyle(), 3);
        EXPECT_TRUE(marque->GetCouleur(0) == NCCouleur(0, 200, 0));
    }
    int tournage = -1;
    for (int i = 0; i < outils.GetNombre() && tournage < 0; ++i) {
        NCOutilLibElement* e = outils.GetElement(NCOutilIndice(i));
        if (e && e->GetOutil() && e->GetOutil()->GetFamille() == NCOutil::FAMILLE_Tournage && !e->GetAccessoire())
            tournage = i;
    }
    if (tournage < 0) GTEST_SKIP() << "no turning assembly without accessory in the sample";
    scene.AfficheElement(tournage, 1, 0);
    scene.DessineScene();
    NCOutilLibElement* a = outils.GetElement(NCOutilIndice(tournage));
    const NCVecteur3D nez = static_cast<NCOutilTournage*>(a->GetOutil())->GetVecteurNez();
    const NCVecteur3D attendu = -a->GetVecteurOutil() + nez;
    const NCVecteur3D place = scene.GetRepereNez()->GetPosition().GetOrigine();
    EXPECT_NEAR(place.x, attendu.x, 1e-4f);
    EXPECT_NEAR(place.y, attendu.y, 1e-4f);
    EXPECT_NEAR(place.z, attendu.z, 1e-4f);
    // Without accessory the tool's reference mark stays at the identity.
    EXPECT_NEAR(scene.GetRepereOutil()->GetPosition().GetOrigine().Norme(), 0.0f, 1e-6f);
}

} // namespace
