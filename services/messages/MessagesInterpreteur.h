#pragma once
// The controller's messages (category 16 of the main catalogue) and the check that lets a
// catalogue text serve as a printf format: a text is used only when its conversions are
// those of the built-in text it replaces, so a translated or damaged catalogue can never
// make a report read arguments that were not passed.
#include "platform/mfc/CString.h"

#include <span>

// Text of message [16,0,numero,0] and [16,groupe,numero,0].
CString GetMessageInterpreteur(int numero);
CString GetMessageInterpreteur(int groupe, int numero);

// True when both formats have the same conversions in the same order (integers, long
// integers, reals, texts; "%%" is plain text). A width or precision taken from the
// arguments ("*"), "%n" or an unknown conversion makes the format unusable.
bool ConversionsCompatibles(const char* format, const char* modele);

// The catalogue text of [16,groupe,numero,0] when it is present and compatible with the
// built-in text, else the built-in text.
CString TexteMessageSur(int groupe, int numero, const char* interne);

// One built-in text of a controller message, for the tables of the controller's layers.
struct TexteInterne {
    int groupe;
    int numero;
    const char* texte;
};

// Finds [16,groupe,numero,0] in a table of built-in texts and gives its text as
// TexteMessageSur does; false when the table lacks it (the caller asks the next layer).
bool TexteMessageTable(std::span<const TexteInterne> table, int groupe, int numero, CString& texte);
