// The tool change: the records it makes, the head and channel it changes, the correctors it
// applies, and the tools it cannot find.
#include "controller/builtins/ChangementOutil.h"
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsModaux.h"
#include "machine/values/NCCorrector.h"

namespace {

using namespace NCConsult;

class ChangementOutil : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        Outils();
    }
    NCAttributHead& Tete(int i) { return *m_ulvo->GetEtatMachine()->GetTetes().Element(UINT(i)); }
};

TEST_F(ChangementOutil, ToolFoundInALibraryIsMountedAndRecorded)
{
    ASSERT_EQ(Execute("TOOL=12"), 0);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    ASSERT_EQ(Nombre(CHG_TOOL, avant), 1);
    auto* r = Dernier<RecordChgTool>(CHG_TOOL);
    EXPECT_EQ(r->m_bPresent, 1);
    EXPECT_EQ(r->m_nPorteOutil, 0); // the library is the plan's first element
    EXPECT_EQ(r->m_nOutil, 0);      // the first assembly across the libraries
    EXPECT_EQ(r->m_pOutil, m_fraise);
    EXPECT_EQ(r->m_nTete, 0);
    EXPECT_EQ(Tete(0).GetOutil(), m_fraise);
    EXPECT_EQ(m_canal->m_pOutil, m_fraise);
    // The drill is the second assembly.
    ASSERT_EQ(Execute("TOOL=7"), 0);
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_EQ(Dernier<RecordChgTool>(CHG_TOOL)->m_nOutil, 1);
    EXPECT_TRUE(m_lignes.empty());
}

TEST_F(ChangementOutil, MissingToolIsReportedListedAndUnmounts)
{
    ASSERT_EQ(Execute("TOOL=12"), 0);
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    ASSERT_EQ(Execute("TOOL=99"), 0);
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    auto* r = Dernier<RecordChgTool>(CHG_TOOL);
    EXPECT_EQ(r->m_bPresent, 0);
    EXPECT_EQ(r->m_pOutil, nullptr);
    EXPECT_EQ(Tete(0).GetOutil(), nullptr);
    EXPECT_EQ(m_canal->m_pOutil, nullptr);
    EXPECT_TRUE(Message("99"));
    NCListeTabFixe<int>& manquants = m_machine.GetStatistique(0)->m_outils;
    ASSERT_EQ(manquants.GetNombre(), 1u);
    EXPECT_EQ(*manquants.Element(0), 99);
    // Number 0 is no tool: not reported.
    m_lignes.clear();
    ASSERT_EQ(Execute("TOOL=0"), 0);
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_TRUE(m_lignes.empty());
    EXPECT_EQ(manquants.GetNombre(), 1u);
}

TEST_F(ChangementOutil, ToolOfTheCurrentHead)
{
    ASSERT_EQ(Execute("TOOL=5"), 0);
    ASSERT_EQ(Execute("TOOLCHG(\"cur_head\")"), 0);
    EXPECT_EQ(Valeur("TOOL"), "0");
    EXPECT_EQ(Tete(0).GetOutil(), nullptr);
    EXPECT_TRUE(m_lignes.empty());
    // A tool put on the head by SetToolHead is taken as it is.
    ASSERT_EQ(Execute("SetToolHead(1,7)"), 0);
    ASSERT_EQ(Execute("TOOLCHG(\"cur_head\")"), 0);
    EXPECT_EQ(Valeur("TOOL"), "7");
    EXPECT_EQ(m_canal->m_pOutil, m_foret);
    EXPECT_EQ(Dernier<RecordChgTool>(CHG_TOOL)->m_nOutil, 1);
    // Any other single argument is reported and changes nothing.
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG(3)"), 0);
    EXPECT_EQ(Nombre(CHG_TOOL, avant), 0);
    EXPECT_TRUE(Message("cur_head"));
}

TEST_F(ChangementOutil, ASecondHeadGetsItsOwnRecord)
{
    ASSERT_EQ(Execute("TOOL=12"), 0);
    UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_EQ(Nombre(CHG_TOOL, avant), 1);
    m_canal->m_nTete = 1;
    avant = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_EQ(Nombre(CHG_TOOL, avant), 2);
    EXPECT_EQ(Dernier<RecordChgTool>(CHG_TOOL)->m_nTete, 1);
    EXPECT_EQ(Tete(1).GetOutil(), nullptr); // only the current head is mounted
}

TEST_F(ChangementOutil, PendingCorrectorsAreAppliedAndRecorded)
{
    NCCorrector c;
    c.m_outil.SetValeur(12);
    c.m_outil.SetValide();
    c.m_correcteur.SetValeur(5);
    c.m_correcteur.SetValide();
    c.m_valeurs[2].SetValeur(150); // LZ
    c.m_valeurs[2].SetValide();
    c.m_valeurs[6].SetValeur(-0.5f); // LZ wear
    c.m_valeurs[6].SetValide();
    c.m_valeurs[3].SetValeur(4.9f); // radius
    c.m_valeurs[3].SetValide();
    m_ulvo->ChargeCorrecteur(c);
    ASSERT_EQ(Execute("TOOL=12"), 0);
    ASSERT_EQ(Execute("NCOR[3]=5"), 0);
    ASSERT_EQ(Execute("NCOR[4]=5"), 0);
    ASSERT_EQ(Execute("TCOR=10"), 0);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_EQ(Valeur("NCOR[1]"), "5");
    EXPECT_EQ(Valeur("NCOR[2]"), "5");
    EXPECT_EQ(Valeur("NCOR[3]"), "NULL");
    EXPECT_EQ(Valeur("NCOR[4]"), "NULL");
    EXPECT_EQ(Types(avant), (std::vector<int>{CHG_TOOL, CORR_LONGUEUR, CUTCOM}));
    const NCCorrLongueur& l = Dernier<RecordCorrLongueur>(CORR_LONGUEUR)->m_corr;
    EXPECT_EQ(l.m_nNumero, 5);
    EXPECT_FLOAT_EQ(l.m_th.z, 149.5f); // the corrector replaces the gauge's Z, its wear is added
    EXPECT_FLOAT_EQ(l.m_th.x, m_fraise->GetCorrectionLongueur().x);
    const NCCompRayon& r = Dernier<RecordCutcom>(CUTCOM)->m_compRayon;
    EXPECT_EQ(r.m_nType, 10);
    EXPECT_EQ(r.m_nNumero, 5);
    EXPECT_FLOAT_EQ(r.m_fValeur, 4.9f);
    // Without a corrector value the assembly's radius serves.
    ASSERT_EQ(Execute("NCOR[2]=6"), 0);
    EXPECT_FLOAT_EQ(m_canal->m_compRayon.m_fValeur, 5.0f);
    // The same tool change again changes no correction: only CHG_TOOL.
    const UINT apres = m_records->GetNombre();
    ASSERT_EQ(Execute("TOOLCHG()"), 0);
    EXPECT_EQ(Types(apres), (std::vector<int>{CHG_TOOL}));
}

TEST_F(ChangementOutil, LengthCorrectionWithoutCorrectorNumber)
{
    ASSERT_EQ(Execute("NCOR[1]=5"), 0);
    ASSERT_EQ(Execute("NCOR[1]=NULL"), 0);
    const NCCorrLongueur& l = *m_canal->m_pCorrLongueur;
    EXPECT_EQ(l.m_nNumero, 0);
    EXPECT_EQ(l.m_bMemesVecteurs, 1);
    EXPECT_FLOAT_EQ(l.m_th.z, 0.0f);
}

TEST_F(ChangementOutil, ToolExistsByNumberOrNameAndHeadChange)
{
    for (const char* i : {"A=TOOLEXIST(0,12)", "B=TOOLEXIST(1,\"foret-8\")", "N=TOOLEXIST(0,13)"})
        ASSERT_EQ(Execute(i), 0) << i;
    EXPECT_EQ(Valeur("A"), "1");
    EXPECT_EQ(Valeur("B"), "1");
    EXPECT_EQ(Valeur("N"), "0");
    EXPECT_EQ(Execute("A=TOOLEXIST(0)"), 3);
    EXPECT_EQ(Execute("HEADCHG(\"x\")"), 0);
    EXPECT_TRUE(Message("opt==0 ou 1"));
    // TOFRAME and SAVTOOL do nothing.
    const UINT avant = m_records->GetNombre();
    EXPECT_EQ(Execute("TOFRAME(1,2)"), 0);
    EXPECT_EQ(Execute("SAVTOOL()"), 0);
    EXPECT_EQ(m_records->GetNombre(), avant);
}

// The channel's plan position is the main-program line it stands on: at the machine's line of
// [initialisation, stock, L0, machine, L1] the look-ups see L0 only; past L1 they see both.
TEST_F(ChangementOutil, LookUpsSeeOnlyTheLibrariesBeforeTheChannelsPlanPosition)
{
    NCGamme gamme;
    for (int type : {NCGammeElement::TYPE_INITIALISATION, NCGammeElement::TYPE_BRUT})
        gamme.AjouteElement(gamme.CreerElement(type));
    NCGammeElement* l0 = gamme.CreerElement(NCGammeElement::TYPE_OUTIL_LIB);
    gamme.AjouteElement(l0);
    gamme.AjouteElement(gamme.CreerElement(NCGammeElement::TYPE_MACHINE));
    NCGammeElement* l1 = gamme.CreerElement(NCGammeElement::TYPE_OUTIL_LIB);
    gamme.AjouteElement(l1);
    gamme.NumeroteElements();
    for (auto [lib, numero] : {std::pair{l0, 12}, std::pair{l0, 7}, std::pair{l1, 30}}) {
        NCOutil* outil = CreeOutil(1, NCOutil::ROLE_Outil);
        outil->SetNum(unsigned(numero));
        lib->GetOutilLib()->AjouteOutil(outil);
    }
    SetGammeCourante(&gamme);
    struct Cas {
        int ligne; // 1-based main-program line
        const char* attendu;
    } cas[] = {{4, "1 0 2"}, {6, "1 1 3"}};
    for (const Cas& c : cas) {
        m_ulvo->EntreLignePrincipale(c.ligne);
        for (const char* i : {"A=TOOLEXIST(0,12)", "B=TOOLEXIST(0,30)", "N=GetNbTool()"}) ASSERT_EQ(Execute(i), 0) << i;
        EXPECT_EQ(Valeur("A") + " " + Valeur("B") + " " + Valeur("N"), c.attendu) << c.ligne;
    }
    SetGammeCourante(&m_gamme);
}

} // namespace
