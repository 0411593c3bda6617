// The turning view page on the stock of the sample lathe: the dial shows the stock's two
// angles as red arrows (read back from its picture), dragging the first arrow snaps it, typing
// limits the opening angle, and a cancel puts back the angles the page started from.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QTest>
#include <cmath>

#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "scene/sets/NCBrut.h"
#include "ui/scene/CSceneDlgVueTournage.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class CCadreTournage : public SECMDIFrameWnd, public NCCadreDocument {};

class VueTournage : public PlanSceneEssai<CCadreTournage> {
protected:
    void SetUp() override
    {
        m_plan = "Gammes/tour2.ovn";
        PlanSceneEssai::SetUp();
        if (HasFatalFailure()) return;
        NCGamme* gamme = document->GetGamme();
        for (int i = 0; i < gamme->GetNbElements(NCGammeElement::TYPE_BRUT) && !stock; ++i)
            if (auto* b = dynamic_cast<NCGammeBrut*>(gamme->GetElement(i, NCGammeElement::TYPE_BRUT));
                b && b->IsBrutEvolueActif())
                stock = b;
        ASSERT_NE(stock, nullptr);
        page = std::make_unique<CSceneDlgVueTournage>(stock->GetBrut());
        ASSERT_TRUE(page->Cree(application.m_pMainWnd));
        page->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page->GetControle().GetWidget()));
    }
    void TearDown() override
    {
        page.reset();
        PlanSceneEssai::TearDown();
    }
    NCVueTournageScene& Scene() { return page->GetControle().GetScene(); }
    // The dial's point at that angle and distance from the centre, in window pixels (top down).
    QPoint Point(double angle, double distance)
    {
        CRect r;
        page->GetControle().GetClientRect(r);
        const double t = angle * 3.14159265358979 / 180;
        return QPoint(int(std::lround((distance * std::cos(t) + 1.5) / 3 * r.Width())),
                      int(std::lround((1.5 - distance * std::sin(t)) / 3 * r.Height())));
    }
    // Red pixels of the dial's picture within 3 pixels of that point.
    int Rouges(double angle, double distance)
    {
        NCVueTournageScene& s = Scene();
        s.Redessine();
        s.ActiveContexte();
        const int l = s.GetLargeur(), h = s.GetHauteur();
        const std::vector<BYTE> pixels = LitImageContexte(l, h);
        const QPoint c = Point(angle, distance);
        int n = 0;
        for (int y = c.y() - 3; y <= c.y() + 3; ++y)
            for (int x = c.x() - 3; x <= c.x() + 3; ++x) {
                if (x < 0 || y < 0 || x >= l || y >= h) continue;
                const BYTE* p = pixels.data() + size_t(h - 1 - y) * size_t(PasLigneImage(l)) + size_t(3 * x);
                if (p[0] > 200 && p[1] < 80 && p[2] < 80) ++n;
            }
        return n;
    }
    NCGammeBrut* stock = nullptr;
    std::unique_ptr<CSceneDlgVueTournage> page;
};

TEST_F(VueTournage, TheDialShowsTheStocksAnglesAndTheyFollowTheArrowsAndTheFields)
{
    NCBrut* brut = stock->GetBrut();
    const float premier = brut->GetAngleDebutCoupe(), second = brut->GetAngleOuvertureCoupe();
    // The first arrow at the first angle, the second one at their sum; nothing red between.
    EXPECT_GT(Rouges(premier, 0.7), 0);
    EXPECT_GT(Rouges(premier + second, 0.7), 0);
    EXPECT_EQ(Rouges(premier + second / 2, 0.9), 0);

    // Dragging the first arrow to 43 degrees snaps it to 45; the field follows.
    QWidget* w = page->GetControle().GetWidget();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, Point(premier, 0.7));
    QTest::mouseMove(w, Point(premier, 0.7));
    QTest::mouseMove(w, Point(43, 0.9));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, Point(43, 0.9));
    EXPECT_FLOAT_EQ(brut->GetAngleDebutCoupe(), 45.0f);
    CString t;
    page->GetDlgItemText(CSceneDlgVueTournage::IDC_PREMIER, t);
    EXPECT_EQ(t, "45");
    EXPECT_GT(Rouges(45, 0.7), 0);

    // A typed opening angle keeps within [0, 180]; the first angle is not limited.
    struct Cas {
        const char* premier;
        const char* second;
        float a, b;
    };
    for (const Cas& c : {Cas{"400", "200", 400, 180}, Cas{"10", "-5", 10, 0}, Cas{"30", "60", 30, 60}}) {
        page->SetDlgItemText(CSceneDlgVueTournage::IDC_PREMIER, c.premier);
        page->SetDlgItemText(CSceneDlgVueTournage::IDC_SECOND, c.second);
        // The field left (the dialog's own notification: the page's window is not active here).
        CWnd* champ = page->GetDlgItem(CSceneDlgVueTournage::IDC_SECOND);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CSceneDlgVueTournage::IDC_SECOND, EN_KILLFOCUS),
                          LPARAM(champ->m_hWnd));
        EXPECT_FLOAT_EQ(brut->GetAngleDebutCoupe(), c.a) << c.premier;
        EXPECT_FLOAT_EQ(brut->GetAngleOuvertureCoupe(), c.b) << c.second;
    }
    EXPECT_GT(Rouges(90, 0.7), 0);
    page->Annule();
    EXPECT_FLOAT_EQ(brut->GetAngleDebutCoupe(), premier);
    EXPECT_FLOAT_EQ(brut->GetAngleOuvertureCoupe(), second);
}

TEST(VueTournageAccroche, ADraggedAngleSnapsToTheNearestRoundAngle)
{
    const struct {
        float angle, attendu;
    } cas[] = {{43, 45}, {61, 60}, {52, 52}, {52.7f, 52}, {357, 357}, {2, 0}, {88, 90}};
    for (const auto& c : cas) EXPECT_FLOAT_EQ(NCVueTournageCtrl::Accroche(c.angle), c.attendu) << c.angle;
}

} // namespace
