/*
 * Exercises a channel controller directly: system variables sized from the machine's registers,
 * origins, error reports, tags and phases, and the records left in an attached store. Tests that
 * need axes build the controller on a five axis running machine, while the others pass a null
 * machine and work on the creation defaults. Reports are observed through a journal callback that
 * appends each text to a vector, and in places through a debugger stub. Both are handed over as
 * raw pointers, so the collecting objects live on the stack of the test for as long as the
 * controller reports.
 */
#include "controller/ulvo/CUlvo.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controller/ulvo/CLangageUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "platform/win32/WinFile.h"

namespace {

using Lignes = std::vector<std::string>;

// The first argument is the pointer given to SetJournal and must be a Lignes, since the cast is
// unchecked. The number passed with the text is ignored.
void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

// A running machine of five axis registers on channel 0.
struct MachineCinqAxes {
    MachineCinqAxes()
    {
        // The definition is filled before the channels are updated from it, so that a controller
        // created afterwards finds the five registers.
        essai::MachineFraiseuse(*machine.GetMachine(), true);
        machine.MetAJourCanaux();
    }
    NCMachineMove machine;
};

TEST(CUlvo, SystemVariablesFollowTheChannelsRegisters)
{
    MachineCinqAxes m;
    // A local controller declared after the machine is destroyed before it. It is not passed to
    // SetUlvo, which would make the machine its owner.
    CUlvo u(&m.machine, 0);
    EXPECT_EQ(u.GetDefinitionMachine(), m.machine.GetMachine());
    EXPECT_EQ(u.GetPosition(0).GetNombre(), UINT(m.machine.GetNbRegistres() + 1));
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("AXE")->GetNombreElements(), 5);
    // Elements are indexed from 0 but named from 1, so element 4 is the fifth axis.
    EXPECT_STREQ(u.GetDefinition().GetVariableSysteme("AXE")->GetElement(4)->GetNom(), "AXE[5]");
    // MODE has five elements more than there are axis registers: 5 + 5 = 10 here, and 5 for the
    // channel without axes below.
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("MODE")->GetNombreElements(), 10);
    CMacroVar* orgs = u.GetDefinition().GetVariableSysteme("ORGS");
    EXPECT_EQ(orgs->GetNombreDimensions(), 2);
    EXPECT_EQ(orgs->GetDimension(0), 0);
    EXPECT_EQ(orgs->GetDimension(1), 5);
    CMacroVar* macpos = u.GetDefinition().GetVariableSysteme("MACPOS");
    EXPECT_EQ(macpos->GetNombreElements(), 15);
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("CODES")->GetNombreElements(), 80);
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("MTRX")->GetNombreElements(), 12);
    EXPECT_TRUE(u.GetDefinition().GetVariableSysteme("MACHORG")->GetElement(0)->IsEntier());
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("NCOR")->GetElement(2)->GetTypeDeclare(), VALEUR::TYPE_INT);
    for (int i = 0; i < DefinitionUlvo::NB_VARIABLES_SYSTEME; ++i) {
        const DefinitionUlvo::VariableSysteme& v = u.GetDefinition().GetVariableSysteme(i);
        // Ids start at 1 while the table is indexed from 0: entry 88, TABLE, has id 89. Inserting
        // a variable in the middle would shift the ids of those after it.
        EXPECT_EQ(v.id, i + 1);
        EXPECT_EQ(v.variable->GetIdBuiltin(), i + 1);
        EXPECT_EQ(v.variable->GetPortee(), CMacroVar::PORTEE_GLOBAL);
    }
    EXPECT_STREQ(u.GetDefinition().GetVariableSysteme(88).nom, "TABLE");
    // The world state of the channel is bound at creation.
    EXPECT_EQ(u.GetEtat(), m.machine.GetEtatCanal(0));

    // Another channel without entities has no axis registers.
    CUlvo autre(&m.machine, 1);
    // AXE keeps one element even when the channel has no axis register, so its size is not a count
    // of the axes in that case.
    EXPECT_EQ(autre.GetDefinition().GetVariableSysteme("AXE")->GetNombreElements(), 1);
    EXPECT_EQ(autre.GetDefinition().GetVariableSysteme("MODE")->GetNombreElements(), 5);
}

TEST(CUlvo, CreationDefaults)
{
    // A null machine is accepted; the language and the definition tables exist all the same.
    CUlvo u(nullptr, 2);
    EXPECT_EQ(u.GetCanal(), 2);
    EXPECT_FALSE(u.GetDrapeaux().IsDefinitionChargee());
    for (int i = 0; i < DefinitionUlvo::NB_FORMATS_INITIAUX; ++i)
        EXPECT_EQ(u.GetDefinition().GetFormat(i)->m_defini, i == 0);
    // An index just past the last initial format gives null, so callers can probe for a format by
    // number.
    EXPECT_EQ(u.GetDefinition().GetFormat(DefinitionUlvo::NB_FORMATS_INITIAUX), nullptr);
    EXPECT_EQ(u.GetDefinition().GetPassant(0).lettre, 'N');
    // The default entries can be read although the count is still 0.
    EXPECT_EQ(u.GetDefinition().GetPassant(3).valeur, 3);
    EXPECT_EQ(u.GetDefinition().GetNombrePassants(), 0);
    EXPECT_EQ(u.GetOutil().GetNomCorrecteur(0), "Length");
    EXPECT_EQ(u.GetDefinition().GetFormatExpression(), -1);
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("CTXT")->GetElement(0)->GetEntier(), 0);
    EXPECT_NE(u.GetLangage(), nullptr);
}

TEST(CUlvo, OriginsFollowMachorg)
{
    MachineCinqAxes m;
    CUlvo u(&m.machine, 0);
    Lignes lignes;
    u.SetJournal(Journal, &lignes);
    CMacroVar* org = u.GetDefinition().GetVariableSysteme("ORG");
    // The value is stored in ORG first, while MACHORG is still unset: reading the origin gives 0
    // and writing one leaves ORG undefined, in both cases without a report.
    org->GetElement(0)->SetValeur(12.5);
    EXPECT_EQ(u.GetOrigine(0), 0.0);
    u.SetOrigine(1, 3.0);
    EXPECT_FALSE(org->GetElement(1)->IsDefinie());
    // Element 0 of MACHORG switches the whole table, not just register 0: the write to register 1
    // now goes through as well.
    u.GetDefinition().GetVariableSysteme("MACHORG")->GetElement(0)->SetValeur(1);
    EXPECT_EQ(u.GetOrigine(0), 12.5);
    u.SetOrigine(1, 3.0);
    EXPECT_EQ(org->GetElement(1)->GetReel(), 3.0);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(u.GetOrigine(2), 0.0); // undefined: reported
    EXPECT_EQ(lignes, (Lignes{"An origin is not defined"}));
    // A register out of range also reads as 0, the same result as an undefined origin, so the
    // value alone does not tell the two apart.
    EXPECT_EQ(u.GetOrigine(99), 0.0);
}

// Debugger stub that keeps each trace with its class and counts the requests to open the call
// views. Its fixed mode of 1 is what ModeDebugger is expected to hand back.
struct Debug : CFenetreDebug {
    void Trace(int classe, const char* texte) override { traces.emplace_back(classe, texte); }
    bool IsArretSurErreur() const override { return arret; }
    void OuvreVuesAppels() override { ++vues; }
    int GetModeMarche() const override { return 1; }
    std::vector<std::pair<int, std::string>> traces;
    bool arret = true;
    int vues = 0;
};

TEST(CUlvo, ReportsGoToDebuggerLogAndCount)
{
    CUlvo u(nullptr, 1);
    Lignes lignes;
    u.SetJournal(Journal, &lignes);
    Debug debug;
    u.SetFenetreDebug(&debug);
    CValeur sequence;
    sequence.SetValeur(120);
    u.SetSequenceBloc(&sequence);

    // Arms the report to the debugger for one step. The first error uses it up, so the second
    // reaches only the journal and the count.
    u.GetDrapeaux().SetPremiereErreur(true);
    SignaleErreurUlvo(&u, "first %d", 1);
    SignaleErreurInterpreteur(&u, "second %s", "x");
    // The sequence number goes after the text of a controller error but before the text of an
    // interpreter error, with the same " N120 / " in both.
    EXPECT_EQ(lignes, (Lignes{"first 1 N120 / ", " N120 / second x"}));
    ASSERT_EQ(debug.traces.size(), 1u); // only the first of one step reaches the debugger
    EXPECT_EQ(debug.traces[0].first, CFenetreDebug::TRACE_ERREUR);
    EXPECT_EQ(debug.traces[0].second, "first 1 N120 / ");
    EXPECT_EQ(debug.vues, 1);
    EXPECT_EQ(u.ModeDebugger(), 1);
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 2);

    // A warning is written to the journal but leaves the error count alone.
    u.SignaleAvertissement("warning");
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 2);
    u.SetSequenceBloc(nullptr);
    u.SignaleErreurNumero(7, "numbered");
    EXPECT_EQ(lignes.back(), "[7] numbered");
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 3);

    u.GetDrapeaux().SetMuet(true);
    SignaleErreurUlvo(&u, "muted");
    SignaleErreurInterpreteur(&u, "muted");
    // The four lines are the two errors, the warning and the numbered error; a muted report
    // neither writes nor counts.
    EXPECT_EQ(lignes.size(), 4u);
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 3);

    // A sequence number that is a text is written as a source literal.
    u.GetDrapeaux().SetMuet(false);
    CValeur texte;
    texte.SetValeur("A1");
    u.SetSequenceBloc(&texte);
    SignaleErreurUlvo(&u, "x");
    EXPECT_EQ(lignes.back(), "x N\"A1\" / ");
}

TEST(CUlvo, ReportsReachTheMachinesErrorLog)
{
    MachineCinqAxes m;
    m.machine.SetNumeroMachine(24101); // a log name no other test uses
    CUlvo u(&m.machine, 0);
    // The log has to be open before the report and closed before the file is read back, so that
    // the buffered text is on disk.
    m.machine.OuvreFichierErreurs(0);
    SignaleErreurUlvo(&u, "logged %d", 3);
    m.machine.FermeFichiersErreurs();
    // The machine gives the log name in its own path form, which must be turned into a host path
    // before fopen can use it.
    const CString hote = CheminHote(m.machine.GetNomFichierErreurs(0));
    FILE* f = std::fopen(hote.c_str(), "r");
    ASSERT_NE(f, nullptr) << hote.c_str();
    char ligne[64] = {};
    ASSERT_NE(std::fgets(ligne, sizeof ligne, f), nullptr);
    std::fclose(f);
    // Removed before the final comparison, so a wrong text does not leave the log behind for the
    // next run.
    std::remove(hote.c_str());
    EXPECT_STREQ(ligne, "logged 3\n");
}

TEST(CUlvo, CatalogueTextsAreCheckedBeforeUse)
{
    // Without a catalogue the built-in texts serve; a text of any other number is empty.
    EXPECT_EQ(CUlvo::TexteMessage(6), "Line %d: syntax error: %s");
    EXPECT_EQ(CUlvo::TexteMessage(2, 21), "More than %d axes");
}

TEST(CUlvo, TagsAndPhasesAreFoundByName)
{
    CUlvo u(nullptr, 0);
    NCBalise a, b;
    a.nom = "A";
    b.nom = "B";
    EXPECT_EQ(u.AjouteBalise(a), 0);
    EXPECT_EQ(u.AjouteBalise(b), 1);
    // The name alone identifies a tag: adding it again returns the existing index and ignores the
    // new size. The stored 10 also shows that the list holds a copy, as a reference to this object
    // would read 99.
    a.taille = 99;
    EXPECT_EQ(u.AjouteBalise(a), 0);
    EXPECT_EQ(u.GetDefinition().GetBalises()->GetNombre(), 2u);
    EXPECT_EQ(u.GetDefinition().GetBalises()->Element(0)->taille, 10.0f); // the list is unchanged
    EXPECT_EQ(u.AjoutePhase("roughing"), 0);
    EXPECT_EQ(u.AjoutePhase("finishing"), 1);
    EXPECT_EQ(u.AjoutePhase("roughing"), 0);
    NCRefPtr<NCListePhases> partage = u.GetDefinition().GetRefPhases();
    // One reference is held by the definition and one by this test.
    EXPECT_EQ(partage.GetNombreReferences(), 2);
    // The shared list is emptied in place rather than replaced, so whoever holds a reference sees
    // it empty too.
    u.VidePhases();
    EXPECT_EQ(partage->GetNombre(), 0u);
}

} // namespace

namespace {

TEST(CUlvo, ErrorsAreTaggedInTheAttachedStore)
{
    CUlvo u(nullptr, 1);
    Lignes lignes;
    u.SetJournal(Journal, &lignes);
    NCConsult::ListeRecords store;
    // Without a store there is nothing to tag, so the text carries no prefix and no serial number
    // is used up.
    SignaleErreurInterpreteur(&u, "no store");
    EXPECT_EQ(lignes.back(), "no store");
    u.SetListeRecords(&store);
    u.SetNumeroMachine(2);
    SignaleErreurInterpreteur(&u, "first");
    SignaleErreurInterpreteur(&u, "second");
    // The prefix holds the machine number, the channel and a serial number from 0. The same serial
    // is kept in the tag record, which links a journal line to its place in the store.
    EXPECT_EQ(lignes[1], "{2,1,0}first");
    EXPECT_EQ(lignes[2], "{2,1,1}second");
    ASSERT_EQ(store.GetNombre(), 2u);
    ASSERT_EQ(store.GetRecord(1)->GetType(), NCConsult::TAG_ERREUR);
    EXPECT_EQ(static_cast<NCConsult::RecordTagErreur*>(store.GetRecord(1))->m_nErreur, 1);
    SignaleErreurUlvo(&u, "plain"); // the controller's own errors are not tagged
    EXPECT_EQ(store.GetNombre(), 2u);
    u.GetDrapeaux().SetMuet(true);
    SignaleErreurInterpreteur(&u, "muted");
    EXPECT_EQ(store.GetNombre(), 2u);
    // The serial is the next number to give: 0 and 1 were used, and the untagged and muted reports
    // took none.
    EXPECT_EQ(u.GetDrapeaux().GetSerieErreur(), 2);
}

TEST(CUlvo, ReplayErrorsAreTaggedAtTheLastProgramLine)
{
    CUlvo u(nullptr, 0);
    Lignes lignes;
    u.SetJournal(Journal, &lignes);
    Debug debug;
    u.SetFenetreDebug(&debug);
    u.GetDrapeaux().SetPremiereErreur(true);
    NCConsult::ListeRecords store;
    u.SetListeRecords(&store);
    auto* commentaire = static_cast<NCConsult::RecordCanal*>(store.AjouteRecord(NCConsult::COMMENT));
    commentaire->SetProgrammeLigne(3, 7);
    store.AjouteRecord(NCConsult::ETAT); // no program position
    NCConsult::Indice curseur(&store, 2, 0);
    u.SignaleErreurRelecture(curseur, "collision");
    EXPECT_EQ(lignes, (Lignes{"{0,0,0}collision"}));
    // A replay error is logged, counted and tagged, but the debugger is not told even though the
    // first error was armed above.
    EXPECT_TRUE(debug.traces.empty());
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 1);
    ASSERT_EQ(store.GetNombre(), 3u);
    auto* tag = static_cast<NCConsult::RecordTagErreur*>(store.GetRecord(2));
    ASSERT_EQ(tag->GetType(), NCConsult::TAG_ERREUR);
    EXPECT_EQ(tag->GetProgramme(), 3);
    EXPECT_EQ(tag->GetLigne(), 7);
}

TEST(CUlvo, MainProgramLines)
{
    CUlvo u(nullptr, 0);
    u.EntreLignePrincipale(10); // nothing without a store
    NCConsult::ListeRecords store;
    u.SetListeRecords(&store);
    u.EntreLignePrincipale(10);
    // The line given is stored less one, so 10 becomes 9 both in the store's current line and in
    // the record it adds.
    EXPECT_EQ(store.GetLignePrincipale(), 9);
    ASSERT_EQ(store.GetNombre(), 1u);
    ASSERT_EQ(store.GetRecord(0)->GetType(), NCConsult::MAIN_LIGNE);
    EXPECT_EQ(static_cast<NCConsult::RecordMainLigne*>(store.GetRecord(0))->m_nLigne, 9);
}

} // namespace
