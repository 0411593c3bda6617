#pragma once
// The plan's report data: the status lines of one channel of a simulation state, laid out
// through the status document's groups and items; and, for the info document, what the
// plan's records say of each channel and program: the axis travel, the tool changes and
// what each tool did. The records are read once, on the first question.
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
class NCGamme;

class NCDonneesRapport {
public:
    explicit NCDonneesRapport(NCGamme* gamme) : m_pGamme(gamme) {}

    // The program position, the channel's position and its tool, feed and spindle speed for
    // channel j of machine i of the state, each as the user's status items show it; nothing
    // for a machine or channel the state does not hold.
    static void EcritLignesStatut(NCEtat& etat, int i, int j, NCDocumentStatut& document);

    // One entry per named axis register of machine i's channel j: the smallest and largest
    // value over the records (100000 and -100000 for a register that never moved).
    void CoursesAxes(int i, int j, NCListeTabFixe<ValeurAxe>& liste);
    // The tool changes of program k (from 0) of machine i, channel j: "block/message" each.
    std::vector<CString> ListeChangementsOutil(int k, int i, int j);
    // The tools of that program become the current tool information; null when the program
    // ran no record.
    NCListeOutilInfoToutesLib* InfoOutils(int i, int j, int k);
    NCListeOutilInfoToutesLib* GetInfoOutilsCourante() const { return m_pCourante; }
    // Cutting time a and rapid time b, in seconds, over the current tool information.
    void SommesTemps(float& a, float& b);
    // Hours, " h ", minutes, "' ", seconds and a double quote; no hours part when none.
    static CString TexteDuree(float secondes);
    // The plan's engine and its checks, each line ended by ".".
    void LignesOptions(CString& moteur, CString& controles) const;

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

    void Analyse();
    NCOutilInfo& Outil(Programme& p, const void* cle);

    NCGamme* m_pGamme;
    bool m_bAnalyse = false;
    std::map<int, std::vector<Registre>> m_registres;                         // by machine
    std::map<std::pair<Canal, int>, std::unique_ptr<Programme>> m_programmes; // by channel and call
    NCListeOutilInfoToutesLib m_vide;
    NCListeOutilInfoToutesLib* m_pCourante = nullptr;
};
