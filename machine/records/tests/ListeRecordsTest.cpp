#include "machine/records/ListeRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "machine/records/ListesType.h"
#include "machine/records/tests/EssaiRecords.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;

RecordCanal* Ligne(ListeRecords& l, int type, int programme, int ligne)
{
    auto* r = static_cast<RecordCanal*>(l.AjouteRecord(type));
    r->SetProgrammeLigne(programme, ligne);
    return r;
}

TEST(ListeRecords, NewStoreAndAppending)
{
    ListeRecords l;
    EXPECT_EQ(l.GetFin(), Indice(&l, 0, 0));
    EXPECT_EQ(l.GetRecord(0), nullptr);
    EXPECT_EQ(l.Dernier(), nullptr);
    EXPECT_EQ(l.GetTempsFin(), 0.0f);
    l.SetTempsCourant(2);
    l.AjouteRecord(COMMENT);
    l.SetTempsCourant(3);
    l.AjouteRecord(COMMENT);
    auto* g = Ajoute<RecordMouvementGroupe>(l, GROUPE);
    g->Alloue(1, 4);
    g->SetTempsPoint(3, 7.5f);
    EXPECT_EQ(l.GetFin(), Indice(&l, 3, 0));
    EXPECT_EQ(l.GetRecord(3), nullptr);
    EXPECT_EQ(l.GetRecord(1)->GetTempsRecord(), 3.0f);
    EXPECT_EQ(l.GetTempsFin(), 7.5f);
    EXPECT_TRUE(ListeRecords::IsMouvement(l.GetRecord(2)));
    // Four values and four times on the heap, the register number in the record.
    EXPECT_EQ(l.GetTailleRecord(g), l.GetListeType(GROUPE)->TailleRecord() + 4 * 4 + 4 * 4);
    // One point of three registers lives inside the record.
    RecordMouvementGroupe petit;
    petit.SetType(GROUPE);
    petit.Alloue(3, 1);
    EXPECT_EQ(l.GetTailleRecord(&petit), l.GetListeType(GROUPE)->TailleRecord());
    EXPECT_EQ(l.GetTailleRecord(l.GetRecord(0)), l.GetListeType(COMMENT)->TailleRecord());

    // A record made apart and put after entry 0.
    Record* insere = l.CreeRecord(TEMPO);
    EXPECT_EQ(l.GetNombre(), 3u);
    l.InsereRecord(0, insere);
    EXPECT_EQ(l.GetRecord(1), insere);
    EXPECT_EQ(l.GetRecord(3), g);
    EXPECT_EQ(l.GetFin(), Indice(&l, 4, 0));

    l.Vide();
    EXPECT_EQ(l.GetNombre(), 0u);
    EXPECT_EQ(l.GetFin(), Indice(&l, 4, 0)); // the counters stay until RAZCurseur
    l.RAZCurseur();
    EXPECT_EQ(l.GetFin(), Indice(&l, 0, 0));
}

// The sequence keeps every address whole across its blocks, records of several lists and
// an insertion that moves entries over block boundaries.
TEST(ListeRecords, SequenceKeepsEveryAddressAcrossBlocks)
{
    ListeRecords l;
    std::vector<Record*> attendus;
    for (int i = 0; i < 700; ++i)
        attendus.push_back(l.AjouteRecord(i % 3 == 0 ? GROUPE : i % 3 == 1 ? COMMENT : REGISTRE));
    Record* insere = l.CreeRecord(TEMPO);
    l.InsereRecord(100, insere);
    attendus.insert(attendus.begin() + 101, insere);
    ASSERT_EQ(l.GetNombre(), attendus.size());
    for (UINT i = 0; i < l.GetNombre(); ++i) ASSERT_EQ(l.GetRecord(i), attendus[i]) << i;
    EXPECT_EQ(l.Dernier(), attendus.back());
}

// A store that refers to another's records in their order shares the other's full sequence
// blocks: same records, a quarter of the bytes, and a change of either (an insertion, an
// emptying) leaves the other as it was.
TEST(ListeRecords, ReferringStoreSharesTheOwnersSequenceBlocks)
{
    const UINT bloc = SequenceRecords::TAILLE_BLOC;
    auto decode = std::make_unique<ListeRecords>();
    ListeRecords execute;
    std::vector<Record*> attendus;
    for (UINT i = 0; i < 3 * bloc + 10; ++i) {
        attendus.push_back(decode->AjouteRecord(i % 2 ? GROUPE : FEEDRAT));
        execute.AjouteReference(attendus.back(), *decode);
    }
    // Three blocks held by both, the last one by each alone; a store of the same references
    // to an owner without them holds all four.
    ListeRecords vide, seul;
    for (Record* r : attendus) seul.AjouteReference(r, vide);
    const size_t base = ListeRecords().GetTailleMemoire();
    EXPECT_LT(double(execute.GetTailleMemoire() - base), 0.7 * double(seul.GetTailleMemoire() - base));
    for (UINT i = 0; i < execute.GetNombre(); ++i) ASSERT_EQ(execute.GetRecord(i), attendus[i]) << i;

    // An insertion in the referring store, inside a shared block.
    Record* insere = execute.CreeRecord(TEMPO);
    execute.InsereRecord(5, insere);
    for (UINT i = 0; i < decode->GetNombre(); ++i) ASSERT_EQ(decode->GetRecord(i), attendus[i]) << i;
    std::vector<Record*> executes = attendus;
    executes.insert(executes.begin() + 6, insere);
    for (UINT i = 0; i < execute.GetNombre(); ++i) ASSERT_EQ(execute.GetRecord(i), executes[i]) << i;

    // An insertion in the owner, then its end: the referring store's blocks stay whole.
    Record* avant = decode->CreeRecord(TEMPO);
    decode->InsereRecord(2 * bloc + 3, avant);
    EXPECT_EQ(decode->GetRecord(2 * bloc + 4), avant);
    for (UINT i = 0; i < execute.GetNombre(); ++i) ASSERT_EQ(execute.GetRecord(i), executes[i]) << i;
    ListeRecords suivant;
    for (Record* r : attendus) suivant.AjouteReference(r, *decode);
    decode->Vide();
    decode.reset();
    for (UINT i = 0; i < execute.GetNombre(); ++i) ASSERT_EQ(execute.GetRecord(i), executes[i]) << i;
    for (UINT i = 0; i < suivant.GetNombre(); ++i) ASSERT_EQ(suivant.GetRecord(i), attendus[i]) << i;

    // Records in another order share nothing.
    ListeRecords proprietaire, autre;
    std::vector<Record*> records;
    for (UINT i = 0; i < bloc; ++i) records.push_back(proprietaire.AjouteRecord(COMMENT));
    for (UINT i = 0; i < bloc; ++i) autre.AjouteReference(records[bloc - 1 - i], proprietaire);
    EXPECT_GE(autre.GetTailleMemoire() - base, bloc * SequenceRecords::TAILLE_ENTREE);
    for (UINT i = 0; i < bloc; ++i) ASSERT_EQ(autre.GetRecord(i), records[bloc - 1 - i]) << i;
}

TEST(ListeRecords, SearchOfAProgramLine)
{
    ListeRecords l;
    Ligne(l, COMMENT, 1, 3);
    Ligne(l, COMMENT, 1, 5); // 1
    Ligne(l, COMMENT, 1, 5); // 2
    Ligne(l, COMMENT, 2, 5); // 3: another program
    Ligne(l, COMMENT, 1, 5); // 4: the third record of the line
    Ligne(l, COMMENT, 1, 6); // 5
    EXPECT_EQ(l.Recherche(1, 5, 0, 0), Indice(&l, 4, 0));
    // A hit on a neutral motion moves on past neutral motions and registers.
    Ligne(l, MOUVEMENT_NEUTRE, 1, 7); // 6
    l.AjouteRecord(REGISTRE);         // 7
    Ligne(l, MOUVEMENT, 1, 8);        // 8
    EXPECT_EQ(l.Recherche(1, 7, 0, 0), Indice(&l, 8, 0));

    ListeRecords p;
    Ligne(p, COMMENT, 1, 1);
    auto* passant = static_cast<RecordMouvementGroupe*>(Ligne(p, PASSANT, 1, 8));
    passant->Alloue(1, 5); // lines 8 to 12
    Ligne(p, COMMENT, 1, 20);
    EXPECT_EQ(p.Recherche(1, 10, 0, 0), Indice(&p, 1, 2));
    // A line that never occurs: the first record above it once, else the last one below it.
    EXPECT_EQ(p.Recherche(1, 15, 0, 0), Indice(&p, 2, 0));
    EXPECT_EQ(p.Recherche(1, 25, 0, 0), Indice(&p, 2, 0));
    EXPECT_EQ(p.Recherche(1, 0, 0, 0), Indice(&p, 0, 0));
    EXPECT_EQ(p.Recherche(9, 1, 0, 0), Indice(&p, 0, 0));

    EXPECT_EQ(p.GetLigne(Indice(&p, 1, 3), 0, 0), 11);
    EXPECT_EQ(p.GetProgramme(Indice(&p, 2, 0), 0, 0), 1);
    EXPECT_EQ(p.GetLigne(Indice(&p, 0, 0), 0, 0), 1);
    EXPECT_EQ(p.GetLigne(Indice(&p, 0, 0), 0, 1), 0); // no record of that channel
    EXPECT_EQ(p.GetLigne(p.GetFin(), 0, 0), 0);
}

TEST(ListeRecords, ProgramCalls)
{
    ListeRecords l;
    EXPECT_EQ(l.GetNumeroAppelMax(), 0);
    for (int appel : {2, 5, 3}) {
        auto* c = static_cast<RecordProgCall*>(Ligne(l, PROG_CALL, 1, 10 * appel));
        c->m_nAppel = appel;
    }
    auto* c = static_cast<RecordProgCall*>(Ligne(l, PROG_CALL, 4, 77));
    c->m_nAppel = 5;
    EXPECT_EQ(l.GetNumeroAppelMax(), 5);
    int programme = -1, ligne = -1;
    l.ChercheAppel(5, programme, ligne);
    EXPECT_EQ(programme, 4); // the last call wins
    EXPECT_EQ(ligne, 77);
    programme = ligne = -1;
    l.ChercheAppel(9, programme, ligne);
    EXPECT_EQ(programme, -1);
}

TEST(ListeRecords, ListingKeepsTheLineOfEveryRecord)
{
    DossierTemporaire dossier;
    ListeRecords l;
    Ligne(l, COMMENT, 1, 2);
    auto* g = Ajoute<RecordMouvementGroupe>(l, GROUPE);
    g->Alloue(1, 2); // three lines: header, "to" and times
    Ligne(l, TEMPO, 1, 3);
    NCTab<int> lignes(0, 0);
    ASSERT_TRUE(l.EcritListe(dossier.Chemin("liste.txt"), &lignes));
    ASSERT_EQ(lignes.GetNombre(), 3u);
    EXPECT_EQ(lignes.GetElements()[1], 1);
    EXPECT_EQ(lignes.GetElements()[2], 4);
    std::ifstream f(dossier.Hote("liste.txt"));
    std::string premiere;
    std::getline(f, premiere);
    EXPECT_EQ(premiere.substr(0, 8), "[0,0] : ");
    EXPECT_FALSE(l.EcritListe(dossier.Chemin("absent/liste.txt")));
}

} // namespace
