#pragma once
// What the views, frames and dialogs ask of the application about the open plan's windows:
// its views and their refreshes (NCServicesVues), the run as the windows follow it
// (NCServicesSimulation), and the information pane's reports (NCServicesInformation). The
// simulator's application object implements them over the process-plan document and the main
// frame; without one, each answers null, false or 0 and does nothing, as the application does
// when the plan, document, thread or view it needs is missing. All run on the interface thread.
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/WinMessages.h"

class CDocument;
class CGammeDoc;
class CSceneView;
class CUser;
class CView;
class NCOngletMesures;
class NCResumeSimulation;

// The kinds of view GetListeVues lists.
enum { VUES_GAMME = 0, VUES_SCENE = 1, VUES_PROGRAMME = 2, VUES_IMAGE = 3 };

class NCServicesVues {
public:
    virtual ~NCServicesVues() = default;

    // The first document of the first (plan) template when it is a CGammeDoc.
    virtual CGammeDoc* GetGammeDocActif() { return nullptr; }
    // The same, as a document.
    virtual CDocument* GetDocumentGammeActif() { return nullptr; }
    // The views of the active document of a kind (0 plan, 1 scene, 2 program, 3 image), in the
    // document's order; an unknown kind lists none.
    virtual int GetListeVues(std::vector<CView*>& vues, int type)
    {
        (void)type;
        vues.clear();
        return 0;
    }
    virtual void GetListeSceneViews(std::vector<CSceneView*>& vues) { vues.clear(); }
    virtual int GetNbSceneViews() { return 0; }
    // Every OpenGL view (scene views, OpenGL image views).
    virtual void GetListeGLViews(std::vector<CView*>& vues) { vues.clear(); }
    // The active view of the main frame's active child frame when it is a scene view.
    virtual CSceneView* GetSceneViewActive() { return nullptr; }

    // Every scene view: its view fitted isometrically when it never was, then redrawn.
    virtual void RafraichitScenes() {}
    // Every scene view fitted to its scene, keeping the orientation.
    virtual void AjusteVuesScenes() {}
    // Every scene view repainted with the current preferences.
    virtual void MetAJourVuesScenes() {}
    // True: the plan trees of the active document refilled (when a plan exists); false: those
    // of the document of the main frame's active view.
    virtual void RafraichitArbresGamme(bool tous) { (void)tous; }
    virtual void RafraichitTout() {}
    virtual void RafraichitArbreUtilisateur(bool remplit) { (void)remplit; }
    virtual void RafraichitArbreFonctions(bool remplit) { (void)remplit; }
    virtual void RafraichitVuesProgramme() {}
    // Every view brought to the current plan's position.
    virtual void SynchroniseVues() {}
    // The film views show the frame of the current plan's current record.
    virtual void AfficheFilmsAuRecordCourant() {}
};

class NCServicesSimulation {
public:
    virtual ~NCServicesSimulation() = default;

    // Stops and removes the simulation thread, the views first taken off it.
    virtual void ArreteSimulation() {}
    // The main frame records its film view.
    virtual bool IsVueFilmEnregistree() { return false; }
    // The film playback thread exists and plays.
    virtual bool IsFilmEnCours() const { return false; }
    // The summary of the plan's last run that its document kept, null when none.
    virtual NCResumeSimulation* GetResumeSimulationGarde() { return nullptr; }
    virtual void MetAJourBarreAffichageSimulation() {}
};

class NCServicesInformation {
public:
    virtual ~NCServicesInformation() = default;

    // The measures tab of the main frame's information pane, as the measures write to it;
    // without an application, a tab that keeps nothing.
    virtual NCOngletMesures& GetOngletMesures();
    // The info report of the current plan written and shown in the information tab (only for
    // a frame with an information pane).
    virtual void EcritFichierInfo() {}
    // The status report of the current plan's state written and shown (likewise).
    virtual void MetAJourStatutCourant() {}
};

// The application's windows as the frames and views built over the plan ask for them.
class NCServicesFenetres {
public:
    virtual ~NCServicesFenetres() = default;

    // The toolbar of the frames being built (129, 130, 131 or 512).
    virtual void SetBarreCourante(int id) = 0;
    virtual int GetBarreCourante() const = 0;
    // The progress window of reloads is shown.
    virtual bool IsProgressionAffichee() const = 0;
};

// The simulator's main frame as the user tree opens a user's files in it.
class NCCadreFichiers {
public:
    virtual ~NCCadreFichiers() = default;

    virtual INT_PTR OuvreBrut(CUser* utilisateur, const CString& chemin) = 0;
    virtual INT_PTR OuvreBride(CUser* utilisateur, const CString& chemin) = 0;
    virtual INT_PTR OuvrePiece(CUser* utilisateur, const CString& chemin) = 0;
    virtual int OuvreMachine(CUser* utilisateur, const CString& chemin) = 0;
    virtual INT_PTR OuvreLibrairieOutils(CUser* utilisateur, const CString& chemin) = 0;
};

// The simulator's application as the user tree asks it: a plan opened, and its main frame.
class NCServicesFichiers {
public:
    virtual ~NCServicesFichiers() = default;

    // Opens a plan (the file dialog when no path), closing the open one; null when nothing
    // opened.
    virtual CDocument* OuvreGamme(const char* chemin, bool espaceTravail) = 0;
    // The main frame; null before it is made.
    virtual NCCadreFichiers* GetCadreFichiers() const = 0;
};

// The application's services; without an application that has them, ones that do nothing.
NCServicesVues& GetServicesVues();
NCServicesSimulation& GetServicesSimulation();
NCServicesInformation& GetServicesInformation();
// The application's windows; null without an application that has them.
NCServicesFenetres* GetServicesFenetres();
NCServicesFichiers* GetServicesFichiers();
