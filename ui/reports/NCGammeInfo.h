#pragma once
// What a plan's last simulation says for reports, for one machine and one channel at a
// time: which tools of each tool library were used, for how long and at which feeds and
// speeds; how many steps and how much time each program took; the name of each axis and
// the range each one travelled. Everything comes from replaying the plan's records into a
// private state; results are cached per machine and channel until Invalide.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "ui/programs/ElementsInfo.h"
#include "ui/reports/NCOutilInfo.h"

class NCDocumentStatut;
class NCEtat;
class NCEtatCanal;
class NCGamme;
class NCMachinePosition;

// One error of a controller log: its number, machine, channel, program (from 1; -1 when no
// record tells it) and message.
struct InfoErreur {
    int numero = 0;
    int machine = 0;
    int canal = 0;
    int programme = -1;
    CString message;
};

// One tool of one library as a report shows it, with what it did on the channel.
struct NCOutilRapport {
    CString bibliotheque; // the tool-library element's name
    CString identifiant;  // the tool number
    CString type;         // the tool type's display name
    CString nom;          // the tool's reference
    CString diametre;     // texts as FormateReel writes them, or the "not applicable" text
    CString secondeDimension;
    CString longueur;
    CString longueurTotale;
    float avanceMax = 0.0f;
    float avanceMin = 100000.0f;
    float vitesseMax = 0.0f;
    float vitesseMin = 100000.0f;
    float distance = 0.0f;    // sum of duration x feed / 60
    float tempsTotal = 0.0f;  // seconds of motion with the tool mounted
    float tempsRapide = 0.0f; // the part in rapid moves
    int compensation = 9;     // 9 none, else the side met (10 left, 11 right)
    bool utilise = false;
};

// The tools of one tool-library element, in library order.
struct NCBibliothequeRapport {
    CString nom;
    std::vector<NCOutilRapport> outils;
};

// The tool libraries of the plan, one entry per main-list element (empty for any element
// that is not a tool library), and the number of tool uses the channel ran.
struct NCOutilsCanal {
    std::vector<NCBibliothequeRapport> bibliotheques;
    int changements = 0;

    int GetNbOutilsUtilises() const;
};

// One main-list element: for a program of the asked channel, the steps spent in it, the
// time at its last step and its size text; -1, -1 and "" for any other element.
struct NCProgInfo {
    int pas = -1;
    float fin = -1.0f;
    CString taille;
};

class NCGammeInfo {
public:
    explicit NCGammeInfo(NCGamme* gamme) : m_pGamme(gamme) {}

    // The tool use of machine m, channel c; null without records or without that channel.
    const NCOutilsCanal* GetOutilInfo(int m, int c);
    // The program information of machine m, channel c: one entry per main-list element.
    std::vector<NCProgInfo> GetProgInfo(int m, int c);
    // The controller axis name and number (from 1) of register r on channel c of machine m;
    // "" and -1 when the channel does not use it.
    void GetNomAxe(int m, int c, int r, CString& nom, int& numero) const;
    // One entry per named axis register of machine m's channel c: the smallest and largest
    // value over the records (100000 and -100000 for a register that never moved).
    void CalculeCourses(int m, int c, NCListeTabFixe<ValeurAxe>& liste);
    // The tool changes of program k (from 0) of machine m, channel c: "block/message" each.
    std::vector<CString> ListeChangementsOutil(int k, int m, int c);
    // The tool uses of that program, a tool's figures summed over its calls, become the
    // current tool information; null when the program ran no record.
    NCListeOutilInfoToutesLib* InfoOutils(int m, int c, int k);
    NCListeOutilInfoToutesLib* GetInfoOutilsCourante() const { return m_pCourante; }
    // Cutting time a and rapid time b, in seconds, over the current tool information.
    void SommesTemps(float& a, float& b);
    // The plan's engine and its checks, each line ended by ".".
    void LignesOptions(CString& moteur, CString& controles) const;
    // The position (0 first, main list) of program element n (ISO or APT, from 0); -1 for
    // n = -1 or when the plan has no such program.
    int GetElementProgramme(int n) const;
    // The number of the program element at that position as the plan counts programs: from
    // 1, again from 1 after each start of machine or channel synchronisation.
    int GetNumeroProgramme(int position) const;
    // The errors the controller of machine m, channel c logged in its program p (from 0).
    const std::vector<InfoErreur>& GetErreurs(int p, int m, int c);
    // The axis name of register r: "-" when the channel does not use it.
    CString GetNomAxeTexte(int m, int c, int r) const;

    // The value less its whole turns for a rotary axis.
    static float ModuloTour(bool rotatif, float valeur);
    // Removes the entries without a name, the others kept in order; true when one went.
    static bool SupprimeAxesSansNom(NCListeTabFixe<ValeurAxe>& liste);
    // Machine elements of the plan and channels of one.
    int GetNbMachines() const;
    int GetNbCanaux(int m) const;
    // Forgets every cached result: a simulation started.
    void Invalide();

    // Hours, " h ", minutes, "' ", seconds and a double quote; no hours part without hours.
    static CString FormateDuree(float secondes);

    // The program information page of machine m, channel c at that state, the lines the
    // user's program-information items show: tool, motion, spindle and feed, program
    // position, axis positions, frames, compensations, origin, head and table, times.
    // Nothing when the plan has no such machine or channel, or the channel's head no state.
    void AfficheInfoProgramme(NCEtat& etat, int m, int c, NCDocumentStatut& document);
    // A table of the channel's named axes with a column for each position given: as read in
    // the block, in program coordinates, and of the machine; nothing when none is given.
    void AffichePositions(NCDocumentStatut& document, int m, int c, NCMachinePosition* lues,
                          NCMachinePosition* programme, NCMachinePosition* machine);
    // The plan's number (GetNumeroProgramme) of the program a channel runs under that call
    // number; 1 outside any program, the call number itself for a call of no plan program.
    int NumeroProgrammeCanal(int m, int c, int appel) const;

private:
    struct Programme {
        std::vector<CString> changements;
        NCListeOutilInfoToutesLib outils;
        std::map<const void*, UINT> rangs; // the tool's entry in outils
    };
    struct Registre {
        float min = 100000.0f;
        float max = -100000.0f;
    };
    typedef std::pair<int, int> Canal;

    // Replays the records once: each machine's register ranges, each channel's programs.
    void Analyse();
    NCOutilInfo& Outil(Programme& p, const void* cle);
    // A move of dt seconds of the channel's tool within the program: its times, feeds, speeds.
    void CompteMouvement(Programme& programme, const NCEtatCanal& canal, float dt);

    NCGamme* m_pGamme;
    std::map<std::pair<int, int>, std::unique_ptr<NCOutilsCanal>> m_outils;
    std::vector<InfoErreur> m_erreurs;
    bool m_bAnalyse = false;
    std::map<int, std::vector<Registre>> m_registres;                         // by machine
    std::map<std::pair<Canal, int>, std::unique_ptr<Programme>> m_programmes; // by channel and call
    NCListeOutilInfoToutesLib m_vide;
    NCListeOutilInfoToutesLib* m_pCourante = nullptr;
};
