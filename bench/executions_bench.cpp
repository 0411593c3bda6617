// The four executors of a three-axis channel (radius compensation, times, travel limits, time
// between channels) over one million decoded records of a milling program under plane
// cutter-radius compensation: contours of lines and arcs with inside and convex corners and a
// notch, the compensation switched on and off for every contour. The records are appended
// block by block as the controller decodes them and the executors run after every block, as
// the process plan runs them; only the executors' calls are timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "machine/exec/NCExecCorrection.h"
#include "machine/exec/NCExecCourse.h"
#include "machine/exec/NCExecTime.h"
#include "machine/exec/NCExecTimeEntreCanaux.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/trajectory/NCContexteCercle.h"
#include "machine/trajectory/NCTrajectoireMachine.h"

namespace {

using namespace NCConsult;

constexpr UINT kRecords = 1000000;

class Programme {
public:
    Programme()
    {
        essai::MachineFraiseuse(*machine.GetMachine());
        machine.MetAJourCanaux();
        machine.GetCanal(0)->GetAxesPrincipaux() = Triedre(0, 1, 2);
        decodee = machine.CreeListesRecords(0);
        decodage = machine.GetEtatCanal(0);
        MetAJourEtatGammeCourante(*decodage);
        decodage->CreeFiltreRecords();
        machine.CreeExecutions();
    }

    // One block: its records appended and decoded, then the executors (timed).
    template <class F>
    void Bloc(F&& f)
    {
        ++ligne;
        f();
        Execute(false);
    }
    void Execute(bool final)
    {
        const auto debut = std::chrono::steady_clock::now();
        machine.GetExecCorrection(0)->Execute(final);
        machine.GetExecTime(0)->Execute();
        machine.GetExecCourse(0)->Execute();
        machine.GetExecTimeEntreCanaux(0)->Execute();
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }

    Record* Ajoute(int type)
    {
        Record* r = decodee->AjouteRecord(type);
        static_cast<RecordCanal*>(r)->SetProgrammeLigne(1, ligne);
        return r;
    }
    void Decode(Record* r) { r->Applique(r->GetNombrePas() - 1, decodage); }
    NCMachinePosition& Position() { return machine.GetEtatMachineCanal(0)->GetPosition(); }

    void Cutcom(int type, float rayon)
    {
        auto* r = static_cast<RecordCutcom*>(Ajoute(CUTCOM));
        r->m_compRayon.m_nType = type;
        r->m_compRayon.m_fValeur = rayon;
        Decode(r);
    }
    void Avance(float f)
    {
        auto* r = static_cast<RecordFeedrat*>(Ajoute(FEEDRAT));
        r->SetAvance(13, f);
        Decode(r);
    }
    void Commentaire(const char* texte)
    {
        auto* r = static_cast<RecordComment*>(Ajoute(COMMENT));
        r->m_texte = texte;
        Decode(r);
    }
    void Droite(float x, float y, float z, bool rapide = false)
    {
        NCMachinePosition a = Position(), b = Position();
        b.Set(0, x);
        b.Set(1, y);
        b.Set(2, z);
        RecordMouvementGroupe* r = decodee->EnregistreMouvement(a, b, rapide);
        r->SetProgrammeLigne(1, ligne);
        Decode(r);
    }
    void Arc(float cx, float cy, float ex, float ey, bool antihoraire, float angle)
    {
        const NCMachinePosition& p = Position();
        NCContexteCercle c;
        c.m_centre = NCVecteur3D(cx, cy, p.Get(2));
        c.m_debut = NCVecteur3D(p.Get(0), p.Get(1), p.Get(2));
        c.m_fin = NCVecteur3D(ex, ey, p.Get(2));
        c.m_normale = NCVecteur3D(0, 0, antihoraire ? 1.0f : -1.0f);
        c.m_fRayon = (c.m_debut - c.m_centre).Norme();
        c.m_fAngle = angle;
        c.m_nValeur = antihoraire ? 3 : 2;
        NCTrajectoireMachine& t = *decodee->GetTrajectoire();
        t.SetPosition(p);
        RecordMouvementGroupe* r = t.DecoupeCercle(c);
        r->SetProgrammeLigne(1, ligne);
        Decode(r);
    }

    // One contour at depth z: entry, lines with inside and convex corners, a notch narrower
    // than the tool, two arcs, exit.
    void Contour(float z)
    {
        const float q = 1.5707964f;
        Bloc([&] { Droite(-20, -20, 5, true); });
        Bloc([&] { Droite(-20, -20, z); });
        Bloc([&] { Avance(800); });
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

    NCMachineMove machine;
    essai::GammeEssai gamme{&machine};
    ListeRecords* decodee = nullptr;
    NCEtat* decodage = nullptr;
    int ligne = 0;
    double secondes = 0;
};

void BM_ExecuteursProgrammeCompense(benchmark::State& state)
{
    for (auto _ : state) {
        Programme p;
        const auto debut = std::chrono::steady_clock::now();
        for (int tour = 0; p.decodee->GetNombre() < kRecords; ++tour) p.Contour(-1.0f - float(tour % 10));
        p.Execute(true);
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        const double decodes = double(p.decodee->GetNombre());
        state.counters["decoded records"] = decodes;
        state.counters["executed records"] = double(p.machine.GetListeRecordsExecutee(0)->GetNombre());
        state.counters["executors s"] = p.secondes;
        state.counters["executors us/record"] = p.secondes / decodes * 1e6;
        state.counters["program building s"] = total - p.secondes;
        state.counters["channel time s"] = p.machine.GetExecTime(0)->GetTotal();
    }
}
BENCHMARK(BM_ExecuteursProgrammeCompense)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
