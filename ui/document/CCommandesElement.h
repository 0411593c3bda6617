#pragma once
// The element commands as the document gives them (controls/CommandesElement.h says what each
// does): the display, visibility and colours go through the current plan, the dialogs through
// the application (its panels and its registry of dialogs), and the end of an edit of an
// element's properties decides which elements load again and how the plan reloads.
#include "ui/controls/CommandesElement.h"

class CCommandesElement : public NCCommandesElement {
public:
    bool SetTypeAffichage(NCGammeElement* element, int vue, int objet, int type) override;
    bool BasculeVisible(NCGammeElement* element, int vue, int objet) override;
    bool IsVisible(NCGammeElement* element, int vue, int objet) override;
    bool IsVisibleDansUneVue(NCGammeElement* element) override;
    bool RAZCouleur(NCGammeElement* element) override;
    CSceneDlgParam* ParametresAffichage(NCGammeElement* element, int vue) override;
    CLumieresDlg* OuvreLumieres(NCGammeElement* element) override;
    CPositionAxeInitDlg* PositionAxes(NCGammeElement* element, const NCMachineEntite* axe) override;
    CPositionDlg* MiseEnPosition(NCGammeElement* element, CWnd* parent) override;
    CSceneView* VueNormaleSection(NCGammeElement* element) override;
    void BasculeOmbres(NCGammeElement* element, int vue) override;
    void EditeElement(NCGammeElement* element) override;
    // What an OK of the properties dialog asks: the element and every element of its kind
    // sharing its name marked not loaded, and the reload of the plan for that kind (true
    // when it reloads). Parts and stocks are refused while a simulation thread runs the
    // kit's multi-cut or rapid cut.
    bool ApresEdition(NCGammeElement* element);
    // The reload that follows an edit of an element of that kind: full or not; false for a
    // kind whose edit reloads nothing.
    static bool RechargementApresEdition(int type, bool& complet);
    int DialogueInsertion(NCGamme* gamme, NCGammeElement* element) override;

private:
    // The properties dialog of the element's kind: IDOK when an OK asks for the reload of
    // its kind, IDCANCEL otherwise (cancelled, no dialog, or a dialog that reloads nothing).
    int EditeProprietes(NCGammeElement* element);
    // A sub-plan's simulation settings, edited and saved back into its file; false when the
    // file cannot be loaded ([3,11,18,0] shown), the sheet is cancelled, or the file lies
    // outside the user's folders or cannot be written (both reported).
    bool EditeSousGamme(NCGammeElement* element);
};
