// The four executors of a three-axis channel (radius compensation, times, travel limits, time
// between channels) over one million decoded records of a milling program under plane
// cutter-radius compensation: contours of lines and arcs with inside and convex corners and a
// notch, the compensation switched on and off for every contour. The records are appended
// block by block as the controller decodes them and the executors run after every block, as
// the process plan runs them; only the executors' calls are timed.
#include <benchmark/benchmark.h>

#include <chrono>

#include "machine/exec/tests/EssaiExecution.h"

namespace {

using namespace NCConsult;

// The test program of the executors with the executors' calls timed.
class Programme : public essai::ProgrammeEssai {
public:
    Programme() { Demarre(); }

    template <class F>
    void Bloc(F&& f)
    {
        ProgrammeEssai::Bloc();
        f();
        Execute(false);
    }
    void Execute(bool final)
    {
        const auto debut = std::chrono::steady_clock::now();
        ProgrammeEssai::Execute(final);
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }

    // One contour at depth z: entry, lines with inside and convex corners, a notch narrower
    // than the tool, two arcs, exit.
    void Contour(float z)
    {
        const float q = 1.5707964f;
        Bloc([&] { Droite(-20, -20, 5, true); });
        Bloc([&] { Droite(-20, -20, z); });
        Bloc([&] { Avance(13, 800); });
        Bloc([&] { Cutcom(10, 4); });
        Bloc([&] { Droite(0, 0, z); });
        Bloc([&] { Droite(80, 0, z); });
        Bloc([&] { Arc(80, 10, 90, 10, true, q); });
        Bloc([&] { Droite(90, 50, z); });
        Bloc([&] { Droite(70, 60, z); });
        Bloc([&] { Droite(62, 45, z); });
        Bloc([&] { Droite(58, 45, z); });
        Bloc([&] { Droite(50, 60, z); });
        Bloc([&] { Arc(30, 60, 10, 60, true, 3.1415927f); });
        Bloc([&] { Droite(0, 60, z); });
        Bloc([&] { Droite(0, 0, z); });
        Bloc([&] { Cutcom(9, 0); });
        Bloc([&] { Droite(-20, -20, z); });
        Bloc([&] { Commentaire("contour"); });
    }

    double secondes = 0;
};

void BM_ExecuteursProgrammeCompense(benchmark::State& state)
{
    for (auto _ : state) {
        Programme p;
        const auto debut = std::chrono::steady_clock::now();
        for (int tour = 0; p.Decodee().GetNombre() < UINT(state.range(0)); ++tour) p.Contour(-1.0f - float(tour % 10));
        p.Execute(true);
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        const double decodes = double(p.Decodee().GetNombre());
        state.counters["decoded records"] = decodes;
        state.counters["executed records"] = double(p.machine.GetListeRecordsExecutee(0)->GetNombre());
        state.counters["executors s"] = p.secondes;
        state.counters["executors us/record"] = p.secondes / decodes * 1e6;
        state.counters["program building s"] = total - p.secondes;
        state.counters["channel time s"] = p.machine.GetExecTime(0)->GetTotal();
    }
}
// A short run for instruction counts under a profiler, and the million records.
BENCHMARK(BM_ExecuteursProgrammeCompense)->Arg(50000)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
