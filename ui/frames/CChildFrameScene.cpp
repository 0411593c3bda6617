/*
 * Gives scene views the scene toolbar and ties closing the frame to the state of the simulation.
 */
#include "ui/frames/CChildFrameScene.h"

#include "services/registry/Avertissements.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(CChildFrameScene, NCCadreEnfantBarre)
BEGIN_MESSAGE_MAP(CChildFrameScene, NCCadreEnfantBarre)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CChildFrameScene::CChildFrameScene() : NCCadreEnfantBarre(ID_BARRE_SCENE) {}

CChildFrameScene::~CChildFrameScene() = default;

void CChildFrameScene::OnClose()
{
    // The running simulation draws into this scene: the frame stays.
    if (IsSimulationEnCours()) {
        AfficheAvertissement(8, 0);
        return;
    }
    // Reached only when no simulation counts as running; the paused one is stopped while the frame
    // and its view still exist.
    if (IsSimulationEnPause()) GetServicesSimulation().ArreteSimulation();
    NCCadreEnfantBarre::OnClose();
}
