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

class NCGamme;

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
    // Name, 0, smallest and largest value of each named axis of the channel.
    void CalculeCourses(int m, int c, NCListeTabFixe<ValeurAxe>& liste);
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

private:
    NCGamme* m_pGamme;
    std::map<std::pair<int, int>, std::unique_ptr<NCOutilsCanal>> m_outils;
    std::vector<InfoErreur> m_erreurs;
};
