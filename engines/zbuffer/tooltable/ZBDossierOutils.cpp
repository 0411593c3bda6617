/*
 * Chooses the tool and attachment folders from the settings lookup, with a built-in default, and
 * gives shared path helpers the tool folder function so that absolute, relative and complete paths
 * follow the same setting.
 */
#include "engines/zbuffer/tooltable/ZBDossierOutils.h"

#include "engines/zbuffer/kernel/ZBNoyau.h"

namespace {

void Dossier(std::string& out, const char* cle, const char* defaut)
{
    const char* valeur = ZBLitParametre("directories", cle, nullptr);
    out = valeur ? valeur : defaut;
    // An empty setting becomes a lone "\", so a file name can be appended directly.
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

} // namespace

void ZBDossierOutils(std::string& out) { Dossier(out, "XHMOUTIL", "outil"); }

void ZBDossierAttachements(std::string& out) { Dossier(out, "XHMATT", "attach"); }

void ZBDossierOutilsAbsolu(std::string& out)
{
    std::string dossier;
    ZBDossierOutils(dossier);
    ZBDossierAbsolu(dossier, out);
}

void ZBCheminRelatifOutils(std::string& out, const char* chemin) { ZBCheminRelatifA(out, chemin, ZBDossierOutils); }

void ZBCheminCompletOutil(std::string& out, const char* nom) { ZBCheminCompletDans(out, nom, ZBDossierOutils); }
