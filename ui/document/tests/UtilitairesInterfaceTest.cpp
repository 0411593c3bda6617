// The interface utilities that need no window: filtered file lists, and the interruption and
// magnifier switches, which do nothing without a simulator application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/document/UtilitairesInterface.h"

namespace {

std::vector<std::string> Noms(CStringList* liste)
{
    std::vector<std::string> noms;
    for (POSITION p = liste->GetHeadPosition(); p;) {
        const std::string chemin = liste->GetNext(p).c_str();
        noms.push_back(chemin.substr(chemin.find_last_of("\\/") + 1));
    }
    delete liste;
    return noms;
}

TEST(UtilitairesInterface, FilteredListsTakeEachPatternInTurnAndAnEmptyOneTakesAll)
{
    DossierTemporaire dossier;
    for (const char* nom : {"b.iso", "a.apt", "c.iso", "notes.txt"}) dossier.Ecrit(nom, "x");
    const CString racine = dossier.Win() + "\\";
    std::vector<std::string> noms = Noms(ListeFichiersFiltres(racine, "*.apt;*.iso", 128, false));
    ASSERT_EQ(noms.size(), 3u);
    EXPECT_EQ(noms[0], "a.apt");
    EXPECT_EQ(noms.size() - size_t(std::count(noms.begin(), noms.end(), "a.apt")), 2u);
    EXPECT_EQ(Noms(ListeFichiersFiltres(racine, "", 128, false)).size(), 4u);
    EXPECT_TRUE(Noms(ListeFichiersFiltres(racine, "*.lib", 128, false)).empty());
}

TEST(UtilitairesInterface, SwitchesStayOffWithoutASimulatorApplication)
{
    DemandeInterruption();
    EXPECT_FALSE(IsInterruptionDemandee());
    ActiveLoupe();
    EXPECT_FALSE(IsLoupeActive());
    AnnuleInterruption();
    DesactiveLoupe();
    AjustePanneauxGamme();
}

} // namespace

namespace {

// A click posted to a window waits in the queue: it is seen, and still reaches the window.
TEST(UtilitairesInterface, AClickWaitingInTheQueueIsSeenAndLeftThere)
{
    struct Fenetre : CWnd {
        int clics = 0;
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
        {
            if (m == WM_LBUTTONDOWN) ++clics;
            return CWnd::WindowProc(m, w, l);
        }
    } fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "clic", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, nullptr, nullptr));
    AfxPompeMessages();
    EXPECT_FALSE(IsClicSouris());
    fenetre.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_TRUE(IsClicSouris());
    EXPECT_EQ(fenetre.clics, 0);
    AfxPompeMessages();
    EXPECT_EQ(fenetre.clics, 1);
    EXPECT_FALSE(IsClicSouris());
    fenetre.DestroyWindow();
}

} // namespace
