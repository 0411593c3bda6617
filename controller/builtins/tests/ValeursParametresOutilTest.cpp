// Tool parameters by code: the general, milling and turning lists.
#include "controller/builtins/ValeursParametresOutil.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutil3T.h"
#include "tools/kinds/NCOutilTourNCotes.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// An assembly holding a new tool of the type, prepared by the function.
std::unique_ptr<NCOutilLibElement> Assemblage(int type, const std::function<void(NCOutil&)>& prepare = {})
{
    auto e = std::make_unique<NCOutilLibElement>();
    NCOutil* outil = CreeOutil(type, NCOutil::ROLE_Outil);
    if (prepare) prepare(*outil);
    e->SetOutil(outil);
    return e;
}

// An undefined value gives NULL without quotes, while a string keeps the quotes of its literal, so
// a tool whose text was NULL could not pass for one with no value.
std::string Texte(const CValeur& v) { return v.IsDefinie() ? std::string(v.FormateLitteral().c_str()) : "NULL"; }

typedef CValeur (*Liste)(const NCOutilLibElement&, int);

TEST(ValeursParametresOutil, ByListAndCode)
{
    auto fraise = [](NCOutil& o) {
        o.SetNum(12);
        o.SetPot(3);
        o.SetReference("F10");
        // The cast is unchecked: this function may only prepare rows whose type makes a milling
        // tool, here type 1. The next two are tied in the same way to types 8 and 15.
        static_cast<NCOutilFraisage&>(o).SetDimensions(100, 30, 5);
    };
    auto trois = [](NCOutil& o) { static_cast<NCOutil3T&>(o).SetParametres(40, 6, 1, 1.5f, 0); };
    // The inverse view changes the sign of turning code 4: the table expects 3 without it and -3
    // with it.
    auto inverse = [](NCOutil& o) { static_cast<NCOutilTournage&>(o).SetVueInverse(true); };
    struct Cas {
        int type;
        std::function<void(NCOutil&)> prepare;
        Liste liste;
        int code;
        const char* attendu;
    };
    // The expected texts check the kind of value as well as its amount: integers are bare, reals
    // carry decimals, strings are quoted. A list asked about a tool of the other family answers
    // NULL, as for type 1 in the turning list and type 15 in the milling list.
    const Cas cas[] = {
        {1, fraise, ValeurParametreOutil, 1, "1"},
        {2, nullptr, ValeurParametreOutil, 2, "\"FRAISE_FORET\""},
        {1, fraise, ValeurParametreOutil, 3, "3"},
        {1, fraise, ValeurParametreOutil, 4, "12"},
        {1, fraise, ValeurParametreOutil, 5, "\"F10\""},
        {1, fraise, ValeurParametreOutil, 14, "NULL"},
        {1, fraise, ValeurParametreFraisage, 1, "10.0000"},
        {1, fraise, ValeurParametreFraisage, 3, "0.00000"},
        {1, fraise, ValeurParametreFraisage, 4, "30.0000"},
        {1, fraise, ValeurParametreFraisage, 10, "0.00000"},
        {8, trois, ValeurParametreFraisage, 3, "1.50000"},
        {8, trois, ValeurParametreFraisage, 2, "1.00000"},
        {1, fraise, ValeurParametreTournage, 1, "NULL"},
        {15, nullptr, ValeurParametreFraisage, 1, "NULL"},
        {15, nullptr, ValeurParametreTournage, 5, "120.000"},
        {15, inverse, ValeurParametreTournage, 4, "-3.00000"},
        {15, nullptr, ValeurParametreTournage, 4, "3.00000"},
        {15, nullptr, ValeurParametreTournage, 6, "0"},
        {16, nullptr, ValeurParametreTournage, 5, "0.00000"},
    };
    for (const Cas& c : cas) {
        auto e = Assemblage(c.type, c.prepare);
        EXPECT_EQ(Texte(c.liste(*e, c.code)), c.attendu) << "type " << c.type << " code " << c.code;
    }
}

TEST(ValeursParametresOutil, ToleranceKinds)
{
    // Each pair is the kind set on the tool, then the integer read back: 0, 1 and 2 come back one
    // higher, and 5 comes back as 0.
    const std::pair<int, int> kinds[] = {{0, 1}, {1, 2}, {2, 3}, {5, 0}};
    for (auto [kind, valeur] : kinds) {
        auto e = Assemblage(1, [kind](NCOutil& o) { o.SetTypeTolerance(kind); });
        EXPECT_EQ(ValeurParametreOutil(*e, 9).GetEntier(), valeur) << kind;
    }
}

TEST(ValeursParametresOutil, ProfileCuttersNameTheirFile)
{
    // Type 10 answers code 10 with a string, where the type 1 row above gets the real 0 for the
    // same code.
    auto profil = Assemblage(10, [](NCOutil& o) { o.SetNomFichierExterne("profil.ncp"); });
    const CValeur v = ValeurParametreFraisage(*profil, 10);
    ASSERT_TRUE(v.IsChaine());
    EXPECT_STREQ(v.GetChaine(), "profil.ncp");
}

TEST(ValeursParametresOutil, NoCuttingToolAnswersZero)
{
    // Without a tool the answer is a real zero, not the NULL given for a parameter that the tool
    // lacks.
    NCOutilLibElement vide;
    for (Liste l : {ValeurParametreOutil, ValeurParametreFraisage, ValeurParametreTournage})
        EXPECT_EQ(Texte(l(vide, 1)), "0.00000");
}

} // namespace
