// The info document of a plan: its three sections as the status items choose them, the
// programs' tool tables and the totals the channels section repeats, the results of a run.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/records/ListeRecords.h"
#include "ui/panels/NCDocumentInfo.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/reports/NCGammeInfo.h"

namespace {

CString Texte(const NCDocumentRtf& d)
{
    CString t;
    for (int i = 0; i < d.GetNbLignes(); ++i) t += d.GetLigne(i) + "\n";
    return t;
}

CString M(int a, int b, int c, int d) { return CatalogueMessages.GetMessage(a, b, c, d); }

CString LigneCompte(const CString& libelle, int n)
{
    CString t;
    t.Format("%s : %d", LPCTSTR(libelle), n);
    return t;
}

TEST(NCDocumentInfo, BlockLinesAndDurations)
{
    NCDocumentInfo d;
    d.EcritLignesBloc({"N12/Tool change", "no block", "/alert"});
    const CString t = Texte(d);
    EXPECT_NE(t.Find("N12\tTool change\\par"), -1) << t;
    EXPECT_NE(t.Find(" -------\tno block\\par"), -1) << t;
    EXPECT_NE(t.Find(" -------\talert\\par"), -1) << t;

    const struct {
        float secondes;
        const char* texte;
    } durees[] = {{0, "0' 0\""}, {75.5f, "1' 15\""}, {3725, "1 h 2' 5\""}, {-1, "0' -1\""}};
    for (const auto& c : durees) EXPECT_EQ(NCGammeInfo::FormateDuree(c.secondes), c.texte) << c.secondes;
}

class DocumentInfoGamme : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        m_avant = PreferencesCourantes;
        PreferencesCourantes = &m_preferences;
    }
    void TearDown() override
    {
        PreferencesCourantes = m_avant;
        InstallationEssai::TearDown();
    }
    CString Construit(const NCResumeSimulation* resume = nullptr)
    {
        NCDocumentInfo d(m_dossier.Win("ncnslt.rtf"));
        d.Construit(resume);
        EXPECT_TRUE(d.Ecrit());
        return CString(m_dossier.Lit("ncnslt.rtf").c_str());
    }

    NCPreferenceLibOVN m_preferences;
    NCPreferenceLib* m_avant = nullptr;
};

// The document's text as the tab shows it: control words and braces dropped, cells and
// paragraphs as tabs and line ends.
std::string Visible(const CString& rtf)
{
    std::string r;
    const std::string t = rtf.c_str();
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '{' || c == '}' || c == '\n') continue;
        if (c != '\\') {
            r += c;
            continue;
        }
        if (i + 1 < t.size() && !std::isalpha(static_cast<unsigned char>(t[i + 1]))) {
            r += t[++i];
            continue;
        }
        size_t j = i + 1;
        while (j < t.size() && std::isalpha(static_cast<unsigned char>(t[j]))) ++j;
        const std::string mot = t.substr(i + 1, j - i - 1);
        while (j < t.size() && (t[j] == '-' || std::isdigit(static_cast<unsigned char>(t[j])))) ++j;
        if (j < t.size() && t[j] == ' ') ++j;
        if (mot == "par" || mot == "row") r += "\n";
        if (mot == "cell") r += "|";
        i = j - 1;
    }
    return r;
}

bool Contient(const std::string& texte, const CString& morceau)
{
    return texte.find(morceau.c_str()) != std::string::npos;
}

TEST_F(DocumentInfoGamme, TheProgramsAndChannelsOfASamplePlan)
{
    Recalcule("fraiseuse3.ovn");
    const CString rtf = Construit();
    const std::string t = Visible(rtf);
    // Every program with its path, written with its backslashes doubled.
    EXPECT_NE(rtf.Find("ISO\\\\poche.iso"), -1);
    EXPECT_TRUE(Contient(t, "ISO\\poche.iso")) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 0, 10) + "1 : fraiseuse3 , " + M(15, 4, 0, 11) + "1")) << t;
    // poche.iso: T1 M6, S3000, G1 at F200 and F600; contour.iso S5000, F150 to F800.
    EXPECT_TRUE(Contient(t, "|200.0|600.0|")) << t;
    EXPECT_TRUE(Contient(t, "|3000.0|3000.0|" + M(2, 155, 4, 23) + "|")) << t;
    EXPECT_TRUE(Contient(t, "|150.0|800.0|")) << t;
    EXPECT_TRUE(Contient(t, "|5000.0|5000.0|")) << t;
    EXPECT_TRUE(Contient(t, LigneCompte(M(15, 4, 1, 1), 1)));
    // Each tool change and each row of the tool tables names the tool by the number the
    // program calls it (T1 M6, T2 M6), not by its rank in the library.
    EXPECT_TRUE(Contient(t, "N20\tT1 FR10")) << t;
    EXPECT_TRUE(Contient(t, "N20\tT2 FB6")) << t;
    EXPECT_TRUE(Contient(t, "T1 FR10|")) << t;
    EXPECT_TRUE(Contient(t, "T2 FB6|")) << t;
    EXPECT_FALSE(Contient(t, "T0 ")) << t;
    // The channel repeats the totals of the programs: four programs, one tool each.
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 1) + " : 4")) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 3) + " : 4")) << t;
    // The axis travel of the three axes.
    EXPECT_TRUE(Contient(t, "X|-10|75|")) << t;
    EXPECT_TRUE(Contient(t, "Z|-11|50|")) << t;
    // No run: no results section.
    EXPECT_FALSE(Contient(t, M(15, 4, 0, 3)));
    EXPECT_EQ(rtf.Right(2), "}\n");
}

TEST_F(DocumentInfoGamme, StatusItemsChooseTheSections)
{
    Recalcule("fraiseuse3.ovn");
    // The programs section off: its title goes, and the channels section has no totals.
    m_preferences.GetInfoProgramme().SetAffiche(1, false);
    std::string t = Visible(Construit());
    EXPECT_FALSE(Contient(t, M(15, 4, 0, 1))) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 0, 2)));
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 2) + " : -1")) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 3) + " : -1"));
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 6) + " : 0' -1\""));
    // Programs on, tool changes and tool tables off.
    m_preferences.GetInfoProgramme().SetAffiche(1, true);
    m_preferences.GetInfoProgramme().SetAffiche(2, false);
    m_preferences.GetInfoProgramme().SetAffiche(3, false);
    m_preferences.GetInfoProgramme().SetAffiche(4, false);
    t = Visible(Construit());
    EXPECT_TRUE(Contient(t, M(15, 4, 0, 1)));
    EXPECT_FALSE(Contient(t, M(15, 4, 1, 1)));
    EXPECT_FALSE(Contient(t, M(15, 4, 3, 0)));
    EXPECT_FALSE(Contient(t, M(15, 4, 0, 2)));
    // Without a plan: the programs title alone.
    SetGammeCourante(nullptr);
    t = Visible(Construit());
    const std::string titre = M(15, 4, 0, 1).c_str();
    ASSERT_NE(t.find(titre), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.find(titre)), titre + "\n\n\n");
}

TEST_F(DocumentInfoGamme, TheResultsOfARun)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    const std::vector<int> appels = NumerosAppelProgramme(&g, 0, 0, 0);
    ASSERT_EQ(appels.size(), 1u);
    NCResumeSimulation resume;
    resume.m_sNom = "dynamic";
    resume.m_bVolumes = true;
    resume.m_bFin = true;
    for (const auto& v : {std::pair<int, double>{1, 1500.0}, {2, 250.0}}) {
        NCRemovedVolume* e = resume.m_volumes.AjouteElement();
        e->numero = v.first;
        e->volume = v.second;
        e->programme = appels[0];
    }
    NCAlerteDetecte* alerte = resume.m_alertes.AjouteElement();
    alerte->m_nType = 9;
    alerte->m_nProgramme = appels[0];
    alerte->m_nLigne = 5;
    resume.m_collisions.push_back({0, 0, appels[0], 5, "Collision"});
    const std::string t = Visible(Construit(&resume));
    EXPECT_TRUE(Contient(t, M(15, 4, 0, 3))) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 9, 1) + "dynamic"));
    // Volumes in cubic centimetres, and their sum.
    EXPECT_TRUE(Contient(t, "1|1.5|")) << t;
    EXPECT_TRUE(Contient(t, "2|0.25|")) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 11, 3) + " : 1.75 " + M(15, 4, 11, 4))) << t;
    // The collision (line 5 of poche.iso is N50) first on the same line, then the alert of
    // an unlisted kind.
    const size_t collision = t.find("N50\tCollision.");
    const size_t inconnue = t.find(" -------\t" + std::string(M(3, 16, 0, 0).c_str()));
    EXPECT_NE(collision, std::string::npos) << t;
    EXPECT_NE(inconnue, std::string::npos) << t;
    EXPECT_LT(collision, inconnue);
    EXPECT_TRUE(Contient(t, LigneCompte(M(15, 4, 10, 1), 2)));
    // The run reached its end: the end text and the time.
    EXPECT_TRUE(Contient(t, M(15, 4, 9, 3))) << t;
    // Another program without volumes writes no volume table.
    EXPECT_EQ(t.find(M(15, 4, 11, 0).c_str()), t.rfind(M(15, 4, 11, 0).c_str()));
}

// A plan whose two channels move together (a mill and its loader): the moves of every machine
// at once count for each channel's tool, so the mill's program lists its one tool and its
// times, and the loader, which moves with no tool, lists none.
TEST_F(DocumentInfoGamme, ChannelsMovingTogetherCountTheirToolsAndTimes)
{
    Recalcule("fraiseuse3_chargeur.ovn");
    const std::string t = Visible(Construit());
    const std::string outils = M(15, 4, 2, 1).c_str();
    const size_t premier = t.find(outils + " : ");
    ASSERT_NE(premier, std::string::npos) << t;
    EXPECT_EQ(t.substr(premier, outils.size() + 4), outils + " : 1") << t;
    const size_t second = t.find(outils + " : ", premier + 1);
    ASSERT_NE(second, std::string::npos) << t;
    EXPECT_EQ(t.substr(second, outils.size() + 4), outils + " : 0") << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 3) + " : 1")) << t;
    EXPECT_TRUE(Contient(t, "T1 ")) << t;
    // The mill's program has its cutting time, and no total is left at -1 s.
    EXPECT_FALSE(Contient(t, "-1\"")) << t;
    EXPECT_TRUE(Contient(t, M(15, 4, 6, 6) + " : 0' 24\"")) << t;
}

} // namespace
