#pragma once
// The information pane of the main frame: tabs for the status report of the simulation state,
// the info report of the plan and its last run, the alerts of the simulation or of a batch result, the program errors of the plan and the
// measure results, in the preference font.
#include <memory>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/SECTabWnd.h"
#include "ui/app/CDockingMsgWnd.h"
#include "ui/programs/NCRichEditView.h"
#include "ui/programs/CEditeurWnd.h"
#include "ui/programs/CErreurWnd.h"
#include "ui/programs/NCTextEditWnd.h"
#include "ui/trees/COngletJournal.h"
#include "ui/trees/COngletSelectionVariables.h"
#include "ui/trees/COngletVariables.h"

class NCEtat;
class NCGamme;

class CDockingInformation : public CDockingMsgWnd {
    DECLARE_DYNAMIC(CDockingInformation)
public:
    enum {
        ID_STATUT = 3097,
        ID_INFORMATION = 3101,
        ID_VARIABLES = 3098,
        ID_SELECTION = 3100,
        ID_ALERTES = 3094,
        ID_ERREURS = 3095,
        ID_MESURES = 3099,
        ID_ONGLETS = 59648
    };

    CDockingInformation();
    ~CDockingInformation() override;

    // Every tab emptied.
    void Efface();
    // The text file in the alerts tab; the empty path empties it.
    void AfficheAlertes(const char* chemin);
    void AfficheErreurs(NCGamme* gamme);
    // The variables and selection tabs at the state's position.
    void AfficheVariables(NCEtat* etat) { m_variables.Synchronise(etat); }
    // The status report file in the status tab, read-only, its first visible line kept.
    void ChargeStatut(const char* chemin);
    // The info report file in the information tab, read-only.
    void ChargeInformation(const char* chemin);
    void ActiveMesures();
    void AfficheMesure(const char* texte);
    void EffaceMesures();
    void AppliquePolice();

    bool ImprimeStatut(bool dialogue);
    bool ImprimeInformation(bool dialogue);
    bool ImprimeAlertes(bool dialogue) { return m_alertes.Imprime(dialogue); }
    bool ImprimeErreurs(bool dialogue) { return m_erreurs.Imprime(dialogue); }
    bool ImprimeMesures(bool dialogue) { return m_mesures.Imprime(dialogue); }
    // Status, information, alerts, errors and measures, in that order.
    void ImprimeTout();

    SECTabWnd& GetOnglets() { return m_onglets; }
    NCRichEditView& GetStatut() { return m_statut; }
    COngletJournal& GetInformation() { return m_information; }
    CEditeurWnd& GetAlertes() { return m_alertes; }
    CErreurWnd& GetErreurs() { return m_erreurs; }
    NCTextEditWnd& GetMesures() { return m_mesures; }
    COngletVariables& GetVariables() { return m_variables; }
    COngletSelectionVariables& GetSelectionVariables() { return m_selection; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    SECTabWnd m_onglets;
    NCRichEditView m_statut;
    COngletJournal m_information;
    COngletSelectionVariables m_selection;
    COngletVariables m_variables{&m_selection};
    CEditeurWnd m_alertes;
    CErreurWnd m_erreurs;
    NCTextEditWnd m_mesures;
    CFont m_police;
};
