// Copy of a controller definition with the folders of its inclusions between two controller
// folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "machine/running/NCMachineMove.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

class CopieAvecInclusions : public testing::Test {
protected:
    bool Existe(const std::string& nom) const { return std::filesystem::exists(m_Dossier.Hote(nom)); }
    CString Base(const std::string& nom) const
    {
        CString b = m_Dossier.Win(nom + "/");
        return b.Left(b.GetLength() - 1);
    }
    void Copie(const char* nom)
    {
        m_copie = NCMachineMove::CopieInclusions();
        NCMachineMove::CopieAvecInclusions(Base("src"), Base("dst"), nom, m_copie);
    }
    UINT Refus() const { return m_copie.refus.GetNombre(); }

    NCMachineMove::CopieInclusions m_copie;
    DossierTemporaire m_Dossier;
};

TEST_F(CopieAvecInclusions, CopiesTheDefinitionFolderAndEachIncludedFolderOnce)
{
    m_Dossier.Ecrit("src/ctrl/control.lvo", "CODE,G,1=MOT,1,NOOP()\n#include \"../commun/a.inc\"\n"
                                            "#INCLUDE \"..\\commun\\b.inc\"\n#include sans guillemets\n"
                                            "  #include \"ignore/x.inc\"\n");
    // Included names are read from the first definition's folder, as the controller reads them.
    m_Dossier.Ecrit("src/commun/a.inc", "#include \"..\\outils\\t.inc\"\n");
    m_Dossier.Ecrit("src/commun/b.inc", "B\n");
    m_Dossier.Ecrit("src/outils/t.inc", "T\n");
    m_Dossier.Ecrit("src/ignore/x.inc", "X\n");
    Copie("ctrl\\control.lvo");
    EXPECT_EQ(Refus(), 0u);
    EXPECT_TRUE(Existe("dst/ctrl/control.lvo"));
    EXPECT_EQ(m_Dossier.Lit("dst/commun/b.inc"), "B\n");
    EXPECT_TRUE(Existe("dst/outils/t.inc"));
    EXPECT_FALSE(Existe("dst/ignore"));
    // The folder met twice was replaced once: no earlier copy was kept aside.
    for (const auto& e : std::filesystem::directory_iterator(m_Dossier.Hote("dst")))
        EXPECT_EQ(e.path().filename().string().find("_old"), std::string::npos) << e.path();
}

TEST_F(CopieAvecInclusions, ClimbingAndAbsoluteNamesAreRefused)
{
    m_Dossier.Ecrit("dehors/precieux.txt", "garde\n");
    m_Dossier.Ecrit("src/ctrl/control.lvo", "#include \"..\\..\\dehors\\precieux.txt\"\n#include \"C:\\abs\\x.inc\"\n"
                                            "#include \"/abs/x.inc\"\n#include \"../ok/y.inc\"\n");
    m_Dossier.Ecrit("src/ok/y.inc", "Y\n");
    Copie("ctrl\\control.lvo");
    EXPECT_EQ(Refus(), 3u);
    EXPECT_TRUE(Existe("dst/ok/y.inc"));
    EXPECT_EQ(m_Dossier.Lit("dehors/precieux.txt"), "garde\n");
    EXPECT_FALSE(Existe("dst/dehors"));
    // The name given by the caller is checked too.
    m_copie = NCMachineMove::CopieInclusions();
    NCMachineMove::CopieAvecInclusions(Base("src"), Base("dst"), "..\\dehors\\precieux.txt", m_copie);
    EXPECT_EQ(Refus(), 1u);
}

TEST_F(CopieAvecInclusions, NoFolderAboveTheTargetOrHoldingTheSourceIsReplaced)
{
    // The target base is the parent of the source base: the target folder of "src\x.lvo"
    // would be the source base itself.
    m_Dossier.Ecrit("ctl/src/src/x.lvo", "X\n");
    m_Dossier.Ecrit("ctl/src/autre.lvo", "garde\n");
    NCMachineMove::CopieAvecInclusions(Base("ctl/src"), Base("ctl"), "src\\x.lvo", m_copie);
    EXPECT_EQ(Refus(), 1u);
    EXPECT_EQ(m_Dossier.Lit("ctl/src/autre.lvo"), "garde\n");
    EXPECT_TRUE(Existe("ctl/src/src/x.lvo"));

    // A definition at the top of the controller folder is copied alone.
    m_Dossier.Ecrit("src/haut.lvo", "H\n");
    m_Dossier.Ecrit("src/voisin/v.lvo", "V\n");
    m_Dossier.Ecrit("dst/autre/garde.lvo", "garde\n");
    Copie("haut.lvo");
    EXPECT_EQ(m_Dossier.Lit("dst/haut.lvo"), "H\n");
    EXPECT_EQ(m_Dossier.Lit("dst/autre/garde.lvo"), "garde\n");
    EXPECT_FALSE(Existe("dst/voisin"));
}

TEST_F(CopieAvecInclusions, AFileThatIncludesItselfStops)
{
    m_Dossier.Ecrit("src/ctrl/boucle.lvo", "#include \"boucle.lvo\"\n#include \"../ctrl/boucle.lvo\"\n");
    Copie("ctrl\\boucle.lvo");
    EXPECT_TRUE(Existe("dst/ctrl/boucle.lvo"));
    EXPECT_EQ(Refus(), 0u);
    // A missing definition copies its folder and stops there.
    m_Dossier.Ecrit("src/vide/autre.txt", "A\n");
    Copie("vide\\absent.lvo");
    EXPECT_TRUE(Existe("dst/vide/autre.txt"));
}

} // namespace
