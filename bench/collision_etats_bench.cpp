// State collision tests along a toolpath: a five-axis machine whose head carries six bodies
// of about 20,000 facets each and a tool (cutter and holder), against a stock and a fixture
// of about 200,000 facets together, at 100,000 positions of a five-axis finishing pass with
// motion testing on. Facets arrive in pieces of about 100 triangles, as a faceted CAD part
// does. One iteration is one test of the states before and after a step.
//
// Two passes: the pass over the stock, where the head's bodies stay above the fixture; and
// the pass along the fixture's jaw, where the tilted cutter runs about one unit from the
// jaw's edge so that every step goes down to facets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/EtatGammeCourante.h"
#include "platform/win32/WinFile.h"
#include "scene/collision/NCCollision.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/tests/StlBoites.h"
#include "scene/settings/NCReserveParam.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

constexpr int kPositions = 100000;
constexpr int kTuile = 7; // quads a side of one piece: 98 triangles

// The surface of a box, n quads a side on every face, in pieces of kTuile x kTuile quads.
void AjouteBoite(NCObjetCol& objet, NCVecteur3D min, NCVecteur3D max, int n)
{
    const NCVecteur3D taille = max - min;
    // Face k: origin corner and two edge vectors, counterclockwise seen from outside.
    struct Face {
        NCVecteur3D o, u, v;
    };
    const Face faces[6] = {
        {min, {0, taille.y, 0}, {taille.x, 0, 0}}, {{min.x, min.y, max.z}, {taille.x, 0, 0}, {0, taille.y, 0}},
        {min, {taille.x, 0, 0}, {0, 0, taille.z}}, {{min.x, max.y, min.z}, {0, 0, taille.z}, {taille.x, 0, 0}},
        {min, {0, 0, taille.z}, {0, taille.y, 0}}, {{max.x, min.y, min.z}, {0, taille.y, 0}, {0, 0, taille.z}},
    };
    for (const Face& f : faces) {
        for (int tj = 0; tj < n; tj += kTuile) {
            for (int ti = 0; ti < n; ti += kTuile) {
                const int ni = std::min(kTuile, n - ti), nj = std::min(kTuile, n - tj);
                NCCollisionFixe* piece = objet.AjouterCollisionFixe();
                piece->AllouerSommets((ni + 1) * (nj + 1));
                for (int j = 0; j <= nj; ++j)
                    for (int i = 0; i <= ni; ++i)
                        piece->m_pPoints[j * (ni + 1) + i] =
                            f.o + f.u * (float(ti + i) / float(n)) + f.v * (float(tj + j) / float(n));
                piece->AllouerFaces(2 * ni * nj);
                piece->AllouerIndicesSommets(6 * ni * nj);
                int k = 0, v = 0;
                for (int j = 0; j < nj; ++j) {
                    for (int i = 0; i < ni; ++i) {
                        const int a = j * (ni + 1) + i, b = a + 1, c = a + ni + 2, d = a + ni + 1;
                        for (int t : {a, b, c, a, c, d}) piece->m_pIndicesSommets[v++] = t;
                        piece->m_pNbSommetsFaces[k++] = 3;
                        piece->m_pNbSommetsFaces[k++] = 3;
                    }
                }
                piece->CalculerBoite();
            }
        }
    }
    objet.CalculerBoite();
}

int Facettes(NCObjetCol& objet) { return objet.GetNombreFaces(); }

// The world of the benchmark: machine, plan, objects and the two states of a step.
class Atelier {
public:
    static constexpr int Z = 4, TETE = 5, B = 7;

    Atelier()
    {
        m_dossier = std::filesystem::temp_directory_path() / ("orvanix_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dossier);

        // The machine of five axes: X, Y and the table's C; Z, then B, then the head.
        NCMachine& m = *m_machine.GetMachine();
        using essai::Entite;
        Entite(m, "base", 0, -1, -1);
        Entite(m, "X", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(-1, 0, 0), -1000, 1000);
        Entite(m, "Y", 2, 1, 1)->GetLiaison().SetTranslation(NCVecteur3D(0, -1, 0), -1000, 1000);
        Entite(m, "C", 6, 2, 4)->GetLiaison().SetRotation(NCVecteur3D(), NCVecteur3D(0, 0, 1), -1e6f, 1e6f);
        Entite(m, "table", 3, 6, -1, 1);
        Entite(m, "Z", Z, 0, 2)->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
        Entite(m, "B", B, Z, 3)->GetLiaison().SetRotation(NCVecteur3D(), NCVecteur3D(0, 1, 0), -1e6f, 1e6f);
        Entite(m, "tete", TETE, B, -1, 2);
        // Six bodies of the head in its frame, whose origin is the spindle nose 100 above
        // the tool point: the nose, the spindle, the fork of B and its two arms, the Z ram.
        Corps(TETE, {-40, -40, 0}, {40, 40, 60});
        Corps(TETE, {-60, -60, 60}, {60, 60, 160});
        Corps(B, {-90, -70, 160}, {90, 70, 220});
        Corps(B, {-130, -40, -60}, {-95, 40, 220});
        Corps(Z, {95, -40, -60}, {130, 40, 220});
        Corps(Z, {-100, -100, 220}, {100, 100, 500});
        m.MiseAJour();
        m.InitialiseTableCollision();
        for (int id : {Z, B, TETE}) {
            m.SetCollisionSpeciale(1, id, true);
            m.SetCollisionSpeciale(2, id, true);
        }
        m_machine.MetAJourCanaux();
        s_machine = &m_machine;
        SetFonctionsGammeCourante(Machines, MetAJourEtatMachines);

        // Stock 200 x 150 x 60 and a vice of two jaws 20 higher than the stock.
        NCObjetElement* e = m_brut.AjouteElement();
        AjouteBoite(*e->GetObjetCol(), {-100, -75, 0}, {100, 75, 60}, 91);
        // Each jaw is turned by 3 degrees about its own vertical axis, as a jaw set by hand.
        for (float x : {-115.0f, 115.0f}) {
            NCObjetElement* mors = m_bride.AjouteElement();
            AjouteBoite(*mors->GetObjetCol(), {-15, -75, -20}, {15, 75, 80}, 64);
            const float a = 0.0523599f;
            mors->SetPosition(NCRepere3D(NCVecteur3D(x, 0, 0), NCVecteur3D(std::cos(a), std::sin(a), 0),
                                         NCVecteur3D(-std::sin(a), std::cos(a), 0), NCVecteur3D(0, 0, 1)));
        }

        // The tool: a cutter of 10 x 10 x 40 under a holder of 40 x 40 x 60.
        Fichier("fraise.stl", StlBoites({{{-5, -5, 0}, {5, 5, 40}}}));
        Fichier("porte.stl", StlBoites({{{-20, -20, 0}, {20, 20, 60}}}));
        NCOutil* fraise = CreeOutil(57, 0);
        NCOutil* porte = CreeOutil(52, 2);
        fraise->SetNomFichierExterne(CheminWindows((m_dossier / "fraise.stl").string().c_str()));
        porte->SetNomFichierExterne(CheminWindows((m_dossier / "porte.stl").string().c_str()));
        m_outil.SetOutilEtAttachement(fraise, porte);
        m_outil.SetLongueurSousBroche(NCVecteur3D(0, 0, 100));
        m_outil.MetAJourObjetsGraphiques(NCCouleur(), NCCouleur(), NCCouleur(), NCCouleur());

        for (NCEtat* etat : {&m_avant, &m_apres}) Prepare(*etat);
        m_parametres.SetPaire(NCReserveParam::MACHINE, NCReserveParam::BRUT, 1);
        m_parametres.SetPaire(NCReserveParam::MACHINE, NCReserveParam::BRIDE, 1);
        m_parametres.SetPaire(NCReserveParam::BRIDE, NCReserveParam::OUTIL, 1);
        m_parametres.SetPaire(NCReserveParam::BRUT, NCReserveParam::OUTIL, 1);
    }
    ~Atelier()
    {
        SetFonctionsGammeCourante(nullptr, nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dossier, ec);
    }

    int FacettesTete()
    {
        int n = 0;
        for (int id : {Z, B, TETE}) {
            NCMachineEntite* e = m_machine.GetMachine()->GetEntite(id);
            for (UINT i = 0; i < e->GetNbElements(); ++i) n += Facettes(*e->GetElement(i)->GetObjetCol());
        }
        return n;
    }
    int FacettesPosees()
    {
        int n = Facettes(*m_brut.GetElement(0)->GetObjetCol());
        for (UINT i = 0; i < m_bride.GetNbElements(); ++i) n += Facettes(*m_bride.GetElement(i)->GetObjetCol());
        return n;
    }

    // The head placed for the tool point p with the tool axis tilted by b radians about Y.
    void PlaceTete(NCEtat& etat, const NCVecteur3D& p, float b)
    {
        const float c = std::cos(b), s = std::sin(b);
        const NCVecteur3D axe(s, 0, c);
        const NCRepere3D repere(p + axe * 100.0f, NCVecteur3D(c, 0, -s), NCVecteur3D(0, 1, 0), axe);
        for (NCAttribut* a : m_attributsTete[&etat == &m_avant ? 0 : 1]) a->SetRepereGlobal(repere);
    }

    // One step from position k - 1 to k of a pass; true when a collision was found.
    template <class Passe>
    bool Pas(int k, Passe passe)
    {
        NCVecteur3D p;
        float b = 0;
        passe(k == 0 ? kPositions - 1 : k - 1, p, b);
        PlaceTete(m_avant, p, b);
        passe(k, p, b);
        PlaceTete(m_apres, p, b);
        m_marqueur.Efface();
        return m_marqueur.TestEtats(m_avant, m_apres, &m_parametres, true);
    }

private:
    // The running machines of the plan the states are made for: this machine alone.
    static void Machines(NCTab<NCMachineMove*>& machines)
    {
        machines.Dimensionne(1);
        *machines.AjouteElement() = s_machine;
    }
    static inline NCMachineMove* s_machine = nullptr;

    void Corps(int id, NCVecteur3D min, NCVecteur3D max)
    {
        NCObjetElement* e = m_machine.GetMachine()->GetEntite(id)->AjouteElement();
        AjouteBoite(*e->GetObjetCol(), min, max, 42);
    }
    void Fichier(const char* nom, const std::string& texte) { std::ofstream(m_dossier / nom) << texte; }
    void Prepare(NCEtat& etat)
    {
        MetAJourEtatGammeCourante(etat);
        etat.DimensionneBruts(1);
        etat.DimensionneBrides(1);
        etat.GetBruts().Element(0)->SetObjet(&m_brut);
        etat.GetBrides().Element(0)->SetObjet(&m_bride);
        etat.MiseAJourListes();
        const int i = &etat == &m_avant ? 0 : 1;
        NCTab<NCAttribut*>& attributs = etat.GetAttributs();
        for (UINT k = 0; k < attributs.GetNombre(); ++k) {
            NCAttribut* a = attributs.GetElements()[k];
            a->SetActif(true);
            a->SetRepereGlobal(NCRepere3D());
            if (a->GetType() == NCAttribut::HEAD) m_attributsTete[i].push_back(a);
            if (a->GetType() != NCAttribut::ENTITE) continue;
            const int id = static_cast<NCAttributEntite*>(a)->GetEntite()->GetId();
            if (id == Z || id == B || id == TETE) m_attributsTete[i].push_back(a);
        }
        static_cast<NCAttributHead*>(etat.GetTetes().GetElements()[0])->SetOutil(1, 1, 0, &m_outil);
    }

    std::filesystem::path m_dossier;
    NCMachineMove m_machine;
    NCBrut m_brut;
    NCBride m_bride;
    NCOutilLibElement m_outil;
    NCEtat m_avant, m_apres;
    std::vector<NCAttribut*> m_attributsTete[2];
    NCReserveParam m_parametres;
    NCCollision m_marqueur;
};

// Finishing over the stock: lines along X at a depth of 1, the tool tilted up to 8 degrees.
void PasseBrut(int k, NCVecteur3D& p, float& b)
{
    const int lignes = 100, parLigne = kPositions / lignes;
    const int ligne = k / parLigne, i = k % parLigne;
    const float u = float(i) / float(parLigne - 1);
    const float x = -80.0f + 160.0f * (ligne % 2 ? 1.0f - u : u);
    p = NCVecteur3D(x, -70.0f + 140.0f * float(ligne) / float(lignes - 1), 59.0f);
    b = 0.14f * std::sin(x * 0.02f);
}

// Along the inner face of the turned jaw, x = 115 - 15 / cos(3°) - y tan(3°), the tool tilted
// towards it: the top of the cutter rises above the jaw and passes within 1 of its edge,
// so the boxes meet at every step and the facets decide.
void PasseMors(int k, NCVecteur3D& p, float& b)
{
    const float u = float(k) / float(kPositions - 1);
    const float y = -70.0f + 140.0f * u;
    const float face = 115.0f - 15.0f / std::cos(0.0523599f) - y * std::tan(0.0523599f);
    b = 0.2f;
    p = NCVecteur3D(face - 11.85f - 0.5f * (1.0f + std::sin(u * 40.0f)), y, 50.0f);
}

template <void (*Passe)(int, NCVecteur3D&, float&)>
void BM_TestEtats(benchmark::State& state)
{
    Atelier atelier;
    state.counters["facettes_tete"] = atelier.FacettesTete();
    state.counters["facettes_brut_bride"] = atelier.FacettesPosees();
    int k = 0;
    long collisions = 0;
    for (auto _ : state) {
        collisions += atelier.Pas(k, Passe) ? 1 : 0;
        k = (k + 1) % kPositions;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["collisions"] = double(collisions);
}

BENCHMARK(BM_TestEtats<PasseBrut>)->Name("TestEtats/passe_brut")->Iterations(kPositions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TestEtats<PasseMors>)->Name("TestEtats/passe_mors")->Iterations(kPositions)->Unit(benchmark::kMicrosecond);

} // namespace
