#pragma once
// What the scene views and their dialogs ask of the application: the scene numbers (a view's
// number is its slot in every object's per-view display properties), the magnifier switch,
// the open view manager and display-parameter dialog, the measure and cut-plane panels as the
// scenes pick for them, and the exports of what a scene shows. The simulator's application
// object keeps them; without one, GetServicesScene() is null.
class CDialog;
class CSceneDlgParam;
class CWnd;
class NCAttribut;
class NCGL;
class NCObjetGraphique;
class NCPanneauMesure;
class NCPanneauPlansCoupe;
class NCVecteur3D;

class NCServicesScene {
public:
    virtual ~NCServicesScene() = default;

    // The lowest free scene number, now in use.
    virtual int PrendNumeroScene() = 0;
    virtual void LibereNumeroScene(int numero) = 0;
    // The magnifier of the scene views.
    virtual void SetLoupe(bool active) = 0;
    virtual bool IsLoupe() const = 0;

    // The view manager: the dialogs register themselves when created and register null when
    // destroyed (a new one sends OK to the one held first).
    virtual void EnregistreGestionnaireVues(CDialog* dialogue) = 0;
    virtual CDialog* GetDlgGestionnaireVues() const = 0;
    // The display-parameter dialog held; it is going away by itself.
    virtual CSceneDlgParam* GetDlgAffichage() const = 0;
    virtual void OublieDlgAffichage() = 0;

    // The measure dialog registered, null when none; the one opened under the main window (its
    // window created), null when it could not be.
    virtual NCPanneauMesure* GetPanneauMesure() const = 0;
    virtual NCPanneauMesure* OuvrePanneauMesure() = 0;
    // The cut-plane panel held, null when none.
    virtual NCPanneauPlansCoupe* GetPanneauPlansCoupe() const = 0;

    // The export dialog of the object at a pick (501): the Z-buffer point in the grids' space,
    // the pick number, the placed object's graphic object, the display class, the attribute.
    virtual void ExporteObjet(const NCVecteur3D& pointZBuffer, int selection, NCObjetGraphique* objet, int classe,
                              NCAttribut* attribut, CWnd* parent) = 0;
    // The scene's Z-buffer picture into the first stock (command ID_VUE_EXPORT_ZBUFFER).
    virtual void ExporteZBuffer(NCGL* scene) = 0;
};

// The application's; null without an application that keeps them.
NCServicesScene* GetServicesScene();

// The magnifier switch of the scene views (off without an application).
void ActiveLoupe();
void DesactiveLoupe();
bool IsLoupeActive();
