// The executors of a channel reporting through its controller: the texts, the error tags in
// the controller's store and in the executed store, and their program lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/ulvo/CUlvo.h"
#include "machine/exec/tests/EssaiExecution.h"

namespace {

using namespace NCConsult;

class Executions : public ::testing::Test {
protected:
    explicit Executions(bool cinqAxes = false) : p(cinqAxes) {}
    void SetUp() override
    {
        ulvo = new CUlvo(&p.machine, 0);
        p.machine.SetUlvo(0, ulvo); // the running machine owns it
        ulvo->SetListeRecords(&p.Decodee());
        ulvo->SetJournal(
            [](void* d, int, const char* texte) { static_cast<std::vector<std::string>*>(d)->push_back(texte); },
            &textes);
        p.Demarre();
    }
    template <class F>
    void Bloc(F&& f)
    {
        p.Passe(f);
    }
    static bool Contient(const std::string& texte, const char* partie)
    {
        return texte.find(partie) != std::string::npos;
    }
    static int Tags(ListeRecords& l)
    {
        int n = 0;
        for (UINT i = 0; i < l.GetNombre(); ++i) n += l.GetRecord(i)->GetType() == TAG_ERREUR;
        return n;
    }

    essai::ProgrammeEssai p;
    CUlvo* ulvo = nullptr;
    std::vector<std::string> textes;
};

TEST_F(Executions, TravelExcessNamesItsAxisAndTagsItsLine)
{
    Bloc([&] { p.Droite(0, 0, 0, true); });
    Bloc([&] {
        p.Droite(-1200, 1300, 0, true); // Y is further out than X
        p.Droite(0, 0, 0, true);
        p.Commentaire("back");
    });
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(Contient(textes[0], "Y")) << textes[0];
    EXPECT_TRUE(Contient(textes[0], "1300.000000")) << textes[0];
    EXPECT_TRUE(Contient(textes[0], "-1000.000000")) << textes[0];
    const Record* tag = p.Decodee().Dernier();
    ASSERT_EQ(tag->GetType(), TAG_ERREUR);
    EXPECT_EQ(static_cast<const RecordCanal*>(tag)->GetLigne(), 2);
    // The tag is a decoded record like the others: the next call copies it once.
    Bloc([&] { p.Commentaire("next"); });
    EXPECT_EQ(Tags(p.Executee()), 1);
}

TEST_F(Executions, ReversedSegmentIsTaggedInTheExecutedStore)
{
    p.Epingle();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(Contient(textes[0], "against")) << textes[0];
    EXPECT_EQ(Tags(p.Executee()), 1);
    EXPECT_EQ(Tags(p.Decodee()), 0);
    EXPECT_EQ(ulvo->GetDrapeaux().GetNombreErreurs(), 1);
}

TEST_F(Executions, TimeMessagesAreIssuedOncePerBlockWithTheirTexts)
{
    Bloc([&] { p.Avance(13, 0); });
    Bloc([&] {
        p.Droite(10, 0);
        p.Droite(20, 0);
    });
    Bloc([&] { p.Avance(13, 12000); });
    Bloc([&] { p.Droite(220, 0); });
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_TRUE(Contient(textes[0], "Feed missing")) << textes[0];
    EXPECT_TRUE(Contient(textes[1], "X (register 0)")) << textes[1];
    // Replaying under the time executor does not speak: only its own messages were counted.
    EXPECT_EQ(ulvo->GetDrapeaux().GetNombreErreurs(), 2);
    // The walk mutes the controller only while it runs.
    EXPECT_FALSE(ulvo->GetDrapeaux().IsMuet());
    ulvo->GetDrapeaux().SetMuet(true);
    Bloc([&] { p.Droite(230, 0); });
    EXPECT_TRUE(ulvo->GetDrapeaux().IsMuet());
}

class ExecutionsCinqAxes : public Executions {
protected:
    ExecutionsCinqAxes() : Executions(true) {}
};

TEST_F(ExecutionsCinqAxes, FailedToolPositionSearchIsReported)
{
    p.CinqAxesSansSolution();
    ASSERT_FALSE(textes.empty());
    for (const std::string& t : textes)
        EXPECT_TRUE(Contient(t, "SetMovePoint5Axes : RecherchePosOutil2Machine impossible")) << t;
    EXPECT_EQ(Tags(p.Executee()), int(textes.size()));
}

} // namespace
