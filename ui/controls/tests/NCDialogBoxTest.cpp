// The question dialog: the caller's text is offered, OK makes the typed line the answer,
// Cancel after typing leaves the caller's text as it was.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/NCDialogBox.h"
#include "ui/ressources/RessourcesOrvanix8.h"

namespace {

TEST(NCDialogBox, OkMakesTheTypedLineTheAnswerAndCancelKeepsTheCallersText)
{
    NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    for (UINT bouton : {UINT(IDOK), UINT(IDCANCEL)}) {
        CString reponse = "ancien";
        NCDialogBox d("Import", "Nom du projet ?", &reponse);
        CString offert, question;
        QTimer::singleShot(0, [&] {
            if (!AttendQue([&] { return d.m_hWnd && d.IsWindowVisible(); })) return;
            d.GetDlgItemText(NCDialogBox::IDC_REPONSE, offert);
            d.GetDlgItemText(NCDialogBox::IDC_QUESTION, question);
            d.GetWidget()->activateWindow();
            // Best effort: the offscreen platform may not activate it.
            (void)QTest::qWaitForWindowActive(d.GetWidget());
            d.GetDlgItem(NCDialogBox::IDC_REPONSE)->SetFocus();
            QTest::keyClick(d.GetDlgItem(NCDialogBox::IDC_REPONSE)->GetWidget(), Qt::Key_End);
            QTest::keyClicks(d.GetDlgItem(NCDialogBox::IDC_REPONSE)->GetWidget(), " neuf");
            QTest::mouseClick(d.GetDlgItem(int(bouton))->GetWidget(), Qt::LeftButton);
        });
        EXPECT_EQ(d.DoModal(), INT_PTR(bouton));
        EXPECT_EQ(offert, "ancien");
        EXPECT_EQ(question, "Nom du projet ?");
        EXPECT_EQ(reponse, bouton == IDOK ? "ancien neuf" : "ancien") << bouton;
    }
    NCSystemeFenetres::Instance().SetRessources(nullptr);
}

} // namespace
