#pragma once
// The process-plan document as its views ask it (the scene, program and plan windows): its
// plan, its reloads and run, the scene views it keeps for the kit and the zoom window, and
// the plan tree's selection. The simulator's document derives from it; a view finds it as
// its own document.
#include "platform/win32/WinTypes.h"

class CDocument;
class CGammeView;
class CGammeViewTree;
class CSceneView;
class NCAttribut;
class NCGammeSelection;

class NCDocumentGammeVues {
public:
    virtual ~NCDocumentGammeVues();

    virtual NCGammeSelection* GetGamme() const = 0;
    // Reloads the plan's elements: full runs the programs again (mode: 0 normal, 1 the
    // debugger opened, 2 on open); machinesPremieres loads every machine element first.
    virtual void ChargeGamme(bool complet, int mode, bool machinesPremieres) = 0;
    virtual bool IsChargementEnCours() const = 0;
    virtual bool IsMultiMachine() const = 0;
    // Starts the simulation thread, or resumes the paused one.
    virtual void ContinueSimulation() = 0;

    // The first scene view that holds no kit view of its own, or null.
    virtual CSceneView* GetSceneLibre(CSceneView* sauf) const = 0;
    // A closing scene view: its kit local view given back, and no longer the zoom window.
    virtual void LibereVueKit(CSceneView* vue) = 0;
    virtual void OublieVueZoom(CSceneView* vue) = 0;
    // A rectangle drawn in a scene view while the run waits: the zoom window on it.
    virtual void ZoomFenetre(CSceneView* vue, const RECT& rectangle) = 0;
    // The plan tree selects the element of an object of the state (null: none); the object
    // it highlights already is deselected instead. Nothing without a plan tree.
    virtual void SelectionneObjetArbre(NCAttribut* objet) = 0;
    // The plan window and its plan tree; null when none.
    virtual CGammeView* GetVueGamme() const = 0;
    virtual CGammeViewTree* GetArbreGamme() const = 0;
};

// The view's document as the plan document; null for another document or none.
NCDocumentGammeVues* GetDocumentGammeVues(CDocument* document);
