#pragma once
// A window layout of a process plan: the child frames of the plan's document (their
// template, document, placement and which one is active) captured into a persistent tree,
// written to and read from the plan's workspace file, and opened again (the plan with its
// frames where they were). The application keeps two a plan: preparation (".wsp") and
// simulation (the same name followed by "2").
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/SECPersistentTreeNode.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;

class NCWorkspaceManagerEx {
public:
    static constexpr const char* RACINE = "WorkState_v1_2";
    // Kinds of frames: the rank of the template of their view.
    enum { GENRE_PLAN = 0, GENRE_SCENE = 1, GENRE_PROGRAMME = 2 };

    NCWorkspaceManagerEx() = default;
    NCWorkspaceManagerEx(const NCWorkspaceManagerEx&) = delete;
    NCWorkspaceManagerEx& operator=(const NCWorkspaceManagerEx&) = delete;
    virtual ~NCWorkspaceManagerEx() = default;

    // Forgets the tree and reads it from the file; false when the file is empty, missing or
    // not a layout.
    bool Lire();
    // Forgets the tree and the file: a closed plan's layout is never written for the next.
    void Oublie();
    // Records the frames on screen into a new tree.
    int Capture();
    // Writes the tree (captured first when there is none); false when no file or a write failed.
    bool Sauve();
    bool EcritFichier();
    // Reads a layout file and opens what it names: the plan of its frames and each frame at
    // its place; false when the file is not a layout or its plan did not open.
    bool OuvreEspace(const char* chemin);
    // Puts the frames on screen, which the other layout holds, where this layout has them:
    // plan, program then scene frames, the ones this layout has fewer of hidden, the ones it
    // has more of shown again or made. Nothing unless both hold a tree.
    void Applique(NCWorkspaceManagerEx& autre);
    // Reads the file again and makes the program frames it holds as floating panes anew,
    // floating where they were.
    void RestaureVuesFlottantes();

    // The frames a tree lists, and those of one template kind.
    static SECPersistentTreeNode* GetNoeudCadres(SECPersistentTreeNode* racine);
    static int CompteCadres(SECPersistentTreeNode* cadres, int genre);
    static SECPersistentTreeNode* GetNoeudCadre(SECPersistentTreeNode* cadres, int genre, int n);
    // Removes the n-th frame node of a kind; false when there is none.
    static bool SupprimeCadre(SECPersistentTreeNode* cadres, int genre, int n);
    static bool EstCadreFlottant(SECPersistentTreeNode* noeud);

    // The user's layout state in HKEY_CURRENT_USER: under this key (the program's key, then
    // the user's name), "__MRUFileList" holds the four layouts opened last, "Workspace0"
    // the latest.
    void SetCleRegistre(const CString& cle) { m_sCle = cle; }
    const CString& GetCleRegistre() const { return m_sCle; }
    // Reads the recent layouts of the key (missing values read as empty); false without key.
    bool ChargeEtat();
    const std::vector<CString>& GetEspacesRecents() const { return m_recents; }
    static constexpr int NB_RECENTS = 4;

    CString m_fichier;
    CString m_dernierFichier;
    SECPersistentTreeNode* GetRacine() const { return m_pRacine.get(); }

protected:
    // Makes the frame of a child frame node (its plan opened when no document is given);
    // false when its template is not in the program.
    virtual bool CreeCadreEnfant(SECPersistentTreeNode* noeud, CDocument* document);

    // The properties of the views beside the frames: each visible scene view's camera and
    // show state, each plan view's tree height.
    virtual void SauveProprietesVues(SECPersistentTreeNode* racine);
    virtual void RestaureProprietesVues(SECPersistentTreeNode* racine);
    // Floats the pane of a docked frame saved floating where it was; false when the node
    // was not floating.
    bool RestaureCadreFlottant(CFrameWnd* cadre, SECPersistentTreeNode* noeud);

private:
    // The file to the top of the recent layouts, written back under the key.
    void NoteRecent();
    void SauveEtat() const;
    // A frame where the node has it: its placement, or its floating pane.
    void Place(CFrameWnd* cadre, SECPersistentTreeNode* noeud);
    // The frames of one template kind, from the other layout's count to this one's.
    void AjusteFenetresType(SECPersistentTreeNode* autres, SECPersistentTreeNode* celles, int genre);
    // The main frame's docked panes (workspace, information): each one's side and breadth,
    // given back to a pane that still lies on that side.
    void SauvePanneaux(SECPersistentTreeNode* racine);
    void RestaurePanneaux(SECPersistentTreeNode* racine);

    std::unique_ptr<SECPersistentTreeNode> m_pRacine;
    CString m_sCle;
    std::vector<CString> m_recents;
};

// Whether a plan's stored layout still serves: the file exists, is not older than the
// program file, and its first plan frame names the plan the layout's name stands for.
bool EspaceTravailValide(const char* programme, const char* espace);
