#pragma once
// The scheduler client of the batches: the one work item that starts the simulator in batch
// mode later, made (a new one always replaces the old one) or deleted. The account typed in
// the batch dialog is never stored nor handed on: the work item runs as the user who made
// it. Messages go to the standard output.
#include "platform/mfc/CString.h"
#include "platform/win32/WinPlanificateur.h"

// A local date and time.
struct NCDateHeure {
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
};

class NCPlanificateurTache {
public:
    // 0 when the work item was made; a negative code otherwise, with why in reponse (when
    // given): the scheduler's answer.
    int Programme(const CString& nom, const CString& application, const CString& parametres, const NCDateHeure& moment,
                  const CString& utilisateur, const CString& motDePasse, bool distant, const CString& poste,
                  int frequence, CString* reponse = nullptr);
    // The work item of that name deleted.
    int Annule(const CString& nom);
    // The trigger of a frequency (0 once, 1 every day, 2 every week, 3 every month) at the
    // moment (seconds dropped).
    static void PrepareDeclencheur(int frequence, const NCDateHeure& moment, TASK_TRIGGER& declencheur);
    // The day of the week of a date: 0 Sunday ... 6 Saturday.
    static int JourSemaine(int annee, int mois, int jour);
};
