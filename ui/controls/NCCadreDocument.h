#pragma once
// The main frame as the process-plan document and its views see it: its menus, its
// simulation-display controls and layouts, its channel chooser, its information pane, the
// film views it keeps and the size of its panes. The simulator's main frame derives from it
// (and serves the simulation thread as an NCCadreSimulation); without one, the document's
// requests to the frame do nothing.
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class CWnd;
class NCEtat;

class NCCadreDocument {
public:
    virtual ~NCCadreDocument();

    // Re-labels the menu bar and rebuilds the dynamic menus (the plan's saved views).
    virtual void MetAJourMenus() {}
    // The simulation-display controls from the current plan.
    virtual void MetAJourAffichageSimulation() {}
    // The speed controls from the current plan's simulation element (their numbers too when
    // forced), after its parameters changed.
    virtual void MetAJourCurseurSimulation(bool force) { (void)force; }
    // Keeps the current layout as the normal one and applies the simulation layout, and back.
    virtual void AppliqueEspaceSimulation() {}
    virtual void RestaureEspaceNormal() {}
    // The channel chooser: shown with that many entries and one selected (hidden below 2).
    virtual void AfficheCanaux(int nombre, int courant)
    {
        (void)nombre;
        (void)courant;
    }
    virtual int GetCanalChoisi() const { return 0; }
    virtual void SetCanalChoisi(int canal) { (void)canal; }
    // A film view (image or OpenGL image view) is registered.
    virtual bool IsVueFilm() const { return false; }
    // The information pane: the information and status tabs from their RTF files, the
    // alerts tab (a text file), the errors tab, every tab emptied, the pane's visibility brought up to date.
    virtual void ChargeInformation(const CString& chemin) { (void)chemin; }
    virtual void ChargeStatut(const CString& chemin) { (void)chemin; }
    // The frame has a status tab to show the status report in, an information tab for the
    // info report.
    virtual bool IsStatutAffiche() const { return false; }
    virtual bool IsInformationAffichee() const { return false; }
    virtual void AfficheAlertes(const CString& chemin) { (void)chemin; }
    virtual void AfficheErreurs() {}
    virtual void EffaceInformation() {}
    // The variables tabs of the information pane at the state's position.
    virtual void AfficheVariables(NCEtat* etat) { (void)etat; }
    // The measures tab of the information pane: a text appended (the tab shown first), and
    // every text cleared.
    virtual void AfficheMesure(const CString& texte) { (void)texte; }
    virtual void EffaceMesures() {}
    // The measures tab of the information pane in front.
    virtual void ActiveMesuresInformation() {}
    // The measures tab's lines, each ended by a carriage return and line feed.
    virtual CString GetTexteMesures() const { return CString(); }
    virtual void MetAJourInformation() {}
    // The tick of a button of the frame's toolbars.
    virtual void EtatBoutonBarre(UINT id, bool coche)
    {
        (void)id;
        (void)coche;
    }
    // The trees of the workspace pane.
    virtual void RafraichitArbreUtilisateur(bool remplit) { (void)remplit; }
    virtual void RafraichitArbreFonctions(bool remplit) { (void)remplit; }
    // Widths and heights the zoom window's layout reads.
    virtual int GetLargeurEspaceTravail() const { return 0; }
    virtual int GetHauteurInformation() const { return 0; }
    // The workspace pane (the user's files and functions), where panels open; none without.
    virtual CWnd* GetPanneauEspaceTravail() const { return nullptr; }
};

// The main window as the document sees it; null when it is no simulator frame.
NCCadreDocument* GetCadreDocument();
