#pragma once
// The older kernel opened over the installation's data/legacy with a temporary folder of its
// own: its default, data/legacy/tmp, would be shared by every test running at once (sections
// and generated sub-programs have the same names there) and left in the source tree.
#include <gtest/gtest.h>

#include <string>

#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

struct NoyauDonnees {
    DossierTemporaire temporaires;
    int Ouvre(NoyauAncien& k)
    {
        k.parametres["XHMTMP"] = temporaires.Hote("tmp") + "/";
        return OuvreNoyau(k, ORVANIX_SOURCE_DIR "/data/legacy");
    }
};

// A test over such a kernel whose runs write their journal and report into a folder of the
// test's own.
struct EssaiNoyauRun : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override
    {
        ASSERT_EQ(donnees.Ouvre(k), 0);
        k.run.dossier = dossier.Hote() + "/";
    }
    void TearDown() override { FermeNoyau(k); }
};
