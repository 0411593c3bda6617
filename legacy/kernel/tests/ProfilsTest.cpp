// Object profiles and their files, the profile of revolution of a faceted model, and turning
// stock removal along a path.
#include <gtest/gtest.h>

#include <cmath>

#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ProfilRevolution.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/Tournage.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// A faceted cylinder of radius r and height h along Z (n sides).
ZBMaillage Cylindre(float r, float h, int n)
{
    ZBMaillage m;
    ZBGroupeFaces g;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * float(i) / float(n), b = 6.2831853f * float(i + 1) / float(n);
        const float p0[3] = {r * std::cos(a), r * std::sin(a), 0}, p1[3] = {r * std::cos(b), r * std::sin(b), 0};
        const float q0[3] = {p0[0], p0[1], h}, q1[3] = {p1[0], p1[1], h};
        const float c0[3] = {0, 0, 0}, c1[3] = {0, 0, h};
        ZBAjouteFace(&g, 3, c0, p1, p0, nullptr);
        ZBAjouteFace(&g, 3, c1, q0, q1, nullptr);
        ZBAjouteFace(&g, 4, p0, p1, q1, q0);
        for (const float* p : {p0, p1}) MaillageAjoutePoint(&m, 1, 0, p[0], p[1], p[2]);
    }
    ZBFinaliseGroupe(&g);
    m.patches.push_back(g);
    MaillageFinalise(&m);
    return m;
}

} // namespace

TEST(ProfilsObjets, FichierDeProfilEcritEtRelu)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.parametres["XHMODEL"] = n.dossier.Chemin("modeles");
    std::filesystem::create_directories(n.dossier.Chemin("modeles"));
    ObjetNoyau o;
    ObjetInit(k, &o);
    o.profil = {0, 0, 0, 12.5f, 40.125f, 12.5f, 40.125f, 0};
    SauveProfilRevolution(k, &o, "barre.rev", 1);
    EXPECT_EQ(o.fichierProfil, "barre.rev");
    EXPECT_EQ(n.dossier.Lit("modeles/barre.rev"),
              "4\n    0.000     0.000\n    0.000    12.500\n   40.125    12.500\n   40.125     0.000\n");
    ObjetNoyau lu;
    ObjetInit(k, &lu);
    ASSERT_EQ(LitProfil(k, &lu, 3, "barre.rev"), 0);
    EXPECT_EQ(lu.genre, 6);
    EXPECT_EQ(lu.axe, 3);
    ASSERT_EQ(lu.profil.size(), o.profil.size());
    for (size_t i = 0; i < o.profil.size(); ++i) EXPECT_NEAR(lu.profil[i], o.profil[i], 0.001f);
    EXPECT_FALSE(lu.maillage.patches.empty());

    // A count that the lines do not reach is refused; the object keeps its profile.
    n.dossier.Ecrit("modeles/court.rev", "3\n    1.000     2.000\n    3.000     4.000\n");
    EXPECT_EQ(LitProfil(k, &lu, 3, "court.rev"), 1);
    EXPECT_NEAR(lu.profil[3], 12.5f, 0.001f);
    // The second number is taken from column 10: a line of other widths is misread.
    n.dossier.Ecrit("modeles/large.rev", "1\n1.5 2.5\n");
    ASSERT_EQ(LitProfil(k, &lu, 3, "large.rev"), 0);
    EXPECT_EQ(lu.profil[1], 0.0f);

    std::string chemin;
    k.parametres.erase("XHMTMP");
    CheminTemporaire(k, chemin, "x");
    EXPECT_EQ(chemin, ".\\tmp\\x");
    k.parametres["XHMTMP"] = "C:\\t";
    CheminTemporaire(k, chemin, "x");
    EXPECT_EQ(chemin, "C:\\t\\x");
    CheminTemporaire(k, chemin, "C:\\y");
    EXPECT_EQ(chemin, "C:\\y");
    EXPECT_EQ(ChoixAxeRevolution(k, &o), 0);
}

TEST(ProfilRevolution, DUnCylindreFacette)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    const ZBMaillage cylindre = Cylindre(10.0f, 30.0f, 36);
    ObjetNoyau o;
    ObjetInit(k, &o);
    ASSERT_EQ(ProfilRevolutionMaillage(k, &cylindre, 2, &o), 0);
    EXPECT_EQ(o.genre, 6);
    EXPECT_EQ(o.axe, 3);
    // The outline of the section: the raster traces it a cell or two outside (0.05 here).
    float umin = 1e9f, umax = -1e9f, rmax = 0.0f;
    for (size_t i = 0; i + 1 < o.profil.size(); i += 2) {
        umin = std::min(umin, o.profil[i]), umax = std::max(umax, o.profil[i]);
        rmax = std::max(rmax, o.profil[i + 1]);
    }
    EXPECT_NEAR(umin, 0.0f, 0.15f);
    EXPECT_NEAR(umax, 30.0f, 0.15f);
    EXPECT_NEAR(rmax, 10.0f, 0.15f);
    EXPECT_FALSE(o.maillage.patches.empty());
}

TEST(ProfilRevolution, EnveloppeParRaster)
{
    // A single horizontal segment gives the outline of its band.
    std::vector<double> p;
    ZBEnveloppeProfil({SegmentProfil{{0, 5}, {10, 5}}}, p);
    ASSERT_GE(p.size(), 8u);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        xmin = std::min(xmin, p[i]), xmax = std::max(xmax, p[i]);
        ymin = std::min(ymin, p[i + 1]), ymax = std::max(ymax, p[i + 1]);
    }
    EXPECT_NEAR(xmin, -0.5, 1.0);
    EXPECT_NEAR(xmax, 10.5, 1.0);
    EXPECT_NEAR(ymax - ymin, 2.0, 1.0);
    for (size_t i = 4; i + 1 < p.size(); i += 2) {
        const double c = (p[i - 2] - p[i - 4]) * (p[i + 1] - p[i - 1]) - (p[i - 1] - p[i - 3]) * (p[i] - p[i - 2]);
        EXPECT_NE(c, 0.0) << "three collinear points at " << i / 2;
    }
    // Below the axis: clipped to 0.
    ZBEnveloppeProfil({SegmentProfil{{0, -5}, {10, -5}}}, p);
    for (size_t i = 1; i < p.size(); i += 2) EXPECT_GE(p[i], 0.0);
    // A segment of length 0 still marks a block.
    ZBEnveloppeProfil({SegmentProfil{{3, 3}, {3, 3}}}, p);
    EXPECT_FALSE(p.empty());
}

TEST(Tournage, PolygonesEtCroisements)
{
    EtatTournage e;
    const float a[2] = {0, 0}, b[2] = {0.00005f, 0}, c[2] = {5, 0}, d[2] = {10, 0}, f[2] = {10, 5};
    ProfilAjoutePoint(&e, a);
    ProfilAjoutePoint(&e, b);
    EXPECT_EQ(e.points.size(), 2u);
    ProfilAjoutePoint(&e, c);
    ProfilAjoutePoint(&e, d);
    EXPECT_EQ(e.points.size(), 4u); // collinear: only the outer two
    ProfilAjoutePoint(&e, f);
    EXPECT_EQ(e.points.size(), 6u);

    float p[2], s, t;
    int cote;
    const float A[2] = {0, 0}, B[2] = {1, 0}, C[2] = {0.5f, -1}, D[2] = {0.5f, 1};
    ASSERT_EQ(CroiseSegments(A, B, C, D, p, &s, &t, &cote), 1);
    EXPECT_FLOAT_EQ(p[0], 0.5f);
    const float C2[2] = {1.00005f, -1}, D2[2] = {1.00005f, 1};
    ASSERT_EQ(CroiseSegments(A, B, C2, D2, p, &s, &t, &cote), 1);
    EXPECT_FLOAT_EQ(s, 0.9999f);
    const float E[2] = {0, 1}, F[2] = {0.0001f, 1.0001f};
    EXPECT_EQ(CroiseSegments(A, B, E, F, p, &s, &t, &cote), 0);
    const float carre[10] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    const float dedans[2] = {0.5f, 0.5f}, sommet[2] = {1, 1}, dehors[2] = {2, 0.5f};
    EXPECT_EQ(PointHorsContour(5, carre, dedans), 0);
    EXPECT_EQ(PointHorsContour(5, carre, sommet), 1);
    EXPECT_EQ(PointHorsContour(5, carre, dehors), 1);
}

TEST(Tournage, EnlevementLeLongDuTrajetContreLeVolumeExact)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    TailleTableEnregistrements(k, 100000, 100000);
    // A bar of radius 20 and length 60 about X, turned down to radius 14 from u = 10 to its end
    // by a square insert of size 10 whose corner follows the path (its body trails to +u).
    ObjetNoyau& o = k.slots.objets[0];
    ObjetInit(k, &o);
    o.genre = 6;
    o.axe = 1;
    o.profil = {0, 0, 0, 20, 60, 20, 60, 0, 0, 0};
    k.outils.nombre = 1;
    PrepareOutil(k, 0);
    OutilAncien& outil = k.outils.outils[0];
    outil.genre = 31, outil.numero = 1, outil.champ05 = 10.0f, outil.rayonCoin = 0.0f, outil.orientation = 0.0f;
    auto ajoute = [&](int genre, int code, float x, float y, float z, int sousGenre = 0) {
        EnregistrementTrajet* e = nullptr;
        NouvelEnregistrement(k, &e);
        e->genre = uint8_t(genre), e->code = int16_t(code), e->outil = 1, e->sousGenre = uint8_t(sousGenre);
        e->valeurs[0] = x, e->valeurs[1] = y, e->valeurs[2] = z;
    };
    ajoute(ENR_FONCTION, 22, 1, 0, 0);
    ajoute(ENR_MOUVEMENT, 1, 50, 30, 0);
    ajoute(ENR_MOUVEMENT, 0, 50, 14, 0);
    ajoute(ENR_MOUVEMENT, 0, 10, 14, 0);
    ajoute(ENR_MOUVEMENT, 0, 10, 30, 0);
    TournageSimule(k, 0);
    ASSERT_GE(o.etats.size(), 2u);
    const double exact = 3.14159265358979 * (14.0 * 14.0 * 50.0 + 20.0 * 20.0 * 10.0);
    const double volume = VolumeRevolution(o.etats.back().points);
    EXPECT_NEAR(volume, exact, 0.005 * exact);
    // A path without a turning control leaves only the initial state.
    k.trajet.enregistrements.erase(k.trajet.enregistrements.begin());
    TournageSimule(k, 0);
    EXPECT_EQ(o.etats.size(), 1u);
}
