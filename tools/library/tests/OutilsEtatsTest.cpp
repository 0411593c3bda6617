// A spindle-head attribute with a tool assembly mounted: it follows the assembly's display
// properties, lists the assembly's display objects and counts its box only as a master head.
#include <gtest/gtest.h>

#include <memory>

#include "machine/state/NCAttributHead.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/library/OutilsEtats.h"

TEST(OutilsEtats, HeadFollowsItsToolAssembly)
{
    InstalleOutilsEtats();
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    NCAttributHead tete;
    tete.SetActif(true);
    EXPECT_EQ(tete.SetOutil(4, 1, 0, element), 1);
    element->SetTypeAff(0, 1);
    EXPECT_EQ(tete.GetTypeAff(0), 1);

    NCListeD<NCObjetGraphique*>* objets = tete.GetListeObjets();
    ASSERT_NE(objets, nullptr);
    EXPECT_EQ(objets->GetNombre(), 1u); // the cutting tool alone
    EXPECT_EQ(*objets->Element(0), static_cast<NCObjetGraphique*>(element->GetObjetGraphiqueOutil(false)));
    delete objets;

    NCVecteur3D min, max, emin, emax;
    EXPECT_FALSE(tete.GetBoiteVue(0, min, max, false));
    tete.SetTeteMaitre(true);
    ASSERT_TRUE(tete.GetBoiteVue(0, min, max, false));
    ASSERT_TRUE(element->GetBoite(emin, emax));
    EXPECT_EQ(min.z, emin.z);
    EXPECT_EQ(max.x, emax.x);

    // A dynamic copy takes the tool and its properties.
    NCAttributHead copie;
    copie.CopieEtat(tete);
    EXPECT_EQ(copie.GetOutil(), element);
    EXPECT_EQ(copie.GetReferenceOutil(), 4);
    EXPECT_FALSE(copie.IsTeteMaitre());
    EXPECT_EQ(tete.SetOutil(0, 0, 0, nullptr), 0);
    EXPECT_EQ(tete.GetListeObjets(), nullptr);
}

// A head whose tool is taken off keeps the display the tool had, on its own: the tool's
// library may then go.
TEST(OutilsEtats, AHeadWithoutItsToolKeepsItsDisplayWhenTheLibraryGoes)
{
    InstalleOutilsEtats();
    NCAttributHead tete;
    {
        auto lib = std::make_unique<NCOutilLib>();
        NCOutilLibElement* element = lib->AjouteOutil(CreeOutil(1, 0));
        tete.SetOutil(1, 1, 0, element);
        element->SetAffiche(3, false);
        element->SetTypeAff(3, 2);
        tete.SetOutil(1, 0, 0, nullptr);
        element->SetTypeAff(3, 1);
    }
    EXPECT_FALSE(tete.IsAffiche(3));
    EXPECT_EQ(tete.GetTypeAff(3), 2);
    tete.SetAffiche(3, true);
    EXPECT_TRUE(tete.IsAffiche(3));
}
