// The 3-D mouse through its driver's protocol: a stand-in driver window of the driver's
// class receives the commands, and its events move the view of an OpenGL document view.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCSouris3D.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/NCGL.h"
#include "ui/gl/CGLView.h"

namespace {

TEST(NCSouris3D, MotionValuesArePackedAsElevenElevenAndTenSignedBits)
{
    // The second and third rows sit on or near the field limits: an 11-bit signed field holds
    // -1024 to 1023, a 10-bit one -512 to 511. The row of -1 sets every bit, so a sign that spills
    // into the neighbouring field would show.
    const int cas[][6] = {
        {0, 0, 0, 0, 0, 0}, {1, -1, 2, -2, 3, -3}, {1023, -1024, 511, -512, -1024, 511}, {-1, -1, -1, -1, -1, -1}};
    for (const auto& v : cas) {
        WPARAM w = 0;
        LPARAM l = 0;
        NCSouris3D::CodeMouvement(v, w, l);
        int lus[6];
        NCSouris3D::DecodeMouvement(w, l, lus);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(lus[i], v[i]) << i;
    }
    // The fields by their bits: tx in bits 0-10, ty in 11-21, tz in 22-31.
    int lus[6];
    // The round trip above would pass with any layout both functions share; these hand-placed bits
    // pin it down. 0x3FF is 1023, 0x400 is the sign bit of eleven (1024 - 2048 = -1024) and 0x200
    // that of ten (512 - 1024 = -512).
    NCSouris3D::DecodeMouvement(WPARAM(0x3FFu | (0x400u << 11) | (0x200u << 22)), 0, lus);
    EXPECT_EQ(lus[0], 1023);
    EXPECT_EQ(lus[1], -1024);
    EXPECT_EQ(lus[2], -512);
}

// The driver's window: it keeps the command events it is sent.
class PiloteEssai : public CWnd {
public:
    // In order of arrival: first is the command, second its argument.
    std::vector<std::pair<WPARAM, LPARAM>> commandes;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The number of a registered message is known only at run time, but the same name gives
        // the same number to sender and receiver.
        if (message == RegisterWindowMessage("CommandEvent")) commandes.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class NCGLEssai : public NCGL {
public:
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int) override
    {
        minimum = NCVecteur3D(-10, -10, -10);
        maximum = NCVecteur3D(10, 10, 10);
        return true;
    }
};

class VueSouris3D : public CGLView {
public:
    NCGLEssai scene;
    NCSouris3D souris;
    NCGL& GetScene() override { return scene; }
    int GetObjetScene() const override { return 0; }
    // The view reads its events through the very object the tests connect, so both agree on the
    // message numbers.
    NCSouris3D* GetSouris3D() override { return &souris; }
};

class Souris3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            cadre.CreateEx(0, nullptr, "cadre", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 160, nullptr, nullptr));
        vue = new VueSouris3D;
        ASSERT_TRUE(vue->Create(nullptr, "vue", WS_CHILD | WS_VISIBLE, CRect(0, 0, 160, 120), &cadre, 8));
        vue->OnInitialUpdate();
    }
    // Hands the event straight to the view without the message queue, so its effects can be
    // checked as soon as this returns; true means the view consumed it.
    bool Evenement(UINT message, WPARAM w, LPARAM l)
    {
        MSG m{vue->GetSafeHwnd(), message, w, l, 0, POINT{0, 0}};
        return vue->PreTranslateMessage(&m) != FALSE;
    }
    CWnd cadre;
    VueSouris3D* vue = nullptr; // deleted with its window
};

TEST_F(Souris3DTest, WithoutTheDriversWindowThereIsNoConnection)
{
    // No window of the driver's class exists in this test, so connecting fails and a later send is
    // refused too.
    EXPECT_FALSE(vue->souris.Connecte(vue->GetSafeHwnd()));
    EXPECT_FALSE(vue->souris.IsConnecte());
    EXPECT_FALSE(vue->souris.EnvoieSensibilite(2.0f));
}

TEST_F(Souris3DTest, MotionsMoveTheViewAndButtonsTuneTheSensitivity)
{
    PiloteEssai pilote;
    // The driver's window must exist before Connecte, which looks for it.
    ASSERT_TRUE(pilote.CreateEx(0, NCSouris3D::CLASSE_PILOTE, "pilote", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(vue->souris.Connecte(vue->GetSafeHwnd()));
    // Waiting comes before indexing: commandes[0] on an empty vector would be undefined.
    ASSERT_TRUE(AttendQue([&] { return !pilote.commandes.empty(); }));
    EXPECT_EQ(pilote.commandes[0].first, WPARAM(NCSouris3D::COMMANDE_FENETRE));
    EXPECT_EQ(pilote.commandes[0].second, LPARAM(vue->GetSafeHwnd()));

    // A motion of six zeros only redraws.
    const NCRepere3D avant = vue->scene.GetRepereObservateur();
    // A motion of zeros leaves the view equal, so only the redraw count can show that the event
    // was handled.
    const int redessins = vue->scene.GetNombreRedessins();
    const int zeros[6] = {};
    WPARAM w = 0;
    LPARAM l = 0;
    NCSouris3D::CodeMouvement(zeros, w, l);
    EXPECT_TRUE(Evenement(vue->souris.GetMessageMouvement(), w, l));
    EXPECT_GT(vue->scene.GetNombreRedessins(), redessins);
    EXPECT_TRUE(vue->scene.GetRepereObservateur().IsEgal(avant, 1e-6f));
    // A turn about the screen's vertical moves the view.
    const int tour[6] = {0, 0, 0, 0, 200, 0};
    NCSouris3D::CodeMouvement(tour, w, l);
    EXPECT_TRUE(Evenement(vue->souris.GetMessageMouvement(), w, l));
    EXPECT_FALSE(vue->scene.GetRepereObservateur().IsEgal(avant, 1e-4f));

    // Button 3 raises the sensitivity by a quarter, and the driver hears of it; 9 resets it.
    Evenement(vue->souris.GetMessageAppui(), 3, 0);
    float s = 0;
    vue->GetSensibilite3D(s);
    EXPECT_FLOAT_EQ(s, 1.25f);
    // Entry 0 is the window's announcement, so the sensitivity is the second command.
    ASSERT_TRUE(AttendQue([&] { return pilote.commandes.size() >= 2; }));
    EXPECT_EQ(pilote.commandes[1].first, WPARAM(NCSouris3D::COMMANDE_SENSIBILITE));
    float envoyee = 0;
    // The float travels as its raw 32 bits, not as a converted number: a cast of the argument to
    // float would not give 1.25.
    const DWORD bits = DWORD(pilote.commandes[1].second);
    std::memcpy(&envoyee, &bits, sizeof envoyee);
    EXPECT_FLOAT_EQ(envoyee, 1.25f);
    // Button 2 undoes one step exactly, from 1.25 back to 1.0.
    Evenement(vue->souris.GetMessageAppui(), 2, 0);
    vue->GetSensibilite3D(s);
    EXPECT_FLOAT_EQ(s, 1.0f);
    // The sensitivity is raised to 1.25 first; from 1.0 a reset that did nothing would pass as
    // well.
    Evenement(vue->souris.GetMessageAppui(), 3, 0);
    Evenement(vue->souris.GetMessageAppui(), 9, 0);
    vue->GetSensibilite3D(s);
    EXPECT_FLOAT_EQ(s, 1.0f);
}

} // namespace
