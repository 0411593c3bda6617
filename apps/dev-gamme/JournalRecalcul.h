#pragma once
// What the developer program hears while it recalculates one plan: the plan's journal (what
// did not load or could not be written), failed writes of the run's outputs and the message
// boxes. Each is printed once, in the order it came, under the plan's heading; the journal
// lines and the failed writes count as errors of the plan. The engine reaches it through its
// hooks, which an object of this class holds while it lives (one at a time).
#include <cstdio>

class JournalRecalcul {
public:
    explicit JournalRecalcul(FILE* sortie);
    ~JournalRecalcul();
    JournalRecalcul(const JournalRecalcul&) = delete;
    JournalRecalcul& operator=(const JournalRecalcul&) = delete;

    // Errors heard so far: lines of the plan's journal and failed writes.
    int GetErreurs() const { return m_erreurs; }
    // Prints an error of the program itself and counts it.
    void Erreur(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    static void Journal(const char* texte);
    static void EchecEcriture(const char* chemin, const char* raison);
    static int Boite(const char* texte, const char* titre, unsigned type);

    FILE* m_sortie;
    int m_erreurs = 0;
};
