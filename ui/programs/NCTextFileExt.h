#pragma once
// A text file that grows while it is shown: the log windows create it, append lines to it and
// follow its tail through a window of lines (first line shown, lines shown).
#include "ui/programs/NCTextFile.h"

class NCTextFileExt : public NCTextFile {
public:
    // Creates the file empty and makes it this object's file with no lines; false when it
    // cannot be created.
    bool Cree(const char* chemin);
    // Appends one line (a line feed added unless the text ends with one); a window showing
    // the end of the file keeps showing it. False when the file cannot be opened.
    bool AjouteLigne(const char* texte);
    // The shown lines, from premiere, each stamped 0.
    virtual void RemplitAffichage(NCListeProgString& lignes);

    void LigneSuivante();
    void LignePrecedente();
    void PagePrecedente();
    void PageSuivante();

    int premiere = 0;
    int visibles = 0;

private:
    void Borne();
};
