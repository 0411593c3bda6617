#pragma once
// A decoding run of the older kernel: its start (the run state reset, the journal and the report
// opened under working names, the run shown in the menu title, the start state of the modal
// functions recorded), its end (the error count, the open tool slot closed, the report written:
// axis travel, tool count, machining time and two tool-usage tables; each file renamed to its
// name once whole, so that a run that stops never leaves half a report under its name) and the
// release of everything the kernel allocated.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/FichierSortie.h"

struct NoyauAncien;

// Read and write for everyone the user's file-creation mask lets through (the text files'
// 0666): a host path.
void RendPartageable(const std::string& hote);

constexpr int NB_OUTILS_RUN = 2000;
constexpr int NB_SLOTS_OUTIL_RUN = 10;

// One tool change of the run (times in seconds, feeds and speeds as programmed).
struct ChangementOutilRun {
    int outil = 0;
    float tempsCoupe = 0.0f, tempsRapide = 0.0f;
    float vitesseMax = 0.0f, vitesseMin = 100000.0f;
    float avanceMax = 0.0f, avanceMin = 100000.0f;
    float longueur = 0.0f; // the cut length; the average feed once the next tool starts
};

// The sums of one tool number over the run.
struct UsageOutilRun {
    int utilise = 0;
    float avanceMin = 100000.0f, avanceMax = 0.0f;
    float vitesseMin = 100000.0f, vitesseMax = 0.0f;
    float longueur = 0.0f; // the cut length; the average feed after the replay
    float temps = 0.0f;
};

// A text file of the run, written to a temporary file of its own beside its name (created
// exclusively, so that two runs of one program, a link or a file already there are never
// written into) and renamed when closed whole.
struct FichierRun {
    std::string chemin;
    std::unique_ptr<FichierSortie> sortie;
    FILE* f = nullptr; // the stream of sortie while it is open
};

struct EtatRun {
    int compteurBlocs = 0, compteurMessages = 0;
    std::vector<std::string> liste; // the run list
    int compteur = 0;               // the blocks (or CL statements) of the run
    int erreursDebut = 0;           // the decoder's error count when the run started
    std::string fichier;            // the program of the run (a stored path)
    int slotOutil = -1;             // the current tool slot, -1 none
    float valeursSlots[NB_SLOTS_OUTIL_RUN][3] = {};
    // Where the journal and the report go (a stored folder ending with "\"); empty: the
    // kernel's scratch folder. Their names are the program's, with ".jnl" and ".rpt".
    std::string dossier;
    FichierRun journal, bilan;
    // The paths of the last run's journal and report once renamed (empty when not written).
    std::string journalEcrit, bilanEcrit;
    std::vector<ChangementOutilRun> changements;
    std::vector<UsageOutilRun> usages;
};

// Starts a run of the program named by k.run.fichier (simulation: a simulation run, else a
// decoding): 1, or 0 when the program cannot be read (the run then ended at once).
int DebutDecodage(NoyauAncien& k, int simulation, int avecAffichage);
// Resets the run state and opens the journal and the report (except in batch mode).
void InitialiseRun(NoyauAncien& k);
// Frees what the previous run left and closes its files (not renamed: a run that did not end).
void FermeRun(NoyauAncien& k);
// Ends the run: the error count reported, the tool slot closed, the journal closed and the
// report written; both renamed to their names.
void FinDecodage(NoyauAncien& k);
void EcritBilan(NoyauAncien& k, FILE* f);
void EcritUsageOutils(NoyauAncien& k, FILE* f);
void PlaceOutil(NoyauAncien& k, int slot, float valeur, float second, float troisieme);
void LibereListesRun(NoyauAncien& k);
// Frees everything the kernel allocated (its path table, tools, slots, machines, menus, run).
void LibereNoyau(NoyauAncien& k);
// A line of the run's journal when it is open.
void JournalRun(NoyauAncien& k, const char* texte);
