#pragma once
// The lines of the run's journals that name a record: an error line of a channel's controller
// log, "{machine,channel,number}block/message", and a line of the alert file,
// "[record,step] message". One reader serves the journal tab, the plan information and the
// report.
#include "platform/mfc/CString.h"

namespace NCConsult {
class ListeRecords;
}

// What an error line names; fin is the position of its closing brace.
struct NCLigneErreur {
    int machine = 0;
    int canal = 0;
    int numero = 0;
    int fin = -1;
};

// False for a line without "{machine,channel,number}".
bool LitLigneErreur(const CString& ligne, NCLigneErreur& erreur);
// The index of the error record of that machine, channel and number; -1 when there is none.
int ChercheRecordErreur(NCConsult::ListeRecords* liste, const NCLigneErreur& erreur);

// What an alert line names: how many of the record and the step it gives (valeurs, 0 to 2);
// fin is the position of its closing bracket.
struct NCLigneAlerte {
    int record = 0;
    int pas = 0;
    int valeurs = 0;
    int fin = -1;
};

// False for a line without a bracket and its closing one.
bool LitLigneAlerte(const CString& ligne, NCLigneAlerte& alerte);
