/*
 * Checks what is left on disk when a process is ended by a signal while its outputs are half
 * written. The writing runs in a child process through ArreteAuMilieu, and the parent then
 * compares how the child ended and what the folder holds.
 */
#include "platform/win32/RetraitSurSignal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcritureInterrompue.h"

namespace {

// The directory is listed in no particular order, so compare a single name or the count.
std::vector<std::string> Noms(const DossierTemporaire& d)
{
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(d.Racine())) noms.push_back(e.path().filename().string());
    return noms;
}

// Writes two outputs half-way (one over an earlier file, one new) and halts there.
void EcritDeuxSorties(const DossierTemporaire& d, bool retire, const std::function<void()>& halte)
{
    if (retire) RetireTemporairesSurSignal();
    FichierSortie ancienne, nouvelle;
    if (!ancienne.Ouvre(d.Win("sortie.bin")) || !nouvelle.Ouvre(d.Win("autre.bin"))) return;
    const std::string bloc(100000, 'x');
    ancienne.Ecrit(bloc.c_str());
    nouvelle.Ecrit(bloc.c_str());
    // Pushes this output's buffered bytes out to its file before the halt.
    std::fflush(ancienne.GetFlux());
    halte();
}

TEST(RetraitSurSignal, AStopBySignalRemovesTheUnfinishedTemporariesAndEndsByThatSignal)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        DossierTemporaire d;
        d.Ecrit("sortie.bin", "ancienne\n");
        EXPECT_EQ(ArreteAuMilieu(signal, [&](const std::function<void()>& halte) { EcritDeuxSorties(d, true, halte); }),
                  signal);
        EXPECT_EQ(Noms(d), std::vector<std::string>{"sortie.bin"});
        EXPECT_EQ(d.Lit("sortie.bin"), "ancienne\n");
    }
}

TEST(RetraitSurSignal, WithoutTheHandlersOrOnAKillTheTemporaryStays)
{
    // SIGTERM comes with no handlers installed; SIGKILL cannot be caught, so installed handlers
    // never run.
    for (const auto& [signal, retire] : {std::pair{SIGTERM, false}, std::pair{SIGKILL, true}}) {
        SCOPED_TRACE(strsignal(signal));
        DossierTemporaire d;
        d.Ecrit("sortie.bin", "ancienne\n");
        EXPECT_EQ(
            ArreteAuMilieu(signal, [&](const std::function<void()>& halte) { EcritDeuxSorties(d, retire, halte); }),
            signal);
        EXPECT_EQ(Noms(d).size(), 3u) << "the target and two temporaries";
        EXPECT_EQ(d.Lit("sortie.bin"), "ancienne\n");
    }
}

TEST(RetraitSurSignal, ASignalIgnoredAtTheStartStaysIgnored)
{
    DossierTemporaire d;
    const int fin = ArreteAuMilieu(SIGHUP, [&](const std::function<void()>& halte) {
        // Has to be set before the handlers are installed, since the installation must find the
        // signal ignored and leave it so.
        std::signal(SIGHUP, SIG_IGN);
        RetireTemporairesSurSignal();
        // The ignored signal changes nothing; the kill that follows it ends the child.
        EcritDeuxSorties(d, false, [&] {
            // The alarm ends the child by a normal exit a second later, so no ending signal is
            // reported and the result is -1.
            std::signal(SIGALRM, [](int) { std::_Exit(7); });
            ::alarm(1);
            halte();
        });
    });
    EXPECT_EQ(fin, -1) << "the child ended on its own, not by SIGHUP";
}

} // namespace
