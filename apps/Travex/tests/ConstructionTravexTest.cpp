// A machine built from New through the builder's windows: the tree, the entity dialog's
// pages and its elements (their placement and CAD model), saved and read back; OK and Cancel
// of the entity dialog.
#include <cmath>
#include <filesystem>
#include <sstream>

#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteMepDlg.h"
#include "apps/Travex/entities/MachineEntiteModeleDlg.h"
#include "apps/Travex/tests/Construction.h"
#include "geometry/models/parts/NCPiece.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/setup/CMachineDlg.h"
#include "machine/running/NCMachineMove.h"
#include "scene/sets/NCObjetElement.h"

using namespace travex;

TEST_F(ConstructionTravex, AThreeAxisMachineFromNewIsSavedAsExpectedAndRunsAsAMachineOfTheSimulator)
{
    ASSERT_NO_FATAL_FAILURE(Demarre());
    ASSERT_NO_FATAL_FAILURE(NouvelleMachine("essai3"));
    NCMachine* machine = m_document->GetMachine();
    NCMachineEntite* racine = machine->GetEntiteBase();
    ASSERT_NE(racine, nullptr);

    using D = MachineEntiteSerieGeneralDetailsDlg;
    using B = MachineEntiteCubeDlg;
    using C = MachineEntiteCylindreDlg;
    MachineEntiteSerieDlg* d = Ajoute(ID_AJOUTE_BATI, racine, "bati");
    ASSERT_NE(d, nullptr);
    ASSERT_NO_FATAL_FAILURE(AjouteElement(*d, MachineEntiteGraphicDefinitionDlg::IDC_BOITE,
                                          {{B::IDC_XMIN, "-300"},
                                           {B::IDC_YMIN, "-200"},
                                           {B::IDC_ZMIN, "-100"},
                                           {B::IDC_XMAX, "300"},
                                           {B::IDC_YMAX, "200"},
                                           {B::IDC_ZMAX, "0"}}));
    CliqueControle(*d, IDOK);
    NCMachineEntite* bati = Entite("bati");
    ASSERT_NE(bati, nullptr);
    ASSERT_EQ(bati->GetNbElements(), 1u);
    EXPECT_EQ(bati->GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_BOITE));

    d = Ajoute(ID_AJOUTE_AXE, bati, "X", D::IDC_PLUS_X);
    ASSERT_NE(d, nullptr);
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_AXE, Entite("X"), "Y", D::IDC_PLUS_Y);
    CliqueControle(*d, IDOK);
    // A new table or head shows, while its dialog is open, the parent it was added under.
    const auto parentMontre = [](MachineEntiteSerieDlg& dialogue) {
        auto* liste = qobject_cast<QComboBox*>(
            dialogue.GetPageGenerale().GetDlgItem(MachineEntiteSerieGeneralDlg::IDC_PARENT)->GetWidget());
        return liste ? liste->currentText().toStdString() : std::string();
    };
    d = Ajoute(ID_AJOUTE_TABLE, Entite("Y"), "table");
    EXPECT_EQ(parentMontre(*d), "Y");
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_AXE, bati, "Z", D::IDC_PLUS_Z);
    ASSERT_NO_FATAL_FAILURE(AjouteElement(*d, MachineEntiteGraphicDefinitionDlg::IDC_CYLINDRE,
                                          {{C::IDC_HMIN, "0"}, {C::IDC_HMAX, "150"}, {C::IDC_RMAX, "40"}}));
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_TETE, Entite("Z"), "broche");
    EXPECT_EQ(parentMontre(*d), "Z");
    CliqueControle(*d, IDOK);

    // The tree holds the chain: X, Y and the table under the frame, Z and the head beside.
    EXPECT_GE(m_document->GetArbre()->GetCount(), 8u) << "the machine, the floor and the entities";
    for (const char* nom : {"X", "Y", "table", "Z", "broche"}) ASSERT_NE(Entite(nom), nullptr) << nom;
    EXPECT_EQ(Entite("Y")->GetParent(), Entite("X"));
    EXPECT_EQ(Entite("table")->GetParent(), Entite("Y"));
    EXPECT_EQ(Entite("broche")->GetParent(), Entite("Z"));
    EXPECT_EQ(Entite("X")->GetRegistre(), 0);
    EXPECT_EQ(Entite("Y")->GetRegistre(), 1);
    EXPECT_EQ(Entite("Z")->GetRegistre(), 2);
    EXPECT_TRUE(Entite("table")->IsTable());
    EXPECT_TRUE(Entite("broche")->IsTete());
    ASSERT_EQ(Entite("Z")->GetNbElements(), 1u);
    EXPECT_EQ(Entite("Z")->GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_CYLINDRE));

    Commande(ID_FILE_SAVE);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_GE(m_document->GetArbre()->GetCount(), 8u) << "the tree stays after the save";
    const std::string kin = Hote("data/users/demo/Machines/essai3/control.kin");
    const std::string texte = LitFichier(kin);
    const std::string attendu = LitFichier(std::string(ORVANIX_SOURCE_DIR) + "/apps/Travex/tests/donnees/essai3.kin");
    EXPECT_EQ(texte, attendu);
    Attend(200);
    Capture("travex-essai3");

    // The simulator's machine loads the kinematics as a machine that can run.
    NCMachineMove running;
    running.SetCinematique("essai3");
    EXPECT_TRUE(running.ChargeMachine());
    ASSERT_NE(running.GetMachine(), nullptr);
    EXPECT_EQ(running.GetMachine()->GetNbTables(), 1u);
    EXPECT_EQ(running.GetMachine()->GetNbTetes(), 1u);

    // The simulator's machine dialog offers the new kinematics and loads it.
    NCSystemeFenetres& fenetres = NCSystemeFenetres::Instance();
    const NCModuleRessources* ressources = fenetres.GetRessources();
    fenetres.SetRessources(&RessourcesOrvanix8());
    CMachineDlg dialogue(UtilisateurCourant, "fraiseuse3.mch", nullptr);
    QTimer::singleShot(0, [&dialogue] {
        ASSERT_TRUE(AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
        auto* cinematiques = dynamic_cast<CComboBox*>(dialogue.GetDlgItem(CMachineDlg::IDC_CINEMATIQUE));
        if (cinematiques) ChoisitCombo(*cinematiques, "essai3");
        EXPECT_NE(cinematiques, nullptr);
        NCMachineMove* charge = dialogue.GetMachineMove();
        EXPECT_TRUE(charge && charge->GetMachine() && charge->GetMachine()->GetNbEntites() >= 6);
        EXPECT_EQ(charge ? charge->GetCinematique() : CString(), CString("essai3"));
        dialogue.EndDialog(IDCANCEL);
    });
    dialogue.DoModal();
    fenetres.SetRessources(ressources);
}

TEST_F(ConstructionTravex, OkKeepsTheEntitysChangesAndCancelPutsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    NCMachineEntite* x = machine->GetEntiteRegistre(0);
    ASSERT_NE(x, nullptr);
    const CString nom = x->GetNom();
    const NCVecteur3D direction = x->GetLiaison().GetDirection();

    // Cancel: a new name and direction typed, then Cancel.
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
    ASSERT_TRUE(d && d->IsWindowVisible());
    Saisit(d->GetPageGenerale(), MachineEntiteSerieGeneralDlg::IDC_NOM, "renomme");
    EXPECT_EQ(x->GetNom(), CString("renomme")) << "the page writes at once";
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteSerieDlg::IDC_DETAILS);
    CliqueControle(d->GetPageDetails(), MachineEntiteSerieGeneralDetailsDlg::IDC_MOINS_Z);
    CliqueControle(*d, IDCANCEL);
    EXPECT_FALSE(d->IsWindowVisible());
    x = machine->GetEntiteRegistre(0);
    EXPECT_EQ(x->GetNom(), nom);
    EXPECT_FLOAT_EQ(x->GetLiaison().GetDirection().z, direction.z);
    EXPECT_FALSE(m_document->IsModified());

    // OK: the new name stays and the document is modified.
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    Saisit(d->GetPageGenerale(), MachineEntiteSerieGeneralDlg::IDC_NOM, "X2");
    CliqueControle(*d, IDOK);
    EXPECT_EQ(machine->GetEntiteRegistre(0)->GetNom(), CString("X2"));
    EXPECT_TRUE(m_document->IsModified());
}

// The set-up dialog moves the axis X by 10 along X: the rotations it was not given, of the
// axis and of everything it carries, are written as they were read (0 as 0).
TEST_F(ConstructionTravex, TheSetUpDialogWritesTheValuesItWasNotGivenAsTheyWere)
{
    const std::string kin = Hote("data/users/demo/Machines/fraiseuse3/control.kin");
    const auto rotations = [&] {
        std::vector<std::string> lignes;
        std::istringstream texte(LitFichier(kin));
        for (std::string ligne; std::getline(texte, ligne);)
            if (ligne.rfind("mep rot", 0) == 0) lignes.push_back(ligne);
        return lignes;
    };
    const std::vector<std::string> avant = rotations();
    ASSERT_FALSE(avant.empty());
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachineEntite* x = m_document->GetMachine()->GetEntiteRegistre(0);
    ASSERT_NE(x, nullptr);
    const float xAvant = x->GetMiseEnPosition().GetTranslation(0);
    MachineEntiteMepDlg* mep = m_document->GetPanneauMep(x);
    ASSERT_NE(mep, nullptr);
    mep->ShowWindow(SW_SHOW);
    Saisit(*mep, MachineEntiteMepDlg::IDC_TX, QString::number(double(xAvant) + 10));
    CliqueControle(*mep, IDOK);
    EXPECT_NEAR(x->GetMiseEnPosition().GetTranslation(0), xAvant + 10, 1e-3);
    Commande(ID_FILE_SAVE);
    EXPECT_EQ(rotations(), avant);
}

// The entity's element list shows in its tab, and a row of it clicked with the mouse makes that
// element the current one: the definition below shows it.
TEST_F(ConstructionTravex, AnElementClickedInTheListIsTheOneTheDefinitionShows)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachineEntite* x = m_document->GetMachine()->GetEntiteRegistre(0);
    ASSERT_NE(x, nullptr);
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
    ASSERT_TRUE(d && d->IsWindowVisible());
    // The element page shows in both its tabs, however the user goes between the tabs.
    MachineEntiteGraphicDlg& elements = d->GetPageElements();
    for (const int onglet : {1, 0, 1, 2, 0, 1}) {
        CliqueOnglet(d->GetOngletsHaut(), onglet);
        EXPECT_EQ(elements.IsWindowVisible(), onglet != 0) << "tab " << onglet;
        EXPECT_EQ(d->GetPageGenerale().IsWindowVisible(), onglet == 0) << "tab " << onglet;
    }
    ASSERT_NE(elements.GetEnsemble(), nullptr);
    ASSERT_EQ(elements.GetListe().GetItemCount(), 1);
    CliqueControle(elements, MachineEntiteGraphicDlg::IDC_NOUVEAU);
    ASSERT_EQ(elements.GetListe().GetItemCount(), 2);
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteSerieDlg::IDC_DETAILS);

    auto* vue = qobject_cast<QTreeWidget*>(elements.GetListe().GetWidget());
    ASSERT_NE(vue, nullptr);
    for (const int ligne : {0, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "row " << ligne);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->topLevelItem(ligne)).center());
        Attend(20);
        NCObjetElement* element = elements.GetEnsemble()->GetElement(ligne);
        EXPECT_EQ(elements.GetLigneCourante(), ligne);
        EXPECT_EQ(elements.GetElementCourant(), element);
        EXPECT_EQ(d->GetPageDefinition().GetElement(), element);
    }
    CliqueControle(*d, IDCANCEL);
}

namespace {

// The entity's placement of an element: translation X, Y, Z then rotations in degrees.
float ValeurPlacement(NCObjetSetMep& ensemble, UINT element, int champ)
{
    NCMiseEnPosition* p = ensemble.GetMiseEnPositionElement(element);
    if (!p) return std::nanf("");
    if (champ < 3) return p->GetTranslation(champ);
    float a = 0;
    p->GetRotation(a, champ - 3);
    return a * 57.295776f;
}

CString TexteControle(CWnd& page, int id)
{
    CString texte;
    page.GetDlgItem(id)->GetWindowText(texte);
    return texte;
}

int LignesListe(CWnd& page, int id)
{
    auto* q = qobject_cast<QListWidget*>(page.GetDlgItem(id)->GetWidget());
    return q ? q->count() : -1;
}

} // namespace

// Each field of the element position page typed and left moves the element at once; a text
// that is no figure is refused with a box and the field shows the kept value again; an angle is
// reduced by whole turns. Cancel puts the placement back, OK keeps it, and the machine saved
// and read again holds it.
TEST_F(ConstructionTravex, TheElementPositionPageWritesEachFieldLeftAndRefusesWhatIsNoFigure)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    using P = MachineEntiteGraphicPositionDlg;
    const int champs[6] = {P::IDC_TX, P::IDC_TY, P::IDC_TZ, P::IDC_RX, P::IDC_RY, P::IDC_RZ};
    MachineEntiteSerieDlg* d = OuvreElements(0, 1);
    ASSERT_NE(d, nullptr);
    P& page = d->GetPagePosition();
    ASSERT_TRUE(page.IsWindowVisible());
    ASSERT_EQ(page.GetIndice(), 0);

    struct Cas {
        int champ;
        const char* texte;
        float attendu; // NaN: refused, the value is kept
    };
    const float garde = std::nanf("");
    const Cas cas[] = {
        {0, "12.5", 12.5f}, {1, "-40", -40.0f},  {2, "1e9", 1e9f},  {1, "", garde},
        {2, "nan", garde},  {0, "1e300", garde}, {3, "400", 40.0f}, {4, "-370", -10.0f},
        {5, "inf", garde},  {5, "90", 90.0f},    {3, "abc", garde},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "field " << c.champ << " \"" << c.texte << "\"");
        const float avant = ValeurPlacement(*machine->GetEntiteRegistre(0), 0, c.champ);
        const size_t boites = m_boites.GetBoites().size();
        Saisit(page, champs[c.champ], c.texte);
        const float apres = ValeurPlacement(*machine->GetEntiteRegistre(0), 0, c.champ);
        if (std::isnan(c.attendu)) {
            EXPECT_FLOAT_EQ(apres, avant);
            EXPECT_GT(m_boites.GetBoites().size(), boites) << "a refused text is said";
            EXPECT_FLOAT_EQ(float(std::atof(TexteControle(page, champs[c.champ]))), avant) << "the kept value shows";
        } else {
            EXPECT_FLOAT_EQ(apres, c.attendu);
            EXPECT_EQ(m_boites.GetBoites().size(), boites);
        }
    }
    ASSERT_NO_FATAL_FAILURE(CaptureDialogue(*d, "travex-position-element"));
    float voulu[6];
    for (int i = 0; i < 6; ++i) voulu[i] = ValeurPlacement(*machine->GetEntiteRegistre(0), 0, i);
    EXPECT_FLOAT_EQ(voulu[0], 12.5f);
    EXPECT_FLOAT_EQ(voulu[5], 90.0f);
    CliqueControle(*d, IDOK);
    EXPECT_TRUE(m_document->IsModified());

    // Cancel: a field changed, then the dialog cancelled; the placement of OK stays.
    d = OuvreElements(0, 1);
    ASSERT_NE(d, nullptr);
    Saisit(d->GetPagePosition(), P::IDC_TX, "77");
    EXPECT_FLOAT_EQ(ValeurPlacement(*machine->GetEntiteRegistre(0), 0, 0), 77.0f) << "the page writes at once";
    CliqueControle(*d, IDCANCEL);
    EXPECT_FLOAT_EQ(ValeurPlacement(*machine->GetEntiteRegistre(0), 0, 0), 12.5f);

    // Saved and read again.
    Commande(ID_FILE_SAVE);
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_document->GetCheminKin()), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(ValeurPlacement(*relue.GetEntiteRegistre(0), 0, i), voulu[i],
                    1e-3f * std::max(1.0f, std::fabs(voulu[i])))
            << i;
}

// The CAD-model page: a model file of the machine folder is chosen from the local list, one
// elsewhere typed in the Other mode; the tolerance is clamped and what is no figure refused; the
// unit conversion goes to the part. A model file that is missing when the page opens, or that is
// typed, is said in a box naming it, and the element keeps its file name through OK and Save.
TEST_F(ConstructionTravex, TheModelPageLoadsLocalAndOtherFilesAndSaysAMissingFileByItsName)
{
    namespace fs = std::filesystem;
    const std::string dossier = Hote("data/users/demo/Machines/fraiseuse3");
    fs::create_directories(dossier + "/modeles");
    fs::copy_file(Hote("data/users/demo/Modeles/bloc_poche.stl"), dossier + "/modeles/bloc.stl");
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    using M = MachineEntiteModeleDlg;
    MachineEntiteSerieDlg* d = OuvreElements(0, 0);
    ASSERT_NE(d, nullptr);
    const UINT avant = machine->GetEntiteRegistre(0)->GetNbElements();
    CliqueControle(d->GetPageElements(), MachineEntiteGraphicDlg::IDC_NOUVEAU);
    MachineEntiteGraphicDefinitionDlg& definition = d->GetPageDefinition();
    CliqueControle(definition, MachineEntiteGraphicDefinitionDlg::IDC_MODELE);
    M& page = definition.GetPageModele();
    ASSERT_TRUE(page.IsWindowVisible());
    ASSERT_TRUE(page.IsActif());
    NCObjetElement* element = page.GetElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetType(), unsigned(NCObjetElement::TYPE_PIECE));

    // Local: the file of the sub-folder, by its relative path; an STL is applied at once.
    ASSERT_NO_FATAL_FAILURE(ChoisitCombo(*page.GetDlgItem(M::IDC_FICHIERS), "modeles\\bloc.stl"));
    EXPECT_EQ(element->GetNomFichier().CompareNoCase(Windows("data/users/demo/Machines/fraiseuse3/modeles/bloc.stl")),
              0)
        << element->GetNomFichier().c_str();
    EXPECT_EQ(page.GetLigneLocale(), 0);
    EXPECT_FALSE(page.GetDlgItem(M::IDC_TOLERANCE)->IsWindowEnabled()) << "an STL has no tolerance";
    EXPECT_FALSE(page.GetDlgItem(M::IDC_COUCHES)->IsWindowEnabled());
    EXPECT_GT(element->GetPiece()->GetFormat(), 0);
    EXPECT_TRUE(m_boites.GetBoites().empty());

    // Other: a file outside the folder typed; then one that does not exist, said by its name.
    CliqueControle(page, M::IDC_AUTRE);
    EXPECT_FALSE(page.GetDlgItem(M::IDC_FICHIERS)->IsWindowEnabled());
    const CString ailleurs = Windows("data/users/demo/Modeles/bloc_poche.stl");
    Saisit(page, M::IDC_FICHIER, ailleurs.c_str());
    EXPECT_EQ(element->GetNomFichier(), ailleurs);
    EXPECT_TRUE(m_boites.GetBoites().empty());
    const CString absent = Windows("data/users/demo/Modeles/absent.stl");
    Saisit(page, M::IDC_FICHIER, absent.c_str());
    ASSERT_EQ(m_boites.GetBoites().size(), 1u);
    EXPECT_NE(m_boites.GetBoites()[0].texte.Find(absent), -1) << m_boites.GetBoites()[0].texte.c_str();
    EXPECT_EQ(element->GetNomFichier(), absent);
    EXPECT_EQ(LignesListe(page, M::IDC_COUCHES), 0);
    EXPECT_EQ(LignesListe(page, M::IDC_REPERES), 0);
    // An empty or blank name leaves the element's file as it was, and the field shows that file
    // again, the one the machine saves.
    for (const char* vide : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + vide + "'");
        Saisit(page, M::IDC_FICHIER, vide);
        EXPECT_EQ(element->GetNomFichier(), absent);
        EXPECT_EQ(TexteControle(page, M::IDC_FICHIER), absent);
    }

    // The tolerance: clamped to its bounds; what is no figure refused, the value kept.
    ASSERT_TRUE(page.GetDlgItem(M::IDC_TOLERANCE)->IsWindowEnabled());
    struct Cas {
        const char* texte;
        float attendu;
        bool refuse;
    };
    const Cas cas[] = {{"0.0005", 0.001f, false}, {"2.5", 2.5f, false}, {"50", 10.0f, false},
                       {"nan", 10.0f, true},      {"", 10.0f, true},    {"1e300", 10.0f, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const size_t boites = m_boites.GetBoites().size();
        Saisit(page, M::IDC_TOLERANCE, c.texte);
        EXPECT_FLOAT_EQ(float(std::atof(TexteControle(page, M::IDC_TOLERANCE))), c.attendu);
        EXPECT_EQ(m_boites.GetBoites().size() > boites, c.refuse);
    }
    // The unit conversion goes to the part.
    ASSERT_NO_FATAL_FAILURE(ChoisitCombo(*page.GetDlgItem(M::IDC_UNITE), "INCH->MM"));
    EXPECT_EQ(element->GetPiece()->GetEchelle(), 1);
    ASSERT_NO_FATAL_FAILURE(CaptureDialogue(*d, "travex-modele-absent"));
    CliqueControle(*d, IDOK);
    ASSERT_EQ(machine->GetEntiteRegistre(0)->GetNbElements(), avant + 1);

    // The local file goes away; the page opened again on the element says it and keeps its name.
    element = machine->GetEntiteRegistre(0)->GetElement(avant);
    element->SetNomFichier(Windows("data/users/demo/Machines/fraiseuse3/modeles/bloc.stl"));
    fs::remove(dossier + "/modeles/bloc.stl");
    const size_t deja = m_boites.GetBoites().size();
    d = OuvreElements(0, 0);
    ASSERT_NE(d, nullptr);
    auto* liste = qobject_cast<QTreeWidget*>(d->GetPageElements().GetListe().GetWidget());
    ASSERT_NE(liste, nullptr);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->topLevelItem(int(avant))).center());
    Attend(20);
    M& rouverte = d->GetPageDefinition().GetPageModele();
    ASSERT_TRUE(rouverte.IsWindowVisible());
    const CString perdu = Windows("data/users/demo/Machines/fraiseuse3/modeles/bloc.stl");
    ASSERT_GT(m_boites.GetBoites().size(), deja) << "the missing file is said";
    EXPECT_NE(m_boites.GetBoites().back().texte.Find(perdu), -1) << m_boites.GetBoites().back().texte.c_str();
    EXPECT_EQ(TexteControle(rouverte, M::IDC_FICHIER), perdu);
    EXPECT_EQ(LignesListe(rouverte, M::IDC_COUCHES), 0);
    ASSERT_NO_FATAL_FAILURE(CaptureDialogue(*d, "travex-modele-disparu"));
    CliqueControle(*d, IDOK);
    Commande(ID_FILE_SAVE);
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_document->GetCheminKin()), 0);
    ASSERT_EQ(relue.GetEntiteRegistre(0)->GetNbElements(), avant + 1);
    EXPECT_NE(relue.GetEntiteRegistre(0)->GetElement(avant)->GetNomFichier().Find("bloc.stl"), -1)
        << "the element still refers to its file";
}

// The field a label of a page stands for: the nearest field on the label's row to its right,
// else the nearest one under it; 0 for none. A label that overlaps a field has none.
static int ChampDuLibelle(CWnd& page, int libelle, std::initializer_list<int> champs)
{
    QWidget* fond = page.GetWidget();
    const auto cadre = [fond](CWnd* w) {
        QWidget* q = w->GetWidget();
        return QRect(q->mapTo(fond, QPoint(0, 0)), q->size());
    };
    const QRect l = cadre(page.GetDlgItem(libelle));
    int meilleur = 0;
    int distance = 1 << 30;
    bool aDroite = false;
    for (int id : champs) {
        const QRect c = cadre(page.GetDlgItem(id));
        if (c.intersects(l)) return 0;
        const bool ligne = c.top() <= l.center().y() && l.center().y() <= c.bottom() && c.left() >= l.right();
        const bool dessous = c.left() <= l.center().x() && l.center().x() <= c.right() && c.top() >= l.bottom();
        if (!ligne && (aDroite || !dessous)) continue;
        const int d = ligne ? c.left() - l.right() : c.top() - l.bottom();
        if ((ligne && !aDroite) || d < distance) {
            meilleur = id;
            distance = d;
            aDroite = ligne;
        }
    }
    return meilleur;
}

// Each label of the CAD-model page stands beside the field it names: the faceting tolerance,
// then the scale's unit conversion; the frame and layer lists carry none of them.
TEST_F(ConstructionTravex, TheModelPagesLabelsStandBesideTheirOwnFields)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    using M = MachineEntiteModeleDlg;
    MachineEntiteSerieDlg* d = OuvreElements(0, 0);
    ASSERT_NE(d, nullptr);
    CliqueControle(d->GetPageElements(), MachineEntiteGraphicDlg::IDC_NOUVEAU);
    MachineEntiteGraphicDefinitionDlg& definition = d->GetPageDefinition();
    CliqueControle(definition, MachineEntiteGraphicDefinitionDlg::IDC_MODELE);
    M& page = definition.GetPageModele();
    ASSERT_TRUE(page.IsWindowVisible());
    Attend(20);
    const std::initializer_list<int> champs = {M::IDC_FICHIERS,  M::IDC_FICHIER, M::IDC_PARCOURIR,
                                               M::IDC_TOLERANCE, M::IDC_UNITE,   M::IDC_APPLIQUER,
                                               M::IDC_REPERES,   M::IDC_COUCHES, M::IDC_SANS_REPERE};
    struct Cas {
        int libelle;
        const char* texte;
        int champ;
    };
    const Cas cas[] = {
        {1151, "Faceting", M::IDC_TOLERANCE}, {1144, "Scale", M::IDC_UNITE}, {1150, "Unit", M::IDC_UNITE}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(TexteControle(page, c.libelle), c.texte);
        EXPECT_EQ(ChampDuLibelle(page, c.libelle, champs), c.champ);
    }
    ASSERT_NO_FATAL_FAILURE(CaptureDialogue(*d, "travex-modele-libelles"));
    CliqueControle(*d, IDCANCEL);
}
