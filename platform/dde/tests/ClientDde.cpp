// A DDE client of its own process: connects to a service and topic, then runs each command
// of its arguments in order and prints one line for each:
//   exec=TEXT    execute TEXT        -> "ack" or "refused"
//   request=ITEM request ITEM (text) -> "data <text>" or "refused"
//   poke=ITEM=T  poke T to ITEM      -> "ack" or "refused"
//   advise=ITEM  starts an advise loop and waits (5 s) for one notice -> "advise <text>"
// Exit status: 0 when every command was acknowledged, 1 when one was refused, 2 when no
// conversation could be made.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/dde/WinDde.h"

namespace {

// Text of the last advise notice, written by Rappel and read by the wait loop in main; empty means
// that none has come. It needs no lock, because the callback runs on main's own thread, inside a
// DDE call.
std::string g_avis;

HDDEDATA Rappel(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA donnees, ULONG_PTR, ULONG_PTR)
{
    if (type != XTYP_ADVDATA) return nullptr;
    DWORD n = 0;
    const BYTE* p = DdeAccessData(donnees, &n);
    // The copy keeps the text up to its first zero byte, and a null pointer gives an empty string
    // through the zero length.
    g_avis.assign(reinterpret_cast<const char*>(p ? p : reinterpret_cast<const BYTE*>("")),
                  p ? std::strlen(reinterpret_cast<const char*>(p)) : 0);
    // The acknowledgement is a flag carried in the handle's type, not a data handle to free.
    return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

} // namespace

// One conversation serves the whole command line. A refusal sets the exit status to 1 for good,
// but the commands after it still run.
int main(int argc, char** argv)
{
    // Service and topic alone are enough: the program then connects, disconnects and exits with 0.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s service topic [exec=TEXT|request=ITEM|poke=ITEM=TEXT|advise=ITEM]...\n",
                     argv[0]);
        return 2;
    }
    DWORD inst = 0;
    if (DdeInitialize(&inst, Rappel, 0, 0) != DMLERR_NO_ERROR) return 2;
    HSZ service = DdeCreateStringHandle(inst, argv[1], CP_WINANSI);
    HSZ topic = DdeCreateStringHandle(inst, argv[2], CP_WINANSI);
    HCONV conv = DdeConnect(inst, service, topic, nullptr);
    if (!conv) {
        std::printf("no conversation\n");
        return 2;
    }
    int statut = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        // Only the first '=' splits, so "poke=ANSWER=5" gives "poke" and "ANSWER=5". Without one,
        // npos makes the whole argument the command.
        const size_t egal = a.find('=');
        const std::string commande = a.substr(0, egal);
        const std::string reste = egal == std::string::npos ? "" : a.substr(egal + 1);
        DWORD resultat = 0;
        if (commande == "exec") {
            std::string texte = reste;
            // The length counts the closing zero, so "bad" is sent as 4 bytes.
            HDDEDATA r = DdeClientTransaction(reinterpret_cast<BYTE*>(texte.data()), DWORD(texte.size() + 1), conv,
                                              nullptr, CF_TEXT, XTYP_EXECUTE, 60000, &resultat);
            std::printf("%s\n", r ? "ack" : "refused");
            if (!r) statut = 1;
        } else if (commande == "request" || commande == "advise") {
            HSZ item = DdeCreateStringHandle(inst, reste.c_str(), CP_WINANSI);
            if (commande == "request") {
                HDDEDATA r = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 60000, &resultat);
                DWORD n = 0;
                const BYTE* p = DdeAccessData(r, &n);
                if (r)
                    std::printf("data %s (%u bytes)\n", p ? reinterpret_cast<const char*>(p) : "", unsigned(n));
                else
                    std::printf("refused\n");
                if (!r) statut = 1;
                DdeFreeDataHandle(r);
            } else {
                HDDEDATA r = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_ADVSTART, 60000, &resultat);
                if (!r) {
                    std::printf("refused\n");
                    statut = 1;
                } else {
                    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                    // Notices reach Rappel only while DDE calls run on this thread, hence the
                    // repeated DdeTraiteEnAttente. After 5 s without one, the line has an empty
                    // text and the status is unchanged.
                    while (g_avis.empty() && std::chrono::steady_clock::now() < fin) {
                        DdeTraiteEnAttente(inst);
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    std::printf("advise %s\n", g_avis.c_str());
                }
            }
            DdeFreeStringHandle(inst, item);
        } else if (commande == "poke") {
            // The item ends at the next '=', so "ANSWER=a=b" pokes "a=b" to ANSWER. Without one,
            // the item receives an empty text, sent as a single zero byte.
            const size_t e2 = reste.find('=');
            HSZ item = DdeCreateStringHandle(inst, reste.substr(0, e2).c_str(), CP_WINANSI);
            std::string texte = e2 == std::string::npos ? "" : reste.substr(e2 + 1);
            HDDEDATA r = DdeClientTransaction(reinterpret_cast<BYTE*>(texte.data()), DWORD(texte.size() + 1), conv,
                                              item, CF_TEXT, XTYP_POKE, 60000, &resultat);
            std::printf("%s\n", r ? "ack" : "refused");
            if (!r) statut = 1;
            DdeFreeStringHandle(inst, item);
        } else {
            std::fprintf(stderr, "unknown command %s\n", commande.c_str());
            // An unknown command counts as refused, but prints nothing on stdout.
            statut = 1;
        }
        // Stdout is fully buffered when it is a pipe, so the flush lets a parent process read each
        // answer as it comes.
        std::fflush(stdout);
    }
    DdeDisconnect(conv);
    DdeFreeStringHandle(inst, service);
    DdeFreeStringHandle(inst, topic);
    DdeUninitialize(inst);
    return statut;
}
