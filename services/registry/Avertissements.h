#pragma once
// The test for a running batch and the warning boxes that a batch must never show. Captions
// and texts come from the main catalogue at the moment of the warning.

// True while the current process-plan document runs a batch (the application's hook);
// false while no hook is installed.
bool IsModeBatch();

// Unless a batch runs: a warning box, caption [2,1,1,0], text [3,12,a,b], OK button.
// Returns IsModeBatch (true: nothing was shown).
bool AfficheAvertissement(int a, int b);

// Unless a batch runs: the warning box with the text [3,12,a,b], one blank and texte.
void AfficheAvertissementTexte(int a, int b, const char* texte);

// Unless a batch runs: the warning box showing texte.
void AfficheTexteAvertissement(const char* texte);

// True at once in batch mode; else the warning box [3,12,a,b] with OK and Cancel, true for OK.
bool DemandeConfirmation(int a, int b);
