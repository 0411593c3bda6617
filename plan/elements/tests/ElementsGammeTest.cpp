/*
 * Checks plan elements by loading, copying and saving them against small files that the tests
 * write into a temporary user folder. Paths are given in two forms, Win for the names the program
 * handles and Hote for direct work on the host's file system. Loading is judged by two separate
 * results, the answer of Charge and the flag IsCharge, because some kinds answer true without
 * having loaded anything. Tests that change shared state, such as the current plan, the tool
 * dialog flag or the body writers, put it back when they end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/geometry/NCRepere3D.h"
#include "core/preferences/NCTolDefautLib.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeDemontage.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeMontage.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeProgrammeApt.h"
#include "plan/elements/NCGammeSauvegarde.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/NCGamme.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/objects/NCSol.h"
#include "scene/settings/NCImageParam.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/ToleranceLibrairie.h"

namespace {

using E = NCGammeElement;

// Gives the tests that need files the temporary folder of the plan environment, and adds a writer
// for stock files. The tests that touch no file use plain TEST instead.
class ElementsGamme : public EnvironnementGamme {
protected:
    // A stock file of the user's stock folder holding one box (or the given element kind).
    void EcritBrut(const char* nom, int nombre = 1, unsigned int type = NCObjetElement::TYPE_BOITE)
    {
        NCBrut brut;
        // A count of 0 writes a valid file with no element, and the kind is set after the box is
        // made, so TYPE_AUCUN gives an element that has a box but no kind. The stock loading test
        // relies on both.
        for (int i = 0; i < nombre; ++i)
            brut.AjouteBoite(NCVecteur3D(-30, -20, -10), NCVecteur3D(30, 20, 10))->SetType(type);
        // A failure here ends only this helper, not the test that called it, since the assertion
        // simply returns from the function.
        ASSERT_EQ(brut.SauveSous(m_dossier.Win(std::string("bruts/") + nom)), 0);
    }
};

TEST(NCGammeElement, AssignmentKeepsTheTargetsUseFlagAndLevel)
{
    NCGamme gamme;
    // The element belongs to the test because it is never added to the plan; the plan is known to
    // it only through the link set when it was created.
    std::unique_ptr<E> source(gamme.CreerElement(E::TYPE_BRUT));
    source->SetNom("brut.rgh");
    source->SetCharge(true);
    source->SetUtilise(false);
    source->SetNiveau(2);
    source->SetNumeroMachine(3);
    source->SetNumeroCanal(1);
    EXPECT_TRUE(gamme.IsModifie()) << "the use flag marks the plan modified";
    // A bare element with no plan, used and at level 0. The source differs from it in every value
    // checked below, so the last two checks, still used and still level 0, show what the
    // assignment leaves alone: the source had false and 2.
    NCGammeElement cible;
    cible = *source;
    EXPECT_EQ(cible.GetNom(), "brut.rgh");
    EXPECT_EQ(cible.GetType(), E::TYPE_BRUT);
    EXPECT_TRUE(cible.IsCharge());
    EXPECT_EQ(cible.GetNumeroMachine(), 3);
    EXPECT_EQ(cible.GetNumeroCanal(), 1);
    EXPECT_EQ(cible.GetGamme(), &gamme);
    EXPECT_TRUE(cible.IsUtilise());
    EXPECT_EQ(cible.GetNiveau(), 0);
}

TEST(NCGammeReference, FollowsItsElementThroughRemovalsAndInsertions)
{
    struct Cas {
        int reference;
        bool retrait; // a removal, else an insertion
        int position;
        int attendue;
        bool valide;
        bool perdue;
    };
    // Removing position 5 moves a reference of 7 down to 6 and leaves 3 where it is. Inserting at
    // 2 pushes a reference of 2 up to 3 and leaves 1. Removing the referenced element itself keeps
    // the number 5 but makes the reference invalid, and a removal at -1 changes nothing.
    const Cas cas[] = {
        {7, true, 5, 6, true, false},  {3, true, 5, 3, true, false},  {5, true, 5, 5, false, true},
        {2, false, 2, 3, true, false}, {1, false, 2, 1, true, false}, {0, true, -1, 0, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.reference << (c.retrait ? " removal " : " insertion ") << c.position);
        NCGammeMontage montage;
        montage.SetReference(c.reference);
        // The flag is raised first so that its loss can be seen in the one case where the
        // reference breaks.
        montage.SetCharge(true);
        // Only a removal reports whether the reference was lost, so this stays false for
        // insertions.
        bool perdue = false;
        if (c.retrait)
            perdue = montage.ElementRetire(c.position);
        else
            montage.ElementInsere(c.position);
        EXPECT_EQ(montage.GetPosition(), c.attendue);
        EXPECT_EQ(montage.IsReferenceValide(), c.valide);
        EXPECT_EQ(perdue, c.perdue);
        EXPECT_EQ(montage.IsCharge(), !c.perdue) << "losing its element clears the loaded flag";
    }
}

TEST(NCGammeReference, FindsItsElementInTheMainList)
{
    NCGamme gamme;
    NCGammeElement* brut = gamme.CreerElement(E::TYPE_BRUT);
    gamme.AjouteElement(brut);
    auto* sauvegarde = static_cast<NCGammeSauvegarde*>(gamme.CreerElement(E::TYPE_SAUVEGARDE));
    gamme.AjouteElement(sauvegarde);
    EXPECT_EQ(sauvegarde->GetTypeSauvegarde(), 4);
    EXPECT_EQ(sauvegarde->GetElementReference(), brut) << "position 0 by default";
    // The list holds two elements, at positions 0 and 1, so 2 is the first position out of range.
    sauvegarde->SetReference(2);
    EXPECT_EQ(sauvegarde->GetElementReference(), nullptr) << "the position equals the count";
    // Makes the reference valid again before breaking it. The stock is still in the list at
    // position 0, so the null answer that follows comes from the broken reference and not from the
    // range.
    sauvegarde->SetReference(0);
    sauvegarde->ElementRetire(0);
    EXPECT_EQ(sauvegarde->GetElementReference(), nullptr) << "a broken reference";
    EXPECT_EQ(NCGammeMontage().GetNumeroTable(), 1);
    EXPECT_EQ(NCGammeDemontage().GetCategorie(), E::CATEGORIE_FONCTION);
}

TEST_F(ElementsGamme, ProgramVersionsLiveInTheWorkFolder)
{
    // The original lies outside the work folder, which shows that versions 1 and 2 take only its
    // file name there.
    const CString nom = m_dossier.Win("ailleurs/part.iso");
    NCGammeProgrammeIso programme;
    programme.SetNom(nom);
    programme.AjouteVersion();
    programme.AjouteVersion();
    // With two versions added, 1 and 2 have names of their own, while 0 and the out-of-range 3
    // both fall back to the original name.
    EXPECT_EQ(programme.NomVersion(1), m_dossier.Win("travail/part.iso_1"));
    EXPECT_EQ(programme.NomVersion(3), nom);
    EXPECT_EQ(programme.NomVersion(0), nom);
    EXPECT_EQ(programme.CheminVersion(0), nom) << "an absolute name is its own path";
    EXPECT_EQ(programme.CheminVersion(2), m_dossier.Win("travail/part.iso_2"));
    EXPECT_EQ(programme.GetNom(), m_dossier.Win("travail/part.iso_2")) << "the current version";
    EXPECT_EQ(programme.NomOuChemin(0), nom);
    programme.RazVersions();
    // Removing a version when none is left must not take the number below 0.
    programme.RetireVersion();
    EXPECT_EQ(programme.GetVersion(), 0);

    // A relative name is looked up in the folder of its kind, so the same stem leads to iso for
    // one class and apt for the other.
    NCGammeProgrammeIso iso;
    iso.SetNom("op10.iso");
    EXPECT_EQ(iso.CheminVersion(0), m_dossier.Win("iso/op10.iso"));
    NCGammeProgrammeApt apt;
    apt.SetNom("op10.apt");
    EXPECT_EQ(apt.CheminVersion(0), m_dossier.Win("apt/op10.apt"));
}

TEST_F(ElementsGamme, ProgramSizesAreRoundedKilobytes)
{
    NCGammeProgrammeIso programme;
    programme.SetNom("p.iso");
    // A missing file gives an empty text, not "0 Ko", which is kept for a file that exists and is
    // empty. The label then shows the path alone.
    EXPECT_EQ(programme.GetInfo(), "") << "no file";
    EXPECT_EQ(programme.GetLibelle(), m_dossier.Win("iso/p.iso"));
    // A kilobyte counts 1000 bytes here and the size goes to the nearest one: 1499 gives 1 and
    // 1500 gives 2.
    const std::pair<size_t, const char*> cas[] = {{1499, "1 Ko"}, {1500, "2 Ko"}, {0, "0 Ko"}};
    for (const auto& [taille, texte] : cas) {
        m_dossier.Ecrit("iso/p.iso", std::string(taille, 'N'));
        EXPECT_EQ(programme.GetInfo(), texte) << taille;
    }
    // The last size written by the loop was 0, and the label adds it on a second line under the
    // path.
    EXPECT_EQ(programme.GetLibelle(), m_dossier.Win("iso/p.iso") + "\n0 Ko");
}

TEST_F(ElementsGamme, ToolLibraryLoadsFromTheToolFolder)
{
    NCOutilLib source;
    // A value of its own in the file makes it possible to tell a library that was read from one
    // still holding its defaults.
    source.SetToleranceOutilCAO(0.25f);
    ASSERT_EQ(source.SauveSous(m_dossier.Win("outils/fraises.lib")), 0);

    NCGammeOutilLib vide;
    EXPECT_TRUE(vide.Charge());
    EXPECT_FALSE(vide.IsCharge()) << "an empty name loads nothing";

    NCGammeOutilLib element;
    element.SetNom("fraises.lib");
    EXPECT_TRUE(element.Charge());
    EXPECT_TRUE(element.IsCharge());
    EXPECT_FLOAT_EQ(element.GetOutilLib()->GetToleranceOutilCAO(), 0.25f);
    EXPECT_EQ(element.GetOutilLib()->GetNom(), "fraises.lib");

    // The same element was loaded a moment ago, so this also checks that a failed load clears the
    // earlier flag.
    element.SetNom("absente.lib");
    EXPECT_TRUE(element.Charge()) << "the plan's load reports it";
    EXPECT_FALSE(element.IsCharge());

    // The file exists and loaded before, so the cleared use flag is the only reason left for not
    // reading it.
    element.SetNom("fraises.lib");
    element.SetUtilise(false);
    EXPECT_TRUE(element.Charge());
    EXPECT_FALSE(element.IsCharge()) << "an unused library is not read";
}

TEST_F(ElementsGamme, ToolsTakeThePlansTolerancesWhileThePlanIsCurrent)
{
    NCGamme gamme;
    // Two tolerances are changed, and the table reads them back as type 0 (0.5) and type 4 (0.04).
    // Type 3 is left as it was, so the plan and the default agree on it.
    gamme.GetTolerance().m_fEbauche = 0.5f;
    gamme.GetTolerance().m_fDellow = 0.04f;
    auto* element = static_cast<NCGammeOutilLib*>(gamme.CreerElement(E::TYPE_OUTIL_LIB));
    gamme.AjouteElement(element);
    NCOutilLib autre;
    EXPECT_FLOAT_EQ(ToleranceLibrairie(&autre, true, 0), GetToleranceDefaut(0)) << "no current plan";
    SetGammeCourante(&gamme);
    struct Cas {
        const NCOutilLib* lib;
        bool restreint;
        bool dialogue;
        int type;
        float attendue;
    };
    // With the tool dialog closed, a library gets the plan's values whether the request is
    // restricted or not. With it open, a restricted request gets them only if the library counts
    // as one of the plan's, which is decided by name.
    const Cas cas[] = {
        {&autre, true, false, 0, 0.5f},
        {&autre, false, false, 4, 0.04f},
        {&autre, true, false, 3, GetToleranceDefaut(3)},
        {&autre, true, true, 0, 0.5f}, // both libraries were read from no file: the same name
        {element->GetOutilLib(), true, true, 4, 0.04f},
    };
    for (const Cas& c : cas) {
        DialogueOutilOuvert = c.dialogue;
        EXPECT_FLOAT_EQ(GetToleranceLibrairie(c.lib, c.restreint, c.type), c.attendue) << c.type;
    }
    // Saving and reading the library back gives it a name that no library of the plan has. With
    // the dialog open, the restricted request now falls back to the default, while the
    // unrestricted one still gets the plan's 0.5.
    ASSERT_EQ(autre.SauveSous(m_dossier.Win("outils/autre.lib")), 0);
    ASSERT_EQ(autre.Charge(m_dossier.Win("outils/autre.lib")), 0);
    DialogueOutilOuvert = true;
    EXPECT_FLOAT_EQ(GetToleranceLibrairie(&autre, true, 0), GetToleranceDefaut(0)) << "not a library of the plan";
    EXPECT_FLOAT_EQ(GetToleranceLibrairie(&autre, false, 0), 0.5f);
    DialogueOutilOuvert = false;
    // The plan is a local variable, so it must stop being the current one before it is destroyed.
    // The last check shows that the defaults apply again.
    SetGammeCourante(nullptr);
    EXPECT_FLOAT_EQ(GetToleranceLibrairie(&autre, true, 0), GetToleranceDefaut(0));
}

TEST_F(ElementsGamme, StockAndFixtureLoadTheirSetsFromTheirFolders)
{
    EcritBrut("brut.rgh");
    EcritBrut("vide.rgh", 0);
    EcritBrut("sans.rgh", 1, NCObjetElement::TYPE_AUCUN);
    {
        NCBride bride;
        bride.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(5, 5, 5));
        ASSERT_EQ(bride.SauveSous(m_dossier.Win("brides/etau.clp")), 0);
    }
    struct Cas {
        const char* nom;
        bool utilise;
        bool reponse;
        bool charge;
    };
    // Only a missing file makes the load answer false. An empty name, an unused element and a box
    // without a kind answer true but leave the element unloaded, whereas a set with no element at
    // all counts as loaded.
    const Cas cas[] = {
        {"brut.rgh", true, true, true},   {"vide.rgh", true, true, true},     {"sans.rgh", true, true, false},
        {"brut.rgh", false, true, false}, {"absent.rgh", true, false, false}, {"", true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.nom << " used " << c.utilise);
        NCGammeBrut brut;
        brut.SetNom(c.nom);
        brut.SetUtilise(c.utilise);
        EXPECT_EQ(brut.Charge(), c.reponse);
        EXPECT_EQ(brut.IsCharge(), c.charge);
        // The set takes the file's name even when the element is unused or ends up not loaded.
        if (c.reponse && *c.nom) {
            EXPECT_EQ(brut.GetBrut()->GetNom(), c.nom);
        }
    }
    NCGammeBrut brut;
    brut.SetNom("brut.rgh");
    ASSERT_TRUE(brut.Charge());
    ASSERT_EQ(brut.GetBrut()->GetNbElements(), 1u);
    // Reading the set is not enough: the load must also have built the collision geometry from the
    // box.
    EXPECT_FALSE(brut.GetBrut()->GetElement(0)->GetObjetCollision()->EstVide()) << "geometry built";
    EXPECT_EQ(brut.GetLibelle(), "brut.rgh");

    NCGammeBride bride;
    bride.SetNom("etau.clp");
    EXPECT_TRUE(bride.Charge());
    EXPECT_TRUE(bride.IsCharge());
    EXPECT_EQ(bride.GetBride()->GetNbElements(), 1u);
}

TEST_F(ElementsGamme, PartLoadsItsModelFromThePartFolder)
{
    {
        NCObjetElement e;
        e.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
        e.SetType(NCObjetElement::TYPE_BOITE);
        ASSERT_EQ(e.SauveSous(m_dossier.Win("pieces/carter.prt")), 0);
    }
    NCGammePiece vide;
    EXPECT_EQ(vide.GetObjetElement()->GetCouleur(0).GetIndex(), 8) << "parts take palette colour 8";
    EXPECT_TRUE(vide.Charge());
    EXPECT_FALSE(vide.IsCharge());

    NCGammePiece piece;
    piece.SetNom("absente.prt");
    // Unlike a tool library, a part whose file is missing answers false.
    EXPECT_FALSE(piece.Charge());
    piece.SetNom("carter.prt");
    EXPECT_TRUE(piece.Charge());
    EXPECT_TRUE(piece.IsCharge());
    EXPECT_EQ(piece.GetObjetElement()->GetNomEnsemble(), m_dossier.Win("pieces/carter.prt"));
    NCVecteur3D min, max;
    EXPECT_TRUE(piece.GetBoite(min, max, false));
    // The box has to contain the part's extent from 0 to 10 in x but may be larger, hence
    // inequalities and not equal values.
    EXPECT_GE(max.x, 10.0f);
    EXPECT_LE(min.x, 0.0f);
}

TEST_F(ElementsGamme, SetsAreWrittenBackOnlyInsideTheUsersFolders)
{
    EcritBrut("brut.rgh");
    m_dossier.Ecrit("ailleurs/dehors.rgh", m_dossier.Lit("bruts/brut.rgh"));
    m_dossier.Ecrit("dehors.rgh", m_dossier.Lit("bruts/brut.rgh"));
    // A folder link inside the stock folder that leads outside: its path looks allowed until the
    // link is followed.
    std::filesystem::create_directory_symlink(m_dossier.Hote("ailleurs"), m_dossier.Hote("bruts/lien"));
    const std::string avant = m_dossier.Lit("ailleurs/dehors.rgh");
    // A set read inside the user's folders is written back under its name when that still
    // lies inside them (a set outside is not read at all).
    struct Cas {
        CString nom;
        bool ecrit;
    };
    // The path is judged after its levels and links are resolved. "bruts/../dehors.rgh" and the
    // name through the link start inside but end outside and are refused, while
    // "pieces/../bruts/brut.rgh" comes back inside and is written. The empty name means that the
    // name used for the load is kept.
    const Cas cas[] = {
        {"", true},
        {m_dossier.Win("ailleurs/dehors.rgh"), false},
        {m_dossier.Win("bruts/../dehors.rgh"), false},
        {m_dossier.Win("bruts/lien/dehors.rgh"), false},
        {m_dossier.Win("pieces/../bruts/brut.rgh"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.c_str());
        Journal().clear();
        NCGammeBrut brut;
        brut.SetNom("brut.rgh");
        ASSERT_TRUE(brut.Charge());
        // The name is changed after the load, so the set was read from inside the user's folders
        // and only the write goes elsewhere.
        if (!c.nom.IsEmpty()) static_cast<NCFileListe*>(brut.GetBrut())->SetNomFichier(c.nom);
        brut.GetBrut()->SetModifie(true);
        EXPECT_EQ(brut.SauveFichier(), c.ecrit);
        EXPECT_EQ(Journal().empty(), c.ecrit) << "a refused write is reported";
    }
    // The answer alone would not show a write made before the refusal, so both outside files are
    // compared with the text read at the start.
    EXPECT_EQ(m_dossier.Lit("dehors.rgh"), avant);
    EXPECT_EQ(m_dossier.Lit("ailleurs/dehors.rgh"), avant);
    // A file that cannot be written: its name is now a folder.
    Journal().clear();
    NCGammeBrut brut;
    brut.SetNom("brut.rgh");
    ASSERT_TRUE(brut.Charge());
    // With a folder in its place the file cannot be opened for writing, whatever rights the user
    // running the test has.
    std::filesystem::remove(m_dossier.Hote("bruts/brut.rgh"));
    std::filesystem::create_directory(m_dossier.Hote("bruts/brut.rgh"));
    EXPECT_FALSE(brut.SauveFichier());
    EXPECT_TRUE(JournalContient("brut.rgh")) << "a failed write is reported";
}

TEST(CheminsGamme, CanonicalPathsResolveTheirLevels)
{
    // The drive letter is put in capitals, slashes become backslashes, and "." and doubled
    // separators disappear. A ".." at the root stays at the root, so "C:\..\..\x" gives "C:\x".
    // Names that depend on a current folder, "relatif\x" and "C:x", give an empty text.
    const std::pair<const char*, const char*> cas[] = {
        {"c:\\a\\b\\..\\c.txt", "C:\\a\\c.txt"},
        {"C:/a/./b//c", "C:\\a\\b\\c"},
        {"C:\\..\\..\\x", "C:\\x"},
        {"\\a\\b\\..", "\\a"},
        {"relatif\\x", ""},
        {"C:x", ""},
    };
    for (const auto& [chemin, attendu] : cas) EXPECT_EQ(CheminCanonique(chemin), attendu) << chemin;
}

TEST_F(ElementsGamme, TurningHistoryStartsFromTheStocksOutline)
{
    NCGammeBrut brut;
    // Before CreeEtatTournage there is no history, and both getters answer null.
    EXPECT_EQ(brut.GetEtatTournage(), nullptr);
    EXPECT_EQ(brut.GetObjetTournage(), nullptr);
    EXPECT_FALSE(brut.IsTournageMultiple());
    {
        NCBrut cylindre;
        // A cylinder, since the turning history is started from the stock's outline.
        cylindre.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 40);
        ASSERT_EQ(cylindre.SauveSous(m_dossier.Win("bruts/barre.rgh")), 0);
    }
    brut.SetNom("barre.rgh");
    ASSERT_TRUE(brut.Charge());
    brut.CreeEtatTournage();
    ASSERT_NE(brut.GetEtatTournage(), nullptr);
    EXPECT_EQ(brut.GetEtatTournage()->GetNombreEtats(), 1u);
    EXPECT_FALSE(brut.IsTournageMultiple());
    // Creating the history does not put it in use; the evolving stock counts as active only after
    // SetActif(true).
    EXPECT_FALSE(brut.IsBrutEvolueActif());
    brut.GetEtatTournage()->SetActif(true);
    EXPECT_TRUE(brut.IsBrutEvolueActif());
    // A second call begins a new history and does not add to the old one, so the count is 1 and
    // not 2. The pointer is asked for again after the call and none is kept across it.
    brut.CreeEtatTournage();
    EXPECT_EQ(brut.GetEtatTournage()->GetNombreEtats(), 1u) << "started again";
    // Compares addresses: the element gives out the history's own display object, not a copy.
    EXPECT_EQ(brut.GetObjetTournage(), &brut.GetEtatTournage()->GetObjetAffiche());
}

// A file an element names is read only inside the user's folders: one elsewhere, through a link
// from inside, by a ".." escape, or a model a stock names elsewhere, is refused with a reason
// naming its path, and the element does not load, though the file outside holds what would.
TEST_F(ElementsGamme, AFileAnElementNamesOutsideTheUsersFoldersIsRefusedBeforeItIsRead)
{
    namespace fs = std::filesystem;
    // The same valid files inside the user's folders and outside them.
    const std::string machine = std::string(ORVANIX_SOURCE_DIR) + "/machine/model/tests/data/fraiseuse3/control.kin";
    const std::string enTete = "[[Machine OrvanixXP]]\n[Version]\nVersion ft = 0.2\nVersion = 0.2\n[General]\n";
    // Both folders get identical contents, so a machine or program refused from one and loaded
    // from the other can differ only by where it lies.
    for (const std::string dossier : {"machines", "dehors"}) {
        fs::create_directories(m_dossier.Hote(dossier + "/fraiseuse3"));
        fs::copy_file(machine, m_dossier.Hote(dossier + "/fraiseuse3/control.kin"));
        m_dossier.Ecrit(dossier + "/m.mch", enTete + "Cinematique = fraiseuse3\n");
        m_dossier.Ecrit(dossier + "/p.iso", "G0 X0\n");
    }
    // A machine inside whose kinematics folder is a link to the copy outside.
    m_dossier.Ecrit("machines/fuite.mch", enTete + "Cinematique = fuite\n");
    fs::create_directory_symlink(m_dossier.Hote("dehors/fraiseuse3"), m_dossier.Hote("machines/fuite"));
    // Tool libraries inside whose drawn tool's profile lies inside, outside, or a ".." away.
    m_dossier.Ecrit("outils/fraise.too", "1.0\n3\n10 0 0 0 1\n10 40 0 0 1\n5 60 0 0 0\n");
    m_dossier.Ecrit("dehors/fraise.too", m_dossier.Lit("outils/fraise.too"));
    // Each library is itself inside the tool folder and readable; what changes is where its tool's
    // profile lies. Two of the three must therefore be refused because of a file they name, not
    // because of their own path.
    for (const auto& [lib, profil] : std::vector<std::pair<std::string, std::string>>{
             {"outils/dedans.lib", m_dossier.Win("outils/fraise.too").str()},
             {"outils/dehors.lib", m_dossier.Win("dehors/fraise.too").str()},
             {"outils/remontee.lib", "..\\dehors\\fraise.too"}}) {
        NCOutilLib outils;
        auto* outil = dynamic_cast<NCOutilCAO2D*>(CreeOutil(11, 0));
        ASSERT_NE(outil, nullptr);
        outil->SetNomFichierExterne(profil.c_str());
        outils.AjouteOutil(outil);
        ASSERT_EQ(outils.SauveSous(m_dossier.Win(lib)), 0);
    }
    EcritBrut("b.rgh");
    fs::copy_file(m_dossier.Hote("bruts/b.rgh"), m_dossier.Hote("dehors/b.rgh"));
    // Two ways in through a link: one on the file itself and one on the folder that holds it.
    fs::create_symlink(m_dossier.Hote("dehors/b.rgh"), m_dossier.Hote("bruts/lien.rgh"));
    fs::create_directory_symlink(m_dossier.Hote("dehors"), m_dossier.Hote("bruts/dehors"));
    m_dossier.Ecrit("dehors/m.stl", "solid m\nendsolid m\n");
    {
        NCBrut brut;
        NCObjetElement* e = brut.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
        e->SetType(NCObjetElement::TYPE_PIECE);
        // The stock file lies inside, so only the model it names can cause the refusal, and the
        // reason must give the model's path and not the stock's.
        e->SetNomFichier(m_dossier.Win("dehors/m.stl"));
        ASSERT_EQ(brut.SauveSous(m_dossier.Win("bruts/modele.rgh")), 0);
    }
    // A ".." is resolved in the path that the reason gives, as in "dehors/b.rgh", but a link is
    // shown by the name used to reach it, as in "bruts/lien.rgh". The p.prt and o.lib outside are
    // never created, so their refusal shows that the place is checked before the file is looked
    // for.
    const struct {
        int type;
        std::string nom;
        std::string refuse; // the file the reason names; empty: the element loads
    } cas[] = {
        {E::TYPE_MACHINE, "m.mch", ""},
        {E::TYPE_MACHINE, m_dossier.Win("dehors/m.mch").c_str(), m_dossier.Hote("dehors/m.mch")},
        {E::TYPE_MACHINE, "fuite.mch", m_dossier.Hote("dehors/fraiseuse3/control.kin")},
        {E::TYPE_OUTIL_LIB, "dedans.lib", ""},
        {E::TYPE_OUTIL_LIB, "dehors.lib", m_dossier.Hote("dehors/fraise.too")},
        {E::TYPE_OUTIL_LIB, "remontee.lib", m_dossier.Hote("dehors/fraise.too")},
        {E::TYPE_BRUT, "b.rgh", ""},
        {E::TYPE_BRUT, m_dossier.Win("dehors/b.rgh").c_str(), m_dossier.Hote("dehors/b.rgh")},
        {E::TYPE_BRUT, "lien.rgh", m_dossier.Hote("bruts/lien.rgh")},
        {E::TYPE_BRUT, "dehors\\b.rgh", m_dossier.Hote("bruts/dehors/b.rgh")},
        {E::TYPE_BRUT, "..\\dehors\\b.rgh", m_dossier.Hote("dehors/b.rgh")},
        {E::TYPE_BRUT, "modele.rgh", m_dossier.Hote("dehors/m.stl")},
        {E::TYPE_BRIDE, m_dossier.Win("dehors/b.rgh").c_str(), m_dossier.Hote("dehors/b.rgh")},
        {E::TYPE_PIECE, m_dossier.Win("dehors/p.prt").c_str(), m_dossier.Hote("dehors/p.prt")},
        {E::TYPE_OUTIL_LIB, m_dossier.Win("dehors/o.lib").c_str(), m_dossier.Hote("dehors/o.lib")},
        {E::TYPE_PROGRAMME_ISO, "p.iso", ""},
        {E::TYPE_PROGRAMME_ISO, m_dossier.Win("dehors/p.iso").c_str(), m_dossier.Hote("dehors/p.iso")},
        {E::TYPE_PROGRAMME_APT, "..\\dehors\\p.iso", m_dossier.Hote("dehors/p.iso")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new plan for each case, so that no element or reason is left from the one before.
        NCGamme gamme;
        NCGammeElement* e = gamme.CreerElement(c.type);
        gamme.AjouteElement(e);
        e->SetNom(c.nom.c_str());
        // The answer is not checked because its meaning varies by kind: a tool library answers
        // true even when it did not load. The flag and the reason are what count here.
        e->Charge();
        if (c.refuse.empty()) {
            EXPECT_TRUE(e->IsCharge()) << e->GetRaisonNonCharge();
            continue;
        }
        EXPECT_FALSE(e->IsCharge());
        const std::string raison = e->GetRaisonNonCharge().c_str();
        // The reason is searched twice, for the message text and then for the path, since a
        // message without the right path would not tell the user which file was refused.
        EXPECT_NE(raison.find(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_LU_HORS_REPERTOIRES, 0).c_str()),
                  std::string::npos)
            << raison;
        EXPECT_NE(raison.find(c.refuse), std::string::npos) << raison;
    }
}

// A film a run is to write lies inside the user's folders: one whose name climbs out by "..",
// or goes through a link from inside to a folder outside, leaves the simulation element
// unloaded with a reason naming the path; a film inside, or none, loads.
TEST_F(ElementsGamme, AFilmOutsideTheUsersFoldersIsRefusedBeforeTheRun)
{
    namespace fs = std::filesystem;
    fs::create_directories(m_dossier.Hote("dehors"));
    fs::create_directories(m_dossier.Hote("resultats"));
    fs::create_directory_symlink(m_dossier.Hote("dehors"), m_dossier.Hote("resultats/lien"));
    // The same outside name loads with the film turned off and is refused with it on, so the name
    // matters only when a film is to be written. As for files that are read, the reason resolves
    // ".." but keeps the link's name.
    const struct {
        const char* nom;
        bool film;
        std::string refuse; // the path the reason names; empty: the element loads
    } cas[] = {
        {"film.avi", true, ""},
        {"..\\dehors\\film.avi", false, ""},
        {"..\\dehors\\film.avi", true, m_dossier.Hote("dehors/film.avi")},
        {"lien\\film.avi", true, m_dossier.Hote("resultats/lien/film.avi")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        NCGammeSimulation simulation;
        simulation.GetImageParam()->SetNomFichier(c.nom);
        simulation.GetImageParam()->SetChangementOutil(c.film);
        EXPECT_EQ(simulation.Charge(), c.refuse.empty());
        EXPECT_EQ(simulation.IsCharge(), c.refuse.empty());
        if (c.refuse.empty()) continue;
        const std::string raison = simulation.GetRaisonNonCharge().c_str();
        EXPECT_NE(raison.find(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_ECRIT_HORS_REPERTOIRES, 0).c_str()),
                  std::string::npos)
            << raison;
        EXPECT_NE(raison.find(c.refuse), std::string::npos) << raison;
    }
    // Checking the path must not create the film, neither through the ".." name nor through the
    // link.
    EXPECT_TRUE(fs::is_empty(m_dossier.Hote("dehors")));
}

TEST_F(ElementsGamme, MachineLoadsFromItsFolder)
{
    const std::string source = std::string(ORVANIX_SOURCE_DIR) + "/machine/model/tests/data/fraiseuse3/control.kin";
    std::filesystem::create_directories(m_dossier.Hote("machines/fraiseuse3"));
    std::filesystem::copy_file(source, m_dossier.Hote("machines/fraiseuse3/control.kin"));
    const std::string enTete = "[[Machine OrvanixXP]]\n[Version]\nVersion ft = 0.2\nVersion = 0.2\n[General]\n";
    // Two machine files that differ in their kinematics folder: this one names the folder copied
    // above, the next a folder that does not exist.
    m_dossier.Ecrit("machines/fraiseuse3.mch", enTete + "Cinematique = fraiseuse3\nControleur = ctrl\\control.lvo\n");
    m_dossier.Ecrit("machines/perdue.mch", enTete + "Cinematique = absente\n");

    NCGamme gamme;
    auto* machine = static_cast<NCGammeMachine*>(gamme.CreerElement(E::TYPE_MACHINE));
    gamme.AjouteElement(machine);
    // The first name has no machine file at all; the second has one whose kinematics are missing.
    // Both must answer false and leave the plan's machines invalid.
    for (const char* nom : {"absente.mch", "perdue.mch"}) {
        machine->SetNom(nom);
        EXPECT_FALSE(machine->Charge()) << nom;
        EXPECT_FALSE(machine->IsCharge());
        EXPECT_FALSE(gamme.IsMachinesValides());
    }
    // The load hands its error on to the warning, so the machine no longer holds one that could be
    // reported again later.
    EXPECT_FALSE(machine->GetMachineMove()->GetErreur().IsErreur()) << "the warning took the machine's error";

    machine->SetNom("fraiseuse3.mch");
    ASSERT_TRUE(machine->Charge());
    EXPECT_TRUE(machine->IsCharge());
    EXPECT_TRUE(gamme.IsMachinesValides());
    // The label has two lines, the kinematics name and the controller path, both as written in the
    // machine file.
    EXPECT_EQ(machine->GetLibelle(), "fraiseuse3\nctrl\\control.lvo");
    EXPECT_EQ(machine->GetMachine(), machine->GetMachineMove()->GetMachine());
    NCMachineEntite* base = machine->GetMachine()->GetEntiteBase();
    ASSERT_NE(base, nullptr);
    EXPECT_GT(machine->GetMachine()->GetNbEntites(), 1);
    EXPECT_EQ(machine->GetMachineMove()->GetNbCanaux(), machine->GetMachine()->GetNbCanaux());

    // The fixed base set elsewhere is put back to its loaded frame.
    const NCRepere3D chargee = machine->GetRepereBase();
    base->SetRepere(NCRepere3D(NCVecteur3D(100, 0, 0)));
    machine->PrepareImplantation();
    EXPECT_EQ(base->GetRepere().GetOrigine().x, chargee.GetOrigine().x);

    // The load replaces the machine's definition, so the base pointer taken earlier must not be
    // used after it; the checks fetch the machine and its base again.
    ASSERT_TRUE(machine->Charge()) << "a second load replaces the definition";
    EXPECT_EQ(machine->GetMachine(), machine->GetMachineMove()->GetMachine());
    EXPECT_EQ(machine->GetMachine()->GetEntiteBase()->GetRepere().GetOrigine().x, chargee.GetOrigine().x);
}

TEST_F(ElementsGamme, FloorKeepsItsSizeColoursAndViews)
{
    NCGammeSol sol;
    EXPECT_EQ(sol.GetLibelle(), "");
    EXPECT_FLOAT_EQ(sol.GetSol()->GetTaille(), 10000.0f);
    EXPECT_FLOAT_EQ(sol.GetSol()->GetPas(), 500.0f);
    // The floor has no file behind it, so it loads without having been given a name.
    EXPECT_TRUE(sol.Charge());
    EXPECT_TRUE(sol.IsCharge());
}

} // namespace

namespace {

// The plan file text of a plan holding only the element.
std::string TexteElement(const DossierTemporaire& dossier, NCGammeElement* element, const char* nom)
{
    // The plan takes the element over, so callers pass a pointer they have given up and must not
    // use it afterwards.
    NCGamme gamme;
    gamme.AjouteElement(element);
    // EXPECT and not ASSERT, because an assertion that returns early cannot be used in a function
    // that returns a value.
    EXPECT_EQ(gamme.SauveSous(dossier.Win(nom)), 0);
    return dossier.Lit(nom);
}

TEST_F(ElementsGamme, CopiesHaveTheSameKeysAndOwnEverythingTheyHold)
{
    EcritBrut("brut.rgh");
    NCGamme gamme;
    for (int type = 0; type < E::NOMBRE_TYPES; ++type) {
        std::unique_ptr<NCGammeElement> original(gamme.CreerElement(type));
        // Some type numbers have no element of their own; the plan answers null for them and they
        // are skipped.
        if (!original) continue;
        SCOPED_TRACE(type);
        original->SetNom("brut.rgh");
        original->SetUtilise(false);
        // Only elements with a placement can be cast to NCGammeElementMep, so this test has to
        // come before the cast.
        if (original->IsMep())
            static_cast<NCGammeElementMep*>(original.get())->GetMiseEnPosition().SetTranslation(2, 7);
        // 3 differs from the default table 1, so a copy that dropped the number would give a
        // different text.
        if (type == E::TYPE_MONTAGE) static_cast<NCGammeMontage*>(original.get())->SetNumeroTable(3);
        if (type == E::TYPE_BRUT) {
            // An unused stock is not read, so the flag cleared above is set again before the load.
            // The copy is then made from a stock that holds a set.
            original->SetUtilise(true);
            ASSERT_TRUE(original->Charge());
        }
        NCGammeElement* copie = original->Duplique();
        EXPECT_EQ(copie->GetType(), type);
        EXPECT_EQ(copie->GetGamme(), &gamme);
        // Comparing the saved plans covers every key an element writes, without naming them by
        // kind. The original is released because the plan in TexteElement takes it over, as it
        // does the copy.
        EXPECT_EQ(TexteElement(m_dossier, copie, "travail/copie.ovn"),
                  TexteElement(m_dossier, original.release(), "travail/original.ovn"));
    }

    NCGammeBrut brut;
    brut.SetNom("brut.rgh");
    ASSERT_TRUE(brut.Charge());
    std::unique_ptr<NCGammeBrut> copieBrut(static_cast<NCGammeBrut*>(brut.Duplique()));
    EXPECT_NE(copieBrut->GetBrut(), brut.GetBrut());
    EXPECT_TRUE(copieBrut->IsCharge()) << "the stock's geometry is copied";
    ASSERT_EQ(copieBrut->GetBrut()->GetNbElements(), 1u);
    // The two sets must not share their elements, or destroying one stock would affect the other.
    EXPECT_NE(copieBrut->GetBrut()->GetElement(0), brut.GetBrut()->GetElement(0));
    EXPECT_FALSE(copieBrut->GetBrut()->GetElement(0)->GetObjetCollision()->EstVide());

    NCGammeOutilLib lib;
    std::unique_ptr<NCGammeElement> copieLib(lib.Duplique());
    EXPECT_NE(copieLib->GetOutilLib(), lib.GetOutilLib());
    NCGammeMachine machine;
    // The flag is raised by hand without loading a machine, which is enough to show that the copy
    // does not inherit it.
    machine.SetCharge(true);
    std::unique_ptr<NCGammeMachine> copieMachine(static_cast<NCGammeMachine*>(machine.Duplique()));
    EXPECT_NE(copieMachine->GetMachineMove(), machine.GetMachineMove());
    EXPECT_FALSE(copieMachine->IsCharge()) << "a running machine is loaded again";
    NCGammeSol sol;
    // Display type 5 in view 2 reaches the copy through the view properties that NCGammeSol's copy
    // constructor assigns.
    sol.GetSol()->SetTypeAff(2, 5);
    std::unique_ptr<NCGammeSol> copieSol(static_cast<NCGammeSol*>(sol.Duplique()));
    EXPECT_NE(copieSol->GetSol(), sol.GetSol());
    EXPECT_EQ(copieSol->GetSol()->GetTypeAff(2), 5);
    NCGammePiece piece;
    std::unique_ptr<NCGammePiece> copiePiece(static_cast<NCGammePiece*>(piece.Duplique()));
    EXPECT_NE(copiePiece->GetObjetElement(), piece.GetObjetElement());
    NCGammeBride bride;
    std::unique_ptr<NCGammeBride> copieBride(static_cast<NCGammeBride*>(bride.Duplique()));
    EXPECT_NE(copieBride->GetBride(), bride.GetBride());
}

} // namespace

namespace {

// Kit writes that record their calls and answer as told.
struct EcrituresEssai {
    // Static because the lambdas below capture nothing and can reach only static members. The
    // values therefore outlive each object, and the constructor has to reset them.
    static inline std::vector<std::string> appels;
    static inline bool reussite = true;
    EcrituresEssai()
    {
        appels.clear();
        reussite = true;
        NCEcrituresCorps e;
        // Each writer records a prefix and the path it was given, then answers with reussite, so a
        // test can check which writer was called and make it fail without producing a file.
        e.stl = [](NCObjetGraphique*, const char* chemin, bool forme) {
            appels.push_back(std::string(forme ? "stl2 " : "stl ") + chemin);
            return reussite;
        };
        e.corps = [](NCObjetGraphique*, const char* chemin) {
            appels.push_back(std::string("corps ") + chemin);
            return reussite;
        };
        e.stlCourant = [](int i, const char* chemin, bool forme) {
            appels.push_back("courant " + std::to_string(i) + (forme ? " 2 " : " ") + chemin);
            return reussite;
        };
        SetEcrituresCorps(e);
    }
    // Puts back empty writers so that later tests do not call these.
    ~EcrituresEssai() { SetEcrituresCorps(NCEcrituresCorps()); }
};

TEST_F(ElementsGamme, BodySavesWriteWhatTheKindAndTheSimulationSay)
{
    EcrituresEssai ecritures;
    NCGamme gamme;
    auto* brut = static_cast<NCGammeBrut*>(gamme.CreerElement(E::TYPE_BRUT));
    // The order of insertion fixes the references used below: the stock is 0, the part 1 and the
    // save element 2.
    gamme.AjouteElement(brut);
    gamme.AjouteElement(gamme.CreerElement(E::TYPE_PIECE));
    auto* sauvegarde = static_cast<NCGammeSauvegarde*>(gamme.CreerElement(E::TYPE_SAUVEGARDE));
    gamme.AjouteElement(sauvegarde);
    sauvegarde->SetNomFichier("carter");
    NCObjetCol affiche;
    affiche.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 20, 30));
    const std::string resultats(m_dossier.Win("resultats/").c_str());

    struct Cas {
        const char* description;
        int reference;
        int type;
        int simulation;
        bool objet;
        bool reponse;
        std::string appel; // the kit write made, if any
    };
    // The simulation decides before the kind does: kind 4 gives a body file in simulation 1 but a
    // "courant" write to .stl in simulation 3, which needs no state object. The turning state is
    // refused for the part and for a stock without history, and reference 7 lies beyond the three
    // elements.
    const Cas cas[] = {
        {"STL of the kit", 0, 2, 1, true, true, "stl " + resultats + "carter.stl"},
        {"second STL form", 0, 3, 1, true, true, "stl2 " + resultats + "carter.stl"},
        {"body file", 0, 4, 1, true, true, "corps " + resultats + "carter.arbel"},
        {"cut engine", 0, 4, 3, false, true, "courant 0 " + resultats + "carter.stl"},
        {"multi-cut, second form", 0, 3, 2, false, true, "courant 0 2 " + resultats + "carter.stl"},
        {"no state object", 0, 4, 1, false, false, ""},
        {"Z-buffer", 0, 4, 4, true, false, ""},
        {"turning state of a part", 1, 6, 1, true, false, ""},
        {"turning state without history", 0, 6, 1, true, false, ""},
        {"unknown kind", 0, 9, 1, true, false, ""},
        {"no reference", 7, 4, 1, true, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.description);
        EcrituresEssai::appels.clear();
        Journal().clear();
        sauvegarde->SetReference(c.reference);
        sauvegarde->SetTypeSauvegarde(c.type);
        EXPECT_EQ(sauvegarde->SauveCorps(c.simulation, c.objet, &affiche), c.reponse);
        EXPECT_EQ(EcrituresEssai::appels, c.appel.empty() ? std::vector<std::string>{} : std::vector{c.appel});
        // Nothing is reported even where the answer is false: a save that does not apply is
        // silent, unlike the failed and refused writes further down.
        EXPECT_TRUE(Journal().empty());
    }

    sauvegarde->SetReference(0);
    sauvegarde->SetTypeSauvegarde(4);
    // The extension is recognised whatever its case, so the name stays "carter.ARBEL".
    sauvegarde->SetNomFichier("carter.ARBEL");
    EXPECT_EQ(sauvegarde->GetCheminSauvegarde(1), m_dossier.Win("resultats/carter.ARBEL")) << "no second extension";

    // A write that fails, or one outside the user's folders, is reported and answers false.
    EcrituresEssai::reussite = false;
    EXPECT_FALSE(sauvegarde->SauveCorps(1, true, &affiche));
    EXPECT_TRUE(JournalContient("carter.ARBEL"));
    Journal().clear();
    EcrituresEssai::reussite = true;
    // Two levels up from the results folder is outside the user's folders. The writer must not be
    // called at all, and the name reported already has the extension added.
    sauvegarde->SetNomFichier("..\\..\\dehors");
    EcrituresEssai::appels.clear();
    EXPECT_FALSE(sauvegarde->SauveCorps(1, true, &affiche));
    EXPECT_TRUE(EcrituresEssai::appels.empty());
    EXPECT_TRUE(JournalContient("dehors.arbel"));

    // Writes that the plan makes itself: VRML of the displayed object, the turning state.
    sauvegarde->SetNomFichier("carter");
    sauvegarde->SetTypeSauvegarde(5);
    EXPECT_TRUE(sauvegarde->SauveCorps(1, true, &affiche));
    EXPECT_NE(m_dossier.Lit("resultats/carter.wrl").find("#VRML V2.0"), std::string::npos);
    {
        NCBrut barre;
        barre.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 100, 0, 40);
        ASSERT_EQ(barre.SauveSous(m_dossier.Win("bruts/barre.rgh")), 0);
    }
    brut->SetNom("barre.rgh");
    ASSERT_TRUE(brut->Charge());
    // The same kind 6 was refused in the table for want of a history. With one it is written from
    // the stock's own state, so the displayed object can be null.
    brut->CreeEtatTournage();
    sauvegarde->SetTypeSauvegarde(6);
    EXPECT_TRUE(sauvegarde->SauveCorps(1, true, nullptr));
    EXPECT_FALSE(m_dossier.Lit("resultats/carter.ovnsav").empty());
}

// A batch plan edited by hand on this system names its plans in UTF-8: each name reads as the
// Windows-1252 text names are inside, like the same plan written by the program; a name that
// is not UTF-8 stays as written.
TEST_F(ElementsGamme, ANameWrittenInUtf8ReadsAsTheSameNameWrittenByTheProgram)
{
    // The literals are cut after an escape such as \xA8 because the "c" and "e" that follow are
    // hexadecimal digits and would be read as part of it. In the first case the two bytes C3 A8
    // become E8 and the three bytes E2 82 AC become 80. In the second, E8 followed by "c" is not
    // valid UTF-8 and is kept.
    const struct {
        const char* ecrit;
        const char* lu;
    } cas[] = {
        {"pi\xC3\xA8"
         "ce \xE2\x82\xAC.ovn",
         "pi\xE8"
         "ce \x80.ovn"},
        {"pi\xE8"
         "ce.ovn",
         "pi\xE8"
         "ce.ovn"},
        {"fraiseuse3.ovn", "fraiseuse3.ovn"},
        // UTF-8 of a character Windows-1252 cannot hold is not a name the program could have written.
        {"\xE4\xB8\xAD.ovn", "\xE4\xB8\xAD.ovn"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lu);
        // The file is written directly and not by saving a plan, since a save would produce the
        // program's own encoding and not the bytes under test.
        m_dossier.Ecrit("lot.ovn", std::string("[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                               "[element gamme gamme de gamme]\n\nnom = ") +
                                       c.ecrit + "\nm_use = 1\n");
        NCGamme gamme;
        ASSERT_EQ(gamme.Charge(m_dossier.Win("lot.ovn")), 0);
        ASSERT_NE(gamme.GetPremierElement(E::TYPE_GAMME), nullptr);
        EXPECT_EQ(std::string(gamme.GetPremierElement(E::TYPE_GAMME)->GetNom().c_str()), c.lu);
    }
}

} // namespace
