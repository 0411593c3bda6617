#include "apps/dev-gamme/RecalculGamme.h"

#include <filesystem>
#include <memory>
#include <string>

#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/Record.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/ListeUsers.h"

namespace {

std::string Hote(const CString& chemin) { return CheminHote(chemin).str(); }

// Lines of a text file, 0 when it is absent.
int Lignes(const std::string& chemin)
{
    FILE* f = std::fopen(chemin.c_str(), "r");
    if (!f) return 0;
    int n = 0;
    for (int c; (c = std::fgetc(f)) != EOF;)
        if (c == '\n') ++n;
    std::fclose(f);
    return n;
}

// The next plan's run writes the same names in the work folder: each file of this run is
// kept in the plan's own folder there; the kept copy's path, or the file's when it cannot
// be copied.
std::string Garde(const std::string& fichier, const std::filesystem::path& dossier)
{
    std::error_code e;
    std::filesystem::create_directories(dossier, e);
    const std::filesystem::path copie = dossier / std::filesystem::path(fichier).filename();
    std::filesystem::copy_file(fichier, copie, std::filesystem::copy_options::overwrite_existing, e);
    return e ? fichier : copie.string();
}

} // namespace

bool ConnecteUtilisateur(const char* nom, FILE* sortie)
{
    CUser* utilisateur = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(nom) : nullptr;
    if (!utilisateur) {
        std::fprintf(sortie, "no user \"%s\" in the installation's user list\n", nom);
        return false;
    }
    UtilisateurCourant = utilisateur;
    return true;
}

int EcritMouvements(NCGamme& gamme, const CString& fichier)
{
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    if (!liste) return 0;
    FILE* f = std::fopen(Hote(fichier).c_str(), "w");
    if (!f) return 0;
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    int mouvements = 0;
    for (UINT i = 0; i < liste->GetNombre(); ++i) {
        NCConsult::Record* r = liste->GetRecord(i);
        const UINT pas = r->GetNombrePas();
        for (UINT p = 0; p < (pas ? pas : 1); ++p) r->Applique(p, &etat);
        if (!r->IsMouvement() && r->GetType() != NCConsult::MOUVEMENT_GLOBAL) continue;
        NCEtatMachine* machine = etat.GetEtatMachine(0u);
        if (!machine) continue;
        const NCMachinePosition& position = machine->GetPosition();
        for (UINT k = 0; k < position.GetNombre(); ++k) std::fprintf(f, k ? " %.6f" : "%.6f", position.Get(k));
        std::fputc('\n', f);
        ++mouvements;
    }
    std::fclose(f);
    return mouvements;
}

int RecalculeGamme(const char* fichier, FILE* sortie)
{
    auto gamme = std::make_unique<NCGammeSelection>();
    SetGammeCourante(gamme.get());
    const CString chemin = CheminWindows(std::filesystem::absolute(fichier).c_str());
    std::fprintf(sortie, "plan %s\n", fichier);
    if (gamme->Charge(chemin) != 0) {
        std::fprintf(sortie, "  the plan cannot be opened\n");
        SetGammeCourante(nullptr);
        return 1;
    }
    gamme->ChargeTout();
    gamme->PrepareExecution();
    if (gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) == 0) {
        std::fprintf(sortie, "  the plan holds no machine\n");
        SetGammeCourante(nullptr);
        return 1;
    }
    gamme->Recalcule(0);

    int statut = 0;
    NCConsult::ListeRecords* liste = gamme->GetListeRecordsCourante();
    std::fprintf(sortie, "  records: %u in the plan's store\n", liste ? liste->GetNombre() : 0u);
    if (liste) {
        UINT parGenre[NCConsult::NB_TYPES_RECORDS] = {};
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            const int genre = liste->GetRecord(i)->GetType();
            if (genre >= 0 && genre < NCConsult::NB_TYPES_RECORDS) ++parGenre[genre];
        }
        std::fprintf(sortie, "  by kind:");
        for (int g = 0; g < NCConsult::NB_TYPES_RECORDS; ++g)
            if (parGenre[g]) std::fprintf(sortie, " %s %u", NCConsult::NomsRecords[g], parGenre[g]);
        std::fprintf(sortie, "\n");
    }
    const std::string nom = std::filesystem::path(fichier).stem().string();
    const std::filesystem::path dossier =
        std::filesystem::path(Hote(GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL))) / nom;
    const CString mouvements = GetCheminTravail((nom + ".mouvements.txt").c_str());
    const int points = EcritMouvements(*gamme, mouvements);
    std::fprintf(sortie, "  motions: %d end points in %s\n", points, Garde(Hote(mouvements), dossier).c_str());
    for (int m = 0; NCGammeMachine* e = gamme->GetMachine(m); ++m) {
        NCMachineMove* machine = e->GetMachineMove();
        if (!machine) continue;
        for (int c = 0; c < machine->GetNbCanaux(); ++c) {
            const std::string principal = Garde(Hote(GetCheminAptPrincipal(m, c)), dossier);
            const std::string journal =
                Garde(Hote(GetCheminTravail(machine->GetNomFichierErreurs(c).c_str())), dossier);
            const int erreurs = Lignes(journal);
            if (erreurs > 0) statut = 2;
            std::fprintf(sortie, "  machine %d channel %d: main program %s\n", m, c, principal.c_str());
            std::fprintf(sortie, "  machine %d channel %d: error log %s (%d lines)\n", m, c, journal.c_str(), erreurs);
        }
    }
    const std::string statistiques = Garde(Hote(GetCheminTravail("stat_iso.txt")), dossier);
    std::fprintf(sortie, "  statistics: %s\n", statistiques.c_str());
    SetGammeCourante(nullptr);
    return statut;
}
