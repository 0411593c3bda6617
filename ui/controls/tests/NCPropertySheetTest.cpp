// The sheet base: no Apply and no Help button, and picture buttons OK and Cancel in the
// bottom corners, 6 pixels from the sides and 30 from the bottom, that close the sheet.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPropertySheet.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace {

TEST(NCPropertySheet, PictureButtonsOkAndCancelSitInTheBottomCornersWithoutApplyOrHelp)
{
    NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    for (const int bouton : {IDOK, IDCANCEL}) {
        NCPropertySheet feuille(0);
        CPropertyPage page(20545); // any child template serves as the page
        feuille.AddPage(&page);
        QTimer::singleShot(0, [&] {
            if (!AttendQue([&] { return feuille.m_hWnd && feuille.IsWindowVisible(); })) return;
            CRect client;
            feuille.GetClientRect(&client);
            for (const int id : {IDOK, IDCANCEL}) {
                auto* b = dynamic_cast<NCBitmapButton*>(feuille.GetDlgItem(id));
                ASSERT_NE(b, nullptr) << id;
                EXPECT_TRUE(b->IsWindowVisible());
                EXPECT_EQ(b->GetBitmapId(), id == IDOK ? 842u : 841u);
                CRect r;
                b->GetWindowRect(&r);
                feuille.ScreenToClient(&r);
                EXPECT_EQ(id == IDOK ? r.left : client.right - r.right, 6) << id;
                EXPECT_EQ(r.top, client.bottom - 30);
                EXPECT_EQ(r.Size(), CSize(75, 26));
            }
            for (const int id : {IDHELP, ID_APPLY_NOW}) {
                if (CWnd* w = feuille.GetDlgItem(id)) {
                    EXPECT_FALSE(w->IsWindowVisible()) << id;
                }
            }
            QTest::mouseClick(feuille.GetDlgItem(bouton)->GetWidget(), Qt::LeftButton);
        });
        EXPECT_EQ(feuille.DoModal(), INT_PTR(bouton));
    }
    NCSystemeFenetres::Instance().SetRessources(nullptr);
}

} // namespace
