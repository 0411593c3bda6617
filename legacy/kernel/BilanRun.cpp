#include "legacy/kernel/BilanRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RejeuFonctions.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VuesNoyau.h"
#include "legacy/kernel/ZoomsNoyau.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

void RendPartageable(const std::string& hote)
{
    const mode_t masque = umask(0);
    umask(masque);
    chmod(hote.c_str(), 0666 & ~masque);
}

namespace {

// The modal functions whose start state a run records, in order.
constexpr int kEtatsDepart[] = {74, 54, 55, 56, 57, 58, 59, 73, 23, 12, 16, 15,
                                7,  82, 83, 84, 24, 25, 26, 28, 6,  48, 5};

// The program's name without its folder and its extension.
std::string NomProgramme(const std::string& chemin)
{
    const size_t d = chemin.find_last_of("\\/:");
    std::string nom = d == std::string::npos ? chemin : chemin.substr(d + 1);
    const size_t p = nom.find_last_of('.');
    if (p != std::string::npos && p > 0) nom.erase(p);
    return nom.empty() ? std::string("ovn") : nom;
}

std::string DossierRun(NoyauAncien& k)
{
    std::string d = k.run.dossier;
    if (d.empty()) DossierTemporaire(k, d);
    if (!d.empty() && d.back() != '\\' && d.back() != '/') d += '\\';
    return d;
}

// Opens a run file, written beside its name until it is closed.
bool OuvreFichierRun(FichierRun& r, const std::string& chemin)
{
    r.chemin = chemin;
    r.sortie = std::make_unique<FichierSortie>();
    r.f = r.sortie->Ouvre(chemin.c_str()) ? r.sortie->GetFlux() : nullptr;
    if (!r.f) r.sortie.reset();
    return r.f != nullptr;
}

// Closes a run file: renamed to its name when whole (garder), dropped otherwise. The path
// written, or empty.
std::string FermeFichierRun(FichierRun& r, bool garder)
{
    if (!r.f) return {};
    r.f = nullptr;
    const std::unique_ptr<FichierSortie> sortie = std::move(r.sortie);
    if (!garder) {
        sortie->Abandonne();
        return {};
    }
    if (!sortie->Termine()) return {};
    RendPartageable(HoteDe(r.chemin.c_str()));
    return r.chemin;
}

float Bits(const EnregistrementTrajet& e, int i) { return e.valeurs[i]; }

int Demi(const EnregistrementTrajet& e, int i, int haut)
{
    const int v = LitMotEntier(e, i);
    return haut ? (v >> 16) & 0xffff : v & 0xffff;
}

// A menu text copied (a missing key's text shares one buffer between calls).
std::string TexteMenuCopie(NoyauAncien& k, int cle) { return TexteMsgMenu(k, cle); }

int EnPouces(NoyauAncien& k) { return k.unitePouce || Dec(k).cfg.sortieEnPouces; }

} // namespace

void JournalRun(NoyauAncien& k, const char* texte)
{
    if (k.run.journal.f && texte) std::fprintf(k.run.journal.f, "%s\n", texte);
}

void PlaceOutil(NoyauAncien& k, int slot, float valeur, float second, float troisieme)
{
    k.run.slotOutil = slot;
    if (slot < 0 || slot >= NB_SLOTS_OUTIL_RUN) return;
    k.run.valeursSlots[slot][0] = valeur;
    k.run.valeursSlots[slot][1] = second;
    k.run.valeursSlots[slot][2] = troisieme;
}

void LibereListesRun(NoyauAncien& k)
{
    std::vector<ChangementOutilRun>().swap(k.run.changements);
    std::vector<UsageOutilRun>().swap(k.run.usages);
}

void FermeRun(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    FermeBandes(k);
    d.blocsNommes.clear();
    ReinitZooms(k);
    LibereCourbes(k);
    VideTableEnregistrements(k);
    std::fill(std::begin(d.outilsUtilises), std::end(d.outilsUtilises), 0);
    // A run that did not end keeps no half-written file under its name.
    FermeFichierRun(k.run.journal, false);
    FermeFichierRun(k.run.bilan, false);
}

void InitialiseRun(NoyauAncien& k)
{
    EtatRun& r = k.run;
    EtatDecodeur& d = Dec(k);
    LibereListesRun(k);
    r.slotOutil = -1;
    std::memset(r.valeursSlots, 0, sizeof r.valeursSlots);
    std::fill(std::begin(d.outilsUtilises), std::end(d.outilsUtilises), 0);
    std::fill(std::begin(d.modal.outilsProgrammes), std::end(d.modal.outilsProgrammes), 0);
    d.modal.outilsAbsents.clear();
    r.compteur = 0;
    for (int j = 0; j < 9; ++j) {
        d.axesMin[j] = 100000.0f;
        d.axesMax[j] = -100000.0f;
    }
    r.erreursDebut = d.nbErreurs;
    r.journalEcrit.clear();
    r.bilanEcrit.clear();
    RazAffichages(k);
    FermeRun(k);
    if (k.modeBatch) return;
    const std::string base = DossierRun(k) + NomProgramme(r.fichier);
    OuvreFichierRun(r.journal, base + ".jnl");
    if (!OuvreFichierRun(r.bilan, base + ".rpt")) {
        AfficheMsg(k, 3, TXT_RAPPORT_IMPOSSIBLE);
        return;
    }
    std::fprintf(r.bilan.f, "\n");
}

int DebutDecodage(NoyauAncien& k, int simulation, int avecAffichage)
{
    EtatRun& r = k.run;
    EtatDecodeur& d = Dec(k);
    r.compteurBlocs = r.compteurMessages = 0;
    r.liste.clear();
    InitialiseRun(k);
    // Tapes and CL files are read only as regular files: a pipe would hold the run here.
    if (!FichierBandeLisible(r.fichier.c_str())) {
        char t[1200];
        std::snprintf(t, sizeof t, "%s %s", TexteMenuCopie(k, MNU_FICHIER_SIGNALE).c_str(), r.fichier.c_str());
        EcritTrace(k, 3, t);
        r.fichier.clear();
        FinDecodage(k);
        if (avecAffichage) {
            CurseurAttenteFin(k);
            RafraichitVue(k);
        }
        return 0;
    }
    char titre[1200];
    std::snprintf(titre, sizeof titre, "%s %s %s",
                  TexteMenuCopie(k, simulation ? MNU_RUN_SIMULATION : MNU_RUN_DECODAGE).c_str(), r.fichier.c_str(),
                  TexteMenuCopie(k, MNU_RUN_COMMENCE).c_str());
    JournalRun(k, titre);
    if (k.affichage) MenuPrincipal(k, titre);
    k.enCours = 1;
    const CanalControleur& canal = d.cfg.canaux[d.cfg.canalCourant];
    k.decodeur.etatDecodeur = canal.typeMachine == 5 || canal.typeMachine == 6 ? 2 : 0;
    for (int code : kEtatsDepart) EtatInitial(k, code);
    for (int code = 30; code <= 37; ++code) EtatInitial(k, code);
    for (int code = 41; code <= 47; ++code) EtatInitial(k, code);
    d.in.marqueTexte = -1;
    EtatInitial(k, 27);
    if (canal.typeMachine == 1 || canal.typeMachine == 6) AxesPlan(k, 3, 1);
    return 1;
}

void FinDecodage(NoyauAncien& k)
{
    EtatRun& r = k.run;
    EtatDecodeur& d = Dec(k);
    const int erreurs = d.nbErreurs - r.erreursDebut;
    if (erreurs > 0) {
        char t[1200];
        if (!d.derniereErreur.empty())
            std::snprintf(t, sizeof t, " %s %d %s", TexteMenuCopie(k, MNU_RUN_ERREURS).c_str(), erreurs,
                          d.derniereErreur.c_str());
        else
            std::snprintf(t, sizeof t, " %s %d", TexteMenuCopie(k, MNU_RUN_ERREURS).c_str(), erreurs);
        EcritTrace(k, 3, t);
    }
    // The table's channel lists and block indexes for the lookups and the display.
    IndexeTrajet(k);
    while (r.slotOutil >= 0) PlaceOutil(k, -1, 0.0f, 0.0f, 0.0f);
    std::memset(r.valeursSlots[0], 0, sizeof r.valeursSlots[0]);
    k.enCours = 0;
    r.journalEcrit = FermeFichierRun(r.journal, true);
    if (r.bilan.f) {
        EcritBilan(k, r.bilan.f);
        r.bilanEcrit = FermeFichierRun(r.bilan, true);
    }
}

void EcritBilan(NoyauAncien& k, FILE* f)
{
    EtatDecodeur& d = Dec(k);
    if (k.trajet.enregistrements.empty()) {
        std::fprintf(f, " \n%s\n", TexteMenuCopie(k, MNU_BILAN_VIDE).c_str());
        return;
    }
    std::fprintf(f, "\n%s %d\n\n", TexteMenuCopie(k, MNU_BILAN_BLOCS).c_str(), k.run.compteur);
    for (int j = 0; j < 9; ++j) {
        if (FonctionDefinie(k, j + 2) < 0) continue;
        const char* nom = NomCodeFonction(k, j + 2);
        if (!nom) nom = "?";
        std::fprintf(f, "%s %s%s %10.3f  %s%s %10.3f", TexteMenuCopie(k, MNU_BILAN_AXE).c_str(), nom,
                     TexteMenuCopie(k, MNU_BILAN_MIN).c_str(), double(d.axesMin[j]), nom,
                     TexteMenuCopie(k, MNU_BILAN_MAX).c_str(), double(d.axesMax[j]));
        if (d.axesMax[j] > k.machine.limitesMax[j] + 0.001f)
            std::fprintf(f, "  %s '+' ", TexteMenuCopie(k, MNU_BILAN_HORS_COURSE).c_str());
        if (d.axesMin[j] < k.machine.limitesMin[j] - 0.001f)
            std::fprintf(f, "  %s '-' ", TexteMenuCopie(k, MNU_BILAN_HORS_COURSE).c_str());
        std::fprintf(f, "\n");
    }
    int outils = 0;
    for (int u : d.outilsUtilises) outils += u != 0;
    std::fprintf(f, "\n%s %d\n\n", TexteMenuCopie(k, MNU_BILAN_OUTILS_UTILISES).c_str(), outils);
    // Whole hours and minutes in double: a tape's time can pass what an int holds, or be infinite.
    const double t = d.tempsUsinage;
    const double h = std::trunc(t / 3600.0) + 0.0;
    const double m = std::isfinite(t) ? std::trunc((t - 3600.0 * h) / 60.0) + 0.0 : 0.0;
    std::fprintf(f, "%s %.0f%s %.0f%s\n\n", TexteMenuCopie(k, MNU_BILAN_TEMPS).c_str(), h,
                 TexteMenuCopie(k, MNU_BILAN_HEURES).c_str(), m, TexteMenuCopie(k, MNU_BILAN_MINUTES).c_str());
    EcritUsageOutils(k, f);
    for (int n = 0; n < NB_OUTILS_RUN; ++n) {
        if (!d.modal.outilsProgrammes[n]) continue;
        std::fprintf(f, "    ->%s %d ", TexteMenuCopie(k, MNU_BILAN_OUTIL).c_str(), n);
        std::fprintf(
            f, "%s \n",
            TexteMenuCopie(k, d.outilsUtilises[n] ? MNU_BILAN_OUTIL_UTILISE : MNU_BILAN_OUTIL_NON_UTILISE).c_str());
    }
    std::fprintf(f, "\n%s %d\n\n", TexteMenuCopie(k, MNU_BILAN_OUTILS_ABSENTS).c_str(),
                 int(d.modal.outilsAbsents.size()));
    for (int n : d.modal.outilsAbsents)
        std::fprintf(f, "    ->%s %d \n", TexteMenuCopie(k, MNU_BILAN_OUTIL).c_str(), n);
    std::fprintf(f, "\n");
}

void EcritUsageOutils(NoyauAncien& k, FILE* f)
{
    EtatRun& r = k.run;
    r.usages.assign(NB_OUTILS_RUN, UsageOutilRun{});
    r.changements.clear();
    r.changements.reserve(100);
    // The feed and speed in force, replayed from the function records.
    int modeAvance = 0;
    float avanceMinute = 0.0f, avanceTour = 0.0f, vitesse = 0.0f, tempsPrecedent = 0.0f;
    auto fermeChangement = [&]() {
        if (r.changements.empty()) return;
        ChangementOutilRun& c = r.changements.back();
        if (c.tempsCoupe != 0.0f) c.longueur = c.longueur * 60.0f / c.tempsCoupe;
    };
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.genre == ENR_FONCTION) {
            if (e.code == 2) {
                modeAvance = Demi(e, 0, 0);
                avanceTour = Bits(e, 1);
                avanceMinute = Bits(e, 2);
            } else if (e.code == 3) {
                vitesse = Bits(e, 1);
            }
            continue;
        }
        if (e.genre != ENR_MOUVEMENT && !EstCourbe(e)) continue;
        const float dt = std::max(0.0f, e.temps - tempsPrecedent);
        tempsPrecedent = std::max(tempsPrecedent, e.temps);
        if (e.genre == ENR_MOUVEMENT && e.code < 0) continue; // a tool placed, no move
        const int outil = std::clamp(int(e.outil), 0, NB_OUTILS_RUN - 1);
        const bool rapide = e.genre == ENR_MOUVEMENT && e.code % MODE_DERNIER_PAS == MODE_RAPIDE;
        const float avance = modeAvance == 1 ? avanceTour * vitesse : avanceMinute;
        UsageOutilRun& u = r.usages[size_t(outil)];
        u.utilise = 1;
        u.temps += dt;
        if (!rapide) {
            u.avanceMin = std::min(u.avanceMin, avance), u.avanceMax = std::max(u.avanceMax, avance);
            u.vitesseMin = std::min(u.vitesseMin, vitesse), u.vitesseMax = std::max(u.vitesseMax, vitesse);
            u.longueur += dt * avance / 60.0f;
        }
        if (r.changements.empty() || r.changements.back().outil != outil) {
            fermeChangement();
            r.changements.push_back(ChangementOutilRun{});
            r.changements.back().outil = outil;
        }
        ChangementOutilRun& c = r.changements.back();
        if (rapide) {
            c.tempsRapide += dt;
            continue;
        }
        c.tempsCoupe += dt;
        c.avanceMin = std::min(c.avanceMin, avance), c.avanceMax = std::max(c.avanceMax, avance);
        c.vitesseMin = std::min(c.vitesseMin, vitesse), c.vitesseMax = std::max(c.vitesseMax, vitesse);
        c.longueur += dt * avance / 60.0f;
    }
    // The last tool's use ends with the run.
    fermeChangement();
    for (UsageOutilRun& u : r.usages)
        if (u.temps > 0.0f) u.longueur = u.longueur * 60.0f / u.temps;
    const bool pouces = EnPouces(k) != 0;
    std::fprintf(f, "  %s\n", TexteMenuCopie(k, MNU_USAGE_TITRE).c_str());
    std::fprintf(f, "  %s\n", TexteMenuCopie(k, MNU_USAGE_COLONNES).c_str());
    std::fprintf(f, "   %s\n", TexteMenuCopie(k, pouces ? MNU_USAGE_UNITES_POUCES : MNU_USAGE_UNITES).c_str());
    for (size_t n = 0; n < r.usages.size(); ++n) {
        const UsageOutilRun& u = r.usages[n];
        if (!u.utilise) continue;
        char ligne[80];
        std::snprintf(ligne, sizeof ligne, " %3d%8.1f%s", int(n), double(u.temps / 60.0f),
                      u.avanceMin > u.avanceMax ? "  " : "");
        std::fprintf(f, "  %s\n", ligne);
    }
    std::fprintf(f, "\n\n");
    std::fprintf(f, "%s\n", TexteMenuCopie(k, MNU_CHANGEMENTS_TITRE).c_str());
    std::fprintf(f, "%s\n", TexteMenuCopie(k, MNU_CHANGEMENTS_COLONNES).c_str());
    std::fprintf(f, "%s\n", TexteMenuCopie(k, pouces ? MNU_CHANGEMENTS_UNITES_POUCES : MNU_CHANGEMENTS_UNITES).c_str());
    for (const ChangementOutilRun& c : r.changements) {
        char v[8][32];
        std::snprintf(v[0], sizeof v[0], "%3d :", c.outil);
        const float valeurs[7] = {c.tempsCoupe / 60.0f, c.tempsRapide / 60.0f, c.avanceMin, c.avanceMax,
                                  c.longueur,           c.vitesseMin,          c.vitesseMax};
        for (int i = 0; i < 7; ++i) std::snprintf(v[i + 1], sizeof v[i + 1], "%8.1f", double(valeurs[i]));
        char ligne[400];
        std::snprintf(ligne, sizeof ligne, "%s %s    %s    %s    %s    %s   %s  %s", v[0], v[1], v[2], v[3], v[4], v[5],
                      v[6], v[7]);
        std::fprintf(f, "  %s\n", ligne);
    }
    std::fprintf(f, "\n\n");
    std::vector<ChangementOutilRun>().swap(r.changements);
}

void LibereNoyau(NoyauAncien& k)
{
    FermeFichierRun(k.run.journal, false);
    FermeFichierRun(k.run.bilan, false);
    LibereListesRun(k);
    k.run.liste.clear();
    FermeBandes(k);
    LibereCourbes(k);
    VideTableEnregistrements(k);
    for (int i = 0; i < k.outils.nombre; ++i) LibereOutil(k, i);
    k.outils.nombre = 0;
    for (int s = 0; s < NB_SLOTS_OBJETS; ++s) {
        ObjetLibere(k, &k.slots.objets[s], 0);
        GeometrieModeleLibere(k, s);
    }
    for (BrideNoyau& b : k.slots.brides) BrideRaz(k, &b);
    LibereMachines(k);
    Dec(k).blocsNommes.clear();
    // The command items of the menus: the general array and every group.
    k.menus.attente = CommandeAttente{};
    k.menus.principal = DescripteurMenu{};
    k.menus.courant = DescripteurMenu{};
    k.menus.menuCourant = false;
    k.menus.groupes.clear();
    k.menus.general.clear();
    k.menus.nbFixes = 0;
}
