// The system variables: the checks of their writes, their effects on the channel and the
// values read from it.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/state/NCEtatCanal.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

using VariablesSysteme = EnvironnementBuiltins;

// Each case: statements run in order, the stop code of the last one, then the expected
// values. Refused writes keep the old value.
TEST_F(VariablesSysteme, WritesAreCheckedAndConverted)
{
    struct Cas {
        std::vector<const char*> instructions;
        int code;
        std::vector<std::pair<const char*, const char*>> valeurs;
    };
    const Cas cas[] = {
        {{"INTERP=6", "INTERP=5"}, 3, {{"INTERP", "6"}}},
        {{"INTERP=6", "INTERP=6.0"}, 0x10000, {{"INTERP", "6"}}},
        {{"CPOLY[2,2]=4", "INTERP=23"}, 0, {{"INTERP", "23"}, {"DPOLY", "1.00000"}, {"CPOLY[2,2]", "NULL"}}},
        {{"INTERP=28"}, 0, {{"INTERP", "28"}}},
        {{"UNITS=22", "FEEDMODE=25"}, 0, {{"FEEDMODE", "20"}}},
        {{"UNITS=21", "FEEDMODE=26"}, 0, {{"FEEDMODE", "13"}}},
        {{"UNITS=22", "FEEDMODE=26"}, 0, {{"FEEDMODE", "19"}}},
        {{"FEEDMODE=14", "FEEDMODE=16"}, 3, {{"FEEDMODE", "14"}}},
        {{"MODE[1]=3"}, 0, {{"MODE[3]", "3"}, {"MODE[7]", "3"}, {"MODE[8]", "NULL"}}},
        {{"MODE[1]=3", "MODE[3]=2"}, 0, {{"MODE[3]", "2"}, {"MODE[4]", "3"}}},
        {{"MODE[2]=2"}, 0, {{"MODE[8]", "2"}, {"MODE[10]", "2"}, {"MODE[7]", "NULL"}}},
        {{"MODE[1]=4"}, 3, {{"MODE[1]", "NULL"}}},
        {{"TCOR=10", "TCOR=9"}, 3, {{"TCOR", "10"}}},
        {{"TCOR=10", "TCOR=NULL"}, 0, {{"TCOR", "NULL"}}},
        {{"TCOR_MODE=29", "TCOR_MODE=30"}, 0, {{"TCOR_MODE", "30"}}},
        {{"CIRPLAN=19"}, 3, {{"CIRPLAN", "NULL"}}},
        {{"TLAXIS=4"}, 3, {{"TLAXIS", "NULL"}}},
        {{"SENS[1]=2", "SENS[1]=0"}, 3, {{"SENS[1]", "2"}}},
        {{"MPOS[1]=5"}, 0, {{"MPOS[1]", "0.00000"}}},
        {{"_MU=4"}, 0, {{"_MU", "1"}}},
        {{"RAPID=2"}, 3, {{"RAPID", "NULL"}}},
        {{"RAPID=1", "RAPID=1.0"}, 0x10000, {{"RAPID", "1"}}},
        {{"UNITS=22", "UNITS=23"}, 3, {{"UNITS", "22"}}},
        {{"UNITS=21", "UNITS=NULL"}, 3, {{"UNITS", "21"}}},
    };
    for (const Cas& c : cas) {
        // A fresh set of system variables for each case.
        m_ulvo->CreeVariablesSysteme();
        m_lignes.clear();
        int code = 0;
        for (const char* i : c.instructions) code = Execute(i);
        EXPECT_EQ(code, c.code) << c.instructions.back();
        for (const auto& [nom, valeur] : c.valeurs)
            EXPECT_EQ(Valeur(nom), valeur) << c.instructions.back() << " " << nom;
    }
}

// The built-ins off the controller's read and write lists take the plain paths: read as
// they are stored, written by storing the value alone. A case that LitVariableSysteme or
// EcritVariableSysteme gains for one of them is caught here until the list names it.
TEST_F(VariablesSysteme, BuiltinsOffTheListsAreReadAndWrittenAsStored)
{
    int lues = 0, ecrites = 0;
    for (int id = 1; id <= VS_TABLE; ++id) {
        CMacroVar* v = m_ulvo->GetDefinition().VarSysteme(id);
        CValeur* e = v ? v->GetElement(0) : nullptr;
        if (!e) continue;
        const std::string nom = v->GetTexteNomComplet();
        CValeur valeur;
        if (e->GetTypeDeclare() == VALEUR::TYPE_STRING)
            valeur.SetValeur("ESSAI");
        else
            valeur.SetValeur(3);
        if (!CUlvo::IsLueParControleur(id)) {
            e->Libere();
            e->SetValeur(valeur);
            const CString avant = e->FormateLitteral();
            m_ulvo->LitVariableSysteme(id, 0, e);
            EXPECT_EQ(e->FormateLitteral(), avant) << nom;
            ++lues;
        }
        if (!CUlvo::IsEcriturePropre(id)) {
            e->Libere();
            const UINT records = m_records->GetNombre();
            m_lignes.clear();
            m_ulvo->EcritVariableSysteme(id, 0, e, valeur, nom.c_str());
            EXPECT_EQ(e->FormateLitteral(), valeur.FormateLitteral()) << nom;
            EXPECT_EQ(m_records->GetNombre(), records) << nom;
            EXPECT_TRUE(m_lignes.empty()) << nom << ": " << (m_lignes.empty() ? "" : m_lignes[0]);
            ++ecrites;
        }
    }
    // Most built-ins are on neither list.
    EXPECT_GT(lues, 50);
    EXPECT_GT(ecrites, 30);
}

TEST_F(VariablesSysteme, RefusalsAreReportedWithTheVariable)
{
    EXPECT_EQ(Execute("INTERP=5"), 3);
    EXPECT_TRUE(Message("INTERP")) << (m_lignes.empty() ? "" : m_lignes[0]);
    m_lignes.clear();
    m_ulvo->GetDrapeaux().SetMuet(true);
    EXPECT_EQ(Execute("INTERP=5"), 3); // muted: nothing is reported, the write still fails
    EXPECT_TRUE(m_lignes.empty());
}

TEST_F(VariablesSysteme, UndefinedCompensationMeansNone)
{
    ASSERT_EQ(Execute("TCOR=11"), 0);
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 11);
    ASSERT_EQ(Execute("TCOR=NULL"), 0);
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 9);
    ASSERT_EQ(Execute("TCOR=12"), 0); // space compensation: mode 12, left
    EXPECT_EQ(m_canal->m_compRayon.m_nMode, 12);
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 10);
    // Outside recording the write changes nothing, and a recomputation (here by the
    // circular plane's mirror check) gives no compensation.
    m_ulvo->GetDrapeaux().SetEnregistrement(false);
    ASSERT_EQ(Execute("TCOR=11"), 0);
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 10);
    ASSERT_EQ(Execute("CIRPLAN=16"), 0);
    EXPECT_EQ(m_canal->m_compRayon.m_nType, 9);
}

TEST_F(VariablesSysteme, ToolParametersWithoutAToolAnswerZero)
{
    ASSERT_EQ(Execute("X=TOOLDEF[1]"), 0);
    EXPECT_EQ(Valeur("X"), "0.00000");
    EXPECT_EQ(m_lignes.size(), 1u);
    // An assembly without its cutting tool is no tool either.
    Outils();
    NCOutilLibElement vide;
    m_canal->m_pOutil = &vide;
    ASSERT_EQ(Execute("X=TOOLDEF_FR[1]"), 0);
    EXPECT_EQ(Valeur("X"), "0.00000");
    EXPECT_EQ(m_lignes.size(), 2u);
    m_canal->m_pOutil = m_fraise;
    ASSERT_EQ(Execute("X=TOOLDEF_FR[1]"), 0);
    EXPECT_EQ(Valeur("X"), "10.0000");
    ASSERT_EQ(Execute("A=TOOLDEF[4]"), 0);
    EXPECT_EQ(Valeur("A"), "12");
    ASSERT_EQ(Execute("S=TOOLDEF_TR[1]"), 0);
    EXPECT_EQ(Valeur("S"), "NULL");
    EXPECT_EQ(m_lignes.size(), 2u);
}

TEST_F(VariablesSysteme, ValuesReadFromTheChannel)
{
    m_ulvo->GetEtatModal().SetMpos(0, 12.5);
    m_ulvo->SetProgrammeBloc(2, true);
    m_canal->m_pCorrLongueur->m_v3 = NCVecteur3D(1, 2, 3);
    m_canal->m_compRayon.m_fValeur = 4;
    EXPECT_EQ(Valeur("MPOS[1]"), "12.5000");
    EXPECT_EQ(Valeur("TOUCHED[3]"), "1");
    EXPECT_EQ(Valeur("TOUCHED[2]"), "0");
    EXPECT_EQ(Valeur("TOOLDIM[3]"), "3.00000");
    EXPECT_EQ(Valeur("TOOLDIM[4]"), "4.00000");
    EXPECT_EQ(Valeur("_MU"), "1");
    EXPECT_EQ(Valeur("MOTOR"), "NULL");
    ASSERT_EQ(Execute("MOTOR=7"), 0);
    EXPECT_EQ(Valeur("MOTOR"), "7");
    EXPECT_EQ(Valeur("SEQNO"), "NULL");
    ASSERT_EQ(Execute("TOUCHED[2]=1"), 0);
    EXPECT_TRUE(m_ulvo->IsProgrammeBloc(1));
    ASSERT_EQ(Execute("AXE[5]=10"), 0);
    EXPECT_TRUE(m_ulvo->IsProgrammeBloc(4));
    ASSERT_EQ(Execute("TPQR[2]=0.5"), 0);
    EXPECT_FLOAT_EQ(m_canal->m_pqr.y, 0.5f);
}

TEST_F(VariablesSysteme, OriginsFromTheOriginTable)
{
    ASSERT_EQ(m_ulvo->GetDefinition().GetNombreOrigines(), 2);
    // ORGS(k, i) = 10 k + i; origin 2 with origin 1 added.
    for (int k = 1; k <= 2; ++k)
        for (int i = 1; i <= 5; ++i)
            ASSERT_EQ(
                Execute("ORGS[" + std::to_string(k) + "," + std::to_string(i) + "]=" + std::to_string(10 * k + i)), 0);
    for (int m = 1; m <= 10; ++m) ASSERT_EQ(Execute("ORGSADD[" + std::to_string(m) + "]=0"), 0);
    ASSERT_EQ(Execute("ORGSADD[3]=1"), 0);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("MACHORG=2"), 0);
    EXPECT_EQ(Valeur("ORG[1]"), "32.0000");
    EXPECT_EQ(Valeur("ORG[5]"), "40.0000");
    EXPECT_EQ(Nombre(NCConsult::ORIGIN, avant), 1);
    EXPECT_EQ(m_canal->m_origine.m_nom, "G55");
    // The origin position takes ORG; the shift keeps its value until an axis is programmed,
    // or UPDATECURPOS gives every axis its new shift at once: CURPOS moves the other way and
    // the machine stays where it is.
    EXPECT_FLOAT_EQ(m_canal->m_origine.m_position2.Get(4), 40.0f);
    EXPECT_FLOAT_EQ(m_canal->m_origine.m_position.Get(4), 0.0f);
    EXPECT_TRUE(m_ulvo->GetEtatModal().IsMarqueNiveau(0, EtatModalUlvo::MARQUE_ORIGINES));
    ASSERT_EQ(Execute("UPDATECURPOS()"), 0);
    EXPECT_FLOAT_EQ(m_canal->m_origine.m_position.Get(4), 40.0f);
    EXPECT_EQ(Valeur("CURPOS[1]"), "-32.0000");
    EXPECT_EQ(Valeur("CURPOS[5]"), "-40.0000");
    EXPECT_EQ(Nombre(NCConsult::ORIGIN, avant), 2);
    // An undefined ORGSADD element is the value error.
    ASSERT_EQ(Execute("ORGSADD[4]=NULL"), 0);
    EXPECT_EQ(Execute("MACHORG=1"), 0x20000);
}

TEST_F(VariablesSysteme, ANewOriginRecordsItsPositionAndKeepsTheShift)
{
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(Execute("ORGS[2," + std::to_string(i) + "]=" + std::to_string(10 * i)), 0);
    for (int m = 1; m <= 10; ++m) ASSERT_EQ(Execute("ORGSADD[" + std::to_string(m) + "]=0"), 0);
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("MACHORG=2"), 0);
    ASSERT_EQ(Nombre(NCConsult::ORIGIN, avant), 1);
    const NCOrigine& o = Dernier<NCConsult::RecordOrigin>(NCConsult::ORIGIN)->m_origine;
    for (UINT r = 0; r < 3; ++r) {
        EXPECT_FLOAT_EQ(o.m_position2.Get(r), 10.0f * float(r + 1)) << r;
        EXPECT_FLOAT_EQ(o.m_position.Get(r), 0.0f) << r;
        EXPECT_FALSE(o.m_registres.Get(r)) << r;
    }
}

TEST_F(VariablesSysteme, ADivisionByZeroInAnActionIsTheControllersError)
{
    for (const char* action : {"A=7/0", "A=7%0"}) EXPECT_EQ(Execute(action), ARRET_ERREUR) << action;
}

TEST_F(VariablesSysteme, CallModeFlagsOfTheChannel)
{
    NCMachineCanal& c0 = *m_machine.GetCanal(0);
    ASSERT_EQ(Execute("MODE_CALL_MU=2"), 0);
    EXPECT_TRUE(c0.IsMacrosAxes());
    EXPECT_TRUE(c0.IsMacrosAxesPrincipaux());
    ASSERT_EQ(Execute("MODE_CALL_MU=1"), 0);
    EXPECT_FALSE(c0.IsMacrosAxes());
    EXPECT_TRUE(c0.IsMacrosAxesPrincipaux());
    ASSERT_EQ(Execute("MODE_CALL_MU=4"), 0);
    EXPECT_FALSE(c0.IsMacrosAxes());
    EXPECT_FALSE(c0.IsMacrosAxesPrincipaux());
}

TEST_F(VariablesSysteme, EnvironmentFolders)
{
    m_ulvo->GetPile().SetDossierProgrammes(0, "M:\\memoire\\");
    ASSERT_EQ(Execute("S=VARENV(\"MEMORY\")"), 0);
    EXPECT_EQ(Valeur("S"), "M:\\memoire\\");
    ASSERT_EQ(Execute("S=VARENV(\"DIR_TEMPORARY\")"), 0);
    EXPECT_EQ(Valeur("S"), std::string(GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL).c_str()));
    EXPECT_EQ(Execute("S=VARENV(\"dir_program\")"), 3);
    EXPECT_TRUE(Message("dir_program"));
    EXPECT_EQ(Execute("S=VARENV(\"MEMORY\",1)"), 3);
}

} // namespace
