// The macro language and program files: a macro loop of ten million iterations (an
// arithmetic assignment, a variable write and the loop condition each), a loop over IF
// branches not taken, and loading a program file of one million lines.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"

namespace fs = std::filesystem;

namespace {

fs::path Fichier(const char* nom)
{
    return fs::temp_directory_path() / ("orvanix_bench_" + std::to_string(::getpid()) + "_" + nom);
}

void PremiereErreur(void* d, int, const char* t)
{
    std::string& p = *static_cast<std::string*>(d);
    if (p.empty() && std::string(t).rfind("Reading", 0) != 0) p = t;
}

// Per iteration: I=I+1, S=S+I%7 and the WHILE condition at ENDW: three statements.
void BoucleMacro(benchmark::State& state)
{
    const long n = long(state.range(0));
    const fs::path chemin = Fichier("boucle.lvo");
    std::ofstream(chemin) << "DECLARE INT I,S\n"
                             "MACRO=BOUCLE\n"
                             "I=0\n"
                             "S=0\n"
                             "WHILE I<"
                          << n
                          << " DO\n"
                             "I=I+1\n"
                             "S=S+I%7\n"
                             "ENDW\n"
                             "ENDMACRO\n";
    CUlvo u(nullptr, 0);
    std::string erreur;
    u.SetJournal(PremiereErreur, &erreur);
    if (!u.LitDefinition(chemin.string().c_str(), "bench")) {
        state.SkipWithError(("the definition did not load: " + erreur).c_str());
        return;
    }
    CMacro* boucle = u.TrouveMacroNom("BOUCLE");
    // The loop runs 3n statements without motion: lift the statement limit for it alone.
    const ServicesUlvo::LimitesSansMouvement avant = ServicesUlvo::GetLimitesSansMouvement();
    ServicesUlvo::SetLimitesSansMouvement({0, avant.secondes});
    long instructions = 0;
    for (auto _ : state) {
        try {
            boucle->Appelle();
        } catch (const CArret&) {
            state.SkipWithError(("the loop stopped: " + erreur).c_str());
            break;
        }
        instructions += 3 * n + 3;
    }
    ServicesUlvo::SetLimitesSansMouvement(avant);
    // The loop computed what it should: the sum of I%7 for I from 1 to n.
    long attendu = 0;
    for (long i = 1; i <= n; ++i) attendu += i % 7;
    std::string texte = "S";
    char* reste = nullptr;
    CValeur* s = nullptr;
    u.GetContexteLocal()->TrouveVariable(texte.data(), &reste, &s);
    if (!s || !s->IsEntier() || s->GetEntier() != int(attendu)) state.SkipWithError("the loop computed a wrong sum");
    state.counters["statements/s"] = benchmark::Counter(double(instructions), benchmark::Counter::kIsRate);
    fs::remove(chemin);
}
BENCHMARK(BoucleMacro)->Arg(10000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Per iteration: I=I+1, an IF not taken over a branch of four lines (a one-line IF, a block
// IF with its statement and ENDIF), its ENDIF and ENDW with the WHILE condition: eight lines
// counted, as the end-of-block macros of the sample dialects meet them at every block.
void BranchesNonPrises(benchmark::State& state)
{
    const long n = long(state.range(0));
    const fs::path chemin = Fichier("branches.lvo");
    std::ofstream(chemin) << "DECLARE INT I,J\n"
                             "MACRO=BRANCHES\n"
                             "I=0\n"
                             "WHILE I<"
                          << n
                          << " DO\n"
                             "I=I+1\n"
                             "IF I<0 THEN\n"
                             "IF I>5 THEN J=1\n"
                             "IF I>6 THEN\n"
                             "J=2\n"
                             "ENDIF\n"
                             "ENDIF\n"
                             "ENDW\n"
                             "ENDMACRO\n";
    CUlvo u(nullptr, 0);
    std::string erreur;
    u.SetJournal(PremiereErreur, &erreur);
    if (!u.LitDefinition(chemin.string().c_str(), "bench")) {
        state.SkipWithError(("the definition did not load: " + erreur).c_str());
        return;
    }
    CMacro* branches = u.TrouveMacroNom("BRANCHES");
    const ServicesUlvo::LimitesSansMouvement avant = ServicesUlvo::GetLimitesSansMouvement();
    ServicesUlvo::SetLimitesSansMouvement({0, avant.secondes});
    long lignes = 0;
    for (auto _ : state) {
        try {
            branches->Appelle();
        } catch (const CArret&) {
            state.SkipWithError(("the loop stopped: " + erreur).c_str());
            break;
        }
        lignes += 8 * n + 2;
    }
    ServicesUlvo::SetLimitesSansMouvement(avant);
    std::string texte = "J";
    char* reste = nullptr;
    CValeur* j = nullptr;
    u.GetContexteLocal()->TrouveVariable(texte.data(), &reste, &j);
    if (!j || !j->IsEntier() || j->GetEntier() != 0) state.SkipWithError("a branch not taken ran");
    state.counters["lines/s"] = benchmark::Counter(double(lignes), benchmark::Counter::kIsRate);
    fs::remove(chemin);
}
BENCHMARK(BranchesNonPrises)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A milling program with sequence numbers, skipped blocks and comments, read by a
// definition that prepares every block (skip prefix, sequence number, end mark).
void ChargeProgramme(benchmark::State& state)
{
    const int lignes = int(state.range(0));
    const fs::path lvo = Fichier("programme.lvo");
    std::ofstream(lvo) << "NFORMAT1=0,6\nSEQ=N,1\nOPSKIP=/\nSPCHARS=\\\\,;\n";
    const fs::path iso = Fichier("programme.iso");
    {
        std::FILE* f = std::fopen(iso.string().c_str(), "w");
        for (int i = 1; i <= lignes; ++i) {
            const double t = i * 0.001;
            if (i % 50 == 0)
                std::fprintf(f, "(pass %d)\n", i / 50);
            else
                std::fprintf(f, "%sN%d G1 X%.3f Y%.3f Z%.3f F1200\n", i % 97 == 0 ? "/" : "", i, 100.0 * t, 50.0 - t,
                             -2.5 + t * 0.01);
        }
        std::fclose(f);
    }
    const double octets = double(fs::file_size(iso));
    CUlvo u(nullptr, 0);
    std::string erreur;
    u.SetJournal(PremiereErreur, &erreur);
    if (!u.LitDefinition(lvo.string().c_str(), "bench")) {
        state.SkipWithError(("the definition did not load: " + erreur).c_str());
        return;
    }
    for (auto _ : state) {
        auto p = std::make_unique<CProgram>(&u, nullptr, CProgram::HORS_LISTE);
        if (!p->Charge(iso.string().c_str())) {
            state.SkipWithError(("the program did not load: " + erreur).c_str());
            break;
        }
        if (p->GetNombreBlocs() != lignes) {
            state.SkipWithError("the program does not have one block a line");
            break;
        }
        benchmark::DoNotOptimize(p->m_premier);
        // Loading is measured; freeing the blocks is not.
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(octets) * int64_t(state.iterations()));
    state.counters["lines/s"] =
        benchmark::Counter(double(lignes) * double(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove(lvo);
    fs::remove(iso);
}
BENCHMARK(ChargeProgramme)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
