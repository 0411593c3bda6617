/*
 * Checks the table of built-in functions, its sorted copy and the way a call in a macro line
 * reaches its handler. Controleur loads a definition whose macro T holds the lines under test,
 * runs T and then reads back variables and logged messages. Compte stands in as a handler that
 * answers with what it was given, so a test can see the code, the argument count and the first
 * value in one string. Handlers are installed outside any controller, while renamed functions
 * belong to one controller's own copy of the table.
 */
#include "controller/macros/FonctionInterne.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "controller/expressions/DecoupeArguments.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using Lignes = std::vector<std::string>;

// d is the Lignes given to SetJournal, handed back as a plain pointer, so the cast holds for that
// type alone. The text is copied, so t need not outlive the call.
void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

TEST(FonctionInterne, TheTableHoldsEveryNameAndCode)
{
    ASSERT_EQ(GetNombreFonctionsInternes(), 217);
    const FonctionInterne* t = GetTableFonctionsInternes();
    int valeurs = 0;
    std::set<int> codes;
    for (int i = 0; i < 217; ++i) {
        // The field is added up over the whole table, so a new entry with a non-zero valeur
        // changes the 119 below as well as the 217.
        valeurs += t[i].valeur;
        codes.insert(t[i].code);
        EXPECT_GE(t[i].code, 1);
        EXPECT_LE(t[i].code, 238);
    }
    EXPECT_EQ(valeurs, 119);
    EXPECT_EQ(codes.count(30), 0u);
    EXPECT_EQ(codes.count(80), 0u);
    EXPECT_STREQ(t[0].nom, "DEFINED");
    EXPECT_STREQ(t[216].nom, "GetVarDim");
    EXPECT_EQ(t[216].code, 238);
}

TEST(FonctionInterne, TheSortedCopyFindsNamesWhateverTheirCase)
{
    const TableFonctionsInternes& table = TableFonctionsInternes::Instance();
    ASSERT_EQ(table.GetNombre(), 217);
    struct Cas {
        const char* nom;
        int code;
    };
    const Cas cas[] = {
        {"sqrt", 4},           {"SQRT", 4},    {"NextIso", 81}, {"NEXTI", 51}, {"getmachineaxispositionid", 171},
        {"GetOutilHead", 149}, {"ATAN2", 174}, {"ATAN", 20}};
    for (const Cas& c : cas) {
        const FonctionInterne* f = table.Cherche(c.nom);
        ASSERT_NE(f, nullptr) << c.nom;
        EXPECT_EQ(f->code, c.code) << c.nom;
    }
    // Part of a name is no match: NEXTI and NEXTISO both begin with NEXT, yet the lookup gives
    // null.
    EXPECT_EQ(table.Cherche("NEXT"), nullptr);
    // Within a first letter a longer name comes before the names that begin it.
    const FonctionInterne* e = table.Entrees();
    // Premiere and Nombre give the stretch of entries that share a first letter. The order inside
    // it matters to a scan that compares names with the start of a text: NEXTI, if it came first,
    // would also fit "NEXTISO".
    const int debut = table.Premiere('N');
    int nextiso = -1, nexti = -1;
    for (int i = debut; i < debut + table.Nombre('N'); ++i) {
        EXPECT_EQ(e[i].nom[0], 'N');
        // strcmp minds case, so these lines also need the sorted copy to hold its names in
        // capitals.
        if (!std::strcmp(e[i].nom, "NEXTISO")) nextiso = i;
        if (!std::strcmp(e[i].nom, "NEXTI")) nexti = i;
    }
    EXPECT_LT(nextiso, nexti);
}

// A controller whose macro T holds the lines given.
struct Controleur {
    explicit Controleur(const std::string& corps)
    {
        const std::string lvo =
            dossier.Fichier("control.lvo", "NFORMAT3=0,4\nDECLARE A,B\nMACRO=T\n" + corps + "\nENDMACRO\n");
        // The journal is connected before the load and emptied after it, so lignes[0] is later the
        // first message of the run itself.
        ulvo.SetJournal(Journal, &lignes);
        charge = ulvo.LitDefinition(lvo.c_str(), "essai");
        lignes.clear();
    }
    // False covers a missing macro, a call that returns false and a stop that leaves Appelle as an
    // exception.
    bool Lance()
    {
        CMacro* t = ulvo.TrouveMacroNom("T");
        try {
            return t && t->Appelle();
        } catch (const CArret&) {
            return false;
        }
    }
    std::string Valeur(const char* nom)
    {
        // The lookup takes a writable char*, so it gets a copy of the name. A negative result
        // means no such variable and gives "?", which differs from the "NULL" of a variable
        // without a value.
        std::string texte = nom;
        char* reste = nullptr;
        CValeur* e = nullptr;
        if (ulvo.GetContexteLocal()->TrouveVariable(texte.data(), &reste, &e) < 0) return "?";
        return e->Formate().c_str();
    }
    DossierTemporaire dossier;
    CUlvo ulvo{nullptr, 0};
    Lignes lignes;
    bool charge = false;
};

// A handler that answers its argument count and the text of its first value.
void Compte(CMacro*, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    CValeur valeurs[10];
    // At most 10 values are cut out, the size of the array: the call with 12 arguments below
    // answers "4:10:1", which is code 4, count 10, first value 1.
    const int n = DecoupeArguments(argument, valeurs, 10);
    const std::string texte =
        std::to_string(f.code) + ":" + std::to_string(n) + ":" + (n ? valeurs[0].Formate().c_str() : "");
    resultat->SetValeur(texte.c_str());
}

TEST(FonctionInterne, CodesAreDispatchedToTheirHandlers)
{
    EXPECT_FALSE(InstalleFonctionInterne(9, Compte)); // MRETURN belongs to the dispatcher
    // 238 is the highest code in the table, so 239 belongs to no function.
    EXPECT_FALSE(InstalleFonctionInterne(239, Compte));
    ASSERT_TRUE(InstalleFonctionInterne(4, Compte));
    {
        Controleur u("A=sqrt(1,2,3,4,5,6,7,8,9,10,11,12)\nB=SQRT 9");
        ASSERT_TRUE(u.charge);
        EXPECT_TRUE(u.Lance()) << (u.lignes.empty() ? "" : u.lignes[0]);
        EXPECT_EQ(u.Valeur("A"), "4:10:1");
        EXPECT_EQ(u.Valeur("B"), "4:1:9");
    }
    {
        // A controller's copy may rename a built-in for itself alone.
        Controleur renomme("A=RACINE(4)\nB=SQRT(4)");
        Controleur autre("A=SQRT(4)");
        // The renaming comes after the load and still takes effect, so names are looked up when a
        // line runs. RACINE(4) sets A; SQRT is then unknown to this controller and the run stops
        // before B is set.
        ASSERT_TRUE(renomme.ulvo.GetFonctionsInternes().Renomme("sqrt", "Racine"));
        EXPECT_FALSE(renomme.ulvo.GetFonctionsInternes().Renomme("ABSENT", "X"));
        EXPECT_FALSE(renomme.Lance());
        EXPECT_EQ(renomme.Valeur("A"), "4:1:4");
        EXPECT_EQ(renomme.Valeur("B"), "NULL");
        EXPECT_TRUE(autre.Lance());
        EXPECT_EQ(autre.Valeur("A"), "4:1:4");
    }
    // A null handler removes the installed one, and the next call of SQRT fails with a message
    // instead of a value.
    InstalleFonctionInterne(4, nullptr);
    Controleur u("A=SQRT(4)");
    EXPECT_FALSE(u.Lance());
    ASSERT_FALSE(u.lignes.empty());
    EXPECT_EQ(u.lignes[0], "SQRT: this function is not available");
}

TEST(FonctionInterne, HandlersOfTheDispatcher)
{
    // A null nom or message means that this part is not checked. In the ENDPRG case the run ends
    // early, so A keeps 1 and the line A=2 is not reached.
    struct Cas {
        const char* corps;
        bool lance;
        const char* nom;
        const char* valeur;
        const char* message;
    };
    const Cas cas[] = {
        {"SETFORMAT(3,4,7)\nA=GETFORMAT(3,4)", true, "A", "7", nullptr},
        {"SETFORMAT(3,1)", false, nullptr, nullptr, "SETFORMAT: 3 argument(s) expected"},
        {"SETFORMAT(0,1,7)", false, nullptr, nullptr, "SETFORMAT: bad format or property number"},
        {"A=GETFORMAT(5000,1)", false, nullptr, nullptr, "GETFORMAT: bad format or property number"},
        {"MDECODE(\"A=4\")", true, "A", "4", nullptr},
        {"MDECODE(\"A=\")", false, nullptr, nullptr, nullptr},
        {"A=1\nNOOP()\nSTOP()\nMENU()\nDEBUG()\nB=2", true, "B", "2", nullptr},
        {"A=1\nENDPRG()\nA=2", false, "A", "1", nullptr},
        {"MACINFO_obsolette()", false, nullptr, nullptr, "MACINFO is no longer available"},
        {"AddInfo(1)", false, nullptr, nullptr, "ADDINFO: this function is not available"},
        {"DECLARE(\"INT Q=5\")\nA=Q", true, "A", "5", nullptr},
        {"DECLARE(1,2)", false, nullptr, nullptr, "DECLARE: 1 argument(s) expected"},
    };
    for (const Cas& c : cas) {
        // A controller is built for each case, so variables and formats set by one case do not
        // reach the next.
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        EXPECT_EQ(u.Lance(), c.lance) << c.corps << " " << (u.lignes.empty() ? "" : u.lignes[0]);
        if (c.nom) {
            EXPECT_EQ(u.Valeur(c.nom), c.valeur) << c.corps;
        }
        if (c.message) {
            ASSERT_FALSE(u.lignes.empty()) << c.corps;
            EXPECT_EQ(u.lignes[0], c.message) << c.corps;
        }
    }
}

TEST(FonctionInterne, MreturnKeepsThePreviousValueWithoutArgument)
{
    Controleur u("MRETURN(5)");
    ASSERT_TRUE(u.Lance());
    CMacro* t = u.ulvo.TrouveMacroNom("T");
    EXPECT_EQ(t->GetValeurRetour().GetEntier(), 5);
    // A second body that returns with empty brackets: the definition keeps 5.
    CValeur argument;
    argument.SetValeur("");
    FonctionInterne mreturn = *TableFonctionsInternes::Instance().Cherche("MRETURN");
    // MRETURN ends a body by throwing CArret, visible here because the function is called directly
    // and not through Lance.
    EXPECT_THROW(t->ExecuteFonction(&mreturn, &argument, nullptr, nullptr), CArret);
    EXPECT_EQ(t->GetValeurRetour().GetEntier(), 5);
}

} // namespace
