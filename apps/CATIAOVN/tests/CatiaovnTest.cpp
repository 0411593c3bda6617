// The CATIA V4 decoder run as a program on scripted CATIA sessions: its terminal dialogue
// (from a command file and typed), the model-entity files it writes, read back by the
// simulator's part loader, and the messages and exit codes of its failures.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "apps/CATIAOVN/tests/ModeleScripte.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"
#include "apps/cad-decoders/shared/tests/MaillageDecodeur.h"
#include "geometry/models/curves/NCConic.h"
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCSpole.h"

using namespace modele_scripte;

namespace {

const std::string kProgramme = CATIAOVN_PROGRAMME;
constexpr double kPi = 3.141592653589793;

struct Passe {
    ResultatProgramme r;
    std::string sortie;                               // the output file's bytes
    std::string chemin;                               // the output file, for the part loader
    std::shared_ptr<const DossierTemporaire> dossier; // the run's folder, kept as long as the run
};

// The environment of a run on a session description in the folder.
std::vector<std::pair<std::string, std::string>> Environnement(const DossierTemporaire& d, const std::string& session)
{
    return {{"ORVANIX_CATIA_SESSION", d.Fichier("session.txt", session)},
            {"XHMODEL", d.Racine()},
            {"XAPPLRESDIR", std::string(ORVANIX_SOURCE_DIR) + "/data/catia"},
            {"LANG", "C"},
            {"XHMVER", ""}};
}

// A batch run (command file of the lines given) on a session; the output "bloc.bin".
Passe Batch(const std::string& session,
            const std::vector<std::string>& commandes = {"bloc", "PIECES", "pieces", "BLOC"},
            std::vector<std::pair<std::string, std::string>> plus = {}, long limite = -1)
{
    const auto d = std::make_shared<const DossierTemporaire>();
    std::string texte;
    for (const std::string& l : commandes) texte += l + "\n";
    auto env = Environnement(*d, session);
    env.insert(env.end(), plus.begin(), plus.end());
    Passe run;
    run.r = LanceProgramme(kProgramme, {"-0", "-x", d->Fichier("commandes.txt", texte)}, env, limite);
    run.sortie = d->Lit("bloc.bin");
    run.chemin = d->Hote("bloc.bin");
    run.dossier = d;
    return run;
}

P3 Moins(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Scalaire(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
P3 Vectoriel(const P3& a, const P3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
P3 Unitaire(P3 a)
{
    const double l = std::sqrt(Scalaire(a, a));
    for (double& x : a) x /= l;
    return a;
}

// A face on a plane bounded by 3D loops (the first seen counter-clockwise from outside, its
// holes the other way): the plane's U along the first side, U x V outward, the edges in the
// plane's coordinates.
int FacePlane(Modele& m, const std::vector<std::vector<P3>>& boucles)
{
    const std::vector<P3>& b = boucles[0];
    const P3 O = b[0], U = Unitaire(Moins(b[1], b[0]));
    const P3 N = Unitaire(Vectoriel(Moins(b[1], b[0]), Moins(b[2], b[1])));
    const P3 V = Vectoriel(N, U);
    const int plan = m.Plan(O, U, V);
    std::vector<std::vector<int>> contours;
    for (const auto& boucle : boucles) {
        std::vector<P2> uv;
        for (const P3& p : boucle) uv.push_back({Scalaire(Moins(p, O), U), Scalaire(Moins(p, O), V)});
        contours.push_back(m.Polygone(uv));
    }
    return m.Face(plan, contours);
}

// A polynomial arc (power coefficients in t on [0, 1]) cut into n arcs, each in its own
// parameter from 0 to 1.
std::vector<std::vector<P3>> Decoupe(const std::vector<P3>& c, int n)
{
    std::vector<std::vector<P3>> arcs;
    const double d = 1.0 / n;
    for (int k = 0; k < n; ++k) {
        // p(t0 + d s): the coefficient of s^j sums c_i C(i, j) t0^(i - j) d^j.
        const double t0 = k * d;
        std::vector<P3> r(c.size(), P3{0, 0, 0});
        for (size_t i = 0; i < c.size(); ++i)
            for (size_t j = 0; j <= i; ++j) {
                double binome = 1;
                for (size_t q = 0; q < j; ++q) binome = binome * double(i - q) / double(q + 1);
                const double f = binome * std::pow(t0, double(i - j)) * std::pow(d, double(j));
                for (int x = 0; x < 3; ++x) r[j][size_t(x)] += c[i][size_t(x)] * f;
            }
        arcs.push_back(r);
    }
    return arcs;
}

// A block of a x b x c under a parabolic vault of height h over its a, made of faces on
// polynomial surfaces. Each edge along the vault is 8 arcs sampled at 3 points each: the part
// loader thins the older records' boundary polylines from their first point, and arcs this
// short keep every sample, so that the faces on both sides of the edge meet.
struct Voute {
    double a = 40, b = 30, c = 20, h = 5;
    double H() const { return c + h; }
    double Volume() const { return a * b * c + 2.0 / 3.0 * a * b * h; }
    double Aire() const
    {
        const double k = 4 * h / a;
        const double arc = a / k * 0.5 * (k * std::sqrt(1 + k * k) + std::asinh(k));
        return a * b + 2 * b * c + 2 * (a * c + 2.0 / 3.0 * a * h) + b * arc;
    }
    std::string Description() const
    {
        Modele m;
        m.caches = true;
        const std::vector<P2> carre{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        auto rectangle = [&](const P3& o, const P3& u, const P3& v) {
            m.Face(m.Rectangle(o, u, v), {m.Polygone(carre)});
        };
        rectangle({0, 0, 0}, {0, b, 0}, {a, 0, 0}); // bottom
        rectangle({0, 0, 0}, {0, 0, c}, {0, b, 0}); // x = 0
        rectangle({a, 0, 0}, {0, b, 0}, {0, 0, c}); // x = a
        const double bas = c / H(), bosse = 4 * h / H();
        // Front (y = 0): u along x, v along z; the vault from u = 1 back to u = 0.
        const int avant = m.Rectangle({0, 0, 0}, {a, 0, 0}, {0, 0, H()});
        m.Face(avant,
               {{m.Segment({0, 0}, {1, 0}), m.Segment({1, 0}, {1, bas}),
                 m.Arete(Decoupe({{1, bas, 0}, {-1, bosse, 0}, {0, -bosse, 0}}, 8), 3), m.Segment({0, bas}, {0, 0})}});
        // Back (y = b): u along z, v along x.
        const int arriere = m.Rectangle({0, b, 0}, {0, 0, H()}, {a, 0, 0});
        m.Face(arriere,
               {{m.Segment({0, 0}, {bas, 0}), m.Arete(Decoupe({{bas, 0, 0}, {bosse, 1, 0}, {-bosse, 0, 0}}, 8), 3),
                 m.Segment({bas, 1}, {0, 1}), m.Segment({0, 1}, {0, 0})}});
        // Top: (a u, b v, c + 4 h u (1 - u)).
        const int dessus = m.Surface({{{0, 0, c}, {a, 0, 4 * h}, {0, 0, -4 * h}}, {{0, b, 0}, {0, 0, 0}, {0, 0, 0}}});
        m.Face(dessus, {{m.Arete(Decoupe({{0, 0, 0}, {1, 0, 0}}, 8), 3), m.Segment({1, 0}, {1, 1}),
                         m.Arete(Decoupe({{1, 1, 0}, {-1, 0, 0}}, 8), 3), m.Segment({0, 1}, {0, 0})}});
        // The faces are the model's visible elements.
        std::string d = m.Description();
        return Visibles(d);
    }
    // Faces are visible, everything else hidden.
    static std::string Visibles(std::string d)
    {
        size_t p = 0;
        while ((p = d.find(" 6 layer 0 support", p)) != std::string::npos) {
            const size_t fin = d.find('\n', p);
            const size_t h = d.find(" hidden", p);
            if (h != std::string::npos && h < fin) d.erase(h, 7);
            ++p;
        }
        return d;
    }
};

// A block of 40 x 30 x 20 with a square hole of 10 through it, of planar faces gathered
// into a solid.
std::string Cadre()
{
    Modele m;
    m.caches = true;
    std::vector<int> faces;
    auto face = [&](std::vector<std::vector<P3>> b) { faces.push_back(FacePlane(m, b)); };
    face({{{0, 0, 20}, {40, 0, 20}, {40, 30, 20}, {0, 30, 20}},
          {{15, 10, 20}, {15, 20, 20}, {25, 20, 20}, {25, 10, 20}}});
    face({{{0, 0, 0}, {0, 30, 0}, {40, 30, 0}, {40, 0, 0}}, {{15, 10, 0}, {25, 10, 0}, {25, 20, 0}, {15, 20, 0}}});
    face({{{0, 0, 0}, {0, 0, 20}, {0, 30, 20}, {0, 30, 0}}});
    face({{{40, 0, 0}, {40, 30, 0}, {40, 30, 20}, {40, 0, 20}}});
    face({{{0, 0, 0}, {40, 0, 0}, {40, 0, 20}, {0, 0, 20}}});
    face({{{0, 30, 0}, {0, 30, 20}, {40, 30, 20}, {40, 30, 0}}});
    face({{{15, 10, 0}, {15, 20, 0}, {15, 20, 20}, {15, 10, 20}}});
    face({{{25, 10, 0}, {25, 10, 20}, {25, 20, 20}, {25, 20, 0}}});
    face({{{15, 10, 0}, {15, 10, 20}, {25, 10, 20}, {25, 10, 0}}});
    face({{{15, 20, 0}, {25, 20, 0}, {25, 20, 20}, {15, 20, 20}}});
    const int groupe = m.Groupe(faces);
    m.caches = false;
    m.Solide({groupe});
    return m.Description();
}

// A cube of 10 as a polyhedron.
std::string Cube()
{
    Modele m;
    m.Polyedre({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}},
               {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 2, 6, 5}, {3, 4, 8, 7}, {1, 5, 8, 4}, {2, 3, 7, 6}});
    return m.Description();
}

void EXPECT_POINT(const NCVecteur3D& p, double x, double y, double z, const char* quoi)
{
    EXPECT_NEAR(p.x, x, 1e-4) << quoi;
    EXPECT_NEAR(p.y, y, 1e-4) << quoi;
    EXPECT_NEAR(p.z, z, 1e-4) << quoi;
}

NCVecteur3D PointCourbe(NCCourbe* c, int bout)
{
    float bornes[2];
    c->GetBornes(bornes);
    NCVecteur3D p;
    c->CalculePoint(bornes[bout], p, nullptr);
    return p;
}

} // namespace

// Points, lines, circles, ellipses, polynomial curves, composite curves, groups, surfaces
// and axis systems reach the part loader as its entities and coordinate planes.
TEST(Catiaovn, CurvesPointsSurfacesAndAxisSystemsAreWrittenAsTheirEntities)
{
    Modele m;
    m.caches = true;
    const int groupe = m.Point({7, 8, 9});
    m.caches = false;
    m.Groupe({groupe});
    m.Point({1, 2, 3}, 3);
    m.Ligne({0, 0, 0}, {1, 0, 0}, 2, 12);
    m.Ligne({0, 0, 0}, {0, 1, 0}, 0, 5000); // beyond the linear tolerance: unbounded, left out
    m.Cercle({10, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5, 0, 90);
    m.Ellipse({0, 0, 5}, {0, 1, 0}, {0, 0, 1}, 6, 3, 0, 0, 90);
    // Two arcs: (t, t^2, 0) on [0, 1], then (1 + t, 1 + 2 t, 0) up to t = 0.5.
    m.Courbe({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 1, 0}, {1, 2, 0}}}, 0, 0.5);
    m.caches = true;
    const int l = m.Ligne({0, 0, 1}, {1, 0, 1}, 0, 4), c = m.Cercle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 2, 0, 180);
    m.caches = false;
    m.Composite({l, c});
    m.Surface({{{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, {{0, 5, 0}, {0, 0, 0}, {0, 0, 2}}}, false);
    m.Axes({{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}, {5, 0, 0}, "TOURNE");
    m.Element(1, "dit", {"0", "0", "0"});
    const Passe run = Batch(m.Description("tolerances 0.001 0.001 1000 0.01 0.01\n"));
    ASSERT_EQ(run.r.code, 0) << run.r.sortie;
    EXPECT_NE(run.r.sortie.find("Selected elements : 9"), std::string::npos) << run.r.sortie;

    NCModel modele;
    ASSERT_EQ(modele.LitFichierInterface(CheminWindows(run.chemin.c_str())), 0);
    // The coordinate planes come first: their count, then each plane.
    ASSERT_EQ(modele.GetNombreEntites(), 12u);
    auto point = [&](int i) { return dynamic_cast<NCPoint*>(modele.GetEntite(UINT(i + 2))); };
    auto courbe = [&](int i) { return dynamic_cast<NCCourbe*>(modele.GetEntite(UINT(i + 2))); };
    // The group's point first (groups before the rest), then by element number.
    ASSERT_NE(point(0), nullptr);
    EXPECT_POINT(point(0)->m_Point, 7, 8, 9, "grouped point");
    ASSERT_NE(point(1), nullptr);
    EXPECT_POINT(point(1)->m_Point, 1, 2, 3, "point");
    auto* ligne = dynamic_cast<NCLine*>(modele.GetEntite(4));
    ASSERT_NE(ligne, nullptr);
    EXPECT_POINT(ligne->m_P1, 2, 0, 0, "line start");
    EXPECT_POINT(ligne->m_P2, 12, 0, 0, "line end");
    ASSERT_NE(dynamic_cast<NCConic*>(modele.GetEntite(5)), nullptr);
    EXPECT_POINT(PointCourbe(courbe(3), 0), 15, 0, 0, "circle start");
    EXPECT_POINT(PointCourbe(courbe(3), 1), 10, 5, 0, "circle end");
    ASSERT_NE(dynamic_cast<NCConic*>(modele.GetEntite(6)), nullptr);
    EXPECT_POINT(PointCourbe(courbe(4), 0), 0, 6, 5, "ellipse start");
    EXPECT_POINT(PointCourbe(courbe(4), 1), 0, 0, 8, "ellipse end");
    ASSERT_NE(dynamic_cast<NCCpole*>(modele.GetEntite(7)), nullptr);
    ASSERT_NE(dynamic_cast<NCCpole*>(modele.GetEntite(8)), nullptr);
    EXPECT_POINT(PointCourbe(courbe(5), 0), 0, 0, 0, "curve start");
    EXPECT_POINT(PointCourbe(courbe(5), 1), 1, 1, 0, "first arc end");
    EXPECT_POINT(PointCourbe(courbe(6), 1), 1.5, 2, 0, "curve end");
    ASSERT_NE(dynamic_cast<NCLine*>(modele.GetEntite(9)), nullptr);
    ASSERT_NE(dynamic_cast<NCConic*>(modele.GetEntite(10)), nullptr);
    EXPECT_POINT(PointCourbe(courbe(8), 1), -2, 0, 1, "composite's half circle end");
    // (10 u, 5 v, 2 u^2 v): a patch of 3 x 2 poles.
    auto* surface = dynamic_cast<NCSpole*>(modele.GetEntite(11));
    ASSERT_NE(surface, nullptr);
    NCVecteur3D coin;
    surface->CalculePoint(1, 1, coin, nullptr);
    EXPECT_POINT(coin, 10, 5, 2, "surface corner");

    ASSERT_EQ(modele.GetPlans().GetNombre(), 1u);
    EXPECT_EQ(CString(modele.GetPlan(0).GetNom()), CString("TOURNE"));
}

// Faces on polynomial surfaces and on planes (turned into flat patches, holes included),
// solids of faces and polyhedra give closed outward meshes of the area and volume worked out
// by hand, in both record variants.
TEST(Catiaovn, FacesSolidsAndPolyhedraGiveClosedOutwardMeshes)
{
    const Voute voute;
    struct Cas {
        const char* nom;
        std::string session;
        double aire, volume;
    };
    const Cas cas[] = {
        {"vaulted block of faces on polynomial surfaces", voute.Description(), voute.Aire(), voute.Volume()},
        {"solid of planar faces with a hole through", Cadre(), 5800, 22000},
        {"polyhedral cube", Cube(), 600, 1000},
    };
    for (const char* variante : {"", "2000"})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (*variante ? ", XHMVER=2000" : ""));
            const Passe run = Batch(c.session, {"bloc", "PIECES", "PIECES", "BLOC"}, {{"XHMVER", variante}});
            ASSERT_EQ(run.r.code, 0) << run.r.sortie;
            VerifieSolide(MaillePiece(run.chemin, 0.01f), c.aire, c.volume);
        }
}

// The failures of a batch run: their messages and exit codes.
TEST(Catiaovn, BatchFailuresGiveTheirMessagesAndStatus)
{
    Modele m;
    m.Point({1, 2, 3});
    const std::string session = m.Description("message 3 \"MODEL NOT FOUND\" \"The model is not in the file\"\n");
    struct Cas {
        const char* nom;
        std::vector<std::string> commandes;
        std::string session;
        int code;
        const char* message;
    };
    const Cas cas[] = {
        {"empty command file", {}, session, 1, "holds no output name (line 1)"},
        {"no CATIA file name", {"bloc"}, session, 1, "holds no CATIA file name (lines 2 and 3)"},
        {"no model name", {"bloc", "PIECES", "PIECES"}, session, 1, "holds no model name (line 4)"},
        {"line longer than 79 characters",
         {"bloc", std::string(80, 'P'), "PIECES", "BLOC"},
         session,
         1,
         "The command file cannot be opened"},
        {"no CATIA file matches",
         {"bloc", "AUTRES", "AUTRES", "BLOC"},
         session,
         1,
         " File AUTRES matches no CATIA file"},
        {"model not in the file", {"bloc", "PIECES", "PIECES", "AUTRE"}, session, 1, " *** MODEL NOT FOUND (3)"},
        {"an output that cannot be created",
         {"absent/bloc", "PIECES", "PIECES", "BLOC"},
         session,
         1,
         "The file cannot be created or opened"},
        {"no session: every call fails", {"bloc", "PIECES", "PIECES", "BLOC"}, "file \"X\"", 1, " *** CATIA error (4)"},
    };
    for (const Cas& c : cas) {
        const Passe run = Batch(c.session, c.commandes);
        EXPECT_EQ(run.r.code, c.code) << c.nom;
        EXPECT_NE(run.r.sortie.find(c.message), std::string::npos) << c.nom << "\n" << run.r.sortie;
    }
    // A missing command file, a first argument of no mode, and an output the file-size limit
    // cuts short.
    const DossierTemporaire d;
    const ResultatProgramme absent =
        LanceProgramme(kProgramme, {"-0", "-x", d.Hote("absent.txt")}, Environnement(d, session));
    EXPECT_EQ(absent.code, 1);
    EXPECT_NE(absent.sortie.find("The command file cannot be opened : " + d.Hote("absent.txt")), std::string::npos);
    // A command file named as a shell gives it, in a folder of spaces and accents.
    const std::string accentue = d.Fichier("dossier \xC3\xA9t\xC3\xA9/commandes.txt", "bloc\nPIECES\nPIECES\nBLOC\n");
    const ResultatProgramme trouve = LanceProgramme(kProgramme, {"-0", "-x", accentue}, Environnement(d, session));
    EXPECT_EQ(trouve.code, 0) << trouve.sortie;
    EXPECT_FALSE(d.Lit("bloc.bin").empty());
    // The window without its folder variable says only that, before any window exists.
    auto sansDossier = Environnement(d, session);
    sansDossier.push_back({"CATIAOVNPATH", ""});
    const ResultatProgramme fenetre = LanceProgramme(kProgramme, {}, sansDossier, -1, "", true);
    EXPECT_EQ(fenetre.code, 1);
    EXPECT_EQ(fenetre.sortie, "Variable CATIAOVNPATH non definie.\n");
    // The window without a CATIA session says the interface's error and fails, before any
    // window is made (on a platform where one could be).
    auto sansSession = Environnement(d, "file \"X\"");
    sansSession.push_back({"CATIAOVNPATH", d.Racine()});
    sansSession.push_back({"QT_QPA_PLATFORM", "offscreen"});
    const ResultatProgramme seule = LanceProgramme(kProgramme, {}, sansSession, -1, "", true);
    EXPECT_EQ(seule.code, 1);
    EXPECT_NE(seule.sortie.find(" *** CATIA error (4)"), std::string::npos) << seule.sortie;
    const ResultatProgramme autre = LanceProgramme(kProgramme, {"-autre"}, Environnement(d, session));
    EXPECT_EQ(autre.code, 0);
    EXPECT_EQ(autre.sortie, "");
    const Passe court = Batch(Cube(), {"bloc", "PIECES", "PIECES", "BLOC"}, {}, 500);
    EXPECT_EQ(court.r.code, 1);
    EXPECT_NE(court.r.sortie.find("The file cannot be created or opened : "), std::string::npos) << court.r.sortie;
    EXPECT_TRUE(court.sortie.empty()) << "a short file left as the model";
}

// A batch run that fails (no CATIA file matches, the model is not there, the output is cut
// short) leaves an earlier output of that name as it was, and nothing beside it; a run that
// succeeds replaces it.
TEST(Catiaovn, AFailedRunLeavesTheEarlierOutputWhole)
{
    Modele m;
    m.Point({1, 2, 3});
    const std::string session = m.Description();
    struct Cas {
        const char* nom;
        std::vector<std::string> commandes;
        long limite;
        int code;
    };
    const Cas cas[] = {
        {"no CATIA file matches", {"bloc", "AUTRES", "AUTRES", "BLOC"}, -1, 1},
        {"model not in the file", {"bloc", "PIECES", "PIECES", "AUTRE"}, -1, 1},
        {"output cut short", {"bloc", "PIECES", "PIECES", "BLOC"}, 30, 1},
        {"a run that succeeds", {"bloc", "PIECES", "PIECES", "BLOC"}, -1, 0},
    };
    for (const Cas& c : cas) {
        const DossierTemporaire d;
        d.Ecrit("bloc.bin", "ancien");
        std::string texte;
        for (const std::string& l : c.commandes) texte += l + "\n";
        const std::string commandes = d.Fichier("commandes.txt", texte);
        const ResultatProgramme r =
            LanceProgramme(kProgramme, {"-0", "-x", commandes}, Environnement(d, session), c.limite);
        EXPECT_EQ(r.code, c.code) << c.nom << "\n" << r.sortie;
        if (c.code == 0)
            EXPECT_EQ(d.Lit("bloc.bin").size(), size_t(4 * (2 + 2 + 2 + 5))) << c.nom;
        else
            EXPECT_EQ(d.Lit("bloc.bin"), "ancien") << c.nom;
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(d.Racine())) noms.push_back(e.path().filename());
        std::sort(noms.begin(), noms.end());
        EXPECT_EQ(noms, (std::vector<std::string>{"bloc.bin", "commandes.txt", "session.txt"})) << c.nom;
    }
}

// The output is a model file, not a program: no execute bits (it was made with 0777 less the
// creation mask once), and its owner's only in a folder that only its owner enters.
TEST(Catiaovn, AnOutputIsAPlainFileItsOwnersOnlyInAPrivateFolder)
{
    Modele m;
    m.Point({1, 2, 3});
    const DossierTemporaire d;
    const std::filesystem::path partage = std::filesystem::path(d.Racine()) / "partage";
    std::filesystem::create_directory(partage);
    std::filesystem::permissions(partage, std::filesystem::perms(0755));
    const mode_t masque = ::umask(0);
    ::umask(masque);
    struct Cas {
        const char* nom; // in the model folder
        std::string fichier;
        mode_t attendu;
    };
    for (const Cas& c : {Cas{"prive", d.Hote("prive.bin"), 0600},
                         Cas{"partage/commun", (partage / "commun.bin").string(), mode_t(0666 & ~masque)}}) {
        const std::string commandes = d.Fichier("commandes.txt", std::string(c.nom) + "\nPIECES\nPIECES\nBLOC\n");
        const ResultatProgramme r =
            LanceProgramme(kProgramme, {"-0", "-x", commandes}, Environnement(d, m.Description()));
        ASSERT_EQ(r.code, 0) << r.sortie;
        struct stat etat;
        ASSERT_EQ(::stat(c.fichier.c_str(), &etat), 0) << c.fichier;
        EXPECT_EQ(etat.st_mode & 07777, c.attendu) << c.fichier;
    }
}

// An output name that is a link to a device or to a pipe is written through: the link stays
// (a file renamed over it would have replaced it), and the model goes where the link leads.
// (The test never names a device itself: a run that put a file in its place would replace it.)
TEST(Catiaovn, AnOutputLinkedToADeviceOrAPipeIsWrittenInPlace)
{
    Modele m;
    m.Point({1, 2, 3});
    const Passe reference = Batch(m.Description());
    ASSERT_EQ(reference.r.code, 0) << reference.r.sortie;
    ASSERT_EQ(reference.sortie.size(), size_t(4 * (2 + 2 + 2 + 5)));
    const DossierTemporaire d;
    ASSERT_EQ(mkfifo(d.Hote("tube").c_str(), 0600), 0);
    // The reading end is open before the run, so that the run's open does not wait; the model
    // fits the pipe's buffer.
    const int lecteur = open(d.Hote("tube").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    for (const std::string& cible : {std::string("/dev/null"), d.Hote("tube")}) {
        std::filesystem::remove(d.Hote("bloc.bin"));
        ASSERT_EQ(symlink(cible.c_str(), d.Hote("bloc.bin").c_str()), 0);
        const ResultatProgramme r =
            LanceProgramme(kProgramme, {"-0", "-x", d.Fichier("commandes.txt", "bloc\nPIECES\npieces\nBLOC\n")},
                           Environnement(d, m.Description()));
        EXPECT_EQ(r.code, 0) << cible << "\n" << r.sortie;
        EXPECT_TRUE(std::filesystem::is_symlink(d.Hote("bloc.bin"))) << cible;
    }
    char lu[256];
    const ssize_t n = read(lecteur, lu, sizeof lu);
    close(lecteur);
    EXPECT_EQ(std::string(lu, size_t(std::max<ssize_t>(n, 0))), reference.sortie);
}

// The typed dialogue: an existing output refused asks for another name, then the file, the
// model and the filter are chosen by number, and "n" ends the run.
TEST(Catiaovn, TerminalDialogueAsksForEachChoice)
{
    const DossierTemporaire d;
    d.Ecrit("existe.bin", "gardé");
    const std::string entree = d.Fichier("reponses.txt", "existe\nN\nnouveau\n1\n1\n1\nn\n");
    Modele m;
    m.Point({1, 2, 3});
    const std::string session =
        m.Description("filter 7 \"DESSUS\" layers 0\n") + "file \"AUTRES.MODELES\" AUTRES\nmodel \"VIDE\"\n";
    const ResultatProgramme r = LanceProgramme(kProgramme, {"-0"}, Environnement(d, session), -1, entree);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(d.Lit("existe.bin"), "gardé");
    for (const char* texte : {"Output file name :", "The output file exists: overwrite it (y/n) ?",
                              "  1 : PIECES.MODELES", "  2 : AUTRES.MODELES", "  1 : BLOC", "Filters, round : 1",
                              "  2 : DESSUS", "Selected elements : 1", "Decode another model ?"})
        EXPECT_NE(r.sortie.find(texte), std::string::npos) << texte << "\n" << r.sortie;
    // Header, planes, header, the point, header.
    EXPECT_EQ(d.Lit("nouveau.bin").size(), size_t(4 * (2 + 2 + 2 + 5 + 2)));

    // A pipe at the output's name is no file to overwrite: the dialogue does not open it to
    // ask (which waited for a writer; after a long while the test opens one, so that it ends),
    // and the model goes into it.
    ASSERT_EQ(mkfifo(d.Hote("tube.bin").c_str(), 0600), 0);
    const int lecteur = open(d.Hote("tube.bin").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lecteur, 0);
    std::atomic<bool> fini{false}, attendu{false};
    std::thread garde([&] {
        for (int i = 0; i < 200 && !fini; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fini) return;
        attendu = true;
        const int ecrivain = open(d.Hote("tube.bin").c_str(), O_WRONLY | O_NONBLOCK);
        if (ecrivain >= 0) close(ecrivain);
    });
    const ResultatProgramme tube =
        LanceProgramme(kProgramme, {"-0"}, Environnement(d, session), -1, d.Fichier("tube.txt", "tube\n1\n1\n1\nn\n"));
    fini = true;
    garde.join();
    EXPECT_FALSE(attendu) << "the dialogue waited on the pipe";
    EXPECT_EQ(tube.code, 0) << tube.sortie;
    EXPECT_EQ(tube.sortie.find("overwrite it"), std::string::npos) << tube.sortie;
    char lu[256];
    const ssize_t n = read(lecteur, lu, sizeof lu);
    close(lecteur);
    EXPECT_EQ(n, ssize_t(4 * (2 + 2 + 2 + 5 + 2)));
}
