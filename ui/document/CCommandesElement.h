#pragma once
// The commands on one plan element that the plan tree, the scene view and the plan tree
// control share: how the element is drawn in the views, its visibility, its stock colours,
// the shadowed display, the machine's axis positions and the end of an edit of its
// properties (which elements are then loaded again, and how the plan reloads).
class CGammeViewTree;
class CLumieresDlg;
class CPositionAxeInitDlg;
class CPositionDlg;
class CWnd;
class CSceneDlgParam;
class CSceneView;
class NCMachineEntite;
class NCGamme;
class NCGammeElement;

class CCommandesElement {
public:
    static constexpr int TOUTES_VUES = 999999;

    explicit CCommandesElement(CGammeViewTree* arbre = nullptr) : m_pArbre(arbre) {}

    CGammeViewTree* GetArbre() const { return m_pArbre; }

    // The display type of the element (or of the object of that pick number) in a view
    // (999999: every view); the scenes are redrawn when it was set.
    bool SetTypeAffichage(NCGammeElement* element, int vue, int objet, int type);
    // Shows or hides the element in a view (a program element: its toolpath); the scenes
    // are redrawn when it changed.
    bool BasculeVisible(NCGammeElement* element, int vue, int objet);
    bool IsVisible(NCGammeElement* element, int vue, int objet);
    // A stock's machined colours reset; the scenes redrawn when something changed.
    bool RAZCouleur(NCGammeElement* element);
    // The display-parameter dialog of the element (modeless), through the application; the
    // view is the pick number of a machine element's object, else 0. Null when none opened.
    CSceneDlgParam* ParametresAffichage(NCGammeElement* element, int vue);
    // The lights panel on a light element of the current plan (the other panels closed); null
    // for another element or when it could not be made.
    CLumieresDlg* OuvreLumieres(NCGammeElement* element);
    // The axis positions of a machine element: the application's dialog, created when it is
    // missing or hidden, shown, and on the axis's row when one is given. Nothing while the
    // simulation runs or for another kind of element.
    CPositionAxeInitDlg* PositionAxes(NCGammeElement* element, const NCMachineEntite* axe);
    // The positioning dialog on the current plan, with the element selected (the first
    // placeable element without one), under the window given. Nothing while a simulation
    // thread exists: the run's records hold the placements.
    CPositionDlg* MiseEnPosition(NCGammeElement* element, CWnd* parent);
    // A stock's section seen face on: the active scene view (or, without one, the second
    // scene view of the document, which takes the focus) picks the element's state object and
    // turns normal to its section. The view used; null when none could be.
    CSceneView* VueNormaleSection(NCGammeElement* element);
    // The program-wide shadowed display flipped and given to every scene of the document.
    void BasculeOmbres(NCGammeElement* element, int vue);
    // The element's properties dialog of its kind; after an OK the element (and the elements
    // of its kind sharing its name) load again as its kind asks, then the scenes and the plan
    // trees are refreshed. Nothing while the simulation runs; parts and stocks are refused
    // while the kit's cut engines run. A sub-plan's simulation settings are saved into its
    // file.
    void EditeElement(NCGammeElement* element);
    // What an OK of the properties dialog asks: the element and every element of its kind
    // sharing its name marked not loaded, and the reload of the plan for that kind (true
    // when it reloads). Parts and stocks are refused while a simulation thread runs the
    // kit's multi-cut or rapid cut.
    bool ApresEdition(NCGammeElement* element);
    // The reload that follows an edit of an element of that kind: full or not; false for a
    // kind whose edit reloads nothing.
    static bool RechargementApresEdition(int type, bool& complet);
    // The dialog that follows the insertion of a function element into the plan (position
    // change, mounting, unmounting, saving, simulation settings, machine activation, and the
    // controller initialisation of a ready machine): IDCANCEL when the user cancelled it,
    // IDOK otherwise (also for a kind that has none).
    static int DialogueInsertion(NCGamme* gamme, NCGammeElement* element);

private:
    // The properties dialog of the element's kind: IDOK when an OK asks for the reload of
    // its kind, IDCANCEL otherwise (cancelled, no dialog, or a dialog that reloads nothing).
    int EditeProprietes(NCGammeElement* element);
    // A sub-plan's simulation settings, edited and saved back into its file; false when the
    // file cannot be loaded ([3,11,18,0] shown), the sheet is cancelled, or the file lies
    // outside the user's folders or cannot be written (both reported).
    bool EditeSousGamme(NCGammeElement* element);

    CGammeViewTree* m_pArbre;
};
