#pragma once
// The controller debugger of one channel: a top-level frame that follows the controller
// while it decodes, with the sources of the running programs and macros (upper tabs), the
// macro list, the watched variables, the trace and the kinematics text (lower tabs). The
// controller pauses in it (Attend, a nested message loop on the interface thread) and the
// toolbar commands resume it. Made when debugging is switched on for the channel, destroyed
// when it is switched off; the close box does nothing by itself.
#include <memory>
#include <vector>

#include "controller/ulvo/CFenetreDebug.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CSplitterWnd.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CBloc;
class CFrameDebug;
class CMacWin;
class CMacroVar;
class CValeur;
class CVarWin;
class CUlvoTextView;
class CUlvo;

// A splitter pane holding a tab window over its whole area.
class CPanneauDebug : public CView {
    DECLARE_DYNAMIC(CPanneauDebug)
public:
    enum { ID_ONGLETS = 0xE900 };
    SECTabWnd& GetOnglets() { return m_onglets; }
    CFrameDebug* m_pFrame = nullptr;

protected:
    void OnDraw(CDC*) override {}
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A tab was selected.
    virtual void OngletChoisi(int indice) = 0;
    DECLARE_MESSAGE_MAP()

    SECTabWnd m_onglets;
};

// The upper pane: one tab a source view.
class CMacroView : public CPanneauDebug {
    DECLARE_DYNCREATE(CMacroView)

protected:
    void OngletChoisi(int indice) override;
};

// The lower pane: MACROS, VARS, TRACE and KINE.
class CUtilView : public CPanneauDebug {
    DECLARE_DYNCREATE(CUtilView)

protected:
    void OngletChoisi(int indice) override;
    void OnSupprimeVariable();
    void OnUpdateSupprimeVariable(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CFrameDebug : public CFrameWnd, public CFenetreDebug {
    DECLARE_DYNCREATE(CFrameDebug)
public:
    enum { ID_RESSOURCE = 198 };
    // Tabs of the lower pane.
    enum { ONGLET_MACROS = 0, ONGLET_VARS = 1, ONGLET_TRACE = 2, ONGLET_KINE = 3 };
    enum { TRACE_APPELS = 1, TRACE_ISO = 2, TRACE_EXEC = 4, TRACE_INFOS = 8 };
    enum { TAILLE_TRACE = 1000, TAILLE_VARIABLES = 1000, TAILLE_CLE = 300 };

    explicit CFrameDebug(CUlvo* ulvo = nullptr);
    ~CFrameDebug() override;

    // Makes a frame for the controller and loads it (resource 198, a top-level window);
    // null when the window cannot be made.
    static CFrameDebug* Cree(CUlvo* ulvo);
    // The controllers' factory of debugger windows (SetFabriqueDebogueur).
    static CFenetreDebug* Fabrique(CUlvo* ulvo) { return Cree(ulvo); }

    // What the controller calls.
    void Trace(int classe, const char* texte) override { EcritTrace(classe, texte); }
    bool IsArretSurErreur() const override { return arretSurErreur; }
    void OuvreVuesAppels() override;
    int GetModeMarche() const override { return codeReprise; }
    void SetModeMarche(int code) override { codeReprise = code; }
    bool PrendDemandePause() override;
    void Montre(bool montre) override;
    void DebutExecution() override;
    CUlvoTextView* OuvreVueMacro(CMacro* contexte) override;
    void FermeVue(CUlvoTextView* vue) override;
    void MontreLigne(CUlvoTextView* vue, int ligne) override;
    bool IsEntreDansAppels() const override { return entreDansAppels; }
    void RafraichitVariables() override;
    void RafraichitMacros() override;
    int Attend() override;
    void ChargeVariables() override;
    void SauveVariables() override;
    void Detruit() override;

    void EcritTrace(int classe, const char* texte);
    CUlvoTextView* OuvreVueProgramme(CMacro* contexte) override;
    CUlvoTextView* InsereVueProgramme(int position, CMacro* contexte, CBloc* bloc);
    CUlvoTextView* InsereVueMacro(int position, CMacro* contexte);
    void ActiveDerniereVue();
    void ActiveVue(CUlvoTextView* vue);
    void SelectionneSegment(CUlvoTextView* vue, int debut, int fin, int ligne) override;
    // Adds a watched variable by name and shows the VARS tab; false for an empty name.
    bool AjouteVariable(const char* nom);
    void RetireVariable(const char* nom);
    // The variable, or else the element alone, that a watched text names in the controller's
    // current context (then its root context); false, with neither, when it names none.
    bool ResoutNom(const char* texte, CMacroVar*& variable, CValeur*& valeur) const;
    // A name typed in the VARS tab: the watched name at that place (-1: a new one at the end);
    // an empty name, or one watched at another place, removes the one at that place. False
    // for such a name.
    bool SurveilleNom(int indice, const char* texte);
    // A value typed for a watched element, evaluated by the controller: a system variable is
    // written with its effect, a variable with a write hook through it. False, with nothing
    // changed, when the text does not evaluate.
    bool EcritValeur(const CMacroVar* variable, CValeur* element, const char* texte);
    void VideTrace();
    void SetTexteStatut(int volet, const char* texte);
    void MetAJourTitre(CUlvoTextView* vue);

    CUlvo* GetUlvo() const { return ulvo; }
    CMacWin* GetMacros() const { return m_pMacros.get(); }
    CVarWin* GetVariables() const { return m_pVariables.get(); }
    CUlvoTextView* GetTrace() const { return m_pTrace; }
    CUlvoTextView* GetKine() const { return m_pKine; }
    CMacroView* GetPanneauHaut() const { return m_pHaut; }
    CUtilView* GetPanneauBas() const { return m_pBas; }
    // The source view of the active upper tab; null when none.
    CUlvoTextView* GetVueActive() const;
    std::vector<CUlvoTextView*> GetVuesSource() const;
    const std::vector<CString>& GetNomsSurveilles() const { return m_noms; }
    CStatusBar& GetBarreEtat() { return m_barreEtat; }
    bool IsEnPause() const { return m_bEnPause; }
    // Whether a statement or block of the controller or of an open tab has its breakpoint set.
    bool HasPointsArret() const;
    // The watch list as it is stored ("A,B,C"), cut to what the stored value holds.
    CString GetNoms() const;
    // Adds the names of a stored list.
    void AjouteNoms(const char* liste);

    // Fields the controller and the commands share.
    CUlvo* ulvo = nullptr;
    CMacro* sourceCourante = nullptr;
    bool fermetureAutorisee = false;
    bool entreDansAppels = true;
    int profondeurTrace = 0;
    int masqueTrace = 0;
    bool continuer = false;
    int codeReprise = REPRISE_PAS;
    bool demandePause = false;
    bool arretSurErreur = false;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnClose();
    void OnMot();
    void OnPas();
    void OnContinue();
    void OnQuitte();
    void OnPause();
    void OnUpdatePause(CCmdUI* pCmdUI);
    void OnAbandon();
    void OnPointArret();
    // Clears every breakpoint: of the controller's macros and programs and of the open tabs.
    void OnEffaceArrets();
    void OnUpdateEffaceArrets(CCmdUI* pCmdUI);
    void OnAjouteVariable();
    void OnEntreAppels();
    void OnUpdateEntreAppels(CCmdUI* pCmdUI);
    void OnToutVoir();
    void OnArretErreur();
    void OnUpdateArretErreur(CCmdUI* pCmdUI);
    void OnTrace(UINT nID);
    void OnUpdateTrace(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CUlvoTextView* CreeVueSource(CMacro* contexte, bool programme, int position);
    CUlvoTextView* CreeVueTexte(int genre, const char* nom);
    template <class F>
    bool CreeOnglet(std::unique_ptr<F>& fenetre, const char* nom, UINT id, const char* onglet);
    CString CleRegistre() const;
    void MetAJourEtatsCommandes();

    CToolBar m_barreOutils;
    CStatusBar m_barreEtat;
    CSplitterWnd m_separateur;
    CMacroView* m_pHaut = nullptr;
    CUtilView* m_pBas = nullptr;
    // The tab windows that are not views go with the frame object.
    std::unique_ptr<CMacWin> m_pMacros;
    std::unique_ptr<CVarWin> m_pVariables;
    CUlvoTextView* m_pTrace = nullptr;
    CUlvoTextView* m_pKine = nullptr;
    std::vector<CString> m_noms; // watched names, in order
    bool m_bEnPause = false;
    bool* m_pDetruit = nullptr; // set by the destructor, for a creation that failed
};
