// The variables tabs of the information pane follow the simulation: a traced variable that a
// sample run's records create and change is listed in the variables tab from the block that
// creates it, a variable chosen from there shows its value at each position in the selection
// tab, and clearing the pane empties both tabs.
#include "controller/values/CMacroVar.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/programs/tests/RangeesVariables.h"

namespace {

class OngletsVariablesPanneau : public Simulateur {};

// The rows of R1 and the blank row: the run's own traced variables are listed beside it.
std::string RangeesR1(NCFenetreVariables& f)
{
    std::string t;
    CListVariable& l = f.GetListe();
    for (int i = 0; i < l.GetItemCount(); ++i) {
        const std::string nom = l.GetItemText(i, 0).c_str();
        if (nom == "R1" || nom == "   ") t += nom + "=" + l.GetItemText(i, 1).c_str() + "|";
    }
    return t;
}

int RangR1(NCFenetreVariables& f)
{
    CListVariable& l = f.GetListe();
    for (int i = 0; i < l.GetItemCount(); ++i)
        if (std::string(l.GetItemText(i, 0).c_str()) == "R1") return i;
    return -1;
}

TEST_F(OngletsVariablesPanneau, AChosenVariableFollowsTheRunsPosition)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NO_FATAL_FAILURE(SimuleJusquAuBout());
    CDockingInformation* information = m_cadre->GetDockingInformation();
    ASSERT_NE(information, nullptr);
    COngletVariables& variables = information->GetVariables();
    COngletSelectionVariables& selection = information->GetSelectionVariables();
    NCGammeSelection* gamme = m_document->GetGamme();
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->GetNombre(), 40u);

    // The records of a traced variable R1 of channel 1: created with 1 after the record
    // "creation", set to 5 after the record "affectation".
    // Close together in the run's records, which now hold its own variables' records too.
    const UINT creation = liste->GetNombre() / 2, affectation = creation + 10;
    CValeur un;
    un.SetValeur(1.0);
    CMacroVar r1(nullptr, 1, CValeur(), CValeur(), false, "R1", CValeur::TYPE_REAL, 0, nullptr, &un);
    CValeur cinq(*r1.GetElement(0));
    cinq.SetValeur(5.0);
    auto* affecte = static_cast<NCConsult::RecordVariable*>(liste->CreeRecord(NCConsult::VARIABLE));
    auto* cree = static_cast<NCConsult::RecordMacroVar*>(liste->CreeRecord(NCConsult::MACROVAR));
    ASSERT_NE(affecte, nullptr);
    ASSERT_NE(cree, nullptr);
    for (NCConsult::RecordCanal* r :
         {static_cast<NCConsult::RecordCanal*>(affecte), static_cast<NCConsult::RecordCanal*>(cree)}) {
        r->SetMachine(0);
        r->SetCanal(0);
    }
    affecte->SetVariable(&cinq);
    cree->SetMacroVar(&r1);
    liste->InsereRecord(affectation, affecte);
    liste->InsereRecord(creation, cree);

    // Before the block that creates it, nothing is listed.
    gamme->SetRecordArret(creation - 1);
    EXPECT_EQ(RangeesR1(variables), "   =   |");
    gamme->SetRecordArret((creation + affectation) / 2);
    EXPECT_EQ(RangeesR1(variables), "R1=1.00000|   =   |");
    ASSERT_GE(RangR1(variables), 0);
    variables.GetListe().SetItemState(RangR1(variables), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    variables.SendMessage(WM_COMMAND, MAKEWPARAM(COngletVariables::ID_AJOUTE, BN_CLICKED), 0);
    EXPECT_EQ(RangeesR1(selection), "R1=1.00000|   =   |");
    gamme->SetRecordArret(affectation + 3);
    EXPECT_EQ(RangeesR1(variables), "R1=5.00000|   =   |");
    EXPECT_EQ(RangeesR1(selection), "R1=5.00000|   =   |");
    // Back before its creation the chosen variable stays, with no value.
    gamme->SetRecordArret(creation - 1);
    EXPECT_EQ(RangeesR1(variables), "   =   |");
    EXPECT_EQ(RangeesR1(selection), "R1=NULL|   =   |");
    gamme->SetRecordArret(affectation + 3);
    EXPECT_EQ(RangeesR1(selection), "R1=5.00000|   =   |");

    // Clearing the pane empties the variables and resets the selection.
    information->Efface();
    EXPECT_EQ(RangeesR1(variables), "   =   |");
    EXPECT_EQ(RangeesR1(selection), "   =   |");
    EXPECT_EQ(selection.GetChoix().GetNombre(), 0u);
}

} // namespace
