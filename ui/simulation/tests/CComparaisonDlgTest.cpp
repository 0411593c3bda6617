// The comparison's colour-scale page on the window layer's test display: a typed step gives
// an even scale, bounds typed out of order are swapped, a dragged boundary stops short of its
// neighbour and the proportional scale keeps it, a band's colour reaches the parameters, and
// at least one material side stays shown.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/settings/NCComparParam.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/simulation/CComparaisonDlg.h"
#include "ui/simulation/CComparaisonDlgGenerale.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

using P = CComparaisonDlgGenerale;

class ComparaisonDlgTest : public ::testing::Test {
protected:
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8()); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // The sheet run with the page shown; the steps run on it, then it closes.
    void Execute(const std::function<void(P&)>& etapes)
    {
        CComparaisonDlg feuille(&parametres, nullptr, nullptr);
        QTimer::singleShot(0, [&feuille, etapes] {
            ASSERT_TRUE(AttendQue([&feuille] { return feuille.m_hWnd && feuille.GetPage().m_hWnd; }));
            etapes(feuille.GetPage());
            feuille.EndDialog(IDCANCEL);
        });
        feuille.DoModal();
    }
    static void Saisit(P& page, int id, const char* texte, int notification)
    {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        page.SetDlgItemText(id, texte);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, notification), LPARAM(c->m_hWnd));
    }
    static void Clique(P& page, int id) { page.GetDlgItem(id)->SendMessage(BM_CLICK); }

    NCComparParam parametres;
};

TEST_F(ComparaisonDlgTest, ATypedStepGivesAnEvenScaleAndBoundsOutOfOrderAreSwapped)
{
    Execute([this](P& page) {
        EXPECT_EQ(TexteControle(page, P::IDC_MINI), "-0.5");
        EXPECT_EQ(TexteControle(page, P::IDC_MAXI), "0.5");
        Saisit(page, P::IDC_PAS, "0.2", EN_CHANGE);
        EXPECT_FLOAT_EQ(parametres.GetMaxi(), 1.0f);
        EXPECT_FLOAT_EQ(parametres.GetMini(), -1.0f);
        EXPECT_EQ(TexteControle(page, P::IDC_MAXI), "1");
        for (int i = 0; i <= P::BANDES; ++i) EXPECT_NEAR(parametres.GetBorne(i), 1.0f - 0.2f * float(i), 1e-5f) << i;
        const int pas = page.GetPasBandes();
        for (int i = 0; i < P::BANDES; ++i) {
            EXPECT_EQ(page.GetBande(i)[1], P::HAUT + pas * i) << i;
            EXPECT_EQ(page.GetBande(i)[3], P::HAUT + pas * (i + 1)) << i;
        }
        EXPECT_EQ(TexteControle(page, P::LIBELLES[3]), "0.400");

        // Lower bound typed above the upper one: both swapped, in the edits and the parameters.
        Saisit(page, P::IDC_MINI, "0.8", EN_KILLFOCUS);
        Saisit(page, P::IDC_MAXI, "-0.4", EN_KILLFOCUS);
        EXPECT_FLOAT_EQ(parametres.GetMini(), -0.4f);
        EXPECT_FLOAT_EQ(parametres.GetMaxi(), 0.8f);
        EXPECT_EQ(TexteControle(page, P::IDC_MINI), "-0.4");
        EXPECT_EQ(TexteControle(page, P::IDC_MAXI), "0.8");
        EXPECT_NEAR(parametres.GetPas(), 0.12f, 1e-6f);
        EXPECT_EQ(TexteControle(page, P::IDC_PAS), "0.12");
        EXPECT_NEAR(parametres.GetBorne(P::BANDES), -0.4f, 1e-6f);
        EXPECT_NEAR(parametres.GetBorne(5), 0.2f, 1e-5f);

        // A figure that is no finite number reads 0, as a text that is no number: no bound or
        // step of the scale takes it.
        for (const char* texte : {"nan", "inf", "-1e400"}) {
            Saisit(page, P::IDC_PAS, texte, EN_CHANGE);
            Saisit(page, P::IDC_MINI, texte, EN_KILLFOCUS);
            for (const float v : {parametres.GetPas(), parametres.GetMini(), parametres.GetMaxi()})
                EXPECT_TRUE(std::isfinite(v)) << texte;
        }
    });
}

// The scale reads whole on its page, whatever the font makes of the page's height: the
// bar ends inside the page and each of the eleven boundaries has its label beside it, the
// last one the lower bound.
TEST_F(ComparaisonDlgTest, EveryBoundaryOfTheBarHasItsLabelOnThePage)
{
    for (const int pixels : {0, 10}) {
        SCOPED_TRACE(pixels);
        QFont police = QApplication::font();
        const QFont avant = police;
        if (pixels) police.setPixelSize(pixels);
        QApplication::setFont(police);
        Execute([](P& page) {
            for (const std::string& faute : ControlesMalPlaces(page)) ADD_FAILURE() << faute;
            CRect client;
            page.GetClientRect(&client);
            EXPECT_LE(page.GetBande(P::BANDES - 1)[3], client.bottom) << "the bar runs off the page";
            for (int k = 0; k <= P::BANDES; ++k) {
                CRect r;
                page.GetDlgItem(P::LIBELLES[k])->GetWindowRect(&r);
                page.ScreenToClient(&r);
                const int borne = k < P::BANDES ? page.GetBande(k)[1] : page.GetBande(P::BANDES - 1)[3];
                EXPECT_LE(std::abs(r.CenterPoint().y - borne), page.GetPasBandes() / 2) << k;
            }
            EXPECT_EQ(TexteControle(page, P::LIBELLES[P::BANDES]), "-0.500");
        });
        QApplication::setFont(avant);
    }
}

TEST_F(ComparaisonDlgTest, ADraggedBoundaryStopsShortOfItsNeighbourAndTheScaleKeepsIt)
{
    Execute([this](P& page) {
        // Boundary 3 sits at band 3's top; dragged up past band 2's top.
        const int pas = page.GetPasBandes();
        const int borne = P::HAUT + 3 * pas, butee = P::HAUT + 2 * pas + 2;
        page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(30, borne));
        EXPECT_EQ(page.GetBorneSouris(), 3);
        page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, borne));
        ASSERT_TRUE(page.IsGlissement());
        page.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, borne - pas / 2));
        EXPECT_EQ(page.GetBande(3)[1], borne - pas / 2);
        EXPECT_TRUE(page.IsGlissement());
        page.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, P::HAUT + pas));
        EXPECT_FALSE(page.IsGlissement()) << "the clamp ends the drag";
        EXPECT_EQ(page.GetBande(3)[1], butee);
        EXPECT_EQ(page.GetBande(2)[3], butee);
        const float attendu = 0.5f - float(butee - P::HAUT) / float(page.GetHauteur());
        EXPECT_NEAR(parametres.GetBorne(3), attendu, 1e-5f);
        EXPECT_NEAR(parametres.GetBorne(2), 0.3f, 1e-5f) << "the neighbour stays";

        // Laid out again with the bounds unchanged: proportional, the dragged band kept.
        page.MiseEnPage();
        EXPECT_EQ(page.GetBande(3)[1], butee);
        EXPECT_EQ(page.GetBande(4)[1], P::HAUT + 4 * pas);
        EXPECT_NEAR(parametres.GetBorne(3), attendu, 1e-5f);
    });
}

TEST_F(ComparaisonDlgTest, ABandsColourReachesTheParametersAndOneMaterialSideStaysShown)
{
    const NCCouleurBase avant = parametres.GetCouleur(4).GetCouleurBase();
    Execute([&](P& page) {
        const int pas = page.GetPasBandes();
        page.SetChoixCouleur([](COLORREF& c) {
            c = RGB(10, 200, 30);
            return true;
        });
        page.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, P::HAUT + pas * 4 + pas / 2));
        EXPECT_EQ(page.GetCouleurBande(4), RGB(10, 200, 30));
        const NCCouleur c = parametres.GetCouleur(4);
        EXPECT_EQ(c.GetIndex(), 1);
        EXPECT_EQ(c.GetCouleurBase().GetPacked() & 0xFFFFFFu, RGB(10, 200, 30));
        EXPECT_FLOAT_EQ(c.GetCouleurBase().GetDiffus(), avant.GetDiffus());
        EXPECT_FLOAT_EQ(c.GetCouleurBase().GetBrillance(), 50.0f);
        // On a band's edge nothing is chosen.
        page.SetChoixCouleur([](COLORREF&) -> bool {
            ADD_FAILURE() << "no chooser on an edge";
            return false;
        });
        page.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, P::HAUT + pas * 5));

        Clique(page, P::IDC_PLUS);
        EXPECT_FALSE(parametres.IsAffichagePlus());
        Clique(page, P::IDC_MOINS);
        EXPECT_FALSE(parametres.IsAffichageMoins());
        EXPECT_TRUE(parametres.IsAffichagePlus()) << "the other side comes back";
        EXPECT_TRUE(IsCoche(page, P::IDC_PLUS));
        Clique(page, P::IDC_TYPE_2);
        EXPECT_EQ(parametres.GetMode(), 2);
    });
}

} // namespace
