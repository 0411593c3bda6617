// The report of a sample plan exported with the installation's page models: the models
// chosen and renumbered, the pages with the run's own figures and their follow-on pages, the
// control and launch pages; and the report read back as Chromium renders it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/batch/NCLanceurBatch.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "machine/exec/NCRapportExecution.h"
#include "machine/records/Indice.h"
#include "platform/win32/WinFile.h"
#include "services/messages/NumerosInterpreteur.h"
#include "machine/records/ListeRecords.h"
#include "platform/ui/NCBoitesMessage.h"
#include "ui/reports/NCExportXml.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/tests/RenduChromium.h"

namespace {

namespace fs = std::filesystem;
using namespace rendu_chromium;

NCListeTabFixe<CString> Choix(std::initializer_list<const char*> noms)
{
    NCListeTabFixe<CString> choix;
    for (const char* n : noms) *choix.AjouteElement() = n;
    return choix;
}

class ExportRapport : public InstallationEssai {
protected:
    // The files of the report folder of the plan under "rapports".
    std::set<std::string> Fichiers(const std::string& plan = "fraiseuse3") const
    {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(m_dossier.Hote("rapports/" + plan)))
            r.insert(e.path().filename().string());
        return r;
    }
    std::string Page(const std::string& nom) const { return m_dossier.Lit("rapports/fraiseuse3/" + nom); }
    bool Exporte(const NCListeTabFixe<CString>& choix, const CString& modeles, CString* erreur = nullptr)
    {
        return ExporteXml(modeles, m_dossier.Win("rapports"), choix, m_images, 0, 0, erreur);
    }
    CString Standard() const { return m_dossier.Win(Demo("XML/Standard/")); }

    NCImagesRapport m_images;
};

// A list reference of a model, one a line.
std::string Reference(const char* nom, int dernier)
{
    return "<td><xsl:value-of select=\"" + std::string(nom) + "__0__" + std::to_string(dernier) + "\"/></td>\n";
}

// The element of a page: the values of NCx__0__i in index order.
std::vector<std::string> Valeurs(const std::string& page, const std::string& nom)
{
    std::vector<std::string> r;
    const std::regex e("<" + nom + "__0__([0-9]+)>([^<]*)</");
    for (auto i = std::sregex_iterator(page.begin(), page.end(), e); i != std::sregex_iterator(); ++i)
        r.push_back((*i)[2]);
    return r;
}

TEST_F(ExportRapport, ChosenModelsInTheChosenOrder)
{
    Recalcule("fraiseuse3.ovn");
    for (int k = 1; k <= 3; ++k) {
        const std::string nom = std::string(1, char('A' + k - 1));
        m_dossier.Ecrit("modeles/Mod" + std::to_string(k) + ".xsl",
                        "<!--PAGE:" + nom + "-->\n<xsl:value-of select=\"NCGammeNom__0__0\"/>\n");
        m_dossier.Ecrit("modeles/Pag" + std::to_string(k) + ".xml", "<AUCTIONBLOCK/>\n");
    }
    m_dossier.Ecrit("modeles/ShoplaneControl.htm",
                    "var doclst = x\n var DocMax=1\n<OPTION VALUE='a'>\n <option value='b'>\n");
    ASSERT_TRUE(Exporte(Choix({"C", "A"}), m_dossier.Win("modeles")));
    EXPECT_EQ(Fichiers(),
              (std::set<std::string>{"Mod1.xsl", "Mod2.xsl", "Pag1.xml", "Pag2.xml", "ShoplaneControl.htm"}));
    EXPECT_EQ(Page("Mod1.xsl").substr(0, 13), "<!--PAGE:C-->");
    EXPECT_EQ(Page("Mod2.xsl").substr(0, 13), "<!--PAGE:A-->");
    EXPECT_EQ(Valeurs(Page("Pag1.xml"), "NCGammeNom"), std::vector<std::string>{"fraiseuse3.ovn"});
    EXPECT_EQ(Valeurs(Page("Pag2.xml"), "NCNumeroDePage"), std::vector<std::string>{"2/2"});
    EXPECT_EQ(Page("ShoplaneControl.htm"), "var doclst = [\"Pag1.xml\",\"Pag2.xml\"];\nvar docmax = 1;\n"
                                           "<OPTION VALUE='page0'>C\n<OPTION VALUE='page1'>A\n\n\n");
    EXPECT_FALSE(m_dossier.Existe("rapports/fraiseuse3.tmp"));

    // An existing report: No leaves it as it is; Yes replaces it. No choice: no page.
    {
        NCScriptBoites boites;
        boites.AjouteReponse(IDNO);
        CString erreur = "x";
        EXPECT_FALSE(Exporte(Choix({"B"}), m_dossier.Win("modeles"), &erreur));
        EXPECT_TRUE(erreur.IsEmpty());
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_NE(boites.GetBoites()[0].texte.Find(m_dossier.Win("rapports/fraiseuse3/")), -1);
        EXPECT_EQ(Page("Mod2.xsl").substr(0, 13), "<!--PAGE:A-->");
    }
    NCScriptBoites boites;
    boites.AjouteReponse(IDYES);
    ASSERT_TRUE(Exporte(Choix({}), m_dossier.Win("modeles")));
    EXPECT_EQ(Fichiers(), std::set<std::string>{"ShoplaneControl.htm"});
    EXPECT_NE(Page("ShoplaneControl.htm").find("var docmax = -1;"), std::string::npos);
}

TEST_F(ExportRapport, FailuresLeaveNoHalfReport)
{
    CString erreur;
    SetGammeCourante(nullptr);
    EXPECT_FALSE(Exporte(Choix({"Plan"}), Standard(), &erreur));
    EXPECT_EQ(erreur, CatalogueMessages.GetMessage(3, 11, 8, 4));
    Recalcule("fraiseuse3.ovn");
    // A model folder that does not exist is no report.
    m_dossier.CreeDossier("rapports");
    EXPECT_FALSE(Exporte(Choix({"Plan"}), m_dossier.Win("absent"), &erreur));
    EXPECT_NE(erreur.Find(CatalogueMessages.GetMessage(3, 11, 8, 7)), -1) << erreur;
    // The destination is a file: the report cannot be made.
    m_dossier.Ecrit("fichier", "x");
    EXPECT_FALSE(ExporteXml(Standard(), m_dossier.Win("fichier"), Choix({"Plan"}), m_images, 0, 0, &erreur));
    EXPECT_NE(erreur.Find(CatalogueMessages.GetMessage(3, 11, 8, 6)), -1) << erreur;
    // No destination is no place for a report.
    EXPECT_FALSE(ExporteXml(Standard(), "", Choix({"Plan"}), m_images, 0, 0, &erreur));
    EXPECT_EQ(erreur, CatalogueMessages.GetMessage(3, 11, 8, 6));
    EXPECT_EQ(fs::directory_iterator(m_dossier.Hote("rapports")), fs::directory_iterator());
    // A destination in the host's form is the same folder as in its stored form.
    ASSERT_TRUE(ExporteXml(Standard(), m_dossier.Hote("rapports").c_str(), Choix({"Plan"}), m_images, 0, 0, &erreur))
        << erreur;
    EXPECT_TRUE(m_dossier.Existe("rapports/fraiseuse3/Pag1.xml"));
}

TEST_F(ExportRapport, AlertsAndErrorsOfTheRun)
{
    NCGamme& gamme = Recalcule("fraiseuse3.ovn");
    const CString course = NCRapportExecution::Texte(MsgMachine::COURSE_DEPASSEE);
    CString horsCourse;
    horsCourse.Format(course, "X", 600.0, -500.0, 500.0);
    NCTextesProgrammes textes(&gamme);
    NCConsult::Indice position;
    position.SetListe(gamme.GetListeRecordsCourante());
    const auto bloc = [&](UINT n) {
        position.Set(n, 0);
        return std::string(textes.GetTexteBloc(position).c_str());
    };
    UINT second = 121;
    while (second < 400 && (bloc(second).empty() || bloc(second) == bloc(120))) ++second;
    Ecrit("Travail/alerte.out",
          "[120,0] Rapid move into the stock\nno alert here\n[" + std::to_string(second) + "] Spindle stopped\n");
    Ecrit("Travail/nctape_errors_0_0.log", "{0,0,3}N12/ Bad word <G99>\n{0,0,4}N20/" + std::string(horsCourse.c_str()) +
                                               "\nReading the controller definition (x)\n{0,0,5}/\n");
    m_dossier.Ecrit("modeles/Mod1.xsl", "<!--PAGE:E-->\n" + Reference("NCAlerteBloc", 3) +
                                            Reference("NCAlerteTypeErreur", 3) + Reference("NCErreurBloc", 3) +
                                            Reference("NCErreurNumeroBloc", 3) +
                                            Reference("NCErreurTypeSansHorsCourse", 3));
    m_dossier.Ecrit("modeles/Pag1.xml", "<AUCTIONBLOCK/>\n");
    ASSERT_TRUE(Exporte(Choix({"E"}), m_dossier.Win("modeles")));
    const std::string page = Page("Pag1.xml");

    ASSERT_FALSE(bloc(120).empty());
    EXPECT_EQ(Valeurs(page, "NCAlerteBloc"), (std::vector<std::string>{bloc(120), bloc(second)}));
    EXPECT_EQ(Valeurs(page, "NCAlerteTypeErreur"),
              (std::vector<std::string>{"Rapid move into the stock", "Spindle stopped"}));
    // Angle brackets become blanks; the travel-limit error is left out of the last list only.
    EXPECT_EQ(Valeurs(page, "NCErreurNumeroBloc"), (std::vector<std::string>{"N12", "N20"}));
    EXPECT_EQ(Valeurs(page, "NCErreurTypeSansHorsCourse"), std::vector<std::string>{" Bad word  G99 "});
}

// The run's own figures: the tools each library entry ran, the programs' steps and times.
TEST_F(ExportRapport, TheSamplePlanWithTheInstalledModels)
{
    NCGamme& gamme = Recalcule("fraiseuse3.ovn");
    const Figures figures = FiguresDuRun(gamme);
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    ASSERT_TRUE(liste && liste->GetNombre() > 0);
    NCConsult::Record* dernier = liste->GetRecord(liste->GetNombre() - 1);
    EXPECT_NEAR(figures.fin, dernier->GetTemps(dernier->GetNombrePas() - 1), 1e-3);
    EXPECT_NEAR(figures.fin, 107.671f, 5e-4); // the sample's cycle time
    EXPECT_EQ(figures.temps.back(), "1' 47\"");

    ASSERT_TRUE(Exporte(Choix({"Outils", "Plan", "Programmes", "Images"}), Standard()));
    const std::set<std::string> fichiers = Fichiers();
    for (const char* nom : {"Mod1.xsl", "Pag1.xml", "Mod2.xsl", "Pag2.xml", "Mod3.xsl", "Pag3.xml", "Mod3_2.xsl",
                            "Pag3_2.xml", "Mod4.xsl", "Pag4.xml", "NCLaunch.htm", "ShoplaneControl.htm", "Orvanix.css"})
        EXPECT_EQ(fichiers.count(nom), 1u) << nom;
    EXPECT_EQ(fichiers.count("ShoplaneVisu.htm"), 0u);

    // Tools first, as chosen: the tools the run used, with their library.
    const std::string outils = Page("Pag1.xml");
    EXPECT_EQ(Valeurs(outils, "NCOutilUtiliseNumero"), figures.outils);
    ASSERT_FALSE(figures.outils.empty());
    EXPECT_EQ(Valeurs(outils, "NCOutilUtiliseParentLib")[0], "fraisage.lib");
    EXPECT_EQ(Valeurs(outils, "NCNumeroDePage"), std::vector<std::string>{"1/5"});
    // The plan page: the plan, its machine and its listed elements.
    const std::string plan = Page("Pag2.xml");
    EXPECT_EQ(Valeurs(plan, "NCGammeNom"), std::vector<std::string>{"fraiseuse3.ovn"});
    EXPECT_EQ(Valeurs(plan, "NCMachineNom"), std::vector<std::string>{"fraiseuse3.mch"});
    EXPECT_EQ(Valeurs(plan, "NCUtilisateurNom"), std::vector<std::string>{"demo"});
    const std::vector<std::string> elements = Valeurs(plan, "NCGammeListe");
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements[0], "1 : " + std::string(CatalogueMessages.GetMessage(2, 4, 15, 5)) + "fraisage.lib");
    // Its stock and fixture: name, what their sets are made of, their extent.
    EXPECT_EQ(Valeurs(plan, "NCBrutNom"), std::vector<std::string>{"bloc60x40.rgh"});
    EXPECT_EQ(Valeurs(plan, "NCBrideNom"), std::vector<std::string>{"etau_100.clp"});
    for (const char* nom : {"NCBrutType", "NCBrideType", "NCBrutDim", "NCBrideDim"}) {
        const std::vector<std::string> v = Valeurs(plan, nom);
        ASSERT_EQ(v.size(), 1u) << nom;
        EXPECT_FALSE(v[0].empty()) << nom;
    }
    const std::string boite = CatalogueMessages.GetMessage(11, 2, 0, 0).c_str();
    EXPECT_EQ(Valeurs(plan, "NCBrutType")[0], boite + ".  ");
    EXPECT_EQ(Valeurs(plan, "NCBrideType")[0], boite + ".  2: " + boite + ".  3: " + boite + ".  ");
    EXPECT_EQ(Valeurs(plan, "NCBrutDim")[0].substr(0, 2), "( ");
    // The programs, three a page: the fourth on the follow-on page, with the run's times.
    const std::string programmes = Page("Pag3.xml") + Page("Pag3_2.xml");
    EXPECT_EQ(Valeurs(programmes, "NCProgrammeNom"),
              (std::vector<std::string>{"poche.iso", "contour.iso", "percage.iso", "trous.iso"}));
    EXPECT_EQ(Valeurs(programmes, "NCProgrammeTempsUsinage"), figures.temps);
    EXPECT_EQ(Valeurs(Page("Pag3_2.xml"), "NCNumeroDePage"), std::vector<std::string>{"4/5"});
    EXPECT_EQ(Valeurs(Page("Pag3.xml"), "NCMachineNomAxe").size(), 3u);
    EXPECT_NE(Page("ShoplaneControl.htm")
                  .find("var modlst = [\"Mod1.xsl\",\"Mod2.xsl\",\"Mod3.xsl\",\"Mod3_2.xsl\","
                        "\"Mod4.xsl\"];"),
              std::string::npos);
}

// Page p of the report under "rapports" as Chromium lays it out.
std::string Rendu(const DossierTemporaire& dossier, const std::string& chromium, int p, const char* image = nullptr)
{
    return rendu_chromium::Rendu(dossier.Hote("rapports/fraiseuse3/NCLaunch.htm"), dossier.Racine(), chromium, p,
                                 image);
}

TEST_F(ExportRapport, ReadInHeadlessChromium)
{
    const std::string chromium = Chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-packages installs it)";
    NCGamme& gamme = Recalcule("fraiseuse3.ovn");
    const Figures figures = FiguresDuRun(gamme);
    ASSERT_TRUE(Exporte(Choix({"Plan", "Outils", "Programmes"}), Standard()));
    std::vector<std::string> doms;
    for (int p = 0; p < 4; ++p) {
        doms.push_back(Rendu(m_dossier, chromium, p, p == 1 ? "rapport-outils.png" : nullptr));
        // The launch page opens the control page, which lays out page p.
        ASSERT_NE(doms.back().find("data-page=\"" + std::to_string(p) + "\""), std::string::npos) << doms.back();
        EXPECT_EQ(doms.back().find("class=\"erreur\""), std::string::npos) << doms.back();
        EXPECT_EQ(Cellules(doms.back(), "numero").at(0), std::to_string(p + 1) + "/4");
    }
    EXPECT_EQ(Cellules(doms[0], "valeur plan"), std::vector<std::string>{"fraiseuse3.ovn"});
    EXPECT_EQ(Cellules(doms[0], "machine"), std::vector<std::string>{"fraiseuse3.mch"});
    std::vector<std::string> outils = Cellules(doms[1], "numero");
    outils.erase(outils.begin()); // the page number
    EXPECT_EQ(outils, figures.outils);
    // The programs over two pages, with the run's times; the axes on the first.
    std::vector<std::string> temps = Cellules(doms[2], "temps");
    const std::vector<std::string> suite = Cellules(doms[3], "temps");
    temps.insert(temps.end(), suite.begin(), suite.end());
    EXPECT_EQ(temps, figures.temps);
    EXPECT_EQ(Cellules(doms[3], "programme"), std::vector<std::string>{"trous.iso"});
    EXPECT_EQ(Cellules(doms[2], "axe"), (std::vector<std::string>{"X ( 1 )", "Y ( 2 )", "Z ( 3 )"}));
    EXPECT_EQ(Cellules(doms[2], "course-min"), (std::vector<std::string>{"-500", "-400", "-300"}));
}

TEST_F(ExportRapport, TheBatchRunsPictureInTheReport)
{
    const std::string chromium = Chromium();
    if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-packages installs it)";
    // Orvanix8 -b's run of the sample plan: its cycle time and the picture of its stock.
    Ecrit("Batch/demo-BATCH.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                  "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n");
    NCLanceurBatch::Reglages reglages;
    reglages.film = false;
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(nullptr);
    ASSERT_EQ(lanceur.GetResultats().size(), 1u);
    const NCLanceurBatch::ResultatPlan& run = lanceur.GetResultats()[0];
    ASSERT_TRUE(run.reussi) << run.erreur.c_str();
    ASSERT_FALSE(run.sortie.IsEmpty());
    ASSERT_FALSE(run.image.IsEmpty());
    EXPECT_NEAR(run.tempsCycle, 107.671, 5e-4);

    // The report of the plan the run simulated, the run's picture imported into it.
    NCGamme& gamme = Recalcule("fraiseuse3.ovn");
    const Figures figures = FiguresDuRun(gamme);
    EXPECT_NEAR(figures.fin, run.tempsCycle, 1e-3);
    m_images.SetImport(0, run.image);
    ASSERT_TRUE(Exporte(Choix({"Programmes", "Images"}), Standard()));
    const auto lit = [](const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string copie = m_dossier.Hote("rapports/fraiseuse3/" + std::string(m_images.GetNomImport(0).c_str()));
    EXPECT_EQ(lit(copie), lit(CheminHote(run.image).c_str()));
    const std::string programmes = Rendu(m_dossier, chromium, 1);
    EXPECT_EQ(Cellules(programmes, "temps"), std::vector<std::string>{figures.temps.back()});
    EXPECT_EQ(figures.temps.back(), "1' 47\"");
    const std::string images = Rendu(m_dossier, chromium, 2, "rapport-images.png");
    // The picture shown is the run's, at the size the batch drew it.
    const std::regex importee("<img class=\"import\" src=\"([^\"]+)\" data-largeur=\"([0-9]+)\"");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(images, m, importee)) << images;
    EXPECT_EQ(m[1], m_images.GetNomImport(0).c_str());
    EXPECT_EQ(m[2], std::to_string(reglages.largeurImage));
}

} // namespace
