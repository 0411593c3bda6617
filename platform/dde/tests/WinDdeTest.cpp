// DDE conversations over local sockets: connects by topic, the four transactions, advise
// loops, wild connects, a client in a second process, and the peer check that refuses any
// peer but the accepted user, and an instance that ends at once whenever its reader wakes.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/dde/WinDde.h"
#include "platform/dde/tests/ClientDdeEssai.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

// This program's read stands in for the C library's: while held, a read of any thread but the
// test's waits a moment first, so that the owner acts between the reading thread's wake-up
// and its drain of the signal pipe.
std::atomic<bool> g_lecturesRetenues{false};
std::atomic<bool> g_lectureRetenue{false};
std::thread::id g_proprietaire;

} // namespace

extern "C" ssize_t read(int fd, void* tampon, size_t n)
{
    if (g_lecturesRetenues && std::this_thread::get_id() != g_proprietaire) {
        g_lectureRetenue = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return ::syscall(SYS_read, fd, tampon, n);
}

namespace {

// A small server: topic "GAMME" with the item "ANSWER"; executes are kept, "bad" refused.
struct Serveur {
    DWORD inst = 0;
    HSZ service = nullptr;
    HSZ topic = nullptr; // the topic a wild connect lists
    std::vector<std::string> executes;
    std::vector<std::string> connexions;
    std::string reponse = "rien";
    int deconnexions = 0;
};

Serveur* g_serveur = nullptr;

std::string Texte(DWORD inst, HSZ h)
{
    char t[256];
    DdeQueryString(inst, h, t, sizeof t, CP_WINANSI);
    return t;
}

HDDEDATA RappelServeur(UINT type, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR, ULONG_PTR)
{
    Serveur& s = *g_serveur;
    switch (type) {
    case XTYP_CONNECT:
        s.connexions.push_back(Texte(s.inst, hsz1));
        return reinterpret_cast<HDDEDATA>(uintptr_t(Texte(s.inst, hsz1) == "GAMME" || Texte(s.inst, hsz1) == "gamme"));
    case XTYP_WILDCONNECT: {
        HSZPAIR paires[2] = {{s.service, s.topic}, {nullptr, nullptr}};
        return DdeCreateDataHandle(s.inst, reinterpret_cast<BYTE*>(paires), sizeof paires, 0, nullptr, 0, 0);
    }
    case XTYP_EXECUTE: {
        DWORD n = 0;
        const char* t = reinterpret_cast<const char*>(DdeAccessData(donnees, &n));
        const std::string commande = t ? t : "";
        if (commande == "bad") return nullptr;
        s.executes.push_back(commande);
        return reinterpret_cast<HDDEDATA>(uintptr_t(DDE_FACK));
    }
    case XTYP_REQUEST:
    case XTYP_ADVREQ:
        if (Texte(s.inst, hsz2) != "ANSWER") return nullptr;
        return DdeCreateDataHandle(s.inst, reinterpret_cast<const BYTE*>(s.reponse.c_str()),
                                   DWORD(s.reponse.size() + 1), 0, hsz2, CF_TEXT, 0);
    case XTYP_ADVSTART: return reinterpret_cast<HDDEDATA>(uintptr_t(Texte(s.inst, hsz2) == "ANSWER"));
    case XTYP_POKE: return reinterpret_cast<HDDEDATA>(uintptr_t(DDE_FACK));
    case XTYP_DISCONNECT: ++s.deconnexions; return nullptr;
    default: return nullptr;
    }
}

std::string g_avisRecu;

HDDEDATA RappelClient(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA donnees, ULONG_PTR, ULONG_PTR)
{
    if (type == XTYP_ADVDATA) {
        DWORD n = 0;
        const BYTE* p = DdeAccessData(donnees, &n);
        g_avisRecu = p ? reinterpret_cast<const char*>(p) : "";
        return reinterpret_cast<HDDEDATA>(uintptr_t(DDE_FACK));
    }
    return nullptr;
}

class Dde : public testing::Test {
protected:
    void SetUp() override
    {
        g_serveur = &m_serveur;
        ASSERT_EQ(DdeInitialize(&m_serveur.inst, RappelServeur, 0, 0), DMLERR_NO_ERROR);
        m_serveur.service = DdeCreateStringHandle(m_serveur.inst, "ORVTEST", CP_WINANSI);
        m_serveur.topic = DdeCreateStringHandle(m_serveur.inst, "GAMME", CP_WINANSI);
        ASSERT_NE(DdeNameService(m_serveur.inst, m_serveur.service, nullptr, DNS_REGISTER), nullptr);
        ASSERT_EQ(DdeInitialize(&m_client, RappelClient, 0, 0), DMLERR_NO_ERROR);
    }
    void TearDown() override
    {
        DdeUninitialize(m_client);
        DdeFreeStringHandle(m_serveur.inst, m_serveur.service);
        DdeFreeStringHandle(m_serveur.inst, m_serveur.topic);
        DdeUninitialize(m_serveur.inst);
        g_serveur = nullptr;
    }
    HCONV Connecte(const char* service, const char* topic)
    {
        HSZ s = DdeCreateStringHandle(m_client, service, CP_WINANSI);
        HSZ t = DdeCreateStringHandle(m_client, topic, CP_WINANSI);
        HCONV c = DdeConnect(m_client, s, t, nullptr);
        DdeFreeStringHandle(m_client, s);
        DdeFreeStringHandle(m_client, t);
        return c;
    }
    bool Execute(HCONV c, const std::string& texte)
    {
        std::string t = texte;
        DWORD r = 0;
        return DdeClientTransaction(reinterpret_cast<BYTE*>(t.data()), DWORD(t.size() + 1), c, nullptr, CF_TEXT,
                                    XTYP_EXECUTE, 5000, &r) != nullptr;
    }

    // The services of the test live in a runtime folder of its own.
    DossierTemporaire m_dossier;
    ReglageEnvironnement m_runtime{"XDG_RUNTIME_DIR", m_dossier.Racine().c_str()};
    Serveur m_serveur;
    DWORD m_client = 0;
};

TEST_F(Dde, ConnectsByTopicAndRunsTheTransactionsOnTheOwnersThread)
{
    EXPECT_EQ(Connecte("ORVTEST", "CONFIG"), nullptr);
    EXPECT_EQ(Connecte("AUTRE", "GAMME"), nullptr);
    HCONV c = Connecte("orvtest", "GAMME"); // service names without regard to case
    ASSERT_NE(c, nullptr);

    EXPECT_TRUE(Execute(c, "OPEN plan.ovn"));
    EXPECT_FALSE(Execute(c, "bad"));
    EXPECT_EQ(m_serveur.executes, (std::vector<std::string>{"OPEN plan.ovn"}));

    HSZ item = DdeCreateStringHandle(m_client, "ANSWER", CP_WINANSI);
    DWORD r = 0;
    HDDEDATA d = DdeClientTransaction(nullptr, 0, c, item, CF_TEXT, XTYP_REQUEST, 5000, &r);
    ASSERT_NE(d, nullptr);
    DWORD n = 0;
    EXPECT_STREQ(reinterpret_cast<const char*>(DdeAccessData(d, &n)), "rien");
    EXPECT_EQ(n, 5u);
    DdeFreeDataHandle(d);
    HSZ autre = DdeCreateStringHandle(m_client, "AUTRE", CP_WINANSI);
    EXPECT_EQ(DdeClientTransaction(nullptr, 0, c, autre, CF_TEXT, XTYP_REQUEST, 5000, &r), nullptr);
    EXPECT_EQ(DdeGetLastError(m_client), UINT(DMLERR_NOTPROCESSED));

    // An advise loop receives the item's new value when the server posts it.
    ASSERT_NE(DdeClientTransaction(nullptr, 0, c, item, CF_TEXT, XTYP_ADVSTART, 5000, &r), nullptr);
    EXPECT_EQ(DdeClientTransaction(nullptr, 0, c, autre, CF_TEXT, XTYP_ADVSTART, 5000, &r), nullptr);
    m_serveur.reponse = "fini";
    HSZ topic = DdeCreateStringHandle(m_serveur.inst, "gamme", CP_WINANSI);
    HSZ itemServeur = DdeCreateStringHandle(m_serveur.inst, "answer", CP_WINANSI);
    EXPECT_TRUE(DdePostAdvise(m_serveur.inst, topic, itemServeur));
    for (int i = 0; i < 200 && g_avisRecu.empty(); ++i) {
        DdeTraiteEnAttente(m_client);
        usleep(5000);
    }
    EXPECT_EQ(g_avisRecu, "fini");

    EXPECT_TRUE(DdeDisconnect(c));
    for (int i = 0; i < 200 && m_serveur.deconnexions == 0; ++i) {
        DdeTraiteEnAttente(m_serveur.inst);
        usleep(5000);
    }
    EXPECT_EQ(m_serveur.deconnexions, 1);
    for (HSZ h : {item, autre}) DdeFreeStringHandle(m_client, h);
    for (HSZ h : {topic, itemServeur}) DdeFreeStringHandle(m_serveur.inst, h);
}

TEST_F(Dde, AWildConnectListsTheServersPairs)
{
    HCONVLIST liste = DdeConnectList(m_client, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(liste, nullptr);
    HCONV c = DdeQueryNextServer(liste, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Execute(c, "SAVE"));
    EXPECT_TRUE(DdeDisconnectList(liste));
}

TEST_F(Dde, AClientInASecondProcessTalksToTheService)
{
    const SortieClientDde s = LanceClientDde({"ORVTEST", "GAMME", "exec=USER demo", "exec=bad", "request=ANSWER"},
                                             [&] { DdeTraiteEnAttente(m_serveur.inst); });
    EXPECT_EQ(s.texte, "ack\nrefused\ndata rien (5 bytes)\n");
    EXPECT_EQ(s.statut, 1);
    EXPECT_EQ(m_serveur.executes, (std::vector<std::string>{"USER demo"}));
}

TEST_F(Dde, APeerOfAnotherUserIsRefused)
{
    // The socket's peer credentials against the accepted user.
    int paire[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, paire), 0);
    EXPECT_TRUE(DdePairAccepte(paire[0], geteuid()));
    EXPECT_FALSE(DdePairAccepte(paire[0], geteuid() + 1));
    close(paire[0]);
    close(paire[1]);
    EXPECT_FALSE(DdePairAccepte(-1, geteuid()));

    // A server that accepts another user drops this process's connection before reading.
    DdeSetUtilisateurAccepte(m_serveur.inst, geteuid() + 1);
    EXPECT_EQ(Connecte("ORVTEST", "GAMME"), nullptr);
    EXPECT_TRUE(m_serveur.connexions.empty());
    DdeSetUtilisateurAccepte(m_serveur.inst, geteuid());
    EXPECT_NE(Connecte("ORVTEST", "GAMME"), nullptr);
}

TEST_F(Dde, TheServicesFolderIsTheUsersOwnAndASecondServerOfANameIsRefused)
{
    char dossier[512];
    const std::string d = DdeDossierServices(dossier, sizeof dossier);
    ASSERT_FALSE(d.empty());
    struct stat s {};
    ASSERT_EQ(stat(d.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 077, 0u);
    EXPECT_EQ(s.st_uid, geteuid());
    ASSERT_EQ(stat((d + "/ORVTEST").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 077, 0u);

    DWORD second = 0;
    ASSERT_EQ(DdeInitialize(&second, RappelServeur, 0, 0), DMLERR_NO_ERROR);
    HSZ nom = DdeCreateStringHandle(second, "ORVTEST", CP_WINANSI);
    EXPECT_EQ(DdeNameService(second, nom, nullptr, DNS_REGISTER), nullptr);
    // Names that would leave the folder stay inside it.
    HSZ chemin = DdeCreateStringHandle(second, "../../x", CP_WINANSI);
    ASSERT_NE(DdeNameService(second, chemin, nullptr, DNS_REGISTER), nullptr);
    EXPECT_EQ(stat((d + "/%2E%2E%2F%2E%2E%2FX").c_str(), &s), 0);
    DdeFreeStringHandle(second, nom);
    DdeFreeStringHandle(second, chemin);
    DdeUninitialize(second);
    EXPECT_NE(stat((d + "/%2E%2E%2F%2E%2E%2FX").c_str(), &s), 0);
}

TEST_F(Dde, AServiceIsMetFromItsOwnInstallationOnly)
{
    // A simulator of one installation is not reached by a program of another one (a test
    // suite's copy beside a person's own), whatever spelling the same installation is given.
    const std::string a = m_dossier.Racine() + "/installation-a";
    const std::string b = m_dossier.Racine() + "/installation-b";
    const std::string lien = m_dossier.Racine() + "/lien-a";
    ASSERT_EQ(mkdir(a.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(b.c_str(), 0700), 0);
    ASSERT_EQ(symlink(a.c_str(), lien.c_str()), 0);

    DWORD serveur = 0;
    HSZ nom = nullptr;
    {
        ReglageEnvironnement home("ORVANIX_HOME", a.c_str());
        ASSERT_EQ(DdeInitialize(&serveur, RappelServeur, 0, 0), DMLERR_NO_ERROR);
        nom = DdeCreateStringHandle(serveur, "ORVINST", CP_WINANSI);
        ASSERT_NE(DdeNameService(serveur, nom, nullptr, DNS_REGISTER), nullptr);
    }
    struct Cas {
        std::string home;
        bool rencontre;
    };
    const Cas cas[] = {
        {b, false}, {a, true}, {a + "/", true}, {std::string(CheminWindows(a.c_str())), true}, {lien, true},
    };
    for (const Cas& c : cas) {
        ReglageEnvironnement home("ORVANIX_HOME", c.home.c_str());
        HCONV conv = Connecte("ORVINST", "GAMME");
        EXPECT_EQ(conv != nullptr, c.rencontre) << c.home;
        if (conv) DdeDisconnect(conv);
        // A second service of the same name on the other installation is its own.
        if (!c.rencontre) {
            DWORD autre = 0;
            ASSERT_EQ(DdeInitialize(&autre, RappelServeur, 0, 0), DMLERR_NO_ERROR);
            HSZ n = DdeCreateStringHandle(autre, "ORVINST", CP_WINANSI);
            EXPECT_NE(DdeNameService(autre, n, nullptr, DNS_REGISTER), nullptr) << c.home;
            DdeFreeStringHandle(autre, n);
            DdeUninitialize(autre);
        }
    }
    DdeFreeStringHandle(serveur, nom);
    DdeUninitialize(serveur);
}

TEST_F(Dde, AnInstanceEndedWhileItsReaderWakesEndsAtOnce)
{
    // The reader woke for the registration's signal; the owner ends the instance before the
    // reader drains the signal pipe, so the drain takes the end's wake-up byte too.
    DWORD inst = 0;
    ASSERT_EQ(DdeInitialize(&inst, RappelServeur, 0, 0), DMLERR_NO_ERROR);
    HSZ nom = DdeCreateStringHandle(inst, "ORVFIN", CP_WINANSI);
    g_proprietaire = std::this_thread::get_id();
    g_lecturesRetenues = true;
    ASSERT_NE(DdeNameService(inst, nom, nullptr, DNS_REGISTER), nullptr);
    DdeFreeStringHandle(inst, nom);
    while (!g_lectureRetenue) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<bool> fini{false};
    std::thread fin([&] {
        DdeUninitialize(inst);
        fini = true;
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fini && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    g_lecturesRetenues = false;
    if (!fini) {
        ADD_FAILURE() << "DdeUninitialize did not return";
        std::fflush(nullptr);
        std::_Exit(1);
    }
    fin.join();
}

} // namespace
