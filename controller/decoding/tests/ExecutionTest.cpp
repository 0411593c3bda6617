#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/decoding/tests/CanalEssai.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "machine/records/Record.h"

using essai::CanalEssai;

namespace {

// Codes of the program tests: P calls a program, sequence numbers N, and counters.
const char* const kDefinitionAppels = "NFORMAT2=0,4\n"
                                      "SEQ=N,2\n"
                                      "DECLARE INT K,L\n"
                                      "DECLARE RIEN\n"
                                      "CODE,P=P,2,SCODE=1\n"
                                      "STARTSUBCODE:1\n"
                                      "1:CALL(\"sub.iso\",1,10,50,2)\n"
                                      "2:CALL(RIEN,1,10,99,1)\n"
                                      "3:CALL(RIEN,1,10,20,1)\n"
                                      "4:CALL(\"ret.iso\",1,10,40,3)\n"
                                      "5:CALL(\"absent.iso\",1,10,20,1)\n"
                                      "6:CALL(RIEN,1,RIEN,RIEN,1)\n"
                                      "ENDSUBCODE\n"
                                      "CODE,R=R,0,RETURN()\n"
                                      "CODE,E=E,0,K=1,DECODE(\"A5\"),K=K*10\n"
                                      "CODE,A=A,2,K=K+LASTV\n"
                                      "CODE,Q=Q,2,SCODE=2\n"
                                      "STARTSUBCODE:2\n"
                                      "7:NOOP()\n"
                                      "ENDSUBCODE\n"
                                      "CODE,J=J,2,JUMP(1,LASTV,1,0)\n"
                                      "CODE,U=U,2,PDECODE(\"Q5\")\n"
                                      "CODE,V=V,2,DECODE(\"Q5\")\n";

// The sub-programs: N10 to N50 add 1111; the second one returns at N30.
const char* const kSousProgramme = "N5 K=K+10000\nN10 K=K+1\nN20 K=K+10\nN30 K=K+100\nN50 K=K+1000\nN60 K=K+100000\n";
const char* const kRetour = "N10 K=K+1\nN20 K=K+10\nN30 R\nN40 K=K+100\n";

} // namespace

TEST(Execution, CallsRangesAndReturns)
{
    struct Cas {
        const char* nom;
        const char* programme;
        const char* k;
        int appels; // PROG_CALL records
    };
    const Cas cas[] = {
        // N10 to N50 twice, then the caller goes on after its CALL
        {"range run twice", "N1 P1 L=7\nN2 K=K*2\n", "4444", 1},
        // the current program itself: reaching the calling block ends the range
        {"self-call", "N10 K=K+1\nN20 K=K+10\nN30 P2\nN40 K=K+100\n", "122", 1},
        // a range that ends before the calling block
        {"self-call range", "N10 K=K+1\nN20 K=K+10\nN30 P3\nN40 K=K+100\n", "122", 1},
        // RETURN in the range with the count 3: the range runs three times
        {"RETURN restarts", "N1 P4\n", "33", 1},
        // DECODE inside a code action: the rest of the action list after the text's block
        // a text is no program file: no call records
        {"DECODE in an action", "N1 E\n", "60", 0},
        {"JUMP not found, report 0", "N1 J99 K=K+5\nN2 K=K+1\n", "6", 0},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(kDefinitionAppels);
        ASSERT_TRUE(canal.charge) << canal.Journal();
        canal.Ecrit("sub.iso", kSousProgramme);
        canal.Ecrit("ret.iso", kRetour);
        canal.Lance("main.iso", c.programme);
        EXPECT_EQ(canal.Valeur("K"), c.k) << c.nom << "\n" << canal.Journal();
        EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_FIN) << c.nom << "\n" << canal.Journal();
        EXPECT_EQ(canal.NombreRecords(NCConsult::PROG_CALL), c.appels) << c.nom;
        EXPECT_EQ(canal.NombreRecords(NCConsult::PROG_RET), c.appels) << c.nom;
        EXPECT_TRUE(canal.lignes.empty()) << c.nom << "\n" << canal.Journal();
    }
    // The statement after the CALL word ran once, after the return.
    CanalEssai canal(kDefinitionAppels);
    canal.Ecrit("sub.iso", kSousProgramme);
    canal.Lance("main.iso", "N1 P1 L=L+7\n");
    EXPECT_EQ(canal.Valeur("L"), "7");
}

TEST(Execution, FailedCallsAreReportedWithTheirLine)
{
    struct Cas {
        const char* nom;
        const char* programme;
        int statut;
        std::vector<const char*> messages;
    };
    const Cas cas[] = {
        {"missing program file", "N1 P5\nN2 K=K+1\n", ARRET_FIN, {"Program file not found: "}},
        // each call from an action list keeps its block open: the block levels run out first,
        // at the first block of the innermost call
        {"endless self-call",
         "N1 K=K+1\nN2 P6\n",
         ARRET_STOP,
         {"N1 / More than nine nested block levels", "main.iso, line 1"}},
        // a call written in the block itself leaves no block open: the local context's 20
        // instances run out
        {"endless self-call in a statement",
         "N1 K=K+1\nN2 CALL(RIEN,1,RIEN,RIEN,1)\n",
         ARRET_ERREUR,
         {"is already running 20 times", "main.iso, line 2"}},
        // a value error stops the channel as a reported error does
        {"division by zero", "N1 K=7/0\n", ARRET_ERREUR, {"main.iso, line 1"}},
        {"remainder by zero", "N1 K=7%0\n", ARRET_ERREUR, {"main.iso, line 1"}},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(kDefinitionAppels);
        canal.Lance("main.iso", c.programme);
        EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), c.statut) << c.nom << "\n" << canal.Journal();
        for (const char* m : c.messages) EXPECT_TRUE(canal.Message(m)) << c.nom << ": " << m << "\n" << canal.Journal();
        EXPECT_EQ(canal.ulvo->GetPile().GetProfondeurAppels(), 0) << c.nom;
        EXPECT_EQ(canal.ulvo->GetPile().GetNombreReprises(), 0) << c.nom;
    }
    // The missing file is passed over: the next block ran.
    CanalEssai canal(kDefinitionAppels);
    canal.Lance("main.iso", "N1 P5\nN2 K=K+1\n");
    EXPECT_EQ(canal.Valeur("K"), "1");
}

TEST(Execution, TheSequenceNumberAtTheStartOfAText)
{
    // SEQ=N with the integer format 2, with bracketed expressions, and without SEQ=.
    const std::string avecSeq = essai::kDefinitionIso;
    std::string sansSeq = avecSeq;
    sansSeq.erase(sansSeq.find("SEQ=N,2\n"), 8);
    const std::string crochets = avecSeq + "EXPR=\"[\",\"]\"\n";
    const struct {
        const std::string& definition;
        const char* texte;
        const char* valeur;
    } cas[] = {
        {avecSeq, "N20 G1 X5", "20"}, {avecSeq, "G1 X5", "NULL"}, {avecSeq, "X5 N20", "NULL"},
        {crochets, "N[2+3]", "5"},    {crochets, "N[2+", ""},     {sansSeq, "N20 G1", "NULL"},
    };
    for (const auto& c : cas) {
        CanalEssai canal(c.definition);
        ASSERT_TRUE(canal.charge);
        const CValeur v = canal.ulvo->LitNumeroSequence(c.texte);
        EXPECT_EQ(std::string(v.Formate().c_str()), c.valeur) << c.texte;
        EXPECT_EQ(canal.lignes.empty(), *c.valeur != 0) << c.texte << ": only a malformed number is reported";
    }
}

TEST(Execution, RecordingOfSubCodeErrorsFollowsTheProgramKind)
{
    // An undefined sub-code value reports message 19 in a DECODE text, not in a PDECODE one.
    for (const bool enregistre : {true, false}) {
        CanalEssai canal(kDefinitionAppels);
        canal.Lance("main.iso", enregistre ? "N1 V1\n" : "N1 U1\n");
        EXPECT_EQ(canal.Message("No sub-code action for Q with the value 5"), enregistre) << canal.Journal();
        EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_FIN) << canal.Journal();
    }
}

namespace {
int s_pompages = 0;
bool s_annule = false;
void Pompe() { ++s_pompages; }
bool Annulation() { return s_annule; }
} // namespace

TEST(Execution, MessagesArePumpedEveryHundredStepsAndACancelStops)
{
    CanalEssai canal(kDefinitionAppels);
    ServicesUlvo::ServicesApplication services;
    services.traiteMessages = Pompe;
    services.annulation = Annulation;
    ServicesUlvo::SetServicesApplication(services);
    std::string programme;
    for (int i = 0; i < 300; ++i) programme += "K=K+1\n";
    s_pompages = 0;
    s_annule = false;
    const int pas = canal.Lance("main.iso", programme, 100);
    EXPECT_EQ(pas, 100);
    EXPECT_EQ(s_pompages, 0); // the 100 steps so far
    EXPECT_TRUE(canal.ulvo->Pas());
    EXPECT_EQ(s_pompages, 1); // the 101st step pumps
    s_annule = true;
    int encore = 0;
    while (canal.ulvo->Pas()) ++encore;
    EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_STOP);
    EXPECT_LT(encore, 101);
    EXPECT_EQ(canal.ulvo->GetPile().GetProfondeurAppels(), 0);
    ServicesUlvo::SetServicesApplication(ServicesUlvo::ServicesApplication());
}

namespace {
struct Ligne {
    std::string texte;
    int ligne;
};
void RappelLigne(void* d, CUlvo*, const char* texte, int ligne)
{
    static_cast<std::vector<Ligne>*>(d)->push_back(Ligne{texte, ligne});
}
} // namespace

TEST(Execution, MainProgramLines)
{
    CanalEssai canal(kDefinitionAppels);
    canal.Ecrit("un.iso", "K=K+1\n");
    std::vector<Ligne> lignes;
    canal.ulvo->GetPile().SetRappelLigne(RappelLigne, nullptr, &lignes);
    CValeur nom;
    CProgram* p = canal.ulvo->ChargeProgramme(
        canal.Ecrit("main_0_0.apt", "NCTAPE/absent.iso\nPPRINT/Machine 1\nNCTAPE/un.iso\nPPRINT/fin\n").c_str(), nom);
    ASSERT_TRUE(p);
    p->m_principal = true;
    ASSERT_TRUE(canal.ulvo->DemarreProgramme(nom));
    while (canal.ulvo->Pas()) {}
    EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_FIN);
    // A PPRINT/ line gives a main-line record and the callback, a missing file is reported
    // and passed over, a found one runs.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[1].texte, "PPRINT/Machine 1");
    EXPECT_EQ(lignes[1].ligne, 1);
    EXPECT_EQ(lignes[3].ligne, 3);
    EXPECT_EQ(canal.NombreRecords(NCConsult::MAIN_LIGNE), 4);
    EXPECT_TRUE(canal.Message("Program file not found: ")) << canal.Journal();
    EXPECT_EQ(canal.Valeur("K"), "1");
    EXPECT_EQ(canal.NombreRecords(NCConsult::PROG_CALL), 1);
}

TEST(Execution, TheRunningMachineStartsAProgramWithItsMemoryFolder)
{
    CanalEssai canal(kDefinitionAppels);
    ASSERT_TRUE(canal.charge) << canal.Journal();
    const auto lance = NCMachineMove::GetFonctionsControleur().lanceProgramme;
    ASSERT_NE(lance, nullptr);
    CUlvo* u = canal.ulvo.get();
    // A missing file: nothing starts, the folder is still given.
    EXPECT_FALSE(lance(u, "M:\\memoire\\", (canal.Chemin() + "absent.iso").c_str()));
    ASSERT_TRUE(u->GetPile().GetDossierProgrammes(0).IsChaine());
    EXPECT_STREQ(u->GetPile().GetDossierProgrammes(0).GetChaine(), "M:\\memoire\\");
    EXPECT_FALSE(u->GetDrapeaux().IsEnregistrement());
    // No memory folder: the value is cleared; the program is started and runs to its end.
    const std::string programme = canal.Ecrit("main.iso", "N1 K=K+3\nN2 K=K*2\n");
    ASSERT_TRUE(lance(u, "", programme.c_str())) << canal.Journal();
    EXPECT_FALSE(u->GetPile().GetDossierProgrammes(0).IsDefinie());
    EXPECT_TRUE(u->GetDrapeaux().IsEnregistrement());
    EXPECT_FALSE(u->Recharge()); // no variable rebuild while a program runs
    int pas = 0;
    while (pas < 100 && u->Pas()) ++pas;
    EXPECT_EQ(canal.Valeur("K"), "6") << canal.Journal();
    EXPECT_EQ(u->GetPile().GetStatutArret(), ARRET_FIN);
}
