// The controller's pauses in its debugger window: before a macro statement with a
// breakpoint, step by step through a followed macro, leaving it, and aborting the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controller/decoding/tests/CanalEssai.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CFenetreDebug.h"
#include "machine/values/CodesUlvo.h"

using essai::CanalEssai;

namespace {

// EXITBLOC runs after every block: three statements, lines 1 to 3.
const char* const kDefinition = "DECLARE INT I,K\n"
                                "CODE,X=X,1,NOOP()\n"
                                "MACRO=EXITBLOC\n"
                                "I=I+1\n"
                                "K=K+2\n"
                                "K=K+I\n"
                                "ENDMACRO\n";

// A window that records where the controller paused and answers from a script (then 2).
class FenetreEssai : public CFenetreDebug {
public:
    void Trace(int, const char*) override {}
    bool IsArretSurErreur() const override { return false; }
    void OuvreVuesAppels() override {}
    int GetModeMarche() const override { return code; }
    void SetModeMarche(int c) override { code = c; }
    void Montre(bool m) override { montree = m; }
    CUlvoTextView* OuvreVueMacro(CMacro* contexte) override
    {
        ++ouvertes;
        noms.push_back(contexte->GetTexteNom());
        return reinterpret_cast<CUlvoTextView*>(&vue);
    }
    CUlvoTextView* OuvreVueProgramme(CMacro*) override
    {
        ++programmes;
        return reinterpret_cast<CUlvoTextView*>(&vue);
    }
    void FermeVue(CUlvoTextView*) override { ++fermees; }
    void MontreLigne(CUlvoTextView*, int ligne) override { lignes.push_back(ligne); }
    void RafraichitMacros() override { ++rafraichissements; }
    int Attend() override
    {
        code = reponses.empty() ? 2 : reponses.front();
        if (!reponses.empty()) reponses.erase(reponses.begin());
        if (code < 0) throw CArret{ARRET_STOP};
        return code;
    }

    int code = REPRISE_CONTINUE;
    std::vector<int> reponses; // -1: the abort command
    std::vector<int> lignes;
    std::vector<std::string> noms;
    int ouvertes = 0, fermees = 0, rafraichissements = 0, programmes = 0;
    bool montree = false;
    int vue = 0;
};

CBloc* Ligne(CUlvo& ulvo, int n)
{
    CMacro* m = ulvo.TrouveMacroNom("EXITBLOC");
    CBloc* l = m ? m->GetPremiereLigne() : nullptr;
    while (l && l->m_ligne != n) l = l->m_suivant;
    return l;
}

struct Cas {
    const char* nom;
    int pointArret;   // statement line with a breakpoint, 0 none
    bool macroSuivie; // the macro's debug flag
    std::vector<int> reponses;
    std::vector<int> lignes; // 0-based lines the window was shown, in order
    const char* k;           // K after the two calls
};

TEST(Debogueur, PausesBeforeMacroStatementsAsTheResumeCodesSay)
{
    const Cas cas[] = {
        // Run: only the breakpoint stops, once per call.
        {"breakpoint", 2, false, {2, 2}, {1, 1}, "7"},
        // A step after the breakpoint pauses at the next statement only.
        {"step", 1, false, {4, 2, 2}, {0, 1, 0}, "7"},
        // A followed macro steps from its first statement; leaving ends it for good.
        {"leave", 0, true, {4, 6}, {0, 1}, "7"},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(kDefinition);
        ASSERT_TRUE(canal.charge) << canal.Journal();
        FenetreEssai fenetre;
        fenetre.reponses = c.reponses;
        canal.ulvo->SetFenetreDebug(&fenetre);
        if (c.pointArret) Ligne(*canal.ulvo, c.pointArret)->m_pointArret = 1;
        canal.ulvo->TrouveMacroNom("EXITBLOC")->SetDebug(c.macroSuivie);
        EXPECT_GT(canal.Lance("p.iso", "X1\nX2\n"), 0) << c.nom;
        canal.ulvo->SetFenetreDebug(nullptr);
        EXPECT_EQ(fenetre.lignes, c.lignes) << c.nom;
        EXPECT_EQ(canal.Valeur("K"), c.k) << c.nom;
        EXPECT_TRUE(fenetre.montree) << c.nom;
        // Every tab opened for a call is closed when the call ends.
        EXPECT_GT(fenetre.ouvertes, 0) << c.nom;
        EXPECT_EQ(fenetre.ouvertes, fenetre.fermees) << c.nom;
        EXPECT_EQ(fenetre.noms.front(), "EXITBLOC") << c.nom;
        if (std::string(c.nom) == "leave") {
            EXPECT_FALSE(canal.ulvo->TrouveMacroNom("EXITBLOC")->IsDebug());
            EXPECT_GT(fenetre.rafraichissements, 0);
        }
    }
}

// A debugged program pauses before its blocks while the window steps; its tab closes with it.
TEST(Debogueur, ADebuggedProgramStepsBlockByBlockUntilTheRunCommand)
{
    CanalEssai canal(kDefinition);
    FenetreEssai fenetre;
    fenetre.code = CFenetreDebug::REPRISE_PAS;
    fenetre.reponses = {4, 4, 2};
    canal.ulvo->SetFenetreDebug(&fenetre);
    canal.ulvo->GetContexteLocal()->SetDebug(true);
    EXPECT_GT(canal.Lance("p.iso", "X1\nX2\nX3\nX4\n"), 0);
    canal.ulvo->SetFenetreDebug(nullptr);
    EXPECT_EQ(fenetre.programmes, 1);
    EXPECT_EQ(fenetre.lignes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(fenetre.ouvertes, 0);
    EXPECT_EQ(fenetre.fermees, 1);
    EXPECT_EQ(canal.Valeur("K"), "18");
}

TEST(Debogueur, TheAbortCommandStopsTheRunAndHidesTheWindow)
{
    CanalEssai canal(kDefinition);
    FenetreEssai fenetre;
    fenetre.reponses = {-1};
    canal.ulvo->SetFenetreDebug(&fenetre);
    Ligne(*canal.ulvo, 2)->m_pointArret = 1;
    canal.Lance("p.iso", "X1\nX2\n");
    EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_STOP);
    EXPECT_EQ(fenetre.lignes, std::vector<int>{1});
    EXPECT_FALSE(fenetre.montree);
    EXPECT_EQ(canal.ulvo->GetPile().GetProfondeurAppels(), 0);
    canal.ulvo->SetFenetreDebug(nullptr);
}

// Switching debugging on makes the window through the installed factory; off destroys it.
TEST(Debogueur, SwitchingDebuggingOnAndOffMakesAndDestroysTheWindow)
{
    CanalEssai canal(kDefinition);
    static FenetreEssai* faite = nullptr;
    struct Detruite : FenetreEssai {
        void Detruit() override { faite = nullptr; }
    };
    static Detruite fenetre;
    faite = nullptr;
    SetFabriqueDebogueur([](CUlvo*) -> CFenetreDebug* { return faite = &fenetre; });
    canal.ulvo->SetDebug(true);
    EXPECT_EQ(canal.ulvo->GetFenetreDebug(), &fenetre);
    EXPECT_TRUE(canal.ulvo->GetContexteLocal()->IsDebug());
    canal.ulvo->SetDebug(false);
    SetFabriqueDebogueur(nullptr);
    EXPECT_EQ(canal.ulvo->GetFenetreDebug(), nullptr);
    EXPECT_EQ(faite, nullptr);
    EXPECT_FALSE(canal.ulvo->GetContexteLocal()->IsDebug());
    // Without a factory no window is made.
    canal.ulvo->SetDebug(true);
    EXPECT_EQ(canal.ulvo->GetFenetreDebug(), nullptr);
}

} // namespace
