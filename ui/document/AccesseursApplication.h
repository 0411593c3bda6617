#pragma once
// The application-wide accessors of the interface: the active process-plan document and
// its views by kind, the refreshes of the views, the step that brings every view to the
// current plan's position (SynchroniseVues), the teardown of the simulation thread
// (ArreteSimulation), and the information files. All of them run on the interface thread and
// do nothing (or answer null, false or 0) when the plan, document, thread or view they need is
// missing. The queries on the current plan and its thread are below, in
// ui/controls/AccesseursSimulation.h; the folders below the document reach the rest through
// the application's services (ui/controls/ServicesApplication.h), which call these.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CRect.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"

class CGammeDoc;
class CGammeView;
class CFrameWnd;
class CGL;
class CSceneView;
class CView;
class CWnd;
class NCEtat;
class NCGammeSelection;
class NCOngletMesures;
class NCSimuThread;
class NCResumeSimulation;
class NCVueProgrammeDocument;

// ---- current plan and document ----
// The first document of the first (plan) template when it is a CGammeDoc.
CGammeDoc* GetGammeDocActif();
// The several-machines flag of the active document: more than one machine element.
void MetAJourMultiMachine();

// ---- views of the active document, in the document's order ----
// The views of a kind (0 plan, 1 scene, 2 program, 3 image); an unknown kind lists none.
int GetListeVues(std::vector<CView*>& vues, int type);
void GetListeSceneViews(std::vector<CSceneView*>& vues);
int GetNbSceneViews();
// Every OpenGL view (scene views, OpenGL image views).
void GetListeGLViews(std::vector<CView*>& vues);
// The program text views (one channel and several channels).
void GetListeVuesProgramme(std::vector<NCVueProgrammeDocument*>& vues);
bool HasVueProgramme();
// The scene view whose scene is that one; null when none.
CSceneView* GetSceneViewObjet(const CGL* scene);
// The first scene view showing a computed image (display modes 15 and 16): its frame's size
// as a rectangle from (10, 10), and the scene window's width and height; false when none.
bool GetCadreVueImage(CRect& cadre, int& largeur, int& hauteur);
// A frame whose view shows a computed image keeps its size: no minimised, maximised or
// maximise box (a maximised frame keeps its client size, at 0, 0); true when it was
// maximised. LibereCadre gives the sizing back.
bool FigeCadre(CFrameWnd* cadre);
void LibereCadre(CFrameWnd* cadre);
// The frames of the scene views that show that scene, frozen.
void FigeCadresObjet(const CGL* scene);
// The active view of the main frame's active child frame when it is a scene view.
CSceneView* GetSceneViewActive();

// ---- refreshing views ----
// Every scene view: its view fitted isometrically when it never was, then redrawn.
void RafraichitScenes();
// Every scene view fitted to its scene, keeping the orientation.
void AjusteVuesScenes();
// Every scene view repainted with the current preferences.
void MetAJourVuesScenes();
// True: the plan trees of the active document refilled (when a plan exists); false: those
// of the document of the main frame's active view.
void RafraichitArbresGamme(bool tous);
void RafraichitTout();
void RafraichitArbreUtilisateur(bool remplit);
void RafraichitArbreFonctions(bool remplit);
// The active scene view drawn again by its computed-image mode (2 comparison, 3 and 4 the
// kit's images; 18 to 21 keep their image): true, false in another mode or without a view.
bool RedessineSceneActive();
// The progress window's marker during a reload: kind 0, 1, 2 line n of section 1, 2, 3; kind
// 3 the line of section 2 of the n-th element of the plan (the programs before it counted).
// Then the waiting messages are let through. Nothing while the window is not shown.
void SignaleProgressionProgramme(int type, int n);

// ---- the plan's position and the views ----
void SynchroniseVues();
void SynchroniseVuesFilm();
// The film views show the frame of the current plan's current record.
void AfficheFilmsAuRecordCourant();
void SynchroniseVuesProgramme();
bool IsTrajectoireDependante();
bool IsTrajectoireAChanger(NCEtat& courant, NCEtat& precedent);
// Installs SynchroniseVues and the scene refresh as the plan's view hooks.
void InstalleFonctionsVues();

// ---- the simulation thread ----
// Stops and removes the simulation thread, the views first taken off it.
void ArreteSimulation();
// The plan keeps the thread's position, the thread ends and is forgotten.
void LibereThreadSimulation();
bool IsVueFilmEnregistree();
bool IsFilmEnCours();
// The measures of the current plan's state cleared, and its measure object removed.
void ReinitialiseMesures();
void RetireObjetMesure();

// ---- information pane ----
// The measures tab of the main frame's information pane, as the measures write to it.
NCOngletMesures& GetOngletMesures();
void AfficheTexteMesure(const CString& texte);
CString GetFichierInfo();
CString GetFichierStatut();
// The info report of the current plan written and shown in the information tab (only for
// a frame with an information pane).
void EcritFichierInfo();
void AfficheFichierInfo();
// The run's summary kept by the plan's document before the thread goes (nothing while it runs).
void GardeResumeSimulation(NCSimuThread* thread);
// The summary of the plan's last run that its document kept, null when none.
NCResumeSimulation* GetResumeSimulationGarde();
void EcritFichierStatut(NCEtat* etat);
void MetAJourStatutCourant();
void AfficheErreursGamme();
void AfficheFichierAlertes(const CString& chemin);
void EffaceInformation();
void RafraichitVuesProgramme();
void MetAJourBarreAffichageSimulation();
