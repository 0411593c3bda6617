// The scene view's commands on the sample plan: the printed page holds the scene's picture;
// F6 shows the view from the tool tip, then follows it until another input; the display
// reference dialog changes the saved view on OK only; the picked object exported to a file
// reads back; a measure edited in the measure editor changes the measures tab.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCModel.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "platform/print/ImprimanteEnregistreuse.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"
#include "platform/win32/WinFile.h"
#include "scene/gl/CGL.h"
#include "scene/gl/NCGLVue.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/printing/ImpressionListes.h"
#include "ui/controls/NCSimpleEditorDlg.h"
#include "ui/document/CCommandesElement.h"
#include "plan/elements/NCGammeElement.h"
#include "ui/reports/CSceneDlgExportObj.h"
#include "ui/scene/ReferenceAffichageDlg.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

std::string LitFichier(const CString& chemin)
{
    std::string t;
    if (FILE* f = fopen(CheminHote(chemin).c_str(), "rb")) {
        char b[4096];
        size_t n = 0;
        while ((n = fread(b, 1, sizeof b, f)) > 0) t.append(b, n);
        fclose(f);
    }
    return t;
}

// The pictures the printers of a run drew, and the documents they ended.
std::vector<std::unique_ptr<ImprimanteEnregistreuse>> g_imprimees;

class Imprimante : public ImprimanteEnregistreuse {
public:
    Imprimante() : ImprimanteEnregistreuse(4000, 6000, 20, 60) {}
    ~Imprimante() override { g_imprimees.push_back(std::make_unique<ImprimanteEnregistreuse>(*this)); }
};

NCImprimante* NouvelleImprimante() { return new Imprimante; }

class SceneCommandes : public SimulationSceneEssai {
protected:
    void SetUp() override
    {
        SimulationSceneEssai::SetUp();
        ASSERT_NO_FATAL_FAILURE(OuvreAvecScene());
        vue->GetScene().Redessine();
    }
    void TearDown() override
    {
        CrochetImprimante = nullptr;
        CrochetDialogueImpression = nullptr;
        g_imprimees.clear();
        SimulationSceneEssai::TearDown();
    }
    // The modal dialog of that class about to be shown is given the steps, then closed by the
    // button.
    template <class D>
    static void Repond(int bouton, std::function<void(D&)> etapes)
    {
        QTimer::singleShot(0, [bouton, etapes] {
            D* dialogue = nullptr;
            ASSERT_TRUE(AttendQue([&dialogue] {
                QWidget* modale = QApplication::activeModalWidget();
                dialogue = modale ? dynamic_cast<D*>(NCPont::FenetreExacte(modale)) : nullptr;
                return dialogue && dialogue->IsWindowVisible();
            }));
            etapes(*dialogue);
            dialogue->GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
    }
    // The scene's picture read back, top row first.
    std::vector<BYTE> Image()
    {
        CScene& scene = vue->GetScene();
        scene.Redessine();
        scene.ActiveContexte();
        const int l = scene.GetLargeur(), h = scene.GetHauteur();
        std::vector<BYTE> lu(size_t(3 * l * h)), image(lu.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, l, h, GL_RGB, GL_UNSIGNED_BYTE, lu.data());
        for (int y = 0; y < h; ++y)
            std::copy_n(lu.data() + size_t(3 * l * (h - 1 - y)), size_t(3 * l), image.data() + size_t(3 * l * y));
        return image;
    }
    // A key or a button message through the view's message filter.
    void Message(UINT message, WPARAM w = 0)
    {
        MSG m{};
        m.hwnd = vue->GetSafeHwnd();
        m.message = message;
        m.wParam = w;
        vue->PreTranslateMessage(&m);
    }
    NCScriptBoites boites;
};

TEST_F(SceneCommandes, ThePrintedPageHoldsTheScenesPictureAndACancelledDialogPrintsNothing)
{
    CrochetImprimante = NouvelleImprimante;
    const std::vector<BYTE> image = Image();
    vue->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_EQ(g_imprimees.size(), 1u);
    const ImprimanteEnregistreuse& page = *g_imprimees[0];
    EXPECT_EQ(page.GetLargeurImage(), vue->GetScene().GetLargeur());
    EXPECT_EQ(page.GetHauteurImage(), vue->GetScene().GetHauteur());
    EXPECT_TRUE(page.GetImage() == image) << "the picture, upright";
    EXPECT_EQ(page.GetPagesTerminees(), 1);
    // Under the plan's title.
    ASSERT_FALSE(page.GetTextes().empty());
    EXPECT_NE(page.GetTextes()[0].find(document->GetTitle().c_str()), std::string::npos);

    // The preview prints through the dialog too; cancelled, nothing is printed.
    CrochetDialogueImpression = [] { return false; };
    vue->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
    vue->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    EXPECT_EQ(g_imprimees.size(), 1u);
    // The direct print asks nothing.
    vue->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    EXPECT_EQ(g_imprimees.size(), 2u);
}

TEST_F(SceneCommandes, F6ShowsTheToolTipViewThenFollowsItUntilAnotherInput)
{
    CScene& scene = vue->GetScene();
    const NCRepere3D avant = scene.GetVue().m_repereObservateur;
    Message(WM_KEYDOWN, VK_F6);
    ASSERT_EQ(vue->GetCompteF6(), 1) << "the sample machine carries a tool";
    const NCRepere3D outil = scene.GetVue().m_repereObservateur;
    EXPECT_FALSE(outil.IsEgal(avant, 1e-4f)) << "the view from the tool tip";
    // Further presses keep the orientation and count on.
    Message(WM_KEYDOWN, VK_F6);
    Message(WM_KEYDOWN, VK_F6);
    EXPECT_EQ(vue->GetCompteF6(), 3);
    // A button press, or another key, starts again from a first press.
    for (const UINT autre : {UINT(WM_LBUTTONDOWN), UINT(WM_KEYDOWN)}) {
        Message(autre, autre == WM_KEYDOWN ? 'A' : 0);
        EXPECT_EQ(vue->GetCompteF6(), 0) << autre;
        Message(WM_KEYDOWN, VK_F6);
        EXPECT_EQ(vue->GetCompteF6(), 1) << autre;
    }
}

TEST_F(SceneCommandes, TheDisplayReferenceDialogChangesTheSavedViewOnOKOnly)
{
    CScene& scene = vue->GetScene();
    const int reference = scene.GetVue().m_nReference;
    ASSERT_NE(reference, NCGLVue::REFERENCE_ATELIER);
    // The workshop chosen: only the follow box is left to choose; Cancel keeps the view.
    Repond<ReferenceAffichageDlg>(IDCANCEL, [](ReferenceAffichageDlg& d) {
        d.GetDlgItem(ReferenceAffichageDlg::IDC_ATELIER)->SendMessage(BM_CLICK);
        EXPECT_EQ(d.GetReference(), NCGLVue::REFERENCE_ATELIER);
        EXPECT_FALSE(d.GetDlgItem(ReferenceAffichageDlg::IDC_MACHINE)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(ReferenceAffichageDlg::IDC_TABLE)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(ReferenceAffichageDlg::IDC_CANAL)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(ReferenceAffichageDlg::IDC_SUIVRE)->IsWindowEnabled());
    });
    vue->SendMessage(WM_COMMAND, ID_VUE_REFERENCE, 0);
    EXPECT_EQ(scene.GetVue().m_nReference, reference);

    // The table of the machine, followed: the machine and table lists are offered.
    Repond<ReferenceAffichageDlg>(IDOK, [](ReferenceAffichageDlg& d) {
        d.GetDlgItem(ReferenceAffichageDlg::IDC_ATELIER + 2)->SendMessage(BM_CLICK);
        EXPECT_TRUE(d.GetDlgItem(ReferenceAffichageDlg::IDC_MACHINE)->IsWindowEnabled());
        auto* machines = static_cast<CComboBox*>(d.GetDlgItem(ReferenceAffichageDlg::IDC_MACHINE));
        EXPECT_EQ(machines->GetCount(), 1);
        EXPECT_FALSE(d.GetDlgItem(ReferenceAffichageDlg::IDC_CANAL)->IsWindowEnabled());
    });
    vue->SendMessage(WM_COMMAND, ID_VUE_REFERENCE, 0);
    EXPECT_EQ(scene.GetVue().m_nReference, NCGLVue::REFERENCE_TABLE);
}

TEST_F(SceneCommandes, TheStockExportedAsStlReadsBackAndAWrongExtensionIsRefused)
{
    CScene& scene = vue->GetScene();
    NCAttribut* brut = scene.GetEtat()->GetBruts().Element(0);
    ASSERT_NE(brut, nullptr);
    const CString dossier = GetRepertoireUtilisateur(REPERTOIRE_SAUVEGARDES);
    std::filesystem::create_directories(CheminHote(dossier).c_str());
    // The dialog as the scene's command opens it on the picked stock of an OpenGL view.
    auto exporte = [&](int bouton, std::function<void(CSceneDlgExportObj&)> etapes) {
        Repond<CSceneDlgExportObj>(bouton, etapes);
        CSceneDlgExportObj dialogue(NCVecteur3D(), brut->GetNumero(), nullptr, CGL::CLASSE_AUTRE, brut, vue);
        return dialogue.DoModal();
    };
    EXPECT_EQ(exporte(IDOK,
                      [](CSceneDlgExportObj& d) {
                          // No run: STL and VRML, no kit body.
                          ASSERT_EQ(d.GetFormats(), (std::vector<int>{1, 2, 3}));
                          static_cast<CComboBox*>(d.GetDlgItem(CSceneDlgExportObj::IDC_FORMAT))->SetCurSel(1);
                          d.SetDlgItemText(CSceneDlgExportObj::IDC_NOM, "bloc");
                      }),
              IDOK);
    NCModel modele;
    modele.SetNomFichier(dossier + "bloc.stl");
    NCMaillageCol relu;
    ASSERT_EQ(modele.LitStlAscii(relu), 0);
    EXPECT_GE(relu.GetNombreFaces(), 12) << "the block's facets";

    // A name whose extension is not the format's is refused and emptied; Cancel then leaves.
    EXPECT_EQ(exporte(IDCANCEL,
                      [](CSceneDlgExportObj& d) {
                          d.SetDlgItemText(CSceneDlgExportObj::IDC_NOM, "bloc.wrl");
                          d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                          CString nom;
                          d.GetDlgItemText(CSceneDlgExportObj::IDC_NOM, nom);
                          EXPECT_TRUE(nom.IsEmpty());
                          EXPECT_TRUE(d.GetFichierEcrit().IsEmpty());
                      }),
              IDCANCEL);
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0));
}

TEST_F(SceneCommandes, AMeasureEditedInTheEditorChangesTheMeasuresTab)
{
    cadre->AfficheMesure("x = 1.000");
    cadre->AfficheMesure("y = 2.000");
    // Cancel keeps the tab as it was.
    Repond<NCSimpleEditorDlg>(IDCANCEL, [](NCSimpleEditorDlg& d) {
        CString texte;
        d.GetEdition().GetWindowText(texte);
        EXPECT_EQ(texte, "x = 1.000\r\ny = 2.000\r\n");
        d.GetEdition().SetWindowText("cleared");
        d.GetEdition().SetModify(TRUE);
    });
    vue->SendMessage(WM_COMMAND, ID_MESURE_EDITEUR, 0);
    EXPECT_EQ(cadre->mesures, "x = 1.000\r\ny = 2.000\r\n");

    Repond<NCSimpleEditorDlg>(IDOK, [](NCSimpleEditorDlg& d) {
        d.GetEdition().SetWindowText("x = 1.500\r\ny = 2.000\r\nnote\r\n");
        d.GetEdition().SetModify(TRUE);
    });
    vue->SendMessage(WM_COMMAND, ID_MESURE_EDITEUR, 0);
    EXPECT_EQ(cadre->mesures, "x = 1.500\r\ny = 2.000\r\nnote\r\n")
        << "[" << cadre->mesures.c_str() << "] file [" << LitFichier(GetCheminTravail("mesures.txt")) << "]";
}

} // namespace

TEST_F(SceneCommandes, TheShadowedViewOfAPlanWithoutLightsIsLitAsTheOrdinaryOne)
{
    // The sample plan names no lights: the scene is lit by the default light, which casts no
    // shadow, so the shadowed picture is the ordinary one.
    const auto clarte = [](const std::vector<BYTE>& image) {
        double somme = 0;
        for (BYTE b : image) somme += b;
        return somme / double(image.size());
    };
    vue->SendMessage(WM_COMMAND, ID_STYLE_OMBRE, 0);
    const double ordinaire = clarte(Image());
    vue->SendMessage(WM_COMMAND, ID_VUE_OMBRES, 0);
    ASSERT_TRUE(vue->GetScene().IsOmbres());
    const double ombree = clarte(Image());
    EXPECT_NEAR(ombree, ordinaire, ordinaire / 20) << "the shadowed picture is darker";
}

namespace {

// Reads the captions of the popup menus it is asked to choose in, and chooses nothing.
class LecteurMenus : public NCScriptBoites {
public:
    int ChoisitMenu(const CMenu& menu) override
    {
        ++montres;
        textes.clear();
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString t;
            if (menu.GetMenuItemID(int(i)) != 0) menu.GetMenuString(i, t, MF_BYPOSITION);
            if (!t.IsEmpty()) textes.push_back(t);
        }
        return 0;
    }
    std::vector<CString> textes;
    int montres = 0;
};

// A right click at p of the view, through its drawing surface when it has one.
void ClicDroit(CWnd& vue, QPoint p)
{
    QObject* cible = vue.GetSurfaceFocus() ? static_cast<QObject*>(vue.GetSurfaceFocus()) : vue.GetWidget();
    POINT ecran{p.x(), p.y()};
    vue.ClientToScreen(&ecran);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(p), QPointF(p), QPointF(ecran.x, ecran.y), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(p), QPointF(p), QPointF(ecran.x, ecran.y), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cible, &relache);
    Attend(130);
}

} // namespace

// The scene view keeps the meaning of the user's bindings: with the default profile a right
// click opens its menu; in pick mode the same button picks instead.
TEST_F(SceneCommandes, ARightClickOpensTheSceneMenuUnlessPickModeTakesTheButton)
{
    const struct {
        bool pick;
        int menus;
    } cas[] = {{false, 1}, {true, 0}};
    for (const auto& c : cas) {
        vue->GetEvenements().InitProfil(1);
        vue->GetEvenements().pick_mode_active = c.pick;
        LecteurMenus lecteur;
        ClicDroit(*vue, QPoint(3, 3));
        EXPECT_EQ(lecteur.montres, c.menus) << "pick mode " << c.pick;
    }
    vue->GetEvenements().pick_mode_active = false;
}

TEST_F(SceneCommandes, TheSceneAndObjectMenusSpeakTheUsersLanguage)
{
    CScene& scene = vue->GetScene();
    // Over the background the scene menu, over the machine in the middle the object menu, as
    // a right click shows them.
    const struct {
        int x, y;
        CString libelle;
    } cas[] = {{3, 3, GetMessage(1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, 0)},
               {scene.GetLargeur() / 2, scene.GetHauteur() / 2,
                GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::PARAMETRES_AFFICHAGE, 0)},
               {scene.GetLargeur() / 2, scene.GetHauteur() / 2,
                GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::VUE_NORMALE_COUPE, 0)}};
    for (const auto& c : cas) {
        LecteurMenus lecteur;
        vue->MenuContextuel(c.x, c.y);
        ASSERT_FALSE(lecteur.textes.empty()) << "no menu at " << c.x << "," << c.y;
        EXPECT_NE(std::find(lecteur.textes.begin(), lecteur.textes.end(), c.libelle), lecteur.textes.end())
            << c.libelle;
        for (const CString& t : lecteur.textes) EXPECT_NE(t[0], '_') << t;
    }
}
