// The simple text editor: OK writes a changed text back; a write that fails is told and
// keeps the dialog open with the text, and a second OK once the file can be written closes it.
#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>

#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCSimpleEditorDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The dialog is built from a resource template, so each test needs the resources set first; they
// are process-wide and are taken away again afterwards.
class SimpleEditorDlgTest : public testing::Test {
protected:
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8()); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    static CString Texte(NCSimpleEditorDlg& d)
    {
        CString t;
        d.GetEdition().GetWindowText(t);
        return t;
    }
    static void Saisit(NCSimpleEditorDlg& d, const char* texte)
    {
        d.GetEdition().SetWindowText(texte);
        // Text set from code does not count as an edit in a Windows edit control, so the changed
        // flag is raised by hand, after the text.
        d.GetEdition().SetModify(TRUE);
    }

    DossierTemporaire dossier;
};

} // namespace

TEST_F(SimpleEditorDlgTest, AFailedWriteIsToldAndKeepsTheDialogOpenWithTheText)
{
    dossier.Ecrit("mesures/m.txt", "x = 1\r\n");
    NCSimpleEditorDlg d(dossier.Win("mesures/m.txt"));
    NCScriptBoites boites;
    bool resteOuverte = false;
    CString apresEchec;
    // DoModal blocks in its own event loop, so the steps are queued before it and run inside it.
    // They may capture locals by reference because DoModal returns before those go.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
        EXPECT_EQ(Texte(d), "x = 1\r\n");
        // The folder goes away while the dialog is open: the write cannot be made.
        std::filesystem::remove_all(dossier.Hote("mesures"));
        Saisit(d, "x = 2\r\n");
        // SendMessage returns once the click has been handled, so the next two lines see the
        // dialog as the failed write left it.
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        resteOuverte = d.m_hWnd && d.IsWindowVisible();
        apresEchec = Texte(d);
        // With the folder back, the second OK can write and ends DoModal with IDOK.
        dossier.CreeDossier("mesures");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(apresEchec, "x = 2\r\n");
    // One box for two clicks: the first OK reports its failure, the second reports nothing.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte, GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0));
    EXPECT_EQ(dossier.Lit("mesures/m.txt"), "x = 2\r\n");
}

TEST_F(SimpleEditorDlgTest, OnlyAChangedTextIsWritten)
{
    const struct {
        bool change;
        const char* attendu;
    } cas[] = {{false, "avant"}, {true, "apres"}};
    // Without a change the file keeps "avant"; with one it holds "apres". OK closes the dialog
    // without a message box both times.
    for (const auto& c : cas) {
        dossier.Ecrit("m.txt", "avant");
        NCSimpleEditorDlg d(dossier.Win("m.txt"));
        NCScriptBoites boites;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            if (c.change) Saisit(d, "apres");
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(d.DoModal(), IDOK);
        EXPECT_TRUE(boites.GetBoites().empty());
        EXPECT_EQ(dossier.Lit("m.txt"), c.attendu);
    }
}
