/*
 * Records the layout of the open windows as a tree of properties, writes and reads it as a file,
 * and rebuilds the windows from it. Capture walks the visible child frames, then adds the main
 * frame's panes and the view settings; Sauve writes that tree. OuvreEspace reads a file and
 * creates its frames, while Applique goes from one loaded layout to another by reusing the frames
 * already open. Frames are matched by kind, the rank of their document template, and by their
 * order within the kind. Frames therefore have to be in place before panes and view settings are
 * restored. A short list of recent layouts is kept in the registry alongside.
 */
#include "ui/app/NCWorkspaceManagerEx.h"

#include <QDockWidget>
#include <QMainWindow>
#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECDockableFrame.h"
#include "platform/ui/SECFrameBar.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/SECMultiDocTemplate.h"
#include "platform/ui/WinStyles.h"
#include "ui/plan/CGammeView.h"
#include "ui/programs/NCConsultView.h"
#include "ui/scene/CSceneView.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "platform/registry/WinRegistry.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "ui/app/CMainFrame.h"
#include "ui/app/COrvanix8App.h"

namespace {

// One open child frame with the view that gave it its kind; genre is an index into Modeles(). The
// pointers are borrowed and hold only until the frame is destroyed, so a list of these is a
// snapshot.
struct CadreDocument {
    CFrameWnd* cadre;
    CDocument* document;
    int genre;
    CView* vue;
};

// The order matters: a template's index here is the kind stored as DocTemplateIndex in saved
// layouts. Without an application the list is empty, and then no view has a kind.
std::vector<CDocTemplate*> Modeles()
{
    std::vector<CDocTemplate*> modeles;
    CWinApp* app = AfxGetApp();
    for (POSITION pos = app ? app->GetFirstDocTemplatePosition() : nullptr; pos;)
        modeles.push_back(app->GetNextDocTemplate(pos));
    return modeles;
}

// The kind of a view: the rank of the first template that makes views of its class.
int GenreVue(const std::vector<CDocTemplate*>& modeles, CView* vue)
{
    // An exact class match is tried over the whole list before kinship, so that a derived view is
    // not claimed by an earlier template made for its base class.
    for (size_t m = 0; m < modeles.size(); ++m)
        if (modeles[m]->m_pViewClass && vue->GetRuntimeClass() == modeles[m]->m_pViewClass) return int(m);
    for (size_t m = 0; m < modeles.size(); ++m)
        if (modeles[m]->m_pViewClass && vue->IsKindOf(modeles[m]->m_pViewClass)) return int(m);
    return -1;
}

// The child frames of the open documents, document by document in the templates' order,
// then view by view. A frame shows one view; its kind is that view's kind.
std::vector<CadreDocument> CadresOuverts()
{
    std::vector<CadreDocument> cadres;
    const std::vector<CDocTemplate*> modeles = Modeles();
    std::vector<CDocument*> documents;
    for (CDocTemplate* modele : modeles)
        for (POSITION pd = modele->GetFirstDocPosition(); pd;) {
            CDocument* doc = modele->GetNextDoc(pd);
            // A document listed by several templates is kept once, at the place where it is first
            // met.
            if (std::find(documents.begin(), documents.end(), doc) == documents.end()) documents.push_back(doc);
        }
    for (CDocument* doc : documents)
        for (POSITION pv = doc->GetFirstViewPosition(); pv;) {
            CView* vue = doc->GetNextView(pv);
            CFrameWnd* cadre = vue ? vue->GetParentFrame() : nullptr;
            const int genre = cadre ? GenreVue(modeles, vue) : -1;
            if (genre < 0) continue;
            // With several views in one frame, the first one of a known kind stands for it; a
            // second entry would make the frame count twice against the saved layout.
            bool vu = false;
            for (const CadreDocument& c : cadres) vu = vu || c.cadre == cadre;
            if (!vu) cadres.push_back({cadre, doc, genre, vue});
        }
    return cadres;
}

// The views of a kind of the open plan, in the document's order, hidden frames included.
template <class Vue>
std::vector<Vue*> VuesGenre(int genre)
{
    std::vector<Vue*> vues;
    for (const CadreDocument& c : CadresOuverts())
        if (c.genre == genre)
            if (auto* v = dynamic_cast<Vue*>(c.vue)) vues.push_back(v);
    return vues;
}

// The pane of a docked frame; null for an MDI child frame.
SECFrameBar* BarreCadre(CFrameWnd* cadre)
{
    auto* ancrable = dynamic_cast<SECDockableFrame*>(cadre);
    return ancrable ? ancrable->GetBarreAncrage() : nullptr;
}

// The templates of the film windows (the picture film's and the film's).
bool EstModeleFilm(const CDocTemplate* modele)
{
    auto* app = dynamic_cast<COrvanix8App*>(AfxGetApp());
    return app && modele && (modele == app->GetModeleImage6() || modele == app->GetModeleImage());
}

CFrameWnd* FenetrePrincipale()
{
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
}

// The side a docked pane lies on, as a dock bar id, and its breadth across that side; 0 for a
// pane that floats or is not docked in the main frame.
UINT CoteAncrage(SECControlBar* barre, int& largeur)
{
    // The early return of 0 leaves largeur as the caller set it, so callers start it at 0.
    CFrameWnd* principal = FenetrePrincipale();
    QMainWindow* fenetre = principal ? principal->GetCadreQt() : nullptr;
    QDockWidget* dock = barre ? barre->GetDockQt() : nullptr;
    if (!fenetre || !dock || barre->IsFloating()) return 0;
    largeur = 0;
    switch (fenetre->dockWidgetArea(dock)) {
    case Qt::LeftDockWidgetArea: largeur = dock->width(); return AFX_IDW_DOCKBAR_LEFT;
    case Qt::RightDockWidgetArea: largeur = dock->width(); return AFX_IDW_DOCKBAR_RIGHT;
    case Qt::TopDockWidgetArea: largeur = dock->height(); return AFX_IDW_DOCKBAR_TOP;
    case Qt::BottomDockWidgetArea: largeur = dock->height(); return AFX_IDW_DOCKBAR_BOTTOM;
    default: return 0;
    }
}

// Gives a pane docked in the main frame its breadth across its side, leaving its length along
// the side to the panes beside it.
void RegleLargeur(SECControlBar* barre, UINT cote, int largeur)
{
    CFrameWnd* principal = FenetrePrincipale();
    QMainWindow* fenetre = principal ? principal->GetCadreQt() : nullptr;
    QDockWidget* dock = barre ? barre->GetDockQt() : nullptr;
    if (!fenetre || !dock || largeur <= 0) return;
    const bool horizontal = cote == AFX_IDW_DOCKBAR_TOP || cote == AFX_IDW_DOCKBAR_BOTTOM;
    // Top and bottom panes are measured by height, hence the vertical direction; a left pane with
    // largeur 250 becomes 250 wide.
    fenetre->resizeDocks({dock}, {largeur}, horizontal ? Qt::Vertical : Qt::Horizontal);
}

// The main frame's own panes (the workspace and information panes), not the docked frames.
std::vector<SECControlBar*> PanneauxPrincipaux()
{
    std::vector<SECControlBar*> panneaux;
    CFrameWnd* principal = FenetrePrincipale();
    if (!principal) return panneaux;
    // A SECFrameBar holds a docked document frame, which is recorded with the child frames and
    // must not be recorded again as a pane.
    for (CWnd* enfant : principal->GetEnfants())
        if (auto* barre = dynamic_cast<SECControlBar*>(enfant); barre && !dynamic_cast<SECFrameBar*>(enfant))
            panneaux.push_back(barre);
    return panneaux;
}

CMDIChildWnd* CadreActif()
{
    CWinApp* app = AfxGetApp();
    auto* principal = app ? dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd) : nullptr;
    return principal ? principal->MDIGetActive() : nullptr;
}

std::unique_ptr<SECPersistentTreeNode> NouvelleRacine()
{
    // Lire and Capture both start from this root name, so a tree read from a file and one taken
    // from the screen have the same root.
    return std::make_unique<SECPersistentTreeNode>(NCWorkspaceManagerEx::RACINE);
}

} // namespace

// Goes down to the list whose children are the frames. The last step takes the first child
// whatever its name; Capture makes it as "MDIChildren". A missing Frames or ChildFrames gives
// null, which CompteCadres and GetNoeudCadre take as an empty list.
SECPersistentTreeNode* NCWorkspaceManagerEx::GetNoeudCadres(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* cadres = racine ? racine->FindChild("Frames") : nullptr;
    SECPersistentTreeNode* enfants = cadres ? cadres->FindChild("ChildFrames") : nullptr;
    return enfants ? enfants->GetChild(0) : nullptr;
}

// A child without a readable DocTemplateIndex is not counted, so the count agrees with the ranks
// that GetNoeudCadre uses.
int NCWorkspaceManagerEx::CompteCadres(SECPersistentTreeNode* cadres, int genre)
{
    int n = 0, g = -1;
    for (int i = 0; cadres && i < cadres->GetChildCount(); ++i)
        if (cadres->GetChild(i)->GetPropertyInt("DocTemplateIndex", g) && g == genre) ++n;
    return n;
}

SECPersistentTreeNode* NCWorkspaceManagerEx::GetNoeudCadre(SECPersistentTreeNode* cadres, int genre, int n)
{
    int g = -1;
    // n goes down only on frames of the wanted kind, since && stops before it on the others. With
    // kinds 0, 2, 1, 2 and a search for kind 2, n = 1, the second child takes n to 0 and the
    // fourth is returned.
    for (int i = 0; cadres && i < cadres->GetChildCount(); ++i)
        if (cadres->GetChild(i)->GetPropertyInt("DocTemplateIndex", g) && g == genre && n-- == 0)
            return cadres->GetChild(i);
    return nullptr;
}

bool NCWorkspaceManagerEx::Lire()
{
    // The former tree goes first, and the new one is kept only when it was read whole: after a
    // failure there is no tree, never a stale or partial one.
    m_pRacine.reset();
    if (m_fichier.IsEmpty()) return false;
    FILE* f = WinFopen(m_fichier, "r");
    if (!f) return false;
    auto racine = NouvelleRacine();
    const bool ok = racine->Lit(f);
    std::fclose(f);
    if (ok) m_pRacine = std::move(racine);
    return ok;
}

// With neither tree nor file name, Sauve returns false and Applique does nothing until a layout is
// captured or read again.
void NCWorkspaceManagerEx::Oublie()
{
    m_pRacine.reset();
    m_fichier.Empty();
}

// Replaces the tree with the present state of the screen and puts the file name among the recent
// ones; writing the file is left to Sauve. The result is 1 in every case.
int NCWorkspaceManagerEx::Capture()
{
    m_pRacine = NouvelleRacine();
    SECPersistentTreeNode* liste =
        m_pRacine->CreateChild("Frames")->CreateChild("ChildFrames")->CreateChild("MDIChildren");
    const std::vector<CDocTemplate*> modeles = Modeles();
    CMDIChildWnd* actif = CadreActif();
    // Counts only the frames recorded, so the names run ChildFrame1, ChildFrame2 and so on without
    // gaps for hidden frames.
    int numero = 0;
    for (const CadreDocument& c : CadresOuverts()) {
        // A hidden frame is not part of the layout on screen.
        if (!c.cadre->IsWindowVisible()) continue;
        CString nom;
        nom.Format("ChildFrame%d", ++numero);
        SECPersistentTreeNode* n = liste->CreateChild(nom);
        CString chaine;
        modeles[size_t(c.genre)]->GetDocString(chaine, CDocTemplate::docName);
        n->SetPropertyInt("DocTemplateIndex", c.genre);
        n->SetProperty("DocumentString", chaine);
        n->SetProperty("DocPathName", c.document->GetPathName());
        // A floating docked frame is known by its pane's rectangle, not by a placement.
        SECFrameBar* barre = BarreCadre(c.cadre);
        const bool flottant = barre && barre->IsFloating();
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        // A docked frame is known by its side and breadth (the docking toolkit's own state).
        int largeur = 0;
        const UINT cote = CoteAncrage(barre, largeur);
        // A frame gets one kind of position: side and breadth when docked, a window placement when
        // it is neither docked nor floating, or the pane's rectangle when floating. Place and
        // CreeCadreEnfant tell the cases apart by which properties are present.
        if (cote) {
            n->SetPropertyInt("DockedViewBar", int(cote));
            n->SetPropertyInt("DockedViewSize", largeur);
        } else if (!flottant && c.cadre->GetWindowPlacement(&wp)) {
            n->SetPropertyBytes("WindowPlacement", &wp, sizeof wp);
        }
        n->SetPropertyInt("IsActiveChildFrame", c.cadre == actif ? 1 : 0);
        n->SetPropertyInt("DockedViewFloating", flottant ? 1 : 0);
        if (flottant) {
            CRect r;
            barre->GetWindowRect(&r);
            // Stored as a plain RECT because RestaureCadreFlottant reads the bytes back into a
            // RECT of that size.
            RECT rect = r;
            n->SetPropertyBytes("DockedViewFloatingWP", &rect, sizeof rect);
        }
    }
    // The view settings come after the frame loop, since SauveProprietesVues counts the frame
    // nodes just made and may remove some.
    SauvePanneaux(m_pRacine.get());
    SauveProprietesVues(m_pRacine.get());
    NoteRecent();
    return 1;
}

void NCWorkspaceManagerEx::SauvePanneaux(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* panneaux = racine->CreateChild("DockingPanes");
    for (SECControlBar* barre : PanneauxPrincipaux()) {
        int largeur = 0;
        const UINT cote = CoteAncrage(barre, largeur);
        const bool visible = barre->IsWindowVisible();
        // A visible pane without a side is floating; it gets no node, so restoring this layout
        // leaves it as it is.
        if (!cote && visible) continue;
        CString nom;
        nom.Format("Pane%d", barre->GetDlgCtrlID());
        SECPersistentTreeNode* n = panneaux->CreateChild(nom);
        n->SetPropertyInt("BarID", barre->GetDlgCtrlID());
        // A hidden pane is kept hidden; its side and size, when it has them, for when it is shown.
        n->SetPropertyInt("Visible", visible ? 1 : 0);
        // A hidden pane without a side keeps just its BarID and Visible = 0, which is enough to
        // hide it again.
        if (!cote) continue;
        n->SetPropertyInt("DockedViewBar", int(cote));
        n->SetPropertyInt("DockedViewSize", largeur);
    }
}

void NCWorkspaceManagerEx::RestaurePanneaux(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* panneaux = racine ? racine->FindChild("DockingPanes") : nullptr;
    // A layout without this node leaves the panes untouched.
    if (!panneaux) return;
    const std::vector<SECControlBar*> barres = PanneauxPrincipaux();
    CFrameWnd* principal = FenetrePrincipale();
    for (int i = 0; i < panneaux->GetChildCount(); ++i) {
        SECPersistentTreeNode* n = panneaux->GetChild(i);
        int id = 0, cote = 0, largeur = 0, visible = 1;
        // Panes are matched by control id, not by position in the list; a node whose pane no
        // longer exists matches nothing and has no effect.
        if (!n->GetPropertyInt("BarID", id)) continue;
        // Layouts written before the flag list the shown panes only, and show them.
        n->GetPropertyInt("Visible", visible);
        // Showing or hiding comes before the size test below, so it also applies to a node that
        // has no side or size.
        for (SECControlBar* barre : barres)
            if (barre->GetDlgCtrlID() == id && principal) principal->ShowControlBar(barre, visible != 0, FALSE);
        if (!n->GetPropertyInt("DockedViewBar", cote) || !n->GetPropertyInt("DockedViewSize", largeur)) continue;
        // A pane keeps its size only on the side it still lies on.
        for (SECControlBar* barre : barres) {
            int actuelle = 0;
            if (barre->GetDlgCtrlID() == id && CoteAncrage(barre, actuelle) == UINT(cote))
                RegleLargeur(barre, UINT(cote), largeur);
        }
    }
}

// The nodes after the removed one move down a rank, so a caller can go on removing at the same n.
bool NCWorkspaceManagerEx::SupprimeCadre(SECPersistentTreeNode* cadres, int genre, int n)
{
    SECPersistentTreeNode* noeud = GetNoeudCadre(cadres, genre, n);
    return noeud && cadres->RemoveChild(noeud);
}

// A missing node or a missing flag counts as not floating.
bool NCWorkspaceManagerEx::EstCadreFlottant(SECPersistentTreeNode* noeud)
{
    int flottant = 0;
    return noeud && noeud->GetPropertyInt("DockedViewFloating", flottant) && flottant != 0;
}

void NCWorkspaceManagerEx::SauveProprietesVues(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* cadres = GetNoeudCadres(racine);
    SECPersistentTreeNode* scenes = racine->CreateChild("SceneViewProperties");
    const std::vector<CSceneView*> vues = VuesGenre<CSceneView>(GENRE_SCENE);
    int visibles = 0;
    for (CSceneView* v : vues) visibles += v->GetParentFrame()->IsWindowVisible() ? 1 : 0;
    scenes->SetPropertyInt("Nb", visibles);
    // Scene nodes beyond the number of visible scene views are dropped, always at rank visibles:
    // with 4 nodes and 2 visible views, rank 2 is removed twice. The loop also ends if a removal
    // fails, so it cannot run forever.
    while (CompteCadres(cadres, GENRE_SCENE) > visibles && SupprimeCadre(cadres, GENRE_SCENE, visibles)) {}
    for (size_t j = 0; j < vues.size(); ++j) {
        CFrameWnd* cadre = vues[j]->GetParentFrame();
        if (!cadre->IsWindowVisible()) continue;
        const NCGLVue& camera = vues[j]->GetScene().GetVueDurable();
        CString texte, nom;
        // The record has 17 fields: the reference, twelve frame components, the zoom, then shown,
        // minimised and maximised. RestaureProprietesVues refuses any other count, so both formats
        // must change together.
        texte.Format("%d", camera.m_nReference);
        // The frame component by component: the first ones of its four rows, then the
        // second ones, then the third.
        for (int i = 1; i <= 3; ++i)
            for (int r = 1; r <= 4; ++r) texte.AppendFormat(",%f", double(camera.m_repereObservateur.GetValeur(i, r)));
        // The two state fields are the raw style bits, not 0 or 1; the reader only tests them for
        // non-zero. The shown field is a constant 1 because hidden frames were skipped above.
        const DWORD style = cadre->GetStyle();
        texte.AppendFormat(",%f,%d,%d,%d", double(camera.m_fZoom), 1, int(style & WS_MINIMIZE),
                           int(style & WS_MAXIMIZE));
        nom.Format("SceneViewProperties-%d", int(j));
        scenes->SetProperty(nom, texte);
        // Seven integers in the order the second sscanf of RestaureProprietesVues expects; there
        // the last one, the adjusted flag, is applied only when all seven are read.
        texte.Format("%d,%d,%d,%d,%d,%d,%d", camera.m_nIndiceMachine, camera.m_nIndiceTable, camera.m_nIndiceBrut,
                     camera.m_nReferenceTete, camera.m_nIndiceCanal, camera.m_nIndiceTete, camera.m_bAjustee ? 1 : 0);
        nom.Format("NCGLViewProperties-%d", int(j));
        scenes->SetProperty(nom, texte);
    }

    SECPersistentTreeNode* plans = racine->CreateChild("GammeViewProperties");
    const std::vector<CGammeView*> gammes = VuesGenre<CGammeView>(GENRE_PLAN);
    plans->SetPropertyInt("Nb", std::min(CompteCadres(cadres, GENRE_PLAN), int(gammes.size())));
    // One tree height for each plan view, hidden ones included; restoring goes by these names and
    // does not read Nb.
    for (size_t j = 0; j < gammes.size(); ++j) {
        CString nom, texte;
        nom.Format("GammeViewProperties-%d", int(j));
        texte.Format("%d", gammes[j]->GetHauteurArbre());
        plans->SetProperty(nom, texte);
    }
}

void NCWorkspaceManagerEx::RestaureProprietesVues(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* scenes = racine ? racine->FindChild("SceneViewProperties") : nullptr;
    int nombre = 0;
    if (scenes && scenes->GetPropertyInt("Nb", nombre)) {
        const std::vector<CSceneView*> vues = VuesGenre<CSceneView>(GENRE_SCENE);
        // Bounded by both counts: a layout with more scenes than are open fills the open ones, and
        // extra open scenes keep their settings.
        for (int i = 0; i < nombre && i < int(vues.size()); ++i) {
            CString nom, texte, texteGL;
            nom.Format("SceneViewProperties-%d", i);
            if (!scenes->GetProperty(nom, texte)) continue;
            nom.Format("NCGLViewProperties-%d", i);
            // Works on a copy of the present camera, so members that are not stored keep their
            // value and a record that fails to parse leaves the scene unchanged.
            NCGLVue camera = vues[size_t(i)]->GetScene().GetVue();
            float v[13] = {};
            int mode = 0, montre = 0, minimise = 0, maximise = 0;
            if (std::sscanf(texte, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d", &mode, &v[0], &v[1], &v[2],
                            &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &montre, &minimise,
                            &maximise) != 17)
                continue;
            camera.m_nReference = mode;
            // Same order as in SauveProprietesVues, with the component outside and the row inside:
            // c = 2, r = 3 reads v[6], the seventh number.
            for (int c = 1; c <= 3; ++c)
                for (int r = 1; r <= 4; ++r) camera.m_repereObservateur(c, r) = v[(c - 1) * 4 + r - 1];
            camera.m_fZoom = v[12];
            int ajustee = 0;
            if (scenes->GetProperty(nom, texteGL) &&
                std::sscanf(texteGL, "%d,%d,%d,%d,%d,%d,%d", &camera.m_nIndiceMachine, &camera.m_nIndiceTable,
                            &camera.m_nIndiceBrut, &camera.m_nReferenceTete, &camera.m_nIndiceCanal,
                            &camera.m_nIndiceTete, &ajustee) == 7)
                camera.m_bAjustee = ajustee != 0;
            CSceneView* vue = vues[size_t(i)];
            // GetVue gives the scene's own camera, so this assignment puts the whole copy back at
            // once.
            vue->GetScene().GetVue() = camera;
            CFrameWnd* cadre = vue->GetParentFrame();
            // Minimised wins over maximised. Otherwise montre itself is the show command: 1 is
            // SW_SHOWNORMAL and 0 is SW_HIDE.
            cadre->ShowWindow(minimise ? SW_SHOWMINIMIZED : maximise ? SW_SHOWMAXIMIZED : montre);
            if (montre) {
                vue->GetScene().AppliqueVue(true);
                vue->GetScene().Redessine();
            }
        }
    }
    SECPersistentTreeNode* plans = racine ? racine->FindChild("GammeViewProperties") : nullptr;
    if (!plans) return;
    const std::vector<CGammeView*> gammes = VuesGenre<CGammeView>(GENRE_PLAN);
    for (size_t i = 0; i < gammes.size(); ++i) {
        CString nom, texte;
        nom.Format("GammeViewProperties-%d", int(i));
        int hauteur = 0;
        // A view without an entry, or with one that is not a number, keeps its tree height.
        if (plans->GetProperty(nom, texte) && std::sscanf(texte, "%d", &hauteur) == 1)
            gammes[i]->SetHauteurArbre(hauteur);
    }
}

// True means that the node describes a floating frame, even when there was no pane or rectangle to
// work with; false means that the node is of another sort and nothing was moved.
bool NCWorkspaceManagerEx::RestaureCadreFlottant(CFrameWnd* cadre, SECPersistentTreeNode* noeud)
{
    if (!cadre || !EstCadreFlottant(noeud)) return false;
    SECFrameBar* barre = BarreCadre(cadre);
    CFrameWnd* principal = FenetrePrincipale();
    RECT r{};
    if (barre && principal && noeud->GetPropertyBytes("DockedViewFloatingWP", &r, sizeof r)) {
        // The pane is floated first, as a rectangle on the desktop has no meaning for a docked
        // one; the size follows in the next call.
        principal->FloatControlBar(barre, CPoint(r.left, r.top), CBRS_SIZE_DYNAMIC);
        barre->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
        // A floating pane's outer rectangle may take its border beyond the one asked: the
        // difference comes off, so that the pane covers the saved rectangle again.
        CRect maintenant;
        barre->GetWindowRect(&maintenant);
        // Asked for left 100 and width 300 but measured at 92 and 316, the pane is moved to left
        // 108 and width 284; its border of 8 on each side then brings it back to 100 and 300.
        if (maintenant != CRect(r))
            barre->MoveWindow(2 * r.left - maintenant.left, 2 * r.top - maintenant.top,
                              2 * (r.right - r.left) - maintenant.Width(),
                              2 * (r.bottom - r.top) - maintenant.Height());
    }
    return true;
}

// Reads the file again and replaces the open program frames whose saved counterparts float with
// newly made floating panes. Any tree held before the call is replaced by the one read, and
// nothing on screen changes when the file cannot be read or has no floating program frame.
void NCWorkspaceManagerEx::RestaureVuesFlottantes()
{
    if (!Lire()) return;
    SECPersistentTreeNode* cadres = GetNoeudCadres(m_pRacine.get());
    // These nodes belong to m_pRacine and are used until the end of the method, so the tree must
    // not be replaced in between.
    std::vector<SECPersistentTreeNode*> flottants;
    for (int n = 0; n < CompteCadres(cadres, GENRE_PROGRAMME); ++n)
        if (EstCadreFlottant(GetNoeudCadre(cadres, GENRE_PROGRAMME, n)))
            flottants.push_back(GetNoeudCadre(cadres, GENRE_PROGRAMME, n));
    if (flottants.empty()) return;
    // The frames are listed before any is destroyed; listing them again inside the loop would
    // shift the ranks that pair them with the saved nodes.
    const std::vector<CadreDocument> ouverts = CadresOuverts();
    std::vector<CFrameWnd*> programmes;
    // New frames need a document; the first open frame's document serves, whatever that frame's
    // kind.
    CDocument* document = ouverts.empty() ? nullptr : ouverts.front().document;
    for (const CadreDocument& c : ouverts)
        if (c.genre == GENRE_PROGRAMME) programmes.push_back(c.cadre);
    for (int n = 0; n < CompteCadres(cadres, GENRE_PROGRAMME) && n < int(programmes.size()); ++n)
        if (EstCadreFlottant(GetNoeudCadre(cadres, GENRE_PROGRAMME, n))) {
            SECFrameBar* barre = BarreCadre(programmes[size_t(n)]);
            // A docked frame goes through its pane, an MDI frame directly.
            barre ? barre->DestroyWindow() : programmes[size_t(n)]->DestroyWindow();
        }
    const std::vector<CDocTemplate*> modeles = Modeles();
    auto* modele = size_t(GENRE_PROGRAMME) < modeles.size()
                       ? dynamic_cast<SECMultiDocTemplate*>(modeles[GENRE_PROGRAMME])
                       : nullptr;
    if (!modele || !document) return;
    for (SECPersistentTreeNode* noeud : flottants) {
        CFrameWnd* cadre = modele->CreateDockingFrame(document, nullptr, FALSE);
        if (!cadre) continue;
        modele->InitialUpdateFrame(cadre, document, TRUE);
        RestaureCadreFlottant(cadre, noeud);
    }
}

// An existing tree is written as it stands, be it read or captured earlier. To save the present
// screen when a tree is already held, call Capture first.
bool NCWorkspaceManagerEx::Sauve()
{
    if (m_fichier.IsEmpty()) return false;
    if (!m_pRacine) Capture();
    const bool ok = EcritFichier();
    NoteRecent();
    return ok;
}

bool NCWorkspaceManagerEx::EcritFichier()
{
    if (!m_pRacine) return false;
    FichierSortie sortie;
    if (!sortie.OuvreCible(m_fichier)) return false;
    // Termine is reached only when the tree was written without error, and the result is true only
    // when both succeed.
    return m_pRacine->Ecrit(sortie.GetFlux()) && sortie.Termine();
}

void NCWorkspaceManagerEx::NoteRecent()
{
    // Nothing is done for the file noted last, so Capture followed by Sauve under one name writes
    // the registry once at most.
    if (m_fichier == m_dernierFichier) return;
    m_dernierFichier = m_fichier;
    // An entry for the same file is taken out without regard to case before the name goes to the
    // front: A, B, C with b noted gives b, A, C.
    std::erase_if(m_recents, [this](const CString& r) { return r.IsEmpty() || r.CompareNoCase(m_fichier) == 0; });
    m_recents.insert(m_recents.begin(), m_fichier);
    if (m_recents.size() > size_t(NB_RECENTS)) m_recents.resize(size_t(NB_RECENTS));
    SauveEtat();
}

namespace {

// The separator is added only when it is not there: "Key" and "Key\" both give
// "Key\__MRUFileList\".
CString CleRecents(const CString& cle)
{
    CString c = cle;
    if (!c.IsEmpty() && c[c.GetLength() - 1] != '\\') c += "\\";
    return c + "__MRUFileList\\";
}

} // namespace

bool NCWorkspaceManagerEx::ChargeEtat()
{
    m_recents.clear();
    if (m_sCle.IsEmpty()) return false;
    const CString cle = CleRecents(m_sCle);
    for (int i = 0; i < NB_RECENTS; ++i) {
        CString nom;
        nom.Format("Workspace%d", i);
        const CString valeur = RegistreProgramme.LitValeur(nom, cle, HKEY_CURRENT_USER);
        // Empty slots are skipped, so the list has no gaps: with only Workspace0 and Workspace2
        // filled, the entries get ranks 0 and 1.
        if (!valeur.IsEmpty()) m_recents.push_back(valeur);
    }
    return true;
}

void NCWorkspaceManagerEx::SauveEtat() const
{
    if (m_sCle.IsEmpty()) return;
    HKEY h = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, CleRecents(m_sCle), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return;
    for (int i = 0; i < NB_RECENTS; ++i) {
        CString nom;
        nom.Format("Workspace%d", i);
        // Slots beyond the list are written as empty strings; otherwise entries of a longer former
        // list would come back at the next ChargeEtat.
        const CString valeur = size_t(i) < m_recents.size() ? m_recents[size_t(i)] : CString();
        // The size of a REG_SZ value includes its final null character, hence the + 1.
        RegSetValueEx(h, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()), DWORD(valeur.GetLength() + 1));
    }
    RegCloseKey(h);
}

bool NCWorkspaceManagerEx::OuvreEspace(const char* chemin)
{
    m_fichier = chemin;
    // Set by hand so that NoteRecent takes this file as already noted: opening a layout, or saving
    // it again under the same name, does not change the recent list.
    m_dernierFichier = chemin;
    if (!Lire()) return false;
    SECPersistentTreeNode* cadres = GetNoeudCadres(m_pRacine.get());
    bool ouvert = false;
    // The call stands before "|| ouvert" so that it runs for every node; the other way round, the
    // first success would keep the remaining frames from being created.
    for (int i = 0; cadres && i < cadres->GetChildCount(); ++i)
        ouvert = CreeCadreEnfant(cadres->GetChild(i), nullptr) || ouvert;
    if (ouvert) {
        // The view settings are handed out to open views by rank, so this has to wait until the
        // frames exist.
        RestaurePanneaux(m_pRacine.get());
        RestaureProprietesVues(m_pRacine.get());
    }
    return ouvert;
}

// A window placement is preferred and the floating rectangle tried next. A docked node has
// neither, so the frame stays where it is.
void NCWorkspaceManagerEx::Place(CFrameWnd* cadre, SECPersistentTreeNode* noeud)
{
    WINDOWPLACEMENT wp{};
    if (noeud && noeud->GetPropertyBytes("WindowPlacement", &wp, sizeof wp))
        cadre->SetWindowPlacement(&wp);
    else
        RestaureCadreFlottant(cadre, noeud);
}

// Changes the screen from autre's layout to this one. Both trees must be loaded, and autre's must
// describe the frames now on screen, since its counts decide which frames are kept, removed or
// added.
void NCWorkspaceManagerEx::Applique(NCWorkspaceManagerEx& autre)
{
    if (!m_pRacine || !autre.m_pRacine) return;
    SECPersistentTreeNode* autres = GetNoeudCadres(autre.m_pRacine.get());
    SECPersistentTreeNode* celles = GetNoeudCadres(m_pRacine.get());
    for (int genre : {GENRE_PLAN, GENRE_PROGRAMME, GENRE_SCENE}) AjusteFenetresType(autres, celles, genre);
    RestaurePanneaux(m_pRacine.get());
    RestaureProprietesVues(m_pRacine.get());
}

void NCWorkspaceManagerEx::AjusteFenetresType(SECPersistentTreeNode* autres, SECPersistentTreeNode* celles, int genre)
{
    // The frames on screen in their order, then the hidden ones, which serve first when this
    // layout has more frames.
    std::vector<CFrameWnd*> vues, cachees;
    // Taken from the first open frame of whatever kind, so a kind without any frame yet can still
    // get one.
    CDocument* document = nullptr;
    for (const CadreDocument& c : CadresOuverts()) {
        if (!document) document = c.document;
        if (c.genre == genre) (c.cadre->IsWindowVisible() ? vues : cachees).push_back(c.cadre);
    }
    vues.insert(vues.end(), cachees.begin(), cachees.end());
    // i frames are on screen and j are wanted. With i = 3, j = 1, frame 0 is placed and frames 1
    // and 2 go; with i = 1, j = 3, frame 0 is placed and ranks 1 and 2 are filled below.
    const int i = CompteCadres(autres, genre), j = CompteCadres(celles, genre);
    for (int n = 0; n < std::min(i, j) && n < int(vues.size()); ++n)
        Place(vues[size_t(n)], GetNoeudCadre(celles, genre, n));
    // Docked frames this layout has fewer of go; MDI frames are hidden to serve again.
    for (int n = j; n < i && n < int(vues.size()); ++n)
        if (SECFrameBar* barre = BarreCadre(vues[size_t(n)]))
            barre->DestroyWindow();
        else
            vues[size_t(n)]->ShowWindow(SW_HIDE);
    const std::vector<CDocTemplate*> modeles = Modeles();
    // Ranks from i on are the hidden frames when the screen matches the outgoing layout; once they
    // run out, new frames are made from the template.
    for (int n = i; n < j; ++n) {
        CFrameWnd* cadre = n < int(vues.size()) ? vues[size_t(n)] : nullptr;
        if (cadre) {
            // Shown before being placed, so a reused frame becomes visible even when its node
            // holds no position.
            cadre->ShowWindow(SW_SHOWNORMAL);
        } else if (document && size_t(genre) < modeles.size()) {
            cadre = modeles[size_t(genre)]->CreateNewFrame(document, nullptr);
            if (cadre) modeles[size_t(genre)]->InitialUpdateFrame(cadre, document, TRUE);
        }
        if (cadre) Place(cadre, GetNoeudCadre(celles, genre, n));
    }
}

// Brings back one saved frame and returns whether it did. The first node of a plan opens the
// document; later nodes find it by its path and add frames to it.
bool NCWorkspaceManagerEx::CreeCadreEnfant(SECPersistentTreeNode* noeud, CDocument* document)
{
    CString chaine, chemin;
    int genre = -1;
    noeud->GetProperty("DocumentString", chaine);
    noeud->GetProperty("DocPathName", chemin);
    const std::vector<CDocTemplate*> modeles = Modeles();
    if (!noeud->GetPropertyInt("DocTemplateIndex", genre) || genre < 0 || size_t(genre) >= modeles.size()) return false;
    CDocTemplate* modele = modeles[size_t(genre)];
    CString sienne;
    modele->GetDocString(sienne, CDocTemplate::docName);
    // The stored index must still lead to a template with the stored document string; if the
    // templates have changed their order, the node is refused rather than opened with the wrong
    // kind.
    if (sienne != chaine) return false;

    // The plan opens once; its other frames are new frames of it.
    if (!document)
        for (CDocTemplate* m : modeles)
            for (POSITION pd = m->GetFirstDocPosition(); pd && !document;) {
                CDocument* d = m->GetNextDoc(pd);
                if (!chemin.IsEmpty() && d->GetPathName().CompareNoCase(chemin) == 0) document = d;
            }
    CFrameWnd* cadre = nullptr;
    if (!document) {
        document = modele->OpenDocumentFile(chemin, TRUE);
        if (!document) return false;
        // Opening the document has already made its frame, so that frame is taken through the
        // first view instead of creating a second one.
        POSITION pv = document->GetFirstViewPosition();
        CView* vue = pv ? document->GetNextView(pv) : nullptr;
        cadre = vue ? vue->GetParentFrame() : nullptr;
    } else if (EstModeleFilm(modele)) {
        // A film window comes back as the film command opens it, showing the plan's film and
        // known as the film window, or not at all when there is no film to show.
        auto* principal = dynamic_cast<CMainFrame*>(FenetrePrincipale());
        cadre = principal ? principal->OuvreFenetreFilm(false) : nullptr;
        if (!cadre) return false;
    } else {
        // A frame saved floating comes back as a floating pane, one saved docked docked on its
        // side with its breadth.
        auto* ancrable = dynamic_cast<SECMultiDocTemplate*>(modele);
        int cote = 0, largeur = 0;
        // Docking needs both a template that can make docked frames and a side other than 0;
        // without them the node falls back to a floating or an ordinary frame.
        const bool ancre = ancrable && noeud->GetPropertyInt("DockedViewBar", cote) && cote != 0;
        if (ancre) {
            cadre = ancrable->CreateDockingFrame(document, nullptr, TRUE, UINT(cote));
            auto* principal = dynamic_cast<SECMDIFrameWnd*>(FenetrePrincipale());
            SECFrameBar* barre = cadre ? BarreCadre(cadre) : nullptr;
            if (principal && barre && noeud->GetPropertyInt("DockedViewSize", largeur))
                RegleLargeur(barre, UINT(cote), largeur);
        } else {
            // A floating node whose template cannot make docking frames gets an ordinary child
            // frame.
            cadre = ancrable && EstCadreFlottant(noeud) ? ancrable->CreateDockingFrame(document, nullptr, FALSE)
                                                        : modele->CreateNewFrame(document, nullptr);
        }
        if (cadre) modele->InitialUpdateFrame(cadre, document, TRUE);
        // A docked frame already has its side and breadth and its node holds no placement, so it
        // returns here without Place.
        if (cadre && ancre) {
            int actif = 0;
            if (noeud->GetPropertyInt("IsActiveChildFrame", actif) && actif) cadre->ActivateFrame();
            return true;
        }
    }
    if (!cadre) return false;
    Place(cadre, noeud);
    int actif = 0;
    if (noeud->GetPropertyInt("IsActiveChildFrame", actif) && actif) cadre->ActivateFrame();
    return true;
}

// Tells whether a layout file can be used for a program: it exists, is not older than the program,
// can be read, and its first frame of kind 0 shows the plan named after the layout.
bool EspaceTravailValide(const char* programme, const char* espace)
{
    const CString e(espace ? espace : "");
    NCFileSystem fs;
    if (e.IsEmpty() || !fs.Existe(e)) return false;
    time_t dateEspace = 0, dateProgramme = 0;
    if (!fs.GetDateModification(e, dateEspace)) return false;
    // Equal dates pass. When the program's date cannot be read, the age test is left out and the
    // layout is not refused for it.
    if (fs.GetDateModification(programme, dateProgramme) && dateEspace < dateProgramme) return false;
    // A temporary manager reads the file, so the application's current layout is not disturbed;
    // Lire touches neither the recent list nor the registry.
    NCWorkspaceManagerEx lecteur;
    lecteur.m_fichier = e;
    if (!lecteur.Lire()) return false;
    SECPersistentTreeNode* cadre =
        NCWorkspaceManagerEx::GetNoeudCadre(NCWorkspaceManagerEx::GetNoeudCadres(lecteur.GetRacine()), 0, 0);
    CString chemin;
    if (!cadre || !cadre->GetProperty("DocPathName", chemin)) return false;
    // The plan's own name: the layout's name with its extension, in its last path part.
    const int point = e.ReverseFind('.');
    const int barre = e.ReverseFind('\\');
    // A dot before the last backslash belongs to a folder and is not an extension: C:\v1.2\plan
    // gives C:\v1.2\plan.ovn, while C:\v1\plan.abc gives C:\v1\plan.ovn.
    const CString attendu = (point < 0 || point < barre ? e : e.Left(point)) + ".ovn";
    return chemin.CompareNoCase(attendu) == 0;
}
