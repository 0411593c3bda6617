/*
 * Checks that a profile element turns an older text profile into a body once a reader has been
 * installed. The reader is state shared by the whole program, so the test clears it before the
 * first build and again after the second.
 */
#include "tools/kinds/LecteurProfilAncien.h"

#include <gtest/gtest.h>

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCObjetElement.h"

namespace {

// A profile element whose file is an older text profile turns it once the reader is given.
TEST(LecteurProfilAncien, ProfileElementsReadOlderProfiles)
{
    DossierTemporaire dossier;
    dossier.Ecrit("mors.ncp", "LH/0\r\nLV/10\r\nLH/50\r\nLV/0\r\n");
    NCObjetElement element;
    element.SetNomProfil(dossier.Win("mors.ncp"));
    SetLecteurProfilAncien(nullptr);
    element.SetType(NCObjetElement::TYPE_PROFIL);
    EXPECT_TRUE(element.GetObjetCol()->EstVide());

    InstalleLecteurProfilAncien();
    // Name and type are already set, so the geometry is rebuilt explicitly with the reader in
    // place.
    element.ConstruireGeometrie(1, CString(), false);
    SetLecteurProfilAncien(nullptr);
    ASSERT_FALSE(element.GetObjetCol()->EstVide());
    const NCBoite3D b = element.GetObjetCol()->GetBoite(false);
    EXPECT_NEAR(b.m_Max.z - b.m_Min.z, 50.0f, 0.5f);
    EXPECT_NEAR(b.m_Max.x, 10.0f, 0.5f);

    dossier.Ecrit("rien.ncp", "pas un profil\n");
    NCProfilEvolue profil;
    // Either a refusal or an empty profile is accepted for text without items.
    EXPECT_FALSE(LitProfilAncien(dossier.Win("rien.ncp"), profil) && profil.GetNombre() > 0);
}

} // namespace
