/*
 * Checks how a machine's model files are found, copied, converted and renamed, against real files
 * in a temporary folder. The fixture attaches a mix of inside, outside, relative and missing files
 * to a three-axis mill, and each test runs one operation or a scan followed by copies. Results are
 * read both from the names held by the elements and from the files on disk, since the two have to
 * change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "geometry/models/parts/NCPiece.h"
#include "machine/model/FichiersModeleMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/CubeEssai.h"
#include "machine/model/tests/MachineEssai.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCObjetElement.h"

namespace {

// Copies the linked list into a vector in list order, so that one comparison checks both content
// and order.
std::vector<std::string> Textes(NCListeS<CString>& liste)
{
    std::vector<std::string> t;
    for (NCNoeudListeS<CString>* n = liste.GetPremier(); n; n = n->Suivant()) t.push_back(n->valeur.c_str());
    return t;
}

// A machine stored in T:\...\m\kin\control.kin whose elements name model files in and out
// of its folder.
class FichiersModele : public testing::Test {
protected:
    // The tests reach elements by position, so the order of the calls to Element matters: on
    // entity 1 the STL file is element 0, and on entity 4 the missing objet_col is element 1.
    void SetUp() override
    {
        essai::MachineFraiseuse(m_machine);
        m_machine.SetNomFichier(m_d.Win("m/kin/control.kin"));
        m_d.CreeDossier("m/kin");
        m_d.Ecrit("ext/a.stl", essai::CubeStl());
        m_d.Ecrit("ext/piece.igs", "");
        m_d.Ecrit("ext/bloc/_pd", "cadds");
        Element(1, m_d.Win("ext/a.stl"));
        Element(1, m_d.Win("ext/piece.igs"));
        Element(2, m_d.Win("ext/bloc/_pd"));
        CString dedans = m_d.Win("m/kin/dedans.stl");
        // Upper case gives a path that differs from the machine folder in case only, which must
        // still count as inside it.
        dedans.MakeUpper();
        Element(4, dedans);
        Element(4, m_d.Win("ext/objet_col"));
        Element(5, "relatif.stl");
    }
    NCObjetElement* Element(int id, const CString& fichier, bool collision = false)
    {
        NCMachineEntite* e = m_machine.GetEntite(id);
        // The flag chooses between the entity's collision set and its ordinary elements.
        NCObjetElement* el = collision ? e->GetEnsembleCollision().AjouteElement() : e->NouvelElement();
        el->SetType(NCObjetElement::TYPE_PIECE);
        el->SetNomFichier(fichier);
        return el;
    }
    DossierTemporaire m_d;
    NCMachine m_machine;
    NCListeS<CString> m_cao;
    NCListeS<CString> m_facettes;
};

TEST_F(FichiersModele, ModelFilesOutsideTheMachineFolderAreListedByKind)
{
    // The 2 returned is not the total of the lists, which hold two CAD files and one facet file.
    EXPECT_EQ(ChercheFichiersExternes(m_machine, m_cao, m_facettes), 2);
    EXPECT_EQ(Textes(m_cao),
              (std::vector<std::string>{m_d.Win("ext/piece.igs").c_str(), m_d.Win("ext/bloc/_pd").c_str()}));
    EXPECT_EQ(Textes(m_facettes), std::vector<std::string>{m_d.Win("ext/a.stl").c_str()})
        << "the folder in another case is inside; the relative name and the suite's own format are not listed";
}

TEST_F(FichiersModele, CopiesGoIntoTheMachineFolderUnderTheirLeafName)
{
    ChercheFichiersExternes(m_machine, m_cao, m_facettes);
    CopieFichiersDansMachine(m_machine, m_cao);
    CopieFichiersDansMachine(m_machine, m_facettes);
    EXPECT_EQ(m_d.Lit("m/kin/a.stl"), essai::CubeStl());
    EXPECT_TRUE(m_d.Existe("m/kin/piece.igs"));
    EXPECT_EQ(m_d.Lit("m/kin/bloc/_pd"), "cadds") << "a CADDS part keeps the folder named after it";
    EXPECT_EQ(m_machine.GetEntite(1)->GetElement(0)->GetNomFichier(), "a.stl");
    EXPECT_EQ(m_machine.GetEntite(2)->GetElement(0)->GetNomFichier(), "bloc\\_pd");
    // The copied elements now have names relative to the machine folder, so a new scan finds
    // nothing outside. It also empties the lists it is given, which still held the earlier
    // results.
    EXPECT_EQ(ChercheFichiersExternes(m_machine, m_cao, m_facettes), 0);
    EXPECT_EQ(m_facettes.GetNombre(), 0u);

    NCListeS<CString> hors;
    *hors.AjouteElement() = m_d.Win("ext/objet_col");
    // Under the part-folder rule this path would be copied to m/kin/..\_pd, which is m/_pd, the
    // place checked below.
    m_machine.GetEntite(4)->GetElement(1)->SetNomFichier(m_d.Win("ext/..\\_pd"));
    *hors.AjouteElement() = m_d.Win("ext/..\\_pd");
    CopieFichiersDansMachine(m_machine, hors);
    EXPECT_FALSE(m_d.Existe("m/_pd")) << "a part folder named \"..\" would leave the machine folder";
    EXPECT_FALSE(m_d.Existe("m/kin/objet_col")) << "the file does not exist";
}

TEST_F(FichiersModele, CadFilesBecomeCollisionFilesNamedAfterTheMachineFile)
{
    NCListeS<CString> liste;
    NCListeS<CString> echecs;
    *liste.AjouteElement() = m_d.Win("ext/a.stl");
    *liste.AjouteElement() = m_d.Win("ext/absent.igs");
    // One bad file does not stop the conversion: the missing one goes into the failure list and
    // the STL file is still converted.
    ConvertitFichiersCollision(m_machine, liste, echecs);
    EXPECT_EQ(Textes(echecs), std::vector<std::string>{m_d.Win("ext/absent.igs").c_str()});
    NCObjetElement* e = m_machine.GetEntite(1)->GetElement(0);
    EXPECT_EQ(e->GetIndice(), 100);
    // The new name is the machine file's path, the element's index 100 and "_col".
    EXPECT_EQ(e->GetNomFichier(), m_d.Win("m/kin/control.kin_100_col"));
    EXPECT_EQ(e->GetPieceSansCharger()->GetFormat(), 15);
    EXPECT_TRUE(m_d.Existe("m/kin/control.kin_100_col"));
    EXPECT_FALSE(m_d.Existe("ext/a.stl_tmp_0_col"));
}

TEST_F(FichiersModele, ANewMachinePathKeepsTheFilesAtTheSameRelativePlace)
{
    Element(3, m_d.Win("m/kin/sous/x.stl"), true);
    ChangeCheminMachine(m_machine, m_d.Win("n/kin2/control.kin"));
    // Only the element names are rewritten; the machine keeps its old file name after the call.
    EXPECT_EQ(m_machine.GetNomFichier(), m_d.Win("m/kin/control.kin"));
    EXPECT_EQ(m_machine.GetEntite(3)->GetEnsembleCollision().GetElement(0)->GetNomFichier(),
              m_d.Win("n/kin2/sous/x.stl"));
    // From m/kin the file is ..\..\ext\a.stl. The new folder n/kin2 is equally deep, so the same
    // relative path leads back to the same file.
    EXPECT_EQ(m_machine.GetEntite(1)->GetElement(0)->GetNomFichier(), m_d.Win("ext/a.stl"))
        << "a file in another branch keeps its place relative to the machine folder: ..\\..\\ext";
    // The base entity, called "base" until now, takes the name of the new folder.
    EXPECT_EQ(m_machine.GetEntiteBase()->GetNom(), "kin2");
}

} // namespace
