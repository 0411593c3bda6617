// The program's start-up call gives every lower floor what it reaches of the higher ones.
#include "engines/demarrage/InstallationMoteur.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/kit/MoteurSolideKit.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributHead.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

TEST(InstallationMoteur, TheStartUpCallInstallsWhatTheLowerFloorsReach)
{
    // Before it, nothing is installed: no static initialiser did it.
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    NCAttributHead tete;
    tete.SetActif(true);
    tete.SetOutil(4, 1, 0, element);
    std::unique_ptr<NCListeD<NCObjetGraphique*>> objets(tete.GetListeObjets());
    EXPECT_EQ(objets, nullptr);
    EXPECT_EQ(GetMoteurSolide(), nullptr);
    EXPECT_EQ(NCMachineMove::GetFonctionsControleur().cree, nullptr);

    InstalleMoteur();
    objets.reset(tete.GetListeObjets());
    ASSERT_NE(objets, nullptr);
    EXPECT_EQ(objets->GetNombre(), 1u); // the head reaches its assembly's display objects
    EXPECT_EQ(GetMoteurSolide(), &GetMoteurSolideKit());
    EXPECT_NE(NCMachineMove::GetFonctionsControleur().cree, nullptr);
    // A profile element reads an older text profile.
    DossierTemporaire dossier;
    dossier.Ecrit("mors.ncp", "LH/0\r\nLV/10\r\nLH/50\r\nLV/0\r\n");
    NCObjetElement profil;
    profil.SetNomProfil(dossier.Win("mors.ncp"));
    profil.SetType(NCObjetElement::TYPE_PROFIL);
    EXPECT_FALSE(profil.GetObjetCol()->EstVide());
    SetMoteurSolide(nullptr);
}

} // namespace
