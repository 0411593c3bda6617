// The plan information of reports on the sample mill: tool use per machine and channel,
// the programs' positions and numbers, the errors of one program, the axis names, the
// program information page; and the small rules of turns and nameless axes.
#include <gtest/gtest.h>

#include <memory>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/model/NCMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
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

// The page's RTF lines.
CString TextePage(const NCDocumentStatut& d)
{
    CString t;
    for (int i = 0; i < d.GetNbLignes(); ++i) t += d.GetLigne(i) + "\n";
    return t;
}

// The user's program-information items for one test, put back after it.
class InfoProgrammeEchantillon : public GammeInfoEchantillon {
protected:
    void SetUp() override
    {
        GammeInfoEchantillon::SetUp();
        // Made once the catalogue is read: the items take their labels from it.
        m_avant = PreferencesCourantes;
        m_preferences = std::make_unique<NCPreferenceLibOVN>();
        PreferencesCourantes = m_preferences.get();
    }
    void TearDown() override
    {
        PreferencesCourantes = m_avant;
        m_preferences.reset();
        GammeInfoEchantillon::TearDown();
    }
    NCInfoProgramme& Items() { return m_preferences->GetInfoProgramme(); }
    const CString& Libelle(UINT n) { return Items().champs.Element(n)->libelle; }
    const CString& Partie(UINT n, int p) { return Items().champs.Element(n)->parties[p]; }
    // The state at the end of the plan's run.
    void EtatFinal(NCGamme& g, NCEtat& etat)
    {
        MetAJourEtatGammeCourante(etat);
        NCConsult::ListeRecords* liste = g.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr);
        for (UINT r = 0; r < liste->GetNombre(); ++r)
            for (UINT p = 0; p < liste->GetRecord(r)->GetNombrePas(); ++p) liste->GetRecord(r)->Applique(p, &etat);
    }

    std::unique_ptr<NCPreferenceLibOVN> m_preferences;
    NCPreferenceLib* m_avant = nullptr;
};

TEST_F(InfoProgrammeEchantillon, ThePageOfTheMillAtTheEndOfItsRun)
{
    NCGamme& g = Recalcule("fraiseuse3.ovn");
    NCEtat etat;
    ASSERT_NO_FATAL_FAILURE(EtatFinal(g, etat));
    NCEtatMachine* machine = etat.GetEtatMachine(0u);
    NCEtatCanal* canal = machine->GetEtatCanal(0);
    ASSERT_NE(canal->m_pOutil, nullptr);
    NCGammeInfo info(&g);
    NCDocumentStatut page;
    info.AfficheInfoProgramme(etat, 0, 0, page);
    const CString texte = TextePage(page);
    const auto montre = [&](const CString& libelle, const CString& valeur) {
        return texte.Find(libelle + " \\cf4\\b0\\i0\\ul0  :  \\cf1\\b0\\i0\\ul0 " + valeur) >= 0;
    };
    // The run ends with T2, FB6, the first assembly of the library (sorted by reference).
    EXPECT_TRUE(montre(Partie(3, 0), "2")) << LPCTSTR(texte);
    EXPECT_TRUE(montre(Libelle(4), canal->m_pOutil->GetOutil()->GetReference()));
    EXPECT_TRUE(montre(Libelle(55), "1' 47\"")) << "the run's 107.671 s";
    EXPECT_TRUE(montre(Libelle(27), g.GetElement(0, NCGammeElement::TYPE_MACHINE)->GetNom()));
    EXPECT_TRUE(montre(Libelle(25), "1")) << "the main listing, after the last program";
    EXPECT_TRUE(montre(Libelle(36), "X , Y , Z"));
    // The positions table: a column for each position, a row for each axis; the machine's Z.
    for (UINT n : {29u, 30u, 31u, 32u}) EXPECT_GE(texte.Find(Libelle(n)), 0) << n;
    CString z;
    z.Format("%5.3f", double(machine->GetPosition().Get(2)));
    EXPECT_GE(texte.Find("\nZ\\cell\n"), 0);
    EXPECT_GE(texte.Find(z + "\\cell\n}"), 0) << "the machine's column last: " << LPCTSTR(z);

    // A channel or machine the state does not hold, or a head without state: no page.
    for (const auto& [m, c] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 0}}) {
        NCDocumentStatut rien;
        info.AfficheInfoProgramme(etat, m, c, rien);
        EXPECT_EQ(rien.GetNbLignes(), 0) << m << " " << c;
    }
    canal->m_nTete = 99;
    NCDocumentStatut sansTete;
    info.AfficheInfoProgramme(etat, 0, 0, sansTete);
    EXPECT_EQ(sansTete.GetNbLignes(), 0);
}

TEST_F(InfoProgrammeEchantillon, ItemsOffLeaveTheTitlesAndValuesFollowTheState)
{
    NCGamme& g = Recalcule("fraiseuse3.ovn");
    NCEtat etat;
    ASSERT_NO_FATAL_FAILURE(EtatFinal(g, etat));
    NCEtatCanal* canal = etat.GetEtatMachine(0u)->GetEtatCanal(0);
    NCGammeInfo info(&g);
    // A spindle turning with no speed known, no sequence number, a right compensation.
    canal->m_broche.m_nSens = 7;
    canal->m_broche.m_vitesse = CValeurCompacte();
    canal->m_nNumSequence = 0;
    canal->m_compRayon.m_nType = 11;
    // In the fourth program of the plan, under the number its call gave it.
    canal->m_nProgramme = NumerosAppelProgramme(&g, 0, 0, 3).front();
    NCDocumentStatut page;
    info.AfficheInfoProgramme(etat, 0, 0, page);
    const CString texte = TextePage(page);
    const auto montre = [&](UINT n, const CString& valeur) {
        return texte.Find(Libelle(n) + " \\cf4\\b0\\i0\\ul0  :  \\cf1\\b0\\i0\\ul0 " + valeur) >= 0;
    };
    EXPECT_TRUE(montre(16, "undef")) << LPCTSTR(texte);
    EXPECT_TRUE(montre(14, Partie(15, 0)));
    EXPECT_TRUE(montre(26, "-"));
    EXPECT_TRUE(montre(25, "4"));
    EXPECT_TRUE(montre(40, Partie(41, 1)));

    // Every item off: the section titles alone.
    for (UINT n = 0; n < NCInfoProgramme::NB_CHAMPS; ++n) Items().SetAffiche(n, false);
    NCDocumentStatut titres;
    info.AfficheInfoProgramme(etat, 0, 0, titres);
    const CString seuls = TextePage(titres);
    for (UINT n : {1u, 2u, 6u, 13u, 24u, 34u, 35u, 39u, 45u, 54u})
        EXPECT_GE(seuls.Find(" \\cf4\\b\\i0\\ul0 " + Libelle(n) + "\\par"), 0) << n << LPCTSTR(seuls);
    for (UINT n : {16u, 25u, 27u, 36u, 55u, 56u}) EXPECT_EQ(seuls.Find(Libelle(n)), -1) << n;
    EXPECT_EQ(seuls.Find("\\cell"), -1) << "no positions table";
}

TEST_F(InfoProgrammeEchantillon, ARotaryAxisShowsItsTurnsOnlyWhenTheModuloItemIsShown)
{
    NCGamme& g = Recalcule("fraiseuse5.ovn");
    NCEtat etat;
    ASSERT_NO_FATAL_FAILURE(EtatFinal(g, etat));
    NCGammeInfo info(&g);
    // The mill's first rotary register named by its controller.
    auto* element = static_cast<NCGammeMachine*>(g.GetElement(0, NCGammeElement::TYPE_MACHINE));
    NCMachine* definition = element->GetMachineMove()->GetMachine();
    int rotatif = -1;
    CString nom;
    for (int r = 0; r < definition->GetNbRegistres() && rotatif < 0; ++r) {
        int numero = -1;
        info.GetNomAxe(0, 0, r, nom, numero);
        if (numero > 0 && definition->IsRotatif(r)) rotatif = r;
    }
    ASSERT_GE(rotatif, 0);
    NCMachinePosition position = etat.GetEtatMachine(0u)->GetPosition();
    position.Set(UINT(rotatif), 725.0f);
    for (const auto& [modulo, valeur] : {std::pair{true, "5.000"}, std::pair{false, "725.000"}}) {
        Items().SetAffiche(33, modulo);
        NCDocumentStatut page;
        info.AffichePositions(page, 0, 0, nullptr, nullptr, &position);
        const CString texte = TextePage(page);
        EXPECT_GE(texte.Find("\n" + nom + "\\cell\n" + valeur + "\\cell\n"), 0) << modulo << LPCTSTR(texte);
    }
    NCDocumentStatut rien;
    info.AffichePositions(rien, 0, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(rien.GetNbLignes(), 0);
}

// The mill and its loader move together (moves of every machine at once): the mill's channel
// has its tool mounted and timed through those moves; the loader, with no tool, has none.
TEST_F(GammeInfoEchantillon, ChannelsMovingTogetherHaveTheirToolsTimed)
{
    NCGamme& g = Recalcule("fraiseuse3_chargeur.ovn");
    NCGammeInfo info(&g);
    const NCOutilsCanal* fraisage = info.GetOutilInfo(0, 0);
    const NCOutilsCanal* chargeur = info.GetOutilInfo(0, 1);
    ASSERT_NE(fraisage, nullptr);
    ASSERT_NE(chargeur, nullptr);
    EXPECT_EQ(fraisage->GetNbOutilsUtilises(), 1);
    EXPECT_EQ(chargeur->GetNbOutilsUtilises(), 0);
    float temps = 0.0f;
    for (const NCBibliothequeRapport& b : fraisage->bibliotheques)
        for (const NCOutilRapport& o : b.outils)
            if (o.utilise) temps += o.tempsTotal;
    EXPECT_GT(temps, 20.0f);
}

} // namespace
