#pragma once
// The report variables: the vocabulary of names a page model references and, for one
// model, the values of each of its variables for one report machine and channel, taken
// from the current plan, its last simulation, the current user, the company, the clock and
// the report's pictures.
#include "ui/reports/NCFileXsl.h"

class NCImagesRapport;

// The page number element, which the page writer fills.
extern const char* const NomNumeroDePage;

// Fills every variable's values and returns the number of follow-on pages the model needs:
// for a list shown n + 1 values a page with N values, (N + n) / (n + 1) - 1 when N > n + 1.
int CalculeValeursVariables(NCListeXslVariables& variables, NCImagesRapport& images, int machine, int canal);

// The follow-on pages that one variable needs.
int PagesSuivantes(XslVariable& variable);
