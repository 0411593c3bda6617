// Element dialogs run from their templates: the five element template numbers are run and
// give the dialog's result; another number, or a template the resources lack, gives -1
// without showing anything.
#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "platform/ui/CDialog.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/DoModalDepuisModele.h"

namespace {

NCModeleDialogue Modele(const char* titre)
{
    NCModeleDialogue m;
    m.rect = {0, 0, 120, 60};
    m.style = WS_POPUP | WS_CAPTION;
    m.titre = titre;
    NCControleModele& ok = m.controles.emplace_back();
    ok.id = IDOK;
    ok.classe = "Button";
    ok.texte = "OK";
    ok.rect = {10, 30, 60, 44};
    ok.style = WS_TABSTOP;
    return m;
}

class DoModalDepuisModeleTest : public testing::Test {
protected:
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&ressources); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // Runs the dialog on that template; once shown it records its template and title and
    // closes with the button.
    INT_PTR Execute(UINT modele, int bouton, UINT& vu, CString& titre)
    {
        CDialog dialogue;
        QObject contexte; // a refused dialog never runs the timer: it ends with this
        vu = 0;
        QTimer::singleShot(0, &contexte, [&dialogue, &vu, &titre, bouton] {
            if (!AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); })) return;
            vu = dialogue.m_nIDTemplate;
            dialogue.GetWindowText(titre);
            dialogue.EndDialog(bouton);
        });
        return DoModalDepuisModele(dialogue, modele);
    }

    NCModuleRessources ressources;
};

} // namespace

TEST_F(DoModalDepuisModeleTest, RunsTheElementTemplatesAndRefusesOthersOrMissingOnes)
{
    for (UINT n : {276u, 291u, 314u, 428u, 618u}) ressources.AjouteDialogue(n, Modele("element"));
    ressources.AjouteDialogue(680, Modele("autre"));
    UINT vu = 0;
    CString titre;
    for (UINT n : {276u, 291u, 314u, 428u, 618u}) {
        EXPECT_EQ(Execute(n, n == 618u ? IDCANCEL : IDOK, vu, titre), n == 618u ? IDCANCEL : IDOK) << n;
        EXPECT_EQ(vu, n);
        EXPECT_EQ(titre, "element");
    }
    // A template that exists but is not an element template, and an element template missing.
    EXPECT_EQ(Execute(680, IDOK, vu, titre), -1);
    EXPECT_EQ(vu, 0u);
    NCModuleRessources vide;
    NCSystemeFenetres::Instance().SetRessources(&vide);
    EXPECT_EQ(Execute(276, IDOK, vu, titre), -1);
    EXPECT_EQ(vu, 0u);
}
