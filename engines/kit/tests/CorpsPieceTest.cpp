#include "engines/kit/NCObjetLw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engines/kit/CorpsKit.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MoteurSolideKit.h"
#include "core/geometry/NCBoite3D.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/kit/LiKit.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace fs = std::filesystem;

namespace {

// Parts whose model is a kit body file, in a fresh folder, with the kit layer's services
// installed.
class CorpsPiece : public testing::Test {
protected:
    void SetUp() override { InstalleMoteurSolideKit(); }
    void TearDown() override { SetFonctionsCorpsPiece(NCFonctionsCorpsPiece()); }
    // In the system's own (Windows) form.
    std::string Chemin(const char* nom) const { return CheminWindows((m_dossier / nom).c_str()).c_str(); }
    // A 20 x 10 x 5 mm box body.
    static LtPrimitive Boite()
    {
        return GetMWFuncsLib().Kit().LiPrimitiveCreateBoxSolid(LtBornes{{0, 20, 0, 10, 0, 5}}, LI_SOLIDE_BRUT);
    }
    static std::unique_ptr<NCPiece> Piece(const std::string& chemin)
    {
        auto p = std::make_unique<NCPiece>();
        p->SetNomFichier(chemin.c_str());
        p->SetFormat(NCModel::FORMAT_Arbel);
        return p;
    }

    const DossierTemporaire m_temporaire;
    const fs::path m_dossier = m_temporaire.Hote();
};

// A body file the layer wrote is accepted, and its body becomes faces of the target, added
// to what it held; the part's collision route takes the same way.
TEST_F(CorpsPiece, ABodyFileIsCheckedAndItsBodyAppendedToTheTarget)
{
    LtPrimitive boite = Boite();
    ASSERT_TRUE(SauveCorpsArbel(boite, Chemin("boite.arbel").c_str()));
    GetMWFuncsLib().Kit().LiPrimitiveDestroy(boite);
    const auto piece = Piece(Chemin("boite.arbel"));
    EXPECT_TRUE(piece->VerifieFichierCorps());

    NCObjetCol cible;
    cible.ConstruireBoite(NCVecteur3D(-5, -5, -5), NCVecteur3D(-1, -1, -1));
    const int avant = cible.GetNombreFaces();
    ASSERT_TRUE(piece->ChargeFichierCorps(cible));
    EXPECT_GT(cible.GetNombreFaces(), avant);
    cible.CalculerBoite();
    const NCBoite3D b = cible.GetBoite(false);
    EXPECT_NEAR(b.GetMin().x, -5, 1e-4);
    EXPECT_NEAR(b.GetMax().x, 20, 0.05);
    EXPECT_NEAR(b.GetMax().y, 10, 0.05);
    EXPECT_NEAR(b.GetMax().z, 5, 0.05);

    const auto route = Piece(Chemin("boite.arbel"));
    NCObjetCol objet;
    EXPECT_EQ(route->ConstruitObjet(objet, true), 0);
    EXPECT_GT(objet.GetNombreFaces(), 0);
}

// The kit layer's own header is accepted as well as "ORVANIX-ARBEL"; files that are empty,
// shorter than the header or start otherwise are refused and change nothing, as does an
// accepted header over no body.
TEST_F(CorpsPiece, FilesWithoutAnAcceptedHeaderOrBodyAreRefused)
{
    LiKit& kit = GetMWFuncsLib().Kit();
    ASSERT_EQ(GetMWFuncsLib().Initialise(), 0);
    const std::string titre = GetMWFuncsLib().GetTitre().c_str();
    {
        LtPrimitive boite = Boite();
        LtFichier f = kit.LiFileOpen(Chemin("titre.arbel").c_str(), 2);
        ASSERT_NE(f, nullptr);
        kit.LiFileWrite(f, titre.data(), titre.size());
        ASSERT_EQ(kit.LiMWUViSolidSaveToFile(f, 1, 1, boite), LI_OK);
        kit.LiFileClose(f);
        kit.LiPrimitiveDestroy(boite);
    }
    NCObjetCol cible;
    EXPECT_TRUE(Piece(Chemin("titre.arbel"))->VerifieFichierCorps());
    EXPECT_TRUE(Piece(Chemin("titre.arbel"))->ChargeFichierCorps(cible));

    struct Cas {
        const char* nom;
        std::string contenu;
        bool verifie;
    };
    const Cas cas[] = {
        {"vide.arbel", "", false},
        {"court.arbel", titre.substr(0, titre.size() - 1), false},
        {"orvan.arbel", "ORVANIX-ARBE", false},
        {"stl.arbel", "solid boite\nendsolid boite\n", false},
        {"sansCorps.arbel", "ORVANIX-ARBEL and no body after it", true},
    };
    for (const Cas& c : cas) {
        std::ofstream(m_dossier / c.nom, std::ios::binary) << c.contenu;
        const auto piece = Piece(Chemin(c.nom));
        EXPECT_EQ(piece->VerifieFichierCorps(), c.verifie) << c.nom;
        const int faces = cible.GetNombreFaces();
        EXPECT_FALSE(piece->ChargeFichierCorps(cible)) << c.nom;
        EXPECT_EQ(cible.GetNombreFaces(), faces) << c.nom;
    }
    EXPECT_FALSE(Piece(Chemin("absent.arbel"))->VerifieFichierCorps());
    EXPECT_FALSE(Piece(Chemin("absent.arbel"))->ChargeFichierCorps(cible));

    // Without the kit layer's services only the fixed header is known and nothing loads.
    SetFonctionsCorpsPiece(NCFonctionsCorpsPiece());
    EXPECT_FALSE(Piece(Chemin("titre.arbel"))->VerifieFichierCorps());
    EXPECT_FALSE(Piece(Chemin("titre.arbel"))->ChargeFichierCorps(cible));
}

// Facets of two bodies taken at once by two programs that share the work folder (the kit
// serves one thread of a program): each call reads its own body's facets through a file of
// its own there, and leaves no file.
TEST_F(CorpsPiece, FacetsOfTwoBodiesAtOnceAreEachTheirOwnAndLeaveNoFile)
{
    ReglageEnvironnement tmp("TMPDIR", m_dossier.c_str());
    LiKit& kit = GetMWFuncsLib().Kit();
    ASSERT_EQ(GetMWFuncsLib().Initialise(), 0);
    LtPrimitive corps[2] = {Boite(), kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 40, 0, 10, 0, 5}}, LI_SOLIDE_BRUT)};
    const float longueurs[2] = {20, 40};
    // Both programs start together once the pipe closes.
    int depart[2];
    ASSERT_EQ(pipe(depart), 0);
    pid_t programmes[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        programmes[k] = fork();
        if (programmes[k] != 0) continue;
        close(depart[1]);
        char c;
        while (read(depart[0], &c, 1) > 0) {}
        bool juste = true;
        for (int i = 0; i < 20 && juste; ++i) {
            NCObjetCol objet;
            FacettesDepuisCorps(objet, corps[k]);
            objet.CalculerBoite();
            juste = objet.GetNombreFaces() > 0 && std::abs(objet.GetBoite(false).GetMax().x - longueurs[k]) < 0.05f;
        }
        _exit(juste ? 0 : 1);
    }
    close(depart[0]);
    close(depart[1]);
    for (int k = 0; k < 2; ++k) {
        ASSERT_GT(programmes[k], 0);
        int statut = -1;
        ASSERT_EQ(waitpid(programmes[k], &statut, 0), programmes[k]);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "body " << k << ", status " << statut;
    }
    for (LtPrimitive c : corps) kit.LiPrimitiveDestroy(c);
    EXPECT_TRUE(fs::is_empty(m_dossier));
}

} // namespace
