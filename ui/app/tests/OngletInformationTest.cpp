// The info tab of the information pane after a run through the main frame: the plan's
// tables with their values and the run's results; a status item switched off in the user's
// preferences leaves its status line out; printing every tab goes status, info, alerts,
// errors, measures.
#include <memory>
#include <string>
#include <vector>

#include "engines/simulation/tests/PlanRainure.h"
#include "machine/records/ListeRecords.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "platform/print/ImprimanteEnregistreuse.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/printing/ImpressionListes.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/ressources/IdentifiantsCommandes.h"

namespace {

CString M(int a, int b, int c, int d) { return CatalogueMessages.GetMessage(a, b, c, d); }

// The line of the tab that holds the text, -1 when none.
int Ligne(NCRichEditView& vue, const CString& texte) { return vue.ChercheLigne(texte, 0); }

class OngletInformation : public Simulateur {};

TEST_F(OngletInformation, AfterARunTheInfoTabHoldsThePlansTablesAndTheResults)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    CDockingInformation* information = m_cadre->GetDockingInformation();
    ASSERT_NE(information, nullptr);
    COngletJournal& info = information->GetInformation();
    // Opened: the programs and channels, no results before a run.
    EXPECT_NE(info.GetSection(1), int(COngletJournal::ABSENTE));
    EXPECT_NE(info.GetSection(2), int(COngletJournal::ABSENTE));
    EXPECT_EQ(info.GetSection(3), int(COngletJournal::ABSENTE));
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = m_document->GetGamme();
    gamme->SetRecordArret(gamme->GetListeRecordsCourante()->GetNombre() - 1);
    ASSERT_GE(info.GetSection(3), 0);
    EXPECT_LT(info.GetSection(1), info.GetSection(2));
    EXPECT_LT(info.GetSection(2), info.GetSection(3));
    // poche.iso's tool row: minutes of use, feeds 200 and 600, spindle 3000 (table cells
    // read as tabs); contour.iso's feeds 150 to 800.
    const int poche = Ligne(info, "T1 FR10\t");
    ASSERT_GE(poche, 0);
    EXPECT_LT(poche, info.GetSection(2));
    EXPECT_NE(info.GetLine(poche).Find("\t200.0\t600.0\t"), -1) << LPCTSTR(info.GetLine(poche));
    EXPECT_NE(info.GetLine(poche).Find("\t3000.0\t3000.0\t"), -1) << LPCTSTR(info.GetLine(poche));
    EXPECT_GE(Ligne(info, "\t150.0\t800.0\t"), 0);
    // The channel: four programs, the axis travel of X.
    EXPECT_GT(info.ChercheLigne(M(15, 4, 6, 1) + " : 4", info.GetSection(2)), info.GetSection(2));
    EXPECT_GT(info.ChercheLigne("X\t-10\t75", info.GetSection(2)), info.GetSection(2));
    // The results of the dynamic run, which reached its end.
    EXPECT_GT(info.ChercheLigne(M(15, 4, 9, 1) + M(7, 4, 1, 0), info.GetSection(3)), info.GetSection(3));
    EXPECT_GT(info.ChercheLigne(M(15, 4, 9, 3), info.GetSection(3)), info.GetSection(3));
    // Page Down goes to the results.
    info.AllerSection(3);
    EXPECT_EQ(info.SectionCourante(), 3);
}

TEST_F(OngletInformation, AClashCheckingRunListsTheToolWhoseHolderMetTheStock)
{
    EcritPlanRainure(m_dossier, "data/users/demo/");
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720, "essai.ovn"));
    // Run with no scene window: the table comes from the run itself, and the kit's stock drawn
    // in a scene at each step made the run eight times as long (past its time under the
    // sanitizers).
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout(NCIterateurSimu::KIT, [](NCGammeSimulation& simulation) {
        simulation.GetAlerteParam()->SetAttachement(true);
        simulation.GetAlerteParam()->SetCalculeLongueurMin(true);
    }));
    NCGammeSelection* gamme = m_document->GetGamme();
    gamme->SetRecordArret(gamme->GetListeRecordsCourante()->GetNombre() - 1);
    COngletJournal& info = m_cadre->GetDockingInformation()->GetInformation();
    const int resultats = info.GetSection(3);
    ASSERT_GE(resultats, 0);
    ASSERT_NE(resultats, int(COngletJournal::ABSENTE));
    const int titre = info.ChercheLigne(M(15, 4, 13, 0), resultats);
    ASSERT_GT(titre, resultats);
    // The table: its header, then the slot's cutter, its library, the stick-out it had and the
    // one its holder needed, each with the guard distance.
    const int entete = info.ChercheLigne(M(15, 4, 13, 1) + "\t" + M(15, 4, 13, 4), titre);
    ASSERT_GT(entete, titre);
    EXPECT_EQ(info.GetLine(entete + 1), CString("1\tfraisage.lib\t0\t7\t")) << LPCTSTR(info.GetLine(entete + 1));
}

TEST_F(OngletInformation, AStatusItemSwitchedOffLeavesItsLineOut)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    auto* preferences = dynamic_cast<NCPreferenceLibOVN*>(PreferencesCourantes);
    ASSERT_NE(preferences, nullptr);
    NCRichEditView& statut = m_cadre->GetDockingInformation()->GetStatut();
    NCGammeSelection* gamme = m_document->GetGamme();
    const UINT milieu = gamme->GetListeRecordsCourante()->GetNombre() / 2;
    // The program number's label, "Program number", is written nowhere else in the report.
    NCInfoProgramme libelles;
    const CString ligne = libelles.champs.Element(25)->libelle + " ";
    const CString sequence = libelles.champs.Element(26)->libelle + " ";
    gamme->SetRecordArret(milieu);
    EXPECT_GE(Ligne(statut, ligne), 0);
    EXPECT_GE(Ligne(statut, sequence), 0);
    preferences->GetInfoProgramme().SetAffiche(NCInfoProgramme::CHAMP_NUMERO_PROGRAMME, false);
    gamme->SetRecordArret(milieu + 1);
    EXPECT_EQ(Ligne(statut, ligne), -1);
    EXPECT_GE(Ligne(statut, sequence), 0) << "the other lines stay";
    preferences->GetInfoProgramme().SetAffiche(NCInfoProgramme::CHAMP_NUMERO_PROGRAMME, true);
}

// Printing goes to a recording printer; each document's texts are kept in order.
std::vector<std::vector<std::string>> g_documents;
std::unique_ptr<ImprimanteEnregistreuse> g_imprimante;

class Enregistreuse : public NCImprimante {
public:
    int GetDeviceCaps(int i) override { return g_imprimante->GetDeviceCaps(i); }
    bool GetTextExtent(const char* t, int& l, int& h) override { return g_imprimante->GetTextExtent(t, l, h); }
    void SetTextAlign(int a) override { g_imprimante->SetTextAlign(a); }
    bool TextOut(int, int, const char* t) override
    {
        if (!g_documents.empty()) g_documents.back().push_back(t);
        return true;
    }
    bool SelectFont(const char* n, int h) override { return g_imprimante->SelectFont(n, h); }
    void SelectDefaultFont() override { g_imprimante->SelectDefaultFont(); }
    bool StartDoc(const char*) override
    {
        g_documents.emplace_back();
        return true;
    }
    bool StartPage() override { return true; }
    bool EndPage() override { return true; }
    bool EndDoc() override { return true; }
};

NCImprimante* Imprimante() { return new Enregistreuse; }

bool Contient(const std::vector<std::string>& textes, const CString& texte)
{
    for (const std::string& t : textes)
        if (t.find(texte.c_str()) != std::string::npos) return true;
    return false;
}

TEST_F(OngletInformation, PrintingEveryTabGoesInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    NCGammeSelection* gamme = m_document->GetGamme();
    gamme->SetRecordArret(gamme->GetListeRecordsCourante()->GetNombre() / 2);
    m_cadre->AfficheMesure("measure 42");
    g_imprimante = std::make_unique<ImprimanteEnregistreuse>(2000, 3000, 10, 40);
    g_documents.clear();
    CrochetImprimante = Imprimante;
    m_cadre->SendMessage(WM_COMMAND, ID_IMPRIME_ONGLETS_TOUS, 0);
    CrochetImprimante = nullptr;
    ASSERT_GE(g_documents.size(), 3u);
    const CString temps = NCInfoProgramme().champs.Element(55)->libelle;
    EXPECT_TRUE(Contient(g_documents[0], temps)) << "the status tab first";
    EXPECT_FALSE(Contient(g_documents[0], M(15, 4, 0, 1)));
    EXPECT_TRUE(Contient(g_documents[1], M(15, 4, 0, 1))) << "the info tab second";
    EXPECT_TRUE(Contient(g_documents.back(), "measure 42")) << "the measures last";
    // ID_IMPRIME_ONGLET_INFORMATION prints the info tab alone.
    g_documents.clear();
    CrochetImprimante = Imprimante;
    CrochetDialogueImpression = [] { return true; };
    m_cadre->SendMessage(WM_COMMAND, ID_IMPRIME_ONGLET_INFORMATION, 0);
    CrochetImprimante = nullptr;
    CrochetDialogueImpression = nullptr;
    ASSERT_EQ(g_documents.size(), 1u);
    EXPECT_TRUE(Contient(g_documents[0], M(15, 4, 0, 2)));
    // ID_IMPRIME_ONGLET_STATUT prints the status tab: at the run's end its cycle time, 107.671
    // s, its last tool and the axis positions of the state.
    gamme->SetRecordArret(gamme->GetListeRecordsCourante()->GetNombre() - 1);
    g_documents.clear();
    CrochetImprimante = Imprimante;
    CrochetDialogueImpression = [] { return true; };
    m_cadre->SendMessage(WM_COMMAND, ID_IMPRIME_ONGLET_STATUT, 0);
    CrochetImprimante = nullptr;
    CrochetDialogueImpression = nullptr;
    ASSERT_EQ(g_documents.size(), 1u);
    EXPECT_TRUE(Contient(g_documents[0], temps));
    EXPECT_TRUE(Contient(g_documents[0], "1' 47\""));
    EXPECT_TRUE(Contient(g_documents[0], "FB6"));
    NCEtatMachine* machine = gamme->GetEtat(0) ? gamme->GetEtat(0)->GetEtatMachine(0u) : nullptr;
    ASSERT_NE(machine, nullptr);
    for (int r = 0; r < 3; ++r) {
        CString valeur;
        valeur.Format("%5.3f", double(machine->GetPosition().Get(UINT(r))));
        EXPECT_TRUE(Contient(g_documents[0], valeur)) << r << " " << LPCTSTR(valeur);
    }
    g_imprimante.reset();
}

} // namespace
