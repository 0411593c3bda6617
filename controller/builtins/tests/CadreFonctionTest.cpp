// The calling frame of the built-ins: argument readers, count checks and their reports.
#include "controller/builtins/CadreFonction.h"

#include "controller/builtins/tests/EnvironnementBuiltins.h"

namespace {

using CadreFonctionTest = EnvironnementBuiltins;

// Reads argument 0 of `texte` as an integer; the stop code (0 when none) and the value.
std::pair<int, int> LitEntier(CMacro* macro, const char* texte)
{
    CValeur argument;
    argument.SetValeur(texte);
    // The frame is given the address of the local argument, so it is used only inside this
    // function.
    CadreFonction cadre(macro, "ESSAI", &argument);
    try {
        return {0, cadre.Entier(0, 1)};
    } catch (const CArret& arret) {
        const int code = arret.code;
        return {code, 0};
    }
}

TEST_F(CadreFonctionTest, IntegerReader)
{
    // Gives A the value that the "A+1" case needs to reach 3.
    ASSERT_EQ(Execute("A=2"), 0);
    struct Cas {
        const char* texte;
        int code;
        int valeur;
    };
    // A real is truncated (2.9 gives 2), a leading zero means octal (010 gives 8), and a quoted
    // number or an incomplete expression stops with the error code.
    const Cas cas[] = {
        {"2.9", 0, 2}, {"010", 0, 8}, {"A+1", 0, 3}, {"\"2\"", ARRET_ERREUR, 0}, {"A+", ARRET_ERREUR, 0},
    };
    for (const Cas& c : cas) {
        // Emptied for each case, so that a message left by an earlier failure cannot satisfy the
        // check below.
        m_lignes.clear();
        const auto [code, valeur] = LitEntier(m_ulvo->GetContexteLocal(), c.texte);
        EXPECT_EQ(code, c.code) << c.texte;
        EXPECT_EQ(valeur, c.valeur) << c.texte;
        // A failure names the built-in and the argument's position.
        if (c.code) {
            EXPECT_TRUE(Message("ESSAI: argument 1 has the wrong type")) << c.texte;
        }
    }
}

TEST_F(CadreFonctionTest, OtherReaders)
{
    CValeur argument;
    // One text holds all four arguments; the frame splits it at the commas, and both quote styles
    // give strings.
    argument.SetValeur("1e3, \"abc\", 'c', X");
    CadreFonction cadre(m_ulvo->GetContexteLocal(), "ESSAI", &argument);
    ASSERT_EQ(cadre.Nombre(), 4);
    EXPECT_DOUBLE_EQ(cadre.Reel(0, 1), 1000.0);
    EXPECT_FLOAT_EQ(cadre.Float(0, 1), 1000.0f);
    EXPECT_EQ(cadre.Chaine(1, 2), "abc");
    EXPECT_EQ(cadre.Chaine(2, 3), "c");
    // A bare word is evaluated as an expression: the real variable X.
    ASSERT_EQ(Execute("X=1.5"), 0);
    // X was assigned after the frame was built, so this also shows that the word is evaluated when
    // it is read and not when the arguments are split.
    EXPECT_DOUBLE_EQ(cadre.Evalue(3, 4).GetReel(), 1.5);
}

TEST_F(CadreFonctionTest, CountChecksStopTheBlockAndMutedChannelsStaySilent)
{
    CValeur argument;
    argument.SetValeur("1,2,3");
    CadreFonction cadre(m_ulvo->GetContexteLocal(), "ESSAI", &argument);
    EXPECT_NO_THROW(cadre.Exige(3));
    EXPECT_NO_THROW(cadre.Exige(1, 3));
    // Runs the call and turns its outcome into a number: the code of the stop, or 0 when nothing
    // is thrown.
    auto code = [&](auto appel) {
        try {
            appel();
        } catch (const CArret& arret) {
            return arret.code;
        }
        return 0;
    };
    EXPECT_EQ(code([&] { cadre.Exige(2); }), ARRET_ERREUR);
    EXPECT_TRUE(Message("ESSAI: 2 argument(s) expected"));
    // Three arguments fall below the range of 4 to 5, and the message then names both bounds.
    EXPECT_EQ(code([&] { cadre.Exige(4, 5); }), ARRET_ERREUR);
    EXPECT_TRUE(Message("ESSAI: 4 to 5 arguments expected"));
    // The two failures above left messages, so the list must be emptied before silence can be
    // tested.
    m_lignes.clear();
    m_ulvo->GetDrapeaux().SetMuet(true);
    // Muting suppresses the message only: the same call still stops with the error code.
    EXPECT_EQ(code([&] { cadre.Exige(2); }), ARRET_ERREUR);
    EXPECT_TRUE(m_lignes.empty());
}

} // namespace
