// The channel controller: loading a definition of 20,000 lines and evaluating one million
// one-line expressions.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "controller/expressions/CExpression.h"
#include "controller/ulvo/CUlvo.h"

namespace {

// A definition of 20,000 lines: codes with and without masks, formats, sub-code blocks,
// options, conditional blocks, comments and continuation lines.
std::string Definition(int lignes)
{
    std::string t;
    int n = 0;
    // Each call writes one physical line and counts it in n, so text that spans several lines
    // needs one call per line for the total to stay right.
    auto ligne = [&](const std::string& l) {
        t += l;
        t += '\n';
        ++n;
    };
    for (int f = 1; f < 40 && n < lignes; ++f) ligne("DFORMAT" + std::to_string(f) + "=0,0,5,4,2,MIN,-99999,MAX,99999");
    ligne("OPTIONS=NOCASE");
    ligne("NAXE=6,X,1,Y,2,Z,3,A,4,B,5,C,6");
    // n is tested only between cases. Ten values of i write 17 lines, so after the 41 header
    // lines, 1174 full rounds reach 19,999 and one more comment line ends exactly at 20,000. Other
    // sizes can overshoot by up to four lines, when the five-line conditional block starts on the
    // last one.
    for (int i = 0; n < lignes; ++i) {
        const std::string k = std::to_string(i);
        switch (i % 10) {
        case 0: ligne("# code family " + k); break;
        case 1: ligne("CODE,G" + k + "=MOT," + std::to_string(i % 30 + 1) + ",G(" + k + "),NEXTV(3)"); break;
        case 2: ligne("CODE,M" + k + ",0x" + std::to_string(i % 7 + 1) + "=MOT,0,M(" + k + ")"); break;
        case 3: ligne("CODE,T" + k + "=OUTIL,(2+3)*2,TOOLCHG(" + k + ")"); break;
        case 4:
            // The block number cycles from 1 to 10: i = 14 gives 2, i = 94 gives 10 and i = 104
            // gives 1 again.
            ligne("STARTSUBCODE:" + std::to_string(i / 10 % 10 + 1));
            ligne(k + "," + std::to_string(i + 1) + "-" + std::to_string(i + 5) + ":SCODE(" + k + ")");
            ligne("ENDSUBCODE");
            break;
        case 5:
            ligne("!IF " + std::to_string(i % 2) + " THEN");
            ligne("CODE,C" + k + "=MOT,1,A(" + k + ")");
            ligne("!ELSE");
            ligne("CODE,D" + k + "=MOT,1,B(" + k + ")");
            ligne("!ENDIF");
            break;
        case 6: ligne("CODE,H" + k + ",RENUM=MOT,2,H(" + k + ")"); break;
        case 7:
            ligne("CODE,L" + k + "=MOT,3,A(1),\\");
            ligne("   B(2),C(3)");
            break;
        case 8: ligne("MachineAddInfo=\"line " + k + "\""); break;
        default: ligne("CODE,Q" + k + "=MOT," + std::to_string(i % 20) + "," + std::string(120, 'x')); break;
        }
    }
    return t;
}

void ChargeDefinition(benchmark::State& state)
{
    const int lignes = int(state.range(0));
    const std::filesystem::path chemin =
        std::filesystem::temp_directory_path() / ("orvanix_bench_" + std::to_string(::getpid()) + ".lvo");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop reads it.
    std::ofstream(chemin) << Definition(lignes);
    for (auto _ : state) {
        // A fresh object per iteration keeps one load from adding to the codes of the last; its
        // construction and destruction are timed too.
        CUlvo u(nullptr, 0);
        std::string premiere;
        // The lambda captures nothing, so the string travels through the void pointer. It keeps
        // the first message that does not begin with "Reading", for the error text below.
        u.SetJournal(
            [](void* d, int, const char* t) {
                std::string& p = *static_cast<std::string*>(d);
                if (p.empty() && std::string(t).rfind("Reading", 0) != 0) p = t;
            },
            &premiere);
        if (!u.LitDefinition(chemin.string().c_str(), "bench")) {
            state.SkipWithError(("the definition did not load: " + premiere).c_str());
            // Leaving by break rather than return lets the temporary file still be removed.
            break;
        }
        benchmark::DoNotOptimize(u.GetDefinition().GetNombreCodes());
    }
    std::filesystem::remove(chemin);
    state.SetItemsProcessed(state.iterations() * lignes);
    state.counters["lines/s"] = benchmark::Counter(double(lignes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ChargeDefinition)->Arg(20000)->Unit(benchmark::kMillisecond);

void EvalueExpressions(benchmark::State& state)
{
    const char* expressions[] = {
        "2+3*4-(5/2)", "sqrt(16)*2+abs(-3)", "(1,5+2)*3%2", "NOT 0+7&3", "\"AB\"+\"CD\"", "10-2-3*(4+1)/2", "12.5",
    };
    const int n = int(state.range(0));
    CExpression e;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            CValeur r;
            const char* reste = nullptr;
            // The 7 must match the number of entries in the array above.
            e.Evalue(expressions[i % 7], &reste, r);
            benchmark::DoNotOptimize(r.GetType());
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(EvalueExpressions)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
