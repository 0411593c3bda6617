/*
 * Starts, resets and ends a kernel run, and provides the kernel's paths, process launch and
 * failure reports. ZBDemarreNoyau binds the storage, drops the pictures of the last run, resets
 * the state through ZBInitialiseNoyau, then builds the palette and the display host. ZBFinNoyau
 * gives back the pictures, screen depth and host; the tiles stay until the destructor. The
 * per-view members are plain pointers, so they must be bound before a grid or view is touched.
 * Path functions receive their folder as a function, which lets several folders share the same
 * rules.
 */
#include "engines/zbuffer/kernel/ZBNoyau.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"
#include "services/filesystem/NCFileSystem.h"
#include "platform/win32/WinProcess.h"

// One hook for the whole process, unlike the rest of the state, which belongs to a kernel.
ZBCrochetPompe ZBPompeMessages = nullptr;

namespace {

// Fills a frame with rotation R, unit scale and origin zero. When the inversion reports failure,
// Rinv becomes the identity, so it holds usable values either way.
void FixeRepere(ZBRepereVue& vue, const float* R)
{
    vue.drapeau = 1;
    vue.echelle = 1.0f;
    vue.ox = vue.oy = vue.oz = 0.0f;
    std::memcpy(vue.R, R, sizeof vue.R);
    if (ZBInverse33(vue.R, vue.Rinv) != 0) Mat33Identite(vue.Rinv);
}

} // namespace

ZBEtatNoyau::ZBEtatNoyau() : stockage(std::make_unique<ZBStockageVue>()), outils(std::make_unique<ZBTableOutils>()) {}

// Releases the kernel's own storage, not whatever ZBGrilles points at: a view storage bound with
// ZBLieStockage stays with its owner.
ZBEtatNoyau::~ZBEtatNoyau()
{
    ZBFinNoyau(*this);
    ZBLibereStockage(*stockage);
    for (ZBGrilleTuiles& g : ZBGrillesSupplementaires) ZBLibereGrille(&g);
}

void ZBLibereStockage(ZBStockageVue& s)
{
    for (ZBGrilleTuiles& g : s.grilles) ZBLibereGrille(&g);
    for (ZBImageOutil& image : s.imagesOutil) ZBLibereImageOutil(&image);
}

// Only addresses are stored, so the storage must outlive the binding.
void ZBLieStockage(ZBEtatNoyau& k, ZBStockageVue& s)
{
    k.ZBGrilles = s.grilles;
    k.ZBImagesOutil = s.imagesOutil;
    k.ZBVues = s.vues;
    k.ZBParametresVues = s.parametresVues;
    k.ZBModesAffichage = s.modesAffichage;
    k.ZBCartesReference = s.cartesReference;
}

void ZBLieStockageNoyau(ZBEtatNoyau& k)
{
    ZBLieStockage(k, *k.stockage);
    k.ZBOutils = k.outils.get();
}

void ZBInitialiseVues(ZBEtatNoyau& k)
{
    static const float vues[4][9] = {
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {0, 0, 1, 1, 0, 0, 0, 1, 0},
        {1, 0, 0, 0, 0, -1, 0, 1, 0},
        {0.7071068f, -0.4082482f, 0.5773500f, 0.7071068f, 0.4082482f, -0.5773500f, 0.0f, 0.8164965f, 0.5773500f},
    };
    for (int i = 0; i < 4; ++i) FixeRepere(k.ZBVues[i + 1], vues[i]);
    // View 0 is the one ZBRepereCourant copies. It starts with the axes of view 1 but with its
    // flag at 0.
    k.ZBVues[0] = k.ZBVues[1];
    k.ZBVues[0].drapeau = 0;
    for (int i = 0; i < ZB_NB_PARAMETRES_VUES; ++i) k.ZBParametresVues[i] = ZBParametreVue{0, 0, 0, 1, 1, 1};
}

int ZBInitialiseNoyau(ZBEtatNoyau& k)
{
    // Binds only when nothing is bound yet, so a view storage chosen earlier by the engine is the
    // one that gets reset.
    if (!k.ZBGrilles) ZBLieStockageNoyau(k);

    // 1. Units: the settings lookup never answers "INCH", so the kernel works in millimetres.
    const char* unite = ZBLitParametre("params", "XHMUNIT", nullptr);
    k.ZBUnitePouce = (unite && std::strcmp(unite, "INCH") == 0) ? 1 : 0;

    // 2. The tool table and the counters.
    ZBLibereTousOutils(k);
    static const int parametres[8] = {0, 1, 1, 1, 2, 1, 3, 3};
    std::memcpy(k.ZBParametresDefinition, parametres, sizeof parametres);
    k.ZBModeCorrection = 0;
    k.ZBCorrectionLongueur = 0;
    for (int i = 0; i < ZB_NB_OUTILS_COURANTS; ++i) k.ZBOutilsCourants[i] = k.ZBOutilsPortes[i] = -1;
    ZBRemiseAZeroDecodeur(k);
    k.ZBEnUsinage = 0;
    ZBInitChaineMachine(k.ZBChaine);
    ZBInitBrut(&k.ZBBrutNoyau);
    ZBInitModeles(k);
    k.ZBEcranCourant = 0;
    k.ZBModeDessin = 0;
    k.ZBAlerteMouvement = k.ZBAlerteGrille = k.ZBDerniereAlerte = 0;
    k.ZBPorteOutilSimule = 0;
    k.ZBDernierMessage = 0;
    k.ZBNbSegments = 0;
    k.ZBCouleurSegments = -1;
    k.ZBCouleurFond = 0;
    k.ZBCouleurCoupante = 0;
    k.ZBNbCouleursAttente = 0;

    // 3. Picture depth and shading.
    k.ZBProfondeurCouleur = 1;
    k.ZBLoiOmbrage = ZBLoiOmbrageCubique;
    k.ZBDirectionLumiere[0] = -1.0f;
    k.ZBDirectionLumiere[1] = -3.0f;
    k.ZBDirectionLumiere[2] = 1.0f;
    // (-1, -3, 1) has length 3.317 and becomes about (-0.302, -0.905, 0.302). The shading law
    // takes a cosine, which needs a unit direction.
    Vect3Normalise(k.ZBDirectionLumiere);

    // 4. Ramps.
    k.ZBRampesMatiere[0] = ZBRampeCouleur{"magenta"};
    k.ZBRampesMatiere[1] = ZBRampeCouleur{"yellow"};
    static const char* const outils[4] = {"cyan", "blue", "green", "yellow"};
    // The four colours repeat: index 4 is cyan again, index 5 blue.
    for (int i = 0; i < ZB_NB_RAMPES_OUTILS; ++i) k.ZBRampesOutils[i] = ZBRampeCouleur{outils[i % 4]};
    k.ZBNbRampesOutils = ZB_NB_RAMPES_OUTILS;
    k.ZBCouleursNommees.clear();

    // 5. Thresholds.
    k.ZBToleranceOutil = 0.1f;
    k.ZBToleranceAffichage = 0.1f;
    k.ZBToleranceRevolution = 2.0f;
    k.ZBToleranceArc = 1.0f;
    k.ZBToleranceContour = 5.0f;

    // 6. Grids, tool images, tool-ramp table.
    // Tiles an earlier run left in the kernel's own grids are released, not lost.
    for (int i = 0; i < ZB_NB_GRILLES; ++i) {
        ZBReinitTuiles(k, &k.ZBGrilles[i]);
        ZBInitGrille(k, &k.ZBGrilles[i]);
    }
    for (ZBGrilleTuiles& g : k.ZBGrillesSupplementaires) {
        ZBReinitTuiles(k, &g);
        ZBInitGrille(k, &g);
    }
    k.ZBCompteurGrilles = 50;
    k.ZBPasGrilles = 1;
    k.ZBValeurGrilles = 0.0f;
    for (int i = 0; i < 2; ++i) ZBImageOutilVide(&k.ZBImagesOutil[i]);
    std::memset(k.ZBTableRampesOutils, 0, sizeof k.ZBTableRampesOutils);

    // 7. Square roots and bands.
    for (int i = 0; i < ZB_TAILLE_RACINES; ++i) k.ZBTableRacines[i] = std::sqrt(float(i) / 9999.0f);
    std::memset(k.ZBBandes, 0, sizeof k.ZBBandes);
    k.ZBBandes[3] = 2.0f;
    // Entries 4 to 8 become 0.1, 0.2, 0.3, 0.4 and 0.5 with the tool tolerance of 0.1. That
    // tolerance must therefore be set before this step; a later change to it does not reach the
    // bands.
    for (int i = 1; i <= 5; ++i) k.ZBBandes[3 + i] = float(i) * k.ZBToleranceOutil;
    k.ZBBandes[9] = 1000000.0f;

    // 8. File names from the (empty) base name.
    k.ZBNomAlertes = ".alt";
    k.ZBNomFilm = ".pic";
    k.ZBFichierImage = nullptr;

    // 9. Per-screen records.
    for (ZBEcranSimulation& e : k.ZBEcrans) {
        e.compteurs[0] = e.compteurs[1] = 0;
        e.index = -1;
        std::memset(e.matrice, 0, sizeof e.matrice);
        // Seen as three rows of four, this is the identity with no translation.
        e.matrice[0] = e.matrice[5] = e.matrice[10] = 1.0f;
    }

    // 10. Views.
    ZBInitialiseVues(k);
    return 0;
}

// Rebinding comes first, so a run starts on the kernel's own storage even if a view's storage was
// bound before. The host is created last because its constructor receives the kernel, whose state
// and palette are then ready.
void ZBDemarreNoyau(ZBEtatNoyau& k, HWND fenetre)
{
    ZBLieStockageNoyau(k);
    ZBLibereImage(&k.ZBImageEcran);
    ZBLibereImage(&k.ZBImageAffichee);
    delete[] k.ZBProfondeurEcran;
    k.ZBProfondeurEcran = nullptr;
    ZBInitialiseNoyau(k);
    ZBInitialisePalette(k);
    delete k.ZBHoteAffichage;
    // A failed allocation leaves ZBHoteAffichage null instead of throwing.
    k.ZBHoteAffichage = new (std::nothrow) CRasView(k, fenetre);
}

void ZBFinNoyau(ZBEtatNoyau& k)
{
    ZBLibereImage(&k.ZBImageEcran);
    ZBLibereImage(&k.ZBImageAffichee);
    delete[] k.ZBProfondeurEcran;
    // Nulled after the delete, as the host is below, because the destructor calls this function
    // again after an explicit end of run.
    k.ZBProfondeurEcran = nullptr;
    k.ZBLargeurEcran = k.ZBHauteurEcran = 0;
    delete k.ZBHoteAffichage;
    k.ZBHoteAffichage = nullptr;
}

// The default argument is not returned either. Callers must handle null themselves, as
// ZBDossierSimulation does with "tmp".
const char* ZBLitParametre(const char*, const char*, const char*) { return nullptr; }

const char* ZBLitVariable(const char*, const char*) { return nullptr; }

void ZBDossierSimulation(std::string& out)
{
    const char* simu = ZBLitParametre("directories", "XHMSIMU", nullptr);
    out = simu ? simu : "tmp";
    // The closing separator also makes the loop below reach the last level, since a folder is
    // created at each separator met.
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
    NCFileSystem fs(false);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\\' && out[i] != '/') continue;
        const std::string partie = out.substr(0, i);
        // Skips the empty text before a leading separator and a bare drive. For "C:\a\b\" the loop
        // passes over "C:", then creates "C:\a" and "C:\a\b" where they do not exist.
        if (partie.empty() || (partie.size() == 2 && partie[1] == ':')) continue;
        if (!fs.IsRepertoire(partie.c_str())) fs.CreeRepertoire(partie.c_str());
    }
}

void ZBDossierAbsolu(const std::string& dossier, std::string& out)
{
    NCFileSystem fs(false);
    const CString absolu = fs.GetRepertoireAbsolu(dossier.c_str());
    out = static_cast<const char*>(absolu);
    if (!out.empty() && out.back() != '\\') out += '\\';
}

void ZBDossierSimulationAbsolu(std::string& out)
{
    std::string dossier;
    ZBDossierSimulation(dossier);
    ZBDossierAbsolu(dossier, out);
}

namespace {

// The rest of a path after a leading folder (case ignored, its final separator included) and
// one following separator.
bool Reste(const std::string& chemin, const std::string& dossier, std::string& out)
{
    const std::string& d = dossier;
    // Folders arrive ending in a separator, which keeps "tmp\" from matching "tmpx\a.pic".
    // "TMP\a.pic" matches and leaves "a.pic".
    if (d.empty() || chemin.size() < d.size() || strncasecmp(chemin.c_str(), d.c_str(), d.size()) != 0) return false;
    size_t i = d.size();
    if (i < chemin.size() && (chemin[i] == '\\' || chemin[i] == '/')) ++i;
    out = chemin.substr(i);
    return true;
}

} // namespace

void ZBCheminCompletDans(std::string& out, const char* nom, void (*dossier)(std::string&))
{
    // Copied before out is written, so nom may point into out itself.
    const std::string n(nom ? nom : "");
    // A name that carries its own place is kept as it is; ".pic" counts as one because of its dot.
    // The folder function is not called then, which matters because ZBDossierSimulation creates
    // folders.
    if (!n.empty() && (n[0] == '.' || n[0] == '/' || n[0] == '\\' || (n.size() > 1 && n[1] == ':'))) {
        out = n;
        return;
    }
    dossier(out);
    out += n;
}

void ZBCheminRelatifA(std::string& out, const char* chemin, void (*dossier)(std::string&))
{
    const std::string c(chemin ? chemin : "");
    std::string d, absolu;
    dossier(d);
    // The folder is tried as written first, and resolved to its absolute form only if that fails.
    // A path under neither comes back unchanged.
    if (Reste(c, d, out)) return;
    ZBDossierAbsolu(d, absolu);
    if (Reste(c, absolu, out)) return;
    out = c;
}

void ZBCheminComplet(std::string& out, const char* nom) { ZBCheminCompletDans(out, nom, ZBDossierSimulation); }

void ZBCheminRelatif(std::string& out, const char* chemin) { ZBCheminRelatifA(out, chemin, ZBDossierSimulation); }

int ZBLanceProcessus(const char* programme, const std::vector<std::string>& arguments, DWORD* code, DWORD intervalle)
{
    if (code) *code = 0;
    HPROCESSUS p = LanceProcessus(programme, arguments);
    if (!p) return 0;
    // INFINITE means do not wait for the end: the program gets one second, the handle is closed,
    // and code stays 0.
    if (intervalle == INFINITE) {
        Sleep(1000);
        FermeProcessus(p);
        return 1;
    }
    DWORD sortie = STILL_ACTIVE;
    do {
        // The pause comes before the first query, so even a program that ends at once costs one
        // interval. With an interval of 250, one that runs 600 ms is noticed after about 750.
        Sleep(intervalle);
        GetExitCodeProcess(p, &sortie);
    } while (sortie == STILL_ACTIVE);
    if (code) *code = sortie;
    FermeProcessus(p);
    return 1;
}

void ZBEcranPompe(int nombre)
{
    if (nombre <= 0) nombre = 20;
    // Without an installed hook the call does nothing.
    if (!ZBPompeMessages) return;
    for (int i = 0; i < nombre; ++i) ZBPompeMessages();
}

// This is a copy: a later change to ZBVues[0], or binding another storage, shows only after the
// next call.
void ZBRepereCourant(ZBEtatNoyau& k) { k.ZBVueCourante = k.ZBVues[0]; }

void ZBEchec(ZBEtatNoyau& k, int numero, const char* origine)
{
    // The number stays until another failure replaces it or ZBInitialiseNoyau sets it back to 0.
    k.ZBDernierMessage = numero;
    ZBAffiche(ZBMessage(numero), origine);
}

void ZBRapporte(ZBEtatNoyau& k, const ZBCompteRendu& cr)
{
    if (cr.message) ZBEchec(k, cr.message, cr.origine);
    // The code is read from the kernel, not from the report, so ZBAlerteGrille must still belong
    // to the grid whose tiles were cut. A report without an alert leaves the earlier one standing.
    if (cr.alerte) k.ZBDerniereAlerte = k.ZBAlerteGrille;
}
