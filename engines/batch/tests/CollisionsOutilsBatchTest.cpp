// A batch run of a plan simulated by the clash-checking solid engine: the tool whose holder
// met the stock has its line in the batch report, between the plan's start and end lines.
#include "engines/simulation/tests/SimulationEssai.h"

#include "core/files/TexteValeurs.h"
#include "engines/batch/NCLanceurBatch.h"
#include "services/messages/CMessage.h"

namespace {

class BatchCollisionsOutils : public SimulationEssai {};

} // namespace

TEST_F(BatchCollisionsOutils, TheToolWhoseHolderMetTheStockHasItsLineInTheReport)
{
    PlanRainureAttachement();
    NCGammeSelection& g = PrepareGamme("essai.ovn", NCGammeSimulation::SIMULATION_KIT);
    g.GetAlerteParam()->SetAttachement(true);
    g.GetAlerteParam()->SetCalculeLongueurMin(true);
    // The settings must be in the file: the batch is launched without an open plan and finds this
    // one by the name rainure.ovn.
    ASSERT_EQ(g.SauveSous(m_dossier.Win(Demo("Gammes/rainure.ovn"))), 0);
    // Cleared before the reset, so that the current plan cannot point to one already destroyed.
    SetGammeCourante(nullptr);
    m_gamme.reset();
    Ecrit("Batch/demo-BATCH.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                  "[element gamme gamme de gamme]\n\nnom = rainure.ovn\nm_use = 1\n");

    NCLanceurBatch lanceur({});
    lanceur.Lance(nullptr);
    const NCLanceurBatch::ResultatPlan* resultat = nullptr;
    for (const auto& r : lanceur.GetResultats())
        if (r.plan == "rainure.ovn") resultat = &r;
    ASSERT_NE(resultat, nullptr);
    EXPECT_TRUE(resultat->reussi) << resultat->erreur.c_str();
    EXPECT_EQ(resultat->moteur, CString("solid kit"));
    // One title line and one tool line; the checks below index both, so a different count stops
    // the test here.
    ASSERT_EQ(resultat->collisionsOutils.size(), 2u);

    // The expected words come from the message catalogue, so the test follows its texts instead of
    // repeating them.
    const auto texte = [](int c, int d) { return std::string(CatalogueMessages.GetMessage(15, 4, c, d).c_str()); };
    const std::string titre = "    " + texte(13, 0) + ", " + texte(0, 10) + "1, " + texte(0, 11) + "1";
    EXPECT_EQ(resultat->collisionsOutils[0], CString(titre.c_str()));
    const std::string outil = resultat->collisionsOutils[1].str();
    // Searching backwards from position 0 can match only at the start, so 0 means that the line
    // begins with this text.
    EXPECT_EQ(outil.rfind("    " + texte(13, 1) + " ", 0), 0u) << outil;
    EXPECT_NE(outil.find("  " + texte(13, 2) + " "), std::string::npos) << outil;
    EXPECT_NE(outil.find("  " + texte(13, 3) + " "), std::string::npos) << outil;

    // In the report, before the plan's end line.
    const std::string rapport = Lit("Travail/BatchReport.txt");
    const size_t plan = rapport.find("rainure.ovn");
    // Sought as one string: the tool's line must follow its title directly, with nothing between
    // them.
    const size_t lignes = rapport.find(titre + "\n" + outil + "\n");
    // The search starts at the plan's name, so the same words earlier in the report are not taken
    // for this plan's end line.
    const size_t fin = rapport.find("  " + std::string(CatalogueMessages.GetMessage(13, 0, 1, 1).c_str()), plan);
    ASSERT_NE(plan, std::string::npos) << rapport;
    ASSERT_NE(lignes, std::string::npos) << rapport;
    EXPECT_LT(plan, lignes);
    EXPECT_LT(lignes, fin) << rapport;
}
