// The profile editor's main window driven as a user drives it, with the window system's own
// mouse and key events: a closed profile drawn with the mouse and snapped to the grid, undone
// and redone step by step; pieces selected by clicks and changed by values typed into the
// definition panel; a chamfer and a fillet from their dialog; a dimension edited in place;
// the profile saved, reopened and saved again byte for byte; the 3-D preview of the revolved
// profile, read back from its pixels; and the preview's menu of a right click, whatever the
// user's bindings, with its extrusion depth and its switch between revolution and extrusion.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <GL/glew.h>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "apps/Kalvex8/CChanfreinDlg.h"
#include "apps/Kalvex8/CDefinitionView.h"
#include "apps/Kalvex8/CDefinitionViewCirculaire.h"
#include "apps/Kalvex8/CDefinitionViewLineaire.h"
#include "apps/Kalvex8/CMainFrame.h"
#include "apps/Kalvex8/COptionPreferencesDlg.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "apps/Kalvex8/Kalvex8View3D.h"
#include "apps/Kalvex8/NCEditDlg.h"
#include "apps/Kalvex8/NCPSaisieDlg.h"
#include "apps/Kalvex8/NCPRichEditView.h"
#include "apps/Kalvex8/RessourcesKalvex8.h"
#include "apps/Kalvex8/tests/EssaiKalvex8.h"
#include "core/geometry/NCBoite3D.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CSingleDocTemplate.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "services/users/tests/UtilisateurEssai.h"

namespace kalvex {
namespace {

bool En(const NCVecteur2D& p, float x, float y) { return std::fabs(p.x - x) < 1e-4f && std::fabs(p.y - y) < 1e-4f; }

QObject* Cible(CWnd& fenetre)
{
    if (QWindow* surface = fenetre.GetSurfaceFocus()) return surface;
    return fenetre.GetWidget();
}

void Souris(CWnd& vue, QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons, QPoint p,
            Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    POINT ecran{p.x(), p.y()};
    vue.ClientToScreen(&ecran);
    QMouseEvent e(type, QPointF(p), QPointF(p), QPointF(ecran.x, ecran.y), bouton, boutons, touches);
    QCoreApplication::sendEvent(Cible(vue), &e);
}

void Deplace(CWnd& vue, QPoint p) { Souris(vue, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p); }

void Clic(CWnd& vue, QPoint p, Qt::KeyboardModifiers touches = Qt::NoModifier, bool toucheDansLaVue = true)
{
    // A held Ctrl is pressed in the view first, as the user does: the view's bindings of a key
    // with a button wait for the key.
    const bool ctrl = toucheDansLaVue && (touches & Qt::ControlModifier);
    auto touche = [&](QEvent::Type type) {
        QKeyEvent e(type, Qt::Key_Control, type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(Cible(vue), &e);
    };
    if (ctrl) touche(QEvent::KeyPress);
    Deplace(vue, p);
    Souris(vue, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p, touches);
    Souris(vue, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p, touches);
    if (ctrl) touche(QEvent::KeyRelease);
    // The release's click period passes before the next press.
    Attend(130);
}

void DoubleClic(CWnd& vue, QPoint p)
{
    Deplace(vue, p);
    Souris(vue, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    Souris(vue, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    Souris(vue, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, p);
    Souris(vue, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
}

// Ctrl pressed or released where the window system delivers keys: to the object that has the
// focus (nothing when none has it).
void CtrlAuFocus(QEvent::Type type)
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) return;
    QKeyEvent e(type, Qt::Key_Control, type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &e);
}

// A right click: press and release of the right button, the click period let pass.
void ClicDroit(CWnd& vue, QPoint p)
{
    Deplace(vue, p);
    Souris(vue, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
    Souris(vue, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, p);
    Attend(130);
}

// Answers boxes by script and keeps the captions of every popup menu shown; a menu answers the
// next command queued (none: nothing chosen).
class LecteurMenus : public NCScriptBoites {
public:
    int ChoisitMenu(const CMenu& menu) override
    {
        std::vector<CString> textes;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString t;
            menu.GetMenuString(i, t, MF_BYPOSITION);
            textes.push_back(t);
        }
        montres.push_back(textes);
        return NCScriptBoites::ChoisitMenu(menu);
    }
    std::vector<std::vector<CString>> montres;
};

// Types the text as keys into the emptied control; then Return, unless told not to.
void Tape(CWnd& controle, const char* texte, bool entree = true)
{
    // The keys go to the window that has the focus: its top-level window is made active first
    // (a click in the drawing gives the focus to the drawing's own surface).
    QWidget* w = controle.GetWidget();
    QWidget* haut = w->window();
    haut->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(haut));
    controle.SetFocus();
    controle.SetWindowText("");
    QTest::keyClicks(w, texte);
    if (entree) QTest::keyClick(w, Qt::Key_Return);
}

// The modal dialog up, of that class, once it shows.
template <class Dialogue>
Dialogue* AttendDialogue()
{
    Dialogue* d = nullptr;
    AttendQue([&] {
        QWidget* modal = QApplication::activeModalWidget();
        d = modal ? dynamic_cast<Dialogue*>(NCPont::FenetreDeObjet(modal)) : nullptr;
        return d && d->IsWindowVisible();
    });
    return d;
}

class FenetresKalvex8 : public testing::Test {
protected:
    void SetUp() override
    {
        ChargeCatalogueKalvex();
        GetPreferencesProfil().RetablitDefauts();
        // A user of the temporary folder: closing writes its preference and layout files there.
        m_utilisateur = std::make_unique<UtilisateurEssai>(
            m_dossier, std::initializer_list<std::pair<int, const char*>>{{9, "profils/"}, {14, "travail/"}});
        m_application = std::make_unique<Kalvex8App>();
        m_application->SetRessources(&RessourcesKalvex8());
        m_modele = new CSingleDocTemplate(128, RUNTIME_CLASS(Kalvex8Doc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(Kalvex8View));
        m_application->AddDocTemplate(m_modele);
        ASSERT_NO_FATAL_FAILURE(OuvreCadre(nullptr));
        // A grid of 5 units shown, the cursor taken to its nodes.
        m_document->m_grille = true;
        m_document->m_aimant = true;
    }
    void TearDown() override
    {
        FermeCadre();
        m_application.reset();
        GetPreferencesProfil().RetablitDefauts();
        if (PreferencesCourantes) *PreferencesCourantes->GetEvenements() = NCListeTabFixe<NCEvenement>();
    }
    // The template opens the profile (a new one without a path) in a new frame, as the editor
    // does at its start.
    void OuvreCadre(const char* chemin)
    {
        m_document = dynamic_cast<Kalvex8Doc*>(m_modele->OpenDocumentFile(chemin));
        ASSERT_NE(m_document, nullptr);
        POSITION pos = m_document->GetFirstViewPosition();
        m_cadre = dynamic_cast<CMainFrame*>(m_document->GetNextView(pos)->GetParentFrame());
        ASSERT_NE(m_cadre, nullptr);
        m_application->m_pMainWnd = m_cadre;
        m_cadre->MoveWindow(0, 0, 1000, 720);
        m_cadre->ShowWindow(SW_SHOW);
        ASSERT_TRUE(AttendQue([&] { return m_cadre->GetVue2D() && m_cadre->GetVue2D()->IsWindowVisible(); }));
        Attend(50);
    }
    // The frame closed with its document, changes given up.
    void FermeCadre()
    {
        if (m_document) m_document->SetModifiedFlag(FALSE);
        if (m_cadre) m_cadre->DestroyWindow();
        m_cadre = nullptr;
        m_document = nullptr;
    }

    // A closed rectangle of 20 by 10 written as a profile file: its path.
    CString EcritRectangle()
    {
        NCProfilGraph rectangle;
        for (const NCVecteur2DEvolue& e : {Point(0, 0), Point(20, 0), Point(20, 10), Point(0, 10), Point(0, 0)})
            rectangle.AjouteElementGraph(e);
        rectangle.TesteFermeture();
        const CString chemin = m_dossier.Win("rectangle.ncp");
        EXPECT_EQ(rectangle.SauveSous(chemin), 0);
        return chemin;
    }
    // The middle of the 3-D preview.
    QPoint MilieuApercu()
    {
        CRect r;
        m_cadre->GetVue3D()->GetClientRect(&r);
        return QPoint(r.Width() / 2, r.Height() / 2);
    }

    Kalvex8View& Vue() { return *m_cadre->GetVue2D(); }
    NCProfilGraph& Profil() { return *m_document->GetProfil(); }
    // The window point of a point of the drawing.
    QPoint Pixel(float x, float y)
    {
        const NCVecteur3D p = Vue().GetSceneProfil().SceneVersFenetre(NCVecteur3D(x, y, 0));
        return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
    }
    void Commande(UINT id) { m_cadre->SendMessage(WM_COMMAND, id); }
    // The profile drawn with the mouse, each click a little off the grid's node it means.
    void DessineAvecLaSouris()
    {
        Clic(Vue(), Pixel(0.3f, -0.2f));
        Clic(Vue(), Pixel(20.2f, 0.4f));
        Clic(Vue(), Pixel(19.6f, 10.3f));
        Commande(ID_TRACE_ARC);
        Clic(Vue(), Pixel(20.3f, 15.2f)); // the centre
        Clic(Vue(), Pixel(20.4f, 19.7f)); // the end, brought onto the circle
        Clic(Vue(), Pixel(0.2f, 20.1f));
        Commande(ID_FERME_PROFIL);
    }

    NCScriptBoites m_boites;
    DossierTemporaire m_dossier;
    std::unique_ptr<UtilisateurEssai> m_utilisateur;
    std::unique_ptr<Kalvex8App> m_application;
    CSingleDocTemplate* m_modele = nullptr;
    Kalvex8Doc* m_document = nullptr;
    CMainFrame* m_cadre = nullptr;
};

TEST_F(FenetresKalvex8, TheStatusLineAndTooltipsTellACommandWithoutItsMnemonic)
{
    CStatusBar* etat = dynamic_cast<CStatusBar*>(m_cadre->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(etat, nullptr);
    const struct {
        UINT id;
        const char* texte;
    } cas[] = {{ID_DIVISE, "Divide"}, {ID_CHANFREIN, "Chamfer or fillet..."}, {ID_FILE_SAVE_AS, "Save as..."}};
    for (const auto& c : cas) {
        // The menu item under the mouse, as the menu tells its frame.
        m_cadre->SendMessage(WM_MENUSELECT, MAKEWPARAM(c.id, 0), 0);
        EXPECT_STREQ(etat->GetPaneText(0).c_str(), c.texte) << c.id;
        TOOLTIPTEXTA bulle{};
        bulle.hdr.idFrom = c.id;
        bulle.hdr.code = TTN_NEEDTEXTA;
        m_cadre->SendMessage(WM_NOTIFY, c.id, LPARAM(&bulle));
        EXPECT_STREQ(bulle.szText, c.texte) << c.id;
    }
}

// Every item of the menu bar's menus shows a text: the recent-profile item too, while the list
// is still empty.
TEST_F(FenetresKalvex8, EveryMenuItemShowsAText)
{
    CMenu* barre = m_cadre->GetMenu();
    ASSERT_NE(barre, nullptr);
    for (UINT i = 0; i < barre->GetMenuItemCount(); ++i) {
        CMenu* menu = barre->GetSubMenu(int(i));
        if (!menu) continue;
        for (UINT j = 0; j < menu->GetMenuItemCount(); ++j) {
            if (menu->GetMenuItemID(int(j)) == 0) continue; // a separator
            CString texte;
            menu->GetMenuString(j, texte, MF_BYPOSITION);
            EXPECT_FALSE(texte.IsEmpty()) << "menu " << i << ", item " << j;
        }
    }
}

TEST_F(FenetresKalvex8, AProfileDrawnWithTheMouseSnapsToTheGridAndUndoesStepByStep)
{
    std::vector<NCProfilGraph> etats;
    const auto note = [&] { etats.push_back(Profil()); };
    Clic(Vue(), Pixel(0.3f, -0.2f));
    note();
    Clic(Vue(), Pixel(20.2f, 0.4f));
    note();
    Clic(Vue(), Pixel(19.6f, 10.3f));
    note();
    Commande(ID_TRACE_ARC);
    Clic(Vue(), Pixel(20.3f, 15.2f));
    note(); // the centre's click records the profile as it stands
    Clic(Vue(), Pixel(20.4f, 19.7f));
    note();
    Clic(Vue(), Pixel(0.2f, 20.1f));
    note();
    Commande(ID_FERME_PROFIL);
    note();

    NCProfilGraph& p = Profil();
    ASSERT_EQ(p.GetNombre(), 6u);
    ASSERT_EQ(etats.size(), 7u);
    EXPECT_TRUE(p.IsFerme());
    EXPECT_EQ(m_document->m_mode, Kalvex8Doc::MODE_SELECTION) << "closing the profile ends drawing";
    EXPECT_TRUE(En(p.GetElement(0)->m_point, 0, 0)) << "snapped to the grid";
    EXPECT_TRUE(En(p.GetElement(1)->m_point, 20, 0));
    EXPECT_TRUE(En(p.GetElement(2)->m_point, 20, 10));
    const NCVecteur2DEvolue& arc = *p.GetElement(3);
    ASSERT_EQ(arc.m_type, 1);
    EXPECT_TRUE(En(arc.m_arc.center, 20, 15));
    EXPECT_TRUE(En(arc.m_arc.start, 20, 10));
    EXPECT_TRUE(En(arc.m_arc.end, 20, 20));
    EXPECT_EQ(arc.m_arc.direction, 0) << "a counter-clockwise profile draws counter-clockwise arcs";
    EXPECT_TRUE(En(p.GetElement(4)->m_point, 0, 20));
    EXPECT_EQ(p.VerifieProfil(), NCProfilGraph::PROFIL_BON);

    // Undo goes back through each recorded state exactly, and redo comes forward again.
    for (int i = int(etats.size()) - 2; i >= 0; --i) {
        Commande(ID_ANNULE);
        EXPECT_TRUE(MemeProfil(Profil(), etats[size_t(i)])) << "undo to step " << i;
    }
    for (size_t i = 1; i < etats.size(); ++i) {
        Commande(ID_REFAIT);
        EXPECT_TRUE(MemeProfil(Profil(), etats[i])) << "redo to step " << i;
    }
    EXPECT_TRUE(Profil().IsFerme());
}

TEST_F(FenetresKalvex8, TheMessageStripTellsTheStepWhenUndoOrOpeningChangesTheProfile)
{
    NCPRichEditView& strip = *m_cadre->GetMessages();
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 6)) << "the new profile's prompt outlives the views' first update";
    DessineAvecLaSouris();
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 7)) << "closed: select";
    Commande(ID_ANNULE);
    ASSERT_FALSE(Profil().IsFerme());
    EXPECT_EQ(m_document->m_mode, Kalvex8Doc::MODE_DESSIN);
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 1)) << "open again: the next straight piece";
    Commande(ID_REFAIT);
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 7));

    // A profile opened tells its first step too: a file that does not read yet is a new profile.
    m_boites.AjouteFichier(m_dossier.Win("ferme.ncp"));
    Commande(ID_FILE_SAVE_AS);
    m_boites.AjouteFichier(m_dossier.Win("nouveau.ncp"));
    Commande(ID_FILE_OPEN);
    ASSERT_EQ(Profil().GetNombre(), 0u);
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 6));
    // As the editor starts on a profile: the template opens it and updates the views.
    Commande(ID_FILE_NEW);
    ASSERT_EQ(m_modele->OpenDocumentFile(m_dossier.Win("ferme.ncp")), m_document);
    ASSERT_TRUE(Profil().IsFerme());
    EXPECT_EQ(strip.GetTexte(), Texte(8, 0, 0, 7));
}

TEST_F(FenetresKalvex8, AValueTypedInTheDefinitionPanelMovesTheSelectedPiece)
{
    DessineAvecLaSouris();
    ASSERT_TRUE(Profil().IsFerme());
    // A click on the top piece selects it and shows its definition.
    Clic(Vue(), Pixel(10.0f, 20.0f));
    ASSERT_EQ(m_document->ElementSelectionne(0), Profil().GetElement(4));
    CDefinitionView* definition = m_cadre->GetDefinition();
    ASSERT_EQ(definition->GetTypePanneau(), CDefinitionView::PANNEAU_LINEAIRE);
    CDefinitionViewLineaire& pane = definition->GetLineaire();
    CString texte;
    pane.GetDlgItemText(CDefinitionViewLineaire::IDC_LONGUEUR, texte);
    EXPECT_EQ(texte, "20");
    // Its start is locked by default: the end moves along the piece to the new length, and the
    // closing piece follows it.
    Tape(*pane.GetDlgItem(CDefinitionViewLineaire::IDC_LONGUEUR), "15");
    ASSERT_TRUE(AttendQue([&] { return En(Profil().GetElement(4)->m_point, 5, 20); }));
    EXPECT_TRUE(Profil().IsFerme());
    pane.GetDlgItemText(CDefinitionViewLineaire::IDC_LONGUEUR, texte);
    EXPECT_EQ(texte, "15") << "the pane shows the new value";
    // (The edit left for it, the horizontal extent, records a step of its own: it compares the
    // -15 it shows with the extent's absolute value.)
    pane.GetDlgItem(CDefinitionViewLineaire::IDC_LONGUEUR)->SetFocus();
    const size_t etapes = m_document->GetUndo().GetNombre();
    Tape(*pane.GetDlgItem(CDefinitionViewLineaire::IDC_LONGUEUR), "15.0004");
    EXPECT_EQ(m_document->GetUndo().GetNombre(), etapes) << "a change below 0.001 does nothing";
}

// The focus given to a field, its window made active first.
void DonneFocus(CWnd& controle)
{
    QWidget* w = controle.GetWidget();
    w->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
    controle.SetFocus();
    ASSERT_TRUE(AttendQue([&] { return w->hasFocus(); }));
}

// A text pasted over the whole of the field that has the focus (a pane's filter keeps letters
// from being typed, not from being pasted), then Return.
void Colle(CWnd& controle, const char* texte)
{
    QWidget* w = controle.GetWidget();
    QGuiApplication::clipboard()->setText(texte);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    CString colle;
    controle.GetWindowText(colle);
    EXPECT_EQ(colle, CString(texte)) << "the paste went in";
    QTest::keyClick(w, Qt::Key_Return);
}

// "nan", "inf" or a figure past a float's range pasted into a coordinate or a dimension of the
// line's or the arc's pane changes no piece and records no step: the pane shows the piece again.
TEST_F(FenetresKalvex8, AFigureThatIsNoFiniteNumberPastedIntoThePanelChangesNothing)
{
    DessineAvecLaSouris();
    ASSERT_TRUE(Profil().IsFerme());
    const auto points = [&] {
        std::vector<float> v;
        for (unsigned i = 0; i < Profil().GetNombre(); ++i) {
            const NCVecteur2DEvolue& e = *Profil().GetElement(int(i));
            std::vector<NCVecteur2D> p = {e.m_point};
            if (e.m_type == 1) p.insert(p.end(), {e.m_arc.center, e.m_arc.start, e.m_arc.end});
            for (const NCVecteur2D& q : p) {
                v.push_back(q.x);
                v.push_back(q.y);
            }
        }
        return v;
    };
    CDefinitionView* definition = m_cadre->GetDefinition();
    const struct {
        QPointF clic; // a point of the piece
        int panneau;
        std::vector<int> champs;
    } pieces[] = {
        {{10.0f, 20.0f},
         CDefinitionView::PANNEAU_LINEAIRE,
         {CDefinitionViewLineaire::IDC_FIN_X, CDefinitionViewLineaire::IDC_FIN_Y, CDefinitionViewLineaire::IDC_LONGUEUR,
          CDefinitionViewLineaire::IDC_DX, CDefinitionViewLineaire::IDC_ANGLE_X}},
        {{25.0f, 15.0f},
         CDefinitionView::PANNEAU_CIRCULAIRE,
         {CDefinitionViewCirculaire::IDC_FIN_X, CDefinitionViewCirculaire::IDC_FIN_Y,
          CDefinitionViewCirculaire::IDC_CENTRE_Y, CDefinitionViewCirculaire::IDC_BALAYAGE}},
    };
    for (const auto& piece : pieces) {
        Clic(Vue(), Pixel(float(piece.clic.x()), float(piece.clic.y())));
        ASSERT_EQ(definition->GetTypePanneau(), piece.panneau);
        CWnd& pane = piece.panneau == CDefinitionView::PANNEAU_LINEAIRE ? static_cast<CWnd&>(definition->GetLineaire())
                                                                        : definition->GetCirculaire();
        for (int champ : piece.champs)
            for (const char* texte : {"nan", "inf", "-inf", "1e40"}) {
                // (The field left before, when it is the horizontal extent, records a step of
                // its own as it is left.)
                ASSERT_NO_FATAL_FAILURE(DonneFocus(*pane.GetDlgItem(champ)));
                CString avant;
                pane.GetDlgItemText(champ, avant);
                const std::vector<float> profil = points();
                const size_t etapes = m_document->GetUndo().GetNombre();
                Colle(*pane.GetDlgItem(champ), texte);
                EXPECT_EQ(points(), profil) << champ << " " << texte;
                EXPECT_EQ(m_document->GetUndo().GetNombre(), etapes) << champ << " " << texte;
                CString apres;
                pane.GetDlgItemText(champ, apres);
                EXPECT_EQ(apres, avant) << champ << " " << texte << ": the pane shows the piece again";
            }
    }
}

TEST_F(FenetresKalvex8, AChamferAndAFilletComeFromTheirDialog)
{
    DessineAvecLaSouris();
    // The bottom piece, then a ctrl-click on the closing piece: the corner at the origin.
    Clic(Vue(), Pixel(10.0f, 0.0f));
    Clic(Vue(), Pixel(0.0f, 10.0f), Qt::ControlModifier);
    ASSERT_EQ(m_document->GetNombreSelection(), 2);
    QTimer::singleShot(0, [&] {
        CChanfreinDlg* d = AttendDialogue<CChanfreinDlg>();
        ASSERT_NE(d, nullptr);
        d->CheckRadioButton(CChanfreinDlg::IDC_CHANFREIN, CChanfreinDlg::IDC_CONGE, CChanfreinDlg::IDC_CHANFREIN);
        d->SendMessage(WM_COMMAND, MAKEWPARAM(CChanfreinDlg::IDC_CHANFREIN, BN_CLICKED));
        CString maximum;
        d->GetDlgItemText(CChanfreinDlg::IDC_DISTANCE1_MAX, maximum);
        EXPECT_NE(maximum.Find("20"), -1) << maximum;
        Tape(*d->GetDlgItem(CChanfreinDlg::IDC_DISTANCE1), "4", false);
        Tape(*d->GetDlgItem(CChanfreinDlg::IDC_DISTANCE2), "3", false);
        d->GetDlgItem(CChanfreinDlg::IDC_OK)->SendMessage(BM_CLICK);
    });
    Commande(ID_CHANFREIN);
    NCProfilGraph& p = Profil();
    ASSERT_EQ(p.GetNombre(), 7u);
    EXPECT_TRUE(En(p.Premier()->m_point, 4, 0)) << "the cut starts 4 along the bottom piece";
    EXPECT_TRUE(En(p.DernierElement()->m_point, 4, 0)) << "the profile stays closed";
    EXPECT_TRUE(En(p.GetElement(5)->m_point, 0, 3));
    EXPECT_FALSE(m_document->GetParametresChanfrein().m_conge) << "the choice is remembered";

    // A fillet at the top left corner; a radius too large is refused first.
    Clic(Vue(), Pixel(10.0f, 20.0f));
    Clic(Vue(), Pixel(0.0f, 12.0f), Qt::ControlModifier);
    ASSERT_EQ(m_document->GetNombreSelection(), 2);
    QTimer::singleShot(0, [&] {
        CChanfreinDlg* d = AttendDialogue<CChanfreinDlg>();
        ASSERT_NE(d, nullptr);
        d->CheckRadioButton(CChanfreinDlg::IDC_CHANFREIN, CChanfreinDlg::IDC_CONGE, CChanfreinDlg::IDC_CONGE);
        d->SendMessage(WM_COMMAND, MAKEWPARAM(CChanfreinDlg::IDC_CONGE, BN_CLICKED));
        Tape(*d->GetDlgItem(CChanfreinDlg::IDC_RAYON), "50", false);
        d->GetDlgItem(CChanfreinDlg::IDC_OK)->SendMessage(BM_CLICK);
        EXPECT_TRUE(d->IsWindowVisible()) << "a radius above the largest keeps the dialog open";
        Tape(*d->GetDlgItem(CChanfreinDlg::IDC_RAYON), "5", false);
        d->GetDlgItem(CChanfreinDlg::IDC_OK)->SendMessage(BM_CLICK);
    });
    Commande(ID_CHANFREIN);
    ASSERT_EQ(p.GetNombre(), 8u);
    const NCVecteur2DEvolue& conge = *p.GetElement(5);
    ASSERT_EQ(conge.m_type, 1);
    EXPECT_TRUE(En(conge.m_arc.center, 5, 15));
    EXPECT_TRUE(En(conge.m_arc.start, 5, 20));
    EXPECT_TRUE(En(conge.m_arc.end, 0, 15));
    ASSERT_GE(m_boites.GetBoites().size(), 1u);
    EXPECT_EQ(m_boites.GetBoites().back().texte, Texte(3, 0, 0, 5));
    EXPECT_TRUE(p.IsFerme());
    EXPECT_EQ(p.VerifieProfil(), NCProfilGraph::PROFIL_BON);
}

TEST_F(FenetresKalvex8, ADimensionEditedInPlaceMovesItsElement)
{
    DessineAvecLaSouris();
    Commande(ID_COTES);
    Vue().GetSceneProfil().Redessine();
    // The horizontal dimension of the top piece (looked up again after each edit: the
    // dimensions are computed anew).
    const auto coteHaute = [&]() -> NCProfilCote* {
        for (UINT i = 0; i < m_document->GetCotes().GetNombre(); ++i) {
            NCProfilCote* c = m_document->GetCotes().GetCote(int(i));
            if (c->GetSorte() == NCProfilCote::HORIZONTALE && c->GetElement() == Profil().GetElement(4)) return c;
        }
        return nullptr;
    };
    const NCProfilCote* cote = coteHaute();
    ASSERT_NE(cote, nullptr);
    const RECT r = cote->GetRectangle();
    ASSERT_GT(r.right, r.left) << "the dimension's text was drawn";
    EXPECT_FLOAT_EQ(cote->GetValeur(), 20.0f);
    const QPoint texte((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Pasted (the editor's filter keeps letters from being typed), a figure that is no finite
    // number changes nothing and records no step.
    const size_t etapes = m_document->GetUndo().GetNombre();
    for (const char* colle : {"nan", "1e40"}) {
        QTimer::singleShot(0, [&] {
            NCEditDlg* editeur = AttendDialogue<NCEditDlg>();
            ASSERT_NE(editeur, nullptr);
            // The edit's own paste, as its context menu gives it, over the whole text; then
            // Return.
            NCPNumEdit& champ = editeur->GetEdit();
            QGuiApplication::clipboard()->setText(colle);
            champ.SetSel(0, -1);
            champ.SendMessage(WM_PASTE);
            CString texteColle;
            champ.GetWindowText(texteColle);
            EXPECT_EQ(texteColle, CString(colle)) << "the paste went in";
            QTest::keyClick(champ.GetWidget(), Qt::Key_Return);
        });
        DoubleClic(Vue(), texte);
        EXPECT_TRUE(En(Profil().GetElement(4)->m_point, 0, 20)) << colle;
        EXPECT_EQ(m_document->GetUndo().GetNombre(), etapes) << colle;
        cote = coteHaute();
        ASSERT_NE(cote, nullptr) << colle;
        EXPECT_FLOAT_EQ(cote->GetValeur(), 20.0f) << colle;
    }
    QTimer::singleShot(0, [&] {
        NCEditDlg* editeur = AttendDialogue<NCEditDlg>();
        ASSERT_NE(editeur, nullptr);
        CString valeur;
        editeur->GetEdit().GetWindowText(valeur);
        EXPECT_EQ(valeur, "20") << "the editor starts from the value shown";
        Tape(editeur->GetEdit(), "12");
    });
    DoubleClic(Vue(), texte);
    ASSERT_TRUE(AttendQue([&] { return En(Profil().GetElement(4)->m_point, 8, 20); }));
    EXPECT_TRUE(Profil().IsFerme());
}

TEST_F(FenetresKalvex8, ASavedProfileReopensAndSavesAgainByteForByte)
{
    DessineAvecLaSouris();
    m_boites.AjouteFichier(m_dossier.Win("un.ncp"));
    Commande(ID_FILE_SAVE_AS);
    ASSERT_TRUE(m_dossier.Existe("un.ncp"));
    EXPECT_FALSE(m_document->IsModified());
    const std::string un = m_dossier.Lit("un.ncp");
    const NCProfilGraph avant(Profil());

    m_boites.AjouteFichier(m_dossier.Win("un.ncp"));
    Commande(ID_FILE_OPEN);
    EXPECT_TRUE(MemeProfil(Profil(), avant));
    EXPECT_TRUE(Profil().IsFerme());
    m_boites.AjouteFichier(m_dossier.Win("deux.ncp"));
    Commande(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_dossier.Lit("deux.ncp"), un);
    // A save as that fails keeps the document's name and state: refused by a folder that does
    // not exist, and below by an open profile (the file named keeps what it held).
    const auto EchecEnregistreSous = [&](const char* nom) {
        const bool modifie = m_document->IsModified();
        m_boites.AjouteFichier(m_dossier.Win(nom));
        Commande(ID_FILE_SAVE_AS);
        EXPECT_EQ(m_document->GetPathName(), m_dossier.Win("deux.ncp")) << nom;
        EXPECT_EQ(m_document->IsModified(), modifie) << nom;
    };
    EchecEnregistreSous("absent/trois.ncp");

    // An open profile refuses to be saved: the document stays modified, so closing still asks.
    Clic(Vue(), Pixel(0.0f, 10.0f));
    Commande(ID_SUPPRIME);
    ASSERT_FALSE(Profil().IsFerme());
    Commande(ID_FILE_SAVE);
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(m_dossier.Lit("deux.ncp"), un) << "the refused save wrote nothing";
    m_dossier.Ecrit("autre.ncp", "another profile\n");
    EchecEnregistreSous("autre.ncp");
    EXPECT_EQ(m_dossier.Lit("autre.ncp"), "another profile\n");
}

// The simulator writes an empty profile file for a new stock profile and opens the editor on
// it: the profile opens as a new one, to be drawn, with no word of a profile left open.
TEST_F(FenetresKalvex8, TheEmptyProfileFileOfANewProfileOpensAsANewProfile)
{
    const CString chemin = m_dossier.Win("nouveau.ncp");
    NCProfilEvolue vide;
    vide.SetNomFichier(chemin);
    ASSERT_EQ(vide.SauveSous(chemin), 0);
    const size_t boites = m_boites.GetBoites().size();
    m_boites.AjouteFichier(chemin);
    Commande(ID_FILE_OPEN);
    for (size_t i = boites; i < m_boites.GetBoites().size(); ++i)
        ADD_FAILURE() << "a box: " << m_boites.GetBoites()[i].texte.c_str();
    EXPECT_EQ(m_document->GetPathName(), chemin);
    EXPECT_EQ(Profil().GetNombre(), 0u);
    EXPECT_EQ(m_document->m_mode, Kalvex8Doc::MODE_DESSIN);
    EXPECT_FALSE(m_document->IsModified());
}

TEST_F(FenetresKalvex8, ClosingAsksToQuitThenOnceToSaveAndNoWritesNothing)
{
    DessineAvecLaSouris();
    m_boites.AjouteFichier(m_dossier.Win("un.ncp"));
    Commande(ID_FILE_SAVE_AS);
    Clic(Vue(), Pixel(0.0f, 10.0f));
    Commande(ID_SUPPRIME);
    ASSERT_TRUE(m_document->IsModified());
    const std::string avant = m_dossier.Lit("un.ncp");
    const size_t boites = m_boites.GetBoites().size();
    m_boites.AjouteReponse(IDYES); // quit
    m_boites.AjouteReponse(IDNO);  // do not save
    m_cadre->SendMessage(WM_CLOSE);
    // The frame and the document are gone with the window.
    m_cadre = nullptr;
    m_document = nullptr;
    ASSERT_EQ(m_boites.GetBoites().size(), boites + 2) << "the save question comes once";
    EXPECT_EQ(m_boites.GetBoites()[boites].texte, Texte(9, 2, 1, 5));
    EXPECT_EQ(m_boites.GetBoites()[boites + 1].texte, Texte(9, 2, 1, 3));
    EXPECT_EQ(m_dossier.Lit("un.ncp"), avant);
}

TEST_F(FenetresKalvex8, ThePreviewShowsTheProfileTurnedAboutItsAxis)
{
    // A ring section away from the axis, in the plane of the horizontal X and the vertical Z,
    // drawn cutting: the cutting colour red, the other green.
    GetPreferencesProfil().SetCouleur(0, RGB(255, 0, 0));
    GetPreferencesProfil().SetCouleur(1, RGB(0, 255, 0));
    Commande(ID_COUPANT);
    ASSERT_EQ(m_document->m_coupant, 0);
    Clic(Vue(), Pixel(10, 0));
    Clic(Vue(), Pixel(20, 0));
    Clic(Vue(), Pixel(20, 10));
    Clic(Vue(), Pixel(10, 10));
    Commande(ID_FERME_PROFIL);
    ASSERT_TRUE(Profil().IsFerme());
    EXPECT_FALSE(m_document->m_extrusion);
    Kalvex8View3D& apercu = *m_cadre->GetVue3D();
    CScene& scene = apercu.GetSceneProfil();
    auto* contexte = dynamic_cast<NCContexteGLHorsEcran*>(scene.GetContexte());
    ASSERT_NE(contexte, nullptr);
    std::vector<BYTE> rgba;
    const auto lit = [&] {
        scene.Redessine();
        glFinish();
        ASSERT_TRUE(contexte->LitPixels(rgba));
        ASSERT_EQ(rgba.size(), size_t(4 * scene.GetLargeur() * scene.GetHauteur())) << "the pane is drawn whole";
    };
    // The pixel of a point is red, lit or shaded: red well above green and blue. A point off
    // the pane is not.
    const auto rouge = [&](const NCVecteur3D& p) {
        const int l = scene.GetLargeur(), h = scene.GetHauteur();
        const NCVecteur3D f = scene.SceneVersFenetre(p);
        const int x = int(std::lround(f.x)), y = int(std::lround(f.y));
        if (x < 0 || x >= l || y < 0 || y >= h) return false;
        const BYTE* c = &rgba[size_t(4 * (y * l + x))];
        return c[0] > c[1] + 40 && c[0] > c[2] + 40;
    };
    // From the side (the fitted view): turned about Z the section shows on both sides of the
    // axis, and the near half of the ring covers the axis.
    lit();
    EXPECT_TRUE(rouge(NCVecteur3D(15, 0, 5))) << "the section itself";
    EXPECT_TRUE(rouge(NCVecteur3D(-15, 0, 5))) << "the section turned half a turn";
    EXPECT_TRUE(rouge(NCVecteur3D(0, 0, 5))) << "the near half of the ring";
    EXPECT_FALSE(rouge(NCVecteur3D(0, 0, 15))) << "above the ring";
    EXPECT_FALSE(rouge(NCVecteur3D(25, 0, 5))) << "beyond the ring";
    // From above at an angle the hole about the axis opens.
    Commande(ID_VUE3D_ISOMETRIQUE);
    lit();
    EXPECT_TRUE(rouge(NCVecteur3D(15, 0, 5)));
    EXPECT_TRUE(rouge(NCVecteur3D(0, 15, 5)));
    EXPECT_FALSE(rouge(NCVecteur3D(0, 0, 5))) << "the hole";

    // As an extrusion (pushed along the plane's normal) the section shows on one side only.
    Commande(ID_VUE3D_AJUSTEE);
    Commande(ID_REVOLUTION);
    EXPECT_TRUE(m_document->m_extrusion);
    lit();
    EXPECT_TRUE(rouge(NCVecteur3D(15, 0, 5)));
    EXPECT_FALSE(rouge(NCVecteur3D(-15, 0, 5)));
    EXPECT_FALSE(rouge(NCVecteur3D(0, 0, 5)));
}

// The preview's menu switches between revolution and extrusion and, for an extrusion, asks for
// its depth: a right click opens it whatever binding profile the user's preferences hold,
// including a list edited by the user with pick mode on (whose pick takes the right button
// first) and profile 3 (which binds no context gesture).
TEST_F(FenetresKalvex8, ARightClickOnThePreviewOpensItsMenuWhateverTheUsersBindings)
{
    const CString chemin = EcritRectangle();
    const struct {
        int profil;
        bool pick;
    } cas[] = {{1, false}, {0, true}, {0, false}, {3, false}, {5, false}, {6, false}, {7, false}};
    const std::vector<CString> attendus = {Texte(4, 2, 7, 0), Texte(4, 2, 7, 1) + "(= 0)"};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profil << " pick " << c.pick);
        NCListeTabFixe<NCEvenement>& liens = *PreferencesCourantes->GetEvenements();
        liens.InitProfil(c.profil);
        liens.pick_mode_active = c.pick;
        FermeCadre();
        ASSERT_NO_FATAL_FAILURE(OuvreCadre(chemin));
        ASSERT_TRUE(m_document->m_extrusion) << "opened without the REV word: an extrusion";
        const NCProfilGraph avant(Profil());
        LecteurMenus lecteur;
        ClicDroit(*m_cadre->GetVue3D(), MilieuApercu());
        EXPECT_EQ(lecteur.montres.size(), 1u);
        if (!lecteur.montres.empty()) {
            EXPECT_EQ(lecteur.montres[0], attendus);
        }
        EXPECT_TRUE(MemeProfil(Profil(), avant));
        EXPECT_EQ(m_document->GetNombreSelection(), 0);
        EXPECT_TRUE(liens.pick_mode_active == c.pick && liens.profil == c.profil) << "the preferences keep theirs";
    }
}

TEST_F(FenetresKalvex8, ThePreviewsMenuSetsTheExtrusionDepthAndSwitchesTheKind)
{
    // The user's list with pick mode on, which used to keep the menu away.
    PreferencesCourantes->GetEvenements()->InitProfil(0);
    PreferencesCourantes->GetEvenements()->pick_mode_active = true;
    const CString chemin = EcritRectangle();
    FermeCadre();
    ASSERT_NO_FATAL_FAILURE(OuvreCadre(chemin));
    Kalvex8View3D& apercu = *m_cadre->GetVue3D();
    LecteurMenus lecteur;
    // A depth of 0, or one that is no finite figure (pasted: the box's filter keeps letters
    // from being typed), is refused with a message and asked again; 25 is taken. (Each dialog
    // is answered from a timer of its own modal loop: the refusal's box comes once the dialog
    // before it has ended.)
    lecteur.AjouteChoixMenu(ID_PROFONDEUR);
    const auto saisit = [](const char* valeur, const char* avant) {
        NCPSaisieDlg* d = AttendDialogue<NCPSaisieDlg>();
        ASSERT_NE(d, nullptr);
        CString texte;
        d->GetEdit().GetWindowText(texte);
        EXPECT_EQ(texte, avant) << "the dialog starts from the current depth";
        if (CString(valeur).FindOneOf("aefinAEFIN") >= 0)
            d->GetEdit().SetWindowText(valeur);
        else
            Tape(d->GetEdit(), valeur, false);
        d->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    };
    const std::vector<const char*> saisies = {"0", "nan", "inf", "-inf", "1e40", "25"};
    size_t suivante = 1;
    lecteur.SetObservateur([&](const NCScriptBoites::Boite& b) {
        EXPECT_EQ(b.texte, Texte(3, 0, 3, 0)) << saisies[suivante - 1];
        if (suivante >= saisies.size()) return;
        const char* valeur = saisies[suivante++];
        // The dialog shows what was typed and refused, as it was left.
        QTimer::singleShot(0, [&, valeur] { saisit(valeur, saisies[suivante - 2]); });
    });
    QTimer::singleShot(0, [&] { saisit("0", "0"); });
    ClicDroit(apercu, MilieuApercu());
    ASSERT_EQ(lecteur.montres.size(), 1u);
    EXPECT_EQ(lecteur.GetBoites().size(), saisies.size() - 1);
    EXPECT_EQ(suivante, saisies.size());
    EXPECT_FLOAT_EQ(m_document->m_profondeurExtrusion, 25.0f);
    // The solid is rebuilt that deep along the drawing plane's normal (Y for the X-Z plane).
    NCBoite3D boite;
    m_document->GetObjet3D()->GetBoite(boite, false);
    EXPECT_NEAR(boite.GetMax().y - boite.GetMin().y, 25.0f, 1e-3f);
    EXPECT_NEAR(boite.GetMax().x - boite.GetMin().x, 20.0f, 1e-3f);

    // The menu tells the new depth; its switch turns the profile about its axis, and back.
    lecteur.AjouteChoixMenu(ID_REVOLUTION);
    ClicDroit(apercu, MilieuApercu());
    ASSERT_EQ(lecteur.montres.size(), 2u);
    EXPECT_EQ(lecteur.montres[1], (std::vector<CString>{Texte(4, 2, 7, 0), Texte(4, 2, 7, 1) + "(= 25)"}));
    EXPECT_FALSE(m_document->m_extrusion);
    m_document->GetObjet3D()->GetBoite(boite, false);
    EXPECT_NEAR(boite.GetMax().y - boite.GetMin().y, 40.0f, 0.5f) << "turned: as deep as wide";
    lecteur.AjouteChoixMenu(ID_REVOLUTION);
    ClicDroit(apercu, MilieuApercu());
    ASSERT_EQ(lecteur.montres.size(), 3u);
    EXPECT_EQ(lecteur.montres[2], std::vector<CString>{Texte(4, 2, 7, 2)});
    EXPECT_TRUE(m_document->m_extrusion);
    EXPECT_FLOAT_EQ(m_document->m_profondeurExtrusion, 25.0f) << "the depth outlives the switch";
}

// The preferences' default depth is taken as the preview's menu takes a depth: a text that is no
// finite figure other than 0 is said, the sheet stays open on the depth and nothing is read. The
// number of decimals is kept between none and what a float's figures show: past it the
// rounding made every figure "nan", below it figures were rounded to tens.
TEST_F(FenetresKalvex8, ThePreferencesRefuseTheDepthsThePreviewRefusesAndBoundTheDecimals)
{
    LecteurMenus lecteur;
    NCProfilPreference& p = GetPreferencesProfil();
    // The sheet from the Options menu's command; its document page's fields typed, the
    // tolerance page shown, then OK.
    const auto essaie = [&](const char* profondeur, const char* decimales, bool fermee) {
        QTimer::singleShot(0, [&, profondeur, decimales, fermee] {
            auto* d = AttendDialogue<COptionPreferencesDlg>();
            ASSERT_NE(d, nullptr);
            d->SetActivePage(&d->GetPageDocument());
            COptionPreferencesDlgDocument& page = d->GetPageDocument();
            Tape(*page.GetDlgItem(COptionPreferencesDlgDocument::IDC_PROFONDEUR), profondeur, false);
            Tape(*page.GetDlgItem(COptionPreferencesDlgDocument::IDC_DECIMALES), decimales, false);
            d->SetActivePage(&d->GetPageTolerances());
            d->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            if (fermee) return;
            EXPECT_TRUE(d->IsWindowVisible()) << profondeur;
            EXPECT_EQ(d->GetActivePage(), &page) << profondeur << ": the sheet shows the refused depth";
            d->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        Commande(ID_PREFERENCES);
    };
    for (const char* refusee : {"nan", "inf", "-inf", "1e40", "0", "abc"}) {
        const size_t boites = lecteur.GetBoites().size();
        essaie(refusee, "2", false);
        ASSERT_EQ(lecteur.GetBoites().size(), boites + 1) << refusee;
        EXPECT_EQ(lecteur.GetBoites().back().texte, Texte(3, 0, 3, 0)) << refusee;
        EXPECT_FLOAT_EQ(p.m_profondeurExtrusion, 1.0f) << refusee << ": nothing is read";
        EXPECT_EQ(p.m_decimales, 3) << refusee << ": nothing is read";
    }
    const struct {
        const char* decimales;
        int lues;
    } cas[] = {{"400", 6}, {"-2", 0}, {"2", 2}};
    for (const auto& c : cas) {
        essaie("-12.5", c.decimales, true);
        EXPECT_FLOAT_EQ(p.m_profondeurExtrusion, -12.5f) << c.decimales;
        EXPECT_EQ(p.m_decimales, c.lues) << c.decimales;
    }
    EXPECT_EQ(lecteur.GetBoites().size(), 6u) << "a depth taken says nothing";
}

// "nan" typed into the sheet's figures: a size, a spacing or a tolerance keeps the value stored
// (arcs were drawn as one chord with a "nan" tolerance); a bounded figure reads as a text that
// is no number does, 0.
TEST_F(FenetresKalvex8, ThePreferencesKeepTheirFiguresWhenNanIsTyped)
{
    NCProfilPreference& p = GetPreferencesProfil();
    p.m_repere.m_toleranceAideAngulaire = 4.0f;
    const struct {
        float espacementH, espacementV, largeur, hauteur, toleranceArc, toleranceAngle;
    } avant = {p.m_repere.m_espacementHorizontal,
               p.m_repere.m_espacementVertical,
               p.m_largeurDocument,
               p.m_hauteurDocument,
               p.m_toleranceArc,
               p.m_toleranceAngle};
    QTimer::singleShot(0, [&] {
        auto* d = AttendDialogue<COptionPreferencesDlg>();
        ASSERT_NE(d, nullptr);
        const struct {
            CPropertyPage* page;
            std::vector<int> champs;
        } pages[] = {
            {&d->GetPageRepere(),
             {COptionPreferencesDlgRepere::IDC_ESPACEMENT_H, COptionPreferencesDlgRepere::IDC_ESPACEMENT_V,
              COptionPreferencesDlgRepere::IDC_TOLERANCE_AIDE}},
            {&d->GetPageDocument(),
             {COptionPreferencesDlgDocument::IDC_LARGEUR, COptionPreferencesDlgDocument::IDC_HAUTEUR}},
            {&d->GetPageTolerances(),
             {COptionPreferencesDlgTolerances::IDC_DISCRETISATION, COptionPreferencesDlgTolerances::IDC_ANGLE}},
        };
        for (const auto& page : pages) {
            d->SetActivePage(page.page);
            for (int champ : page.champs) Tape(*page.page->GetDlgItem(champ), "nan", false);
        }
        d->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    Commande(ID_PREFERENCES);
    EXPECT_FLOAT_EQ(p.m_repere.m_espacementHorizontal, avant.espacementH);
    EXPECT_FLOAT_EQ(p.m_repere.m_espacementVertical, avant.espacementV);
    EXPECT_FLOAT_EQ(p.m_repere.m_toleranceAideAngulaire, 0.0f);
    EXPECT_FLOAT_EQ(p.m_largeurDocument, avant.largeur);
    EXPECT_FLOAT_EQ(p.m_hauteurDocument, avant.hauteur);
    EXPECT_FLOAT_EQ(p.m_toleranceArc, avant.toleranceArc);
    EXPECT_FLOAT_EQ(p.m_toleranceAngle, avant.toleranceAngle);
}

// A user holds Ctrl down before the click: the key goes to the window that has the focus, which
// the first click gave to the drawing even after the definition panel took it.
TEST_F(FenetresKalvex8, ACtrlClickAddsAPieceToTheSelectionWithTheKeyWhereTheFocusIs)
{
    DessineAvecLaSouris();
    QWidget* haut = m_cadre->GetWidget()->window();
    haut->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(haut));
    // The definition panel has the focus, as after typing a value into it.
    CDefinitionView* definition = m_cadre->GetDefinition();
    Clic(Vue(), Pixel(10.0f, 0.0f));
    ASSERT_EQ(definition->GetTypePanneau(), CDefinitionView::PANNEAU_LINEAIRE);
    definition->GetLineaire().GetDlgItem(CDefinitionViewLineaire::IDC_LONGUEUR)->SetFocus();
    ASSERT_TRUE(AttendQue([&] { return CWnd::GetFocus() != &Vue(); }));
    Clic(Vue(), Pixel(10.0f, 0.0f));
    ASSERT_EQ(m_document->GetNombreSelection(), 1);
    CtrlAuFocus(QEvent::KeyPress);
    Clic(Vue(), Pixel(0.0f, 10.0f), Qt::ControlModifier, false);
    CtrlAuFocus(QEvent::KeyRelease);
    ASSERT_EQ(m_document->GetNombreSelection(), 2);
    EXPECT_EQ(m_document->ElementSelectionne(0), Profil().GetElement(1));
    EXPECT_EQ(m_document->ElementSelectionne(1), Profil().GetElement(5));
}

// A piece lying on an axis is drawn over the axis line: the selected piece along X and the
// piece along Y show along their lines, no pixel of the axis over them.
TEST_F(FenetresKalvex8, APieceLyingOnAnAxisIsDrawnOverTheAxisLine)
{
    // The pieces' lines wider than the axes': a piece drawn last covers the axis wholly.
    GetPreferencesProfil().m_largeurTrait = 3;
    GetPreferencesProfil().m_repere.m_largeurRepere = 1;
    DessineAvecLaSouris();
    Clic(Vue(), Pixel(10.0f, 0.0f));
    ASSERT_EQ(m_document->GetNombreSelection(), 1);
    ASSERT_EQ(m_document->ElementSelectionne(0), Profil().GetElement(1));
    CScene& scene = Vue().GetSceneProfil();
    auto* contexte = dynamic_cast<NCContexteGLHorsEcran*>(scene.GetContexte());
    ASSERT_NE(contexte, nullptr);
    scene.Redessine();
    glFinish();
    std::vector<BYTE> rgba;
    ASSERT_TRUE(contexte->LitPixels(rgba));
    const int l = scene.GetLargeur(), h = scene.GetHauteur();
    ASSERT_EQ(rgba.size(), size_t(4 * l * h));
    const auto couleur = [&](int x, int y) {
        const BYTE* c = &rgba[size_t(4 * (y * l + x))];
        return RGB(c[0], c[1], c[2]);
    };
    const NCProfilPreference& p = GetPreferencesProfil();
    const COLORREF axes = p.GetCouleur(4), grille = p.GetCouleur(3), fond = RGB(255, 255, 255);
    // Across the line, a few pixels either side of where the piece lies: the piece's colour
    // (neither the background's, the grid's nor the axes'), and no pixel of the axis.
    const auto travers = [&](float x, float y, bool horizontal) {
        const QPoint centre = Pixel(x, y);
        int piece = 0, axe = 0;
        for (int d = -3; d <= 3; ++d) {
            const int px = horizontal ? centre.x() : centre.x() + d, py = horizontal ? centre.y() + d : centre.y();
            if (px < 0 || px >= l || py < 0 || py >= h) continue;
            const COLORREF c = couleur(px, py);
            piece += c != axes && c != grille && c != fond;
            axe += c == axes;
        }
        return std::make_pair(piece, axe);
    };
    for (const auto& [x, y, horizontal] :
         {std::tuple{4.0f, 0.0f, true}, {10.0f, 0.0f, true}, {16.0f, 0.0f, true}, {0.0f, 10.0f, false}}) {
        const auto [piece, axe] = travers(x, y, horizontal);
        EXPECT_GT(piece, 0) << "no piece at " << x << "," << y;
        EXPECT_EQ(axe, 0) << "the axis drawn over the piece at " << x << "," << y;
    }
}

} // namespace
} // namespace kalvex
