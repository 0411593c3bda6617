// OPMESS and SAISIE answered by a scripted operator, and by the default answer of a run
// without display or in batch.
#include "controller/ulvo/DialoguesOperateur.h"

#include <deque>

#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "services/application/CrochetsApplication.h"

namespace {

// The operator of the tests: answers in order, each an OK with a text or a Cancel; what the
// dialogs showed is kept.
struct Operateur {
    struct Reponse {
        bool ok;
        const char* texte;
    };
    static std::deque<Reponse> reponses;
    static std::vector<std::string> vus;
    static int Repond(CString& champ, const CString& montre)
    {
        vus.push_back(montre.c_str());
        if (reponses.empty()) return 2;
        const Reponse r = reponses.front();
        reponses.pop_front();
        if (!r.ok) return 2;
        champ = r.texte;
        return 1;
    }
    static int Message(COpeMessage& d) { return Repond(d.m_reponse, d.m_message); }
    static int Saisie(CSaisieOp& d) { return Repond(d.m_valeur, d.m_invite + "|" + d.m_valeur); }
};
std::deque<Operateur::Reponse> Operateur::reponses;
std::vector<std::string> Operateur::vus;

class Dialogues : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        Operateur::reponses.clear();
        Operateur::vus.clear();
        COpeMessage::SetAffichage(Operateur::Message);
        CSaisieOp::SetAffichage(Operateur::Saisie);
        m_batch = CrochetModeBatch;
    }
    void TearDown() override
    {
        COpeMessage::SetAffichage(nullptr);
        CSaisieOp::SetAffichage(nullptr);
        CrochetModeBatch = m_batch;
        EnvironnementBuiltins::TearDown();
    }
    NCCrochetModeBatch m_batch = nullptr;
};

TEST_F(Dialogues, TheOperatorsAnswerBecomesTheResultUnlessHeCancels)
{
    Operateur::reponses = {{true, "oui"}, {false, nullptr}};
    ASSERT_EQ(Execute("S=OPMESS(2,\"Continuer ?\")"), 0);
    EXPECT_EQ(Valeur("S"), "oui");
    EXPECT_EQ(Operateur::vus, std::vector<std::string>{"Continuer ?"});
    ASSERT_EQ(Execute("S=OPMESS(2,\"Encore ?\")"), 0);
    EXPECT_EQ(Valeur("S"), "NULL"); // Cancel: no answer
}

TEST_F(Dialogues, AnInputIsEvaluatedAndAskedAgainUntilItIs)
{
    ASSERT_EQ(Execute("X=4"), 0);
    Operateur::reponses = {{true, "2*"}, {true, "2*3"}};
    ASSERT_EQ(Execute("SAISIE(X,\"Valeur de X\")"), 0);
    EXPECT_DOUBLE_EQ(Element("X")->GetReel(), 6.0);
    ASSERT_EQ(Operateur::vus.size(), 2u);
    EXPECT_EQ(Operateur::vus[0].substr(0, 12), "Valeur de X|");
    EXPECT_NE(Operateur::vus[0].find('4'), std::string::npos); // the current value is offered
    EXPECT_TRUE(Operateur::vus[1] == "Valeur de X|?" || Operateur::vus[1] == "Valeur de X|???") << Operateur::vus[1];
    // Cancel leaves the variable.
    Operateur::reponses = {{false, nullptr}};
    ASSERT_EQ(Execute("SAISIE(X,\"Valeur de X\")"), 0);
    EXPECT_DOUBLE_EQ(Element("X")->GetReel(), 6.0);
}

TEST_F(Dialogues, WithoutDisplayOrInABatchTheDefaultAnswersWithoutAsking)
{
    for (bool batch : {false, true}) {
        if (batch) {
            CrochetModeBatch = [] { return true; };
        } else {
            COpeMessage::SetAffichage(nullptr);
            CSaisieOp::SetAffichage(nullptr);
        }
        Operateur::reponses = {{true, "jamais"}};
        ASSERT_EQ(Execute("S=\"avant\""), 0);
        ASSERT_EQ(Execute("S=OPMESS(2,\"Continuer ?\")"), 0);
        EXPECT_EQ(Valeur("S"), "") << batch; // OK with the empty answer
        ASSERT_EQ(Execute("X=4"), 0);
        ASSERT_EQ(Execute("SAISIE(X,\"Valeur\")"), 0);
        EXPECT_DOUBLE_EQ(Element("X")->GetReel(), 4.0) << batch;
        // A value that cannot be evaluated is not offered for ever.
        ASSERT_EQ(Execute("UNDEF(X)"), 0);
        ASSERT_EQ(Execute("SAISIE(X,\"Valeur\")"), 0);
        EXPECT_TRUE(Operateur::vus.empty());
        COpeMessage::SetAffichage(Operateur::Message);
        CSaisieOp::SetAffichage(Operateur::Saisie);
    }
}

} // namespace
