/*
 * Stores the kernel's settings as text lines of the form "key = value" and reads them back, the
 * keys being menu texts fetched through TexteMsgMenu, so a line is recognised only while those
 * texts match the ones it was written with. The menu command handler asks for a file, notes its
 * name in k.configuration.nom, and the path functions then build from that name the places of the
 * configuration and of the files beside it. Saving passes through EcritSections, which runs four
 * section writers on one stream. Each of the three readers goes through the whole file by itself
 * and picks out its own keys, so the order of the sections does not matter to them. A key that is
 * absent mostly leaves the setting in memory as it was.
 */
#include "legacy/kernel/Configurations.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <strings.h>

#include "core/files/LignesTexte.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/TextesNoyau.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"

namespace {

bool Absolu(const std::string& n) { return NomAbsolu(n.c_str()); }

// The ending is compared without regard to case, so "PIECE.CNF" ends with ".cnf". The size test
// comes first because the pointer would otherwise start before the text when it is shorter than
// the ending.
bool FinitPar(const std::string& s, const char* fin)
{
    const size_t n = std::strlen(fin);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, fin) == 0;
}

// Every trailing separator goes, not just one: "conf\\/" gives "conf". A text made only of
// separators becomes empty, which NomRelatifConfig has to test before using it as a prefix.
std::string SansSeparateur(std::string d)
{
    while (!d.empty() && (d.back() == '\\' || d.back() == '/')) d.pop_back();
    return d;
}

// The lines of a file from its start (each at most n characters).
std::vector<std::string> Lignes(FILE* f, size_t n)
{
    // Rewinding lets several readers run one after the other on the same open file. The part of a
    // line beyond n characters is dropped, not carried over to the next entry.
    std::vector<std::string> r;
    std::rewind(f);
    std::string l;
    while (LitLigneFichier(f, l)) r.push_back(l.size() > n ? l.substr(0, n) : l);
    return r;
}

// The sections written in order, with the tool table and variables beside the file.
bool EcritSections(NoyauAncien& k, const std::string& chemin)
{
    // Written beside and renamed once whole, so that a write that fails (a full disk) is told
    // and leaves an older configuration of that name as it was.
    FichierSortie sortie;
    // The four writers do not test their own output calls; success is told by the answer of
    // Termine alone. The second one's lines are read back by LitConfigVues, as that section has no
    // reader of its own.
    if (!sortie.Ouvre(chemin.c_str())) return false;
    FILE* f = sortie.GetFlux();
    EcritConfigGeneral(k, f);
    EcritConfigBande(k, f);
    EcritConfigVues(k, f);
    EcritConfigControle(k, f);
    return sortie.Termine();
}

// The float of a limit setting that is not above 0 and neither -1 nor -2 becomes -1.
void RegleLimite(float& x)
{
    // Written as "not above 0" rather than "0 or less" so that a NaN is caught too. Thus 0 and
    // -0.5 become -1, while 3.5, -1 and -2 stay.
    if (!(x > 0.0f) && x != -1.0f && x != -2.0f) x = -1.0f;
}

} // namespace

// Gives the configuration folder with a separator at its end, from the XHMCONF parameter when it
// is set and not empty, otherwise "config" under the kernel root. The callers append names
// directly, so they rely on that final separator. The answer is 0 in every case.
int DossierConfig(NoyauAncien& k, std::string& out)
{
    const char* v = LitParametre(k, "XHMCONF", nullptr);
    out = v && *v ? std::string(v) : k.racine + "config";
    if (out.back() != '\\' && out.back() != '/') out += "\\";
    // Small letters, as the kernel names it; on a file system that tells cases apart the
    // folder keeps its own name when only that one exists.
    std::string petit = out;
    // Only the letters A to Z are changed; accented bytes pass through as they are.
    for (char& c : petit)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    // The backslashes become slashes for the test only, the stored text keeps its own. The error
    // code form of is_directory makes a missing or unreadable folder answer false instead of
    // throwing.
    auto dossier = [](std::string d) {
        std::replace(d.begin(), d.end(), '\\', '/');
        std::error_code e;
        return std::filesystem::is_directory(d, e);
    };
    // The small-letter name wins when it exists, and also when neither exists; the name as given
    // is kept in the one remaining case, where it alone is a folder.
    if (dossier(petit) || !dossier(out)) out = petit;
    return 0;
}

// The same folder as DossierConfig, but as an absolute host path with slashes. NomRelatifConfig
// needs both forms, since a chosen path may come back in either.
void DossierConfigAbsolu(NoyauAncien& k, std::string& out)
{
    std::string d;
    DossierConfig(k, d);
    // The host folder the stored text names (its drive mapped), as a chosen host path gives it.
    std::error_code e;
    out = std::filesystem::absolute(std::filesystem::path(HoteDe(d.c_str())), e).lexically_normal().string();
    // Separators are stripped before the cut to 200 characters and one slash is added after it, so
    // the result holds at most 201 characters and ends with a slash.
    out = SansSeparateur(out).substr(0, 200) + "/";
}

// Shortens a path to what follows the configuration folder, trying the stored form of the folder
// and then the host form, both without regard to case. With the folder "c:\xhm\config\", the path
// "C:\XHM\CONFIG\jobs\part" gives "jobs\part". A path under neither is returned whole, and a null
// one as an empty text.
void NomRelatifConfig(NoyauAncien& k, std::string& out, const char* chemin)
{
    // Copied before out is written, so chemin may point into out.
    const std::string c = chemin ? chemin : "";
    std::string d, a;
    DossierConfig(k, d);
    DossierConfigAbsolu(k, a);
    for (const std::string& prefixe : {SansSeparateur(d), SansSeparateur(a)}) {
        if (prefixe.empty() || c.size() < prefixe.size() ||
            strncasecmp(c.c_str(), prefixe.c_str(), prefixe.size()) != 0)
            continue;
        size_t i = prefixe.size();
        // The prefix was compared without its final separator, so the one that follows it in the
        // path is passed over here; left in, the result would no longer read as a relative name.
        if (i < c.size() && (c[i] == '\\' || c[i] == '/')) ++i;
        out = c.substr(i);
        return;
    }
    out = c;
}

// An absolute name stands as it is; any other is appended to the configuration folder, subfolder
// included if the name has one. Whether the file exists is not looked at.
void CheminConfig(NoyauAncien& k, std::string& out, const char* nom)
{
    const std::string n = nom ? nom : "";
    if (Absolu(n)) {
        out = n;
        return;
    }
    DossierConfig(k, out);
    out += n;
}

// Gives the folder that holds the current configuration, which may be a subfolder of the
// configuration folder. An absolute folder in the noted name replaces the configuration folder
// altogether. Unlike DossierConfig, the case of the folder is left as written.
void DossierConfigCourante(NoyauAncien& k, std::string& out)
{
    const std::string& n = k.configuration.nom;
    const size_t p = n.find_last_of("\\/:");
    // A colon is kept, as it belongs to the drive, while a slash is not: "D:part" gives "D:" and
    // "jobs\part" gives "jobs". A plain "part" gives an empty folder.
    const std::string dossier = p == std::string::npos ? "" : n.substr(0, n[p] == ':' ? p + 1 : p);
    if (!dossier.empty() && Absolu(dossier)) {
        out = dossier + "\\";
        return;
    }
    const char* v = LitParametre(k, "XHMCONF", nullptr);
    out = v && *v ? SansSeparateur(v) : k.racine + "config";
    out += "\\";
    if (!dossier.empty()) out += dossier + "\\";
}

// Serves the files that accompany a configuration. With the current name "jobs\part", the name
// "part.out" lands in the "jobs" subfolder, whereas CheminConfig would put it directly in the
// configuration folder.
void CheminConfigCourante(NoyauAncien& k, std::string& out, const char* nom)
{
    const std::string n = nom ? nom : "";
    if (Absolu(n)) {
        out = n;
        return;
    }
    DossierConfigCourante(k, out);
    out += n;
}

// The answer counts one more than the characters noted, as for a text with its closing zero; a
// null name is noted as empty and answers 1.
int NoteNomConfig(NoyauAncien& k, const char* nom)
{
    k.configuration.nom = nom ? nom : "";
    return int(k.configuration.nom.size()) + 1;
}

void NomsImage(NoyauAncien& k, const char* nom)
{
    k.nomAlternatif = std::string(nom ? nom : "") + ".alt";
    k.nomImage = std::string(nom ? nom : "") + ".pic";
}

// Asks for a configuration file and makes it the current one. Answers 0 with the full path,
// without its ".cnf", in chemin; answers 1 when the chooser gives no file, and then neither the
// current name nor chemin has changed.
int ChoisitConfig(NoyauAncien& k, const char* titre, int mode, std::string& chemin)
{
    std::string dossier, choisi;
    DossierConfig(k, dossier);
    if (ChoisitFichier(k, titre, mode, dossier.c_str(), k.configuration.nom.c_str(), choisi, "*.cnf") != 0) return 1;
    // The ending is removed before the name is noted, because the other functions add ".cnf",
    // ".out", ".var" and the like to it themselves.
    if (FinitPar(choisi, ".cnf")) choisi.resize(choisi.size() - 4);
    std::string relatif;
    NomRelatifConfig(k, relatif, choisi.c_str());
    NoteNomConfig(k, relatif.c_str());
    CheminConfig(k, chemin, relatif.c_str());
    return 0;
}

int ChargeConfig(NoyauAncien&, const char*) { return 0; }

// Shows the text of a chosen file. It calls the chooser directly rather than through
// ChoisitConfig, so looking at a file does not change the current configuration name.
void AfficheConfig(NoyauAncien& k)
{
    std::string dossier, courant, choisi;
    DossierConfig(k, dossier);
    CheminConfig(k, courant, (k.configuration.nom + ".cnf").c_str());
    if (ChoisitFichier(k, TexteMsgMenu(k, MNU_CHOIX_COPIE_CONFIGURATION), 2, dossier.c_str(), courant.c_str(), choisi,
                       "*") != 0 ||
        choisi.empty())
        return;
    std::string chemin;
    CheminConfig(k, chemin, choisi.c_str());
    std::string titre = std::string(TexteMsgMenu(k, MNU_LONGUEUR_CL_INVALIDE)) + choisi;
    if (choisi.size() >= 4 && choisi.compare(choisi.size() - 4, 4, ".col") == 0) titre += " (colour)";
    std::string texte, ligne;
    // A file that does not open leaves the text empty, and the window is still shown with its
    // title.
    if (FILE* f = WinFopen(chemin.c_str(), "r")) {
        while (LitLigneFichier(f, ligne)) texte += ligne + "\n";
        std::fclose(f);
    }
    AfficheTexte(k, texte.c_str(), titre.c_str());
}

void SupprimeConfig(NoyauAncien& k)
{
    std::string chemin;
    if (ChoisitConfig(k, TexteMsgMenu(k, MNU_SAUVE_CONFIGURATION), 1, chemin) != 0) return;
    // The chosen path carries no ending, so each one is added in turn to remove the whole family
    // of files. The error code is ignored on purpose of the loop: a member that does not exist
    // must not stop the removal of the others.
    for (const char* e : {".cnf", ".out", ".var", ".col", ".tl"}) {
        std::error_code err;
        std::filesystem::remove(HoteDe((chemin + e).c_str()), err);
    }
}

void SauveConfigSous(NoyauAncien& k)
{
    std::string chemin;
    if (ChoisitConfig(k, TexteMsgMenu(k, MNU_SUPPRIME_CONFIGURATION), 1, chemin) != 0) return;
    if (!FinitPar(chemin, ".cnf")) chemin += ".cnf";
    if (FichierExiste(chemin.c_str())) {
        // The confirmation gets a writable buffer and the path is read back from it, so a name
        // altered there is the one written. A path longer than 999 characters is cut by the copy.
        char tampon[1000];
        std::snprintf(tampon, sizeof tampon, "%s", chemin.c_str());
        if (ConfirmeEcrasement(k, tampon, sizeof tampon) != 0) return;
        chemin = tampon;
    }
    if (!EcritSections(k, chemin)) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), chemin.c_str());
        AfficheMsg(k, 3, TXT_CONFIGURATION_NON_ECRITE);
        return;
    }
    AfficheMsg(k, 2, TXT_AUCUN);
}

// Writes straight to the current name, without asking before it replaces an existing file;
// SauveConfigSous is the one that asks.
void SauveConfig(NoyauAncien& k)
{
    std::string chemin;
    CheminConfig(k, chemin, k.configuration.nom.c_str());
    if (!FinitPar(chemin, ".cnf")) chemin += ".cnf";
    if (!EcritSections(k, chemin)) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), chemin.c_str());
        AfficheMsg(k, 3, TXT_CONFIGURATION_NON_SUPPRIMEE);
    }
}

// The name given decides only where the ".cnf" goes. The tool table and the variables file written
// along with it take their names from the current configuration name, which is not changed here.
int SauveConfigNom(NoyauAncien& k, const char* nom)
{
    std::string chemin;
    CheminConfig(k, chemin, nom);
    if (!FinitPar(chemin, ".cnf")) chemin += ".cnf";
    // 0 once written, -1 when not, as a permission change answers.
    return EcritSections(k, chemin) ? 0 : -1;
}

// Two ways out of the switch matter. A case that breaks reaches the last line, which sets the
// state of the menu entry back to 0; a case that returns leaves that state alone.
void CommandeConfig(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return;
    // Only the low 16 bits carry the command number; higher bits of the code are masked off before
    // the comparison.
    const int code = item->code & 0xFFFF;
    std::string chemin;
    switch (code) {
    case 11008:
    case 11015: return;
    case 11009:
        if (ChoisitConfig(k, TexteMsgMenu(k, MNU_CHOIX_CONFIGURATION), 0, chemin) == 0)
            ChargeConfig(k, k.configuration.nom.c_str());
        break;
    case 11010: AfficheConfig(k); break;
    case 11011: SupprimeConfig(k); break;
    case 11012: SauveConfigSous(k); break;
    case 11013:
        if (ChoisitConfig(k, TexteMsgMenu(k, MNU_CHOIX_CONFIGURATION), 0, chemin) == 0) {
            // Returns instead of breaking, so the entry keeps its state once the options form is
            // called. Command 11014 clears the state of entry 11013 later.
            ColFormulaireOptions(k, item);
            return;
        }
        break;
    case 11014:
        // A negative answer of the margins form skips the saving, but the entry 11013 is reset in
        // either case.
        if (ColFormulaireMarges(k, 0) >= 0) SauveConfig(k);
        CommandeEtat(k, 0, CommandeCherche(k, 11013));
        break;
    case 11016: {
        AfficheMsg(k, 2, TXT_CHOIX_CONFIGURATION);
        // Without a program name there is nothing to launch; the message has been shown and the
        // entry is still reset.
        if (k.configuration.programmeInterface.empty()) break;
        const char* d = LitParametre(k, "XHMINTERFACE", nullptr);
        std::string programme = d && *d ? SansSeparateur(d) + "/" : k.racine;
        programme += k.configuration.programmeInterface;
        std::replace(programme.begin(), programme.end(), '\\', '/');
        char facteur[40];
        // The program gets the factor as its argument text, padded to ten characters: "  0.040000"
        // when unitePouce is set, "  1.000000" otherwise.
        std::snprintf(facteur, sizeof facteur, "%10.6f", double(k.unitePouce ? 0.04f : 1.0f));
        CurseurAttente(k);
        int etat = 0;
        LanceProgramme(k, programme.c_str(), facteur, &etat, 1000);
        break;
    }
    case 11017: FormeEnvironnement(k); break;
    default: return;
    }
    CommandeEtat(k, 0, item);
}

// Shows five folder settings in a form and stores those that name an existing folder. If one does
// not, the form comes back, for 20 rounds at most, and the others stay stored. Each round reads
// the settings again, so a refused entry shows its former value. The answer is that of the last
// form shown.
int FormeEnvironnement(NoyauAncien& k)
{
    static const char* const entrees[5][2] = {{"XHM      : ", "XHM"},
                                              {"VIDOZ    : ", "VIDOZ"},
                                              {"XHMNCT   : ", "XHMNCT"},
                                              {"XHMMODEL : ", "XHMODEL"},
                                              {"XHMOUTIL : ", "XHMOUTIL"}};
    int r = -1;
    for (int tour = 0; tour < 20; ++tour) {
        ChampFormulaire c[6];
        for (int i = 0; i < 5; ++i) {
            const char* v = LitParametre(k, entrees[i][1], nullptr);
            // An unset setting is shown as "?". If left so in an accepted form, it is tested as a
            // folder name like any other text.
            ChampCree(&c[i], entrees[i][0], v && *v ? v : "?", 250);
        }
        char menu[600];
        std::snprintf(menu, sizeof menu, "<menu>%s,%s", TexteMsgMenu(k, MNU_PASSER), TexteMsgMenu(k, MNU_ECRIRE));
        ChampCree(&c[5], TexteMsgMenu(k, MNU_CHAMP_LISTE_TEXTES), menu, 0);
        r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_ENVIRONNEMENT), 6, c, nullptr);
        bool encore = false;
        if (r >= 0) {
            for (int i = 0; i < 5; ++i) {
                const std::string v = c[i].valeur;
                if (DossierExiste(v.c_str())) {
                    // Stored at once, field by field, so one bad entry does not lose the good ones
                    // of the same round.
                    k.parametres[entrees[i][1]] = v;
                } else {
                    JournalFormat(k, "%s %s", TextePp(k, PP_VARIABLE_ENVIRONNEMENT), v.c_str());
                    encore = true;
                }
            }
            if (r == 0 && std::strcmp(c[5].valeur, TexteMsgMenu(k, MNU_ECRIRE)) == 0) VideListeTextes(k);
        }
        // The fields are created anew in each round, so they are released here before the loop
        // either ends or goes on; leaving earlier would skip the release.
        for (ChampFormulaire& f : c) ChampLibere(&f);
        if (!encore) break;
    }
    // The kernel root from XHM again.
    const char* x = LitParametre(k, "XHM", nullptr);
    // Run after a cancelled form as well. An unset or empty XHM gives ".", which keeps the text
    // non-empty for the back() call below and becomes ".\".
    k.racine = x && *x ? std::string(x) : ".";
    if (k.racine.back() != '\\' && k.racine.back() != '/') k.racine += "\\";
    // Each machine holds its own copy of the root, which would otherwise still name the old
    // folder.
    for (int i = 0; i < k.machines.nombre; ++i) k.machines.entrees[i].chemin2 = k.racine;
    return r;
}

// Nothing is rebuilt here: the list is emptied and the flag asks for the rebuilding.
void VideListeTextes(NoyauAncien& k)
{
    k.textes.clear();
    k.textesAReconstruire = 1;
}

// Writes more than the stream it is given: the tool table goes to its own file beside the
// configuration, and the stream receives only that file's name.
void EcritConfigGeneral(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    auto TexteMenu = [&](int cle) { return TexteMsgMenu(k, cle); };
    std::fprintf(f, "%s = %s\n", TexteMenu(MNU_CONFIG_MACHINE), MachineCourante(k).nom.c_str());
    // The tool table and the variables beside the configuration.
    std::string base = c.nom;
    // The folder is removed from the name because CheminConfigCourante puts it back. For
    // "jobs\part" the base is "part", the table is written in "jobs", and the line says
    // "part.out", which the reader resolves against the same folder.
    const size_t p = base.find_last_of("\\/:");
    if (p != std::string::npos) base = base.substr(p + 1);
    std::string chemin;
    CheminConfigCourante(k, chemin, (base + ".out").c_str());
    EcritTableOutils(k, chemin.c_str());
    std::fprintf(f, "%s = %s.out\n", TexteMenu(MNU_CONFIG_TABLE_OUTILS), base.c_str());
    CheminConfigCourante(k, chemin, (base + ".var").c_str());
    if (FILE* v = WinFopen(chemin.c_str(), "w")) std::fclose(v);
    std::fprintf(f, "%s = %s.var\n", TexteMenu(MNU_CONFIG_VARIABLES), base.c_str());
    std::fprintf(f, "%s = %d\n", TexteMenu(MNU_CONFIG_OPTION_I), c.optionI);
    std::fprintf(f, "%s = %d\n", TexteMenu(MNU_CONFIG_FENETRE_COURANTE), k.outils.fenetreCourante);
    std::fprintf(f, "%s = %d\n", TexteMenu(MNU_CONFIG_SECONDE_FENETRE), c.secondeFenetre);
    bool une = false;
    for (int i = 0; i < NB_FENETRES_NOYAU; ++i)
        if (k.outils.fenetres[i].existe) {
            std::fprintf(f, "%s = %d %d\n", TexteMenu(MNU_CONFIG_OUTIL_FENETRE), i, k.outils.fenetres[i].outilRetenu);
            une = true;
        }
    // At least one window line is written: when no window exists, window 0 stands in with its
    // retained tool.
    if (!une) std::fprintf(f, "%s = 0 %d\n", TexteMenu(MNU_CONFIG_OUTIL_FENETRE), k.outils.fenetres[0].outilRetenu);
    const float* r = c.repereVue;
    // A frame of nine numbers on three lines, the last two without a key. LitConfigGeneral takes
    // them as the two lines that directly follow, so nothing may be written between them.
    std::fprintf(f, "%s = %f %f %f\n", TexteMenu(MNU_CONFIG_REPERE_VUE), double(r[0]), double(r[1]), double(r[2]));
    std::fprintf(f, "           %f %f %f\n", double(r[3]), double(r[4]), double(r[5]));
    std::fprintf(f, "           %f %f %f\n", double(r[6]), double(r[7]), double(r[8]));
    const int* o = k.collisions.options;
    std::fprintf(f, "%s = %d %d %d %d %d\n", TexteMenu(MNU_CONFIG_CONTROLES), o[0], o[1], o[2], o[3], o[4]);
    static const int cles[3] = {MNU_CONFIG_TABLE_1, MNU_CONFIG_TABLE_2, MNU_CONFIG_TABLE_3};
    // One line for each used entry, with its index and value, so unused entries leave no trace in
    // the file.
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 50; ++i)
            if (c.tables[t][i].utilise) std::fprintf(f, "%s = %d %d\n", TexteMenu(cles[t]), i, c.tables[t][i].valeur);
    // Mode 2 writes the twenty flags as "1,0,...", with no blanks, because the reader takes the
    // value as a single word. The other modes write the yes or no text, and the reader tells the
    // two forms apart by the first character.
    if (c.mode10762 == 2) {
        std::fprintf(f, "%s = ", TexteMenu(MNU_CONFIG_BASCULE_10762));
        for (int i = 0; i < 19; ++i) std::fprintf(f, "%s", c.drapeaux[i] ? "1," : "0,");
        std::fprintf(f, "%s", c.drapeaux[19] ? "1\n" : "0\n");
    } else {
        std::fprintf(f, "%s = %s\n", TexteMenu(MNU_CONFIG_BASCULE_10762),
                     TexteMenu(c.mode10762 == 1 ? MNU_OUI : MNU_NON));
    }
    std::fprintf(f, "%s = %d %d\n", TexteMenu(MNU_CONFIG_MODE_AFFICHAGE), c.modeAffichage, c.itn);
    std::fprintf(f, "%s = %f\n", TexteMenu(MNU_CONFIG_ANGLE_TOURNAGE), double(c.angleTournage));
    std::fprintf(f, "%s = %d %f %f\n", TexteMenu(MNU_CONFIG_LIMITES_1), c.limiteEntier, double(c.limites1570[0]),
                 double(c.limites1570[1]));
    const float* a = c.limites1571;
    std::fprintf(f, "%s = %f %f %f %f\n", TexteMenu(MNU_CONFIG_LIMITES_2), double(a[0]), double(a[1]), double(a[2]),
                 double(a[3]));
    for (int t = 0; t < 2; ++t) {
        const float* b = t ? c.limites1573 : c.limites1572;
        std::fprintf(f, "%s = %f %f %f %f %f\n", TexteMenu(t ? MNU_CONFIG_LIMITES_4 : MNU_CONFIG_LIMITES_3),
                     double(b[0]), double(b[1]), double(b[2]), double(b[3]), double(b[4]));
    }
    const int* d = c.dix;
    // The only list of numbers here separated by commas; LitConfigGeneral passes ',' as its
    // separator to match.
    std::fprintf(f, "%s = %d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", TexteMenu(MNU_CONFIG_DIX_VALEURS), d[0], d[1], d[2], d[3],
                 d[4], d[5], d[6], d[7], d[8], d[9]);
}

void EcritConfigBande(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    // With no file name, none of the three lines is written. LitConfigVues then leaves
    // basculeBande at 0, since it clears it before looking for them.
    if (c.bande.empty()) return;
    std::fprintf(f, "%s = %d\n", TexteMsgMenu(k, MNU_CONFIG_BASCULE_BANDE), c.basculeBande);
    std::fprintf(f, "%s = %d %s\n", TexteMsgMenu(k, MNU_CONFIG_FICHIER_BANDE), c.genreBande, c.bande.c_str());
    std::fprintf(f, "%s = %d\n", TexteMsgMenu(k, MNU_CONFIG_ENREGISTREMENT), c.enregistrement);
}

void EcritConfigVues(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    auto TexteMenu = [&](int cle) { return TexteMsgMenu(k, cle); };
    std::fprintf(f, "%s = %s\n", TexteMenu(MNU_CONFIG_NOM), c.nomTexte.c_str());
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 14; ++i) {
            const EtatConfiguration::Repere& r = c.reperes[t][i];
            // In both tables, frame 0 is written whatever its state, frames 1 to 4 are left out,
            // and frames 5 to 13 are written when in use.
            if (i >= 1 && i <= 4) continue;
            if (i >= 5 && !r.utilise) continue;
            std::fprintf(f, "%s = %2d %10.5f\n", TexteMenu(t ? MNU_CONFIG_SECOND_REPERE : MNU_CONFIG_REPERE), i,
                         double(r.f));
            // The twelve numbers go out as four lines of three, without a key.
            for (int l = 0; l < 4; ++l)
                std::fprintf(f, "            %10.5f %10.5f %10.5f\n", double(r.douze[3 * l]),
                             double(r.douze[3 * l + 1]), double(r.douze[3 * l + 2]));
        }
    std::fprintf(f, "%s = %d\n", TexteMenu(MNU_CONFIG_VALEUR_762), c.valeur762);
    const int* o = c.onze;
    std::fprintf(f, "%s = %d %d %d %d %d %d %d %d %d %d %d\n", TexteMenu(MNU_CONFIG_VALEURS_763), o[0], o[1], o[2],
                 o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10]);
    std::fprintf(f, "%s = %d %d\n", TexteMenu(MNU_CONFIG_VALEURS_1479), c.deux1479[0], c.deux1479[1]);
    const int* a = c.huit764;
    std::fprintf(f, "%s = %d %d %d %d %d %d %d %d \n", TexteMenu(MNU_CONFIG_VALEURS_764), a[0], a[1], a[2], a[3], a[4],
                 a[5], a[6], a[7]);
    const int* b = c.huit765;
    std::fprintf(f, "%s = %d %d %d %d %d %d %d %d \n", TexteMenu(MNU_CONFIG_VALEURS_765), b[0], b[1], b[2], b[3], b[4],
                 b[5], b[6], b[7]);
    const int* s = c.sept766;
    std::fprintf(f, "%s = %d %d %d %d %d %d %d \n", TexteMenu(MNU_CONFIG_VALEURS_766), s[0], s[1], s[2], s[3], s[4],
                 s[5], s[6]);
    std::fprintf(f, "%s = %d\n", TexteMenu(MNU_CONFIG_SANS_OUTIL), k.outils.fenetreSansOutil);
    // Ten numbers a line, the key at the start of each.
    auto ListeMenu = [&](int cle, const std::vector<int>& v, bool (*garde)(int)) {
        std::vector<int> n;
        for (size_t i = 0; i < v.size(); ++i)
            if (garde(v[i])) n.push_back(int(i));
        for (size_t i = 0; i < n.size(); i += 10) {
            std::fprintf(f, "%s =", TexteMenu(cle));
            for (size_t j = i; j < n.size() && j < i + 10; ++j) std::fprintf(f, " %d", n[j]);
            std::fprintf(f, "\n");
        }
    };
    // The first list holds the indices whose usage is negative, the second those whose mark is
    // exactly 0.
    ListeMenu(MNU_CONFIG_OUTILS_INUTILISES, c.usages, [](int x) { return x < 0; });
    ListeMenu(MNU_CONFIG_MARQUES, c.marques, [](int x) { return x == 0; });
}

void EcritConfigControle(NoyauAncien& k, FILE* f)
{
    const EtatCollisions& col = k.collisions;
    const EtatConfiguration& c = k.configuration;
    std::fprintf(f, "%s = %f %f \n", TexteMsgMenu(k, MNU_CONFIG_TOLERANCES_CONTROLE),
                 double(col.tolerancesConfiguration[0]), double(col.tolerancesConfiguration[1]));
    // The same five options as in the general section, under another key. Both readers store into
    // this one array, so when both are run the later one decides.
    const int* o = col.options;
    std::fprintf(f, "%s = %d %d %d %d %d\n", TexteMsgMenu(k, MNU_CONFIG_OPTIONS_CONTROLE), o[0], o[1], o[2], o[3],
                 o[4]);
    std::fprintf(f, "%s = %f %f %f\n", TexteMsgMenu(k, MNU_CONFIG_VALEURS_CONTROLE), double(c.valeurs810[0]),
                 double(c.valeurs810[1]), double(c.valeurs810[2]));
}

// Tells whether a line carries the given key, and where its value starts. The answer is the offset
// just after the '=', so 0 is free to mean no match: for "ABC = 5" and the key "ABC" it is 5. The
// key of the line only has to begin with the menu text, so a longer key matches a shorter text
// too.
int CleConfig(NoyauAncien& k, const char* ligne, int cle)
{
    const char* egal = std::strchr(ligne, '=');
    if (!egal) return 0;
    std::string cleLigne;
    // Blanks are dropped from the line's key, at its ends and inside it; tabs are kept and count
    // in the comparison.
    for (const char* p = ligne; p < egal; ++p)
        if (*p != ' ') cleLigne.push_back(*p);
    const char* t = TexteMsgMenu(k, cle);
    const size_t n = std::strlen(t);
    // An empty menu text must be refused here, as a comparison over 0 characters would match every
    // line that has an '='.
    if (n == 0 || cleLigne.size() < n || cleLigne.compare(0, n, t) != 0) return 0;
    return int(egal - ligne) + 1;
}

// Takes the next number of a text, to be called repeatedly with the same position. Answers 1 with
// the value, 0 when no digit is left (the position is then the end of the text), and -1 when the
// digits found could not be taken as an int. The search stops at a digit, so a sign in front of it
// is passed over. The position must start at 0 or above.
int LitEntierTexte(const char* texte, int* position, int* valeur)
{
    int p = *position;
    const int n = int(std::strlen(texte));
    while (p < n && !std::isdigit(static_cast<unsigned char>(texte[p]))) ++p;
    if (p >= n) {
        *position = p;
        return 0;
    }
    const char* fin = nullptr;
    const EntierEcrit lu = LitEntierEcrit(texte + p, *valeur, &fin);
    *position = int(fin - texte);
    return lu == EntierEcrit::Lu ? 1 : -1;
}

namespace {

// Reads the whole numbers a configuration value begins with into the destinations, as a
// "%d" scan does: blanks before each, separated by sep (a blank: any blanks), stopped at the
// first field that is no number. A number no int holds refuses the whole line: nothing is set
// and the journal says "Index out of range" with the number and the line. Returns the count
// set (-1 when refused); fin, when given, gets the end of what was read.
int LitEntiersConfig(NoyauAncien& k, const char* ligne, const char* v, std::initializer_list<int*> destinations,
                     char sep = ' ', const char** fin = nullptr)
{
    // The numbers are gathered here first and handed over at the end, which is how a refused line
    // leaves every destination untouched. Sixteen is the limit for one call; the longest list in
    // use has ten.
    int lus[16];
    int n = 0;
    const char* q = v;
    for (size_t i = 0; i < destinations.size() && i < 16; ++i) {
        if (i > 0 && sep != ' ') {
            // The separator must come right after the previous number: with ',' the value "4,5"
            // gives two numbers, but "4 ,5" stops after the first.
            if (*q != sep) break;
            ++q;
        }
        const char* f = nullptr;
        int x = 0;
        const EntierEcrit e = LitEntierEcrit(q, x, &f);
        if (e == EntierEcrit::Absent) break;
        // The leading blanks are skipped first so that the journal shows the bare number, cut out
        // by the distance from q to f.
        if (e == EntierEcrit::HorsPlage) {
            while (std::isspace(static_cast<unsigned char>(*q))) ++q;
            JournalFormat(k, "%s %.*s : %s", TexteMsgMenu(k, MNU_INDICE_HORS_LIMITES), int(f - q), q, ligne);
            if (fin) *fin = f;
            return -1;
        }
        lus[n++] = x;
        q = f;
    }
    // Destinations beyond the count read keep their values, so callers preset a local to an
    // impossible value, or compare the count, to detect a short line.
    for (int i = 0; i < n; ++i) *destinations.begin()[i] = lus[i];
    if (fin) *fin = q;
    return n;
}

} // namespace

// Applies the general section in two passes, the machine first and the other settings after it.
// The second pass stores the variables path in the current machine, and it may replace the default
// tool file name set by the first; in one pass, the order of the lines would change the result.
// The answer is 0 whatever was found.
int LitConfigGeneral(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    const std::vector<std::string> lignes = Lignes(f, 500);
    // The machine.
    for (const std::string& l : lignes) {
        const int p = CleConfig(k, l.c_str(), MNU_CONFIG_MACHINE);
        if (!p) continue;
        char nom[501] = {};
        if (std::sscanf(l.c_str() + p, "%500s", nom) != 1 || !nom[0]) break;
        bool trouve = false;
        // The loop has no early exit, so of several machines with the same name the last one
        // becomes current.
        for (int i = 0; i < k.machines.nombre; ++i)
            if (k.machines.entrees[i].nom == nom) {
                k.machines.courante = i;
                k.outils.nomFichier = "defaut.lib";
                trouve = true;
            }
        // An unknown machine name does not end the search; a later machine line may still match.
        if (trouve) break;
    }
    static const int clesOrdre[] = {
        MNU_CONFIG_TABLE_OUTILS,    MNU_CONFIG_VARIABLES,      MNU_CONFIG_OPTION_I,      MNU_CONFIG_FENETRE_COURANTE,
        MNU_CONFIG_SECONDE_FENETRE, MNU_CONFIG_REPERE_VUE,     MNU_CONFIG_OUTIL_FENETRE, MNU_CONFIG_CONTROLES,
        MNU_CONFIG_TABLE_2,         MNU_CONFIG_TABLE_1,        MNU_CONFIG_TABLE_3,       MNU_CONFIG_BASCULE_10762,
        MNU_CONFIG_MODE_AFFICHAGE,  MNU_CONFIG_ANGLE_TOURNAGE, MNU_CONFIG_LIMITES_1,     MNU_CONFIG_LIMITES_2,
        MNU_CONFIG_LIMITES_3,       MNU_CONFIG_LIMITES_4,      MNU_CONFIG_DIX_VALEURS};
    for (size_t n = 0; n < lignes.size(); ++n) {
        const char* l = lignes[n].c_str();
        int cle = 0, p = 0;
        // The first key that matches is kept, and CleConfig accepts a text that is only the
        // beginning of the line's key, so the order of this table can matter when one text begins
        // another.
        for (int x : clesOrdre)
            if ((p = CleConfig(k, l, x)) != 0) {
                cle = x;
                break;
            }
        if (!cle) continue;
        const char* v = l + p;
        char mot[501] = {};
        switch (cle) {
        case MNU_CONFIG_TABLE_OUTILS:
            if (std::sscanf(v, "%500s", mot) == 1 && mot[0]) {
                std::string d;
                DossierConfigCourante(k, d);
                // When the table cannot be read, the name goes back to the default library instead
                // of keeping the word from the file.
                k.outils.nomFichier = LitTableOutils(k, d.c_str(), mot) ? std::string(mot) : "defaut.lib";
            }
            break;
        case MNU_CONFIG_VARIABLES:
            if (std::sscanf(v, "%500s", mot) == 1 && mot[0]) {
                std::string chemin;
                CheminConfigCourante(k, chemin, mot);
                // The path is only noted in the machine chosen by the first pass; the file is not
                // opened here.
                MachineCourante(k).fichierVariables = chemin;
            }
            break;
        case MNU_CONFIG_OPTION_I: LitEntiersConfig(k, l, v, {&c.optionI}); break;
        case MNU_CONFIG_FENETRE_COURANTE: LitEntiersConfig(k, l, v, {&k.outils.fenetreCourante}); break;
        case MNU_CONFIG_SECONDE_FENETRE: LitEntiersConfig(k, l, v, {&c.secondeFenetre}); break;
        case MNU_CONFIG_REPERE_VUE:
            std::sscanf(v, "%f %f %f", &c.repereVue[0], &c.repereVue[1], &c.repereVue[2]);
            // The two other rows come from the next lines, which is why this pass runs on an
            // index. If the file ends early, the missing rows keep their values.
            for (int j = 1; j <= 2 && n + size_t(j) < lignes.size(); ++j)
                std::sscanf(lignes[n + size_t(j)].substr(0, 80).c_str(), "%f %f %f", &c.repereVue[3 * j],
                            &c.repereVue[3 * j + 1], &c.repereVue[3 * j + 2]);
            break;
        case MNU_CONFIG_OUTIL_FENETRE: {
            int fenetre = -1, outil = -1;
            // Both numbers must be present and the window within range before anything is stored,
            // as the index comes straight from the file.
            if (LitEntiersConfig(k, l, v, {&fenetre, &outil}) == 2 && fenetre >= 0 && fenetre < NB_FENETRES_NOYAU)
                k.outils.fenetres[fenetre].outilChoisi = k.outils.fenetres[fenetre].outilRetenu = outil;
            break;
        }
        case MNU_CONFIG_CONTROLES: {
            int* o = k.collisions.options;
            LitEntiersConfig(k, l, v, {&o[0], &o[1], &o[2], &o[3], &o[4]});
            break;
        }
        case MNU_CONFIG_TABLE_1:
        case MNU_CONFIG_TABLE_2:
        case MNU_CONFIG_TABLE_3: {
            int i = -1, x = 0;
            // The starting -1 and the bounds keep the index within the 50 entries of a table.
            if (LitEntiersConfig(k, l, v, {&i, &x}) == 2 && i >= 0 && i < 50) c.tables[cle - 780][i].valeur = x;
            break;
        }
        case MNU_CONFIG_BASCULE_10762:
            if (std::sscanf(v, "%500s", mot) == 1) {
                if (mot[0] == '0' || mot[0] == '1') {
                    const char* q = mot;
                    // One digit per flag, the comma being optional: "1,0,1" sets flags 0 to 2 to
                    // 1, 0 and 1 and leaves the seventeen others alone. Any character other than
                    // '1' counts as 0.
                    for (int i = 0; i < 20 && *q; ++i) {
                        c.drapeaux[i] = *q == '1' ? 1 : 0;
                        ++q;
                        if (*q == ',') ++q;
                    }
                    // A mode of 2 already in force is kept; otherwise the mode follows the first
                    // flag.
                    if (c.mode10762 != 2) c.mode10762 = c.drapeaux[0];
                } else if (c.mode10762 != 2) {
                    c.mode10762 = std::strcmp(mot, TexteMsgMenu(k, MNU_OUI)) == 0 ? 1 : 0;
                }
                // The menu entry is updated to show the mode, except in batch mode.
                if (!k.modeBatch) CommandeEtat(k, c.mode10762 == 1, CommandeCherche(k, 10762));
            }
            break;
        case MNU_CONFIG_MODE_AFFICHAGE: {
            // Both start at -1, outside the accepted ranges, so a missing number changes nothing.
            // Each is checked separately: "5 1" leaves modeAffichage alone and sets itn to 1.
            int a = -1, b = -1;
            LitEntiersConfig(k, l, v, {&a, &b});
            if (a >= 0 && a <= 3) c.modeAffichage = a;
            if (b >= 0 && b <= 2) c.itn = b;
            break;
        }
        case MNU_CONFIG_ANGLE_TOURNAGE: std::sscanf(v, "%f", &c.angleTournage); break;
        case MNU_CONFIG_LIMITES_1: {
            // A whole number followed by two floats: the float scan starts where the whole number
            // ended. If that number is out of range, the line is given up before the floats are
            // touched.
            const char* reste = nullptr;
            const int lus = LitEntiersConfig(k, l, v, {&c.limiteEntier}, ' ', &reste);
            if (lus < 0) break;
            if (lus == 1) std::sscanf(reste, "%f %f", &c.limites1570[0], &c.limites1570[1]);
            // Applied even when the floats were missing from the line, so the values kept from
            // before are brought within the rule too.
            RegleLimite(c.limites1570[0]);
            RegleLimite(c.limites1570[1]);
            break;
        }
        case MNU_CONFIG_LIMITES_2: {
            float* a = c.limites1571;
            std::sscanf(v, "%f %f %f %f", &a[0], &a[1], &a[2], &a[3]);
            break;
        }
        case MNU_CONFIG_LIMITES_3:
        case MNU_CONFIG_LIMITES_4: {
            float* a = cle == 1572 ? c.limites1572 : c.limites1573;
            std::sscanf(v, "%f %f %f %f %f", &a[0], &a[1], &a[2], &a[3], &a[4]);
            // Of the five numbers, only the last follows the rule on limits; the first four are
            // stored as read.
            RegleLimite(a[4]);
            break;
        }
        case MNU_CONFIG_DIX_VALEURS: {
            int* d = c.dix;
            LitEntiersConfig(k, l, v, {&d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9]}, ',');
            break;
        }
        default: break;
        }
    }
    return 0;
}

// Takes up three lists of numbers and the lines written by EcritConfigBande; the other lines of
// the views section are passed over. Lines are cut at 80 characters, so a long file name loses its
// end.
int LitConfigVues(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    const std::vector<std::string> lignes = Lignes(f, 80);
    for (const std::string& s : lignes) {
        const char* l = s.c_str();
        int p;
        if ((p = CleConfig(k, l, MNU_CONFIG_VALEURS_764)) != 0) {
            int* a = c.huit764;
            LitEntiersConfig(k, l, l + p, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]});
        } else if ((p = CleConfig(k, l, MNU_CONFIG_VALEURS_765)) != 0) {
            int* a = c.huit765;
            LitEntiersConfig(k, l, l + p, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]});
        } else if ((p = CleConfig(k, l, MNU_CONFIG_VALEURS_766)) != 0) {
            int* a = c.sept766;
            LitEntiersConfig(k, l, l + p, {&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]});
        }
    }
    // Cleared before the second pass, because a configuration without these lines must turn the
    // setting off rather than inherit it from the one read before.
    c.basculeBande = 0;
    c.drapeauBande = 0;
    for (const std::string& s : lignes) {
        const char* l = s.c_str();
        int p;
        if ((p = CleConfig(k, l, MNU_CONFIG_FICHIER_BANDE)) != 0) {
            char nom[81] = {};
            const char* reste = nullptr;
            // The file name is looked for only after its leading number was read. With the number
            // alone, the name becomes empty; without the number, the former name stays.
            if (LitEntiersConfig(k, l, l + p, {&c.genreBande}, ' ', &reste) == 1) {
                std::sscanf(reste, "%80s", nom);
                c.bande = nom;
            }
        } else if ((p = CleConfig(k, l, MNU_CONFIG_ENREGISTREMENT)) != 0) {
            LitEntiersConfig(k, l, l + p, {&c.enregistrement});
        } else if ((p = CleConfig(k, l, MNU_CONFIG_BASCULE_BANDE)) != 0) {
            LitEntiersConfig(k, l, l + p, {&c.basculeBande});
        }
    }
    // Goes up by one at each call, even when no line was recognised.
    ++c.lectures;
    return 0;
}

// Each value is stored as it is scanned, so a line with fewer numbers than expected changes the
// first ones and leaves the rest. Keys that are absent change nothing, and the answer is 0 in
// every case.
int LitConfigControle(NoyauAncien& k, FILE* f)
{
    EtatConfiguration& c = k.configuration;
    for (const std::string& s : Lignes(f, 80)) {
        const char* l = s.c_str();
        int p;
        if ((p = CleConfig(k, l, MNU_CONFIG_TOLERANCES_CONTROLE)) != 0) {
            float* t = k.collisions.tolerancesConfiguration;
            std::sscanf(l + p, "%f %f ", &t[0], &t[1]);
        } else if ((p = CleConfig(k, l, MNU_CONFIG_OPTIONS_CONTROLE)) != 0) {
            int* o = k.collisions.options;
            LitEntiersConfig(k, l, l + p, {&o[0], &o[1], &o[2], &o[3], &o[4]});
        } else if ((p = CleConfig(k, l, MNU_CONFIG_VALEURS_CONTROLE)) != 0) {
            std::sscanf(l + p, "%f %f %f", &c.valeurs810[0], &c.valeurs810[1], &c.valeurs810[2]);
        }
    }
    return 0;
}
