// The tool-library dialog's shared drawing and placements: a 2-D CAD drawing chosen for a
// milling cutter gives the extension and the holder their parts (or takes them away), a
// placement changed on any page is saved with the library, the reference library that does
// not read is never written over, and the test helper gives up on a dialog that never shows.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/win32/WinFile.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilStatic.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFraiseCAO2DDlg.h"
#include "ui/tools/CMiseEnPositionDlg.h"
#include "ui/tools/COutilsDlgAccessoire.h"
#include "ui/tools/COutilsDlgAttachement.h"
#include "ui/tools/COutilsDlgDefinition.h"
#include "ui/tools/COutilsDlgDefinitionAutres.h"
#include "ui/tools/COutilsDlgRallonge.h"
#include "ui/tools/CRepereManuelDlg.h"
#include "ui/tools/tests/OutilsDlgEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = COutilsDlg;
using A = COutilsDlgAttachement;
using R = COutilsDlgRallonge;

// The host path is copied into a std::string, so it outlives the temporary that CheminHote returns
// and can go straight to the standard streams and std::filesystem.
std::string Hote(const CString& chemin) { return CheminHote(chemin.c_str()).c_str(); }

// Replaces whatever the file held. Binary mode keeps "\n" as a single byte, and the unnamed stream
// closes at the end of the statement, so the text is on disk before the dialog opens it.
void Ecrit(const CString& chemin, const std::string& contenu)
{
    std::ofstream(Hote(chemin), std::ios::binary) << contenu;
}

// Reads the whole file in binary, so that a comparison with the text given to Ecrit is byte for
// byte. A file that does not open gives an empty string.
std::string Lit(const CString& chemin)
{
    std::ifstream f(Hote(chemin), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A set drops order and repeats: the expectations compare which layers a part cuts with, and its
// size counts distinct layers.
std::set<int> Couches(NCListeTabFixe<int>& liste)
{
    std::set<int> couches;
    for (UINT i = 0; i < liste.GetNombre(); ++i) couches.insert(*liste.Element(i));
    return couches;
}

// Radians in one degree. Angles are typed in degrees and kept in radians: 90 * DEGRE is about
// 1.5708.
constexpr float DEGRE = 0.017453292f;

} // namespace

// Three choices of a drawing follow one another on the same element, and each starts from the
// parts the previous one left, so the order of the blocks matters.
TEST_F(OutilsDlgTest, ACuttersDrawingGivesTheExtensionAndHolderTheirPartsOrTakesThemAway)
{
    // A point file has no layers: it gives every part the same outline.
    const CString dessin = demo->GetCheminComplet(REPERTOIRE_MODELES_OUTILS, "dessin.too");
    const CString vide = demo->GetCheminComplet(REPERTOIRE_MODELES_OUTILS, "vide.too");
    // The largest first figure of the three points is 10, the width that both parts' outline must
    // report further down.
    Ecrit(dessin, "1.0\n3\n10 0 0 0 1\n10 40 0 0 1\n5 60 0 0 0\n");
    // A single point makes no outline, so this drawing has nothing to offer an extension or a
    // holder.
    Ecrit(vide, "titre\n1\n5 5\n");
    NCScriptBoites boites;
    Outils([&](D& d) {
        Clique(d, D::IDC_DETAILS);
        COutilsDlgDefinition& definition = *d.GetPageDefinition();
        definition.ChangeForme(11);
        CFraiseCAO2DDlg& cao = definition.GetCAO2D();
        ASSERT_TRUE(cao.IsWindowVisible());
        R& rallonge = *d.GetPageRallonge(D::JEU_FRAISAGE);
        A& attachement = *d.GetPageAttachement(D::JEU_FRAISAGE);
        NCOutilLibElement& element = *d.GetElementCourant();

        // A cylindrical extension is replaced; the names are kept in the holders' CAD folder.
        Choisit(rallonge, R::IDC_CYLINDRIQUE);
        // The file is queued before the click, because the click opens the file chooser and does
        // not come back until it is answered.
        boites.AjouteFichier(dessin);
        Clique(cao, CFraiseCAO2DDlg::IDC_PARCOURIR);
        // The cast checks presence and kind at once. Both pointers are kept: comparing them after
        // the second drawing shows that the parts are the same objects.
        auto* extension = dynamic_cast<NCOutilCAO2D*>(element.GetRallonge());
        auto* porte = dynamic_cast<NCOutilCAO2D*>(element.GetAttachement());
        ASSERT_NE(extension, nullptr);
        ASSERT_NE(porte, nullptr);
        for (NCOutilCAO2D* partie : {extension, porte}) {
            EXPECT_EQ(partie->GetType(), 53);
            EXPECT_EQ(partie->GetNomFichier(), CString("dessin.too"));
            EXPECT_FLOAT_EQ(LargeurProfil(partie), 10.0f);
        }
        // The extension takes the preferences' extension layer, the holder every other one.
        EXPECT_EQ(Couches(extension->GetCouchesCoupantes()), std::set<int>{2});
        // 253 layers with 0, 1 and 2 left out make 256 in total. Layer 2 is absent because the
        // extension has it, so the two parts share no layer.
        const std::set<int> duPorte = Couches(porte->GetCouchesCoupantes());
        EXPECT_EQ(duPorte.size(), 253u);
        for (int c : {0, 1, 2}) EXPECT_EQ(duPorte.count(c), 0u) << c;
        EXPECT_EQ(rallonge.GetFormeAffichee(), UINT(R::FORME_CAO_2D));
        EXPECT_EQ(attachement.GetFormeAffichee(), UINT(A::FORME_CAO_2D));
        EXPECT_EQ(d.GetListe().GetItemText(0, 4), CString("Orvanix"));
        EXPECT_EQ(d.GetListe().GetItemText(0, 5), CString("Orvanix"));

        // Parts drawn in another drawing keep theirs.
        boites.AjouteFichier(vide);
        Clique(cao, CFraiseCAO2DDlg::IDC_PARCOURIR);
        EXPECT_EQ(element.GetRallonge(), extension);
        EXPECT_EQ(element.GetAttachement(), porte);
        EXPECT_EQ(extension->GetNomFichier(), CString("dessin.too"));

        // Other parts follow the drawing, which has nothing for them: they are taken away.
        Choisit(rallonge, R::IDC_CONIQUE);
        Choisit(attachement, A::IDC_CYLINDRIQUE);
        // The two choices above exchanged the element's parts, so extension and porte are not read
        // again from here; the element is asked afresh.
        boites.AjouteFichier(vide);
        Clique(cao, CFraiseCAO2DDlg::IDC_PARCOURIR);
        EXPECT_EQ(element.GetRallonge(), nullptr);
        EXPECT_EQ(element.GetAttachement(), nullptr);
        EXPECT_TRUE(IsCoche(rallonge, R::IDC_AUCUNE));
        EXPECT_TRUE(IsCoche(attachement, A::IDC_AUCUN));
        EXPECT_EQ(d.GetListe().GetItemText(0, 4),
                  GetMessage(2, MsgAttachement::GROUPE, MsgAttachement::PAS_ATTACHEMENT, 0));
    });
}

// Four placements are changed in one session and the first three are read back from the file, so a
// page that tells the library nothing, or a value that is not written, shows up.
TEST_F(OutilsDlgTest, APlacementChangedOnAnyPageMarksTheLibraryAndIsSaved)
{
    NCScriptBoites boites;
    // Answers the question that OK asks at the end. The count of one box after the dialog closes
    // also shows that the Save clicks in between asked nothing.
    boites.AjouteReponse(IDYES);
    const INT_PTR r = Outils(
        [&](D& d) {
            Clique(d, D::IDC_DETAILS);
            A& attachement = *d.GetPageAttachement(D::JEU_FRAISAGE);
            R& rallonge = *d.GetPageRallonge(D::JEU_FRAISAGE);
            COutilsDlgAccessoire& accessoire = *d.GetPageAccessoire(D::JEU_FRAISAGE);
            Choisit(attachement, A::IDC_CAO_3D);
            Choisit(rallonge, R::IDC_CAO_3D);
            Choisit(accessoire, COutilsDlgAccessoire::IDC_CAO_3D);
            struct Cas {
                const char* nom;
                CWnd* page;
                CMiseEnPositionDlg* placement;
                const char* angle;
            };
            // The angles differ from part to part, so a rotation stored on the wrong one cannot
            // pass when the library is read again.
            for (const Cas& c : {Cas{"holder", &attachement, &attachement.GetPlacement(), "30"},
                                 Cas{"extension", &rallonge, &rallonge.GetPlacement(), "45"},
                                 Cas{"accessory", &accessoire, &accessoire.GetPlacement(), "60"}}) {
                Montre(*c.page);
                // Saving first clears the mark left by the choice of the CAD parts or by the
                // previous pass. Without it, the check after the typing would pass whatever the
                // placement did.
                Clique(d, D::IDC_SAUVER);
                ASSERT_FALSE(d.GetLibrairie()->IsModifie()) << c.nom;
                ASSERT_TRUE(c.placement->IsWindowVisible()) << c.nom;
                Saisit(*c.placement, CMiseEnPositionDlg::IDC_A, c.angle);
                EXPECT_TRUE(d.GetLibrairie()->IsModifie()) << c.nom;
            }

            // A probe shows its placement beside its body; a fixed tool has none.
            Clique(d, D::IDC_PALPEUR);
            COutilsDlgDefinitionAutres& autres = *d.GetPageDefinitionAutres();
            CMiseEnPositionDlg& sonde = autres.GetPlacement();
            EXPECT_TRUE(sonde.IsWindowVisible());
            Clique(d, D::IDC_SAUVER);
            Saisit(sonde, CMiseEnPositionDlg::IDC_A, "90");
            EXPECT_TRUE(d.GetLibrairie()->IsModifie());
            // The box takes degrees and the tool holds radians: "90" must arrive as about 1.5708.
            EXPECT_NEAR(static_cast<NCOutilStatic*>(d.GetOutilCourant())->GetRotX(), 90 * DEGRE, 1e-5f);
            Clique(autres, COutilsDlgDefinitionAutres::IDC_OUTIL_FIXE);
            ASSERT_EQ(d.GetOutilCourant()->GetType(), 57);
            EXPECT_FALSE(sonde.IsWindowVisible());
            // Hiding is not enough: the placement must also let go of its target, as the fixed
            // tool has none to edit.
            EXPECT_EQ(sonde.GetMiseEnPosition(), nullptr);
            Clique(autres, COutilsDlgDefinitionAutres::IDC_PALPEUR);
            EXPECT_TRUE(sonde.IsWindowVisible());
        },
        IDOK);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(boites.GetBoites().size(), 1u);
    std::unique_ptr<NCOutilLib> relue = Relit(chemin);
    // Gives -1 for a part that is absent or of another kind, a value far from the expected angles,
    // so a lost part fails the check instead of being dereferenced.
    auto rotation = [](NCOutil* partie) {
        auto* statique = dynamic_cast<NCOutilStatic*>(partie);
        return statique ? statique->GetRotX() : -1.0f;
    };
    EXPECT_NEAR(rotation(relue->GetAttachement(0)), 30 * DEGRE, 1e-5f);
    EXPECT_NEAR(rotation(relue->GetRallonge(0)), 45 * DEGRE, 1e-5f);
    auto* accessoire = dynamic_cast<NCOutilAccessoire*>(relue->GetAccessoire(0));
    ASSERT_NE(accessoire, nullptr);
    float angle = 0.0f;
    // The accessory holds its placement as an object of its own, and the rotation comes back
    // through the first argument. It starts at 0, so a call that left it alone would fail against
    // 1.047.
    accessoire->GetMiseEnPosition().GetRotation(angle, 0);
    EXPECT_NEAR(angle, 60 * DEGRE, 1e-5f);
}

TEST_F(OutilsDlgTest, AReferenceLibraryThatDoesNotReadIsSaidAndNeverWrittenOver)
{
    const CString reference = demo->GetRepertoire(REPERTOIRE_PRINCIPAL) + "demo.lib";
    // None: an empty one is written.
    std::filesystem::remove(Hote(reference));
    // No step is needed: opening and closing the dialog is enough to create the file.
    Outils([](D&) {});
    std::unique_ptr<NCOutilLib> creee = Relit(reference);
    EXPECT_EQ(creee->GetNombre(), 0);

    const std::string abime = "Ceci n'est pas une librairie\n";
    Ecrit(reference, abime);
    NCScriptBoites boites;
    Outils([&](D& d) {
        // The warning comes up while the dialog opens, so it is already recorded when the first
        // step runs.
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_NE(
            boites.GetBoites()[0].texte.Find(GetMessage(3, MsgOutil::GROUPE, MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_PAS,
                                                        MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_NE)),
            -1);
        EXPECT_NE(boites.GetBoites()[0].texte.Find(reference), -1);
        // The dialog goes on with an empty reference library in memory. Writing that one out would
        // lose the user's file, hence the refusal below and the final comparison.
        EXPECT_EQ(d.GetLibrairieReference()->GetNombre(), 0);
        // Storing a template is refused as a failed write.
        Clique(d, D::IDC_MODELE);
        ASSERT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_EQ(boites.GetBoites()[1].texte,
                  GetMessage(3, MsgOutil::GROUPE, MsgOutil::LIBRAIRIE_OUTILS_REFERENCE_PAS, 0));
    });
    // Read after the dialog has closed, so it covers the refused template and the closing alike.
    EXPECT_EQ(Lit(reference), abime);
}

namespace {

// A dialog held in a box of its own while it opens: it never shows.
class DialogueRetenu : public CRepereManuelDlg {
public:
    DialogueRetenu() : CRepereManuelDlg(nullptr, nullptr) {}
    BOOL OnInitDialog() override
    {
        QDialog boite;
        // exec() runs an event loop of its own, so timers still fire while the outer dialog is
        // stuck in its opening. The return below is reached once this box has been closed.
        boite.exec();
        return TRUE;
    }
};

} // namespace

TEST_F(OutilsDlgTest, ADialogThatNeverShowsFailsTheTestAndIsClosed)
{
    DialogueRetenu dialogue;
    bool etapes = false;
    INT_PTR r = 0;
    // The macro passes when the helper reports exactly one non-fatal failure holding this text.
    // Unlike the fatal form it may use local variables, which lets r and etapes be written here.
    // The last argument keeps the wait short.
    EXPECT_NONFATAL_FAILURE(r = Execute<DialogueRetenu>(
                                dialogue, [&](DialogueRetenu&) { etapes = true; }, IDOK, 100),
                            "did not show");
    // IDOK was the button asked for, so IDCANCEL shows that the helper gave up and closed the
    // dialog itself.
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_FALSE(etapes);
}
