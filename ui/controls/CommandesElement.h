#pragma once
// The commands on one plan element that the plan tree, the scene view and the plan tree
// control share, as they ask them: how the element is drawn in the views, its visibility, its
// stock colours, the shadowed display, the machine's axis positions, its properties and the
// dialog that follows its insertion. The application gives them (the document's element
// commands); without one, commands that do nothing.
#include "platform/win32/WinTypes.h"

class CLumieresDlg;
class CPositionAxeInitDlg;
class CPositionDlg;
class CSceneDlgParam;
class CSceneView;
class CWnd;
class NCGamme;
class NCGammeElement;
class NCMachineEntite;

class NCCommandesElement {
public:
    static constexpr int TOUTES_VUES = 999999;

    virtual ~NCCommandesElement() = default;

    // The display type of the element (or of the object of that pick number) in a view
    // (999999: every view); the scenes are redrawn when it was set.
    virtual bool SetTypeAffichage(NCGammeElement* element, int vue, int objet, int type)
    {
        (void)element, (void)vue, (void)objet, (void)type;
        return false;
    }
    // Shows or hides the element in a view (a program element: its toolpath); the scenes
    // are redrawn when it changed.
    virtual bool BasculeVisible(NCGammeElement* element, int vue, int objet)
    {
        (void)element, (void)vue, (void)objet;
        return false;
    }
    virtual bool IsVisible(NCGammeElement* element, int vue, int objet)
    {
        (void)element, (void)vue, (void)objet;
        return false;
    }
    // Shown in at least one of the scene views open (the slots in use).
    virtual bool IsVisibleDansUneVue(NCGammeElement* element)
    {
        (void)element;
        return false;
    }
    // A stock's machined colours reset; the scenes redrawn when something changed.
    virtual bool RAZCouleur(NCGammeElement* element)
    {
        (void)element;
        return false;
    }
    // The display-parameter dialog of the element (modeless), through the application; the
    // view is the pick number of a machine element's object, else 0. Null when none opened.
    virtual CSceneDlgParam* ParametresAffichage(NCGammeElement* element, int vue)
    {
        (void)element, (void)vue;
        return nullptr;
    }
    // The lights panel on a light element of the current plan (the other panels closed); null
    // for another element or when it could not be made.
    virtual CLumieresDlg* OuvreLumieres(NCGammeElement* element)
    {
        (void)element;
        return nullptr;
    }
    // The axis positions of a machine element: the application's dialog, created when it is
    // missing or hidden, shown, and on the axis's row when one is given. Nothing while the
    // simulation runs or for another kind of element.
    virtual CPositionAxeInitDlg* PositionAxes(NCGammeElement* element, const NCMachineEntite* axe)
    {
        (void)element, (void)axe;
        return nullptr;
    }
    // The positioning dialog on the current plan, with the element selected (the first
    // placeable element without one), under the window given. Nothing while a simulation
    // thread exists: the run's records hold the placements.
    virtual CPositionDlg* MiseEnPosition(NCGammeElement* element, CWnd* parent)
    {
        (void)element, (void)parent;
        return nullptr;
    }
    // A stock's section seen face on: the active scene view (or, without one, the second
    // scene view of the document, which takes the focus) picks the element's state object and
    // turns normal to its section. The view used; null when none could be.
    virtual CSceneView* VueNormaleSection(NCGammeElement* element)
    {
        (void)element;
        return nullptr;
    }
    // The program-wide shadowed display flipped and given to every scene of the document.
    virtual void BasculeOmbres(NCGammeElement* element, int vue) { (void)element, (void)vue; }
    // The element's properties dialog of its kind; after an OK the element (and the elements
    // of its kind sharing its name) load again as its kind asks, then the scenes and the plan
    // trees are refreshed. Nothing while the simulation runs; parts and stocks are refused
    // while the kit's cut engines run. A sub-plan's simulation settings are saved into its
    // file.
    virtual void EditeElement(NCGammeElement* element) { (void)element; }
    // The dialog that follows the insertion of a function element into the plan (position
    // change, mounting, unmounting, saving, simulation settings, machine activation, and the
    // controller initialisation of a ready machine): IDCANCEL when the user cancelled it,
    // IDOK otherwise (also for a kind that has none).
    virtual int DialogueInsertion(NCGamme* gamme, NCGammeElement* element)
    {
        (void)gamme, (void)element;
        return IDOK;
    }
};

// The application that gives the element commands.
class NCServicesElements {
public:
    virtual ~NCServicesElements() = default;

    virtual NCCommandesElement& GetCommandesElement() = 0;
};

// The application's element commands; without an application that has them, ones that do
// nothing.
NCCommandesElement& GetCommandesElement();
