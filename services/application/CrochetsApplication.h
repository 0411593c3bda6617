#pragma once
// Calls from the engine up into the application, through hooks the application installs at
// start-up. Without a hook (tests, batch runs, no display) a message box writes its text to
// the log (standard error) and answers its default button, the status line goes to the log,
// and the end of the program exits the process with the code given.
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

// True while the current process-plan document runs a batch; installed by the application
// object at its construction, null before.
typedef bool (*NCCrochetModeBatch)();
extern NCCrochetModeBatch CrochetModeBatch;

// A modal message box: text, caption and MB_ flags; answers an ID value.
typedef int (*NCCrochetBoiteMessage)(const char* texte, const char* titre, UINT type);
extern NCCrochetBoiteMessage CrochetBoiteMessage;

// The message area of the main window.
typedef void (*NCCrochetMessageEtat)(const char* texte);
extern NCCrochetMessageEtat CrochetMessageEtat;

// The end of the program with an exit code. A hook that returns (as tests install) hands
// control back to the caller, which then gives up what it was doing.
typedef void (*NCCrochetFinProgramme)(int code);
extern NCCrochetFinProgramme CrochetFinProgramme;

// A write of one of the program's outputs that failed, with the path and the system's reason.
typedef void (*NCCrochetEchecEcriture)(const char* chemin, const char* raison);
extern NCCrochetEchecEcriture CrochetEchecEcriture;

// The answer a box gives without anyone to ask: its default button.
int ReponseParDefaut(UINT type);

// Shows a message box through the hook, or logs its caption and text (what there is of them)
// and answers its default button.
int BoiteMessage(const char* texte, const char* titre, UINT type);

// The framework's box of the application: the caption is the application's title.
int BoiteMessageApplication(const char* texte, UINT type);

// The application's title (the caption of its boxes); "Orvanix8" until set.
CString GetTitreApplication();
void SetTitreApplication(const char* titre);

void AfficheMessageEtat(const char* texte);

// The text that says a failed write: "Cannot write the file <path>: <reason>", the path alone
// without a reason.
CString TexteEchecEcriture(const char* chemin, const char* raison);
// Reports a failed write through the hook, or logs its text.
void SignaleEchecEcriture(const char* chemin, const char* raison);

// Ends the program through the hook, else exits the process with the code.
void TermineProgramme(int code);
