/*
 * Tests the editing of a plan: inserting, moving, copying and deleting elements, and what each
 * does to machines, references and numbering. The fixture supplies a plan and helpers that fill it
 * or list its elements as pointers, so that tests can compare identity and order. BoitesNotees
 * replaces the message box hook, letting refusals be checked by their text without a dialog.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "platform/win32/WinThread.h"
#include "scene/settings/NCImageParam.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace {

using E = NCGammeElement;

// The boxes shown while it lives, by their text.
class BoitesNotees {
public:
    // The previous hook is saved before the body installs the new one, so the destructor can put
    // it back even when an ASSERT leaves the test early.
    BoitesNotees() : m_precedent(CrochetBoiteMessage)
    {
        Textes().clear();
        // The lambda captures nothing and reaches the texts through a static function. It answers
        // IDOK at once, so the code under test carries on.
        CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
            Textes().push_back(texte);
            return IDOK;
        };
    }
    ~BoitesNotees() { CrochetBoiteMessage = m_precedent; }
    static std::vector<std::string>& Textes()
    {
        // The list is shared by all instances, so creating a second recorder while one is alive
        // would clear the first one's texts.
        static std::vector<std::string> t;
        return t;
    }

private:
    NCCrochetBoiteMessage m_precedent;
};

class EditionGamme : public EnvironnementGamme {
protected:
    // GoogleTest destroys the fixture after TearDown, and m_gamme with it. The current plan is
    // cleared first so that no global pointer is left to a destroyed plan.
    void TearDown() override
    {
        m_gamme.SetThreadSimulation(nullptr);
        SetGammeCourante(nullptr);
        EnvironnementGamme::TearDown();
    }
    std::vector<NCGammeElement*> Ajoute(std::initializer_list<int> types)
    {
        std::vector<NCGammeElement*> v;
        for (int t : types) {
            v.push_back(m_gamme.CreerElement(t));
            m_gamme.AjouteElement(v.back());
        }
        return v;
    }
    std::vector<NCGammeElement*> Liste()
    {
        std::vector<NCGammeElement*> v;
        for (UINT i = 0; i < m_gamme.GetNombre(); ++i) v.push_back(m_gamme.GetElementPosition(int(i)));
        return v;
    }
    // The reference is set before the element is appended, so position counts the elements already
    // in the plan.
    NCGammeChgPosition* Reference(int position)
    {
        auto* r = static_cast<NCGammeChgPosition*>(m_gamme.CreerElement(E::TYPE_CHG_POSITION));
        r->SetReference(position);
        m_gamme.AjouteElement(r);
        return r;
    }
    // Prepares a machine file in the test folder: f3.mch names its kinematics folder, where
    // control.kin is copied, and the tool library passed in outils.
    void EcritMachine(const char* outils)
    {
        const std::string source = std::string(ORVANIX_SOURCE_DIR) + "/machine/model/tests/data/fraiseuse3/control.kin";
        std::filesystem::create_directories(m_dossier.Hote("machines/fraiseuse3"));
        std::filesystem::copy_file(source, m_dossier.Hote("machines/fraiseuse3/control.kin"),
                                   std::filesystem::copy_options::overwrite_existing);
        m_dossier.Ecrit("machines/f3.mch", std::string("[[Machine OrvanixXP]]\n[Version]\nVersion ft = 0.2\nVersion = "
                                                       "0.2\n[General]\nCinematique = fraiseuse3\nFichier outil = ") +
                                               outils + "\n");
    }

    NCGamme m_gamme;
};

TEST_F(EditionGamme, DeletesAndMovesAreRefusedForLightsAndDuringASimulation)
{
    BoitesNotees boites;
    // A light is refused even without a simulation, with messages 0 and 2. A stock or machine is
    // refused only while one runs, with messages 1 and 3. An accepted case carries -1 because no
    // box is expected.
    struct Cas {
        int type;
        bool thread;
        bool accepte;
        int message; // the last number of the deletion's box; the move's is 2 more
    } cas[] = {
        {E::TYPE_PIECE, true, true, -1}, {E::TYPE_BRIDE, true, true, -1}, {E::TYPE_LIGHT, false, false, 0},
        {E::TYPE_BRUT, false, true, -1}, {E::TYPE_BRUT, true, false, 1},  {E::TYPE_MACHINE, true, false, 1},
    };
    SetGammeCourante(&m_gamme);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        // No thread is started: the plan's address merely serves as a non-null pointer to mark a
        // running simulation.
        m_gamme.SetThreadSimulation(c.thread ? reinterpret_cast<CWinThread*>(&m_gamme) : nullptr);
        EXPECT_EQ(IsThreadSimulation(), c.thread);
        boites.Textes().clear();
        EXPECT_EQ(m_gamme.PeutSupprimer(c.type), c.accepte);
        EXPECT_EQ(m_gamme.PeutDeplacer(c.type), c.accepte);
        if (c.accepte) {
            EXPECT_TRUE(boites.Textes().empty());
            continue;
        }
        // ASSERT stops the test here if a box is missing, which keeps the two index accesses below
        // in range.
        ASSERT_EQ(boites.Textes().size(), 2u);
        EXPECT_EQ(boites.Textes()[0], GetMessage(3, 22, 0, c.message).c_str());
        EXPECT_EQ(boites.Textes()[1], GetMessage(3, 22, 0, c.message + 2).c_str());
    }
    // With the simulation mark removed, the refusals below can come only from the light at
    // position 0.
    m_gamme.SetThreadSimulation(nullptr);
    std::vector<NCGammeElement*> v = Ajoute({E::TYPE_LIGHT, E::TYPE_BRUT});
    EXPECT_FALSE(m_gamme.DeplaceElement(0, 2));
    EXPECT_FALSE(m_gamme.SupprimeElementVerifie(0));
    EXPECT_EQ(Liste(), v) << "a refusal leaves the plan unchanged";
}

TEST_F(EditionGamme, AnAptProgramWithoutMachineComesWithOne)
{
    Ajoute({E::TYPE_BRUT});
    // Position 5 lies past the end of a one-element plan, so the insertion lands at the end:
    // machine at 1, program at 2. The returned element is the added machine, not the program.
    NCGammeElement* e = m_gamme.InsereElement("p.apt", E::TYPE_PROGRAMME_APT, 5);
    ASSERT_EQ(m_gamme.GetNombre(), 3u);
    EXPECT_EQ(e, m_gamme.GetElementPosition(1));
    EXPECT_EQ(e->GetType(), E::TYPE_MACHINE);
    EXPECT_EQ(e->GetNom(), "apt.mac");
    EXPECT_EQ(m_gamme.GetElementPosition(2)->GetNom(), "p.apt");
    // With a machine there is nothing more; after position 0.
    NCGammeElement* f = m_gamme.InsereElementApres("q.apt", E::TYPE_PROGRAMME_APT, 0);
    EXPECT_EQ(f->GetType(), E::TYPE_PROGRAMME_APT);
    EXPECT_EQ(m_gamme.GetElementPosition(1), f);
    EXPECT_EQ(m_gamme.GetNombre(), 4u);
    EXPECT_EQ(m_gamme.InsereElement("x", 44, 0), nullptr);
    EXPECT_EQ(m_gamme.GetNombre(), 4u) << "a type without a class changes nothing";
}

TEST_F(EditionGamme, ObjectsInsideAMachineBlockTakeItsMachine)
{
    Ajoute({E::TYPE_MACHINE, E::TYPE_DEB_MACHINE, E::TYPE_MACHINE, E::TYPE_FIN_MACHINE});
    m_gamme.PrepareExecution();
    struct Cas {
        int type;
        int position;
        int machine;
    } cas[] = {{E::TYPE_BRUT, 2, 1}, {E::TYPE_PIECE, 3, 1}, {E::TYPE_BRIDE, 6, 0}, {E::TYPE_BRUT, 0, 0}};
    // Insertions accumulate, so each position refers to the list as already changed. The block
    // starts as positions 1 to 3; after the stock at 2 and the part at 3, its end is at 5, which
    // puts position 6 outside and gives machine 0.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        auto* e = static_cast<NCGammeElementMep*>(m_gamme.InsereElement("o", c.type, c.position));
        // Starting at -1 shows that a machine number of 0 was really written by GetNumeros.
        int table = -1, machine = -1;
        e->GetMiseEnPosition().GetNumeros(table, machine);
        EXPECT_EQ(machine, c.machine);
        EXPECT_EQ(m_gamme.GetNumeroElement(e), c.position);
    }
}

TEST_F(EditionGamme, AMachineNamingAToolLibraryComesWithItsLibrary)
{
    EcritMachine("outils.lib");
    Ajoute({E::TYPE_BRUT});
    NCGammeElement* e = m_gamme.InsereElement("f3.mch", E::TYPE_MACHINE, 0);
    ASSERT_EQ(m_gamme.GetNombre(), 3u);
    EXPECT_EQ(m_gamme.GetElementPosition(0)->GetType(), E::TYPE_MACHINE);
    // The machine takes the requested position and its library the next one; the call returns the
    // library, the last of the two.
    EXPECT_EQ(e, m_gamme.GetElementPosition(1));
    EXPECT_EQ(e->GetType(), E::TYPE_OUTIL_LIB);
    EXPECT_EQ(e->GetNom(), "outils.lib");
    NCGammeElement* absente = m_gamme.AjouteElementFin("absente.mch", E::TYPE_MACHINE);
    EXPECT_EQ(absente->GetType(), E::TYPE_MACHINE) << "a machine that does not load is still inserted";
    EXPECT_EQ(m_gamme.GetNombre(), 4u);
}

TEST_F(EditionGamme, ReferencesFollowMovesOfOneElementAndABlock)
{
    std::vector<NCGammeElement*> v = Ajoute({E::TYPE_BRUT, E::TYPE_BRUT, E::TYPE_BRUT, E::TYPE_BRUT, E::TYPE_BRUT});
    NCGammeChgPosition* vers2 = Reference(2);
    NCGammeChgPosition* vers4 = Reference(4);
    // The target is counted before the element is taken out: moving 2 to 5 places it before the
    // old position 5, so it ends up at 4.
    ASSERT_TRUE(m_gamme.DeplaceElement(2, 5));
    EXPECT_EQ(Liste(), (std::vector<NCGammeElement*>{v[0], v[1], v[3], v[4], v[2], vers2, vers4}));
    EXPECT_FALSE(vers2->IsReferenceValide()) << "a reference to the moved element breaks";
    EXPECT_EQ(vers4->GetElementReference(), v[4]);
    // The moved element is now at 4 and goes to the front. The reference to v[4] must still follow
    // its element, although every position before it has shifted.
    ASSERT_TRUE(m_gamme.DeplaceElement(4, 0));
    EXPECT_EQ(m_gamme.GetElementPosition(0), v[2]);
    EXPECT_EQ(vers4->GetElementReference(), v[4]);

    // Blocks: the list before, the move, the list after (letters for the elements).
    struct Cas {
        // The target again counts in the list before the move: {1, 4, 2} takes "bc" and puts it
        // before "e", giving "adbce". A target of -1 or one past the end means the end, while a
        // negative start changes nothing.
        int de, vers, n;
        const char* apres;
    } cas[] = {{1, 4, 2, "adbce"},  {3, 0, 2, "deabc"}, {1, -1, 2, "adebc"}, {0, -1, 5, "abcde"},
               {3, -1, 2, "abcde"}, {2, 2, 1, "abcde"}, {-1, 2, 1, "abcde"}, {1, 9, 1, "acdeb"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.de) + " " + std::to_string(c.vers) + " " + std::to_string(c.n));
        // A new plan for each case keeps one move from altering the starting order of the next.
        NCGamme g;
        std::vector<NCGammeElement*> x;
        for (int i = 0; i < 5; ++i) {
            x.push_back(g.CreerElement(E::TYPE_BRUT));
            x.back()->SetNom(CString(char('a' + i), 1));
            g.AjouteElement(x.back());
        }
        EXPECT_TRUE(g.DeplaceBloc(c.de, c.vers, c.n));
        std::string ordre;
        for (UINT i = 0; i < g.GetNombre(); ++i) ordre += g.GetElementPosition(int(i))->GetNom().c_str();
        EXPECT_EQ(ordre, c.apres);
    }
}

TEST_F(EditionGamme, CopiesDeletionsAndRemovals)
{
    std::vector<NCGammeElement*> v = Ajoute({E::TYPE_MACHINE, E::TYPE_BRUT, E::TYPE_INITIALISATION});
    v[1]->SetNom("brut");
    auto* init = static_cast<NCGammeInitialisation*>(v[2]);
    init->Initialise();
    ASSERT_EQ(init->GetElementMachine(), v[0]);
    NCGammeChgPosition* ref = Reference(1);

    // The copy goes in at 0 and shifts the rest: copy, machine, stock, initialisation, reference.
    // The reference must stay with the original stock, now at 2.
    ASSERT_TRUE(m_gamme.InsereCopie(1, 0));
    NCGammeElement* copie = m_gamme.GetElementPosition(0);
    EXPECT_NE(copie, v[1]) << "the copy is an element of its own";
    EXPECT_EQ(copie->GetNom(), "brut");
    EXPECT_EQ(ref->GetElementReference(), v[1]);

    m_gamme.SupprimeElement(1);
    EXPECT_EQ(init->GetElementMachine(), nullptr) << "a deleted machine unbinds its initialisations";
    EXPECT_EQ(ref->GetElementReference(), v[1]);
    // After the machine's deletion the original stock has moved to position 1, so the same index
    // now deletes the referenced element. Three elements remain: copy, initialisation and
    // reference.
    m_gamme.SupprimeElement(1);
    EXPECT_FALSE(ref->IsReferenceValide());
    EXPECT_EQ(m_gamme.GetNombre(), 3u);

    // The pointer is fetched before RetireElements, because the plan no longer gives access to the
    // element afterwards.
    NCGammeElement* garde = m_gamme.GetElementPosition(1);
    m_gamme.RetireElements(1, 1);
    EXPECT_EQ(m_gamme.GetNombre(), 2u);
    delete garde; // the caller owns what it took out

    EXPECT_EQ(m_gamme.AjouteBrut("absent.brt"), nullptr);
    EXPECT_EQ(m_gamme.GetNombre(), 2u) << "an element whose file does not load is removed again";
    EXPECT_EQ(m_gamme.NouveauProgrammeIso()->GetType(), E::TYPE_PROGRAMME_ISO);
    EXPECT_EQ(m_gamme.GetNombre(), 3u);
}

TEST_F(EditionGamme, NewPlansAndSimulationElements)
{
    Ajoute({E::TYPE_BRUT, E::TYPE_MACHINE});
    m_gamme.NouvelleGamme();
    ASSERT_EQ(m_gamme.GetNombre(), 1u);
    EXPECT_EQ(m_gamme.GetElementPosition(0)->GetType(), E::TYPE_LIGHT);
    EXPECT_TRUE(m_gamme.GetElementPosition(0)->IsCharge());
    EXPECT_TRUE(m_gamme.GetElementPosition(0)->GetNom().IsEmpty());

    // The plan is named before the simulation is inserted, since the image file name is expected
    // to follow from it. The folder is dropped and the name cut at its first dot: "piece.v2.ovn"
    // gives "piece.avi".
    m_gamme.SetNomFichier(m_dossier.Win("gammes/piece.v2.ovn"));
    auto* s = static_cast<NCGammeSimulation*>(m_gamme.InsereElement("", E::TYPE_SIMULATION, 0));
    ASSERT_NE(s->GetImageParam(), nullptr);
    EXPECT_EQ(s->GetImageParam()->GetNomFichier(), "piece.avi");
    EXPECT_EQ(s->GetGamme(), &m_gamme);
}

} // namespace
