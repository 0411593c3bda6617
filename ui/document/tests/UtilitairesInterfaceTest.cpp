// The interface utilities that need no window: filtered file lists, and the interruption and
// magnifier switches, which do nothing without a simulator application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
