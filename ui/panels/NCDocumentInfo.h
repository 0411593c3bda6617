#pragma once
// The info report of the current plan: for every machine and channel its programs (tool
// changes, tools used and a tool table each), a channel summary (program count, totals,
// times, axis travel) and the results of the last run (alerts and collisions in program
// order, where the run stopped, the volume each tool removed). The user's status items
// choose the sections.
#include <functional>
#include <vector>

#include "ui/reports/NCDocumentRtf.h"

class NCGammeInfo;
class NCGamme;
class NCResumeSimulation;

class NCDocumentInfo : public NCDocumentRtf {
public:
    explicit NCDocumentInfo(const CString& fichier = CString()) : NCDocumentRtf(fichier) {}

    // The whole document: the current plan, its records and the summary of its last run
    // (the running thread's, else the one kept at the end of the run).
    void Construit();
    // The same with the run's summary given (none: no results section).
    void Construit(const NCResumeSimulation* resume);

    // Each text cut at its first "/": the block, a tab and the message; " -------" and a
    // tab in front of a message without a block.
    void EcritLignesBloc(const std::vector<CString>& textes);

    int GetTotalChangements() const { return m_nChangements; }
    int GetTotalOutils() const { return m_nOutils; }
    int GetTempsA() const { return m_nTempsA; }
    int GetTempsB() const { return m_nTempsB; }

private:
    void Ligne(const CString& texte);
    void TitreSection(const CString& texte);
    void LignesVides(int n) { SauteLignes(n); }
    void EnteteCanal(int i, int j);
    void LigneProgramme(int k, int i, int j);
    bool MachineSimulee(int i, int j) const;
    bool ProgrammeSimule(int i, int j, int k) const;
    int GetNbCanaux(int i) const;
    void SectionProgrammes(NCGammeInfo& donnees);
    void BlocProgramme(NCGammeInfo& donnees, int k, int i, int j);
    // Every channel of every machine: the heading and the block of a channel that ran, the
    // machine's "not simulated" line for one that did not.
    void PourCanauxSimules(const std::function<void(int, int)>& bloc);
    void SectionCanaux(NCGammeInfo& donnees);
    void SectionResultats(NCGammeInfo& donnees, const NCResumeSimulation* resume);
    void BlocResultats(const NCResumeSimulation& resume, int k, int i, int j);
    void LignePosition(const NCResumeSimulation& resume, int i, int j);
    void TableauOutils(NCGammeInfo& donnees);
    void TableauCourses(NCGammeInfo& donnees, int i, int j);
    void TableauVolumes(const NCResumeSimulation& resume, int i, int j, int k);
    void TableauCollisions(const NCResumeSimulation& resume, int i, int j, int k);
    static void Ajoute(int& total, int valeur) { total = total == -1 ? valeur : total + valeur; }

    NCGamme* m_pGamme = nullptr;
    int m_nMachines = 0;
    int m_nChangements = -1;
    int m_nOutils = -1;
    int m_nTempsA = -1;
    int m_nTempsB = -1;
};
