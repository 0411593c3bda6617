// The builder as a program: the hand-off of the user, the import of older machines, the
// tree's cut and paste, the special positions, cycle times and collision pairs saved and
// read back, and the machine taken by the simulator's machine dialog.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/panels/CPositionSpecialeDlg.h"
#include "apps/Travex/properties/CMachineDlgCollision.h"
#include "apps/Travex/properties/CMachineDlgFrames.h"
#include "apps/Travex/properties/CMachineDlgTemps.h"
#include "apps/Travex/properties/CProprieteMachineDlg.h"
#include "apps/Travex/tests/Construction.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "core/geometry/NCBoite3D.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/imports/tests/DescriptionsEssai.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCMachinePosition.h"
#include "machine/state/NCPointMesure.h"
#include "machine/state/PiquageEtat.h"
#include "machine/state/RequetesEtat.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CTabCtrl.h"
#include "services/users/CPassationUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/machine/CPositionAxeInitDlg.h"

using namespace travex;

namespace {

// The simulator's side of a hand-off: a record of the user, its token on a descriptor named
// by the variable, as the program inherits it.
void TransmetUtilisateur(const char* nom, CPassationUtilisateur& passation)
{
    const std::string jeton = passation.Prepare(nom);
    ASSERT_FALSE(jeton.empty());
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ASSERT_EQ(::write(tube[1], jeton.data(), jeton.size()), ssize_t(jeton.size()));
    ::close(tube[1]);
    ::setenv(CPassationUtilisateur::kVariable, std::to_string(tube[0]).c_str(), 1);
}

} // namespace

class PassationTravex : public Constructeur {
protected:
    DossierTemporaire m_passations;
    ReglageEnvironnement m_dossierPassations{"ORVANIX_PASSATIONS", m_passations.Hote("p").c_str()};
    ReglageEnvironnement m_variable{CPassationUtilisateur::kVariable, nullptr};
};

TEST_F(PassationTravex, TheUserHandedOverByTheSimulatorIsTakenWithoutTheLogin)
{
    CPassationUtilisateur passation;
    ASSERT_NO_FATAL_FAILURE(TransmetUtilisateur("demo", passation));
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin"), "demo"}));
    EXPECT_FALSE(m_bLogin);
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(UtilisateurCourant->GetNom(), CString("demo"));
    ASSERT_NE(m_document->GetMachine(), nullptr);
    EXPECT_EQ(m_document->GetNom(), CString("fraiseuse3"));
}

TEST_F(PassationTravex, AMachineWhoseNameHasAccentsOpensFromThePathTheSimulatorHandsOn)
{
    namespace fs = std::filesystem;
    // The simulator's machine dialog names the machine in the stored form (Windows-1252).
    fs::copy(Hote("data/users/demo/Machines/fraiseuse3"), Hote("data/users/demo/Machines/fra\xC3\xAFseuse 3"),
             fs::copy_options::recursive);
    CPassationUtilisateur passation;
    ASSERT_NO_FATAL_FAILURE(TransmetUtilisateur("demo", passation));
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fra\xC3\xAFseuse 3/control.kin"), "demo"}));
    ASSERT_NE(m_document->GetMachine(), nullptr);
    EXPECT_EQ(m_document->GetNom(), CString("fra\xEFseuse 3"));
}

TEST_F(PassationTravex, AUserNamedWithoutAHandOffOrWithAnotherNameGoesThroughTheLogin)
{
    CPassationUtilisateur passation;
    ASSERT_NO_FATAL_FAILURE(TransmetUtilisateur("autre", passation));
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin"), "demo"}));
    EXPECT_TRUE(m_bLogin) << "a hand-off of another user does not serve";
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(UtilisateurCourant->GetNom(), CString("demo"));
    ASSERT_NE(m_document->GetMachine(), nullptr);
}

TEST_F(ConstructionTravex, AnOlderMachineAndANeutralDescriptionAreImportedIntoMachineFolders)
{
    ASSERT_NO_FATAL_FAILURE(Demarre());
    // An older machine file: its kinematics folder lies below the file's folder.
    essai::EcritModelesCinqAxes(m_dossier, "anciens/donnees/kin5");
    m_dossier.Ecrit("anciens/donnees/kin5/data", essai::CinqAxes());
    m_dossier.Ecrit("anciens/m5.mac", "[[MACHINE ORVANIX]]\n\n[General]\nType = 0\nCinematique = kin5\n\n[Courses]\n"
                                      "Course min = -500;-400;-300;-90;-720;\nCourse max = 500;400;300;30;720;\n");
    m_boites.AjouteFichier(Windows("anciens/m5.mac").c_str());
    Commande(ID_IMPORTE_MACHINE_OVN6);
    EXPECT_TRUE(m_boites.GetBoites().empty()) << m_boites.GetBoites()[0].texte.c_str();
    ASSERT_NE(m_document->GetMachine(), nullptr);
    EXPECT_EQ(m_document->GetNom(), CString("kin5"));
    ASSERT_NO_FATAL_FAILURE(essai::VerifieCinqAxesStructure(*m_document->GetMachine(), "kin5"));
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(Windows("data/users/demo/Machines/kin5/control.kin")), 0);
    EXPECT_EQ(relue.GetNbEntites(), 9);

    // A neutral description: the machine is named in the name dialog.
    essai::EcritModelesCinqAxes(m_dossier, "neutre");
    m_dossier.Ecrit("neutre/cinq.txt", essai::CinqAxes());
    m_boites.AjouteFichier(Windows("neutre/cinq.txt").c_str());
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "cinq_axes");
        CliqueControle(d, IDOK);
    });
    Commande(ID_IMPORTE_MACHINE_OVN6);
    EXPECT_TRUE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_document->GetNom(), CString("cinq_axes"));
    ASSERT_EQ(relue.ChargeMachine(Windows("data/users/demo/Machines/cinq_axes/control.kin")), 0);
    EXPECT_EQ(relue.GetNbEntites(), 9);
    NCMachineEntite* b = nullptr;
    for (UINT i = 0; i < relue.GetCinematique().GetNombre(); ++i)
        if (relue.GetCinematique().GetEntiteIndice(i)->GetNom() == "b") b = relue.GetCinematique().GetEntiteIndice(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetRegistre(), 4);
}

// The five-axis sample's B carries two mounted heads, tete_longue the active one: tete_courte
// and its tools are pale and a click on its label selects nothing; its box (empty, where the
// active mounting's is ticked) makes it the active mounting, its tools with it, and its label
// then selects it.
TEST_F(ConstructionTravex, AnInactiveMountedHeadIsMadeActiveByItsBoxAndThenSelected)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachineTree& arbre = *m_document->GetArbre();
    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    ASSERT_NE(vue, nullptr);
    NCMachineEntite* courte = Entite("tete_courte");
    NCMachineEntite* longue = Entite("tete_longue");
    ASSERT_TRUE(courte && longue && Entite("tete"));
    ASSERT_TRUE(longue->IsMontageActif());
    HTREEITEM itemCourte = arbre.ChercheItem(courte), itemLongue = arbre.ChercheItem(longue);
    ASSERT_TRUE(itemCourte && itemLongue);
    const auto clique = [&](HTREEITEM item, bool boite) {
        arbre.EnsureVisible(item);
        CRect r;
        ASSERT_TRUE(arbre.GetItemRect(item, &r, FALSE));
        const QPoint p(boite ? r.left + 2 + NCMachineTree::LARGEUR_ETAT / 2 : r.left + 60, r.CenterPoint().y);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, p);
        Attend(10);
    };
    // The dark pixels of the room left of the item's image: its box's frame, or nothing.
    const auto boite = [&](HTREEITEM item) {
        arbre.EnsureVisible(item);
        Attend(10);
        CRect r;
        if (!arbre.GetItemRect(item, &r, FALSE)) return -1;
        const QImage image = vue->viewport()->grab().toImage();
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.left + NCMachineTree::LARGEUR_ETAT + 4; ++x) n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(boite(itemCourte), 20) << "no box for the inactive mounting";
    EXPECT_GT(boite(itemLongue), boite(itemCourte)) << "the active mounting's box is not ticked";
    EXPECT_EQ(boite(arbre.ChercheItem(Entite("tete"))), 0) << "a head that is no mounting has a box";

    EXPECT_TRUE(arbre.IsInactif(itemCourte));
    EXPECT_TRUE(arbre.IsInactif(arbre.GetChildItem(itemCourte))) << "its tools";
    clique(itemCourte, false);
    EXPECT_EQ(arbre.GetEntiteSelectionnee(), nullptr);
    EXPECT_FALSE(m_document->IsModified());

    clique(itemCourte, true);
    EXPECT_TRUE(courte->IsMontageActif());
    EXPECT_FALSE(longue->IsMontageActif());
    EXPECT_FALSE(arbre.IsInactif(itemCourte));
    EXPECT_FALSE(arbre.IsInactif(arbre.GetChildItem(itemCourte))) << "its tools";
    EXPECT_TRUE(arbre.IsInactif(itemLongue));
    EXPECT_TRUE(arbre.IsInactif(arbre.GetChildItem(itemLongue))) << "the other head's tools";
    EXPECT_TRUE(m_document->IsModified());
    clique(itemCourte, false);
    EXPECT_EQ(arbre.GetEntiteSelectionnee(), courte);
    clique(itemLongue, false);
    EXPECT_EQ(arbre.GetEntiteSelectionnee(), nullptr);
}

// fraiseuse5's deep labels ("tete_courte : no register" four levels down, behind a mounting
// box) show whole: the width the builder asks for the tree holds each label shown after its
// indent and picture, measured in the tree's font, and the pane it gets fits the rows as Qt
// lays them out.
TEST_F(ConstructionTravex, TheTreePaneShowsEveryLabelOfADeepMachineWhole)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachineTree& arbre = *m_document->GetArbre();
    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    ASSERT_NE(vue, nullptr);
    int largeur = 0, hauteur = 0;
    arbre.CalculeTaille(largeur, hauteur);
    CClientDC dc(&arbre);
    const int image = vue->iconSize().width();
    int lignes = 0;
    for (HTREEITEM item = arbre.GetRootItem(); item; item = arbre.GetNextVisibleItem(item), ++lignes) {
        int niveaux = vue->rootIsDecorated() ? 1 : 0;
        for (HTREEITEM p = arbre.GetParentItem(item); p; p = arbre.GetParentItem(p)) ++niveaux;
        const CString texte = arbre.GetItemText(item);
        EXPECT_GE(largeur, int(arbre.GetIndent()) * niveaux + image + dc.GetTextExtent(texte).cx) << texte.c_str();
    }
    EXPECT_GT(lignes, 10);
    const QAbstractItemView& lignesQt = *vue;
    EXPECT_GE(hauteur, lignes * lignesQt.sizeHintForRow(0));

    // The pane as the frame sized it: every label's box within the rows, Qt's own measure of
    // them too.
    Attend(20);
    const int visibles = vue->viewport()->width();
    EXPECT_GE(visibles, lignesQt.sizeHintForColumn(0));
    for (HTREEITEM item = arbre.GetRootItem(); item; item = arbre.GetNextVisibleItem(item)) {
        CRect r;
        ASSERT_TRUE(arbre.GetItemRect(item, &r, TRUE));
        EXPECT_LE(r.right, visibles) << arbre.GetItemText(item).c_str();
    }
    Capture("arbre-fraiseuse5");
}

TEST_F(ConstructionTravex, ASubtreeCutFromTheTreeIsPastedUnderAnotherEntity)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachineTree& arbre = *m_document->GetArbre();
    NCMachineEntite* z = Entite("Z");
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(Entite("broche")->GetParent(), z);
    const int entites = m_document->GetMachine()->GetNbEntites();
    ASSERT_NO_FATAL_FAILURE(MenuArbre(arbre, z, m_boites, ID_ENTITE_COUPER));
    EXPECT_EQ(z->GetParent(), Entite("bati")) << "cutting moves nothing yet";
    ASSERT_NO_FATAL_FAILURE(MenuArbre(arbre, Entite("Y"), m_boites, ID_ENTITE_COLLER));
    EXPECT_EQ(Entite("Z")->GetParent(), Entite("Y"));
    EXPECT_EQ(Entite("broche")->GetParent(), Entite("Z")) << "the branch moves with its root";
    EXPECT_EQ(m_document->GetMachine()->GetNbEntites(), entites);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(arbre.GetParentItem(arbre.ChercheItem(Entite("Z"))), arbre.ChercheItem(Entite("Y")));

    // Saved and read back, Z hangs from Y.
    Commande(ID_FILE_SAVE);
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_document->GetCheminKin()), 0);
    NCMachineEntite *zLu = nullptr, *yLu = nullptr;
    for (UINT i = 0; i < relue.GetCinematique().GetNombre(); ++i) {
        NCMachineEntite* e = relue.GetCinematique().GetEntiteIndice(i);
        if (e->GetNom() == "Z") zLu = e;
        if (e->GetNom() == "Y") yLu = e;
    }
    ASSERT_TRUE(zLu && yLu);
    EXPECT_EQ(zLu->GetParentId(), yLu->GetId());
}

TEST_F(ConstructionTravex, CancelAtTheSaveQuestionOrAFailedSaveKeepsTheChangedMachine)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    ASSERT_NO_FATAL_FAILURE(MenuArbre(*m_document->GetArbre(), Entite("Z"), m_boites, ID_ENTITE_COUPER));
    ASSERT_NO_FATAL_FAILURE(MenuArbre(*m_document->GetArbre(), Entite("Y"), m_boites, ID_ENTITE_COLLER));
    ASSERT_TRUE(m_document->IsModified());
    const auto garde = [&](const char* quoi) {
        SCOPED_TRACE(quoi);
        ASSERT_NE(m_document->GetMachine(), nullptr);
        EXPECT_EQ(m_document->GetNom(), CString("fraiseuse3"));
        EXPECT_TRUE(m_document->IsModified());
        ASSERT_NE(Entite("Z"), nullptr);
        EXPECT_EQ(Entite("Z")->GetParent(), Entite("Y"));
    };
    // Every command that closes the machine first: Cancel ends it there.
    for (const UINT commande : {UINT(ID_FILE_NEW), UINT(ID_NOUVELLE_MACHINE_PARALLELE), UINT(ID_IMPORTE_MACHINE_OVN6),
                                UINT(ID_FILE_OPEN), UINT(ID_FILE_CLOSE)}) {
        bool nomDemande = false;
        QPointer<QTimer> nom = QuandVisible<CNomMachineDlg>([&](CNomMachineDlg& d) {
            nomDemande = true;
            CliqueControle(d, IDCANCEL);
        });
        const size_t boites = m_boites.GetBoites().size();
        m_boites.AjouteReponse(IDCANCEL);
        if (commande == ID_FILE_OPEN)
            m_boites.AjouteFichier(Windows("data/users/demo/Machines/fraiseuse5/control.kin"));
        Commande(commande);
        if (nom) delete nom.data();
        EXPECT_FALSE(nomDemande) << "no name is asked after Cancel";
        EXPECT_EQ(m_boites.GetBoites().size(), boites + 1) << "the save question, and nothing after it";
        ASSERT_NO_FATAL_FAILURE(garde(std::to_string(commande).c_str()));
    }

    // A save that cannot write (a folder stands at the machine file's name) is said, and Yes
    // at the question then closes nothing.
    std::filesystem::remove(Hote("data/users/demo/Machines/fraiseuse3/control.kin"));
    std::filesystem::create_directory(Hote("data/users/demo/Machines/fraiseuse3/control.kin"));
    const CString echec = GetMessage(3, MsgErreursMachine::GROUPE, MsgErreursMachine::FICHIER_NON_ECRIT, 0);
    const size_t boites = m_boites.GetBoites().size();
    Commande(ID_FILE_SAVE);
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 1);
    const CString pourquoi = echec + " " + m_document->GetCheminKin() + " (" + std::strerror(EISDIR) + ")";
    EXPECT_EQ(m_boites.GetBoites().back().texte, pourquoi);
    ASSERT_NO_FATAL_FAILURE(garde("save"));
    m_boites.AjouteReponse(IDYES);
    Commande(ID_FILE_CLOSE);
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 3) << "the question, then the failed save";
    EXPECT_EQ(m_boites.GetBoites().back().texte, pourquoi);
    ASSERT_NO_FATAL_FAILURE(garde("close"));
    // Save as into a name whose folder cannot be made is said too.
    std::ofstream(Hote("data/users/demo/Machines/pris")) << "a file";
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "pris");
        CliqueControle(d, IDOK);
    });
    Commande(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 4);
    EXPECT_EQ(m_boites.GetBoites().back().texte.Left(echec.GetLength()), echec);
    // And so is a new machine of that name (it made nothing, and said nothing, once).
    m_boites.AjouteReponse(IDNO);
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "pris");
        CliqueControle(d, IDOK);
    });
    Commande(ID_FILE_NEW);
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 6) << "the save question, then the failure";
    const CString texte = m_boites.GetBoites().back().texte;
    EXPECT_EQ(texte.Left(echec.GetLength()), echec);
    EXPECT_EQ(texte.Right(16), CString("pris\\control.kin"));
    EXPECT_EQ(m_document->GetMachine(), nullptr);
}

TEST_F(ConstructionTravex, NoAtTheReplaceQuestionAndSaveAsUnderItsOwnNameKeepTheMachinesFiles)
{
    namespace fs = std::filesystem;
    ASSERT_NO_FATAL_FAILURE(Demarre());
    const std::string dossier = Hote("data/users/demo/Machines/fraiseuse3");
    const std::string avant = LitFichier(dossier + "/control.kin");
    // New on the name of a machine there: No keeps its folder, and its machine with it.
    m_boites.AjouteReponse(IDNO);
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "fraiseuse3");
        CliqueControle(d, IDOK);
    });
    Commande(ID_FILE_NEW);
    ASSERT_EQ(m_boites.GetBoites().size(), 1u) << "the folder exists: replace it?";
    EXPECT_EQ(LitFichier(dossier + "/control.kin"), avant);

    // Save as under the machine's own name saves it in place, its other files beside it.
    ASSERT_TRUE(m_document->OuvreMachine(Windows("data/users/demo/Machines/fraiseuse3/control.kin"), true));
    std::ofstream(dossier + "/modele.stl") << "solid m\nendsolid m\n";
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "fraiseuse3");
        CliqueControle(d, IDOK);
    });
    Commande(ID_FILE_SAVE_AS);
    EXPECT_TRUE(fs::exists(dossier + "/modele.stl"));
    for (const auto& f : fs::directory_iterator(Hote("data/users/demo/Machines")))
        EXPECT_EQ(f.path().filename().string().find("fraiseuse3_old"), std::string::npos) << "nothing moved aside";
    NCMachine relue;
    EXPECT_EQ(relue.ChargeMachine(Windows("data/users/demo/Machines/fraiseuse3/control.kin")), 0);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(ConstructionTravex, SpecialPositionsCycleTimesAndCollisionPairsAreSavedAndReadBackByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    const UINT positions = machine->GetPositionsSpeciales().GetNombre();

    // A special position named and placed in the grid.
    Commande(ID_POSITIONS_SPECIALES);
    CPositionSpecialeDlg* speciales = m_document->GetPanneauPositionSpeciale();
    ASSERT_TRUE(speciales && speciales->IsWindowVisible());
    CliqueControle(*speciales, CPositionSpecialeDlg::IDC_NOUVEAU);
    const int ligne = speciales->GetGrille().GetItemCount() - 1;
    ASSERT_EQ(ligne, int(positions));
    EXPECT_TRUE(TapeCellule(speciales->GetGrille(), ligne, 0, "chargement"));
    EXPECT_TRUE(TapeCellule(speciales->GetGrille(), ligne, 1, "125.5"));
    // The new position is the opposite of the machine's zero; its zeros, and a typed "-0", are
    // saved as zeros.
    EXPECT_TRUE(TapeCellule(speciales->GetGrille(), ligne, 2, "-0"));
    CliqueControle(*speciales, IDOK);
    ASSERT_EQ(machine->GetPositionsSpeciales().GetNombre(), positions + 1);
    EXPECT_EQ(machine->GetPositionsSpeciales().Element(positions)->GetNom(), CString("chargement"));

    // Cycle times and a collision pair on the machine sheet.
    ASSERT_FALSE(machine->GetTemps().m_bUseAcceleration);
    QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
        auto* barre = qobject_cast<QTabBar*>(feuille.GetTabControl()->GetWidget());
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(1).center());
        CMachineDlgTemps& temps = feuille.GetPageTemps();
        Saisit(temps, CMachineDlgTemps::IDC_BLOC, "0.25");
        Saisit(temps, CMachineDlgTemps::IDC_BLOC + 1, "6.5");
        EXPECT_TRUE(TapeCellule(temps.GetGrille(), 0, 1, "12000"));
        // The acceleration box, clicked: the machine uses accelerations.
        CliqueControle(temps, CMachineDlgTemps::IDC_ACCELERATION);
        EXPECT_EQ(temps.IsDlgButtonChecked(CMachineDlgTemps::IDC_ACCELERATION), BST_CHECKED);
        EXPECT_TRUE(machine->GetTemps().m_bUseAcceleration);

        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(0).center());
        CMachineDlgCollision& collisions = feuille.GetPageCollision();
        const int z = LigneListe(collisions.GetGauche(), "Z");
        ASSERT_GE(z, 0);
        CliqueListe(collisions.GetGauche(), z);
        const int table = LigneListe(collisions.GetDroite(), "table");
        ASSERT_GE(table, 0);
        const bool avant = collisions.GetDroite().GetSel(table) > 0;
        CliqueListe(collisions.GetDroite(), table, Qt::ControlModifier);
        EXPECT_NE(collisions.GetDroite().GetSel(table) > 0, avant) << "the pair toggles";
        Clique(&feuille.GetBoutonOk());
    });
    Commande(ID_PROPRIETES_MACHINE);
    EXPECT_FLOAT_EQ(machine->GetTemps().m_fBloc, 0.25f);
    EXPECT_FLOAT_EQ(machine->GetTemps().m_fChgTool, 6.5f);
    EXPECT_TRUE(m_document->IsModified());
    Commande(ID_FILE_SAVE);
    const std::string chemin = Hote("data/users/demo/Machines/fraiseuse3/control.kin");
    const std::string sauve = LitFichier(chemin);
    EXPECT_NE(sauve.find("nom = chargement"), std::string::npos);
    EXPECT_NE(sauve.find("bloc = 0.250000"), std::string::npos);
    EXPECT_NE(sauve.find("chg_tool = 6.500000"), std::string::npos);
    EXPECT_NE(sauve.find("use_acceleration = 1"), std::string::npos);
    EXPECT_EQ(sauve.find("-0.000000"), std::string::npos) << "a zero is written 0.000000";

    // Read again and written unchanged: the same bytes.
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_document->GetCheminKin()), 0);
    ASSERT_EQ(relue.GetPositionsSpeciales().GetNombre(), positions + 1);
    EXPECT_FLOAT_EQ(relue.GetPositionsSpeciales().Element(positions)->Get(0), 125.5f);
    ASSERT_EQ(relue.SauveMachine(Windows("data/users/demo/Machines/fraiseuse3/relue.kin")), 0);
    EXPECT_EQ(LitFichier(Hote("data/users/demo/Machines/fraiseuse3/relue.kin")), sauve);

    // Saved as another machine: the same file but for its base's name, which is the new
    // folder's (the positions, pairs, channels and pots were lost in the copy once).
    QuandVisible<CNomMachineDlg>([](CNomMachineDlg& d) {
        Saisit(d, CNomMachineDlg::IDC_NOM, "copie3");
        CliqueControle(d, IDOK);
    });
    Commande(ID_FILE_SAVE_AS);
    std::string copie = LitFichier(Hote("data/users/demo/Machines/copie3/control.kin"));
    const std::string base = "\nnom = " + std::string(machine->GetCinematique().GetEntiteIndice(0)->GetNom()) + "\n";
    const size_t nom = copie.find("\nnom = copie3\n");
    ASSERT_NE(nom, std::string::npos);
    copie.replace(nom, std::strlen("\nnom = copie3\n"), base);
    EXPECT_EQ(copie, sauve);
}

TEST_F(ConstructionTravex, AnAxisPickedInTheSceneAndDraggedWithMHeldMovesItsValue)
{
    ASSERT_NO_FATAL_FAILURE(OuvreVue());
    TravexView* vue = m_pVue;
    CScene& scene = vue->GetSceneTravex();
    EvenementsVue& evenements = *m_pEvenements;

    // Where a translation axis shows, found by picking a grid of points (no event).
    NCMachineEntite* axe = nullptr;
    QPoint clic;
    for (int y = 6; y < scene.GetHauteur() && !axe; y += 12)
        for (int x = 6; x < scene.GetLargeur() && !axe; x += 12) {
            int compteur = 1;
            NumerotePourSelection(m_document->GetEtat(), compteur);
            scene.Selectionne(x, y, CGL::SELECTION_OBJET);
            NCMachineEntite* e = vue->GetEntitePointee();
            if (e && e->GetRegistre() >= 0 && e->GetLiaison().GetType() == NCLiaison::TRANSLATION) {
                axe = e;
                clic = QPoint(x, y);
            }
        }
    ASSERT_NE(axe, nullptr);
    vue->SetEntiteChoisie(nullptr);

    // The pick gesture of the default mouse bindings there (a double click of the left
    // button) picks the axis: the tree selects it.
    evenements.DoubleClic(clic);
    ASSERT_TRUE(AttendQue([&] { return vue->GetEntiteChoisie() == axe; })) << axe->GetNom();
    EXPECT_EQ(m_document->GetArbre()->GetEntiteSelectionnee(), axe);

    // M held and the button dragged: the axis's value follows the mouse, within its travel.
    const UINT registre = UINT(axe->GetRegistre());
    const float avant = m_document->GetEtatMachine()->GetPosition().Get(registre);
    evenements.Touche(Qt::Key_M, true);
    evenements.Appui(clic);
    for (int k = 1; k <= 8; ++k) evenements.Deplace(clic + QPoint(8 * k, -4 * k));
    evenements.Relache(clic + QPoint(64, -32));
    evenements.Touche(Qt::Key_M, false);
    const float apres = m_document->GetEtatMachine()->GetPosition().Get(registre);
    EXPECT_NE(apres, avant) << axe->GetNom();
    EXPECT_GE(apres, axe->GetLiaison().GetCourseMin(0));
    EXPECT_LE(apres, axe->GetLiaison().GetCourseMax(0));
    // Without M the same drag turns the view and leaves the axis where it is.
    evenements.Appui(clic);
    for (int k = 1; k <= 8; ++k) evenements.Deplace(clic + QPoint(8 * k, -4 * k));
    evenements.Relache(clic + QPoint(64, -32));
    EXPECT_EQ(m_document->GetEtatMachine()->GetPosition().Get(registre), apres);
}

TEST_F(ConstructionTravex, TheCollisionAndCycleTimeFramesHostTheirPageAndTheirOkAndCancelAreThePages)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    const float bloc = machine->GetTemps().m_fBloc;

    // The cycle-time frame, modal: its page over the placeholder, which stays hidden; Cancel
    // puts the typed time back, OK keeps it.
    for (const int bouton : {IDCANCEL, IDOK}) {
        CMachineDlgTempsFrame frame(m_cadre);
        frame.SetMachine(machine);
        bool vu = false;
        QuandVisible<CMachineDlgTempsFrame>([&](CMachineDlgTempsFrame& f) {
            CMachineDlgTemps& page = f.GetPage();
            vu = page.IsWindowVisible() && page.GetParent() == &f && !f.GetDlgItem(6028)->IsWindowVisible();
            EXPECT_EQ(page.GetGrille().GetItemCount(), 3) << "X, Y and Z";
            Saisit(page, CMachineDlgTemps::IDC_BLOC, "1.5");
            EXPECT_FLOAT_EQ(machine->GetTemps().m_fBloc, 1.5f) << "the page changes the machine at once";
            CliqueControle(f, bouton);
        });
        EXPECT_EQ(frame.DoModal(), bouton);
        EXPECT_TRUE(vu) << bouton;
        EXPECT_FLOAT_EQ(machine->GetTemps().m_fBloc, bouton == IDOK ? 1.5f : bloc) << bouton;
    }

    // The collision frame, modeless: Cancel gives the pairs back and hides it; shown again, its
    // page is as it was.
    CMachineDlgCollisionFrame collisions(m_cadre);
    ASSERT_TRUE(collisions.Create(CMachineDlgCollisionFrame::IDD, m_cadre));
    collisions.SetMachine(machine);
    collisions.Rafraichit();
    collisions.ShowWindow(SW_SHOW);
    CMachineDlgCollision& page = collisions.GetPage();
    ASSERT_TRUE(page.IsWindowVisible());
    const int z = LigneListe(page.GetGauche(), "Z");
    const int table = LigneListe(page.GetDroite(), "table");
    ASSERT_GE(z, 0);
    ASSERT_GE(table, 0);
    NCTableCollision& paires = machine->GetTableCollision();
    const int idZ = Entite("Z")->GetId(), idTable = Entite("table")->GetId();
    const bool avant = paires.IsCollision(idZ, idTable);
    CliqueListe(page.GetGauche(), z);
    CliqueListe(page.GetDroite(), table, Qt::ControlModifier);
    EXPECT_NE(paires.IsCollision(idZ, idTable), avant) << "the pair toggled";
    CliqueControle(collisions, IDCANCEL);
    EXPECT_FALSE(collisions.IsWindowVisible());
    EXPECT_EQ(machine->GetTableCollision().IsCollision(idZ, idTable), avant);
    collisions.ShowWindow(SW_SHOW);
    EXPECT_TRUE(page.IsWindowVisible());
    collisions.DestroyWindow();
}

// The axis positions of the menu: a row clicked shows its axis's travel and value, a value
// typed moves the axis in the builder's state, and Cancel puts it back.
TEST_F(ConstructionTravex, TheAxisPositionsShowTheClickedAxisAndMoveItToTheTypedValue)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    Commande(ID_DIALOGUE_POSITION);
    CPositionAxeInitDlg* dialogue = m_document->GetDialoguePosition();
    ASSERT_TRUE(dialogue && dialogue->IsWindowVisible());
    CListCtrl& grille = dialogue->GetGrille();
    int ligne = -1;
    for (int i = 0; i < grille.GetItemCount() && ligne < 0; ++i)
        if (grille.GetItemText(i, 0) == "X") ligne = i;
    ASSERT_GE(ligne, 0);
    NCMachineEntite* x = Entite("X");
    ASSERT_NE(x, nullptr);
    auto* vue = qobject_cast<QTreeWidget*>(grille.GetWidget());
    ASSERT_NE(vue, nullptr);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->topLevelItem(ligne)).center());
    Attend(20);
    EXPECT_EQ(dialogue->GetLigneSelectionnee(), ligne);
    CString texte;
    dialogue->GetDlgItemText(CPositionAxeInitDlg::IDC_MINIMUM, texte);
    EXPECT_FLOAT_EQ(float(std::atof(texte.c_str())), x->GetLiaison().GetCourseMin(0)) << texte.c_str();
    dialogue->GetDlgItemText(CPositionAxeInitDlg::IDC_MAXIMUM, texte);
    EXPECT_FLOAT_EQ(float(std::atof(texte.c_str())), x->GetLiaison().GetCourseMax(0)) << texte.c_str();

    const UINT registre = UINT(x->GetRegistre());
    const float avant = m_document->GetEtatMachine()->GetPosition().Get(registre);
    ASSERT_NO_FATAL_FAILURE(Saisit(*dialogue, CPositionAxeInitDlg::IDC_SAISIE, "123"));
    EXPECT_FLOAT_EQ(m_document->GetEtatMachine()->GetPosition().Get(registre), 123.0f);
    CliqueControle(*dialogue, IDCANCEL);
    EXPECT_FLOAT_EQ(m_document->GetEtatMachine()->GetPosition().Get(registre), avant);
}

// The axis positions closed with Cancel, then the program left by File > Exit: the panel goes
// with the main window once, and the program ends without touching it again.
TEST_F(ConstructionTravex, TheAxisPositionsClosedThenExitEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    for (int fois = 0; fois < 2; ++fois) {
        Commande(ID_DIALOGUE_POSITION);
        CPositionAxeInitDlg* dialogue = m_document->GetDialoguePosition();
        ASSERT_TRUE(dialogue && dialogue->IsWindowVisible());
        CliqueControle(*dialogue, IDCANCEL);
        EXPECT_FALSE(dialogue->IsWindowVisible());
    }
    QPointer<QWidget> panneau = m_document->GetDialoguePosition()->GetWidget();
    Commande(ID_APP_EXIT);
    EXPECT_TRUE(AttendQue([&] { return !m_app->m_pMainWnd; })) << "the program did not end";
    EXPECT_TRUE(panneau.isNull()) << "the panel stayed";
}

// F3 held with the left button (the default bindings) puts the marker on the point of the
// machine under the mouse, the centre the view then turns about; F4 hides it. A click on
// nothing leaves the marker where it was.
TEST_F(ConstructionTravex, TheMarkerStandsOnThePointPickedAndTheViewTurnsAboutIt)
{
    ASSERT_NO_FATAL_FAILURE(OuvreVue());
    TravexView* vue = m_pVue;
    CScene& scene = vue->GetSceneTravex();
    EvenementsVue& evenements = *m_pEvenements;
    // A point of the machine near the view's middle.
    QPoint clic(-1, -1);
    for (int d = 0; d < scene.GetLargeur() / 2 && clic.x() < 0; d += 8) {
        NCPointMesure requete(0, NCPointMesure::CHOIX_NOMME, 0, false, nullptr);
        const QPoint p(scene.GetLargeur() / 2 + d, scene.GetHauteur() / 2 + d / 2);
        if (PiqueEtat(p.x(), p.y(), &scene, nullptr, m_document->GetEtat(), &requete) && requete.m_bTrouve) clic = p;
    }
    ASSERT_GE(clic.x(), 0) << "no machine under the middle of the view";
    EXPECT_FALSE(scene.IsMarqueursAffiches());
    const auto avecF3 = [&](QPoint p) {
        evenements.Touche(Qt::Key_F3, true);
        evenements.Appui(p);
        evenements.Relache(p);
        evenements.Touche(Qt::Key_F3, false);
        Attend(20);
    };

    avecF3(clic);
    ASSERT_TRUE(scene.IsMarqueursAffiches()) << "no marker";
    EXPECT_TRUE(scene.IsMarqueurVisible());
    const NCVecteur3D position = scene.GetPositionMarqueur();
    const NCVecteur3D f = scene.SceneVersFenetre(position);
    EXPECT_LE(std::abs(f.x - float(clic.x())) + std::abs(f.y - float(clic.y())), 3.0f) << f.x << ", " << f.y;
    // The view turns about it.
    EXPECT_TRUE(scene.IsCentreRotation());
    EXPECT_NEAR((scene.GetCentreRotation() - position).Norme(), 0.0f, 1e-3f);
    Capture("travex-marqueur");

    // A click on nothing: the marker stays.
    avecF3(QPoint(2, 2));
    EXPECT_NEAR((scene.GetPositionMarqueur() - position).Norme(), 0.0f, 1e-2f);

    // F4 hides it; shown again, it is where it was.
    evenements.Touche(Qt::Key_F4, true);
    evenements.Touche(Qt::Key_F4, false);
    Attend(20);
    EXPECT_FALSE(scene.IsMarqueursAffiches());
    EXPECT_FALSE(scene.IsMarqueurVisible());
    scene.SetMarqueurVisible(true);
    EXPECT_TRUE(scene.IsMarqueurVisible());
    EXPECT_NEAR((scene.GetPositionMarqueur() - position).Norme(), 0.0f, 1e-2f);
}
