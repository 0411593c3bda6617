// The trace output's rules: register rows broken after every twelfth index, durations in
// hours, minutes and seconds, and a dump without a plan position stopping at once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "machine/state/NCMachinePosition.h"
#include "ui/batch/NCTrace.h"

namespace {

std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    std::istringstream flux(texte);
    for (std::string l; std::getline(flux, l);) lignes.push_back(l);
    return lignes;
}

TEST(Trace, RegisterRowsBreakAfterEveryTwelfthIndex)
{
    const struct {
        UINT registres;
        std::vector<size_t> valeurs; // values on each line
    } cas[] = {{0, {0}}, {12, {12}}, {13, {13, 0}}, {14, {13, 1}}, {25, {13, 12, 0}}};
    for (const auto& c : cas) {
        NCMachinePosition position;
        position.SetNbRegistres(c.registres);
        for (UINT k = 0; k < c.registres; ++k) position.Set(k, float(k) + 0.5f);
        std::ostringstream sortie;
        NCTrace trace(sortie);
        trace.EcritRegistres("  ", position);
        const std::vector<std::string> lignes = Lignes(sortie.str());
        ASSERT_EQ(lignes.size(), c.valeurs.size()) << c.registres;
        for (size_t l = 0; l < lignes.size(); ++l) {
            EXPECT_EQ(lignes[l].rfind("  ", 0), 0u);
            size_t n = 0;
            for (size_t p = lignes[l].find(": "); p != std::string::npos; p = lignes[l].find(": ", p + 1)) ++n;
            EXPECT_EQ(n, c.valeurs[l]) << c.registres << " line " << l;
        }
    }
    NCMachinePosition position;
    position.SetNbRegistres(2);
    position.Set(1, -3.25f);
    std::ostringstream sortie;
    NCTrace trace(sortie);
    trace.EcritRegistres("    ", position);
    EXPECT_EQ(sortie.str(), "     0: 0.000  1: -3.250 \n");
}

TEST(Trace, DurationsAndADumpWithoutAPlan)
{
    std::ostringstream sortie;
    NCTrace trace(sortie);
    trace.EcritDuree("  t : ", 3725.0f);
    trace.EcritDuree("  t : ", 0.0f);
    trace.EcritDuree("  t : ", -1.0f);
    EXPECT_EQ(sortie.str(), "  t : 1 hour 2 min, 5 sec\n  t : 0 hour 0 min, 0 sec\n");

    // No current plan: its position has no record store.
    std::ostringstream etat;
    NCTrace vide(etat);
    EXPECT_TRUE(vide.EcritEtatCourant());
    EXPECT_EQ(etat.str(), "m_cour : (0,0)\nConsult Adresse NULL\n");
    std::ostringstream statistiques;
    NCTrace rien(statistiques);
    EXPECT_TRUE(rien.EcritStatistiquesCanaux());
    EXPECT_EQ(statistiques.str(), "");

    // A file that cannot be made fails the dump.
    NCTrace impossible(CString("C:\\dossier inexistant\\trace.txt"));
    EXPECT_FALSE(impossible.EcritEtatCourant());
}

} // namespace
