// The simulator's DDE server as a client sees it: topics and items of the System and GAMME
// topics, executes handed to the application, the ANSWER item and its advise loop, wild
// connects and the conversation list.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/ui/CWinApp.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "ui/app/COvnDdeSrv.h"

namespace {

// The application as the server reaches it: the commands it is given; "SAVE x" refused.
class ApplicationCommandes : public CWinApp {
public:
    BOOL OnDDECommand(LPTSTR commande) override
    {
        commandes.push_back(commande);
        return std::string(commande) != "SAVE x" && !std::string(commande).empty();
    }
    std::vector<std::string> commandes;
};

std::string g_avis;

HDDEDATA RappelClient(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA donnees, ULONG_PTR, ULONG_PTR)
{
    if (type != XTYP_ADVDATA) return nullptr;
    DWORD n = 0;
    const BYTE* p = DdeAccessData(donnees, &n);
    g_avis = p ? reinterpret_cast<const char*>(p) : "";
    return reinterpret_cast<HDDEDATA>(uintptr_t(DDE_FACK));
}

class ServeurDde : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_serveur.Create(COvnDdeSrv::SERVICE));
        ASSERT_EQ(DdeInitialize(&m_client, RappelClient, 0, 0), DMLERR_NO_ERROR);
        g_avis.clear();
    }
    void TearDown() override
    {
        for (HSZ h : m_chaines) DdeFreeStringHandle(m_client, h);
        DdeUninitialize(m_client);
    }

    HSZ Chaine(const char* t)
    {
        m_chaines.push_back(DdeCreateStringHandle(m_client, t, CP_WINANSI));
        return m_chaines.back();
    }
    HCONV Connecte(const char* topic) { return DdeConnect(m_client, Chaine("ORVANIX8"), Chaine(topic), nullptr); }
    // The text of a request; "refused" when it is refused.
    std::string Demande(HCONV c, const char* item, UINT format = CF_TEXT, DWORD* taille = nullptr)
    {
        DWORD r = 0;
        HDDEDATA d = DdeClientTransaction(nullptr, 0, c, Chaine(item), format, XTYP_REQUEST, 5000, &r);
        if (!d) return "refused";
        DWORD n = 0;
        const BYTE* p = DdeAccessData(d, &n);
        if (taille) *taille = n;
        std::string t = p ? reinterpret_cast<const char*>(p) : "";
        DdeFreeDataHandle(d);
        return t;
    }
    bool Execute(HCONV c, const std::string& texte)
    {
        std::string t = texte;
        DWORD r = 0;
        return DdeClientTransaction(reinterpret_cast<BYTE*>(t.data()), DWORD(t.size() + 1), c, nullptr, CF_TEXT,
                                    XTYP_EXECUTE, 5000, &r) != nullptr;
    }
    bool Transaction(HCONV c, UINT type, const char* item, UINT format, const std::string& donnees = "")
    {
        std::string t = donnees;
        DWORD r = 0;
        return DdeClientTransaction(type == XTYP_POKE ? reinterpret_cast<BYTE*>(t.data()) : nullptr,
                                    type == XTYP_POKE ? DWORD(t.size() + 1) : 0, c, Chaine(item), format, type, 5000,
                                    &r) != nullptr;
    }

    DossierTemporaire m_dossier;
    ReglageEnvironnement m_runtime{"XDG_RUNTIME_DIR", m_dossier.Racine().c_str()};
    ApplicationCommandes m_application;
    COvnDdeSrv m_serveur;
    DWORD m_client = 0;
    std::vector<HSZ> m_chaines;
};

TEST_F(ServeurDde, ConnectsToItsTopicsWithoutRegardToCase)
{
    EXPECT_NE(Connecte("gamme"), nullptr);
    EXPECT_NE(Connecte("System"), nullptr);
    EXPECT_EQ(Connecte("CONFIG"), nullptr);
    EXPECT_TRUE(TesteServeurDDE()); // the probe asks for CONFIG, which the server does not hold
    COvnDdeSrv second;
    EXPECT_FALSE(second.Create(COvnDdeSrv::SERVICE)); // one server a process
}

TEST_F(ServeurDde, AnswersTheReadOnlyItemsAsTabSeparatedNames)
{
    HCONV systeme = Connecte("System");
    HCONV gamme = Connecte("GAMME");
    ASSERT_NE(systeme, nullptr);
    ASSERT_NE(gamme, nullptr);
    struct Cas {
        HCONV conv;
        const char* item;
        std::string attendu;
    } cas[] = {
        {systeme, "Topics", "System\tGAMME"},
        {systeme, "SysItems", "TopicItemList\tFormats\tTopics\tSysItems"},
        {systeme, "TopicItemList", "TopicItemList\tFormats\tANSWER"}, // answers for GAMME, attached last
        {gamme, "topicitemlist", "TopicItemList\tFormats\tANSWER"},
        {gamme, "Formats", "TEXT"},
        {gamme, "Answer", ""},
        {gamme, "Absent", "refused"},
        {systeme, "ANSWER", "refused"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Demande(c.conv, c.item), c.attendu) << c.item;
    DWORD taille = 0;
    EXPECT_EQ(Demande(gamme, "ANSWER", 8, &taille), ""); // any format gets the text
    EXPECT_EQ(taille, 1u);                               // a single zero byte
}

TEST_F(ServeurDde, HandsExecutesOfGammeToTheApplicationCutTo256Characters)
{
    HCONV gamme = Connecte("GAMME");
    HCONV systeme = Connecte("System");
    EXPECT_TRUE(Execute(gamme, "SAVE"));
    EXPECT_FALSE(Execute(gamme, "SAVE x"));
    EXPECT_FALSE(Execute(gamme, ""));
    EXPECT_FALSE(Execute(systeme, "SAVE"));
    EXPECT_TRUE(Execute(gamme, "OPEN " + std::string(300, 'a')));
    ASSERT_EQ(m_application.commandes.size(), 4u);
    EXPECT_EQ(m_application.commandes[3], "OPEN " + std::string(251, 'a'));
}

TEST_F(ServeurDde, AnAnswerReachesTheAdviseLoopAndHoldsExecutesUntilItIsRead)
{
    HCONV gamme = Connecte("GAMME");
    EXPECT_TRUE(Transaction(gamme, XTYP_ADVSTART, "Answer", CF_TEXT));
    EXPECT_FALSE(Transaction(gamme, XTYP_ADVSTART, "Answer", 2));
    EcritReponseDDE("OK plan.ovn");
    for (int i = 0; i < 200 && g_avis.empty(); ++i) {
        DdeTraiteEnAttente(m_client);
        QCoreApplication::processEvents();
        usleep(5000);
    }
    EXPECT_EQ(g_avis, "OK plan.ovn");
    EXPECT_TRUE(Execute(gamme, "SAVE"));
    EXPECT_TRUE(m_application.commandes.empty()); // acknowledged, held back
    EXPECT_TRUE(Transaction(gamme, XTYP_POKE, "ANSWER", CF_TEXT, "lu"));
    EXPECT_EQ(Demande(gamme, "ANSWER"), "NOTHING");
    EXPECT_TRUE(Execute(gamme, "SAVE"));
    EXPECT_EQ(m_application.commandes.size(), 1u);
}

TEST_F(ServeurDde, AWildConnectListsItsTwoTopicsAndDisconnectsEmptyTheList)
{
    HCONVLIST tous = DdeConnectList(m_client, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(tous, nullptr);
    int n = 0;
    for (HCONV c = DdeQueryNextServer(tous, nullptr); c; c = DdeQueryNextServer(tous, c)) ++n;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(DdeConnectList(m_client, Chaine("OVNHEALER"), nullptr, nullptr, nullptr), nullptr);
    HCONVLIST gamme = DdeConnectList(m_client, Chaine("ORVANIX8"), Chaine("gamme"), nullptr, nullptr);
    ASSERT_NE(gamme, nullptr);
    EXPECT_EQ(m_serveur.m_ConvList.elements.size(), 3u);
    DdeDisconnectList(tous);
    DdeDisconnectList(gamme);
    for (int i = 0; i < 200 && !m_serveur.m_ConvList.elements.empty(); ++i) {
        m_serveur.Sert();
        QCoreApplication::processEvents();
        usleep(5000);
    }
    EXPECT_TRUE(m_serveur.m_ConvList.elements.empty());
}

} // namespace
