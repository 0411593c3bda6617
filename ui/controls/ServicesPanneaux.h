#pragma once
// The application's modeless analysis panels (one at a time) as the panels themselves and the
// views below the document ask for them: each panel registers itself while its window lives,
// and an opener closes the others first. The simulator's application object keeps them.
class CDialog;
class CLumieresDlg;
class CMesureDlg;
class CPlansCoupeDlg;

class NCServicesPanneaux {
public:
    virtual ~NCServicesPanneaux() = default;

    // Every panel goes, in this order: the comparison, the cut planes, the axis positions,
    // the positioning, the scene parameters, the measure, the lights. The view manager
    // stays.
    virtual void FermePanneaux() = 0;
    // The axis-positions panel is open and shown.
    virtual bool IsPositionAxesAffichee() const = 0;
    // The measure dialog registers itself (a second one replaces the first).
    virtual void SetDlgMesure(CMesureDlg* dialogue) = 0;
    virtual CMesureDlg* GetDlgMesure() const = 0;
    virtual CPlansCoupeDlg* GetPlansCoupe() const = 0;
    // The cut-plane panel is going away by itself.
    virtual void OubliePlansCoupe() = 0;
    // The lights panel registers itself (null when it goes); one held already is closed
    // with OK first.
    virtual void EnregistreLumieres(CLumieresDlg* dialogue) = 0;
    virtual CLumieresDlg* GetLumieres() const = 0;
    // The positioning panel, registered by its opener after FermePanneaux; it deletes itself
    // with its window and registers null when it goes.
    virtual void SetPanneauPositionnement(CDialog* dialogue) = 0;
    virtual CDialog* GetPanneauPositionnement() const = 0;
};

// The application's panels; null without an application that keeps them.
NCServicesPanneaux* GetServicesPanneaux();
