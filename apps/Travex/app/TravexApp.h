#pragma once
// The machine builder's application object: its catalogues from the registry values the
// builder names, the users directory, the login (skipped only for a user the simulator hands
// over), the one document template (machine document, main frame, machine view), the
// machine of the command line and the four recent machines of each user.
#include <vector>

#include "apps/Travex/document/MachinesRecentes.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CWinApp.h"

class CDocTemplate;

namespace travex {

class TravexApp : public CWinApp, public MachinesRecentes {
    DECLARE_DYNAMIC(TravexApp)
public:
    static constexpr int NB_MACHINES_RECENTES = 4;

    TravexApp();
    ~TravexApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The machine's control.kin and the user's name from the argument vector (the program's
    // name first); always true.
    bool LitLigneCommande(int argc, char** argv);
    const CString& GetArgumentMachine() const { return m_machine; }
    const CString& GetArgumentUtilisateur() const { return m_utilisateur; }
    // The user named on the command line was handed over by the simulator (its one-time
    // token checked): no login then.
    bool IsUtilisateurTransmis() const { return m_bTransmis; }
    // The users directory of the FILEUSERS value.
    void ChargeUtilisateurs();

    // The current user's recent machines (names of machine folders), newest first.
    void ChargeMachinesRecentes() override;
    void SauveMachinesRecentes() override;
    void AjouteMachineRecente(const CString& nom) override;
    bool GetMachineRecente(int n, CString& nom) const override;
    const std::vector<CString>& GetMachinesRecentes() const { return m_recentes; }

    CDocTemplate* GetModele() const { return m_pModele; }
    NCPreferenceLib& GetPreferences() { return m_preferences; }

protected:
    void OnAppAbout();
    void OnMachineRecente(UINT nID);
    void OnUpdateMachinesRecentes(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The start-up messages of the catalogues: the box, then false (the program ends).
    bool Refuse(const CString& texte);
    bool ChargeCatalogues();
    CString CleMachinesRecentes() const;

    CString m_machine;
    CString m_utilisateur;
    bool m_bTransmis = false;
    CDocTemplate* m_pModele = nullptr;
    std::vector<CString> m_recentes;
    NCPreferenceLib m_preferences;
    NCPreferenceLib* m_pPreferencesAvant = nullptr;
    int (*m_pCrochetBoites)(const char*, const char*, UINT) = nullptr;
    void (*m_pCrochetEcriture)(const char*, const char*) = nullptr;
};

TravexApp* GetTravexApp();

} // namespace travex
