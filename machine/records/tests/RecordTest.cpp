/*
 * Checks what a record list gives each record it makes and what a record keeps when it is changed
 * or copied. One table of expected values drives the checks on kinds; the tests after it cover
 * dump headers, allocation by blocks, and the source (program, line, file, line in file) of
 * channel records. Records are made by their list, which stamps them with its current machine,
 * channel and time, so those settings come before AjouteRecord. The source tests keep a plain
 * vector beside the list, entry i for record i, and compare the two after long series of changes.
 */
#include "machine/records/Record.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "machine/records/ListesType.h"
#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;

// One row of expected values. type is both the kind passed to AjouteRecord and the index into
// NomsRecords, RecordsCanal and RecordsMachine, so renumbering a kind means changing those tables
// and this one together.
struct Genre {
    int type;
    const char* nom;
    // A reference is enough here: the object typeid yields lives until the end of the program.
    const std::type_info& classe;
    // Capacity expected once the first record of the kind exists, counted in records, not bytes.
    UINT tailleBloc;
    // The two flags are independent: MOUVEMENT has both, REGISTRE the machine one alone, TABLE the
    // channel one alone, ETAT neither.
    bool canal;
    bool machine;
};

// The kind table: name, record class, block size, channel kind, machine-state kind.
const Genre s_genres[] = {
    {0, "UNDEF", typeid(RecordCanal), 100, true, false},
    {1, "MOUVEMENT", typeid(RecordMouvement), 100, true, true},
    {2, "MOUVEMENT_GLOBAL", typeid(RecordMouvementGlobal), 100, false, false},
    {3, "MOUVEMENT_NEUTRE", typeid(RecordMouvement), 100, true, true},
    {4, "CHG_TOOL", typeid(RecordChgTool), 100, true, true},
    {5, "REGISTRE", typeid(RecordRegistre), 1000, false, true},
    {6, "ETAT", typeid(RecordEtat), 10, false, false},
    {7, "ETAT_MACHINE", typeid(RecordEtatMachine), 10, false, true},
    {8, "ETAT_CANAL", typeid(RecordEtatCanal), 10, true, false},
    {9, "CIRCULAIRE", typeid(RecordMouvementCirculaire), 100, true, true},
    {10, "GROUPE", typeid(RecordMouvementGroupe), 100, true, true},
    {11, "RESET_POSITION", typeid(RecordMouvementGroupe), 10, true, true},
    {12, "PASSANT", typeid(RecordMouvementPassant), 100, true, true},
    {13, "HEAD", typeid(RecordHead), 20, true, true},
    {14, "TABLE", typeid(RecordTable), 20, true, false},
    {15, "PLAN_INCLINE", typeid(RecordPlanIncline), 100, true, false},
    {16, "SPACE_PQR", typeid(RecordPQR), 100, true, false},
    {17, "TRIEDRE_PRINCIPAL", typeid(RecordTriedre), 20, true, false},
    {18, "TRIEDRE_CIR", typeid(RecordTriedre), 20, true, false},
    {19, "TRIEDRE_CIR2", typeid(RecordTriedre), 20, true, false},
    {20, "TRIEDRE_LCOR", typeid(RecordTriedre), 20, true, false},
    {21, "TRIEDRE_RCOR", typeid(RecordTriedre), 20, true, false},
    {22, "FEEDRAT", typeid(RecordFeedrat), 40, true, false},
    {23, "TEMPO", typeid(RecordTempo), 20, true, false},
    {24, "SPINDL", typeid(RecordSpindl), 20, true, false},
    {25, "MOTEUR", typeid(RecordMoteur), 40, true, true},
    {26, "MOTEUR_PILOTE", typeid(RecordMoteurPilote), 40, true, false},
    {27, "ORIGIN", typeid(RecordOrigin), 40, true, false},
    {28, "PROG_CALL", typeid(RecordProgCall), 100, true, false},
    {29, "PROG_RET", typeid(RecordProgRet), 100, true, false},
    {30, "CUTCOM", typeid(RecordCutcom), 40, true, false},
    {31, "CORR_LONGUEUR", typeid(RecordCorrLongueur), 40, true, false},
    {32, "RTCP", typeid(RecordRtcp), 40, true, false},
    {33, "CANAL", typeid(RecordCanal), 40, false, false},
    {34, "ELEMENT_MONTAGE", typeid(RecordMontage), 40, true, true},
    {35, "ELEMENT_DEMONTAGE", typeid(RecordMontage), 40, true, true},
    {36, "ELEMENT_CHGPOS", typeid(RecordChgPos), 40, true, false},
    {37, "ACCESSOIRE_MONTAGE", typeid(RecordMontage), 20, true, false},
    {38, "ACCESSOIRE_DEMONTAGE", typeid(RecordMontage), 20, true, false},
    {39, "ACCESSOIRE_DEPLACEMENT", typeid(RecordDeplacement), 20, false, true},
    {40, "VARIABLE", typeid(RecordVariable), 40, true, false},
    {41, "MACROVAR", typeid(RecordMacroVar), 40, true, false},
    {42, "COMMENT", typeid(RecordComment), 20, true, false},
    {43, "PHASE", typeid(RecordPhase), 20, true, false},
    {44, "SAVE", typeid(RecordEtatCanal), 20, true, false},
    {45, "BALISE", typeid(RecordBalise), 20, true, false},
    {46, "TAG_ERREUR", typeid(RecordTagErreur), 20, true, false},
    {47, "COPY_AXE", typeid(RecordCopyAxe), 10, false, true},
    {48, "SEMAPHORE", typeid(RecordSemaphore), 10, true, false},
    {49, "BRUT_TOURNAGE", typeid(RecordBrutTournage), 10, false, false},
    {50, "ELEMENT_SAUVEGARDE", typeid(RecordSauvegarde), 10, false, false},
    {51, "ARROSAGE", typeid(RecordArrosage), 40, true, true},
    {52, "TAB_REGISTRES_PILOTES", typeid(RecordTabRegistresPilotes), 10, true, false},
    {53, "NUM_SEQUENCE", typeid(RecordNumSequence), 1000, true, false},
    {54, "MAIN_LIGNE", typeid(RecordMainLigne), 5, true, false},
};

// All kinds go into one list, one record each. A count of 1 for each kind therefore also shows
// that kinds sharing a class, such as the five trihedra, are not counted together.
TEST(RecordGenres, EveryKindHasItsNameClassBlockAndFlags)
{
    EXPECT_FLOAT_EQ(ToleranceRecords, 0.001f);
    ListeRecords liste;
    // 3 and 2 differ from each other and from 0, so a swapped number or one that was not set shows
    // up in the checks below.
    liste.SetNumeroMachine(3);
    liste.SetNumeroCanal(2);
    for (const Genre& g : s_genres) {
        SCOPED_TRACE(g.nom);
        // Compares the characters; == on two const char* would compare addresses.
        EXPECT_STREQ(NomsRecords[g.type], g.nom);
        EXPECT_EQ(RecordsCanal[g.type], g.canal);
        EXPECT_EQ(RecordsMachine[g.type], g.machine);
        Record* r = liste.AjouteRecord(g.type);
        // typeid of the dereferenced pointer gives the class the list really constructed, not the
        // declared type Record.
        EXPECT_EQ(typeid(*r), g.classe);
        EXPECT_EQ(r->GetType(), g.type);
        // The first record of a kind constructs a whole block.
        EXPECT_EQ(liste.GetListeType(g.type)->CapaciteRecords(), g.tailleBloc);
        EXPECT_EQ(liste.GetListeType(g.type)->NombreRecords(), 1u);
        // Channel kinds get machine and channel, machine-state kinds the machine only.
        EXPECT_EQ(r->GetMachine(), g.canal || g.machine ? 3 : 0);
        // With machine 3 and channel 2, TABLE reads 3 and 2, REGISTRE 3 and 0, ETAT 0 and 0.
        EXPECT_EQ(r->GetCanal(), g.canal ? 2 : 0);
        // Kinds 9 to 12 alone answer true here. MOUVEMENT (1) and MOUVEMENT_NEUTRE (3) answer
        // false in spite of their names, so this call does not find them.
        EXPECT_EQ(r->IsMouvement(), g.type >= 9 && g.type <= 12);
        EXPECT_EQ(r->IsPassant(), g.type == 12);
    }
}

// One record for each header form: a channel record shows M and C, a machine-state record M alone,
// and a record with neither flag goes straight from the time to its text.
TEST(RecordGenres, HeadersOfTheThreeBaseClasses)
{
    ListeRecords liste;
    liste.SetNumeroCanal(1);
    // Set before the records are added, because each takes the list's time when it is made; all
    // three dumps show 1.500s.
    liste.SetTempsCourant(1.5f);
    auto* c = static_cast<RecordComment*>(liste.AjouteRecord(COMMENT));
    c->SetProgrammeLigne(3, 11);
    c->m_texte = "ebauche";
    // t42 is the kind number of COMMENT. The machine was not set on this list, hence M0, while C1
    // comes from SetNumeroCanal.
    EXPECT_EQ(essai::Texte(c), "t42 : 1.500s : M0,C1 : P3,L11  Comment [ebauche]");
    auto* r = static_cast<RecordRegistre*>(liste.AjouteRecord(REGISTRE));
    r->m_nRegistre = 4;
    r->m_valeurs[0] = 1.5f;
    r->m_valeurs[2] = -20;
    // Kind numbers are padded to two places, so 5 prints as "t 5". m_valeurs[1] was not written
    // and reads 0, and the columns are padded on the right, which makes the trailing spaces part
    // of the expected text.
    EXPECT_EQ(essai::Texte(r), "t 5 : 1.500s : M0 :  registre 4 :: 1.5       0         -20       ");
    r->m_bCorrigeSeul = 1;
    // The first 33 characters end just after "cor", so the check covers the change of wording and
    // not the values that follow.
    EXPECT_EQ(essai::Texte(r).substr(0, 33), "t 5 : 1.500s : M0 :  registre cor");
    EXPECT_EQ(essai::Texte(liste.AjouteRecord(MOUVEMENT_GLOBAL)), "t 2 : 1.500s :  mouv de tous les canaux   utile");
    // Records without sub-steps give their own time for any sub-step.
    EXPECT_EQ(c->GetTemps(7), 1.5f);
    EXPECT_EQ(c->GetNombrePas(), 1u);
}

// Follows the capacity of a list from nothing, through a full block, to a second one, then checks
// copying, filling and emptying. The block sizes are those of the kind table.
TEST(ListesType, BlocksAreMadeWholeAndKindsSharingAClassStayApart)
{
    // Making the list allocates nothing. Asking for the last record of an empty list gives null,
    // and the second capacity check shows that asking did not construct a block either.
    ListeType<RecordMouvement> vide(100, MOUVEMENT);
    EXPECT_EQ(vide.CapaciteRecords(), 0u);
    EXPECT_EQ(vide.DernierRecord(), nullptr);
    EXPECT_EQ(vide.CapaciteRecords(), 0u);

    ListeRecords liste;
    Record* premier = liste.AjouteRecord(MOUVEMENT);
    // Starts at 1 because premier is already in the list: 1 + 99 = 100 records fill the first
    // block exactly, and capacity is still 100. The next record takes it to 200.
    for (int i = 1; i < 100; ++i) liste.AjouteRecord(MOUVEMENT);
    EXPECT_EQ(liste.GetListeType(MOUVEMENT)->CapaciteRecords(), 100u);
    liste.AjouteRecord(MOUVEMENT);
    EXPECT_EQ(liste.GetListeType(MOUVEMENT)->CapaciteRecords(), 200u);
    // Callers keep the raw pointers returned by AjouteRecord, so growing the list must add a block
    // and leave the existing records where they are.
    EXPECT_EQ(liste.GetRecord(0), premier); // records never move
    liste.AjouteRecord(MOUVEMENT_NEUTRE);
    EXPECT_EQ(liste.GetListeType(MOUVEMENT)->NombreRecords(), 101u);
    EXPECT_EQ(liste.GetListeType(MOUVEMENT_NEUTRE)->NombreRecords(), 1u);

    // A copy made by a list duplicates the tables of group records.
    ListeType<RecordMouvementGroupe> groupes(100, GROUPE), copies(100, GROUPE);
    auto* g = static_cast<RecordMouvementGroupe*>(groupes.NouveauRecord());
    // Allocates the tables of the group record; it has to come before the write through
    // GetRegistres.
    g->Alloue(2, 3);
    g->GetRegistres()[1] = 7;
    copies.Copie(groupes);
    ASSERT_EQ(copies.NombreRecords(), 1u);
    RecordMouvementGroupe* c = copies.Element(0);
    // A different address with the same value 7 inside shows that the table itself was duplicated,
    // not just the pointer to it.
    EXPECT_NE(c->GetRegistres(), g->GetRegistres());
    EXPECT_EQ(c->GetRegistres()[1], 7);
    // Filling gives every constructed record its own copy and counts them all; the next
    // record starts a new block.
    copies.Remplit(*g);
    // Copie left one record in a block of 100. Remplit works on the constructed records, so the
    // count goes from 1 to the whole capacity.
    ASSERT_EQ(copies.NombreRecords(), 100u);
    // First, middle and last record of the block, enough to catch a fill that stops early or
    // shares one table.
    for (UINT i : {0u, 57u, 99u}) {
        EXPECT_NE(copies.Element(i)->GetRegistres(), g->GetRegistres()) << i;
        EXPECT_EQ(copies.Element(i)->GetRegistres()[1], 7) << i;
    }
    EXPECT_EQ(int(copies.Element(57)->GetType()), int(GROUPE));
    // The block is full after Remplit, so this is record 101 and the capacity becomes 200.
    copies.NouveauRecord();
    EXPECT_EQ(copies.NombreRecords(), 101u);
    EXPECT_EQ(copies.CapaciteRecords(), 200u);

    // Emptying gives the blocks back as well as resetting the counts, so premier and the other
    // pointers into this list must not be used from here on.
    liste.Vide();
    EXPECT_EQ(liste.GetNombre(), 0u);
    EXPECT_EQ(liste.GetListeType(MOUVEMENT)->CapaciteRecords(), 0u);
}

} // namespace

namespace {

// Fills the members by name, so the expected values do not depend on the order in which
// SourceRecord declares them.
SourceRecord Source(int programme, int ligne, int fichier = -1, int ligneFichier = 0)
{
    SourceRecord s;
    s.programme = programme;
    s.ligne = ligne;
    s.fichier = fichier;
    s.ligneFichier = ligneFichier;
    return s;
}

// Every record of the list reads back the source expected of it.
void VerifieSources(ListeRecords& liste, const std::vector<SourceRecord>& attendues)
{
    // Stops before attendues is indexed past its end. A fatal check returns from this helper
    // alone; the calling test goes on.
    ASSERT_EQ(liste.GetNombre(), attendues.size());
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        // The unchecked cast holds only for kinds whose class derives from RecordCanal, so callers
        // must give a list made of channel kinds.
        const auto* c = static_cast<const RecordCanal*>(liste.GetRecord(i));
        // Fatal, so that one broken source does not produce hundreds of messages. The getters are
        // then checked one by one, because each reads its own part of the source.
        ASSERT_EQ(c->GetSourceRecord(), attendues[i]) << "record " << i;
        EXPECT_EQ(c->GetProgramme(), attendues[i].programme);
        EXPECT_EQ(c->GetLigne(), attendues[i].ligne);
        EXPECT_EQ(c->GetFichierSource(), attendues[i].fichier);
        EXPECT_EQ(c->GetLigneSource(), attendues[i].ligneFichier);
    }
}

} // namespace

// Sources are kept aside in the chunk, shared by records from the same line: any order of
// changes, in halves or whole, to records new or old and in chunks of a block of several
// chunks, reads back as written.
TEST(SourcesRecords, EveryRecordKeepsItsOwnSourceWhateverTheOrderOfChanges)
{
    // The two block sizes matter: 600 GROUPE records fill six blocks of 100, while 600
    // NUM_SEQUENCE records lie inside a single block of 1000.
    for (int genre : {GROUPE, NUM_SEQUENCE}) {
        SCOPED_TRACE(NomsRecords[genre]);
        ListeRecords liste;
        std::vector<SourceRecord> attendues;
        // Lines of three records, given in two halves as the executors do, then a run of
        // records without source.
        for (int i = 0; i < 600; ++i) {
            auto* c = static_cast<RecordCanal*>(liste.AjouteRecord(genre));
            // Starts as the empty source and stays so for records 450 to 599, whose setters are
            // not called.
            SourceRecord s;
            if (i < 450) {
                s = Source(2, i / 3, 5, 10 + i / 3);
                // After this first half the source holds the program and line without the file;
                // the second call must complete it without losing them.
                c->SetProgrammeLigne(s.programme, s.ligne);
                c->SetSource(s.fichier, s.ligneFichier);
            }
            attendues.push_back(s);
        }
        VerifieSources(liste, attendues);
        // Old records changed out of order, many times over: more distinct sources than a
        // chunk has numbers, and records going back to the empty source.
        unsigned alea = 7;
        // A fixed seed and unsigned arithmetic, which wraps by definition, give the same sequence
        // on each run, so a failure can be repeated.
        for (int tour = 0; tour < 4000; ++tour) {
            alea = alea * 1103515245u + 12345u;
            // The low eight bits are dropped because the low bits of such a generator repeat with
            // a short period and would keep choosing the same records.
            const UINT i = (alea >> 8) % liste.GetNombre();
            auto* c = static_cast<RecordCanal*>(liste.GetRecord(i));
            // Tested before the multiple of 3, so a turn divisible by both, such as 21, empties
            // the source.
            if (tour % 7 == 0) {
                c->SetSourceRecord(SourceRecord{});
                attendues[i] = SourceRecord{};
            } else if (tour % 3 == 0) {
                // Changes half of a source. If the record held (3, 4, 4, 4) from turn 4, turn 6
                // makes it (1, 6, 4, 4): file and file line must survive, so the model changes
                // just the same two members.
                c->SetProgrammeLigne(1, tour);
                attendues[i].programme = 1;
                attendues[i].ligne = tour;
            } else {
                // The line is the turn number, so each of these sources is new, which is what uses
                // up the numbers of a chunk.
                c->SetSourceRecord(Source(3, tour, tour % 5, tour));
                attendues[i] = Source(3, tour, tour % 5, tour);
            }
        }
        VerifieSources(liste, attendues);
    }
}

// A source belongs to the place a record has in a list. The test follows it through copy
// construction, assignment, Copie between classes and replay into a channel state.
TEST(SourcesRecords, CopiesTakeTheSourceOnlyInsideTheLists)
{
    ListeRecords liste;
    auto* a = static_cast<RecordMouvementGroupe*>(liste.AjouteRecord(GROUPE));
    a->SetSourceRecord(Source(4, 12, 1, 30));
    auto* b = static_cast<RecordMouvementGroupe*>(liste.AjouteRecord(GROUPE));
    // A copy made apart has no slot to keep a source in.
    RecordMouvementGroupe apart(*a);
    EXPECT_EQ(apart.GetSourceRecord(), SourceRecord{});
    // Accepted without an error but without effect: the program still reads 0 afterwards.
    apart.SetProgrammeLigne(9, 9);
    EXPECT_EQ(apart.GetProgramme(), 0);
    // Assigned or copied into a record of a list, the source follows; the slot stays.
    *b = *a;
    EXPECT_EQ(b->GetSourceRecord(), Source(4, 12, 1, 30));
    b->SetProgrammeLigne(4, 13);
    EXPECT_EQ(a->GetLigne(), 12);
    auto* c = static_cast<RecordComment*>(liste.AjouteRecord(COMMENT));
    c->Copie(*b);
    EXPECT_EQ(c->GetSourceRecord(), Source(4, 13, 1, 30));
    // The replay gives the channel state the record's source.
    NCEtatCanal etat;
    c->AppliqueCanal(&etat);
    EXPECT_EQ(etat.m_nProgramme, 4);
    EXPECT_EQ(etat.m_nLigne, 13);
    EXPECT_EQ(etat.m_nFichier, 1);
    EXPECT_EQ(etat.m_nLigneFichier, 30);
}
