// The machine preview scene drawn off-screen: the sample five-axis machine of the default
// installation at its zero position and with its axes moved, read back from the buffer.
#include "machine/model/NCMachineGL.h"

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <filesystem>
#include <vector>

#include "core/colours/ImagesFichier.h"
#include "core/colours/NCBitmap.h"
#include "machine/running/NCMachineMove.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/WinFile.h"
#include "scene/gl/EcritImage.h"
#include "scene/gl/tests/EmpreinteImage.h"
#include "services/users/tests/UtilisateurEssai.h"

namespace {

constexpr int L = 160, H = 120;

std::vector<BYTE> Pixels(NCContexteGLHorsEcran& contexte)
{
    glFinish();
    std::vector<BYTE> rgba;
    EXPECT_TRUE(contexte.LitPixels(rgba));
    return rgba;
}

Empreinte Differences(const std::vector<BYTE>& rgba, const std::vector<BYTE>& fond)
{
    return ::Differences(rgba, fond, L, H);
}

class NCMachineGLTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!contexte.Cree(L, H)) GTEST_SKIP() << "no off-screen OpenGL: " << contexte.GetErreur();
        utilisateur.GetUtilisateur().SetRepertoire(
            REPERTOIRE_MACHINES, 0,
            CheminWindows((std::filesystem::path(ORVANIX_SOURCE_DIR) / "data/users/demo/Machines/").c_str()).c_str());
        scene.SetTaille(L, H);
    }
    // Sets the scene's machine and draws it once.
    std::vector<BYTE> Montre(NCMachineMove* m)
    {
        scene.SetMachine(m);
        scene.Redessine();
        return Pixels(contexte);
    }

    NCContexteGLHorsEcran contexte;
    DossierTemporaire dossier;
    UtilisateurEssai utilisateur{dossier, {}};
    NCMachineGL scene;
};

TEST_F(NCMachineGLTest, WithoutMachineTheSceneIsEmpty)
{
    const std::vector<BYTE> vide = Montre(nullptr);
    NCVecteur3D a, b;
    EXPECT_FALSE(scene.GetBoite(a, b, 0));
    // Only the background: the picture of a cleared buffer drawn without a scene.
    scene.SetCouleurForcee(false);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene.Redessine();
    EXPECT_EQ(Differences(Pixels(contexte), vide).nombre, 0);
}

TEST_F(NCMachineGLTest, TheSampleFiveAxisMillIsDrawnWhereItsAxesPutIt)
{
    NCMachineMove machine;
    machine.SetCinematique("fraiseuse5");
    ASSERT_TRUE(machine.ChargeMachine());
    const std::vector<BYTE> fond = Montre(nullptr);
    Montre(&machine);
    NCVecteur3D a, b;
    ASSERT_TRUE(scene.GetBoite(a, b, 0));
    EXPECT_TRUE(scene.GetVue().m_bAjustee) << "shown in the fitted isometric view";
    const Empreinte zero = Differences(Pixels(contexte), fond);
    EXPECT_GT(zero.nombre, L * H / 100) << "the machine covers part of the view";
    EXPECT_LT(zero.nombre, L * H / 2) << "and leaves background around it";

    // The view kept, the X and Y slides moved by a quarter of the machine's size: the picture
    // moves with them.
    NCEtatMachine* etat = scene.GetEtat().GetEtatMachine(0u);
    ASSERT_NE(etat, nullptr);
    const float pas = (b - a).Norme() / 4.0f;
    etat->GetPosition().Set(0, pas);
    etat->GetPosition().Set(1, pas);
    scene.PlaceObjets();
    scene.Redessine();
    const Empreinte deplace = Differences(Pixels(contexte), fond);
    EXPECT_GT(deplace.nombre, 0);
    EXPECT_GT(std::abs(deplace.x - zero.x) + std::abs(deplace.y - zero.y), 2.0) << "the picture follows the slides";

    // A snapshot of the view is a JPEG of the window's size.
    const std::string chemin = dossier.Racine() + "/machine.jpg";
    ASSERT_EQ(EcritImageContexte(CheminWindows(chemin.c_str()).c_str(), L, H), 1);
    NCBitmap image;
    ASSERT_TRUE(LitImageFichier(CheminWindows(chemin.c_str()).c_str(), image));
    EXPECT_EQ(image.GetLargeur(), L);
    EXPECT_EQ(image.GetHauteur(), H);
}

} // namespace
