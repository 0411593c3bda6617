/*
 * Opens and closes the kernel state, ties it to one thread and keeps its journal. OuvreNoyau sets
 * the root before ChargeMessages reads the files below it, and sets the open flag last. FermeNoyau
 * undoes this on the owner's thread, and the destructor calls it when the kernel is still open.
 * JournalFormat builds its text and hands it to Journal, which stores the line and copies it to a
 * file when one is named.
 */
#include "legacy/kernel/NoyauAncien.h"

#include <cstdarg>
#include <cstdlib>

#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "platform/win32/WinFile.h"

NoyauAncien::NoyauAncien() : fil(std::this_thread::get_id()), interfaceDefaut(std::make_unique<InterfaceNoyau>()) {}

NoyauAncien::~NoyauAncien()
{
    // The destructor must run on the owner's thread: from another one FermeNoyau returns -1 before
    // it cleans anything.
    if (ouvert) FermeNoyau(*this);
    FermeListeChoix(*this);
    FermeListeChoixSeconde(*this);
    // These texts are released with free, so whoever fills the list must allocate them with malloc
    // or its kin.
    for (EntreeChoix& e : choix.entrees) std::free(e.texte);
    if (decodeur.sortie.fichier) std::fclose(decodeur.sortie.fichier);
}

DescriptionMachineNoyau::~DescriptionMachineNoyau()
{
    for (auto& [id, objet] : objetsRevolution) delete objet;
}

int OuvreNoyau(NoyauAncien& k, const char* racine)
{
    if (k.ouvert) return 1;
    k.fil = std::this_thread::get_id();
    std::string r = racine && *racine ? racine : "";
    if (r.empty()) {
        const char* xhm = LitParametre(k, "XHM", nullptr);
        r = xhm ? xhm : ".";
    }
    if (r.back() != '\\' && r.back() != '/') r += '\\';
    k.racine = r;
    // The setting is stored without its last separator: the root "C:\noyau\" gives "C:\noyau".
    k.parametres["XHM"] = r.substr(0, r.size() - 1);
    std::string tmp;
    DossierTemporaire(k, tmp);
    CreeDossiers(tmp.c_str());
    k.cheminBase = tmp + "ovn";
    for (int i = 0; i < 4; ++i) k.temporaires[i] = tmp + "ovn" + std::to_string(i + 1);
    ChargeMessages(k);
    DefautsCodesDecodeur(k);
    ZBDemarreNoyau(k.zb, nullptr);
    for (int i = 0; i < NB_MACHINES_LISTE; ++i) InitialiseMachine(k, i);
    k.ouvert = true;
    return 0;
}

int FermeNoyau(NoyauAncien& k)
{
    if (!VerifieFilNoyau(k, "FermeNoyau")) return -1;
    if (!k.ouvert) return 0;
    NettoieTemporaires(k);
    LibereNoyau(k);
    ZBFinNoyau(k.zb);
    k.ouvert = false;
    return 0;
}

bool VerifieFilNoyau(NoyauAncien& k, const char* routine)
{
    if (std::this_thread::get_id() == k.fil) return true;
    std::fprintf(stderr, "legacy kernel: %s called from a thread that does not own the kernel\n",
                 routine ? routine : "?");
    return false;
}

void Journal(NoyauAncien& k, const char* texte)
{
    k.journal.emplace_back(texte ? texte : "");
    if (k.fichierJournal.empty()) return;
    if (FILE* f = WinFopen(k.fichierJournal.c_str(), "a")) {
        std::fprintf(f, "%s\n", texte ? texte : "");
        std::fclose(f);
    }
}

void JournalFormat(NoyauAncien& k, const char* format, ...)
{
    // A longer message is cut at 2047 characters.
    char tampon[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    Journal(k, tampon);
}

void DossierNoyau(NoyauAncien& k, const char* parametre, const char* defaut, std::string& out)
{
    const char* v = parametre ? LitParametre(k, parametre, nullptr) : nullptr;
    // A setting that exists but is empty also falls back to the root and the default name.
    out = v && *v ? v : k.racine + defaut;
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}
