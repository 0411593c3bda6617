/*
 * Gives the kernel's routines their shared services: sounds and messages, the log, the view
 * palette, and the rules that turn file names into paths and back. EcritTrace passes each text to
 * the journals, then beeps or asks for two of its kinds. The path helpers first find their folder,
 * then join it to a name or strip it from a path; a path that matches no folder is kept as it is.
 */
#include "legacy/kernel/ServicesNoyau.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <filesystem>

#include "engines/zbuffer/kernel/ZBFichiers.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "legacy/kernel/BilanRun.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/VueRaster.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinSon.h"

// The arguments of Beep are hertz and milliseconds: 2 kHz for 0.3 s.
void Bip(NoyauAncien&) { Beep(2000, 300); }

void CurseurAttente(NoyauAncien& k)
{
    if (k.modeBatch) return;
    for (int i = 0; i < 20; ++i) PompeMessages(k);
}

void CurseurAttenteFin(NoyauAncien&) {}

int PompeMessages(NoyauAncien&)
{
    // The pump is an optional hook; while none is set the call does nothing.
    if (ZBPompeMessages) ZBPompeMessages();
    return 0;
}

// No box opens here: unless the kernel is silent the question goes to the journal, and both paths
// answer 1, so callers get no refusal.
int ConfirmeMessage(NoyauAncien& k, const char* titre, const char* texte, int mode)
{
    if (k.silencieux) return 1;
    JournalFormat(k, "%s: %s (%s): default OK", titre ? titre : "", texte ? texte : "",
                  mode == 1 ? "OK, Cancel" : "OK");
    return 1;
}

void CheminLog(NoyauAncien& k, std::string& out)
{
    if (!k.fichierTrace.empty())
        out = k.fichierTrace;
    else
        CheminTemporaire(k, out, "ovn.log");
}

int EcritTrace(NoyauAncien& k, int genre, const char* texte)
{
    // An empty text ends the call before the beep or the question of kinds 3 and 11.
    if (!texte || !*texte) return 0;
    Journal(k, texte);
    JournalRun(k, texte);
    // In batch or trace mode the text also goes to the log file.
    if (k.modeBatch || k.modeTrace) {
        std::string chemin;
        CheminLog(k, chemin);
        if (FILE* f = WinFopen(chemin.c_str(), "a")) {
            std::fprintf(f, "%s\n", texte);
            std::fclose(f);
        } else {
            // Reported through Journal and not EcritTrace, which would try the same log file again
            // and recurse.
            Journal(k, TexteMsgMenu(k, MNU_AJOUT_IMPOSSIBLE));
        }
    }
    if (genre == 3) {
        Bip(k);
        return 0;
    }
    if (genre == 11) {
        Bip(k);
        return ConfirmeMessage(k, TexteMsgMenu(k, MNU_CONFIRMATION), texte, 1);
    }
    return 0;
}

// With raz at 0 an existing colour list of the right size is kept; otherwise it is refilled from
// the table. The order matters: new entries start with premiere at 0, and the ramps below read it
// only after ZBPaletteCouleursNommees has run.
void ConstruitPalette(NoyauAncien& k, int raz)
{
    // The view colours: plain colours, then the shaded ramps of the material, the tool, the
    // holder and a second material.
    static const struct {
        const char* nom;
        int ombree;
    } couleurs[NB_COULEURS_VUE] = {{"#000000", 0}, {"white", 0},   {"red", 0},     {"green", 0},  {"blue", 0},
                                   {"yellow", 0},  {"cyan", 0},    {"magenta", 0}, {"orange", 0}, {"#808080", 0},
                                   {"#b4b4c8", 1}, {"#ffa500", 1}, {"#5a96ff", 1}, {"#c8a070", 1}};
    std::vector<ZBCouleurNommee>& c = k.zb.ZBCouleursNommees;
    if (raz || c.size() != size_t(NB_COULEURS_VUE)) {
        c.clear();
        for (const auto& x : couleurs) c.push_back(ZBCouleurNommee{x.nom, 0, x.ombree, 0, 0});
    }
    ZBPaletteRaz(k.zb);
    ZBPaletteCouleursNommees(k.zb);
    k.zb.ZBCouleurFond = OctetCouleur(k, COULEUR_FOND);
    // The ramps of grid entries by their colour index: a view colour's own entry, past them
    // the second material and the tool in turn (the cuts of successive tools).
    const int rampes[2] = {c[COULEUR_MATIERE2].premiere, c[COULEUR_OUTIL].premiere};
    // Past the end of the list an even index takes the second material's ramp and an odd one the
    // tool's.
    for (int i = 0; i < 256; ++i)
        k.zb.ZBTableRampesOutils[i] = i < int(c.size()) ? c[size_t(i)].premiere : rampes[i % 2];
}

void DossierOutils(NoyauAncien& k, std::string& out) { DossierNoyau(k, "XHMOUTIL", "outil", out); }

// Creates the folder on every call, so even NomRelatif, which only shortens a path, makes it
// exist.
void DossierImages(NoyauAncien& k, std::string& out)
{
    DossierNoyau(k, "XHMSIMU", "tmp", out);
    CreeDossiers(out.c_str());
}

void RepertoireModele(NoyauAncien& k, std::string& out)
{
    const char* v = LitParametre(k, "XHMODEL", nullptr);
    // A parameter that is set but empty counts as unset, so out is never empty when its last
    // character is read.
    if (!v || !*v) v = LitParametre(k, "XHMPATH", nullptr);
    out = v && *v ? v : ".";
    if (out.back() != '\\' && out.back() != '/') out += '\\';
}

void CheminOutil(NoyauAncien& k, std::string& out, const char* nom)
{
    std::string d;
    if (!NomAbsolu(nom)) DossierOutils(k, d);
    CheminDansDossier(d, nom, out);
}

void CheminImage(NoyauAncien& k, std::string& out, const char* nom)
{
    std::string d;
    // A name that brings its own folder leaves d empty and does not create the picture folder.
    if (!NomAbsolu(nom)) DossierImages(k, d);
    CheminDansDossier(d, nom, out);
}

void CheminModele(NoyauAncien& k, std::string& out, const char* nom)
{
    std::string d;
    if (!NomAbsolu(nom)) RepertoireModele(k, d);
    CheminDansDossier(d, nom, out);
}

namespace {

// Case and separators ignored.
bool Prefixe(const char* chemin, const std::string& dossier, std::string& reste)
{
    // On success reste holds what follows the folder and one separator; on failure it is
    // untouched. With the folder "D:\models", "d:/Models/a.pro" gives "a.pro", while
    // "D:\models2\a.pro" is refused.
    if (dossier.empty() || std::strlen(chemin) < dossier.size()) return false;
    for (size_t i = 0; i < dossier.size(); ++i) {
        const char a = chemin[i] == '/' ? '\\' : chemin[i], b = dossier[i] == '/' ? '\\' : dossier[i];
        if (std::toupper((unsigned char)a) != std::toupper((unsigned char)b)) return false;
    }
    const char* r = chemin + dossier.size();
    if (*r && *r != '\\' && *r != '/') return false; // a longer name, not the folder
    if (*r) ++r;
    reste = r;
    return true;
}

void SansDossier(const std::string& dossier, std::string& out, const char* chemin)
{
    std::string d = dossier;
    // Prefixe expects a separator right after the folder, so one left at the folder's end would
    // make the match fail.
    if (!d.empty() && (d.back() == '\\' || d.back() == '/')) d.pop_back();
    if (!chemin) {
        out.clear();
        return;
    }
    if (Prefixe(chemin, d, out)) return;
    // Turns ".\a.pro" into "a.pro"; "..\a.pro" stays, as its second character is no separator.
    if (Prefixe(chemin, ".", out)) return;
    out = chemin;
}

} // namespace

void RepertoireModeleAbsolu(NoyauAncien& k, std::string& out)
{
    std::string d;
    RepertoireModele(k, d);
    std::error_code e;
    // The error code keeps a failure from throwing; the folder is then used as stored.
    // lexically_normal resolves "." and ".." by text alone, without reading the disk.
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(HoteDe(d.c_str())), e);
    out = e ? d : std::string(CheminWindows(p.lexically_normal().string().c_str()).c_str());
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

void CheminRelatifModele(NoyauAncien& k, std::string& out, const char* chemin)
{
    std::string d, absolu, reste;
    RepertoireModele(k, d);
    SansDossier(d, out, chemin);
    // A changed text means the folder was already stripped. Otherwise the absolute form is tried:
    // with the model folder "." and the current folder "C:\work", "C:\work\a.pro" becomes "a.pro"
    // only in this second pass.
    if (!chemin || out != chemin) return;
    RepertoireModeleAbsolu(k, absolu);
    absolu.pop_back();
    if (Prefixe(chemin, absolu, reste)) out = reste;
}

void NomRelatif(NoyauAncien& k, std::string& out, const char* chemin)
{
    std::string d;
    DossierImages(k, d);
    SansDossier(d, out, chemin);
}

int Extension(std::string& chemin, const char* extension, int mode) { return ZBExtension(chemin, extension, mode); }

int TableTypesFichiers(const char* chemin)
{
    if (!chemin) return 0;
    static const struct {
        const char* fin;
        int type;
    } types[] = {{".pro", 1},  {"_pd", 2},   {".c4x", 2},   {".c5", 2},   {".spac", 3},  {".stl", 4},
                 {".drw", 6},  {".bin", 7},  {".euc", 8},   {".dlv3", 9}, {".iges", 10}, {".igs", 10},
                 {".dxf", 11}, {".ide", 13}, {".rev", 101}, {".rgh", 101}};
    const size_t n = std::strlen(chemin);
    for (const auto& t : types) {
        const size_t m = std::strlen(t.fin);
        // Only the end of the name counts, in any case: "PART.STL" gives 4 and "part.stl.bak"
        // gives 0.
        if (n >= m && strcasecmp(chemin + n - m, t.fin) == 0) return t.type;
    }
    return 0;
}
