#pragma once
// The report variables: the vocabulary of names a page model references and, for one
// model, the values of each of its variables for one report machine and channel, taken
// from the current plan, its last simulation, the current user, the company, the clock and
// the report's pictures.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/reports/NCFileXsl.h"
#include "ui/reports/NCGammeInfo.h"

class NCGamme;
class NCImagesRapport;

// One alert or error of the run as a report shows it.
struct NCLigneSignalee {
    CString bloc;
    CString message;
    CString numero;
};

// What the values of one export are read from, gathered once for all its page models: the
// plan's information for reports, and the run's alerts and errors, read when a model first
// asks for them.
struct NCContexteRapport {
    NCContexteRapport(NCGamme* gamme, NCImagesRapport& images, int machine, int canal);

    NCGamme* gamme;
    NCImagesRapport* images;
    int machine;
    int canal;
    std::unique_ptr<NCGammeInfo> info;
    std::vector<NCProgInfo> programmes;
    std::optional<std::vector<NCLigneSignalee>> alertes;
    // The errors by the filter they were read with.
    std::map<std::string, std::vector<NCLigneSignalee>> erreurs;
};

// The page number element, which the page writer fills.
extern const char* const NomNumeroDePage;

// Fills every variable's values and returns the number of follow-on pages the model needs:
// for a list shown n + 1 values a page with N values, (N + n) / (n + 1) - 1 when N > n + 1.
int CalculeValeursVariables(NCListeXslVariables& variables, NCContexteRapport& contexte);
// The same for one model alone, on the current plan.
int CalculeValeursVariables(NCListeXslVariables& variables, NCImagesRapport& images, int machine, int canal);

// The follow-on pages that one variable needs.
int PagesSuivantes(XslVariable& variable);
