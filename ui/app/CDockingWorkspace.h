#pragma once
// The workspace pane of the main frame: the user file tree and the function palette on two
// tabs, in the preference font.
#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/app/CDockingMsgWnd.h"
#include "ui/reports/FenetresEchangeGamme.h"
#include "ui/trees/CTreeFonctions.h"
#include "ui/trees/CTreeUsers.h"

class CDockingWorkspace : public CDockingMsgWnd {
    DECLARE_DYNAMIC(CDockingWorkspace)
public:
    enum { ID_UTILISATEURS = 101, ID_FONCTIONS = 102, ID_ONGLETS = 59648 };

    CDockingWorkspace();
    ~CDockingWorkspace() override;

    CTreeUsers& GetArbreUtilisateur() { return m_utilisateurs; }
    CTreeFonctions& GetArbreFonctions() { return m_fonctions; }
    SECTabWnd& GetOnglets() { return m_onglets; }
    void AppliquePolice();

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    SECTabWnd m_onglets;
    FenetresEchangeGamme m_fenetresEchange;
    CTreeUsers m_utilisateurs;
    CTreeFonctions m_fonctions;
    CFont m_police;
};
