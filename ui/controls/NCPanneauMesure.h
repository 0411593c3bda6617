#pragma once
// The measure dialog as the scene's measure tools pick through it: the scene it measures and
// the tool's progress, and what the user set there (the snap, the objects picked, the
// measure's name, a typed point, the measuring frame). The application keeps the one dialog.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class CScene;
class CWnd;

class NCPanneauMesure {
public:
    // The snap modes.
    enum { ACCROCHAGE_LIBRE = 0, ACCROCHAGE_SOMMET = 1, ACCROCHAGE_ARETE = 2, ACCROCHAGE_COORDONNEES = 3 };

    virtual ~NCPanneauMesure() = default;

    // The dialog's window.
    virtual CWnd* GetFenetre() = 0;
    // The scene measured (none when its view closed).
    virtual void SetScene(CScene* scene) = 0;
    virtual CScene* GetScene() const = 0;
    virtual void SetOutil(int outil) = 0;
    virtual bool IsAffiche() const = 0;

    virtual int GetSelection() const = 0;
    virtual int GetAccrochage() const = 0;
    virtual bool IsAvantSeulement() const = 0;
    virtual CString GetNom() const = 0;
    virtual NCVecteur3D GetPoint() const = 0;
    // The measuring frame: the world's, or the chosen object's frame where it stands now.
    virtual NCRepere3D GetRepere() const = 0;

    // The frame list from the scene's state and the progress of the tool.
    virtual void Rafraichit() = 0;
};
