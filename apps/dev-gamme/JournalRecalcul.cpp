#include "apps/dev-gamme/JournalRecalcul.h"

#include <cstdarg>

#include "plan/process/JournalGamme.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// The engine's hooks are plain functions: they reach the journal of the plan being run.
JournalRecalcul* s_courant = nullptr;

bool Batch() { return true; }

} // namespace

JournalRecalcul::JournalRecalcul(FILE* sortie) : m_sortie(sortie)
{
    s_courant = this;
    // A batch: warnings that would be boxes go to the plan's journal only, so each is heard once.
    CrochetModeBatch = Batch;
    SetCrochetJournalGamme(Journal);
    CrochetEchecEcriture = EchecEcriture;
    CrochetBoiteMessage = Boite;
}

JournalRecalcul::~JournalRecalcul()
{
    CrochetBoiteMessage = nullptr;
    CrochetEchecEcriture = nullptr;
    SetCrochetJournalGamme(nullptr);
    CrochetModeBatch = nullptr;
    s_courant = nullptr;
}

void JournalRecalcul::Erreur(const char* format, ...)
{
    std::fputs("  error: ", m_sortie);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_sortie, format, args);
    va_end(args);
    std::fputc('\n', m_sortie);
    ++m_erreurs;
}

void JournalRecalcul::Journal(const char* texte)
{
    if (s_courant) s_courant->Erreur("%s", texte);
}

void JournalRecalcul::EchecEcriture(const char* chemin, const char* raison)
{
    if (s_courant)
        s_courant->Erreur("%s %s: %s",
                          GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0).c_str(),
                          chemin, raison);
}

int JournalRecalcul::Boite(const char* texte, const char* titre, unsigned type)
{
    if (s_courant) std::fprintf(s_courant->m_sortie, "  message: %s: %s\n", titre, texte);
    return ReponseParDefaut(type);
}
