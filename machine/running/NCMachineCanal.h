#pragma once
// Settings of one channel of a running machine: the correspondence between the controller's
// axes and the machine's registers, the registers the channel drives, the principal axes,
// the rapid-move mode, the machine tolerances, the radius-compensation settings, the rotary
// modes, the controller menu and the controller's messages. They live in the channel block
// of the running-machine file; the controller, the record stores and the executors read them.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/files/NCFile.h"
#include "machine/records/Triedre.h"
#include "platform/mfc/CString.h"

class NCMachineMove;
class NCMachinePosition;

// Machine tolerances of a channel ("Tolerance Machine"); angles in radians.
class NCToleranceMachine {
public:
    float m_fDecoupageG2G3 = 0.01f;
    float m_fDecoupageRotatif = 0.008726646f;
    float m_fDecoupageRotatifRapide = 0.08726647f;
    float m_fDecoupageLineaireTricept = 4.0f;
    float m_fSingularite = 2.0f;
    float m_fDecoupageNurbs = 0.01f;
    int m_nNombrePointsMax = 500;
    float m_fErreurMaxiInterpo = 0.01f;
    float m_fMouvementMini = 0.0f;
    float m_fMouvementMiniCorrectionRayon = 0.01f;
    bool m_bFiltreTrajectoire = true;
};

// Radius-compensation settings of a channel (not kept in the file).
class NCCorrectionRayonMachine {
public:
    int m_nModeCoin = 1;
    float m_fAngleLimiteCoin = 3.1415927f;
    int m_nAnticipation = 0; // look-ahead in program lines
    int m_nAnticipationPoints = 0;
    double m_dDistanceAnticipation = 0.0;
};

// Rotary modes of the registers; the controller gives the values their meaning.
struct NCModeRotatif {
    enum TYPE : int { DEFAUT = 0 };
};

struct NCModesRotatifs {
    NCTab<NCModeRotatif::TYPE> m_modes{0, 0};
    int m_nValeur = 0;
};

// One entry of the controller menu: a value the user chose for a variable that the
// controller definition offers in the machine dialogs. Only the variable and the value are
// kept in the file.
class NCMachineMenuUlvo : public NCObjetFile {
public:
    enum { CASE_A_COCHER = 1, LISTE = 2, EDITION = 3 };

    // "variable" and "valeur" of the current section; 4.
    int EchangeValeurs(NCFile& fichier) override;

    int m_nGenre = 0;
    CString m_variable;
    CString m_valeur;
    CString m_libelle;
    CString m_choix;
    CString m_autre;
    bool m_bConserve = false;
};

class NCMachineListeMenuUlvo : public NCListeTabFixe<NCMachineMenuUlvo> {
public:
    NCMachineListeMenuUlvo() : NCListeTabFixe<NCMachineMenuUlvo>(100) {}
    // The entry of that variable, or null.
    NCMachineMenuUlvo* Cherche(const CString& variable);
    // Removes the entries whose kept flag is clear, keeping the order of the others.
    void RetireNonConserves();
};

// What a program start gives the channel's controller: its initialisation assignments
// (a boolean gives "name=1" or "name=0", any other "name=\"text\""), its head and table
// (-1 when none), its feed, spindle value and feed mode.
class NCInitialisationCanal {
public:
    enum { TEXTE = 0, BOOLEEN = 1 };
    struct Variable {
        int m_genre = TEXTE;
        CString m_nom;
        CString m_valeur;
    };
    std::vector<Variable> m_variables;
    int m_tete = -1;
    int m_table = -1;
    double m_avance = 0.0;
    double m_broche = 0.0;
    int m_modeAvance = 0;
};

class NCMachineCanal : public NCFile {
public:
    enum { NUMERO_MESSAGE_MAX = 100000 };

    NCMachineCanal(NCMachineMove* machine, int numero);
    NCMachineCanal(const NCMachineCanal&) = delete;
    NCMachineCanal& operator=(const NCMachineCanal&) = delete;
    ~NCMachineCanal() override;

    // The channel block, in the current section of the running machine's file; 4.
    int Echange(NCFile& fichier) override;

    NCMachineMove* GetMachineMove() const { return m_pMachine; }
    int GetNumero() const { return m_nNumero; }
    // 0 interpolated rapid moves, 1 axis by axis, 2 reported and interpolated.
    int GetModeAvanceRapide() const { return m_nModeAvanceRapide; }
    void SetModeAvanceRapide(int mode) { m_nModeAvanceRapide = mode; }
    NCConsult::Triedre& GetAxesPrincipaux() { return m_axesPrincipaux; }
    NCToleranceMachine* GetTolerances() { return m_pTolerances; }
    NCCorrectionRayonMachine* GetCorrectionRayon() { return m_pCorrectionRayon; }
    NCModesRotatifs* GetModesRotatifs() { return m_pModesRotatifs; }
    NCMachineListeMenuUlvo* GetMenu() { return m_pMenu; }
    NCInitialisationCanal& GetInitialisation() { return m_initialisation; }
    // The machine has an entity with a parallel kinematics: linear moves are divided.
    bool IsTeteParallele() const { return m_bTeteParallele; }
    void SetTeteParallele(bool v) { m_bTeteParallele = v; }
    // The axis macros run on every move, whatever the compensation.
    bool IsMacrosAxes() const { return m_bMacrosAxes; }
    void SetMacrosAxes(bool v) { m_bMacrosAxes = v; }
    // The axis macros also follow the registers of the principal axes the controller marks.
    bool IsMacrosAxesPrincipaux() const { return m_bMacrosAxesPrincipaux; }
    void SetMacrosAxesPrincipaux(bool v) { m_bMacrosAxesPrincipaux = v; }
    const CString& GetLangue() const { return m_langue; }
    void SetLangue(const CString& langue) { m_langue = langue; }

    // ---- axis correspondence ----
    // Rebuilds the axis table, the assigned registers and the driven flags from the
    // register table; the number of controller axes (at least 9).
    int GetNbAxesControleur();
    // Register of the 1-based controller axis; -1 when the axis is out of the table. Inline:
    // the controller asks it several times a block.
    int GetRegistreAxeControleur(int axe) const
    {
        if (axe - 1 < 0 || UINT(axe - 1) >= m_axeVersRegistre.GetNombre()) return -1;
        return m_axeVersRegistre.GetElements()[axe - 1];
    }
    // 0-based controller axis of register r; -1 when it has none or r is out of the table.
    int GetAxeRegistre(int r) const;
    // Gives register r the 1-based controller axis (0: none), the table growing to r; the
    // tables are rebuilt.
    void SetAxeRegistre(int r, int axe);
    NCTab<int>& GetRegistresAssignes() { return m_registresAssignes; }
    // Driven flag of the register of 1-based axis axe / of register r (false past the table).
    void SetRegistrePilote(int axe, bool v);
    bool IsRegistrePilote(int r) const;
    NCTab<bool>& GetRegistresPilotes() { return m_registresPilotes; }

    // Register-indexed values to controller-axis values and back; a register without axis
    // keeps its value in the target. The axis arrays hold GetNbAxesControleur() values.
    void ConvertitRegistresEnAxes(const NCTab<float>& registres, double* axes) const;
    void ConvertitAxesEnRegistres(const double* axes, NCTab<float>& registres) const;
    void ConvertitRegistresEnAxes(const NCTab<int>& registres, int* axes) const;
    void ConvertitAxesEnRegistres(const int* axes, NCTab<int>& registres) const;
    // Every register of the machine that has an axis takes its axis value.
    void AppliqueValeursAxes(const double* axes, NCMachinePosition& position) const;

    // ---- controller messages and menu ----
    // Message n in the channel's language, else in English, else "Unknown message".
    CString GetMessage(int n);
    // A message line of the definition: kept when its language is the channel's, or English
    // while the channel's is not; a number given twice appends after a line break.
    void AjouteMessage(const char* langue, int numero, const char* texte);
    // A menu declaration of the definition. An entry of the same variable is updated and
    // kept (existante true: its stored value goes to the controller's variable); otherwise a
    // new kept entry is appended (existante false: the caller gives it the variable's value).
    NCMachineMenuUlvo* DeclareMenu(int genre, const CString& variable, const CString& libelle, const CString& choix,
                                   const CString& autre, bool& existante);
    void VideMessages();
    void VideMenu() { m_pMenu->Vide(); }
    NCListeTabFixe<CString>& GetMessages() { return m_messages; }
    NCListeTabFixe<CString>& GetMessagesAnglais() { return m_messagesAnglais; }

private:
    void EchangeCorrespondance(NCFile& fichier);
    void EchangeTolerances(NCFile& fichier);
    int NombreRegistresMachine() const;

    NCMachineMove* m_pMachine;
    int m_nNumero;
    NCTab<int> m_axeVersRegistre{0, 0};
    NCTab<int> m_registreVersAxe{0, 0};
    NCTab<int> m_registresAssignes{0, 0};
    NCTab<bool> m_registresPilotes{0, 0};
    NCConsult::Triedre m_axesPrincipaux{-1, -1, -1};
    int m_nModeAvanceRapide = 0;
    NCToleranceMachine* m_pTolerances;
    NCCorrectionRayonMachine* m_pCorrectionRayon;
    NCModesRotatifs* m_pModesRotatifs;
    bool m_bTeteParallele = false;
    bool m_bMacrosAxes = false;
    bool m_bMacrosAxesPrincipaux = false;
    CString m_langue;
    NCListeTabFixe<CString> m_messages{100};
    NCListeTabFixe<CString> m_messagesAnglais{100};
    NCMachineListeMenuUlvo* m_pMenu;
    NCInitialisationCanal m_initialisation;
};
