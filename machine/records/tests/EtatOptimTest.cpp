/*
 * Checks that CalculeEtat, which rebuilds a state at a cursor, gives what a slower way gives: a
 * rebuild from a list without saved states, or a replay that applies the records one after the
 * other. Remplit makes long pseudo-random runs that a seed reproduces, and ExpectMemeEtat compares
 * two states value by value. Short hand-made runs then cover single cases: a motion that follows
 * another, the choice of a saved state, a sub-step inside a group and the duration of a block.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "machine/records/ListeRecords.h"
#include "machine/records/tests/EssaiRecords.h"

namespace {

using namespace NCConsult;
using essai::Ajoute;

// A long run of records of many kinds on the five-axis machine, the same for a given seed.
void Remplit(ListeRecords& l, UINT nombre, unsigned graine)
{
    // Two calls with one seed draw the same sequence, which is what gives two lists equal records.
    // A draw added, removed or moved changes all the records that come after it.
    std::mt19937 alea(graine);
    auto entier = [&](int n) { return int(alea() % unsigned(n)); };
    // Quarters from -250 to 250 are exact in a float, so the values drawn bring no rounding of
    // their own into the exact comparisons.
    auto reel = [&]() { return float(entier(2001) - 1000) * 0.25f; };
    float temps = 0;
    int ligne = 0;
    while (l.GetNombre() < nombre) {
        // Time grows with each record, so the list stays in time order.
        temps += 0.01f;
        l.SetTempsCourant(temps);
        const int choix = entier(26);
        // Kinds that leave r null get no program and line at the end of the loop.
        Record* r = nullptr;
        switch (choix) {
        case 0:
        case 1:
        case 2: {
            auto* g = Ajoute<RecordRegistre>(l, REGISTRE);
            // A record writes three registers from this one on, so a start of at most 2 ends at
            // register 4, the last of the five axes.
            g->m_nRegistre = UINT(entier(3));
            for (float& v : g->m_valeurs) v = reel();
            g->m_bCorrigeSeul = entier(4) == 0;
            break;
        }
        case 3:
        case 4: r = Ajoute<RecordMouvement>(l, entier(3) ? MOUVEMENT : MOUVEMENT_NEUTRE); break;
        case 5:
        case 6:
        case 7: {
            // One record in five is PASSANT, one in five CIRCULAIRE and three in five GROUPE.
            const int type = entier(5) == 0 ? PASSANT : entier(4) == 0 ? CIRCULAIRE : GROUPE;
            auto* g = Ajoute<RecordMouvementGroupe>(l, type);
            const UINT points = UINT(1 + entier(5));
            g->Alloue(2, points);
            // Half of the groups get corrected values beside the nominal ones, so both forms are
            // rebuilt.
            if (entier(2)) g->AjouteTableCorrigee();
            // The two columns may draw the same register, and the later write then decides its
            // value.
            g->GetRegistres()[0] = entier(5);
            g->GetRegistres()[1] = entier(5);
            for (UINT p = 0; p < points; ++p) {
                // Five points spread over 0.004 at most, less than the 0.01 to the next record, so
                // the times of two records do not overlap.
                g->SetTempsPoint(p, temps + 0.001f * float(p));
                for (UINT k = 0; k < 2; ++k) {
                    g->Valeur(p, k) = reel();
                    if (g->GetValeursCorrigees()) g->ValeurCorrigee(p, k) = reel();
                }
            }
            g->m_nG = entier(4);
            // The cast holds for CIRCULAIRE alone, since the other two types have no radius of
            // this class.
            if (type == CIRCULAIRE) static_cast<RecordMouvementCirculaire*>(g)->m_fRayon = reel();
            r = g;
            break;
        }
        case 8: r = Ajoute<RecordFeedrat>(l, FEEDRAT), static_cast<RecordFeedrat*>(r)->SetAvance(13, reel()); break;
        case 9: {
            auto* s = Ajoute<RecordSpindl>(l, SPINDL);
            CValeur v;
            v.SetValeur(double(reel()));
            s->m_broche.SetBroche(7, v);
            r = s;
            break;
        }
        case 10:
            r = Ajoute<RecordComment>(l, COMMENT), static_cast<RecordComment*>(r)->m_texte.Format("c%d", ligne);
            break;
        case 11:
            r = Ajoute<RecordPQR>(l, SPACE_PQR), static_cast<RecordPQR*>(r)->m_pqr = NCVecteur3D(reel(), 0, 1);
            break;
        case 12:
            r = Ajoute<RecordNumSequence>(l, NUM_SEQUENCE), static_cast<RecordNumSequence*>(r)->m_nNumero = ligne;
            break;
        case 13: {
            // Relies on the three trihedron types having consecutive numbers that end at
            // TRIEDRE_CIR2.
            auto* t = Ajoute<RecordTriedre>(l, TRIEDRE_CIR2 - entier(3));
            t->m_triedre = Triedre(entier(5), entier(5), entier(5));
            r = t;
            break;
        }
        case 14: {
            auto* c = Ajoute<RecordCopyAxe>(l, COPY_AXE);
            c->m_copie.m_bActif = static_cast<unsigned char>(entier(2));
            c->m_copie.SetCopie(4, 3, -1, reel());
            break;
        }
        case 15: {
            auto* c = Ajoute<RecordChgTool>(l, CHG_TOOL);
            c->m_nOutil = entier(20);
            c->m_bPresent = static_cast<unsigned char>(entier(2));
            r = c;
            break;
        }
        case 16: {
            auto* m = Ajoute<RecordMoteur>(l, MOTEUR);
            m->m_nEntite = entier(8);
            m->m_nEtat = entier(2) ? 7 : 0;
            r = m;
            break;
        }
        case 17: {
            auto* s = Ajoute<RecordSemaphore>(l, SEMAPHORE);
            // With three names in all, later records meet semaphores that earlier ones have
            // already used.
            s->m_nom.Format("S%d", entier(3));
            s->m_nOperation = entier(2);
            r = s;
            break;
        }
        case 18: {
            auto* e = Ajoute<RecordEtatCanal>(l, entier(2) ? ETAT_CANAL : SAVE);
            InitialiseEtatCanal(&e->m_etat, l.GetMachine()); // a snapshot of a set-up channel
            e->m_etat.m_nTete = entier(2);
            e->m_etat.m_phase.Format("p%d", ligne);
            r = e;
            break;
        }
        case 19: r = Ajoute<RecordMainLigne>(l, MAIN_LIGNE), static_cast<RecordMainLigne*>(r)->m_nLigne = ligne; break;
        case 20: {
            auto* o = Ajoute<RecordOrigin>(l, ORIGIN);
            o->m_origine.m_nom.Format("G5%d", entier(4));
            o->m_origine.m_position.SetNbRegistres(5); // positions are sized to the machine
            o->m_origine.m_position.Set(UINT(entier(5)), reel());
            r = o;
            break;
        }
        case 21: {
            auto* c = Ajoute<RecordCutcom>(l, CUTCOM);
            c->m_compRayon.m_nType = entier(2) ? 10 : 9;
            c->m_compRayon.m_fValeur = reel();
            r = c;
            break;
        }
        case 22: {
            auto* p = Ajoute<RecordPlanIncline>(l, PLAN_INCLINE);
            p->m_repere.SetRotationAxe(entier(3), NCAngle(reel() * 0.01f));
            r = p;
            break;
        }
        case 23: {
            auto* h = Ajoute<RecordHead>(l, HEAD);
            h->m_nIndiceTeteTrajectoire = entier(2);
            r = h;
            break;
        }
        case 24: {
            auto* m = Ajoute<RecordMontage>(l, entier(2) ? ELEMENT_MONTAGE : ELEMENT_DEMONTAGE);
            m->m_nTypeElement = 1;
            m->m_nElement = entier(8);
            m->m_bActif = static_cast<unsigned char>(entier(2));
            r = m;
            break;
        }
        default: {
            auto* d = Ajoute<RecordDeplacement>(l, ACCESSOIRE_DEPLACEMENT);
            d->m_nAccessoire = 2;
            d->m_nPorteur = entier(3) - 1;
            break;
        }
        }
        // The cast to a channel record is valid only after IsCanal has said yes. Programs 1 and 2
        // alternate at random.
        if (r && r->IsCanal()) static_cast<RecordCanal*>(r)->SetProgrammeLigne(1 + entier(2), ligne);
        // The line moves on about once in three records, so several neighbours share a line.
        if (entier(3) == 0) ++ligne;
    }
}

bool MemesPositions(const NCMachinePosition& a, const NCMachinePosition& b)
{
    // The tolerance is zero: the two ways must end on the very same floats, not on close ones.
    return a.GetNombre() == b.GetNombre() && a.IsEgal(b, 0.0f);
}

// Every value the records above put into a state.
void ExpectMemeEtat(NCEtat& a, NCEtat& b, const char* ou)
{
    // Adds the cursor to each failure message below, without which a failure in a random run could
    // not be placed.
    SCOPED_TRACE(ou);
    EXPECT_EQ(a.GetTemps(), b.GetTemps());
    NCEtatMachine& ma = *a.GetEtatMachine(0u);
    NCEtatMachine& mb = *b.GetEtatMachine(0u);
    EXPECT_TRUE(MemesPositions(ma.GetPosition(), mb.GetPosition()));
    EXPECT_TRUE(MemesPositions(ma.GetPositionProgrammee(), mb.GetPositionProgrammee()));
    EXPECT_TRUE(MemesPositions(ma.GetPositionAttente(), mb.GetPositionAttente()));
    EXPECT_TRUE(MemesPositions(ma.GetPositionProgrammeeAttente(), mb.GetPositionProgrammeeAttente()));
    EXPECT_EQ(ma.m_fTemps, mb.m_fTemps);
    EXPECT_EQ(ma.GetCopieAxes().m_bActif, mb.GetCopieAxes().m_bActif);
    EXPECT_EQ(ma.GetCopieAxes().GetDecalage(4), mb.GetCopieAxes().GetDecalage(4));
    for (UINT i = 0; i < ma.GetEntites().GetNombre(); ++i) {
        EXPECT_EQ(ma.GetEntites().Element(i)->IsActif(), mb.GetEntites().Element(i)->IsActif()) << i;
        EXPECT_EQ(ma.GetEntites().Element(i)->GetEtatMoteur(), mb.GetEntites().Element(i)->GetEtatMoteur()) << i;
        // Supports are compared by their index, because each state refers to its own entities and
        // the pointers would differ.
        EXPECT_EQ(ma.GetEntites().Indice(ma.GetEntites().Element(i)->GetSupport()),
                  mb.GetEntites().Indice(mb.GetEntites().Element(i)->GetSupport()))
            << i;
    }
    EXPECT_EQ(ma.GetTetes().Element(0)->IsTeteCourante(), mb.GetTetes().Element(0)->IsTeteCourante());
    EXPECT_EQ(ma.GetTetes().Element(0)->GetReferenceOutil(), mb.GetTetes().Element(0)->GetReferenceOutil());
    EXPECT_EQ(ma.GetTetes().Element(0)->IsActif(), mb.GetTetes().Element(0)->IsActif());
    const NCEtatCanal& ca = *a.GetEtatCanal(0, 0);
    const NCEtatCanal& cb = *b.GetEtatCanal(0, 0);
    EXPECT_TRUE(MemesPositions(ca.m_position, cb.m_position));
    EXPECT_EQ(ca.m_nProgramme, cb.m_nProgramme);
    EXPECT_EQ(ca.m_nLigne, cb.m_nLigne);
    EXPECT_EQ(ca.m_nMainLigne, cb.m_nMainLigne);
    EXPECT_EQ(ca.m_nMouvement, cb.m_nMouvement);
    EXPECT_EQ(ca.m_triedreCir, cb.m_triedreCir);
    EXPECT_EQ(ca.m_triedreCir2, cb.m_triedreCir2);
    EXPECT_EQ(ca.m_triedreLCor, cb.m_triedreLCor);
    EXPECT_EQ(ca.m_pqr.x, cb.m_pqr.x);
    EXPECT_EQ(ca.m_fRayon, cb.m_fRayon);
    EXPECT_TRUE(ca.m_planIncline == cb.m_planIncline);
    EXPECT_TRUE(ca.m_avance == cb.m_avance);
    EXPECT_TRUE(ca.m_broche.IsEgal(cb.m_broche));
    EXPECT_EQ(ca.m_origine.m_nom, cb.m_origine.m_nom);
    EXPECT_TRUE(MemesPositions(ca.m_origine.m_position, cb.m_origine.m_position))
        << ca.m_origine.m_position.GetNombre() << " " << cb.m_origine.m_position.GetNombre();
    EXPECT_TRUE(ca.m_compRayon == cb.m_compRayon);
    EXPECT_EQ(ca.m_nNumSequence, cb.m_nNumSequence);
    EXPECT_EQ(ca.m_commentaire, cb.m_commentaire);
    EXPECT_EQ(ca.m_phase, cb.m_phase);
    EXPECT_EQ(ca.m_nTete, cb.m_nTete);
    EXPECT_EQ(ca.m_nTeteTrajectoire, cb.m_nTeteTrajectoire);
    // Semaphores are compared by name for the same reason. A null one becomes "-", which is none
    // of the names S0 to S2 that Remplit gives.
    EXPECT_EQ(ca.m_pSemaphoreAttendu ? ca.m_pSemaphoreAttendu->m_nom : CString("-"),
              cb.m_pSemaphoreAttendu ? cb.m_pSemaphoreAttendu->m_nom : CString("-"));
    // The loop below indexes both lists with the count of the first, so a difference in size has
    // to end the comparison here.
    ASSERT_EQ(a.GetSemaphores().GetNombre(), b.GetSemaphores().GetNombre());
    for (UINT i = 0; i < a.GetSemaphores().GetNombre(); ++i) {
        EXPECT_EQ(a.GetSemaphores().Element(i)->m_nom, b.GetSemaphores().Element(i)->m_nom);
        EXPECT_EQ(a.GetSemaphores().Element(i)->m_nEtat, b.GetSemaphores().Element(i)->m_nEtat);
    }
}

TEST(EtatOptim, RebuildFromASavedStateEqualsRebuildFromTheStart)
{
    essai::MachineRecords m(true);
    ListeRecords& avec = *m.liste;
    ListeRecords sans(&m.machine);
    // The same seed and length fill both lists alike. Saved states are then computed for avec
    // only, and sans serves as the reference.
    Remplit(avec, 5500, 7);
    Remplit(sans, 5500, 7);
    avec.CalculeEtatsOptim();
    // One state is saved every 1000 records, so 5500 records give those at 1000 to 5000, and
    // element 1 is the one at 2000.
    ASSERT_EQ(avec.GetEtatsOptim()->GetNombre(), 5u);
    EXPECT_EQ(avec.GetEtatsOptim()->GetElements()[1].m_indice, Indice(&avec, 2000, 0));
    // Channel coordinates recalculated after each channel record, or left as prepared.
    for (const bool recalcul : {true, false}) {
        SCOPED_TRACE(recalcul ? "recalculated" : "not recalculated");
        const auto prepare = [&](NCEtat& e) {
            m.Prepare(e);
            e.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, recalcul);
        };
        // The seed is set again for each mode, so both modes try the same cursors.
        std::mt19937 alea(3);
        for (int essai = 0; essai < 60; ++essai) {
            UINT n = alea() % avec.GetNombre();
            // The first six tries give 0, 1001, 2000, 3001, 4000 and 5001.
            if (essai < 6) n = 1000 * UINT(essai) + (essai % 2); // on and just after saved points
            if (essai == 6) n = 5001;
            // Relies on a record having at least one step; with none, the modulo would divide by
            // zero.
            const UINT pas = alea() % avec.GetRecord(n)->GetNombrePas();
            NCEtat a, b;
            // Both states start from the same prepared situation and filter, so a difference
            // afterwards comes from the rebuild alone.
            prepare(a);
            prepare(b);
            avec.CalculeEtat(Indice(&avec, n, pas), a);
            sans.CalculeEtat(Indice(&sans, n, pas), b);
            CString ou;
            ou.Format("%u,%u", n, pas);
            ExpectMemeEtat(a, b, ou);
        }
        // The end cursor stands for the last record at its last sub-step.
        NCEtat a, b;
        prepare(a);
        prepare(b);
        avec.CalculeEtat(avec.GetFin(), a);
        const UINT dernier = avec.GetNombre() - 1;
        sans.CalculeEtat(Indice(&sans, dernier, sans.GetRecord(dernier)->GetNombrePas() - 1), b);
        ExpectMemeEtat(a, b, "fin");
    }
}

TEST(EtatOptim, RebuildEqualsAReplayOfEveryRecordWithItsPositionRecalculation)
{
    // The rebuild recalculates a channel's coordinates only where they can be read; a replay
    // record after record recalculates them after each channel record.
    essai::MachineRecords m(true);
    ListeRecords& l = *m.liste;
    Remplit(l, 3000, 11);
    std::mt19937 alea(5);
    for (int essai = 0; essai < 25; ++essai) {
        const UINT n = alea() % l.GetNombre();
        const UINT pas = alea() % l.GetRecord(n)->GetNombrePas();
        NCEtat a, b;
        m.Prepare(a);
        m.Prepare(b);
        // The replay recalculates coordinates only if this filter is on, and the comparison would
        // mean little without it.
        ASSERT_TRUE(b.GetFiltreRecords()->IsRecalculPosition());
        l.CalculeEtat(Indice(&l, n, pas), a);
        // Each record is applied at its last sub-step, record n included, as the rebuild does.
        for (UINT q = 0; q <= n; ++q) l.GetRecord(q)->Applique(l.GetRecord(q)->GetNombrePas() - 1, &b);
        // A motion is then applied again at the sub-step wanted: with 5 points and sub-step 2, it
        // goes to point 4 and then back to point 2.
        if (l.GetRecord(n)->IsMouvement()) l.GetRecord(n)->Applique(pas, &b);
        CString ou;
        ou.Format("%u,%u", n, pas);
        ExpectMemeEtat(a, b, ou);
        EXPECT_TRUE(MemesPositions(a.GetEtatCanal(0, 0)->m_position, b.GetEtatCanal(0, 0)->m_position)) << ou;
    }
}

// At every cursor (each record at its last sub-step), in both recalculation modes, the
// rebuild equals a replay of every record up to it.
void ExpectRebuildsAsReplayAtEveryCursor(essai::MachineRecords& m, ListeRecords& l)
{
    for (const bool recalcul : {true, false}) {
        for (UINT n = 0; n < l.GetNombre(); ++n) {
            NCEtat a, b;
            m.Prepare(a);
            m.Prepare(b);
            a.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, recalcul);
            b.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, recalcul);
            l.CalculeEtat(Indice(&l, n, l.GetRecord(n)->GetNombrePas() - 1), a);
            // The replay starts again from the first record for each cursor, so the work grows
            // with the square of the length: 14 records take 105 applications per mode. Meant for
            // short lists.
            for (UINT q = 0; q <= n; ++q) l.GetRecord(q)->Applique(l.GetRecord(q)->GetNombrePas() - 1, &b);
            CString ou;
            ou.Format("%u %s", n, recalcul ? "recalculated" : "not recalculated");
            ExpectMemeEtat(a, b, ou);
        }
    }
}

// Runs of register records and motions, as the controllers record plain moves: at every
// cursor the rebuild equals a replay of every record, whether or not the next motion is made
// before the cursor.
TEST(EtatOptim, RegisterAndMotionRunsRebuildAsAReplayAtEveryCursor)
{
    essai::MachineRecords m(true);
    ListeRecords& l = *m.liste;
    const int suite[] = {REGISTRE,  MOUVEMENT, REGISTRE, REGISTRE,  MOUVEMENT, MOUVEMENT,        REGISTRE,
                         MOUVEMENT, FEEDRAT,   REGISTRE, MOUVEMENT, REGISTRE,  MOUVEMENT_NEUTRE, REGISTRE};
    float v = 1;
    for (int k : suite) {
        l.SetTempsCourant(v);
        Record* r = l.AjouteRecord(k);
        if (k == REGISTRE) {
            auto* g = static_cast<RecordRegistre*>(r);
            // As v goes on, each register record gets values of its own, so a stale one shows. The
            // first record has v = 1 and writes 1, 2, 3 from register 1; the next has v = 6 and
            // writes 6, 7, 8 from register 0.
            g->m_nRegistre = UINT(v) % 2;
            for (float& x : g->m_valeurs) x = v++;
        }
        v += 1;
    }
    ExpectRebuildsAsReplayAtEveryCursor(m, l);
}

// Long runs of register records of every first register (more than the machine has) and both
// kinds of write, among motions, neutral motions and feeds: at every cursor, across saved
// points, the rebuild equals a replay of every record.
TEST(EtatOptim, RegisterRunsOfEveryRegisterAndWriteRebuildAsAReplay)
{
    essai::MachineRecords m(true);
    ListeRecords& l = *m.liste;
    std::mt19937 alea(17);
    float v = 1;
    // 2300 records go past the saved points at 1000 and 2000.
    while (l.GetNombre() < 2300) {
        l.SetTempsCourant(v);
        const unsigned tirage = alea() % 10;
        // Of ten draws, six give a register record, two a motion, one a neutral motion and one a
        // feed, so runs of register records are long.
        const int k = tirage < 6 ? REGISTRE : tirage < 8 ? MOUVEMENT : tirage == 8 ? MOUVEMENT_NEUTRE : FEEDRAT;
        Record* r = l.AjouteRecord(k);
        if (k == REGISTRE) {
            auto* g = static_cast<RecordRegistre*>(r);
            // A start of up to 9 goes beyond the five axes, wholly or in part: from 4, one of the
            // three values still falls on an axis.
            g->m_nRegistre = alea() % 10;
            g->m_bCorrigeSeul = static_cast<unsigned char>(alea() % 3 == 0);
            for (float& x : g->m_valeurs) x = v++;
        } else if (k == FEEDRAT) {
            static_cast<RecordFeedrat*>(r)->SetAvance(0, v);
        } else {
            static_cast<RecordMouvement*>(r)->m_nG = int(alea() % 4);
        }
        // The table is indexed by record type and tells which ones may be cast to a channel
        // record.
        if (RecordsCanal[k]) static_cast<RecordCanal*>(r)->SetProgrammeLigne(1, int(v));
        v += 0.5f;
    }
    l.CalculeEtatsOptim();
    for (const bool recalcul : {true, false}) {
        // One state is carried through the whole list and moves on by one record per turn, so the
        // replay is not started again for each cursor.
        NCEtat b;
        m.Prepare(b);
        b.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, recalcul);
        for (UINT n = 0; n < l.GetNombre(); ++n) {
            // This has to come before the continue below, or the replay would lose the records
            // whose cursor is not compared.
            l.GetRecord(n)->Applique(0, &b);
            // Compares one cursor in seven, and also the first three of each thousand, where the
            // choice of a saved state changes.
            if (n % 7 != 0 && n % 1000 > 2) continue;
            NCEtat a;
            m.Prepare(a);
            a.GetFiltreRecords()->Set(NCFiltreRecords::RECALCUL_POSITION, recalcul);
            l.CalculeEtat(Indice(&l, n, 0), a);
            CString ou;
            ou.Format("%u %s", n, recalcul ? "recalculated" : "not recalculated");
            ExpectMemeEtat(a, b, ou);
        }
    }
}

// A group or circular motion, a register record, then another motion of the channel: the
// rebuild equals a replay at every cursor whether or not the second motion writes over all
// the first one wrote (its registers, its nominal values, its circle).
TEST(EtatOptim, MotionAfterMotionRebuildsAsAReplay)
{
    struct Mouvement {
        int type;
        std::vector<int> registres;
        bool corrigeSeul; // corrected values only
        float rayon;
    };
    struct Cas {
        const char* nom;
        Mouvement premier, second;
    };
    // What counts is whether the second motion covers the first. With fewer registers, 0, 1, 2 and
    // then 0, 1, the value of register 2 comes from the first motion alone, so the rebuild may not
    // skip it.
    const Cas cas[] = {
        {"the same registers in another order", {GROUPE, {0, 1}, false, 0}, {GROUPE, {1, 0}, false, 0}},
        {"fewer registers", {GROUPE, {0, 1, 2}, false, 0}, {GROUPE, {0, 1}, false, 0}},
        {"more registers and an unused one", {GROUPE, {0, 2}, false, 0}, {CIRCULAIRE, {-1, 2, 0, 1}, false, 3}},
        {"an arc, then a line", {CIRCULAIRE, {0, 1}, false, 5}, {GROUPE, {0, 1}, false, 0}},
        {"an arc, then an arc", {CIRCULAIRE, {0, 1}, false, 5}, {CIRCULAIRE, {0, 1, 2}, false, 7}},
        {"corrected values only", {GROUPE, {0, 1}, false, 0}, {GROUPE, {0, 1}, true, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        essai::MachineRecords m(true);
        ListeRecords& l = *m.liste;
        float v = 1;
        const auto ajoute = [&](const Mouvement& d) {
            l.SetTempsCourant(v);
            auto* g = Ajoute<RecordMouvementGroupe>(l, d.type);
            const UINT n = UINT(d.registres.size());
            if (d.corrigeSeul)
                g->AlloueCorrige(n, 2);
            else
                g->Alloue(n, 2);
            for (UINT i = 0; i < n; ++i) g->GetRegistres()[i] = d.registres[i];
            for (UINT p = 0; p < 2; ++p) {
                g->SetTempsPoint(p, v + 0.1f * float(p));
                // The conditional picks the table to write, which has to be the one allocated
                // above.
                for (UINT i = 0; i < n; ++i) (d.corrigeSeul ? g->ValeurCorrigee(p, i) : g->Valeur(p, i)) = v++;
            }
            // Motion 2 is an arc and motion 1 a line, as in G2 and G1.
            g->m_nG = d.type == CIRCULAIRE ? 2 : 1;
            if (d.type == CIRCULAIRE) static_cast<RecordMouvementCirculaire*>(g)->m_fRayon = d.rayon;
            g->SetProgrammeLigne(1, int(v));
        };
        ajoute(c.premier);
        l.SetTempsCourant(v);
        auto* r = Ajoute<RecordRegistre>(l, REGISTRE);
        // Writes from register 3 on, clear of the registers 0 to 2 that the motions use, so it
        // cannot hide a first motion left out.
        r->m_nRegistre = 3;
        for (float& x : r->m_valeurs) x = v++;
        ajoute(c.second);
        l.SetTempsCourant(v);
        // One more record gives a cursor that lies after the second motion.
        Ajoute<RecordFeedrat>(l, FEEDRAT)->SetAvance(13, 200);
        ExpectRebuildsAsReplayAtEveryCursor(m, l);
    }
}

TEST(EtatOptim, SavedStatesAreUsedOnlyStrictlyBeforeTheCursor)
{
    essai::MachineRecords m(true);
    ListeRecords& l = *m.liste;
    Remplit(l, 2500, 11);
    l.CalculeEtatsOptim();
    ASSERT_EQ(l.GetEtatsOptim()->GetNombre(), 2u);
    // A value no record touches marks the saved states.
    l.GetEtatsOptim()->GetElements()[0].m_etat.GetEtatMachine(0u)->m_nArrosage = 41;
    l.GetEtatsOptim()->GetElements()[1].m_etat.GetEtatMachine(0u)->m_nArrosage = 42;
    // Rebuilds at record n and returns the mark of the saved state it started from, or 0 when it
    // started from the beginning.
    const auto arrosage = [&](UINT n) {
        NCEtat e;
        m.Prepare(e);
        l.CalculeEtat(Indice(&l, n, 0), e);
        return int(e.GetEtatMachine(0u)->m_nArrosage);
    };
    // The states are saved at 1000 (mark 41) and 2000 (mark 42), and 2400 starts from the nearer
    // one.
    EXPECT_EQ(arrosage(2400), 42);
    EXPECT_EQ(arrosage(2000), 41); // equal cursors are passed over
    // The one state at or before 1000 is at 1000 itself, so the rebuild goes back to the start.
    EXPECT_EQ(arrosage(1000), 0);
    EXPECT_EQ(arrosage(1001), 41);
    EXPECT_EQ(arrosage(500), 0);

    // Emptying the store drops its saved states; a shorter run builds what it needs.
    l.Vide();
    l.RAZCurseur();
    EXPECT_EQ(l.GetEtatsOptim(), nullptr);
    Remplit(l, 1500, 12);
    l.CalculeEtatsOptim();
    EXPECT_EQ(l.GetEtatsOptim()->GetNombre(), 1u);
    // The state at 1000 was computed anew from the new records and does not have the mark 41.
    EXPECT_EQ(arrosage(1499), 0);
}

TEST(EtatOptim, GroupSubStepIsAppliedAfterTheWholeRecord)
{
    essai::MachineRecords m;
    ListeRecords& l = *m.liste;
    auto* g = Ajoute<RecordMouvementGroupe>(l, GROUPE);
    g->Alloue(1, 5);
    for (UINT p = 0; p < 5; ++p) {
        // Value and time both equal the point number, so either one tells which sub-step was
        // applied last.
        g->Valeur(p, 0) = float(p);
        g->SetTempsPoint(p, float(p));
    }
    NCEtat e;
    m.Prepare(e);
    l.CalculeEtat(Indice(&l, 0, 2), e);
    // Applying the whole record alone would leave 4, the last point; sub-step 2 must come after
    // it.
    EXPECT_EQ(e.GetEtatMachine(0u)->GetPosition().Get(0), 2.0f);
    EXPECT_EQ(e.GetTemps(), 2.0f);
    NCEtat vide;
    ListeRecords rien;
    rien.CalculeEtat(Indice(&rien, 0, 0), vide); // an empty store leaves the state alone
    EXPECT_EQ(vide.GetNombreMachines(), 0u);
}

TEST(EtatOptim, BlockDurationsFromTheRecordsOfTheLine)
{
    essai::MachineRecords m;
    ListeRecords& l = *m.liste;
    const struct {
        int programme, ligne;
        float temps;
    } lignes[] = {{1, 1, 0}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 3, 6}, {1, 4, 8}};
    for (const auto& x : lignes) {
        l.SetTempsCourant(x.temps);
        Ajoute<RecordComment>(l, COMMENT)->SetProgrammeLigne(x.programme, x.ligne);
    }
    NCEtat e;
    m.Prepare(e);
    l.CalculeEtat(Indice(&l, 2, 0), e);
    // Line 2 runs from record 1 (the record before it ends the previous block) to record 3.
    EXPECT_FLOAT_EQ(e.GetEtatCanal(0, 0)->m_fDureeBloc, 3.0f);

    NCEtat sans;
    m.Prepare(sans);
    // With the filter off, the duration keeps its initial 0.
    sans.GetFiltreRecords()->Set(NCFiltreRecords::DUREES_BLOC, false);
    l.CalculeEtat(Indice(&l, 2, 0), sans);
    EXPECT_EQ(sans.GetEtatCanal(0, 0)->m_fDureeBloc, 0.0f);

    // A channel at line 0 stops its backward walk at the first record of another program.
    ListeRecords& k = *m.machine.CreeListesRecords(0);
    for (const auto& x : {std::pair<int, float>{2, 1}, {1, 2}, {1, 4}}) {
        k.SetTempsCourant(x.second);
        Ajoute<RecordComment>(k, COMMENT)->SetProgrammeLigne(x.first, 0);
    }
    NCEtat z;
    m.Prepare(z);
    k.CalculeEtat(Indice(&k, 2, 0), z);
    // Records 1 and 2 are of program 1, at times 2 and 4. Record 0, of program 2, ends the walk
    // and gives the start: 4 - 1 = 3.
    EXPECT_FLOAT_EQ(z.GetEtatCanal(0, 0)->m_fDureeBloc, 3.0f);
}

} // namespace
