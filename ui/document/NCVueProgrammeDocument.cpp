/*
 * Gives the class's destructor its out-of-line, defaulted definition.
 */
#include "ui/document/NCVueProgrammeDocument.h"

NCVueProgrammeDocument::~NCVueProgrammeDocument() = default;
