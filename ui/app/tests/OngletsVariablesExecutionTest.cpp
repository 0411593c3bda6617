// The variables tab after a real run: a program of the sample mill declares a variable of its
// dialect (#100, auto-declared on its first assignment) and changes it; the controller's own
// records make the tab list it with the value of each block.
#include <fstream>

#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/programs/tests/RangeesVariables.h"

namespace {

class OngletsVariablesExecution : public Simulateur {
protected:
    // The sample mill's plan with one program, written into the run's copy of the data.
    void EcritPlan()
    {
        const std::string demo = "data/users/demo/";
        std::ifstream modele(m_dossier.Hote(demo + "Gammes/fraiseuse3.ovn"));
        std::string plan((std::istreambuf_iterator<char>(modele)), std::istreambuf_iterator<char>());
        plan = plan.substr(0, plan.find("[element gamme programme iso]"));
        plan += "[element gamme programme iso]\n\nnom = variable.iso\nm_use = 1\n";
        std::ofstream(m_dossier.Hote(demo + "Gammes/variable.ovn")) << plan;
        std::ofstream(m_dossier.Hote(demo + "ISO/variable.iso")) << "N10 G21 G90 G17 G94\n"
                                                                    "N20 G0 X0 Y0 Z20\n"
                                                                    "N30 #100=7.5\n"
                                                                    "N40 G0 X10\n"
                                                                    "N50 #100=[#100*2]\n"
                                                                    "N60 G0 X20\n"
                                                                    "N70 M30\n";
    }
    // The last record of the program's line, from 0.
    static UINT RecordDeLigne(NCConsult::ListeRecords& liste, int ligne)
    {
        UINT dernier = liste.GetNombre();
        for (UINT i = 0; i < liste.GetNombre(); ++i)
            if (const auto* r = dynamic_cast<const NCConsult::RecordCanal*>(liste.GetRecord(i)))
                if (r->GetLigne() == ligne) dernier = i;
        return dernier;
    }
};

TEST_F(OngletsVariablesExecution, AVariableTheProgramAssignsShowsItsValueAtEachBlock)
{
    EcritPlan();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720, "variable.ovn"));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    CDockingInformation* information = m_cadre->GetDockingInformation();
    ASSERT_NE(information, nullptr);
    COngletVariables& variables = information->GetVariables();
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    const UINT n40 = RecordDeLigne(*liste, 3), n60 = RecordDeLigne(*liste, 5);
    ASSERT_LT(n60, liste->GetNombre());
    ASSERT_LT(n40, n60);

    // The dialect's own variables are declared NOREC and never listed; #100 only from N30.
    gamme->SetRecordArret(RecordDeLigne(*liste, 1));
    const std::string debut = "|" + Rangees(variables);
    EXPECT_EQ(debut.find("|ZCOUR="), std::string::npos) << debut.substr(0, 400);
    EXPECT_EQ(debut.find("|#100="), std::string::npos);
    gamme->SetRecordArret(n40);
    EXPECT_NE(("|" + Rangees(variables)).find("|#100=7.50000|"), std::string::npos)
        << Rangees(variables).substr(0, 300);
    gamme->SetRecordArret(n60);
    EXPECT_NE(("|" + Rangees(variables)).find("|#100=15.0000|"), std::string::npos);
    // Back at N40 the value is the one of that block again.
    gamme->SetRecordArret(n40);
    EXPECT_NE(("|" + Rangees(variables)).find("|#100=7.50000|"), std::string::npos);
}

} // namespace
