#include "ui/programs/NCVueProgrammeDocument.h"

NCVueProgrammeDocument::~NCVueProgrammeDocument() = default;
