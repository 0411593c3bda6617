// The element pages that take their geometry from a file, run modally on the demo
// installation. CAD models, with a small STL model in the user's models folder: a part
// defined from it is kept by OK and read back; a missing or unreadable file warns and leaves
// the element on its model; a model outside the folder shows in other mode. Saved
// simulations: the stock takes a file of the simulations folder once. Profiles: the editor
// is started with its arguments and a normal end reloads the profile; no editor warns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/users/CUser.h"
#include "ui/setup/CBrideDlg.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CElementBrutKalvexDlg.h"
#include "ui/setup/CElementBrutModeleDlg.h"
#include "ui/tools/CRepereManuelDlg.h"
#include "ui/setup/CElementBrutSimuDlg.h"
#include "ui/setup/CPieceDlg.h"
#include "ui/setup/tests/PagesElementEssai.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// One closed box of twelve facets, 10 mm a side.
const char* const kCube = R"(solid cube
facet normal 0 0 -1
outer loop
vertex 0 0 0
vertex 10 10 0
vertex 10 0 0
endloop
endfacet
facet normal 0 0 -1
outer loop
vertex 0 0 0
vertex 0 10 0
vertex 10 10 0
endloop
endfacet
facet normal 0 0 1
outer loop
vertex 0 0 10
vertex 10 0 10
vertex 10 10 10
endloop
endfacet
facet normal 0 0 1
outer loop
vertex 0 0 10
vertex 10 10 10
vertex 0 10 10
endloop
endfacet
facet normal 0 -1 0
outer loop
vertex 0 0 0
vertex 10 0 0
vertex 10 0 10
endloop
endfacet
facet normal 0 -1 0
outer loop
vertex 0 0 0
vertex 10 0 10
vertex 0 0 10
endloop
endfacet
facet normal 0 1 0
outer loop
vertex 0 10 0
vertex 10 10 10
vertex 10 10 0
endloop
endfacet
facet normal 0 1 0
outer loop
vertex 0 10 0
vertex 0 10 10
vertex 10 10 10
endloop
endfacet
facet normal -1 0 0
outer loop
vertex 0 0 0
vertex 0 10 10
vertex 0 10 0
endloop
endfacet
facet normal -1 0 0
outer loop
vertex 0 0 0
vertex 0 0 10
vertex 0 10 10
endloop
endfacet
facet normal 1 0 0
outer loop
vertex 10 0 0
vertex 10 10 0
vertex 10 10 10
endloop
endfacet
facet normal 1 0 0
outer loop
vertex 10 0 0
vertex 10 10 10
vertex 10 0 10
endloop
endfacet
endsolid cube
)";

// Base of the tests below. It puts one readable and one broken STL in the models folder before
// each test, and its helpers drive the pages through commands and notifications, as a user's
// actions would.
class PagesModele : public InstallationDialogues {
protected:
    void SetUp() override
    {
        // Runs first, because the two files go into the current user's models folder, whose path
        // is asked of UtilisateurCourant.
        InstallationDialogues::SetUp();
        Ecrit(Modele("cube.stl"), kCube);
        // These 34 characters do not begin with "solid", and a binary STL needs at least 84 bytes
        // for its header and count, so the file exists but reading it fails.
        Ecrit(Modele("casse.stl"), "neither an ASCII nor a binary STL\n");
    }
    static void Ecrit(const CString& chemin, const char* texte)
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a page reads the file.
        std::ofstream(CheminHote(chemin.c_str()).c_str()) << texte;
    }
    static CString Modele(const char* nom) { return UtilisateurCourant->GetCheminComplet(REPERTOIRE_MODELES, nom); }
    // Answers the manual frame's dialog when it opens: the origin's X typed and OK, or Cancel.
    static void RepondRepereManuel(const char* origineX)
    {
        // Has to be armed before the command that opens the dialog, since that command does not
        // return while the modal dialog is up; the callback then runs inside the dialog's own
        // event loop. Just the pointer is captured, so the text must outlive this call, as a
        // string literal does.
        QTimer::singleShot(0, [origineX] {
            CRepereManuelDlg* d = nullptr;
            // The active modal window can still be the object dialog, for which the cast gives
            // null and the wait goes on. If the wait fails, the assertion leaves the lambda before
            // d is used.
            ASSERT_TRUE(AttendQue([&d] {
                QWidget* modale = QApplication::activeModalWidget();
                d = modale ? dynamic_cast<CRepereManuelDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return d && d->IsWindowVisible();
            }));
            if (origineX) d->SetDlgItemText(CRepereManuelDlg::IDC_ORIGINE_X, origineX);
            Commande(*d, origineX ? IDOK : IDCANCEL, BN_CLICKED);
        });
    }
    static CString Piece(const char* nom) { return UtilisateurCourant->GetCheminComplet(REPERTOIRE_PIECES, nom); }
    // A file in the folder above a user folder.
    static CString Dehors(int dossier, const char* nom)
    {
        // Dropping the last character removes the closing separator. What is left reads like a
        // file name in the parent folder, so the second GetRepertoire gives the parent, and the
        // name is appended to it directly.
        const CString d = UtilisateurCourant->GetRepertoire(dossier);
        return NCFileSystem::GetRepertoire(d.Left(d.GetLength() - 1)) + nom;
    }
    // A part file of one element of that kind and model (none when empty).
    static void EcritPiece(const char* nom, unsigned type, const CString& modele)
    {
        // A failed assertion returns from this helper alone: the failure is reported, but the
        // calling test goes on to its next line.
        NCObjetElement piece;
        piece.SetType(type);
        piece.SetNomFichier(modele);
        ASSERT_EQ(piece.SauveSous(Piece(nom)), 0);
    }
    static CElementBrutModeleDlg* PageModele(CObjetDlg& dialogue)
    {
        // Asks for the page by element kind, not by visibility, so a test can hold it before it is
        // shown. The cast gives null for a page of another class, which the callers assert
        // against.
        return dynamic_cast<CElementBrutModeleDlg*>(dialogue.GetPageDefinition()->GetPage(NCObjetElement::TYPE_PIECE));
    }
    // An element without built geometry counts as 0 facets, so the tests can compare the number
    // without a null check of their own.
    static int Faces(NCObjetElement& e) { return e.GetObjetCol() ? int(e.GetObjetCol()->GetNombreFaces()) : 0; }
    // Chooses an entry of the models list as the user does.
    static void Choisit(CElementBrutModeleDlg& page, const char* nom)
    {
        // A result of -1 means that the name is not listed; passed on to SetCurSel it would clear
        // the selection instead of choosing a row.
        const int i = page.GetListe().FindStringExact(-1, nom);
        ASSERT_GE(i, 0) << nom << " is listed";
        page.GetListe().SetCurSel(i);
        // On Windows a selection made by the program sends no notification, so the one a user's
        // choice would cause is sent by hand, after the row is set.
        Commande(page, CElementBrutModeleDlg::IDC_LISTE, CBN_SELCHANGE);
    }
};

// Takes a part with an undefined element through the dialog: the model kind is chosen, the cube
// picked, OK pressed and the save question answered. The file is then read back to see that the
// choice reached the disk.
TEST_F(PagesModele, APartDefinedFromAModelIsKeptByOKAndReadBack)
{
    EcritPiece("neuve.prt", NCObjetElement::TYPE_INDEFINI, CString());
    NCScriptBoites boites;
    // Queued before the dialog runs, because the question comes up while the modal run is still
    // going on, during the OK at its end.
    boites.AjouteReponse(IDYES);
    CPieceDlg dialogue(UtilisateurCourant, "neuve.prt");
    const INT_PTR resultat = Execute(dialogue, [&] {
        ASSERT_TRUE(dialogue.HasObjet());
        Commande(dialogue, 2528, BN_CLICKED);
        CElementBrutModeleDlg* page = PageModele(dialogue);
        ASSERT_NE(page, nullptr);
        Commande(*dialogue.GetPageDefinition(), 2556, BN_CLICKED);
        ASSERT_EQ(dialogue.GetPageDefinition()->GetPageVisible(), page);
        EXPECT_TRUE(page->IsModeLocal());
        EXPECT_EQ(page->GetListe().GetCurSel(), -1) << "an element without a model selects nothing";
        Choisit(*page, "cube.stl");
        NCObjetElement* e = dialogue.GetElementCourant();
        EXPECT_EQ(e->GetType(), unsigned(NCObjetElement::TYPE_PIECE));
        EXPECT_EQ(e->GetNomFichier(), "cube.stl") << "stored relative to the models folder";
        EXPECT_EQ(Faces(*e), 12);
        EXPECT_TRUE(e->IsModifie());
        EXPECT_EQ(page->GetReperes().GetCount(), 1) << "a model without planes offers the manual frame";
        EXPECT_EQ(page->GetCouches().GetCount(), 0);
        // Sent from inside the steps: it ends the modal run, and Execute can then return the
        // dialog's result.
        Commande(dialogue, IDOK, BN_CLICKED);
    });
    EXPECT_EQ(resultat, IDOK);
    // A count of exactly one also shows that reading the cube raised no warning.
    ASSERT_EQ(boites.GetBoites().size(), 1u) << "the save question only";
    EXPECT_EQ(boites.GetBoites()[0].texte,
              CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE,
                                           MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0));

    // A new object is loaded, so the checks see what the file holds and not what the dialog's
    // element still has in memory.
    NCObjetElement lu;
    ASSERT_EQ(lu.Charge(Piece("neuve.prt")), 0);
    EXPECT_EQ(lu.GetType(), unsigned(NCObjetElement::TYPE_PIECE));
    EXPECT_EQ(lu.GetNomFichier(), "cube.stl");
    // The stored name is relative to the models folder, so the full path is given here. The cube
    // has 6 sides of 2 triangles, hence 12 facets.
    lu.ConstruireGeometrie(1, Modele("cube.stl"), false);
    EXPECT_EQ(Faces(lu), 12);
}

// Each case opens a new dialog on a part whose model is good, offers it a bad file, and expects
// one warning and an unchanged element: same name, same 12 facets, not marked as modified.
TEST_F(PagesModele, AMissingOrUnreadableModelWarnsAndKeepsTheElementOnItsModel)
{
    EcritPiece("cube.prt", NCObjetElement::TYPE_PIECE, "cube.stl");
    struct Cas {
        const char* nom;
        bool liste; // chosen in the list, else typed in other mode
        // The four arguments of GetMessage for the expected warning. An unreadable file and an
        // absent one differ in the last number, 4 against 3, so a mix-up of the two reasons fails
        // the test.
        int cle[4];
    };
    const Cas cas[] = {
        {"casse.stl", true, {3, 12, 1, 4}},
        {"casse.stl", false, {3, 12, 1, 4}},
        {"absent.stl", false, {3, 12, 1, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CPieceDlg dialogue(UtilisateurCourant, "cube.prt");
        Execute(dialogue, [&] {
            Commande(dialogue, 2528, BN_CLICKED);
            CElementBrutModeleDlg* page = PageModele(dialogue);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(dialogue.GetPageDefinition()->GetPageVisible(), page);
            NCObjetElement* e = dialogue.GetElementCourant();
            EXPECT_TRUE(page->IsModeLocal());
            CString choisi;
            page->GetListe().GetLBText(page->GetListe().GetCurSel(), choisi);
            EXPECT_EQ(choisi, "cube.stl") << "the element's model is selected";
            ASSERT_EQ(Faces(*e), 12);
            // Created once the cube is loaded and checked, so the count below covers just the
            // boxes raised by the bad choice.
            NCScriptBoites boites;
            if (c.liste) {
                Choisit(*page, c.nom);
            } else {
                Commande(*page, CElementBrutModeleDlg::IDC_AUTRE, BN_CLICKED);
                EXPECT_FALSE(page->IsModeLocal());
                CString chemin;
                page->GetDlgItemText(CElementBrutModeleDlg::IDC_CHEMIN, chemin);
                EXPECT_EQ(chemin, Modele("cube.stl")) << "other mode starts from the model's full path";
                page->SetDlgItemText(CElementBrutModeleDlg::IDC_CHEMIN, Modele(c.nom));
                // Setting the text by program moves no focus, so the notification that makes the
                // page take the typed path is sent by hand.
                Commande(*page, CElementBrutModeleDlg::IDC_CHEMIN, EN_KILLFOCUS);
            }
            ASSERT_EQ(boites.GetBoites().size(), 1u);
            const CString attendu = CatalogueMessages.GetMessage(c.cle[0], c.cle[1], c.cle[2], c.cle[3]);
            // The full path is expected in both modes, although the list shows the bare name.
            EXPECT_EQ(boites.GetBoites()[0].texte, attendu + " " + Modele(c.nom));
            EXPECT_EQ(e->GetNomFichier(), "cube.stl");
            EXPECT_EQ(Faces(*e), 12);
            EXPECT_FALSE(e->IsModifie());
            // Checked after a typed path as well: the list must point to the kept model even when
            // the bad file was not chosen there.
            page->GetListe().GetLBText(page->GetListe().GetCurSel(), choisi);
            EXPECT_EQ(choisi, "cube.stl") << "the list goes back to the model";
            Commande(dialogue, IDCANCEL, BN_CLICKED);
        });
    }
}

// A VRML model with one triangle on layer 0 and one, a group's, on layer 1.
const char* const kDeuxCouches =
    "#VRML V2.0 utf8\n"
    "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 0.01 0 0, 0 0.01 0 ] }"
    " coordIndex [ 0 1 2 ] } }\n"
    "DEF G Group { children [ Shape { geometry IndexedFaceSet { coord Coordinate"
    " { point [ 0 0 0.01, 0.02 0 0.01, 0 0.02 0.01 ] } coordIndex [ 0 1 2 ] } } ] }\n";

// Follows a model of two layers through three states: chosen with no layer, built with layer 1,
// then rebuilt in another unit. The extents are read after each build, because they show which
// triangle was built and at what scale.
TEST_F(PagesModele, ANewModelTakesNoLayerUntilApplyAndItsUnitAtTheNextRebuild)
{
    Ecrit(Modele("deux.wrl"), kDeuxCouches);
    EcritPiece("cube.prt", NCObjetElement::TYPE_PIECE, "cube.stl");
    CPieceDlg dialogue(UtilisateurCourant, "cube.prt");
    Execute(dialogue, [&] {
        Commande(dialogue, 2528, BN_CLICKED);
        CElementBrutModeleDlg* page = PageModele(dialogue);
        ASSERT_NE(page, nullptr);
        NCObjetElement* e = dialogue.GetElementCourant();
        // The part was opened on the cube, so this is a change of model on an element that already
        // has geometry.
        Choisit(*page, "deux.wrl");
        ASSERT_EQ(e->GetNomFichier(), "deux.wrl");
        CListBox& couches = page->GetCouches();
        ASSERT_EQ(couches.GetCount(), 2);
        EXPECT_EQ(couches.GetSelCount(), 0) << "a new model selects no layer";
        // With no layer selected nothing is built, although the file holds two triangles.
        EXPECT_EQ(Faces(*e), 0);
        EXPECT_EQ(page->GetReperes().GetCount(), 1);
        EXPECT_EQ(page->GetReperes().GetCurSel(), 0) << "the first frame is the reference";

        CString texte;
        // Makes sure that row 1 is layer 1, since the same number is used below as a list row and
        // as a layer.
        couches.GetText(1, texte);
        ASSERT_EQ(texte, "1");
        couches.SetSel(1, TRUE);
        // Cleared so that the IsModifie check below shows the effect of Apply and not that of
        // choosing the model.
        e->SetModifie(false);
        Commande(*page, CElementBrutModeleDlg::IDC_APPLIQUER, BN_CLICKED);
        EXPECT_TRUE(e->GetPieceSansCharger()->IsCoucheSelectionnee(1));
        EXPECT_FALSE(e->GetPieceSansCharger()->IsCoucheSelectionnee(0));
        EXPECT_EQ(Faces(*e), 1) << "the triangle of layer 1 only";
        EXPECT_TRUE(e->IsModifie());
        NCVecteur3D a, b;
        ASSERT_TRUE(e->GetExtremites(a, b, false));
        // VRML lengths are in metres, so 0.02 becomes 20 mm. The triangle of layer 0 reaches just
        // 10 mm, so this value also tells the two layers apart.
        EXPECT_NEAR(b.x, 20.0f, 1e-3f);

        // INCH->MM: stored at once, applied by the next rebuild.
        ASSERT_NE(ListeControle(*page, CElementBrutModeleDlg::IDC_UNITE), nullptr);
        ListeControle(*page, CElementBrutModeleDlg::IDC_UNITE)->SetCurSel(1);
        Commande(*page, CElementBrutModeleDlg::IDC_UNITE, CBN_SELCHANGE);
        EXPECT_EQ(e->GetPieceSansCharger()->GetEchelle(), 1);
        ASSERT_TRUE(e->GetExtremites(a, b, false));
        // Still 20: the new scale is already stored in the part, but the geometry is the one built
        // before.
        EXPECT_NEAR(b.x, 20.0f, 1e-3f);
        Commande(*page, CElementBrutModeleDlg::IDC_APPLIQUER, BN_CLICKED);
        ASSERT_TRUE(e->GetExtremites(a, b, false));
        // The rebuild multiplies the earlier size by the inch factor: 20 x 25.4 = 508.
        EXPECT_NEAR(b.x, 508.0f, 1e-2f);
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
}

// Moves the cube between reference planes that are added in memory. The file holds no planes, so a
// second reading of it could not bring them back, and the rows tried later depend on them.
TEST_F(PagesModele, AnotherReferenceFrameMovesTheGeometryWithoutReadingTheModelAgain)
{
    EcritPiece("cube.prt", NCObjetElement::TYPE_PIECE, "cube.stl");
    CPieceDlg dialogue(UtilisateurCourant, "cube.prt");
    Execute(dialogue, [&] {
        Commande(dialogue, 2528, BN_CLICKED);
        CElementBrutModeleDlg* page = PageModele(dialogue);
        ASSERT_NE(page, nullptr);
        NCObjetElement* e = dialogue.GetElementCourant();
        // Planes as a CAD model brings them: an unnamed one between two named.
        NCPiece* piece = e->GetPieceSansCharger();
        for (const auto& [nom, x] : {std::pair{"A", 0.0f}, {"", 50.0f}, {"C", 100.0f}}) {
            NCCplane* plan = piece->GetPlans().AjouteElement();
            plan->m_Nom = nom;
            plan->m_Repere = NCRepere3D(NCVecteur3D(x, 0, 0));
        }
        // The page filled its list before the planes were added, so it has to be filled again to
        // show them.
        page->RemplitListes();
        CListBox& reperes = page->GetReperes();
        ASSERT_EQ(reperes.GetCount(), 3) << "the named planes and the manual frame";
        EXPECT_EQ(reperes.GetCurSel(), 0);
        struct Cas {
            int ligne;
            // Counts the unnamed plane too, and therefore differs from the row in the list, which
            // leaves it out.
            int indice; // the part's reference index
            float xmin;
        };
        // Row 0 is already selected, so the cases begin elsewhere and come back to it last. Plane
        // C is row 1 but index 2, because the unnamed plane keeps its index without having a row.
        // The manual frame, row 2, has index 3, one past the last of the three planes.
        for (const Cas& c : {Cas{1, 2, 100.0f}, Cas{2, 3, 0.0f}, Cas{0, 0, 0.0f}}) {
            SCOPED_TRACE(c.ligne);
            // The manual frame's dialog opens on the last entry; closed unchanged here.
            if (c.ligne == 2) RepondRepereManuel(nullptr);
            reperes.SetCurSel(c.ligne);
            Commande(*page, CElementBrutModeleDlg::IDC_REPERES, LBN_SELCHANGE);
            EXPECT_EQ(piece->GetIndicePlanReference(), c.indice);
            NCVecteur3D a, b;
            ASSERT_TRUE(e->GetExtremites(a, b, false));
            // The geometry moves by the origin of the chosen plane: with C, at x = 100, the cube
            // spans 100 to 110.
            EXPECT_NEAR(a.x, c.xmin, 1e-3f);
            // The width stays at 10, so the change of frame shifts the cube without scaling it.
            EXPECT_NEAR(b.x - a.x, 10.0f, 1e-3f);
            EXPECT_EQ(Faces(*e), 12);
        }
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
}

TEST_F(PagesModele, TheManualFrameIsEditedInItsDialogAndCancelMovesNothing)
{
    EcritPiece("cube.prt", NCObjetElement::TYPE_PIECE, "cube.stl");
    CPieceDlg dialogue(UtilisateurCourant, "cube.prt");
    Execute(dialogue, [&] {
        Commande(dialogue, 2528, BN_CLICKED);
        CElementBrutModeleDlg* page = PageModele(dialogue);
        ASSERT_NE(page, nullptr);
        NCObjetElement* e = dialogue.GetElementCourant();
        CListBox& reperes = page->GetReperes();
        ASSERT_EQ(reperes.GetCount(), 1) << "only the manual frame";
        // The second turn cancels and still expects 30, not 0: Cancel keeps the frame accepted in
        // the first turn and does not go back to the original position.
        for (const auto& [origine, xmin] : {std::pair<const char*, float>{"30", 30.0f}, {nullptr, 30.0f}}) {
            SCOPED_TRACE(origine ? origine : "cancel");
            RepondRepereManuel(origine);
            // The list has a single row, so the second turn selects the same row again; the
            // notification must open the dialog even though the selection has not changed.
            reperes.SetCurSel(0);
            Commande(*page, CElementBrutModeleDlg::IDC_REPERES, LBN_SELCHANGE);
            NCVecteur3D a, b;
            ASSERT_TRUE(e->GetExtremites(a, b, false));
            EXPECT_NEAR(a.x, xmin, 1e-3f);
            EXPECT_NEAR(b.x - a.x, 10.0f, 1e-3f);
        }
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
}

// The part is saved with a full path, and the page has to recognise from it that the model is not
// in the models folder.
TEST_F(PagesModele, AModelOutsideTheModelsFolderOpensInOtherMode)
{
    const CString dehors = Dehors(8, "dehors.stl");
    Ecrit(dehors, kCube);
    EcritPiece("dehors.prt", NCObjetElement::TYPE_PIECE, dehors);
    CPieceDlg dialogue(UtilisateurCourant, "dehors.prt");
    Execute(dialogue, [&] {
        Commande(dialogue, 2528, BN_CLICKED);
        CElementBrutModeleDlg* page = PageModele(dialogue);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->IsModeLocal());
        CString chemin;
        page->GetDlgItemText(CElementBrutModeleDlg::IDC_CHEMIN, chemin);
        // The path is shown just as it was stored, without being made relative.
        EXPECT_EQ(chemin, dehors);
        // In other mode the path box takes input and the list does not, so the model can be
        // changed in one place at a time.
        EXPECT_TRUE(page->GetDlgItem(CElementBrutModeleDlg::IDC_CHEMIN)->IsWindowEnabled());
        EXPECT_FALSE(page->GetDlgItem(CElementBrutModeleDlg::IDC_LISTE)->IsWindowEnabled());
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
}

// Runs the same steps on a stock and on a fixture, whose dialogs share the CObjetDlg interface and
// the model page. The first element is turned into the cube, saved over the demo file, and read
// back from it.
TEST_F(PagesModele, StockAndFixtureElementsTakenFromAModelAreKeptByOK)
{
    struct Cas {
        const char* nom;
        // Factories instead of objects: each dialog, and each set used for reading back, is
        // created in its own turn of the loop and freed at the end of it.
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        std::function<std::unique_ptr<NCObjetSet>()> objet;
        // Command that opens the details. The stock and fixture dialogs number it differently,
        // hence a column for it.
        int details;
        // Full path of the same file that the dialog opens by its short name, needed to read it
        // back.
        CString fichier;
    };
    const Cas cas[] = {
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); },
         [] { return std::make_unique<NCBrut>(); }, 1270,
         UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, "bloc60x40.rgh")},
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); },
         [] { return std::make_unique<NCBride>(); }, 1605,
         UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRIDES, "etau_100.clp")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
        NCScriptBoites boites;
        boites.AjouteReponse(IDYES);
        const INT_PTR resultat = Execute(*dialogue, [&] {
            Commande(*dialogue, c.details, BN_CLICKED);
            // Goes to the definition page, not to the dialog; the assertion further down checks
            // that the model page is then the visible one.
            Commande(*dialogue->GetPageDefinition(), 1490, BN_CLICKED);
            CElementBrutModeleDlg* page = PageModele(*dialogue);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(dialogue->GetPageDefinition()->GetPageVisible(), page);
            Choisit(*page, "cube.stl");
            NCObjetElement* e = dialogue->GetElementCourant();
            EXPECT_EQ(e->GetNomFichier(), "cube.stl");
            EXPECT_EQ(Faces(*e), 12);
            EXPECT_EQ(dialogue->GetListe().GetItemText(0, 1),
                      CatalogueMessages.GetMessage(11, MsgModele::GROUPE, MsgModele::MODELE, 0));
            // Searched just for "10", the side of the cube, so the test does not depend on how the
            // text lays out the three sizes.
            const CString etendue = dialogue->GetListe().GetItemText(0, 2);
            EXPECT_NE(etendue.Find("10"), -1) << "the row shows the model's extent: " << etendue.c_str();
            Commande(*dialogue, IDOK, BN_CLICKED);
        });
        EXPECT_EQ(resultat, IDOK);
        std::unique_ptr<NCObjetSet> lu = c.objet();
        ASSERT_EQ(lu->Charge(c.fichier), 0);
        // Asserted because element 0 is taken next. The set may hold more elements; the first is
        // the one that was changed.
        ASSERT_GE(lu->GetNbElements(), 1u);
        NCObjetElement* e = lu->GetElement(0);
        EXPECT_EQ(e->GetType(), unsigned(NCObjetElement::TYPE_PIECE));
        EXPECT_EQ(e->GetNomFichier(), "cube.stl");
    }
}

class PagesBrut : public PagesModele {
protected:
    // The stock dialog on the demo stock, expanded, its element turned to that kind.
    template <class Page>
    void SurElement(CBrutDlg& dialogue, int bouton, const std::function<void(Page&, NCObjetElement&)>& etapes)
    {
        // The steps run inside the modal dialog, and Cancel at the end leaves without the OK that
        // would save the demo stock. An assertion that fails within etapes returns from etapes
        // alone, so Cancel is still sent and the dialog closes.
        Execute(dialogue, [&] {
            Commande(dialogue, 1270, BN_CLICKED);
            Commande(*dialogue.GetPageDefinition(), bouton, BN_CLICKED);
            // Takes the page now visible and checks its class, so a button that leads to another
            // kind fails here and not in the middle of the steps.
            auto* page = dynamic_cast<Page*>(dialogue.GetPageDefinition()->GetPageVisible());
            ASSERT_NE(page, nullptr) << "the kind's page is shown";
            etapes(*page, *dialogue.GetElementCourant());
            Commande(dialogue, IDCANCEL, BN_CLICKED);
        });
    }
    static CString Simulation(const char* nom)
    {
        return UtilisateurCourant->GetCheminComplet(REPERTOIRE_SAUVEGARDES, nom);
    }
    static CString Brut(const char* nom) { return UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, nom); }
    static bool Existe(const CString& chemin) { return std::filesystem::exists(CheminHote(chemin.c_str()).c_str()); }
    // A profile editor beside the programs: it writes its arguments, one a line, beside
    // itself and ends with that code.
    static void EcritEditeur(int code)
    {
        const std::filesystem::path dossier = CheminHote(GetRepertoireLogiciels().c_str()).c_str();
        std::filesystem::create_directories(dossier);
        const std::filesystem::path editeur = dossier / "Kalvex8";
        // The quoted "$@" keeps each argument whole, and printf repeats its format for each one,
        // so an argument with a blank still takes one line. The path built from $0 puts
        // arguments.txt beside the script whatever the working directory is.
        std::ofstream(editeur) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\nexit "
                               << code << "\n";
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        std::filesystem::permissions(editeur, std::filesystem::perms::owner_all);
    }
    static std::vector<std::string> ArgumentsEditeur()
    {
        // If the file cannot be opened the loop reads nothing, so an editor that left no file
        // shows up as an empty list against the expected arguments.
        std::ifstream f(
            (std::filesystem::path(CheminHote(GetRepertoireLogiciels().c_str()).c_str()) / "arguments.txt"));
        std::vector<std::string> lignes;
        for (std::string l; std::getline(f, l);) lignes.push_back(l);
        return lignes;
    }
};

TEST_F(PagesBrut, ASavedSimulationIsTakenFromItsFolderOnce)
{
    // An output stream creates no folders, so the sub-folder has to exist before the file is
    // written. Both are in place before the dialog opens and the page lists the folder.
    std::filesystem::create_directories(CheminHote(Simulation("lot2").c_str()).c_str());
    Ecrit(Simulation("lot2\\reste.stl"), kCube);
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    SurElement<CElementBrutSimuDlg>(dialogue, 1491, [&](CElementBrutSimuDlg& page, NCObjetElement& e) {
        EXPECT_EQ(e.GetType(), unsigned(NCObjetElement::TYPE_RESULTAT));
        const int i = page.GetListe().FindStringExact(-1, "lot2\\reste.stl");
        ASSERT_GE(i, 0) << "a file of a sub-folder is listed with its sub-folder";
        page.GetListe().SetCurSel(i);
        Commande(page, CElementBrutSimuDlg::IDC_LISTE, CBN_SELCHANGE);
        EXPECT_EQ(e.GetNomFichier(), "lot2\\reste.stl");
        EXPECT_EQ(Faces(e), 12);
        EXPECT_TRUE(e.IsModifie());
        // The file in use is not taken again.
        e.SetModifie(false);
        // The argument is a full path while the element holds the relative name, so the page has
        // to see that both mean the same file.
        EXPECT_EQ(page.ChargeSimulation(Simulation("lot2\\reste.stl")), 0);
        EXPECT_FALSE(e.IsModifie());
        // A file that is not there warns and changes nothing.
        NCScriptBoites boites;
        // The result is 0 here as well as for the file already in use, so it does not tell the two
        // apart; the warning does.
        EXPECT_EQ(page.ChargeSimulation(Simulation("absent.stl")), 0);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_EQ(boites.GetBoites()[0].texte,
                  CatalogueMessages.GetMessage(3, MsgSimulationImpossible::GROUPE,
                                               MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                               MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER) +
                      " " + Simulation("absent.stl"));
        EXPECT_EQ(e.GetNomFichier(), "lot2\\reste.stl");
        // Shown again, the element's file is found in the list.
        page.GetListe().SetCurSel(-1);
        // The selection was cleared just before, so finding row i again shows that the refresh
        // works from the element's file name.
        page.Rafraichit();
        EXPECT_TRUE(page.IsModeLocal());
        EXPECT_EQ(page.GetListe().GetCurSel(), i);
    });
}

// A file outside the folder has no name relative to it, so the element must hold the full path,
// and the page must find its mode again from that path alone.
TEST_F(PagesBrut, ASavedSimulationOutsideItsFolderIsKeptByItsFullPath)
{
    const CString dehors = Dehors(12, "dehors.stl");
    Ecrit(dehors, kCube);
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    SurElement<CElementBrutSimuDlg>(dialogue, 1491, [&](CElementBrutSimuDlg& page, NCObjetElement& e) {
        EXPECT_EQ(page.GetListe().GetCount(), 0) << "an empty simulations folder lists nothing";
        Commande(page, CElementBrutSimuDlg::IDC_AUTRE, BN_CLICKED);
        EXPECT_FALSE(page.IsModeLocal());
        EXPECT_TRUE(page.GetDlgItem(CElementBrutSimuDlg::IDC_CHEMIN)->IsWindowEnabled());
        page.SetDlgItemText(CElementBrutSimuDlg::IDC_CHEMIN, dehors);
        Commande(page, CElementBrutSimuDlg::IDC_CHEMIN, EN_KILLFOCUS);
        EXPECT_EQ(e.GetNomFichier(), dehors);
        EXPECT_EQ(Faces(e), 12);
        // Emptied without a loss-of-focus notification, so the page is not told to take the empty
        // text; the path seen after the refresh must then come from the element.
        page.SetDlgItemText(CElementBrutSimuDlg::IDC_CHEMIN, "");
        page.Rafraichit();
        EXPECT_FALSE(page.IsModeLocal());
        CString chemin;
        page.GetDlgItemText(CElementBrutSimuDlg::IDC_CHEMIN, chemin);
        EXPECT_EQ(chemin, dehors);
    });
}

// No editor is written for this test, so the launch fails. The profile file and its name in the
// element are expected all the same, since they are prepared for the editor and not undone by the
// failure.
TEST_F(PagesBrut, WithoutAProfileEditorTheLaunchWarnsWithItsCommandLine)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    SurElement<CElementBrutKalvexDlg>(dialogue, 1493, [&](CElementBrutKalvexDlg& page, NCObjetElement& e) {
        NCScriptBoites boites;
        Commande(page, CElementBrutKalvexDlg::IDC_LANCER, BN_CLICKED);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        // The program and its three arguments, the profile's full path, the user name and REV,
        // each stand in quotes, so a blank in one of them does not split it.
        const CString ligne = "\"" + CElementBrutKalvexDlg::GetProgrammeEditeur() + "\" \"" + Brut("new.ncp") +
                              "\" \"" + UtilisateurCourant->GetNom() + "\" \"REV\"";
        EXPECT_EQ(boites.GetBoites()[0].texte,
                  CatalogueMessages.GetMessage(3, MsgSimulationImpossible::GROUPE,
                                               MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                               MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME) +
                      " " + ligne);
        EXPECT_TRUE(Existe(Brut("new.ncp"))) << "an empty profile is written for the editor";
        EXPECT_EQ(e.GetNomProfil(), "new.ncp");
    });
}

TEST_F(PagesBrut, TheProfileEditorGetsItsArgumentsAndANormalEndReloadsTheProfile)
{
    // The blank matters: if the name were split, the editor would record four lines instead of
    // three.
    UtilisateurCourant->SetNom("Jean Dupont");
    struct Cas {
        int code;
        bool recharge;
    };
    for (const Cas c : {Cas{0, true}, Cas{3, false}}) {
        SCOPED_TRACE(c.code);
        EcritEditeur(c.code);
        CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
        SurElement<CElementBrutKalvexDlg>(dialogue, 1493, [&](CElementBrutKalvexDlg& page, NCObjetElement& e) {
            NCScriptBoites boites;
            // The lines below read the editor's output and the reloaded name, so they rely on the
            // editor having ended when this command returns.
            Commande(page, CElementBrutKalvexDlg::IDC_LANCER, BN_CLICKED);
            EXPECT_TRUE(boites.GetBoites().empty());
            const std::vector<std::string> attendus = {Brut("new.ncp").c_str(), "Jean Dupont", "REV"};
            EXPECT_EQ(ArgumentsEditeur(), attendus) << "the user name with its blank is one argument";
            CString nom;
            page.GetDlgItemText(CElementBrutKalvexDlg::IDC_NOM, nom);
            // With exit code 3 the name box stays empty although the element already has its
            // profile name, so the box is the sign of a reload.
            EXPECT_EQ(nom, c.recharge ? "new.ncp" : "") << "only a normal end reloads";
            EXPECT_EQ(e.GetNomProfil(), "new.ncp");
        });
    }
}

// Turns one saved profile about Z and then about X, and follows its length of 40 from one axis to
// the other in the extents. The stock case types the name and the fixture case browses for the
// file.
TEST_F(PagesBrut, AProfileOfTheObjectsFolderIsTurnedAboutTheChosenAxis)
{
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        int details;
        // Folder number passed to GetCheminComplet. The profile is saved there, and its bare name
        // must lead back to the same place.
        int dossier;
        bool parcourt; // chosen by the browse dialog, else typed
    };
    const Cas cas[] = {
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); }, 1270, 5, false},
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); }, 1605, 4, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NCProfilEvolue profil;
        // The corners of a rectangle 20 by 40. When it is turned, x is the distance from the axis
        // and y runs along it, which is why 40 is expected on the chosen axis and not 20.
        for (const auto& [x, y] : {std::pair{0, 0}, {20, 0}, {20, 40}, {0, 40}}) profil.AjoutePoint(x, y, 1);
        const CString chemin = UtilisateurCourant->GetCheminComplet(c.dossier, "anneau.ncp");
        // Saved before the dialog opens, so the page finds an existing profile under that name and
        // does not have to start a new one.
        ASSERT_EQ(profil.SauveSous(chemin), 0);
        std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
        Execute(*dialogue, [&] {
            Commande(*dialogue, c.details, BN_CLICKED);
            Commande(*dialogue->GetPageDefinition(), 1493, BN_CLICKED);
            auto* page = dynamic_cast<CElementBrutKalvexDlg*>(dialogue->GetPageDefinition()->GetPageVisible());
            ASSERT_NE(page, nullptr);
            NCObjetElement* e = dialogue->GetElementCourant();
            if (c.parcourt) {
                NCScriptBoites boites;
                // Queues the answer of the file dialog before the browse command opens it.
                boites.AjouteFichier(chemin);
                Commande(*page, CElementBrutKalvexDlg::IDC_PARCOURIR, BN_CLICKED);
            } else {
                page->SetDlgItemText(CElementBrutKalvexDlg::IDC_NOM, "anneau.ncp");
                Commande(*page, CElementBrutKalvexDlg::IDC_NOM, EN_KILLFOCUS);
            }
            // Both ways must end in the bare name, although the browse dialog hands over a full
            // path.
            EXPECT_EQ(e->GetNomProfil(), "anneau.ncp") << "kept relative to the object's folder";
            ASSERT_GT(Faces(*e), 0) << "the element reads the profile from that folder";
            NCVecteur3D a, b;
            ASSERT_TRUE(e->GetExtremites(a, b, false));
            CComboBox* axe = ListeControle(*page, CElementBrutKalvexDlg::IDC_AXE);
            // The rows follow the axis numbers of the element: 2 is Z, and row 0, chosen below, is
            // read back from GetAxeProfil as 0 for X.
            EXPECT_EQ(axe->GetCurSel(), 2) << "the list shows the element's axis, Z";
            EXPECT_NEAR(b.z, 40.0f, 1e-3f) << "turned about Z";
            axe->SetCurSel(0);
            Commande(*page, CElementBrutKalvexDlg::IDC_AXE, CBN_SELCHANGE);
            EXPECT_EQ(e->GetAxeProfil(), 0u);
            // The extents are copies from before the change of axis, so they are read again.
            ASSERT_TRUE(e->GetExtremites(a, b, false));
            EXPECT_NEAR(b.x, 40.0f, 1e-3f) << "then about X";
            Commande(*dialogue, IDCANCEL, BN_CLICKED);
        });
    }
}

// Types names that do not exist yet. One inside the folder creates a profile without a question;
// one that leads out of it gets a warning and writes nothing.
TEST_F(PagesBrut, ANewProfileIsWrittenOnlyInsideTheObjectsFolder)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    SurElement<CElementBrutKalvexDlg>(dialogue, 1493, [&](CElementBrutKalvexDlg& page, NCObjetElement& e) {
        struct Cas {
            const char* nom;
            bool ecrit;
        };
        // The second name enters lot, then climbs two levels and so ends above the objects folder.
        // It shows that looking for ".." at the start of the name alone would not be enough.
        for (const Cas& c :
             {Cas{"..\\dehors.ncp", false}, Cas{"lot\\..\\..\\dehors.ncp", false}, Cas{"neuf.ncp", true}}) {
            SCOPED_TRACE(c.nom);
            // Noted before the attempt, because a refused name must leave the element with the
            // profile it had.
            const CString avant = e.GetNomProfil();
            NCScriptBoites boites;
            page.SetDlgItemText(CElementBrutKalvexDlg::IDC_NOM, c.nom);
            Commande(page, CElementBrutKalvexDlg::IDC_NOM, EN_KILLFOCUS);
            EXPECT_EQ(Existe(Brut(c.nom)), c.ecrit);
            if (c.ecrit) {
                EXPECT_TRUE(boites.GetBoites().empty());
                EXPECT_EQ(e.GetNomProfil(), c.nom);
                continue;
            }
            ASSERT_EQ(boites.GetBoites().size(), 1u);
            EXPECT_EQ(boites.GetBoites()[0].texte,
                      CatalogueMessages.GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0));
            EXPECT_EQ(e.GetNomProfil(), avant) << "the element keeps its profile";
        }
    });
}

TEST_F(PagesBrut, TheProfileToleranceIsKeptWithinItsBounds)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    SurElement<CElementBrutKalvexDlg>(dialogue, 1493, [&](CElementBrutKalvexDlg& page, NCObjetElement& e) {
        struct Cas {
            const char* tape;
            float attendu;
        };
        // 50 is above the range and comes down to 10, 0 is below it and goes up to 0.001, and 0.3
        // lies between them and stays as typed.
        for (const Cas& c : {Cas{"50", 10.0f}, Cas{"0", 0.001f}, Cas{"0.3", 0.3f}}) {
            SCOPED_TRACE(c.tape);
            page.SetDlgItemText(CElementBrutKalvexDlg::IDC_TOL, c.tape);
            Commande(page, CElementBrutKalvexDlg::IDC_TOL, EN_KILLFOCUS);
            // The edit box and the part are both checked, as the corrected value has to be shown
            // to the user as well as used.
            EXPECT_NEAR(page.GetEditTolerance().GetValeur(), c.attendu, 1e-6f);
            EXPECT_NEAR(e.GetPieceSansCharger()->GetTolerance(), c.attendu, 1e-6f);
        }
        // The part's own tolerance again rebuilds nothing.
        e.SetModifie(false);
        // The box still holds 0.3 from the last case, so the notification hands over the value
        // that the part already has.
        Commande(page, CElementBrutKalvexDlg::IDC_TOL, EN_KILLFOCUS);
        EXPECT_FALSE(e.IsModifie());
    });
}

} // namespace
