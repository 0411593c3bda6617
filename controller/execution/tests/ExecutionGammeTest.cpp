// Plans recalculated through their channel controllers: the sample three-axis mill's plan
// with its records, main program, error log and statistics; two machines that meet at the
// plan's barriers, run in turn by time, and merge into one store; a channel that waits for
// ever; comments that mount stock.
#include "controller/execution/tests/InstallationEssai.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/state/ListeSemaphore.h"
#include "plan/process/JournalGamme.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/values/NCCorrector.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeMachine.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

using namespace NCConsult;

std::string PlanFraiseuse(const std::string& programme, const std::string& initialisation = "");

class ExecutionGamme : public InstallationEssai {
protected:
    // The program run alone on the sample mill as ISO/<nom>.iso, its channel reporting no
    // error.
    NCGammeSelection& SansErreur(const std::string& nom, const std::string& programme)
    {
        Ecrit("ISO/" + nom + ".iso", programme);
        Ecrit("Gammes/" + nom + ".ovn", PlanFraiseuse(nom + ".iso"));
        NCGammeSelection& gamme = Recalcule(nom + ".ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        return gamme;
    }
};

// A plan of the sample mill with its tool library, running ISO/<programme>, after an
// initialisation element when one is given.

// Plan text: the given elements after the file's header.
std::string Plan(const std::string& elements)
{
    return "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n" + elements;
}

std::string Element(const char* type, const std::string& nom)
{
    std::string e = std::string("[element gamme ") + type + "]\n\nnom = " + nom + "\nm_use = 1\n";
    if (std::string(type) == "machine" || std::string(type) == "brut")
        e += "mep trans = 0.000000 0.000000 0.000000\nmep rotX = 0.000000\nmep rotY = 0.000000\nmep rotZ = "
             "0.000000\nNumero Table = 0\nNumero Machine = 0\n";
    return e + "\n\n";
}

// Two sample mills of one channel each, a.iso on the first, b.iso on the second.
std::string DeuxMachines()
{
    return Plan(Element("machine", "fraiseuse3.mch") + Element("programme iso", "a.iso") +
                Element("machine", "fraiseuse3.mch") + Element("programme iso", "b.iso"));
}

std::string PlanFraiseuse(const std::string& programme, const std::string& initialisation)
{
    return Plan(Element("machine", "fraiseuse3.mch") + initialisation + Element("librairie outils", "fraisage.lib") +
                Element("programme iso", programme));
}

// A plan of the sample lathe with its tool library, running ISO/<programme>.
std::string PlanTour(const std::string& programme)
{
    return Plan(Element("machine", "tour2.mch") + Element("librairie outils", "tournage.lib") +
                Element("programme iso", programme));
}

// The run's end points against the expected ones, N axes each.
template <size_t N>
void VerifieFins(const std::vector<NCMachinePosition>& fins, const std::vector<std::array<float, N>>& attendues,
                 double tolerance)
{
    ASSERT_EQ(fins.size(), attendues.size());
    for (size_t i = 0; i < fins.size(); ++i)
        for (UINT k = 0; k < N; ++k) EXPECT_NEAR(fins[i].Get(k), attendues[i][k], tolerance) << "move " << i + 1;
}

// The lines of a fixture file of the tests' rs274 folder.
std::vector<std::string> LignesFixture(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier);
    std::vector<std::string> lignes;
    for (std::string ligne; std::getline(f, ligne);)
        if (!ligne.empty()) lignes.push_back(ligne);
    return lignes;
}

using Point = std::array<double, 3>;

Point Point3(const NCMachinePosition& p) { return {p.Get(0u), p.Get(1u), p.Get(2u)}; }

// rs274's arc of a fixture line: after its end point, the centre (at the start's height along
// the normal), the unit normal of the counter-clockwise sense and the turns.
struct ArcFixture {
    Point centre, normale;
    int tours = 1;
};

double Scalaire(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point Moins(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Distance(const Point& a, const Point& b) { return std::sqrt(Scalaire(Moins(a, b), Moins(a, b))); }

// How far the points of a move lie from rs274's arc from debut to fin (its radius and height
// going evenly with the angle, as rs274's do), and how far the middles of the chords between
// them lie from it. The points must run through the whole sweep in its sense: an end short of
// it or beyond counts as its length of arc.
std::pair<double, double> EcartsArc(const std::vector<Point>& points, const Point& debut, const Point& fin,
                                    const ArcFixture& arc)
{
    const Point& c = arc.centre;
    const Point& n = arc.normale;
    auto plan = [&](const Point& v) {
        const double h = Scalaire(v, n);
        return Point{v[0] - h * n[0], v[1] - h * n[1], v[2] - h * n[2]};
    };
    const Point ds = Moins(debut, c), de = Moins(fin, c), ps = plan(ds), pe = plan(de);
    const double r0 = std::sqrt(Scalaire(ps, ps)), r1 = std::sqrt(Scalaire(pe, pe));
    const Point u = {ps[0] / r0, ps[1] / r0, ps[2] / r0};
    const Point w = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    const double tour = 2 * std::acos(-1.0);
    double balayage = std::fmod(std::atan2(Scalaire(pe, w), Scalaire(pe, u)) + tour, tour);
    if (Distance(ps, pe) < 1e-6 || balayage < 1e-9) balayage = tour;
    balayage += tour * (arc.tours - 1);
    const double h0 = Scalaire(ds, n), h1 = Scalaire(de, n);
    auto surArc = [&](double t) {
        const double f = std::clamp(t / balayage, 0.0, 1.0), a = std::clamp(t, 0.0, balayage);
        const double r = r0 + (r1 - r0) * f, h = h0 + (h1 - h0) * f;
        Point q;
        for (int k = 0; k < 3; ++k) q[k] = c[k] + r * (std::cos(a) * u[k] + std::sin(a) * w[k]) + h * n[k];
        return q;
    };
    double ecart = 0, ecartCorde = 0, dernier = 0;
    Point precedent = debut;
    for (const Point& p : points) {
        const Point d = Moins(p, c);
        const double a = std::atan2(Scalaire(d, w), Scalaire(d, u));
        // The angle nearest the last one: the points run through the sweep in order.
        const double t = a + tour * std::round((dernier - a) / tour);
        ecart = std::max(ecart, Distance(p, surArc(t)));
        const Point milieu = {(p[0] + precedent[0]) / 2, (p[1] + precedent[1]) / 2, (p[2] + precedent[2]) / 2};
        ecartCorde = std::max(ecartCorde, Distance(milieu, surArc((dernier + t) / 2)));
        dernier = t;
        precedent = p;
    }
    ecart = std::max(ecart, std::fabs(dernier - balayage) * std::max(r0, r1));
    return {ecart, ecartCorde};
}

// A G17 program turned into the plane of G18 (X Y Z to Z X Y) or G19 (X Y Z to Y Z X), with
// the centre words alike, outside comments: the same path with the axes turned.
std::string ProgrammeTourne(std::string programme, int plan)
{
    static const std::string de = "XYZIJK";
    const std::string vers = plan == 18 ? "ZXYKIJ" : "YZXJKI";
    int parentheses = 0;
    for (size_t i = 0; i < programme.size(); ++i) {
        char& c = programme[i];
        parentheses += c == '(' ? 1 : (c == ')' ? -1 : 0);
        if (parentheses > 0) continue;
        if (const size_t k = de.find(c); k != std::string::npos) c = vers[k];
        if (programme.compare(i, 3, "G17") == 0) programme[i + 2] = plan == 18 ? '8' : '9';
    }
    return programme;
}

// A G17 point in the plane of G18 or G19, as ProgrammeTourne turns the program.
Point PointTourne(const Point& p, int plan) { return plan == 18 ? Point{p[1], p[2], p[0]} : Point{p[2], p[0], p[1]}; }

// The radius each left compensation of a run ends up with, in turn (G41 is recorded before
// its corrector).
std::vector<float> RayonsGauches(ListeRecords* liste)
{
    std::vector<float> rayons;
    for (RecordCutcom* r : Records<RecordCutcom>(liste, CUTCOM))
        if (r->m_compRayon.m_nType == 10 && r->m_compRayon.m_fValeur != 0.0f &&
            (rayons.empty() || rayons.back() != r->m_compRayon.m_fValeur))
            rayons.push_back(r->m_compRayon.m_fValeur);
    return rayons;
}

std::vector<std::string>& Journal()
{
    static std::vector<std::string> lignes;
    return lignes;
}

std::vector<std::string> Textes(ListeRecords* liste, int genre)
{
    std::vector<std::string> t;
    if (genre == COMMENT)
        for (RecordComment* r : Records<RecordComment>(liste, COMMENT)) t.push_back(r->m_texte.c_str());
    if (genre == SEMAPHORE)
        for (RecordSemaphore* r : Records<RecordSemaphore>(liste, SEMAPHORE))
            t.push_back(std::string(r->m_nOperation ? "post " : "wait ") + r->m_nom.c_str());
    return t;
}

} // namespace

TEST_F(ExecutionGamme, SamplePlanRunsIntoTheChannelsStoreWithItsLogAndStatistics)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3.ovn");
    NCGammeMachine* element = gamme.GetMachine(0);
    ASSERT_NE(element, nullptr);
    NCMachineMove* machine = element->GetMachineMove();
    ASSERT_TRUE(machine->IsControleursDemarres());
    // One machine with one channel: the plan's store is the channel's timed store itself.
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste, machine->GetListeRecordsExecutee(0));
    EXPECT_EQ(gamme.GetListeRecords(), nullptr);

    // One line an element: the machine, the library, the stock and the vice, the four
    // programs, the simulation settings.
    const auto appel = [&](const char* programme) {
        return "NCTAPE/\"" + std::string(m_dossier.Win(Demo(std::string("ISO/") + programme)).c_str()) + "\"\n";
    };
    EXPECT_EQ(Lit("Travail/main_0_0.apt"), "PPRINT/\"Machine  fraiseuse3.mch\"\nPPRINT/\"Load ToolLib = 0 \"\n"
                                           "PPRINT/\"Stock  2\"\nPPRINT/\"Fixture  3\"\n" +
                                               appel("poche.iso") + appel("contour.iso") + appel("percage.iso") +
                                               appel("trous.iso") + "PPRINT/\"Simulation  \"\n");
    EXPECT_EQ(Records(liste, ETAT).size(), 1u);
    // The stock (kind 2) and the vice (kind 3) placed and mounted by their plan lines.
    std::vector<std::pair<int, int>> montages;
    for (RecordMontage* r : Records<RecordMontage>(liste, ELEMENT_MONTAGE))
        montages.emplace_back(r->m_nTypeElement, r->m_bActif);
    EXPECT_EQ(montages, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}}));
    EXPECT_EQ(Records(liste, ELEMENT_CHGPOS).size(), 2u);
    // The four programs and the sub-program O1000 that the last one calls twice.
    EXPECT_EQ(Records(liste, PROG_CALL).size(), 6u);
    EXPECT_EQ(Records(liste, PROG_RET).size(), 6u);
    const std::vector<std::string> commentaires = Textes(liste, COMMENT);
    ASSERT_EQ(commentaires.size(), 7u);
    EXPECT_EQ(commentaires[0], "POCHE 40 X 30 - FRAISE 10");
    EXPECT_EQ(commentaires[1], "PASSE 2");
    // T1 M6, then T2 M6 in each later program, mount the assemblies of those tool numbers.
    std::vector<RecordChgTool*> changements = Records<RecordChgTool>(liste, CHG_TOOL);
    ASSERT_EQ(changements.size(), 4u);
    for (size_t i = 0; i < changements.size(); ++i) {
        ASSERT_NE(changements[i]->m_pOutil, nullptr);
        EXPECT_EQ(changements[i]->m_pOutil->GetOutil()->GetNum(), i == 0 ? 1u : 2u);
        EXPECT_EQ(changements[i]->m_bPresent, 1);
    }

    // The pocket's moves come first: the end point of every motion record; then the
    // contour's and the drilling's (compared with another interpreter by
    // scripts/compare-rs274), then two holes drilled by the sub-program.
    std::vector<std::array<float, 3>> fins;
    for (const NCMachinePosition& p : Positions(liste)) fins.push_back({p.Get(0), p.Get(1), p.Get(2)});
    const std::vector<std::array<float, 3>> attendues = {
        {-10, -10, 5}, {-10, -10, -2}, {0, 0, -2},  {40, 0, -2},  {50, 10, -2}, {50, 20, -2}, {40, 30, -2}, {0, 30, -2},
        {0, 0, -2},    {0, 0, -4},     {40, 0, -4}, {40, 30, -4}, {0, 30, -4},  {0, 0, -4},   {0, 0, 50}};
    ASSERT_EQ(fins.size(), attendues.size() + 13 + 24 + 7);
    for (size_t i = 0; i < attendues.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(fins[i][k], attendues[i][k], 1e-4) << "move " << i << " axis " << k;
    EXPECT_EQ(Records(liste, CIRCULAIRE).size(), 7u);
    const std::vector<std::array<float, 3>> sousProgramme = {{50, 50, 10}, {50, 50, -2}, {50, 50, 10}, {70, 50, 10},
                                                             {70, 50, -2}, {70, 50, 10}, {70, 50, 50}};
    for (size_t i = 0; i < sousProgramme.size(); ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(fins[fins.size() - 7 + i][k], sousProgramme[i][k], 1e-4) << "sub-program move " << i;

    EXPECT_TRUE(Existe("Travail/nctape_errors_0_0.log"));
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    EXPECT_EQ(Lit("Travail/stat_iso.txt"),
              "\nStatistique records\n\n\n\nnombre records : " + std::to_string(liste->GetNombre()) +
                  "\ntaille records : " + std::to_string(machine->GetStatistique(0)->m_nTailleRecords) + "\n");
}

TEST_F(ExecutionGamme, TwoMachinesMeetAtTheMachineLinesInTurnAndMerge)
{
    Ecrit("ISO/a.iso", "(A1)\nN10 G0 X10\n(A2)\nN20 M30\n");
    Ecrit("ISO/b.iso", "(B1)\nN10 G0 X20\nN20 M30\n");
    Ecrit("Gammes/deux.ovn", DeuxMachines());
    NCGammeSelection& gamme = Recalcule("deux.ovn");
    ASSERT_EQ(gamme.GetNbElements(NCGammeElement::TYPE_MACHINE), 2);
    NCMachineMove* m0 = gamme.GetMachine(0)->GetMachineMove();
    NCMachineMove* m1 = gamme.GetMachine(1)->GetMachineMove();
    // Each channel passes every machine line (0 and 2): it posts its own semaphore of the
    // line and waits for the other's.
    EXPECT_EQ(Textes(m0->GetListeRecordsDecodee(0), SEMAPHORE),
              (std::vector<std::string>{"post gamme semaphore 0 0 0", "wait gamme semaphore 0 1 0",
                                        "post gamme semaphore 2 0 0", "wait gamme semaphore 2 1 0"}));
    EXPECT_EQ(Textes(m1->GetListeRecordsDecodee(0), SEMAPHORE),
              (std::vector<std::string>{"post gamme semaphore 0 1 0", "wait gamme semaphore 0 0 0",
                                        "post gamme semaphore 2 1 0", "wait gamme semaphore 2 0 0"}));
    // Both start at time 0: machine 0 runs first, so it names the semaphores of line 0 first.
    ListeSemaphore& semaphores = gamme.GetEtat(0)->GetSemaphores();
    ASSERT_GE(semaphores.GetNombre(), 2u);
    EXPECT_EQ(semaphores.Element(0)->m_nom, "gamme semaphore 0 0 0");
    EXPECT_EQ(semaphores.Element(1)->m_nom, "gamme semaphore 0 1 0");
    // Each program runs on its own machine only; the plan's own store holds both channels'.
    EXPECT_EQ(Textes(m0->GetListeRecordsDecodee(0), COMMENT), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(Textes(m1->GetListeRecordsDecodee(0), COMMENT), (std::vector<std::string>{"B1"}));
    ListeRecords* plan = gamme.GetListeRecordsCourante();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan, gamme.GetListeRecords());
    std::vector<std::string> commentaires = Textes(plan, COMMENT);
    std::sort(commentaires.begin(), commentaires.end());
    EXPECT_EQ(commentaires, (std::vector<std::string>{"A1", "A2", "B1"}));
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    EXPECT_TRUE(Existe("Travail/main_1_0.apt"));
}

TEST_F(ExecutionGamme, AChannelThatWaitsForEverEndsTheRunWithADeadLock)
{
    Ecrit("ISO/a.iso", "(A1)\nN10 M30\n");
    Ecrit("ISO/b.iso", "N10 WAITSYNCHRO(\"jamais\")\n(B2)\nN20 M30\n");
    Ecrit("Gammes/attente.ovn", DeuxMachines());
    NCGammeSelection& gamme = Recalcule("attente.ovn");
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "DeadLock !!!!\n");
    // The run failed: its channel 0 counts the error, so no caller takes the plan as run whole.
    EXPECT_EQ(gamme.GetMachine(0)->GetMachineMove()->GetStatistique(0)->m_nErreurs, 1);
    // What was made before stays: machine 0's comment reaches the plan's store.
    EXPECT_EQ(Textes(gamme.GetListeRecordsCourante(), COMMENT), (std::vector<std::string>{"A1"}));
    EXPECT_TRUE(Existe("Travail/stat_iso.txt"));
}

TEST_F(ExecutionGamme, TheDefinitionsReportsStayInTheLogOfTheRun)
{
    // A refused line of the controller definition is reported while the machine loads; the
    // run that follows opens the log anew and must keep it.
    std::string definition = Lit("Controleurs/fraisage_iso/control.lvo");
    definition.insert(definition.find("MACRO=INITPRG"), "DECLARE INT MODE2=0 X Y\n");
    Ecrit("Controleurs/fraisage_iso/control.lvo", definition);
    Recalcule("fraiseuse3.ovn");
    const std::string journal = Erreurs("Travail/nctape_errors_0_0.log");
    EXPECT_NE(journal.find("DECLARE INT MODE2=0 X Y"), std::string::npos) << journal;
}

TEST_F(ExecutionGamme, CommentsTakeOffAndMountThePlansStock)
{
    Ecrit("ISO/a.iso", "(TAKE_OFF_STOCK 1)\n(MOUNT_STOCK 1)\n(TAKE_OFF_STOCK 2)\nN10 M30\n");
    Ecrit("Gammes/brut.ovn", Plan(Element("machine", "fraiseuse3.mch") + Element("brut", "bloc60x40.rgh") +
                                  Element("programme iso", "a.iso")));
    NCGammeSelection& gamme = Recalcule("brut.ovn");
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    // The stock's plan line places and mounts it, then the comments take it off and mount it
    // again: stock 0, record kind 2.
    std::vector<RecordChgPos*> placements = Records<RecordChgPos>(liste, ELEMENT_CHGPOS);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0]->m_nTypeElement, 2);
    EXPECT_EQ(placements[0]->m_nElement, 0);
    std::vector<std::pair<int, int>> montages;
    for (RecordMontage* r : Records<RecordMontage>(liste, ELEMENT_MONTAGE))
        montages.emplace_back(r->m_nTypeElement * 100 + r->m_nElement, r->m_bActif);
    EXPECT_EQ(montages, (std::vector<std::pair<int, int>>{{200, 1}, {200, 0}, {200, 1}}));
    NCAttributMep* stock = gamme.GetMachine(0)->GetMachineMove()->GetEtatCanal(0)->GetAttribut(2, 0u);
    ASSERT_NE(stock, nullptr);
    EXPECT_TRUE(stock->IsActif());
    // There is no second stock to take off.
    EXPECT_NE(Lit("Travail/nctape_errors_0_0.log").find("_NCGamme_ExecCommentaire : Pas d'element correspondant"),
              std::string::npos);
}

TEST_F(ExecutionGamme, EverySamplePlanRunsWithoutAnError)
{
    struct Cas {
        const char* plan;
        int mouvements; // motion records of the channel, or global motions of a merged store
        float x, z;     // machine 0's X and Z at the end
    };
    const Cas cas[] = {
        {"fraiseuse3.ovn", 59, 70, 50},   {"fraiseuse5.ovn", 7, -45, 200},        {"tour2.ovn", 15, 60, 50},
        {"tour2_cycles.ovn", 51, 60, 50}, {"fraiseuse3_chargeur.ovn", 11, 0, 50},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.plan);
        NCGammeSelection& gamme = Recalcule(c.plan);
        NCMachineMove* machine = gamme.GetMachine(0)->GetMachineMove();
        for (int canal = 0; canal < machine->GetNbCanaux(); ++canal)
            EXPECT_EQ(Erreurs("Travail/nctape_errors_0_" + std::to_string(canal) + ".log"), "") << canal;
        const std::vector<NCMachinePosition> positions = Positions(gamme.GetListeRecordsCourante());
        ASSERT_EQ(int(positions.size()), c.mouvements);
        const NCMachinePosition& fin = positions.back();
        EXPECT_NEAR(fin.Get(0), c.x, 1e-3);
        // The lathe's Z is its second register.
        EXPECT_NEAR(fin.Get(std::string(c.plan).rfind("tour2", 0) == 0 ? 1 : 2), c.z, 1e-3);
    }
}

TEST_F(ExecutionGamme, SampleFiveAxisMillMovesUnderRtcp)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse5.ovn");
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    // M128 and M129: the machine's configuration switched on, then off.
    std::vector<RecordRtcp*> rtcp = Records<RecordRtcp>(liste, RTCP);
    ASSERT_EQ(rtcp.size(), 2u);
    EXPECT_EQ(rtcp[0]->m_bRtcp, 1);
    EXPECT_EQ(rtcp[1]->m_bRtcp, 0);
}

TEST_F(ExecutionGamme, LeavingRtcpTheFiveAxisMillStaysWhereItIs)
{
    // Under RTCP with the table turned half a turn about its centre (X-12.5 Y0), the tool
    // point X20 Y30 is the machine's X-45 Y-30. After M129 the programmed position is the
    // machine's own: what a block does not program stays, whether M129 comes before the
    // block or in it, and G91 counts from there.
    const std::string debut = "T1 M6\nG0 X0 Y0 Z150 B0 C0\nM128\nG1 X20 Y30 Z100 C180 F300\n";
    struct Cas {
        const char* nom;
        const char* suite;
        std::array<float, 3> fin;
    };
    for (const Cas& c :
         {Cas{"M129 then Z", "M129\nG0 Z200\n", {-45, -30, 200}},
          Cas{"M129 in the block", "G0 Z200 M129\n", {-45, -30, 200}}, Cas{"M129 then X", "M129\nG0 X5\n", {5, -30, 0}},
          Cas{"incremental", "M129\nG91 G0 X10 Z20\n", {-35, -30, 20}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/rtcp.iso", debut + c.suite + "M30\n");
        Ecrit("Gammes/rtcp.ovn",
              Plan(Element("machine", "fraiseuse5.mch") + Element("librairie outils", "fraisage.lib") +
                   Element("programme iso", "rtcp.iso")));
        NCGammeSelection& gamme = Recalcule("rtcp.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        ASSERT_GE(fins.size(), 2u);
        const NCMachinePosition& rtcp = fins[fins.size() - 2];
        EXPECT_NEAR(rtcp.Get(0), -45.0f, 1e-3);
        EXPECT_NEAR(rtcp.Get(1), -30.0f, 1e-3);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(fins.back().Get(UINT(k)), c.fin[k], 1e-3) << "axis " << k;
    }
}

TEST_F(ExecutionGamme, EnteringRtcpTheFiveAxisMillStaysWhereItIs)
{
    // With the table turned half a turn about its centre (X-12.5 Y0), M128 makes the
    // programmed position the tool point of the machine's X0 Y0 (the table's X-25): a block
    // that does not program X and Y leaves them, and G91 counts from there (+10 on the table
    // is -10 on the machine).
    struct Cas {
        const char* nom;
        const char* suite;
        std::array<float, 2> fin;
    };
    for (const Cas& c :
         {Cas{"M128 then Z", "M128\nG0 Z100\n", {0, 0}}, Cas{"M128 in the block", "G0 Z100 M128\n", {0, 0}},
          Cas{"incremental", "M128\nG91 G0 X10\n", {-10, 0}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/rtcp.iso", std::string("T1 M6\nG0 X0 Y0 Z150 B0 C180\n") + c.suite + "M30\n");
        Ecrit("Gammes/rtcp.ovn",
              Plan(Element("machine", "fraiseuse5.mch") + Element("librairie outils", "fraisage.lib") +
                   Element("programme iso", "rtcp.iso")));
        NCGammeSelection& gamme = Recalcule("rtcp.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        ASSERT_EQ(fins.size(), 2u);
        for (UINT k = 0; k < 2; ++k) EXPECT_NEAR(fins.back().Get(k), c.fin[k], 1e-3) << "axis " << k;
    }
}

TEST_F(ExecutionGamme, SampleLoaderAndMillMeetAtTheirSynchronisations)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3_chargeur.ovn");
    for (const char* journal : {"Travail/nctape_errors_0_0.log", "Travail/nctape_errors_0_1.log"})
        EXPECT_EQ(Erreurs(journal), "") << journal;
    // One machine with two channels: the plan's own merged store. Replayed global motion by
    // global motion, the mill goes down only once the loader (U, channel 1) is at 0, and the
    // loader goes back only once the mill is up again.
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    ASSERT_EQ(liste, gamme.GetListeRecords());
    std::vector<std::array<float, 2>> zu;
    for (const NCMachinePosition& p : Positions(liste)) zu.push_back({p.Get(2), p.Get(3)});
    ASSERT_FALSE(zu.empty());
    bool usinage = false;
    for (const auto& [z, u] : zu) {
        if (z < 0) {
            EXPECT_FLOAT_EQ(u, 0.0f) << "the mill cuts while the loader is away";
        }
        if (u < 0 && usinage) {
            EXPECT_FLOAT_EQ(z, 50.0f) << "the loader goes back before the mill is up";
        }
        usinage = usinage || z < 0;
    }
    EXPECT_TRUE(usinage);
    EXPECT_FLOAT_EQ(zu.back()[1], -150.0f);
}

TEST_F(ExecutionGamme, APlanLevelPositionChangeMovesTheStockOnceOnEveryMachine)
{
    // The stock (line 1), the programs, then a position change of the stock by X10 outside
    // any channel block. Each channel runs every plan line, the loader's reaching it while
    // the mill still moves, yet the stock is moved once, in the plan state and in the plan's
    // store replayed, whether the machine has one channel or two.
    Ecrit("ISO/a.iso", "N10 G0 X10\nN20 M30\n");
    Ecrit("ISO/b.iso", "N10 G0 U-10\nN20 M30\n");
    const std::string chgPosition = "[element gamme chg position]\n\nnom = \nm_use = 1\nnum ref = 1\n"
                                    "mep trans = 10.000000 0.000000 0.000000\nmep rotX = 0.000000\n"
                                    "mep rotY = 0.000000\nmep rotZ = 0.000000\n\n\n";
    const auto bloc = [](const char* programme) {
        return Element("debut canal", "") + Element("programme iso", programme) + Element("fin   canal", "");
    };
    struct Cas {
        const char* machine;
        std::string programmes;
    };
    for (const Cas& c : {Cas{"fraiseuse3.mch", Element("programme iso", "a.iso")},
                         Cas{"fraiseuse3_chargeur.mch", bloc("a.iso") + bloc("b.iso")}}) {
        SCOPED_TRACE(c.machine);
        Ecrit("Gammes/chgpos.ovn",
              Plan(Element("machine", c.machine) + Element("brut", "bloc60x40.rgh") + c.programmes + chgPosition));
        NCGammeSelection& gamme = Recalcule("chgpos.ovn");
        NCMachineMove* machine = gamme.GetMachine(0)->GetMachineMove();
        for (int canal = 0; canal < machine->GetNbCanaux(); ++canal)
            EXPECT_EQ(Erreurs("Travail/nctape_errors_0_" + std::to_string(canal) + ".log"), "") << canal;
        NCAttributMep* stock = machine->GetEtatCanal(0)->GetAttribut(2, 0u);
        ASSERT_NE(stock, nullptr);
        EXPECT_NEAR(stock->GetRepere().GetOrigine().x, 10.0f, 1e-4);
        NCEtat rejoue;
        MetAJourEtatGammeCourante(rejoue);
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        for (UINT i = 0; liste && i < liste->GetNombre(); ++i)
            for (UINT p = 0; p < liste->GetRecord(i)->GetNombrePas(); ++p) liste->GetRecord(i)->Applique(p, &rejoue);
        NCAttributMep* rejoueStock = rejoue.GetAttribut(2, 0u);
        ASSERT_NE(rejoueStock, nullptr);
        EXPECT_NEAR(rejoueStock->GetRepere().GetOrigine().x, 10.0f, 1e-4);
    }
}

TEST_F(ExecutionGamme, AnOlderPlansInitialisationBecomesTheMachinesEnvironment)
{
    Ecrit("Gammes/ancienne.ovn",
          "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.0\n\nversion orvanix = ORVANIX2000 5.2\n\n"
          "[General]\n\nbatch = 0\n\n" +
              Element("machine", "fraiseuse3.mch") +
              "[element gamme initialisation]\n\nnom = reglage\nm_use = 1\ncorr longueur taille = 1\n"
              "corr longueur 0 = 3,125.5\ncorr rayon taille = 1\ncorr rayon 0 = 3,5\ndefinition origine = 1\n"
              "origine nb = 1\nOrigine 0 = 10;20;30\nOrigine 1 = -1;-2;-3\norigine sel = 2\nnumero outil = 4\n\n\n");
    m_gamme = std::make_unique<NCGammeSelection>();
    SetGammeCourante(m_gamme.get());
    ASSERT_EQ(m_gamme->Charge(m_dossier.Win(Demo("Gammes/ancienne.ovn"))), 0);
    m_gamme->ChargeTout();
    auto* element =
        static_cast<NCGammeInitialisation*>(m_gamme->GetPremierElement(NCGammeElement::TYPE_INITIALISATION));
    ASSERT_NE(element, nullptr);
    NCMachineEnviron* environnement = element->GetEnvironnement();
    ASSERT_NE(environnement, nullptr);
    EXPECT_TRUE(element->IsCharge());
    // Rows 0 and 1 of the controller's six origins, one value a register, the rest 0.
    NCOriginesInitiales& origines = environnement->GetOrigines();
    ASSERT_EQ(origines.GetNbOrigines(), 6);
    const int n = origines.GetNbRegistres();
    ASSERT_EQ(n, 3);
    const double attendues[] = {10, 20, 30, -1, -2, -3, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(origines.GetValeur(i)->GetReel(), attendues[i]) << i;
    EXPECT_EQ(origines.GetMachorg(), 2);
    EXPECT_TRUE(environnement->IsUseOrigines());
    EXPECT_EQ(environnement->m_nTool, 4);
    // Corrector 3: the length and the radius in one line.
    ASSERT_EQ(environnement->GetCorrectors().GetNombre(), 1u);
    const NCCorrector& c = *environnement->GetCorrectors().Element(0);
    EXPECT_FLOAT_EQ(c.m_valeurs[2].GetValeur(), 125.5f);
    EXPECT_FLOAT_EQ(c.m_valeurs[3].GetValeur(), 5.0f);
}

TEST_F(ExecutionGamme, AWorkOffsetShiftsTheMovesOfTheSampleMill)
{
    // Origin 1, set and selected by the program (G54) or by the plan's initialisation (and
    // selected again by the program), shifts each axis from its next programmed move on:
    // X0 Y0 Z0 ends at the origin, then X5 alone keeps the others where they are, a tool
    // change between the two included (it must not take the shift off a second time).
    struct Cas {
        const char* nom;
        std::string initialisation;
        const char* reglages;
        std::array<float, 3> origine;
        const char* entre = "";
    };
    const std::string initialisation = "[element gamme initialisation]\n\nnom = origines\nm_use = 1\nnorg = 6\n"
                                       "nreg = 3\nuse org = 1\n\n\nmachorg = 1\norgs0 = INIORGS=10.0\n"
                                       "orgs1 = INIORGS=20.0\norgs2 = INIORGS=30.0\n\n\n";
    for (const Cas& c : {Cas{"program", "", "ORGS[1,1]=10\nORGS[1,3]=30\nG54 ", {10, 0, 30}},
                         Cas{"plan", initialisation, "", {10, 20, 30}},
                         Cas{"plan, selected again by the program", initialisation, "G54 ", {10, 20, 30}},
                         Cas{"plan, a tool change between", initialisation, "G54 ", {10, 20, 30}, "T3 M6\n"}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/origine.iso", std::string(c.reglages) + "G0 X0 Y0 Z0\n" + c.entre + "G0 X5\nM30\n");
        Ecrit("Gammes/origine.ovn", PlanFraiseuse("origine.iso", c.initialisation));
        NCGammeSelection& gamme = Recalcule("origine.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        // The last ORIGIN record carries the shift the moves apply.
        const std::vector<RecordOrigin*> origines = Records<RecordOrigin>(liste, ORIGIN);
        ASSERT_FALSE(origines.empty());
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(origines.back()->m_origine.m_position.Get(UINT(k)), c.origine[k]);
        const std::vector<NCMachinePosition> fins = Positions(liste);
        ASSERT_GE(fins.size(), 2u);
        const std::array<float, 3> x5 = {c.origine[0] + 5, c.origine[1], c.origine[2]};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(fins[fins.size() - 2].Get(UINT(k)), c.origine[k], 1e-4) << "axis " << k;
            EXPECT_NEAR(fins.back().Get(UINT(k)), x5[k], 1e-4) << "axis " << k;
        }
    }
}

TEST_F(ExecutionGamme, TheSampleMillRunsWhatCamSystemsWrite)
{
    // Numbers with six decimals, M06 before its T word, no G94, G20, "%" and O lines, G4 P and
    // X (X does not move), G61, G64, M0, M1, M7 and M19: each runs without a message, the last move ends where the program
    // says and the tool change mounts T1.
    struct Cas {
        const char* nom;
        const char* programme;
        std::array<float, 3> fin;
        size_t changements;
    };
    for (const Cas& c :
         {Cas{"six decimals", "G0 X2.000000 Y-4.000000 Z1.500000\nM30\n", {2, -4, 1.5f}, 0},
          Cas{"M06 before T", "M06 T1\nG0 X1 Y2 Z3\nM30\n", {1, 2, 3}, 1},
          Cas{"no feed mode", "G1 X10 Y5 Z-1 F200\nM30\n", {10, 5, -1}, 0},
          Cas{"inches", "G20\nG0 X1 Y0.5 Z0.1\nG91 G1 X-0.5 F10\nM30\n", {12.7f, 12.7f, 2.54f}, 0},
          Cas{"extended work offset", "G10 L2 P11 X10 Y.5\nG54.1 P5\nG0 X1 Y2 Z3\nM30\n", {11, 2.5f, 3}, 0},
          Cas{"program frame and pauses",
              "%\nO1234 (NAME)\nG61 M7\nG0 X1 Y1 Z1\nG4 P500\nM0\nM1\nM19\nG4 P.5 G1 X2 F100\nG64 G1 "
              "X3\nG4 X9\nM30\n%\n",
              {3, 1, 1},
              0}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/came.iso", c.programme);
        Ecrit("Gammes/came.ovn",
              Plan(Element("machine", "fraiseuse3.mch") + Element("librairie outils", "fraisage.lib") +
                   Element("programme iso", "came.iso")));
        NCGammeSelection& gamme = Recalcule("came.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        const std::vector<NCMachinePosition> fins = Positions(liste);
        ASSERT_FALSE(fins.empty());
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(fins.back().Get(UINT(k)), c.fin[k], 1e-4) << "axis " << k;
        const std::vector<RecordChgTool*> changements = Records<RecordChgTool>(liste, CHG_TOOL);
        ASSERT_EQ(changements.size(), c.changements);
        for (RecordChgTool* r : changements) {
            ASSERT_NE(r->m_pOutil, nullptr);
            EXPECT_EQ(r->m_pOutil->GetOutil()->GetNum(), 1u);
        }
    }
}

TEST_F(ExecutionGamme, AnInitialStateAsksForASpecialPositionOfTheMachine)
{
    // The five-axis mill has two special positions; the second puts Z at 450 and B at -90.
    struct Cas {
        int position;
        bool message;
    };
    for (const Cas& c : {Cas{-1, true}, Cas{2, true}, Cas{1, false}}) {
        SCOPED_TRACE(c.position);
        Ecrit("Gammes/position.ovn", Plan(Element("machine", "fraiseuse5.mch") +
                                          "[element gamme initialisation]\n\nnom = depart\nm_use = 1\n"
                                          "m_new_position = 1\nm_position = " +
                                          std::to_string(c.position) + "\n\n\n"));
        NCGammeSelection& gamme = Recalcule("position.ovn");
        const bool message = Lit("Travail/nctape_errors_0_0.log")
                                 .find("_Init etat : tentative d'utiliser une position speciale de la machine "
                                       "qui n'existe pas") != std::string::npos;
        EXPECT_EQ(message, c.message);
        NCEtatMachine* etat = gamme.GetMachine(0)->GetMachineMove()->GetEtat().GetEtatMachine(0u);
        ASSERT_NE(etat, nullptr);
        EXPECT_FLOAT_EQ(etat->GetPosition().Get(2), c.message ? 0.0f : 450.0f);
        EXPECT_FLOAT_EQ(etat->GetPositionProgrammee().Get(3), c.message ? 0.0f : -90.0f);
    }
}

TEST_F(ExecutionGamme, TheRunPositionStaysInsideTheRecalculatedStore)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3.ovn");
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    const UINT n = liste->GetNombre();
    ASSERT_GT(n, 130u);
    // A record by number, and one past the store's records: back to the start.
    gamme.SetRecordArret(7);
    EXPECT_EQ(gamme.GetIndiceCourant().GetNumero(), 7u);
    EXPECT_EQ(gamme.GetIndiceCourant().GetPas(), 0u);
    gamme.SetRecordArret(n + 5);
    EXPECT_EQ(gamme.GetIndiceCourant().GetNumero(), 0u);
    // A cursor beyond the end gives the store's last position, as the end command does.
    gamme.SetIndiceArret(NCConsult::Indice(liste, n + 10, 0));
    const NCConsult::Indice dernier = gamme.GetIndiceCourant();
    EXPECT_LT(dernier.GetNumero(), n);
    gamme.SetRecordArret(3);
    gamme.AllerFin();
    EXPECT_EQ(gamme.GetIndiceCourant().GetNumero(), dernier.GetNumero());
    EXPECT_EQ(gamme.GetIndiceCourant().GetPas(), dernier.GetPas());
    // A journal line naming a record and a sub-step in brackets moves there; one without
    // changes nothing.
    gamme.AllerALigneJournal("Collision [120, 0] outil/brut");
    EXPECT_EQ(gamme.GetIndiceCourant().GetNumero(), 120u);
    gamme.AllerALigneJournal("pas de position ici");
    EXPECT_EQ(gamme.GetIndiceCourant().GetNumero(), 120u);
}

TEST_F(ExecutionGamme, AMachineThatIsNotReadyIsNamedToTheUser)
{
    // A running machine whose controller definition is missing: loaded, but not ready.
    std::string mch = Lit("Machines/fraiseuse3.mch");
    const std::string cle = "Controleur = fraisage_iso\\control.lvo";
    ASSERT_NE(mch.find(cle), std::string::npos);
    mch.replace(mch.find(cle), cle.size(), "Controleur = absent\\control.lvo");
    Ecrit("Machines/sans_controleur.mch", mch);
    Ecrit("ISO/a.iso", "(A1)\nN10 M30\n");
    Ecrit("Gammes/pas_prete.ovn", Plan(Element("machine", "sans_controleur.mch") + Element("programme iso", "a.iso")));
    SetCrochetJournalGamme([](const char* texte) { Journal().push_back(texte); });
    Journal().clear();
    NCGammeSelection& gamme = Recalcule("pas_prete.ovn");
    SetCrochetJournalGamme(nullptr);
    // The run stops before any channel is set up, and the user reads the machine's name.
    EXPECT_FALSE(Existe("Travail/main_0_0.apt"));
    EXPECT_EQ(gamme.GetListeRecordsCourante(), nullptr);
    bool nomme = false;
    for (const std::string& l : Journal())
        nomme =
            nomme || (l.find("not ready") != std::string::npos && l.find("sans_controleur.mch") != std::string::npos);
    EXPECT_TRUE(nomme);
}

TEST_F(ExecutionGamme, TheSampleMillEndsEveryMoveWhereRs274DoesAndCutsItsArcs)
{
    // Programs of our own (controller/execution/tests/rs274/*.ngc) and the end points rs274
    // gave for them (*.points, recorded by scripts/compare-rs274 --record), with the centre,
    // sense and turns of each of its arcs: every point of our circular and helical moves lies
    // on rs274's arc within a micrometre, and their chords within the mill's tolerance of
    // 0.01 mm. Helices of a full turn, a half, an eighth and more in the three planes; R arcs
    // just short of a half turn; arcs of a program that selects no plane; cutter
    // compensation ending on the programmed point of its G40 block, in G18 too, and tangent
    // joints of lines and arcs with three decimals; G28/G30 under a length correction. Work offsets
    // written by G10 L2/L20, G59.1-G59.3, G92 and G92.1-G92.3 (incremental moves right after them, on axes
    // not programmed since), G53, G28/G30 and G28.1/G30.1; canned cycles G73 G74 G81-G86 G88 G89 with
    // G90/G91, G98/G99, L repeats and holes at the current position; numbered variables
    // and bracketed expressions (ATAN[y]/[x], numbers without a leading digit); tool length offsets G43 H (lengths written by G10 L1 too), G43 alone and G49 (our end points
    // are the spindle's: rs274's plus its tool length offset); block delete off, comments,
    // words in any order.
    namespace fs = std::filesystem;
    const fs::path dossier = fs::path(ORVANIX_SOURCE_DIR) / "controller/execution/tests/rs274";
    size_t programmes = 0, arcs = 0;
    // One program's checks; a fatal one ends that program only.
    const auto verifie = [&](const fs::path& programme) {
        SCOPED_TRACE(programme.filename().string());
        std::ifstream source(programme);
        NCGammeSelection& gamme = SansErreur("rs274", std::string(std::istreambuf_iterator<char>(source), {}));
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        const std::vector<std::vector<NCMachinePosition>> trajets = Trajets(gamme.GetListeRecordsCourante());
        fs::path points = programme;
        const std::vector<std::string> attendus = LignesFixture(points.replace_extension(".points"));
        ASSERT_FALSE(attendus.empty());
        ASSERT_EQ(fins.size(), attendus.size());
        ASSERT_EQ(trajets.size(), fins.size());
        Point debut{};
        for (size_t i = 0; i < fins.size(); ++i) {
            std::istringstream ligne(attendus[i]);
            Point fin;
            for (UINT k = 0; k < 3; ++k) {
                ligne >> fin[k];
                EXPECT_NEAR(fins[i].Get(k), fin[k], 1e-3) << "move " << i + 1 << ", axis " << k;
            }
            ArcFixture arc;
            if (ligne >> arc.centre[0] >> arc.centre[1] >> arc.centre[2] >> arc.normale[0] >> arc.normale[1] >>
                arc.normale[2] >> arc.tours) {
                ++arcs;
                std::vector<Point> p;
                for (const NCMachinePosition& q : trajets[i]) p.push_back(Point3(q));
                // rs274 prints four decimals: its arcs are known to 0.05 micrometre.
                const auto [ecart, corde] = EcartsArc(p, debut, fin, arc);
                EXPECT_LE(ecart, 1e-3) << "move " << i + 1;
                EXPECT_LE(corde, 0.01 + 1e-3) << "move " << i + 1;
            }
            debut = fin;
        }
    };
    for (const fs::directory_entry& e : fs::directory_iterator(dossier)) {
        if (e.path().extension() != ".ngc") continue;
        ++programmes;
        verifie(e.path());
    }
    EXPECT_GE(programmes, 5u);
    EXPECT_GE(arcs, 20u);
}

TEST_F(ExecutionGamme, CutterCompensationInG19IsThatOfG17WithTheAxesTurned)
{
    // rs274 has no compensation in the YZ plane: the compensation fixture (lines, arcs, the
    // G40 block and the moves after it) with X Y Z, I J K and G17 turned to Y Z X, J K I and
    // G19 runs the same path, every point of it, with the axes turned.
    namespace fs = std::filesystem;
    std::ifstream source(fs::path(ORVANIX_SOURCE_DIR) / "controller/execution/tests/rs274/compensation.ngc");
    const std::string g17(std::istreambuf_iterator<char>(source), {});
    const std::string g19 = ProgrammeTourne(g17, 19);
    std::vector<std::vector<NCMachinePosition>> trajets[2];
    for (int k = 0; k < 2; ++k) trajets[k] = Trajets(SansErreur("plan", k ? g19 : g17).GetListeRecordsCourante());
    ASSERT_EQ(trajets[1].size(), trajets[0].size());
    ASSERT_GE(trajets[0].size(), 10u);
    for (size_t i = 0; i < trajets[0].size(); ++i) {
        ASSERT_EQ(trajets[1][i].size(), trajets[0][i].size()) << "move " << i + 1;
        for (size_t p = 0; p < trajets[0][i].size(); ++p) {
            const NCMachinePosition &a = trajets[0][i][p], &b = trajets[1][i][p];
            EXPECT_NEAR(b.Get(0u), a.Get(2u), 1e-4) << "move " << i + 1 << ", point " << p;
            EXPECT_NEAR(b.Get(1u), a.Get(0u), 1e-4) << "move " << i + 1 << ", point " << p;
            EXPECT_NEAR(b.Get(2u), a.Get(1u), 1e-4) << "move " << i + 1 << ", point " << p;
        }
    }
}

TEST_F(ExecutionGamme, CutterCompensationDrawsOneContinuousPathInEveryPlane)
{
    // Programs of our own (controller/execution/tests/compensation/*.ngc) in G17, and turned
    // into G18 and G19: an arc as the first compensated move, a straight entry into an arc
    // that is not tangent to it, a line into an arc at an inner corner, an arc before G40 at
    // an inner corner, a closed contour whose corners are inner and outer between lines and
    // arcs in every order, G40 alone followed by a move to where the program stands and a
    // second compensation. Every record of several points starts where the move before it
    // ended. rs274's end points (*.points in G17, *_g18.points in G18, recorded by
    // scripts/compare-rs274 --record; rs274 has no compensation in G19, whose run is taken
    // against the G17 points turned) are found among ours in order, but for the moves our
    // mills make their own way: the type-A entry, and rs274's arcs round convex corners (ours
    // go round by lines, at a turn of 90 degrees or more along both offsets extended by the
    // radius, so the move before such a corner ends beyond rs274's); each arc found lies on
    // rs274's.
    namespace fs = std::filesystem;
    const fs::path dossier = fs::path(ORVANIX_SOURCE_DIR) / "controller/execution/tests/compensation";
    struct Cas {
        const char* nom;
        std::vector<size_t> propres; // rs274's moves (from 1) that our mills make their own way
    };
    const Cas cas[] = {
        {"arc_en_entree", {}},
        {"entree_non_tangente", {3}},
        {"coin_droite_arc", {2, 3}},
        {"arc_avant_g40", {3}},
        {"contour_ferme", {3, 5, 7, 10, 12, 13, 14, 18, 19, 21, 22}},
        {"g40_sur_place", {}},
    };
    for (const Cas& c : cas) {
        std::ifstream source(dossier / (std::string(c.nom) + ".ngc"));
        const std::string g17(std::istreambuf_iterator<char>(source), {});
        for (const int plan : {17, 18, 19}) {
            SCOPED_TRACE(std::string(c.nom) + " in G" + std::to_string(plan));
            const std::string programme = plan == 17 ? g17 : ProgrammeTourne(g17, plan);
            const std::vector<std::vector<NCMachinePosition>> trajets =
                Trajets(SansErreur("compensation", programme).GetListeRecordsCourante());
            ASSERT_GE(trajets.size(), 5u);
            for (size_t i = 1; i < trajets.size(); ++i) {
                if (trajets[i].size() < 2 || trajets[i - 1].empty()) continue;
                EXPECT_LE(Distance(Point3(trajets[i].front()), Point3(trajets[i - 1].back())), 1e-3)
                    << "move " << i + 1 << " starts away from the end of the move before it";
            }

            const std::string fixture = std::string(c.nom) + (plan == 18 ? "_g18" : "") + ".points";
            const std::vector<std::string> attendus = LignesFixture(dossier / fixture);
            ASSERT_FALSE(attendus.empty()) << fixture;
            size_t suivant = 0; // our next move to look at
            Point avant{};      // rs274's last end point
            for (size_t j = 0; j < attendus.size(); ++j) {
                std::istringstream ligne(attendus[j]);
                Point fin;
                ArcFixture arc;
                ligne >> fin[0] >> fin[1] >> fin[2];
                const bool estArc = static_cast<bool>(ligne >> arc.centre[0] >> arc.centre[1] >> arc.centre[2] >>
                                                      arc.normale[0] >> arc.normale[1] >> arc.normale[2] >> arc.tours);
                if (plan == 19) {
                    fin = PointTourne(fin, 19);
                    arc.centre = PointTourne(arc.centre, 19);
                    arc.normale = PointTourne(arc.normale, 19);
                }
                const bool surPlace = Distance(fin, avant) < 1e-6;
                avant = fin;
                if (surPlace || std::find(c.propres.begin(), c.propres.end(), j + 1) != c.propres.end()) continue;
                size_t i = suivant;
                while (i < trajets.size() && (trajets[i].empty() || Distance(Point3(trajets[i].back()), fin) > 1e-3))
                    ++i;
                ASSERT_LT(i, trajets.size()) << "rs274's move " << j + 1 << " has no move of ours ending there";
                if (estArc && i > 0) {
                    std::vector<Point> p;
                    for (const NCMachinePosition& q : trajets[i]) p.push_back(Point3(q));
                    const auto [ecart, corde] = EcartsArc(p, Point3(trajets[i - 1].back()), fin, arc);
                    EXPECT_LE(ecart, 1e-3) << "rs274's move " << j + 1;
                    EXPECT_LE(corde, 0.01 + 1e-3) << "rs274's move " << j + 1;
                }
                suivant = i + 1;
            }
        }
    }
}

TEST_F(ExecutionGamme, ADwellThatIsNoTimeIsReportedAndDwellsNothing)
{
    // A negative dwell took its seconds off the cycle time; one beyond what a record holds made
    // the run's clock infinite, the channel was taken for dead-locked and the rest of the
    // program was lost. Both are named with their line and dwell nothing; a dwell of 2 s
    // adds its 2 s.
    const auto temps = [&](const char* tempo, const char* message) {
        Ecrit("ISO/tempo.iso", std::string("G21 G90 G17 G94\nG0 X0 Y0 Z0\nG1 X10 F600\n") + tempo + "\nG1 X20\nM30\n");
        Ecrit("Gammes/tempo.ovn", PlanFraiseuse("tempo.iso"));
        NCGammeSelection& gamme = Recalcule("tempo.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        if (message) {
            EXPECT_NE(erreurs.find(message), std::string::npos) << erreurs;
            EXPECT_NE(erreurs.find("tempo.iso:4"), std::string::npos) << erreurs;
        } else {
            EXPECT_EQ(erreurs, "");
        }
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        EXPECT_FALSE(fins.empty());
        if (!fins.empty()) {
            EXPECT_NEAR(fins.back().Get(0u), 20, 1e-4);
        }
        return gamme.GetListeRecordsCourante()->GetTempsFin();
    };
    const float sans = temps("", nullptr);
    EXPECT_NEAR(temps("G4 X2", nullptr), sans + 2, 1e-3);
    EXPECT_NEAR(temps("G4 X-5", "a dwell of -5 s is no time"), sans, 1e-3);
    EXPECT_NEAR(
        temps("G4 P[1000000000000 * 1000000000000 * 1000000000000 * 1000000000000]", "a dwell of 1e+45 s is no time"),
        sans, 1e-3);
}

TEST_F(ExecutionGamme, AnArcSmallerThanTheToolOnItsInnerSideIsReported)
{
    // Tool 1 has a radius of 5. An arc of radius 4 on the inner side of the compensation
    // cannot be followed: the tool stays on its centre, cutting into the contour, and the
    // arc's line is named (not that of the block decoded when the compensation got there).
    // On the outer side, or with the tool's own radius (the tool pivots
    // on the centre), the arc is cut without a report.
    struct Cas {
        const char* nom;
        const char* entree;
        const char* arc;
        bool signale;
    };
    for (const Cas& c : {Cas{"G41 into an anticlockwise arc", "G41 D1", "G3 X44 Y4 R4", true},
                         Cas{"G42 into a clockwise arc", "G42 D1", "G2 X44 Y-4 R4", true},
                         Cas{"G42 round an anticlockwise arc", "G42 D1", "G3 X44 Y4 R4", false},
                         Cas{"the tool's own radius", "G41 D1", "G3 X45 Y5 R5", false}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/petitarc.iso", std::string("G21 G90 G17 G94\nT1 M6\nG0 X-20 Y-20 Z5\nG1 Z-1 F100\n") + c.entree +
                                      " G1 X0 Y0\nG1 X40\n" + c.arc + "\nG1 X60\nG40 G1 X70 Y20\nM30\n");
        Ecrit("Gammes/petitarc.ovn", PlanFraiseuse("petitarc.iso"));
        Recalcule("petitarc.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        if (c.signale) {
            EXPECT_NE(erreurs.find("runs against the programmed one"), std::string::npos) << erreurs;
            EXPECT_NE(erreurs.find("petitarc.iso:7 /"), std::string::npos) << erreurs;
        } else {
            EXPECT_EQ(erreurs, "");
        }
    }
}

TEST_F(ExecutionGamme, WhileLoopsTakeTheirNumberAfterABlankAsFanucWritesIt)
{
    // DO 1 ... END 1 as the Fanuc manual writes them, and DO2 ... END2 without the blank.
    NCGammeSelection& gamme =
        SansErreur("boucles", "G21 G90 G17 G94\nG0 X0 Y0 Z0\n#1=0\nWHILE [#1 LT 3] DO 1\n#1=[#1+1]\nG1 X#1 F100\n"
                              "END 1\nWHILE [#1 LT 5] DO2\n#1=[#1+1]\nG1 Y#1\nEND2\nM30\n");
    VerifieFins<2>(Positions(gamme.GetListeRecordsCourante()), {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 4}, {3, 5}}, 1e-4);
}

TEST_F(ExecutionGamme, WhatTheSampleMillRefusesItSaysOnceAndGoesOn)
{
    // Each refused word is named once with its line; the program goes on with the next
    // block (a G83 without Q drills its hole in one pass).
    struct Cas {
        const char* nom;
        const char* programme;
        const char* message;
        std::array<float, 3> fin;
    };
    for (const Cas& c :
         {Cas{"unknown G code", "G0 X1 Y1 Z1\nG5 X9\nG0 X2\nM30\n", "G5 is not handled", {2, 1, 1}},
          Cas{"G10 L3", "G0 X1 Y1 Z1\nG10 L3 P1 X5\nG0 X2\nM30\n", "G10 L3 is not handled", {2, 1, 1}},
          Cas{"G10 P55", "G0 X1 Y1 Z1\nG10 L2 P55 X5\nG0 X2\nM30\n", "no work offset P55", {2, 1, 1}},
          Cas{"G54.1 without P", "G0 X1 Y1 Z1\nG54.1\nG0 X2\nM30\n", "G54.1 needs P1 to P48", {2, 1, 1}},
          Cas{"G83 without Q", "G0 X0 Y0 Z10\nG83 X1 Z-4 R2 F100\nG80\nM30\n", "G83 without a positive Q", {1, 0, 2}},
          Cas{"G10 L1 of no tool",
              "G0 X1 Y1 Z1\nG10 L1 P9 Z5\nG43 H9 G0 X2\nM30\n",
              "G10 L1: no milling tool P9",
              {2, 1, 1}},
          Cas{"H of no tool", "T1 M6\nG43 H9\nG0 X1 Y1 Z1\nM30\n", "H9: no milling tool of that number", {1, 1, 1}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/refus.iso", c.programme);
        Ecrit("Gammes/refus.ovn", PlanFraiseuse("refus.iso"));
        NCGammeSelection& gamme = Recalcule("refus.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        const size_t ou = erreurs.find(c.message);
        EXPECT_NE(ou, std::string::npos) << erreurs;
        EXPECT_EQ(erreurs.find(c.message, ou + 1), std::string::npos) << erreurs;
        EXPECT_NE(erreurs.find("refus.iso:"), std::string::npos) << erreurs;
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        ASSERT_FALSE(fins.empty());
        for (UINT k = 0; k < 3; ++k) EXPECT_NEAR(fins.back().Get(k), c.fin[k], 1e-4) << "axis " << k;
    }
}

TEST_F(ExecutionGamme, WhatTheSampleDialectsCannotDoAsWrittenTheySay)
{
    // Each of these ran without a word: a WHILE whose END is missing ran its body once, M98 L0
    // ran the sub-program once, a G65 call that did not start left the caller's #1 replaced
    // by the argument (and its call level open), G41 with no radius anywhere compensated
    // nothing, G40 on an arc left the tool on the arc's offset end. The first stops the
    // channel as a false WHILE without its END does; the others are named and the program
    // goes on, the caller's locals its own.
    Ecrit("ISO/O9005.iso", "G1 X#1 F100\nM99\n");
    struct Cas {
        const char* nom;
        bool tour;
        const char* programme;
        const char* message;
        std::vector<std::array<float, 2>> attendues;
    };
    for (const Cas& c :
         {Cas{"WHILE without END",
              false,
              "#1=0\nWHILE [#1 LT 3] DO1\n#1=[#1+1]\nG1 X#1 F100\nM30\n",
              "WHILE ... DO1 without its END1",
              {{0, 0}}},
          Cas{"M98 L0",
              false,
              "#1=4\nM98 P9005 L0\nG0 Y2\nM30\n",
              "L0: the sub-program O9005.iso is run no time",
              {{0, 0}, {0, 2}}},
          Cas{"G65 of no program",
              false,
              "#1=7\nG65 P9999 A3\nM98 P9005\nG0 Y#1\nM30\n",
              "Program file not found",
              {{0, 0}, {7, 0}, {7, 7}}},
          Cas{"G65 L0", false, "#1=7\nG65 P9005 L0 A3\nG0 X#1\nM30\n", "L0: the sub-program", {{0, 0}, {7, 0}}},
          Cas{"G41 without D or tool",
              false,
              "G41 G1 X10 F100\nG40 G0 Y5\nM30\n",
              "G41/G42 without D and no tool mounted",
              {{0, 0}, {10, 0}, {10, 5}}},
          Cas{"G40 on an arc",
              false,
              "G41 D1 G1 X10 F100\nG40 G3 X20 Y10 R10\nM30\n",
              "G40 on an arc: the arc keeps its offset to its end",
              {{0, 0}, {10, 5}, {15, 10}}},
          Cas{"lathe G42 without a tool",
              true,
              "G42 G1 X10 F0.1\nG40 G0 X20\nM30\n",
              "G41/G42 with no tool mounted",
              {{0, 0}, {10, 0}, {20, 0}}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/dit.iso", std::string(c.tour ? "G21 G90 G18 G95\nS1000 M4\n" : "G21 G90 G17 G94\n") +
                                 "G0 X0 Y0 Z0\n" + c.programme);
        Ecrit("Gammes/dit.ovn", c.tour ? PlanTour("dit.iso") : PlanFraiseuse("dit.iso"));
        NCGammeSelection& gamme = Recalcule("dit.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        const size_t ou = erreurs.find(c.message);
        EXPECT_NE(ou, std::string::npos) << erreurs;
        EXPECT_EQ(erreurs.find(c.message, ou + 1), std::string::npos) << erreurs;
        VerifieFins(Positions(gamme.GetListeRecordsCourante()), c.attendues, 1e-4);
    }
}

TEST_F(ExecutionGamme, TheSampleMillTakesItsCorrectorsFromTheToolLibrary)
{
    // With tool 1 (length 60, radius 5) mounted: G43 H2 takes tool 2's length (50), G43
    // alone the mounted tool's, G49 cancels; G41 D2 takes tool 2's radius (3), G41 alone
    // the mounted tool's.
    Ecrit("ISO/corr.iso", "T1 M6\nG43 H2\nG0 X0 Y0 Z10\nG43\nG0 Z5\nG49\nG0 Z6\n"
                          "G41 D2\nG1 X10 F100\nG40 G1 X20\nG41\nG1 X30\nG40 G1 X40\nM30\n");
    Ecrit("Gammes/corr.ovn", PlanFraiseuse("corr.iso"));
    NCGammeSelection& gamme = Recalcule("corr.ovn");
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    std::vector<std::pair<int, float>> longueurs;
    for (RecordCorrLongueur* r : Records<RecordCorrLongueur>(liste, CORR_LONGUEUR))
        if (longueurs.empty() || longueurs.back() != std::make_pair(r->m_corr.m_nNumero, r->m_corr.m_th.z))
            longueurs.emplace_back(r->m_corr.m_nNumero, r->m_corr.m_th.z);
    const std::vector<std::pair<int, float>> longueursAttendues = {{2, 50.0f}, {1, 60.0f}, {0, 0.0f}};
    EXPECT_TRUE(std::search(longueurs.begin(), longueurs.end(), longueursAttendues.begin(), longueursAttendues.end()) !=
                longueurs.end());
    EXPECT_EQ(RayonsGauches(liste), (std::vector<float>{3.0f, 5.0f}));
}

TEST_F(ExecutionGamme, G44SubtractsTheLengthAndG10L1WritesTheRadiusG41Takes)
{
    // Tool 1 (length 60) mounted: G44 H1 puts the spindle 60 below the programmed height,
    // G44 H2 takes the length G10 L1 wrote (30), G44 alone the mounted tool's; G53 stays in
    // machine coordinates and G49 cancels. G41 D2 takes the radius G10 L1 wrote (2).
    Ecrit("ISO/g44.iso", "T1 M6\nG44 H1 G0 X0 Y0 Z100\nG10 L1 P2 Z30 R2\nG44 H2 G0 Z80\nG44 G0 Z70\n"
                         "G53 G0 Z90\nG49 G0 Z20\nG41 D2\nG1 X10 F100\nG40 G1 X20\nM30\n");
    Ecrit("Gammes/g44.ovn", PlanFraiseuse("g44.iso"));
    NCGammeSelection& gamme = Recalcule("g44.ovn");
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    ListeRecords* liste = gamme.GetListeRecordsCourante();
    const std::vector<NCMachinePosition> fins = Positions(liste);
    const std::vector<double> hauteurs = {40, 50, 10, 90, 20};
    ASSERT_GE(fins.size(), hauteurs.size());
    for (size_t i = 0; i < hauteurs.size(); ++i) EXPECT_NEAR(fins[i].Get(2u), hauteurs[i], 1e-4) << "move " << i + 1;
    EXPECT_EQ(RayonsGauches(liste), (std::vector<float>{2.0f}));
}

TEST_F(ExecutionGamme, BlockDeleteSkipsTheSlashedBlocksWhenItsSwitchIsOn)
{
    const std::string interrupteur = "[element gamme initialisation]\n\nnom = saut\nm_use = 1\nopskips taille = 1\n"
                                     "opskips 0 = 1\n\n\n";
    for (const bool marche : {false, true}) {
        SCOPED_TRACE(marche ? "on" : "off");
        Ecrit("ISO/saut.iso", "G0 X1 Y1 Z1\n/G0 X5\n/ G0 Y7\nG0 Z2\nM30\n");
        Ecrit("Gammes/saut.ovn", PlanFraiseuse("saut.iso", marche ? interrupteur : ""));
        NCGammeSelection& gamme = Recalcule("saut.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        ASSERT_EQ(fins.size(), marche ? 2u : 4u);
        EXPECT_NEAR(fins.back().Get(0u), marche ? 1.0 : 5.0, 1e-4);
        EXPECT_NEAR(fins.back().Get(1u), marche ? 1.0 : 7.0, 1e-4);
    }
}

TEST_F(ExecutionGamme, TheSampleMillRunsMacroPrograms)
{
    // WHILE ... DO1 ... END1 three times, IF GOTO over a block, IF THEN on one block only, a
    // WHILE whose condition fails at once, and G65 giving #1, #2 and #24 to a sub-program.
    Ecrit("ISO/O9001.iso", "G1 X#1 Y#2 F100\nG1 X[#24 + #1]\nM99\n");
    Ecrit("ISO/macro.iso", "#1 = 0\nWHILE [#1 LT 3] DO1\nG1 X#1 Y[#1 * 2] F100\n#1 = [#1 + 1]\nEND1\n"
                           "IF [#1 EQ 3] GOTO 20\nG0 X99\nN20 G0 Y5\nIF [#1 GT 5] THEN #2 = 7\n"
                           "IF [#1 LE 5] THEN #2 = 8\nG0 Z#2\nWHILE [#1 GT 10] DO2\nG0 X55\nEND2\n"
                           "G65 P9001 A2 B3 X10\nG0 Z#24\nM30\n");
    Ecrit("Gammes/macro.ovn", PlanFraiseuse("macro.iso"));
    NCGammeSelection& gamme = Recalcule("macro.ovn");
    EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
    const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
    const std::vector<std::array<float, 3>> attendues = {{0, 0, 0}, {1, 2, 0}, {2, 4, 0},  {2, 5, 0},
                                                         {2, 5, 8}, {2, 3, 8}, {12, 3, 8}, {12, 3, 0}};
    ASSERT_EQ(fins.size(), attendues.size());
    for (size_t i = 0; i < fins.size(); ++i)
        for (UINT k = 0; k < 3; ++k) EXPECT_NEAR(fins[i].Get(k), attendues[i][k], 1e-4) << "move " << i + 1;
}

TEST_F(ExecutionGamme, AValueThatIsNoPositionStopsTheChannelWithItsLine)
{
    // A word that gives an axis no number (a root of a negative, a quotient by a real zero,
    // an overflow) or a number beyond what a machine register holds used to enter the
    // register, and every later move of the channel, on any axis, stayed where the tool was.
    // Now the block is named with its line and the channel stops there.
    struct Cas {
        const char* nom;
        const char* bloc;
        const char* message;
    };
    for (const Cas& c : {Cas{"root of a negative", "G0 X[SQRT[-4]]", "Value error"},
                         Cas{"root of a negative in a variable", "#1 = SQRT[-4]\nG0 Y5 X#1", "Value error"},
                         Cas{"quotient by a real zero", "#1 = [0.5 - 0.5]\nG0 X[10 / #1]", "Value error"},
                         Cas{"overflow",
                             "#1 = 1000000000000000000\n#2 = [#1 * #1 * #1 * #1 * #1 * #1 * #1 * #1 * #1 * #1 * #1 * "
                             "#1 * #1 * #1 * #1 * #1 * #1 * #1]\nG0 X#2",
                             "Value error"},
                         Cas{"beyond a register", "#1 = 1000000000000\nG0 Y[#1 * #1 * #1 * #1]",
                             "Y 1e+48 is not a position the machine can reach"},
                         Cas{"arc centre beyond a register", "#1 = 1000000000000\nG2 X10 Y0 I[#1 * #1 * #1 * #1] J0",
                             "The circle centre 1e+48 is not a position"}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/nombre.iso",
              std::string("G21 G90 G17 G94\nG0 X0 Y0 Z0\nG1 X10 F1000\n") + c.bloc + "\nG0 X20 Y5\nM30\n");
        Ecrit("Gammes/nombre.ovn", PlanFraiseuse("nombre.iso"));
        NCGammeSelection& gamme = Recalcule("nombre.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
        EXPECT_NE(erreurs.find("nombre.iso, line "), std::string::npos) << erreurs;
        VerifieFins<3>(Positions(gamme.GetListeRecordsCourante()), {{0, 0, 0}, {10, 0, 0}}, 1e-4);
    }
}

TEST_F(ExecutionGamme, EachG65LevelOfTheSampleMillHasItsOwnLocals)
{
    // A G65 callee sees its arguments and 0 in its other #1-#33, the caller gets its own back
    // on return, commons (#100) stay shared, M98 shares the caller's locals, and a recursive
    // macro program finds its own #1 again after each inner call.
    struct Cas {
        const char* nom;
        const char* programme;
        std::vector<std::array<float, 3>> attendues;
    };
    Ecrit("ISO/O9002.iso", "G1 X#1 Y#2 Z#100 F100\n#100 = 4\n#2 = 8\nM99\n");
    Ecrit("ISO/O9003.iso", "IF [#1 LE 0] GOTO 9\nG1 X#1 Y[#1 * 2] F100\nG65 P9003 A[#1 - 1]\nM98 P9004\n"
                           "G1 Z#1\nN9 M99\n");
    Ecrit("ISO/O9004.iso", "#1 = [#1 + 10]\nM99\n");
    for (const Cas& c :
         {Cas{"argument and return", "#1 = 5\n#2 = 3\nG65 P9002 A7\nG0 X#1 Y#2 Z#100\nM30\n", {{7, 0, 0}, {5, 3, 4}}},
          Cas{"M98 shares", "#1 = 5\nM98 P9004\nG0 X#1\nM30\n", {{15, 0, 0}}},
          Cas{"recursion",
              "#1 = 9\nG65 P9003 A3\nG0 Y#1\nM30\n",
              {{3, 6, 0}, {2, 4, 0}, {1, 2, 0}, {1, 2, 11}, {1, 2, 12}, {1, 2, 13}, {1, 9, 13}}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/locales.iso", c.programme);
        Ecrit("Gammes/locales.ovn", PlanFraiseuse("locales.iso"));
        NCGammeSelection& gamme = Recalcule("locales.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        VerifieFins(Positions(gamme.GetListeRecordsCourante()), c.attendues, 1e-4);
    }
}

TEST_F(ExecutionGamme, TheSampleMillRunsModalCallsBoringCyclesAndSignedVariables)
{
    // G66 calls O9010 after each move of its program level until G67 (the G66 block does not
    // move, the called program's own moves call nothing); G76 shifts off the wall by Q in +X
    // at the bottom and rapids out; G87 bores back from R below the part up to Z and returns
    // to the initial height; a sign before a variable or a bracket negates its value.
    struct Cas {
        const char* nom;
        const char* programme;
        std::vector<std::array<float, 3>> attendues;
    };
    Ecrit("ISO/O9010.iso", "G1 Z-#26 F100\nG0 Z#18\nM99\n");
    for (const Cas& c :
         {Cas{"G66",
              "G0 X0 Y0 Z10\nG66 P9010 Z3 R5\nG0 X10\nG0 X20 Y5\nG67\nG0 X30\nM30\n",
              {{0, 0, 10}, {10, 0, 10}, {10, 0, -3}, {10, 0, 5}, {20, 5, 5}, {20, 5, -3}, {20, 5, 5}, {30, 5, 5}}},
          Cas{"G76",
              "T1 M6\nM3 S1000\nG0 X0 Y0 Z20\nG98 G76 X10 Y5 Z-8 R2 Q1.5 P200 F100\nG80\nM30\n",
              {{0, 0, 20}, {10, 5, 20}, {10, 5, 2}, {10, 5, -8}, {11.5f, 5, -8}, {11.5f, 5, 20}, {10, 5, 20}}},
          Cas{"G87",
              "T1 M6\nM3 S1000\nG0 X0 Y0 Z20\nG87 X30 Y5 Z-2 R-12 Q2 F100\nG80\nM30\n",
              {{0, 0, 20},
               {30, 5, 20},
               {32, 5, 20},
               {32, 5, -12},
               {30, 5, -12},
               {30, 5, -2},
               {32, 5, -2},
               {32, 5, 20},
               {30, 5, 20}}},
          Cas{"signed variables", "#1 = 3\nG0 X-#1 Y-[#1 + 1] Z[-#1]\nM30\n", {{-3, -4, -3}}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/modal.iso", c.programme);
        Ecrit("Gammes/modal.ovn", PlanFraiseuse("modal.iso"));
        NCGammeSelection& gamme = Recalcule("modal.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        VerifieFins(Positions(gamme.GetListeRecordsCourante()), c.attendues, 1e-4);
    }
}

TEST_F(ExecutionGamme, TheSampleLatheSharesTheMacroProgramsAndUnits)
{
    // The lathe's dialect includes what the sample dialects share: a WHILE loop over
    // numbered variables, a "/" block run with its switch off, G4 X that does not move,
    // an unknown G code reported with its block skipped, and inches under G20.
    Ecrit("ISO/tour.iso", "G21 G90 G18 G95\nT1\n#1 = 10\nWHILE [#1 GT 8] DO1\nG1 X#1 Z[#1 - 20] F0.2\n"
                          "#1 = [#1 - 1]\nEND1\n/G0 X50\nG4 X2\nG5 Z7\nG20 G0 Z1\nM30\n");
    Ecrit("Gammes/tour.ovn", PlanTour("tour.iso"));
    NCGammeSelection& gamme = Recalcule("tour.ovn");
    const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
    EXPECT_NE(erreurs.find("G5 is not handled"), std::string::npos) << erreurs;
    const std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
    ASSERT_EQ(fins.size(), 4u);
    const std::array<std::array<float, 2>, 4> attendues = {{{10, -10}, {9, -11}, {50, -11}, {50, 25.4f}}};
    for (size_t i = 0; i < fins.size(); ++i) {
        EXPECT_NEAR(fins[i].Get(0u), attendues[i][0], 1e-4) << "move " << i + 1;
        EXPECT_NEAR(fins[i].Get(1u), attendues[i][1], 1e-4) << "move " << i + 1; // the lathe's Z
    }
}

TEST_F(ExecutionGamme, TheSampleLatheRunsItsTurningCycles)
{
    // G71 (levels of X by U, cut along Z) and G72 (levels of Z by W, cut along X) from the
    // start point A, each pass cut up to the profile shifted by the allowances, backed off
    // by R at 45 degrees and back to A's line, then one pass along the shifted profile and
    // back to A; G70 runs the profile itself; G76 threads in passes of growing depth. The program goes on after N<nf> (G71/G72) or
    // after the G70 block. End points computed by hand: in the G71 case the last segment
    // of the shifted profile is X12.2 Z-19.9 to X15.2 Z-19.9, the slope from X8.2 Z-9.9 to
    // X12.2 Z-19.9 gives Z = -9.9 - 2.5 (X - 8.2); the arcs of the G70 case are centred on
    // X10 Z-8 (G2 R4) and X10 Z-20 (G3 I0 K-4), so X9 meets the first at Z = -8 - sqrt(15).
    struct Cas {
        const char* nom;
        const char* programme;
        std::vector<std::array<float, 2>> attendues; // X and Z
    };
    const float r15 = std::sqrt(15.0f), r7 = std::sqrt(7.0f);
    // G76 of a thread 1 deep from X10 to the root X9: passes at 0.4 sqrt(n) (0.4, 0.5657,
    // 0.6928, 0.8), 0.9 (0.8944 would be less than Q0.1 deeper), 0.95 (the height less
    // R0.05), then one finishing pass at 1; each starts at Z3 less its depth times tan 30.
    std::vector<std::array<float, 2>> filet = {{12, 3}};
    const float t30 = std::tan(float(M_PI) / 6);
    for (float p : {0.4f, 0.4f * std::sqrt(2.0f), 0.4f * std::sqrt(3.0f), 0.8f, 0.9f, 0.95f, 1.0f})
        for (const std::array<float, 2>& m :
             std::vector<std::array<float, 2>>{{10 - p, 3 - p * t30}, {10 - p, -20}, {12, -20}, {12, 3}})
            filet.push_back(m);
    filet.push_back({30, 30});
    for (const Cas& c :
         {Cas{"G71 with allowances",
              "G0 X15 Z2\nG71 U2 R0.5\nG71 P10 Q20 U0.2 W0.1 F0.25\nN10 G0 X8\nG1 Z-10 F0.1\nX12 Z-20\nN20 X15\n"
              "G0 X20 Z10\nM30\n",
              {{15, 2},         {13, 2},         {13, -19.9f},    {13.5f, -19.4f}, {13.5f, 2},
               {11, 2},         {11, -16.9f},    {11.5f, -16.4f}, {11.5f, 2},      {9, 2},
               {9, -11.9f},     {9.5f, -11.4f},  {9.5f, 2},       {8.2f, 2.1f},    {8.2f, -9.9f},
               {12.2f, -19.9f}, {15.2f, -19.9f}, {15.2f, 2},      {15, 2},         {20, 10}}},
          Cas{"G72 facing",
              "G0 X16 Z1\nG72 W2 R0.5\nG72 P30 Q40 F0.2\nN30 G0 Z-5\nG1 X10\nX4 Z-2\nN40 Z1\nG0 X30 Z30\nM30\n",
              {{16, 1},
               {16, -1},
               {4, -1},
               {4.5f, -0.5f},
               {16, -0.5f},
               {16, -3},
               {6, -3},
               {6.5f, -2.5f},
               {16, -2.5f},
               {16, -5},
               {10, -5},
               {4, -2},
               {4, 1},
               {16, 1},
               {30, 30}}},
          Cas{"G70 over arcs",
              "G0 X15 Z2\nG71 U2 R0.5\nG71 P10 Q20 F0.25\nN10 G0 X6\nG1 Z-8 F0.1\nG2 X10 Z-12 R4\nG1 Z-16\n"
              "G3 X14 Z-20 I0 K-4\nN20 G1 X15\nG0 X20 Z10\nG0 X15 Z2\nG70 P10 Q20\nG0 X30 Z30\nM30\n",
              {{15, 2},
               {13, 2},
               {13, -20 + r7},
               {13.5f, -19.5f + r7},
               {13.5f, 2},
               {11, 2},
               {11, -16 - (4 - r15)},
               {11.5f, -15.5f - (4 - r15)},
               {11.5f, 2},
               {9, 2},
               {9, -8 - r15},
               {9.5f, -7.5f - r15},
               {9.5f, 2},
               {7, 2},
               {7, -8 - r7},
               {7.5f, -7.5f - r7},
               {7.5f, 2},
               {6, 2},
               {6, -8},
               {10, -12},
               {10, -16},
               {14, -20},
               {15, -20},
               {15, 2},
               {20, 10},
               {15, 2},
               {6, 2},
               {6, -8},
               {10, -12},
               {10, -16},
               {14, -20},
               {15, -20},
               {15, 2},
               {30, 30}}},
          Cas{"G76 threading", "G0 X12 Z3\nG76 P010060 Q100 R0.05\nG76 X9 Z-20 P1000 Q400 F1.5\nG0 X30 Z30\nM30\n",
              filet}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/cycles.iso", std::string("G21 G90 G18 G95\nT1\nS1000 M4\n") + c.programme);
        Ecrit("Gammes/cycles.ovn", PlanTour("cycles.iso"));
        NCGammeSelection& gamme = Recalcule("cycles.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        VerifieFins(Positions(gamme.GetListeRecordsCourante()), c.attendues, 1e-3);
    }
}

TEST_F(ExecutionGamme, TheSampleLatheNamesWhatItsCyclesCannotRun)
{
    struct Cas {
        const char* nom;
        const char* programme;
        const char* message;
    };
    for (const Cas& c : {Cas{"no P", "G0 X15 Z2\nG70 Q20\nG0 X20\nM30\n", "G70 needs P and Q"},
                         Cas{"no N<ns>", "G0 X15 Z2\nG71 U2 R0.5\nG71 P10 Q20 F0.2\nG0 X20\nM30\n", "no block N10"},
                         Cas{"no N<nf>", "G0 X15 Z2\nG71 U2 R0.5\nG71 P10 Q20 F0.2\nN10 G0 X8\nG1 Z-9\nM30\n",
                             "no block N20 after N10"},
                         Cas{"G42 without a turning tool", "T9\nG0 X20 Z5\nG42 G1 X10 Z0 F0.1\nG40 G0 X30\nM30\n",
                             "T9: no turning tool of that number"},
                         Cas{"G76 without Z", "G0 X12 Z3\nG76 X9 P1000 Q400 F1.5\nM30\n", "G76 needs X and Z"},
                         Cas{"U outside a cycle", "G0 X15 Z2 U3\nM30\n", "U outside a G70/G71/G72 block"}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/refus.iso", std::string("G21 G90 G18 G95\nT1\nS1000 M4\n") + c.programme);
        Ecrit("Gammes/refus.ovn", PlanTour("refus.iso"));
        Recalcule("refus.ovn");
        const std::string erreurs = Erreurs("Travail/nctape_errors_0_0.log");
        EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    }
}

TEST_F(ExecutionGamme, TheSampleLatheTurnsAtItsProgrammedOrConstantCuttingSpeed)
{
    // The last move, Z-8 at F0.1 mm/rev (10 mm), timed at the spindle speed it runs at:
    // G97 S1000, 6 s; G96 S100 at X20 (radius), 100000 / (2 pi 20) = 795.8 rev/min, 7.54 s;
    // at X5 the 3183 rev/min are held to G50's 2000, 3 s; G97 alone keeps the speed the
    // spindle turned at. G76's last pass, from Z3 - tan 30 to Z-20 at the lead 1.5 and
    // 1000 rev/min, takes 0.897 s under G94 as under G95 (the lead is per revolution). Under G96 every speed used to be
    // G50's, whatever the radius.
    struct Cas {
        const char* nom;
        const char* programme;
        double secondes; // the last feed move
    };
    const double css20 = 10.0 / (0.1 * 100000.0 / (2 * M_PI * 20)) * 60;
    for (const Cas& c :
         {Cas{"G97", "G97 S1000 M4\nG0 X20 Z2\nG1 Z-8 F0.1\n", 6.0},
          Cas{"G96 at X20", "G50 S3000\nG96 S100 M4\nG0 X20 Z2\nG1 Z-8 F0.1\n", css20},
          Cas{"S before G96", "G50 S3000\nS100 G96 M4\nG0 X20 Z2\nG1 Z-8 F0.1\n", css20},
          Cas{"G96 held by G50", "G50 S2000\nG96 S100 M4\nG0 X5 Z2\nG1 Z-8 F0.1\n", 3.0},
          Cas{"G97 keeps the speed", "G50 S3000\nG96 S100 M4\nG0 X20 Z12\nG1 Z2 F0.1\nG97\nG0 X5\nG1 Z-8\n", css20},
          Cas{"G76 under G94", "G94 G97 S1000 M4\nG0 X12 Z3\nG76 P010060 Q100 R0.05\nG76 X9 Z-20 P1000 Q400 F1.5\n",
              (23 - std::tan(M_PI / 6)) / 1500 * 60}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/broche.iso", std::string("G21 G90 G18 G95\nT1\n") + c.programme + "M30\n");
        Ecrit("Gammes/broche.ovn", PlanTour("broche.iso"));
        NCGammeSelection& gamme = Recalcule("broche.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr);
        // The last feed move and the time of the record before it.
        double duree = -1;
        for (UINT i = liste->GetNombre(); i-- > 1;) {
            Record* r = liste->GetRecord(i);
            CString texte;
            if (r->GetType() != GROUPE || (r->Ecrit(texte), texte.Find("mvt groupe G1 ") < 0)) continue;
            duree = double(r->GetTempsRecord() - liste->GetRecord(i - 1)->GetTempsRecord());
            break;
        }
        EXPECT_NEAR(duree, c.secondes, 0.01);
    }
    Ecrit("ISO/broche.iso", "G21 G90 G18 G95\nT1\nG50 X100 Z50\nG0 X20\nM30\n");
    Recalcule("broche.ovn");
    EXPECT_NE(Erreurs("Travail/nctape_errors_0_0.log").find("only G50 S, the largest spindle speed, is handled"),
              std::string::npos);
}

TEST_F(ExecutionGamme, TheSampleLatheCompensatesTheNoseRadiusOfItsTool)
{
    // The nose radius is the insert's corner radius "rb" (3 for the sample inserts; their
    // "rayon" 20 is the length of a side). Viewed from +Y in the ZX plane, G42 keeps the
    // nose on the right of the path: turning X10 towards the chuck it runs at X13, and the
    // inside corner with the face at Z-20 is met at Z-17; G41 boring X10 keeps it at X7.
    struct Cas {
        const char* nom;
        const char* programme;
        std::vector<std::array<float, 2>> attendues; // X and Z of the first three moves
    };
    for (const Cas& c : {Cas{"G42 outside",
                             "T1\nG0 X20 Z5\nG42 G1 X10 Z0 F0.1\nG1 Z-20\nG1 X20\nG40 G0 X30 Z10\nM30\n",
                             {{20, 5}, {13, 0}, {13, -17}}},
                         Cas{"G41 in a bore",
                             "T2\nG0 X5 Z5\nG41 G1 X10 Z0 F0.1\nG1 Z-20\nG1 X4\nG40 G0 X3 Z10\nM30\n",
                             {{5, 5}, {7, 0}, {7, -17}}}}) {
        SCOPED_TRACE(c.nom);
        Ecrit("ISO/nez.iso", std::string("G21 G90 G18 G95\nS1000 M4\n") + c.programme);
        Ecrit("Gammes/nez.ovn", PlanTour("nez.iso"));
        NCGammeSelection& gamme = Recalcule("nez.ovn");
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "");
        std::vector<NCMachinePosition> fins = Positions(gamme.GetListeRecordsCourante());
        ASSERT_GE(fins.size(), 3u);
        fins.resize(3);
        VerifieFins(fins, c.attendues, 1e-3);
    }
}

// A recalculation starts from the plan's initial state, as the first run does: the modal
// records (planes, spindle) that the first run writes at the start of a program are written
// again, so every run gives the same records and the same cycle time.
TEST_F(ExecutionGamme, RecalculatingThePlanGivesTheRecordsOfTheFirstRun)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3.ovn");
    const auto genres = [](ListeRecords* liste) {
        std::vector<int> g;
        for (UINT i = 0; liste && i < liste->GetNombre(); ++i) g.push_back(liste->GetRecord(i)->GetType());
        return g;
    };
    ListeRecords* premiere = gamme.GetListeRecordsCourante();
    ASSERT_NE(premiere, nullptr);
    const std::vector<int> attendus = genres(premiere);
    const float temps = premiere->GetTempsFin();
    ASSERT_FALSE(Records(premiere, TRIEDRE_CIR2).empty());
    ASSERT_FALSE(Records(premiere, SPINDL).empty());
    ASSERT_GT(temps, 0.0f);
    for (int fois = 1; fois <= 2; ++fois) {
        gamme.Recalcule(0);
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr) << "run " << fois;
        EXPECT_EQ(genres(liste), attendus) << "run " << fois;
        EXPECT_FLOAT_EQ(liste->GetTempsFin(), temps) << "run " << fois;
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "") << "run " << fois;
    }
}

// Recalculating a plan runs it again on the machine's controller, which frees the programs of
// the previous run first: nothing of the controller may still point into them (the program of
// the plan's NCTAPE/ lines was freed a second time by the next such line), however memory was
// used between two runs. Every run after the first gives the same records.
TEST_F(ExecutionGamme, RecalculatingThePlanAgainLeavesNothingPointingIntoFreedPrograms)
{
    NCGammeSelection& gamme = Recalcule("fraiseuse3.ovn");
    CUlvo* ulvo = gamme.GetMachine(0)->GetMachineMove()->GetUlvo(0);
    ASSERT_NE(ulvo, nullptr);
    const auto charge = [ulvo](const CProgram* programme) {
        for (const CProgram* p = ulvo->GetPile().GetPremierProgramme(); p; p = p->m_suivant)
            if (p == programme) return true;
        return false;
    };
    UINT nombre = 0;
    for (int fois = 0; fois < 3; ++fois) {
        {
            NCEtat etat;
        }
        gamme.Recalcule(0);
        ListeRecords* liste = gamme.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr) << "run " << fois;
        if (fois == 0) nombre = liste->GetNombre();
        EXPECT_EQ(liste->GetNombre(), nombre) << "run " << fois;
        EXPECT_EQ(Records(liste, PROG_CALL).size(), 6u) << "run " << fois;
        EXPECT_EQ(Erreurs("Travail/nctape_errors_0_0.log"), "") << "run " << fois;
        // The last program a plan line opened stays loaded until the next run.
        ASSERT_NE(ulvo->GetPile().GetProgrammePrincipalCourant(), nullptr) << "run " << fois;
        EXPECT_TRUE(charge(ulvo->GetPile().GetProgrammePrincipalCourant())) << "run " << fois;
    }
    ulvo->LibereProgrammes();
    EXPECT_EQ(ulvo->GetPile().GetPremierProgramme(), nullptr);
    EXPECT_EQ(ulvo->GetPile().GetProgrammePrincipalCourant(), nullptr);
}
