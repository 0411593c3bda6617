// orvanix-dev-decodeur [-c CONFIG] [--ends] [--max-statements n] [--iso OUT] [--out DIR] TAPE, or
// orvanix-dev-decodeur [-c CONFIG] --cl LAYOUT [--listing APT] [--iso OUT] [--out DIR] CLFILE: a
// developer program. Runs the older NC decoder on a tape, or on a CL file of a layout (1 to 5),
// with a controller configuration (by default the installation's FANUC sample) and prints what
// reading the configuration reported (a line refused) when it reported something, the motion
// records it wrote, one a line, then the decoder's report; a CL file also gets its APT
// listing and its machining time; with --iso, the tape's or the CL file's moves are written as
// an ISO program of the controller. Every run writes the run's journal and report (the tape's name with ".jnl" and
// ".rpt") into DIR, the current folder by default, and prints where they went. With
// --split DIR, the file is instead cut into one file a program, named after the program's
// number, written into DIR (the splitter's mode question answered: every program); a file
// from which no program is written ends with status 2.
// The exit status is 0 when the run reported no error, 1 when the configuration, the tape or
// the CL file cannot be read or an output cannot be written (or would be written over an
// input), 2 when the run reported errors, met lines it could not read whole (each said in the
// report, their count at the end), was stopped by the statement or the block limit or wrote no
// move (an empty tape, one of comments only; no ISO program is then written), and 64 for a
// wrong command line.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "legacy/decoder/DossiersProgrammes.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

// The paths of the command line are held as the decoder takes them, Windows-1252 text (a
// shell's UTF-8 converted); the program's own file work goes through the host form, and the
// paths it prints, with the decoder's report lines (Windows-1252 too), are shown in UTF-8.
std::string Hote(const std::string& chemin) { return CheminHote(chemin.c_str()).str(); }
std::string Affiche(const std::string& chemin) { return Cp1252VersUtf8(chemin); }

const char* const kUsage =
    "usage: %s [-c config] [--ends] [--max-statements n] [--max-blocks n] [--iso out] [--out dir] tape\n"
    "       %s [-c config] [--ends] --cl layout [--listing apt] [--iso out] [--out dir] clfile\n"
    "       %s [-c config] --split dir file\n"
    "  -c config           the controller configuration (default: the installation's\n"
    "                      data/legacy/decodeur/fanuc.cfg)\n"
    "  --ends              only the end point of each block's move\n"
    "  --max-statements n  blocks read without a move before the run is stopped\n"
    "                      (default 100000, 0 for no limit)\n"
    "  --max-blocks n      blocks read in all before the run is stopped, so that a\n"
    "                      tape looping through its moves ends (default 5000000, 0\n"
    "                      for no limit)\n"
    "  --cl layout         the input is a CL file of that layout (1 to 5)\n"
    "  --listing apt       writes the CL file's APT listing there\n"
    "  --iso out           writes the moves as ISO blocks there\n"
    "  --out dir           the folder of the run's journal and report (default: the\n"
    "                      current folder)\n"
    "  --split dir         cuts the file into one file a program (named after its\n"
    "                      number) in that folder instead of running it\n";

int Usage(const char* programme, const char* erreur)
{
    if (erreur) std::fprintf(stderr, "%s: %s\n", programme, erreur);
    std::fprintf(erreur ? stderr : stdout, kUsage, programme, programme, programme);
    return erreur ? 64 : 0;
}

// The move kind of a motion mode.
const char* Genre(int mode)
{
    switch (mode % MODE_DERNIER_PAS) {
    case MODE_LINEAIRE: return "G1";
    case MODE_RAPIDE: return "G0";
    case MODE_ARC_HORAIRE: return "G2";
    case MODE_ARC_ANTIHORAIRE: return "G3";
    default: return "G?";
    }
}

// The splitter's questions answered as --split asks: every program written, the program file
// the one given.
class InterfaceDecoupe : public InterfaceNoyau {
public:
    explicit InterfaceDecoupe(std::string fichier) : m_fichier(std::move(fichier)) {}
    int AfficheChoix(NoyauAncien&, const char*, int, EntreeChoix*, const char*) override { return 0; }
    int DialogueFichier(NoyauAncien&, const char*, int, const char*, const char*, char* choisi, size_t taille,
                        const char*) override
    {
        std::snprintf(choisi, taille, "%s", m_fichier.c_str());
        return 0;
    }

private:
    std::string m_fichier;
};

// Cuts a program file into the folder: 0 when every program was written, 1 when the file or
// the folder cannot be used, 2 when a program could not be written or none was.
int Decoupe(NoyauAncien& k, const char* programme, const std::string& fichier, const std::string& dossier)
{
    std::error_code e;
    const std::filesystem::path d = std::filesystem::absolute(Hote(dossier), e);
    if (e || !std::filesystem::is_directory(d)) {
        std::fprintf(stderr, "%s: %s is not a folder\n", programme, Affiche(dossier).c_str());
        return 1;
    }
    const std::filesystem::path f = std::filesystem::absolute(Hote(fichier), e);
    if (e || !std::filesystem::is_regular_file(f)) {
        std::fprintf(stderr, "%s: cannot read the program file %s\n", programme, Affiche(fichier).c_str());
        return 1;
    }
    EtatDecodeur& etat = Dec(k);
    CanalControleur& canal = etat.cfg.canaux[etat.cfg.canalCourant];
    canal.texte7 = Utf8VersCp1252((d.lexically_normal() / "").string());
    canal.texte8 = Utf8VersCp1252((f.parent_path() / "").string());
    InterfaceDecoupe questions(Utf8VersCp1252(f.string()));
    k.interface = &questions;
    const int erreurs = etat.nbErreurs;
    const size_t debut = etat.rapport.size();
    DecoupeProgrammes(k);
    k.interface = nullptr;
    std::printf("program file: %s\n", Affiche(fichier).c_str());
    for (const std::string& p : etat.programmesDecoupes) std::printf("  %s\n", Affiche(p).c_str());
    // What the splitter said (a file it could not write, a syntax without a program word), so
    // that an error counted below is an error read.
    if (etat.rapport.size() > debut) {
        std::printf("report:\n");
        for (size_t i = debut; i < etat.rapport.size(); ++i) std::printf("  %s\n", Affiche(etat.rapport[i]).c_str());
    }
    std::printf("programs written: %zu, errors: %d\n", etat.programmesDecoupes.size(), etat.nbErreurs - erreurs);
    if (etat.nbErreurs > erreurs) return 2;
    // A split that wrote nothing (a file without a program) has not done what it was asked for.
    if (etat.programmesDecoupes.empty()) {
        std::fprintf(stderr, "%s: no program was written from %s\n", programme, Affiche(fichier).c_str());
        return 2;
    }
    return 0;
}

// Writes the ISO blocks of a run into a file; false, said on the error output, when it cannot.
bool EcritIso(const char* programme, const std::string& chemin, const std::vector<std::string>& lignes)
{
    // Written beside and renamed once whole: a failed write leaves an older program as it was
    // (the standard output, a pipe or a device is written where it is).
    FichierSortie f;
    bool ecrit = f.OuvreSortie(chemin.c_str());
    for (size_t i = 0; ecrit && i < lignes.size(); ++i) ecrit = f.EcritLigne(lignes[i].c_str());
    // Termine also drops a file whose write failed, and keeps the system's reason.
    if (f.IsOuvert()) ecrit = f.Termine() && ecrit;
    if (!ecrit) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", programme, Affiche(chemin).c_str(), f.GetErreur().c_str());
        return false;
    }
    std::printf("ISO program: %s (%zu blocks)\n", Affiche(chemin).c_str(), lignes.size());
    return true;
}

// The outputs of a run that would be written over one of its inputs or over each other: the
// first such clash said, or empty. The journal and the report bear the tape's name in their
// folder (a host path).
std::string SortieSurEntree(const std::string& bande, const std::string& configuration, const std::string& iso,
                            const std::string& listing, const std::filesystem::path& dossier)
{
    const std::string base = Utf8VersCp1252((dossier / std::filesystem::path(Hote(bande)).stem()).string());
    const std::pair<std::string, std::string> sorties[] = {{iso, "the ISO program"},
                                                           {listing, "the listing"},
                                                           {base + ".jnl", "the journal"},
                                                           {base + ".rpt", "the run report"}};
    const std::pair<std::string, std::string> entrees[] = {{bande, "the input file"},
                                                           {configuration, "the configuration"}};
    for (const auto& [sortie, quoi] : sorties)
        for (const auto& [entree, laquelle] : entrees)
            if (SortieEstEntree(sortie, entree))
                return quoi + " " + Affiche(sortie) + " would be written over " + laquelle;
    std::error_code e, f;
    if (!iso.empty() && !listing.empty() &&
        (SortieEstEntree(iso, listing) || std::filesystem::absolute(Hote(iso), e).lexically_normal() ==
                                              std::filesystem::absolute(Hote(listing), f).lexically_normal()))
        return "the ISO program and the listing are the same file " + Affiche(iso);
    return std::string();
}

// The motion records of the run.
int Mouvements(const NoyauAncien& k)
{
    const auto& enr = k.trajet.enregistrements;
    return int(
        std::count_if(enr.begin(), enr.end(), [](const EnregistrementTrajet& e) { return e.genre == ENR_MOUVEMENT; }));
}

// The command line.
struct Options {
    std::string configuration, bande;
    bool finsSeules = false;
    long limite = 100000;
    // A tape that loops through its moves never meets the statement limit and would fill memory
    // with its path: the default bound keeps such a run within a few gigabytes.
    long limiteBlocs = 5000000;
    int disposition = 0;
    std::string listing, iso, sortie, decoupe;
};

// A count of the command line: true with it in n when the text is a whole number from 0 to
// the most given.
bool Compte(const char* texte, long plafond, long& n)
{
    char* fin = nullptr;
    errno = 0;
    n = std::strtol(texte, &fin, 10);
    return fin != texte && !*fin && !errno && n >= 0 && n <= plafond;
}

// The options read into o: -1 when the run goes on, else the program's status (the usage
// printed, with the fault of the command line when there is one).
int LitOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") return Usage(argv[0], nullptr);
        if (a == "-c") {
            if (++i >= argc) return Usage(argv[0], "-c needs a configuration file");
            o.configuration = TexteArgument(argv[i]);
        } else if (a == "--ends") {
            o.finsSeules = true;
        } else if (a == "--max-statements") {
            if (++i >= argc) return Usage(argv[0], "--max-statements needs a number");
            if (!Compte(argv[i], LONG_MAX, o.limite))
                return Usage(argv[0], "--max-statements needs a number of at least 0");
        } else if (a == "--max-blocks") {
            if (++i >= argc) return Usage(argv[0], "--max-blocks needs a number");
            if (!Compte(argv[i], INT_MAX, o.limiteBlocs))
                return Usage(argv[0], "--max-blocks needs a number from 0 to 2147483647");
        } else if (a == "--cl") {
            if (++i >= argc) return Usage(argv[0], "--cl needs a layout");
            const std::string v = argv[i];
            if (v.size() != 1 || v[0] < '1' || v[0] > '5') return Usage(argv[0], "--cl needs a layout from 1 to 5");
            o.disposition = v[0] - '0';
        } else if (a == "--split") {
            if (++i >= argc) return Usage(argv[0], "--split needs a folder");
            o.decoupe = TexteArgument(argv[i]);
        } else if (a == "--out") {
            if (++i >= argc) return Usage(argv[0], "--out needs a folder");
            o.sortie = TexteArgument(argv[i]);
        } else if (a == "--listing" || a == "--iso") {
            if (++i >= argc) return Usage(argv[0], (a + " needs a file").c_str());
            (a == "--iso" ? o.iso : o.listing) = TexteArgument(argv[i]);
        } else if (!a.empty() && a[0] == '-') {
            return Usage(argv[0], ("unknown option " + a).c_str());
        } else if (o.bande.empty()) {
            o.bande = TexteArgument(a);
        } else {
            return Usage(argv[0], "one tape at a time");
        }
    }
    if (o.bande.empty()) return Usage(argv[0], o.disposition ? "no CL file given" : "no tape given");
    if (!o.disposition && !o.listing.empty()) return Usage(argv[0], "--listing needs --cl");
    if (!o.decoupe.empty() && o.disposition) return Usage(argv[0], "--split takes a program file, not a CL file");
    return -1;
}

// The run of a CL file (with its ISO program when asked): 0, or 1 said when the CL file, the
// listing or the ISO program cannot be used.
int ExecuteCl(NoyauAncien& k, const char* programme, const Options& o, ResultatDecodage& r, float& temps)
{
    std::printf("CL file: %s (layout %d)\n", Affiche(o.bande).c_str(), o.disposition);
    const ResultatCl c = ExecuteClComplet(k, o.bande, o.disposition, o.listing, false);
    if (!c.ouvert) {
        std::fprintf(stderr, "%s: cannot read the CL file %s\n", programme, Affiche(o.bande).c_str());
        return 1;
    }
    if (!c.listingEcrit) {
        std::fprintf(stderr, "%s: cannot write the listing %s\n", programme, Affiche(o.listing).c_str());
        return 1;
    }
    r.ouvert = 1;
    r.blocs = c.commandes;
    r.erreurs = c.erreurs;
    r.rapport = c.rapport;
    temps = c.temps;
    if (o.iso.empty() || Mouvements(k) == 0) return 0;
    const ResultatCl s = ExecuteClComplet(k, o.bande, o.disposition, "", true);
    if (!EcritIso(programme, o.iso, s.iso)) return 1;
    // The second run reads the same file again: its errors are the first run's, counted once,
    // unless writing the blocks met more.
    r.erreurs = std::max(r.erreurs, s.erreurs);
    return 0;
}

// The run of a tape (with its ISO program when asked): 0, or 1 said when the tape or the ISO
// program cannot be used.
int ExecuteBande(NoyauAncien& k, const char* programme, const Options& o, ResultatDecodage& r)
{
    std::printf("tape: %s\n", Affiche(o.bande).c_str());
    r = DecodeBandeComplete(k, o.bande, o.limite);
    if (!o.iso.empty() && r.ouvert && Mouvements(k) > 0) {
        const ResultatDecodage s = DecodeBandeComplete(k, o.bande, o.limite, true);
        if (!EcritIso(programme, o.iso, s.iso)) return 1;
        r.erreurs = std::max(r.erreurs, s.erreurs);
    }
    if (r.ouvert) return 0;
    for (const std::string& l : r.rapport) std::fprintf(stderr, "%s\n", Affiche(l).c_str());
    std::fprintf(stderr, "%s: cannot read the tape %s\n", programme, Affiche(o.bande).c_str());
    return 1;
}

// The motion records of the run, one a line (with --ends, the last of each block only).
void AfficheMouvements(const NoyauAncien& k, bool finsSeules)
{
    const auto& enr = k.trajet.enregistrements;
    for (size_t i = 0; i < enr.size(); ++i) {
        const EnregistrementTrajet& e = enr[i];
        if (e.genre != ENR_MOUVEMENT) continue;
        if (finsSeules) {
            // The last motion record of its block: the end of a straight move or of an arc.
            bool dernier = true;
            for (size_t j = i + 1; j < enr.size(); ++j) {
                if (enr[j].genre != ENR_MOUVEMENT) continue;
                dernier = enr[j].bloc != e.bloc;
                break;
            }
            if (!dernier) continue;
        }
        std::printf("N%-5d %s%s X%.4f Y%.4f Z%.4f T%d\n", e.bloc, Genre(e.code),
                    e.code >= MODE_DERNIER_PAS ? " end" : "", double(e.valeurs[0]), double(e.valeurs[1]),
                    double(e.valeurs[2]), e.outil);
    }
}

// The run's report, where its journal and report went, and its count; the program's status.
int Bilan(NoyauAncien& k, const char* programme, const Options& o, const ResultatDecodage& r, float temps)
{
    std::printf("report:\n");
    for (const std::string& l : r.rapport) std::printf("  %s\n", Affiche(l).c_str());
    const bool ecrits = !k.run.journalEcrit.empty() && !k.run.bilanEcrit.empty();
    if (!k.run.journalEcrit.empty()) std::printf("journal: %s\n", Affiche(k.run.journalEcrit).c_str());
    if (!k.run.bilanEcrit.empty()) std::printf("run report: %s\n", Affiche(k.run.bilanEcrit).c_str());
    if (!ecrits)
        std::fprintf(stderr, "%s: the run's journal and report cannot be written in %s\n", programme,
                     Affiche(k.run.dossier).c_str());
    const int mouvements = Mouvements(k);
    if (o.disposition)
        std::printf("commands: %d, motion records: %d, machining time: %.3f s, errors: %d\n", r.blocs, mouvements,
                    double(temps), r.erreurs);
    else
        std::printf("blocks: %d, motion records: %d, errors: %d%s%s\n", r.blocs, mouvements, r.erreurs,
                    r.lignesNonLues ? (", lines not read: " + std::to_string(r.lignesNonLues)).c_str() : "",
                    r.limiteAtteinte == 2 ? ", stopped by the block limit"
                    : r.limiteAtteinte    ? ", stopped by the statement limit"
                                          : "");
    if (!ecrits) return 1;
    // A run that yields nothing has not done what it was asked for.
    if (mouvements == 0) {
        const char* quoi = o.disposition ? "the CL file" : "the tape";
        if (r.blocs == 0)
            std::fprintf(stderr, "%s: %s %s holds no %s\n", programme, quoi, Affiche(o.bande).c_str(),
                         o.disposition ? "command" : "block");
        else
            std::fprintf(stderr, "%s: %s %s yields no move%s\n", programme, quoi, Affiche(o.bande).c_str(),
                         o.iso.empty() ? "" : ": no ISO program is written");
        return 2;
    }
    return r.erreurs || r.lignesNonLues || r.limiteAtteinte ? 2 : 0;
}

// A run on the opened kernel: the configuration, then the split, the CL file or the tape.
int Lance(NoyauAncien& k, const char* programme, const Options& o)
{
    const size_t debutRapport = Dec(k).rapport.size();
    if (ChargeConfigurationDecodeur(k, o.configuration) != 0) {
        std::fprintf(stderr, "%s: cannot read the configuration %s\n", programme, Affiche(o.configuration).c_str());
        return 1;
    }
    // What the configuration's reading reported (a line refused, a file not found), before
    // the run's own report.
    const std::vector<std::string> rapportConfiguration(Dec(k).rapport.begin() + long(debutRapport),
                                                        Dec(k).rapport.end());
    const auto AfficheRapportConfiguration = [&] {
        if (rapportConfiguration.empty()) return;
        std::printf("configuration report:\n");
        for (const std::string& l : rapportConfiguration) std::printf("  %s\n", Affiche(l).c_str());
    };
    if (!o.decoupe.empty()) {
        AfficheRapportConfiguration();
        return Decoupe(k, programme, o.bande, o.decoupe);
    }
    // The run's journal and report go into the folder asked for, else the current one.
    std::error_code e;
    const std::filesystem::path dossier = std::filesystem::absolute(o.sortie.empty() ? "." : Hote(o.sortie), e);
    if (e || !std::filesystem::is_directory(dossier)) {
        std::fprintf(stderr, "%s: %s is not a folder\n", programme, Affiche(o.sortie).c_str());
        return 1;
    }
    // Nothing is written over the tape, the CL file or the configuration, which would be lost.
    const std::string clash = SortieSurEntree(o.bande, o.configuration, o.iso, o.listing, dossier);
    if (!clash.empty()) {
        std::fprintf(stderr, "%s: %s\n", programme, clash.c_str());
        return 1;
    }
    k.run.dossier = Utf8VersCp1252((dossier.lexically_normal() / "").string());
    Dec(k).limiteBlocs = o.limiteBlocs;
    const int type = Dec(k).cfg.canaux[0].typeControleur;
    const char* nom = NomTypeControleur(type);
    std::printf("configuration: %s (%s, controller type %d)\n", Affiche(o.configuration).c_str(), nom ? nom : "default",
                type);
    AfficheRapportConfiguration();
    ResultatDecodage r;
    float temps = 0.0f;
    if (const int statut = o.disposition ? ExecuteCl(k, programme, o, r, temps) : ExecuteBande(k, programme, o, r))
        return statut;
    AfficheMouvements(k, o.finsSeules);
    return Bilan(k, programme, o, r, temps);
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (const int statut = LitOptions(argc, argv, o); statut >= 0) return statut;
    const std::string installation = Utf8VersCp1252(GetRepertoireInstallation().str());
    if (o.configuration.empty()) o.configuration = installation + "/data/legacy/decodeur/fanuc.cfg";
    NoyauAncien k;
    if (OuvreNoyau(k, (installation + "/data/legacy").c_str()) != 0) {
        std::fprintf(stderr, "%s: the decoder cannot start in %s/data/legacy\n", argv[0],
                     Affiche(installation).c_str());
        return 1;
    }
    const int statut = Lance(k, argv[0], o);
    FermeNoyau(k);
    return statut;
}
