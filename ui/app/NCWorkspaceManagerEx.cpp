#include "ui/app/NCWorkspaceManagerEx.h"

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
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"

namespace {

struct CadreDocument {
    CFrameWnd* cadre;
    CDocument* document;
    int genre;
};

std::vector<CDocTemplate*> Modeles()
{
    std::vector<CDocTemplate*> modeles;
    CWinApp* app = AfxGetApp();
    for (POSITION pos = app ? app->GetFirstDocTemplatePosition() : nullptr; pos;)
        modeles.push_back(app->GetNextDocTemplate(pos));
    return modeles;
}

// The child frames on screen, by template in registration order, then document and view.
// A frame shows one view; its kind is the template of the view's frame, the first that made
// frames of its class.
std::vector<CadreDocument> CadresOuverts()
{
    std::vector<CadreDocument> cadres;
    const std::vector<CDocTemplate*> modeles = Modeles();
    for (size_t m = 0; m < modeles.size(); ++m)
        for (POSITION pd = modeles[m]->GetFirstDocPosition(); pd;) {
            CDocument* doc = modeles[m]->GetNextDoc(pd);
            for (POSITION pv = doc->GetFirstViewPosition(); pv;) {
                CView* vue = doc->GetNextView(pv);
                CFrameWnd* cadre = vue ? vue->GetParentFrame() : nullptr;
                if (!cadre) continue;
                bool vu = false;
                for (const CadreDocument& c : cadres) vu = vu || c.cadre == cadre;
                if (!vu) cadres.push_back({cadre, doc, int(m)});
            }
        }
    return cadres;
}

CMDIChildWnd* CadreActif()
{
    CWinApp* app = AfxGetApp();
    auto* principal = app ? dynamic_cast<CMDIFrameWnd*>(app->m_pMainWnd) : nullptr;
    return principal ? principal->MDIGetActive() : nullptr;
}

std::unique_ptr<SECPersistentTreeNode> NouvelleRacine()
{
    return std::make_unique<SECPersistentTreeNode>(NCWorkspaceManagerEx::RACINE);
}

} // namespace

SECPersistentTreeNode* NCWorkspaceManagerEx::GetNoeudCadres(SECPersistentTreeNode* racine)
{
    SECPersistentTreeNode* cadres = racine ? racine->FindChild("Frames") : nullptr;
    SECPersistentTreeNode* enfants = cadres ? cadres->FindChild("ChildFrames") : nullptr;
    return enfants ? enfants->GetChild(0) : nullptr;
}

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
    for (int i = 0; cadres && i < cadres->GetChildCount(); ++i)
        if (cadres->GetChild(i)->GetPropertyInt("DocTemplateIndex", g) && g == genre && n-- == 0)
            return cadres->GetChild(i);
    return nullptr;
}

bool NCWorkspaceManagerEx::Lire()
{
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

int NCWorkspaceManagerEx::Capture()
{
    m_pRacine = NouvelleRacine();
    SECPersistentTreeNode* liste =
        m_pRacine->CreateChild("Frames")->CreateChild("ChildFrames")->CreateChild("MDIChildren");
    const std::vector<CDocTemplate*> modeles = Modeles();
    CMDIChildWnd* actif = CadreActif();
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
        WINDOWPLACEMENT wp{};
        wp.length = sizeof wp;
        if (c.cadre->GetWindowPlacement(&wp)) n->SetPropertyBytes("WindowPlacement", &wp, sizeof wp);
        n->SetPropertyInt("IsActiveChildFrame", c.cadre == actif ? 1 : 0);
        n->SetPropertyInt("DockedViewFloating", 0);
    }
    NoteRecent();
    return 1;
}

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
    FILE* f = WinFopen(m_fichier, "w");
    if (!f) return false;
    bool ok = m_pRacine->Ecrit(f);
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

void NCWorkspaceManagerEx::NoteRecent()
{
    if (m_fichier != m_dernierFichier) m_dernierFichier = m_fichier;
}

bool NCWorkspaceManagerEx::OuvreEspace(const char* chemin)
{
    m_fichier = chemin;
    m_dernierFichier = chemin;
    if (!Lire()) return false;
    SECPersistentTreeNode* cadres = GetNoeudCadres(m_pRacine.get());
    bool ouvert = false;
    for (int i = 0; cadres && i < cadres->GetChildCount(); ++i)
        ouvert = CreeCadreEnfant(cadres->GetChild(i), nullptr) || ouvert;
    return ouvert;
}

namespace {

void Place(CFrameWnd* cadre, SECPersistentTreeNode* noeud)
{
    WINDOWPLACEMENT wp{};
    if (noeud && noeud->GetPropertyBytes("WindowPlacement", &wp, sizeof wp)) cadre->SetWindowPlacement(&wp);
}

} // namespace

void NCWorkspaceManagerEx::Applique(NCWorkspaceManagerEx& autre)
{
    if (!m_pRacine || !autre.m_pRacine) return;
    SECPersistentTreeNode* autres = GetNoeudCadres(autre.m_pRacine.get());
    SECPersistentTreeNode* celles = GetNoeudCadres(m_pRacine.get());
    for (int genre : {0, 2, 1}) AjusteFenetresType(autres, celles, genre);
}

void NCWorkspaceManagerEx::AjusteFenetresType(SECPersistentTreeNode* autres, SECPersistentTreeNode* celles, int genre)
{
    // The frames on screen in their order, then the hidden ones, which serve first when this
    // layout has more frames.
    std::vector<CFrameWnd*> vues, cachees;
    CDocument* document = nullptr;
    for (const CadreDocument& c : CadresOuverts()) {
        if (!document) document = c.document;
        if (c.genre == genre) (c.cadre->IsWindowVisible() ? vues : cachees).push_back(c.cadre);
    }
    vues.insert(vues.end(), cachees.begin(), cachees.end());
    const int i = CompteCadres(autres, genre), j = CompteCadres(celles, genre);
    for (int n = 0; n < std::min(i, j) && n < int(vues.size()); ++n)
        Place(vues[size_t(n)], GetNoeudCadre(celles, genre, n));
    for (int n = j; n < i && n < int(vues.size()); ++n) vues[size_t(n)]->ShowWindow(SW_HIDE);
    const std::vector<CDocTemplate*> modeles = Modeles();
    for (int n = i; n < j; ++n) {
        CFrameWnd* cadre = n < int(vues.size()) ? vues[size_t(n)] : nullptr;
        if (cadre) {
            cadre->ShowWindow(SW_SHOWNORMAL);
        } else if (document && size_t(genre) < modeles.size()) {
            cadre = modeles[size_t(genre)]->CreateNewFrame(document, nullptr);
            if (cadre) modeles[size_t(genre)]->InitialUpdateFrame(cadre, document, TRUE);
        }
        if (cadre) Place(cadre, GetNoeudCadre(celles, genre, n));
    }
}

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
        POSITION pv = document->GetFirstViewPosition();
        CView* vue = pv ? document->GetNextView(pv) : nullptr;
        cadre = vue ? vue->GetParentFrame() : nullptr;
    } else {
        cadre = modele->CreateNewFrame(document, nullptr);
        if (cadre) modele->InitialUpdateFrame(cadre, document, TRUE);
    }
    if (!cadre) return false;
    WINDOWPLACEMENT wp{};
    if (noeud->GetPropertyBytes("WindowPlacement", &wp, sizeof wp)) cadre->SetWindowPlacement(&wp);
    int actif = 0;
    if (noeud->GetPropertyInt("IsActiveChildFrame", actif) && actif) cadre->ActivateFrame();
    return true;
}

bool EspaceTravailValide(const char* programme, const char* espace)
{
    const CString e(espace ? espace : "");
    NCFileSystem fs;
    if (e.IsEmpty() || !fs.Existe(e)) return false;
    time_t dateEspace = 0, dateProgramme = 0;
    if (!fs.GetDateModification(e, dateEspace)) return false;
    if (fs.GetDateModification(programme, dateProgramme) && dateEspace < dateProgramme) return false;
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
    const CString attendu = (point < 0 || point < barre ? e : e.Left(point)) + ".ovn";
    return chemin.CompareNoCase(attendu) == 0;
}
