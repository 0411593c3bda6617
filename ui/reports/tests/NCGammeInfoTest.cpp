// The plan information of reports on the sample mill: tool use per machine and channel,
// the programs' positions and numbers, the errors of one program, the axis names; and the
// small rules of turns and nameless axes.
#include <gtest/gtest.h>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "plan/elements/NCGammeElement.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/reports/NCGammeInfo.h"

namespace {

TEST(GammeInfo, TurnsAndNamelessAxes)
{
    const struct {
        bool rotatif;
        float valeur;
        float attendu;
    } cas[] = {{true, 725.0f, 5.0f}, {true, -370.0f, -10.0f}, {true, 359.0f, 359.0f}, {false, 725.0f, 725.0f}};
    for (const auto& c : cas) EXPECT_FLOAT_EQ(NCGammeInfo::ModuloTour(c.rotatif, c.valeur), c.attendu) << c.valeur;

    NCListeTabFixe<ValeurAxe> axes;
    for (const char* nom : {"X", "", "Z", ""}) axes.AjouteElement()->nom = nom;
    EXPECT_TRUE(NCGammeInfo::SupprimeAxesSansNom(axes));
    ASSERT_EQ(axes.GetNombre(), 2u);
    EXPECT_EQ(axes.Element(0)->nom, "X");
    EXPECT_EQ(axes.Element(1)->nom, "Z");
    EXPECT_FALSE(NCGammeInfo::SupprimeAxesSansNom(axes));

    const struct {
        float secondes;
        const char* texte;
    } durees[] = {{3725.0f, "1 h 2' 5\""}, {59.9f, "0' 59\""}, {107.671f, "1' 47\""}};
    for (const auto& d : durees) EXPECT_EQ(NCGammeInfo::FormateDuree(d.secondes), d.texte) << d.secondes;
}

class GammeInfoEchantillon : public InstallationEssai {};

TEST_F(GammeInfoEchantillon, ToolsProgramsAndAxesOfTheSampleMill)
{
    NCGamme& g = Recalcule("fraiseuse3.ovn");
    NCGammeInfo info(&g);
    // Each channel asked answers its own figures: the mill has one, a second is none.
    const NCOutilsCanal* outils = info.GetOutilInfo(0, 0);
    ASSERT_NE(outils, nullptr);
    EXPECT_EQ(info.GetOutilInfo(0, 1), nullptr);
    EXPECT_EQ(info.GetOutilInfo(1, 0), nullptr);
    EXPECT_EQ(info.GetOutilInfo(0, 0), outils);
    EXPECT_EQ(outils->bibliotheques.size(), g.GetNombre());
    size_t outilsBibliotheque = 0;
    for (const NCBibliothequeRapport& b : outils->bibliotheques) {
        outilsBibliotheque += b.outils.size();
        for (const NCOutilRapport& o : b.outils) {
            if (o.utilise) continue;
            // A tool never mounted keeps what it started with.
            EXPECT_EQ(o.tempsTotal, 0.0f);
            EXPECT_EQ(o.avanceMin, 100000.0f);
            EXPECT_EQ(o.compensation, 9);
        }
    }
    EXPECT_EQ(outilsBibliotheque, 3u);
    EXPECT_EQ(outils->GetNbOutilsUtilises(), 2);

    // Programs: the four ISO programs of the plan, counted from 1.
    std::vector<int> positions;
    for (int n = 0; info.GetElementProgramme(n) >= 0; ++n) positions.push_back(info.GetElementProgramme(n));
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(g.GetElementPosition(positions[0])->GetNom(), "poche.iso");
    EXPECT_EQ(g.GetElementPosition(positions[3])->GetNom(), "trous.iso");
    EXPECT_EQ(info.GetElementProgramme(-1), -1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(info.GetNumeroProgramme(positions[size_t(k)]), k + 1);
    const std::vector<NCProgInfo> programmes = info.GetProgInfo(0, 0);
    ASSERT_EQ(programmes.size(), g.GetNombre());
    float fin = 0.0f;
    for (int p : positions) {
        EXPECT_GT(programmes[size_t(p)].pas, 0);
        EXPECT_GT(programmes[size_t(p)].fin, fin); // each ends after the one before
        fin = programmes[size_t(p)].fin;
    }
    EXPECT_EQ(programmes[0].pas, -1);
    EXPECT_TRUE(info.GetProgInfo(0, 1)[size_t(positions[0])].pas == -1);

    // Axes: the mill's registers named by its controller; none past them.
    CString nom;
    int numero = 0;
    info.GetNomAxe(0, 0, 2, nom, numero);
    EXPECT_EQ(nom, "Z");
    EXPECT_EQ(numero, 3);
    info.GetNomAxe(0, 0, 99, nom, numero);
    EXPECT_EQ(nom, "");
    EXPECT_EQ(numero, -1);
    EXPECT_EQ(info.GetNomAxeTexte(0, 0, 0), "X");
    EXPECT_EQ(info.GetNomAxeTexte(0, 0, 99), "-");
}

TEST_F(GammeInfoEchantillon, TheErrorsOfOneProgram)
{
    NCGamme& g = Recalcule("fraiseuse3.ovn");
    // An error record of the second program, number 3, and the lines its controller logged.
    auto* tag =
        static_cast<NCConsult::RecordTagErreur*>(g.GetListeRecordsCourante()->AjouteRecord(NCConsult::TAG_ERREUR));
    tag->m_nErreur = 3;
    tag->SetProgrammeLigne(NumerosAppelProgramme(&g, 0, 0, 1).front(), 4);
    Ecrit("Travail/nctape_errors_0_0.log", "{0,0,3}N40/ Bad word\n{0,0,7}N50/ Other\nno brace\n{0,0}N60/ short\n");
    NCGammeInfo info(&g);
    EXPECT_TRUE(info.GetErreurs(0, 0, 0).empty());
    const std::vector<InfoErreur> erreurs = info.GetErreurs(1, 0, 0);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0].numero, 3);
    EXPECT_EQ(erreurs[0].programme, 2);
    EXPECT_EQ(erreurs[0].message, "N40/ Bad word");
    EXPECT_TRUE(info.GetErreurs(1, 0, 1).empty()); // another channel's log
    EXPECT_TRUE(info.GetErreurs(1, 3, 0).empty()); // no such machine
}

} // namespace
