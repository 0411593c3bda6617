#pragma once
// The colour runs of one line for the debugger's source views: from its offset in the line's
// text up to the next run, the view draws the line in the colour of the run's kind.
struct SegmentCouleur {
    enum {
        DEBUT = 2,       // the start of a statement: plain text from there
        MOT_CLE = 6,     // keywords, statement and declaration words, labels, the "=" of FOR
        FONCTION = 7,    // built-in functions and macros, trigger macros of declarations
        COMMENTAIRE = 8, // the comment, or a block the block-skip mask skips
        OPERATEUR = 10,  // operators, assignment symbols and brackets
        LITTERAL = 11,   // numbers, strings, NULL, subscripts of a declaration
        CONDITION = 12,  // a bracketed sub-condition, the start of an operand of a condition
        VARIABLE = 13,   // variable names
        ARGUMENTS = 14,  // the argument text of a call
        ERREUR = 16,     // the line cannot be read from here
    };
    int position = 0;
    int type = 0;
};
