// The start and end of a kernel run, its work folder and its paths, and the programs it starts.
#include "engines/zbuffer/kernel/ZBNoyau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "platform/win32/WinProcess.h"
#include "engines/zbuffer/tests/DossierCourant.h"

namespace {

using zbtest::DossierCourant;

// Both starts in the next test go through these same checks, so a checked value that the second
// start failed to restore would show up here.
void VerifieEtatInitial(const ZBEtatNoyau& k)
{
    EXPECT_EQ(k.ZBUnitePouce, 0);
    EXPECT_FLOAT_EQ(k.ZBToleranceOutil, 0.1f);
    EXPECT_FLOAT_EQ(k.ZBToleranceAffichage, 0.1f);
    EXPECT_FLOAT_EQ(k.ZBToleranceRevolution, 2.0f);
    EXPECT_FLOAT_EQ(k.ZBToleranceArc, 1.0f);
    EXPECT_FLOAT_EQ(k.ZBToleranceContour, 5.0f);
    // The light direction is (-1, -3, 1) brought to unit length: 1 + 9 + 1 = 11.
    const float r = std::sqrt(11.0f);
    EXPECT_NEAR(k.ZBDirectionLumiere[0], -1.0f / r, 1e-6f);
    EXPECT_NEAR(k.ZBDirectionLumiere[1], -3.0f / r, 1e-6f);
    EXPECT_NEAR(k.ZBDirectionLumiere[2], 1.0f / r, 1e-6f);
    // For 0.5 the law gives 0.625 / 2 = 0.3125.
    EXPECT_FLOAT_EQ(k.ZBLoiOmbrage(0.5f), 0.5f * 1.25f / 2.0f);
    EXPECT_FLOAT_EQ(k.ZBTableRacines[9999], 1.0f);
    // Entry i holds sqrt(i / 9999), so a value from 0 to 1 is scaled by 9999 to find its root;
    // entry 2500 is about 0.500025.
    EXPECT_FLOAT_EQ(k.ZBTableRacines[2500], std::sqrt(2500.0f / 9999.0f));
    const float bandes[10] = {0, 0, 0, 2, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1000000.0f};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(k.ZBBandes[i], bandes[i]) << i;
    EXPECT_EQ(k.ZBProfondeurCouleur, 8); // set by the palette after the start
    EXPECT_EQ(k.ZBNomFilm, ".pic");
    EXPECT_EQ(k.ZBNomAlertes, ".alt");
    EXPECT_EQ(k.ZBFichierImage, nullptr);
    EXPECT_EQ(k.ZBNbOutils, 0);
    const int parametres[8] = {0, 1, 1, 1, 2, 1, 3, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(k.ZBParametresDefinition[i], parametres[i]);
    EXPECT_EQ(k.ZBOutilsCourants[41], -1);
    EXPECT_EQ(k.ZBCorrespondanceBecs[7], 7);
    EXPECT_EQ(k.ZBRampesMatiere[0].nom, "magenta");
    EXPECT_EQ(k.ZBRampesOutils[1].nom, "blue");
    // The last entries of these tables are read to show that the initial values reach their ends.
    EXPECT_EQ(k.ZBEcrans[9].index, -1);
    EXPECT_EQ(k.ZBGrilles[159].tuiles, nullptr);
    EXPECT_EQ(k.ZBCompteurGrilles, 50);
    EXPECT_EQ(k.ZBImagesOutil[1].ligne, -1);
    EXPECT_EQ(k.ZBImageEcran, nullptr);
    EXPECT_EQ(k.ZBImageAffichee, nullptr);
    EXPECT_EQ(k.ZBProfondeurEcran, nullptr);
    EXPECT_NE(k.ZBHoteAffichage, nullptr);
}

TEST(ZBNoyau, StartGivesTheInitialStateAndASecondRunTheSame)
{
    ZBEtatNoyau k;
    // No display host is passed, yet ZBHoteAffichage is not null after the start; only ZBFinNoyau
    // brings it back to null.
    ZBDemarreNoyau(k, nullptr);
    VerifieEtatInitial(k);
    // Change the run, end it, start again.
    k.ZBToleranceOutil = 0.5f;
    k.ZBNomFilm = "essai.pic";
    k.ZBImageEcran = ZBCreeImage(k, 16, 8);
    // The buffer is handed over to the kernel state: the test does not delete it, and ZBFinNoyau
    // leaves the pointer null.
    k.ZBProfondeurEcran = new float[16 * 8];
    // A tool is defined so that the second start has a definition to clear; VerifieEtatInitial
    // expects the tool count to be 0 again.
    ZBDefinitFraise(k, 3, 50, 5, 1);
    ZBFinNoyau(k);
    EXPECT_EQ(k.ZBImageEcran, nullptr);
    EXPECT_EQ(k.ZBProfondeurEcran, nullptr);
    EXPECT_EQ(k.ZBHoteAffichage, nullptr);
    EXPECT_EQ(k.ZBLargeurEcran, 0);
    ZBDemarreNoyau(k, nullptr);
    VerifieEtatInitial(k);
    ZBFinNoyau(k);
}

TEST(ZBNoyau, ViewTableHoldsTheFourDefaultRotationsWithTheirInverses)
{
    ZBEtatNoyau k;
    ZBDemarreNoyau(k, nullptr);
    const ZBRepereVue* vues = k.ZBVues;
    // Views 0 and 1 share one rotation and differ in drapeau, so the table has five entries here
    // but four distinct rotations.
    EXPECT_EQ(vues[0].drapeau, 0);
    EXPECT_EQ(vues[1].drapeau, 1);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(vues[0].R[i], vues[1].R[i]);
    EXPECT_FLOAT_EQ(vues[2].R[2], 1.0f);
    EXPECT_FLOAT_EQ(vues[3].R[5], -1.0f);
    // 0.8164965 is sqrt(2/3), an element of an isometric view's rotation.
    EXPECT_FLOAT_EQ(vues[4].R[7], 0.8164965f);
    for (int v = 1; v < 5; ++v) {
        float produit[9];
        // R and Rinv are separate fields, so a change to one must be matched in the other; their
        // product shows that they agree.
        Mat33Produit(vues[v].R, vues[v].Rinv, produit);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(produit[i], (i % 4 == 0) ? 1.0f : 0.0f, 1e-5f) << "view " << v;
        EXPECT_FLOAT_EQ(vues[v].echelle, 1.0f);
    }
    const ZBParametreVue& p = k.ZBParametresVues[13];
    EXPECT_EQ(p.diviseur, 1);
    EXPECT_EQ(p.taillePixel, 1);
    EXPECT_EQ(p.sens, 1);
    // ZBVueCourante is a separate copy: a scale changed in view 0 is taken over by calling
    // ZBRepereCourant.
    k.ZBVues[0].echelle = 3.0f;
    ZBRepereCourant(k);
    EXPECT_FLOAT_EQ(k.ZBVueCourante.echelle, 3.0f);
    ZBFinNoyau(k);
}

TEST(ZBNoyau, WorkFolderIsTmpUnderTheCurrentFolderAndIsCreated)
{
    // The work folder hangs from the process's current folder, so this object must be in place
    // before the first path is asked for.
    DossierCourant courant;
    std::string dossier;
    ZBDossierSimulation(dossier);
    EXPECT_EQ(dossier, "tmp\\");
    // Asking for the folder's name is what creates it; no separate call is made.
    EXPECT_TRUE(std::filesystem::is_directory(courant.Dossier().Hote("tmp")));
    std::string absolu;
    ZBDossierSimulationAbsolu(absolu);
    EXPECT_EQ(CString(absolu.c_str()), courant.Dossier().Win("tmp/"));
}

TEST(ZBNoyau, FullPathsKeepAbsoluteAndDottedNamesAndPutOthersInTheWorkFolder)
{
    DossierCourant courant;
    // A name that starts with a dot is left as it is, which covers the bare .pic that ZBNomFilm
    // holds after a start. A leading slash of either kind or a drive letter marks an absolute
    // path.
    struct Cas {
        const char* nom;
        const char* attendu;
    } cas[] = {
        {".pic", ".pic"},
        {"film.pic", "tmp\\film.pic"},
        {"D:\\films\\a.pic", "D:\\films\\a.pic"},
        {"\\a\\b.pic", "\\a\\b.pic"},
        {"/a/b.pic", "/a/b.pic"},
    };
    for (const Cas& c : cas) {
        std::string out;
        ZBCheminComplet(out, c.nom);
        EXPECT_EQ(out, c.attendu) << c.nom;
    }
}

TEST(ZBNoyau, RelativePathsDropTheWorkFolderWhateverItsCase)
{
    DossierCourant courant;
    std::string absolu;
    ZBDossierSimulationAbsolu(absolu);
    // The members are std::string because one path is built at run time from the absolute work
    // folder. Both the relative and the absolute form of that folder are stripped, and subfolders
    // below it are kept.
    struct Cas {
        std::string chemin;
        std::string attendu;
    } cas[] = {
        {"TMP\\film.pic", "film.pic"},
        {"D:\\autre\\film.pic", "D:\\autre\\film.pic"},
        {absolu + "sous\\film.pic", "sous\\film.pic"},
        {"tmpfilm.pic", "tmpfilm.pic"}, // the folder ends with its separator
    };
    for (const Cas& c : cas) {
        std::string out;
        ZBCheminRelatif(out, c.chemin.c_str());
        EXPECT_EQ(out, c.attendu) << c.chemin;
    }
}

TEST(ZBNoyau, ProgramsStartFromAnArgumentVectorAndReportTheirExitCode)
{
    // 99 is a value that none of these programs returns, so a code left unwritten would be
    // noticed.
    DWORD code = 99;
    // "exit 3" reaches the shell as one argument, with no splitting at the space. The result 1
    // says that the program started, even though it ended with code 3.
    EXPECT_EQ(ZBLanceProcessus("/bin/sh", {"-c", "exit 3"}, &code, 5), 1);
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(ZBLanceProcessus("/bin/true", {}, &code, 5), 1);
    EXPECT_EQ(code, 0u);
    code = 99;
    // A failed start also sets the code to 0, the same as /bin/true, so the return value must be
    // checked before the code is used.
    EXPECT_EQ(ZBLanceProcessus("/nonexistent/program.exe", {}, &code, 5), 0);
    EXPECT_EQ(code, 0u);
}

TEST(ZBNoyau, PumpRunsTheInstalledHookTwentyTimesByDefault)
{
    static int appels = 0;
    // The static keeps its value when the test is repeated in one process, so it is set to 0 on
    // each run.
    appels = 0;
    ZBPompeMessages = [] { ++appels; };
    // A count of 0 stands for twenty calls; the 3 that follow bring the total to 23.
    ZBEcranPompe(0);
    EXPECT_EQ(appels, 20);
    ZBEcranPompe(3);
    EXPECT_EQ(appels, 23);
    ZBPompeMessages = nullptr;
    // Without a hook the pump does nothing, and the count stays at 23.
    ZBEcranPompe(5);
    EXPECT_EQ(appels, 23);
}

} // namespace
