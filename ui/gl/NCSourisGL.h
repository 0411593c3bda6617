#pragma once
// The mouse and key state machine of the OpenGL windows: the button states (held, released
// or double-clicked less than a click period ago), the gestures they make with the window's
// bindings, and the dispatch of a binding's action group onto the scene's manipulation. The
// dialog window (CGLWnd) and the document view (CGLView) share it; what they do differently
// (chords, picking, context menus, the parent window) goes through the virtual operations.
#include "core/preferences/NCEvenement.h"
#include "platform/ui/WinMessages.h"
#include "platform/win32/WinTypes.h"

class CWnd;
class NCGL;

class NCSourisGL {
public:
    // The buttons and their mouse control codes.
    enum { GAUCHE = 0, DROIT = 1, MILIEU = 2 };
    static int CodeAppui(int bouton) { return bouton + 1; }
    static int CodeRelache(int bouton) { return bouton + 7; }
    static int CodeDouble(int bouton) { return bouton == MILIEU ? 10 : bouton + 4; }
    // The click period of a release or a double-click (ms), and their timers: 1-3 for the
    // releases, 4-6 for the double-clicks, left, right, middle.
    static constexpr UINT PERIODE_CLIC = 100;
    static constexpr UINT_PTR TIMER_RELACHE = 1;
    static constexpr UINT_PTR TIMER_DOUBLE = 4;

    // The virtual key codes of the modifiers and of F5.
    enum { TOUCHE_MAJ = 16, TOUCHE_CTRL = 17, TOUCHE_ALT = 18, TOUCHE_ALT_GAUCHE = 164, TOUCHE_ALT_DROITE = 165 };
    enum { TOUCHE_F5 = 116 };

    NCSourisGL(CWnd& fenetre, NCListeTabFixe<NCEvenement>& liens, bool accords);
    NCSourisGL(const NCSourisGL&) = delete;
    NCSourisGL& operator=(const NCSourisGL&) = delete;
    virtual ~NCSourisGL();

    bool IsBas(int bouton) const { return m_bBas[bouton]; }
    bool IsRelache(int bouton) const { return m_bRelache[bouton]; }
    bool IsDouble(int bouton) const { return m_bDouble[bouton]; }
    bool IsAccord(int bouton) const { return m_bAccord[bouton]; }
    int GetXAppui() const { return m_xAppui; }
    int GetYAppui() const { return m_yAppui; }
    // The control held with a gesture of code: the first set state other than code's own,
    // in the order left, right, middle down, left, right, middle double-click, left, right,
    // middle released; 0 for none.
    int AutreControle(int code) const;

protected:
    // The scene the window shows.
    virtual NCGL& SceneSouris() = 0;
    // The action of a binding's group at (x, y). The base runs the manipulations both
    // windows share (pan, zoom, orbits, rotations, rotation centre); the windows add the
    // picks and menus.
    virtual void AppliqueGroupe(int groupe, int x, int y);
    // Before the table: false when the window refuses the gesture.
    virtual bool AccepteGroupe(int, int, int) { return true; }
    // After one binding's manipulation was ended, and after every manipulation was, before
    // the redraw.
    virtual void ApresFinLiaison() {}
    virtual void ApresFinManipulations() {}
    // Rotation about the rotation centre for group 36 when the scene has one.
    virtual bool IsRotationCentreGroupe36() const { return false; }

    // Message handling. Each answers whether a binding took the gesture.
    bool Appui(int bouton, int x, int y);
    bool Relache(int bouton, int x, int y);
    bool DoubleClic(int bouton, int x, int y);
    void Deplace(int x, int y);
    bool Molette(UINT drapeaux, short delta, int x, int y);
    // Timers 1 to 6: the state they time out is cleared; false for another id.
    bool FinTimer(UINT_PTR id);
    void PerteFocus();
    // The key lookups: a one-shot binding, then one that follows the mouse (its key then
    // marked held); true when one was found and dispatched (or ended for a release).
    bool ToucheEnfoncee(int cle, int modificateur, int x, int y);
    bool ToucheRelachee(int cle, int modificateur, int x, int y);
    // The held modifier: Shift, Ctrl, left Alt, right Alt, the first down; else 0.
    static int Modificateur();

    // The press dispatch of a control code; the release dispatch.
    bool DispatchAppui(int bouton, int x, int y);
    bool DispatchRelache(int bouton, int x, int y);
    // The chords a press or release of bouton makes with the buttons held (dialog windows).
    void NoteAccords(int bouton);
    // The binding of a gesture ending with code, with the control held, dispatched.
    bool DispatchGeste(int code, int x, int y);
    // The scene's context on the window, or an off-screen one of its size; false for none.
    bool CreeContexteScene();
    // The window's new client size, handed to the scene when it is not empty.
    void Taille(int cx, int cy);
    // A binding found: its group's action at (x, y).
    void Dispatch(int liaison, int x, int y);
    // The end of one binding's manipulation (key release, wheel step).
    void FinLiaison(int liaison, int x, int y);
    // Every manipulation ended, the capture released, the scene redrawn.
    void FinManipulations(int x, int y);
    // All button states and key marks cleared.
    void Reinitialise();
    // The orientation of the view snapped to multiples of 30 degrees.
    void AligneOrientation();
    // True inside the corner of the axes (the lower-left sixth).
    bool IsCoinAxes(int x, int y) const;
    void Capture();

    CWnd& m_fenetre;
    NCListeTabFixe<NCEvenement>& m_liens;
    bool m_bAccords;
    bool m_bBas[3] = {};
    bool m_bRelache[3] = {};
    bool m_bDouble[3] = {};
    bool m_bAccord[3] = {};
    int m_xAppui = 0;
    int m_yAppui = 0;
    int m_nDeplacements = 0;
    bool m_bSceneChangee = false;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
};
