// Off-screen drawing of the sample five-axis mill with a stock block on its table and a
// toolpath of 100,000 points, on whatever OpenGL the machine offers (Mesa's software
// renderer in CI): one full redraw an iteration, read back to the CPU so that the frame is
// really finished. Frames per second are the items per second.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <cmath>
#include <filesystem>
#include <vector>

#include "machine/model/NCMachineGL.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace {

NCProfil<NCVecteur2DCouleur> Rectangle(float l, float h)
{
    NCProfil<NCVecteur2DCouleur> p;
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {l, 0.0f}, {l, h}, {0.0f, h}, {0.0f, 0.0f}}) {
        NCVecteur2DCouleur* e = p.AjouteElement();
        e->x = x;
        e->y = y;
        e->couleur = 3;
    }
    return p;
}

// A pocketing toolpath over the block: passes of 1,000 points each, alternating feed along
// the passes and rapid between them.
void RemplitTrajectoire(NCObjetColTrajectoire& t, int points)
{
    constexpr int parPasse = 1000;
    int n = 0;
    for (int passe = 0; n < points; ++passe) {
        t.AjouteCouleur(passe % 2 ? NCObjetColTrajectoire::COULEUR_RAPIDE : NCObjetColTrajectoire::COULEUR_TRAVAIL);
        const float y = -20.0f + 40.0f * float(passe % 100) / 100.0f, z = 20.0f - float(passe / 100);
        for (int i = 0; i < parPasse && n < points; ++i, ++n) {
            const float x = -30.0f + 60.0f * float(i) / float(parPasse);
            t.AjoutePoint(NCVecteur3D(x, y + 0.5f * std::sin(float(i) * 0.05f), z), i == 0 ? 3 : 4);
        }
    }
}

void BM_DessinMachineBrutTrajectoire(benchmark::State& etat)
{
    const int largeur = int(etat.range(0)), hauteur = int(etat.range(1));
    NCContexteGLHorsEcran contexte;
    if (!contexte.Cree(largeur, hauteur)) {
        etat.SkipWithError(contexte.GetErreur().c_str());
        return;
    }
    CUser utilisateur;
    utilisateur.SetNom("bench");
    utilisateur.SetRepertoire(
        REPERTOIRE_MACHINES, 0,
        CheminWindows((std::filesystem::path(ORVANIX_SOURCE_DIR) / "data/users/demo/Machines/").c_str()).c_str());
    CUser* avant = UtilisateurCourant;
    UtilisateurCourant = &utilisateur;
    {
        NCMachineMove machine;
        machine.SetCinematique("fraiseuse5");
        if (!machine.ChargeMachine()) {
            etat.SkipWithError("the sample five-axis mill cannot be loaded");
            UtilisateurCourant = avant;
            return;
        }
        NCMachineGL scene;
        scene.SetTaille(largeur, hauteur);
        scene.SetMachine(&machine);
        NCEtat& simulation = scene.GetEtat();
        NCObjetCol bloc;
        bloc.ConstruireExtrusion(NCVecteur3D(0, 0, 1), 20.0f, Rectangle(60.0f, 40.0f));
        bloc.SetPosition(NCRepere3D(NCVecteur3D(-30.0f, -20.0f, 20.0f)));
        simulation.AjouteBrut(&bloc, nullptr, 0, &machine);
        NCObjetColTrajectoire trajectoire;
        RemplitTrajectoire(trajectoire, int(etat.range(2)));
        trajectoire.CalculerBoite();
        simulation.CreeEtatObjet()->AjouteObjet(7, &trajectoire, nullptr, nullptr, -1, nullptr);
        simulation.MiseAJourListes();
        simulation.PlaceObjets();
        scene.VueIsometrique();
        std::vector<BYTE> pixels;
        for (auto _ : etat) {
            scene.Redessine();
            contexte.LitPixels(pixels);
            benchmark::DoNotOptimize(pixels.data());
        }
        etat.SetItemsProcessed(etat.iterations());
        etat.counters["points"] = double(trajectoire.GetContour()->GetNombre());
    }
    UtilisateurCourant = avant;
}

} // namespace

BENCHMARK(BM_DessinMachineBrutTrajectoire)->Args({640, 480, 100000})->Unit(benchmark::kMillisecond)->UseRealTime();
