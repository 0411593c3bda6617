/*
 * Keeps the tiled depth grids of the engine in step with a parallel record for each screen in
 * k.ecrans, and carries tool moves, framing, loading, saving and drawing between them and the
 * raster view. A request goes through CommandeEcran, which resets a grid, loads it from a file or
 * builds it from slot geometry; the sweeps then cut the grids that are active and have tiles. The
 * active flag exists in both the grid and the record, and the code here sets the two together.
 * During a move the changed tile boxes are widened screen by screen, and RafraichitEcrans uses
 * them and empties them at the end. The engine state k.zb is shared by all of this, including the
 * sweep tolerance and the picture pointer.
 */
#include "legacy/kernel/EcransNoyau.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/Machines.h"
#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/SectionsOutils.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "platform/win32/WinFile.h"

namespace {

bool Valide(int i) { return i >= 0 && i < ZB_NB_ECRANS; }

// The empty box has its minimum at the grid size and its maximum at 0, so that widening by min and
// max works from the first change. A grid of 6 by 4 tiles gives 6, 4, 0, 0, and a loop from
// minimum to maximum then runs zero times. A null grid gives four zeros.
void BoiteVide(const ZBGrilleTuiles* g, int* b)
{
    b[0] = g ? g->tuilesX : 0, b[1] = g ? g->tuilesY : 0, b[2] = b[3] = 0;
}

// Loading and saving both build their path here, so one name leads to one file in both directions.
std::string CheminMatiere(NoyauAncien& k, const std::string& nom)
{
    std::string chemin;
    CheminImage(k, chemin, nom.c_str());
    Extension(chemin, ".mat", 1);
    return chemin;
}

} // namespace

// The engine's grid storage is bound on the first call, which is why other functions come through
// here instead of indexing k.zb.ZBGrilles. The result is null for an index out of range; loops
// over 0 to ZB_NB_ECRANS - 1 rely on that being the only null case.
ZBGrilleTuiles* Ecran(NoyauAncien& k, int i)
{
    if (!Valide(i)) return nullptr;
    if (!k.zb.ZBGrilles) ZBLieStockageNoyau(k.zb);
    return &k.zb.ZBGrilles[i];
}

void FacettesDeMaillage(const ZBMaillage& m, ZBFacettes& out)
{
    out.sommets.clear();
    out.facettes.clear();
    for (const ZBGroupeFaces& g : m.patches) {
        // Faces index the vertices of their own group, so the number of vertices already written
        // is added to them. It must be read before the group's vertices are appended: after a
        // first group of 4 vertices, the face 0, 1, 2 of the second group becomes 4, 5, 6.
        const int base = int(out.sommets.size() / 3);
        for (const auto& s : g.sommets) out.sommets.insert(out.sommets.end(), s.begin(), s.end());
        for (const ZBFace& f : g.faces) {
            std::vector<int> facette;
            for (int j = 0; j < f.n; ++j) facette.push_back(base + f.sommets[j]);
            out.facettes.push_back(std::move(facette));
        }
    }
}

void RafraichitEcrans(NoyauAncien& k, int (*boites)[4], int* zone, const int* nouvelle)
{
    // Outside batch runs the changed tiles in each active screen's last box (every tile
    // without boxes) are shown and lose their display mark (the film drawer clears its own);
    // the display that receives the areas and tiles is an empty hook here. Batch runs keep
    // the marks.
    if (!k.modeBatch)
        for (int i = 0; i < ZB_NB_ECRANS; ++i) {
            ZBGrilleTuiles* g = Ecran(k, i);
            if (!g->actif || !g->tuiles) continue;
            // The upper bounds are exclusive tile indices, so this default covers the whole grid.
            int b[4] = {0, 0, g->tuilesX, g->tuilesY};
            if (boites) std::memcpy(b, boites[i], sizeof b);
            // Clamping to the grid keeps a box that reaches past its edges from indexing outside
            // the tile array.
            for (int ty = std::max(b[1], 0); ty < std::min(b[3], g->tuilesY); ++ty)
                for (int tx = std::max(b[0], 0); tx < std::min(b[2], g->tuilesX); ++tx)
                    g->tuiles[ty * g->tuilesX + tx].modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
        }
    // The boxes are emptied in batch runs too, and only after the loop above has read them; the
    // next move then starts from nothing.
    for (int i = 0; i < ZB_NB_ECRANS; ++i)
        if (boites) BoiteVide(Ecran(k, i), boites[i]);
    // The caller's zone is written in either case, with four zeros when there is no new rectangle,
    // so it may not be null.
    if (nouvelle)
        std::memcpy(zone, nouvelle, 4 * sizeof(int));
    else
        std::fill(zone, zone + 4, 0);
}

// Returns 0 when the screen is on and 1 when it could not be given tiles; in that case both active
// flags are cleared, except for an index out of range, where nothing is touched.
int ActiveEcran(NoyauAncien& k, int i, int* boite, int redessine)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    if (!g->tuiles) {
        // A grid without tiles is built again from the last request kept in its record. The return
        // value is not read: the presence of tiles afterwards decides.
        CommandeEcran(k, i, k.ecrans[i].requete);
        if (!g->tuiles) {
            g->actif = 0;
            k.ecrans[i].actif = 0;
            return 1;
        }
    }
    g->actif = 1;
    k.ecrans[i].actif = 1;
    // The display marks are dropped over the whole grid and the box is emptied with them, so the
    // screen starts with no change pending.
    for (int t = 0; t < g->tuilesX * g->tuilesY; ++t) g->tuiles[t].modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
    if (boite) BoiteVide(g, boite);
    if (redessine && k.modeBatch) DessineEcransVue(k);
    return 0;
}

// Brings a screen to the state its slot asks for. Slot states 2 and 3 follow marche, state 4
// follows marcheBride and stays off while the clamp option is off. Another state changes nothing
// and returns itself minus 4, so state 1 gives -3. Otherwise the caller's code comes back, whether
// or not a switch took place.
int BasculeEcran(NoyauAncien& k, int i, int marche, int marcheBride, int (*boites)[4], int code)
{
    if (!Valide(i)) return 0;
    const int etat = EtatSlot(k, i);
    int voulu;
    if (etat == 2 || etat == 3)
        voulu = marche;
    else if (etat == 4)
        voulu = k.optionBrides ? marcheBride : 0;
    else
        return etat - 4;
    ZBGrilleTuiles* g = Ecran(k, i);
    if (voulu) {
        // A screen that is already on is left alone, since ActiveEcran would clear its display
        // marks and its box.
        if (k.ecrans[i].actif) return code;
        ActiveEcran(k, i, boites ? boites[i] : nullptr, 0);
        return code;
    }
    if (!k.ecrans[i].actif) return code;
    k.ecrans[i].actif = 0;
    g->actif = 0;
    // Screen 0 is the main one: switching it off also resets the grids of the others, while
    // switching off another screen leaves the rest as they are.
    if (i == 0)
        for (int j = 1; j < ZB_NB_ECRANS; ++j) ZBReinitTuiles(k.zb, Ecran(k, j));
    return code;
}

int CommandeEcran(NoyauAncien& k, int i, const RequeteEcran& r)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    // The request is stored before it is carried out, and stays stored if it fails, because
    // ActiveEcran repeats it when it finds a grid without tiles.
    k.ecrans[i].requete = r;
    if (r.genre == 0) {
        ZBReinitTuiles(k.zb, g);
        k.ecrans[i].charge = 0;
        return 0;
    }
    // Kind 1 loads with the screen index as its value; a kind other than 0 or 1 ends in the
    // framing.
    if (r.genre == 1) return ChargeMatiere(k, i, i);
    return CadreEcran(k, i, r);
}

int ChargeMatiere(NoyauAncien& k, int i, int valeur)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    AfficheMsg(k, 2, TXT_CHARGE_MATIERE);
    // The path depends on the grid's name, so it is worked out before the reset. A grid without a
    // name uses the default picture name.
    const std::string chemin = CheminMatiere(k, g->nom.empty() ? k.nomImageDefaut : g->nom);
    // The name is carried across the reset by hand. The reset comes before the load, so a failed
    // load returns 1 with the former content already given up.
    const std::string nom = g->nom;
    ZBReinitTuiles(k.zb, g);
    g->nom = nom;
    if (ZBChargeTuiles(k.zb, g, chemin.c_str(), nullptr, nullptr) != 0) return 1;
    k.ecrans[i].charge = 1;
    k.ecrans[i].valeur = valeur;
    k.ecrans[i].actif = 1;
    g->actif = 1;
    k.etatTrajet.courant = {0, 0};
    // A positive tolerance found in the loaded grid becomes the one OutilsDansEcrans prepares its
    // tools with; zero or less keeps the current one.
    k.zb.ZBToleranceOutil = g->tolerance > 0.0f ? g->tolerance : k.zb.ZBToleranceOutil;
    return 0;
}

int CadreEcran(NoyauAncien& k, int i, const RequeteEcran& r)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    const ZBMaillage* m = nullptr;
    int genre = 200;
    // The screen index doubles as the slot index. A clamp with elements wins over an object in the
    // same slot, and the bound is tested first because the clamp table has its own size.
    if (i < NB_SLOTS_BRIDES && !k.slots.brides[i].elements.empty()) {
        m = BrideAffiche(k, i, nullptr, nullptr, nullptr);
        genre = 230;
    } else if (k.slots.objets[i].genre != 0) {
        m = &k.slots.objets[i].maillage;
    }
    if (!m || m->patches.empty()) {
        AfficheMsg(k, 3, TXT_RIEN_A_CADRER);
        return 1;
    }
    AfficheMsg(k, 2, genre == 230 ? TXT_CADRAGE_BRIDE : TXT_CADRAGE_ECRAN);
    ZBFacettes f;
    FacettesDeMaillage(*m, f);
    // The divisor lowers the scale of the grid against that of the view: a view scale of 8 with
    // divisor 2 gives 4. A divisor of 0 or less counts as 1, which avoids a division by zero.
    float echelle = k.vue.echelle / float(std::max(r.diviseur, 1));
    // The name is saved before the grid is built and put back after it, as in ChargeMatiere.
    const std::string nom = g->nom;
    ZBReglagesGrille reglages;
    if (ZBConstruitGrilleFacettes(k.zb, g, &reglages, k.vue.matrice, echelle, f, COULEUR_MATIERE, i, genre) != 0) {
        AfficheMsg(k, 3, TXT_AUCUN_ECRAN_REFERENCE);
        return 1;
    }
    g->nom = nom;
    // The reference cell and the recorded origin are both the middle cell, rounded down: 101 cells
    // give 50.
    g->reglages.celluleReference[0] = g->nx / 2;
    g->reglages.celluleReference[1] = g->ny / 2;
    k.ecrans[i].charge = 1;
    k.ecrans[i].actif = 1;
    g->actif = 1;
    k.ecrans[i].origine[0] = g->nx / 2;
    k.ecrans[i].origine[1] = g->ny / 2;
    return 0;
}

int NommeImage(NoyauAncien& k, int i, const char* extension)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    const std::string filtre = std::string("*") + (extension ? extension : "");
    FermeListeChoix(k);
    AfficheMsg(k, 2, TXT_NOM_FILM);
    std::string dossier, choisi;
    DossierImages(k, dossier);
    // A non-zero answer from the chooser leaves here before a name has been changed.
    if (ChoisitFichier(k, TexteMsgMenu(k, MNU_FICHIER_MATIERE), 1, dossier.c_str(),
                       (g->nom.empty() ? k.nomImageDefaut : g->nom).c_str(), choisi, filtre.c_str()) != 0)
        return 1;
    Extension(choisi, extension, 0);
    std::string relatif;
    NomRelatif(k, relatif, choisi.c_str());
    g->nom = relatif;
    // The two picture names of the run come from the default name, not from the file just chosen;
    // the choice goes into the grid's name only.
    k.nomAlternatif = k.nomImageDefaut + ".alt";
    k.nomImage = k.nomImageDefaut + ".pic";
    Extension(g->nom, extension, 1);
    return 0;
}

// Saves the material, the picture or both, the material first, so a refusal or failure there also
// stops the picture. Returns 0 when done, 1 on a failure and -1 when the question about an
// existing picture is abandoned; a non-zero answer of ConfirmeEcrasement is passed on as it is.
int SauveImage(NoyauAncien& k, int i, int avecMatiere, int avecImage)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return 1;
    if (avecMatiere) {
        std::string chemin = CheminMatiere(k, g->nom.empty() ? k.nomImageDefaut : g->nom);
        char tampon[1024];
        // The confirmation works on a writable buffer and the save then uses that buffer, not
        // chemin, so the text it holds on return names the file written.
        std::snprintf(tampon, sizeof tampon, "%s", chemin.c_str());
        if (int r = ConfirmeEcrasement(k, tampon, sizeof tampon); r != 0) return r;
        if (ZBSauveTuiles(k.zb, g, tampon) != 0) return 1;
    }
    if (avecImage) {
        std::string travail, cible;
        DossierImages(k, travail);
        travail += k.nomImageDefaut + ".pic";
        if (k.nomImage.empty()) k.nomImage = k.nomImageDefaut + ".pic";
        CheminImage(k, cible, k.nomImage.c_str());
        // The answer stays 0, meaning a plain copy, when the target does not exist or when a batch
        // or silent run must not ask. An answer of 1 appends to the existing file, and a negative
        // one gives up before anything is written.
        int reponse = 0;
        const bool existe = (WinAccess(cible.c_str(), 0) == 0);
        if (existe && !k.modeBatch && !k.silencieux) {
            reponse = PoseQuestion(k, cible.c_str());
            if (reponse < 0) return -1;
        }
        // Both helpers report success with a non-zero value, the opposite of the 0 that this
        // function returns.
        const int ok = reponse == 1 ? AjouteFichier(k, travail.c_str(), cible.c_str())
                                    : CopieFichierBinaire(k, travail.c_str(), cible.c_str());
        if (!ok) {
            AfficheMsg(k, 3, TXT_IMAGE_NON_ECRITE);
            return 1;
        }
        std::string alt = cible;
        Extension(alt, ".pic", 0);
        alt += ".alt";
        std::string travailAlt;
        DossierImages(k, travailAlt);
        travailAlt += k.nomImageDefaut + ".alt";
        // The companion file is optional, so its absence is no error. It follows the same answer
        // as the picture, which keeps the two files appended or replaced together.
        if (WinAccess(travailAlt.c_str(), 0) == 0) {
            const int a = reponse == 1 ? AjouteFichier(k, travailAlt.c_str(), alt.c_str())
                                       : CopieFichierBinaire(k, travailAlt.c_str(), alt.c_str());
            if (!a) {
                AfficheMsg(k, 3, TXT_IMAGE_ILLISIBLE);
                return 1;
            }
        }
        k.nomAlternatif = k.nomImageDefaut + ".alt";
    }
    return 0;
}

void CouleursParDefaut(NoyauAncien& k) { ConstruitPalette(k, 0); }

void TailleFenetre(NoyauAncien& k)
{
    k.largeurFenetre = LargeurRaster(k);
    k.hauteurFenetre = HauteurRaster(k);
}

void ModeProfondeur(NoyauAncien& k, int i)
{
    ZBGrilleTuiles* g = Ecran(k, i);
    if (!g) return;
    // Grids of kind 230 are the ones CadreEcran builds from a clamp: they take mode 4 while clamps
    // are shown and 0 otherwise. Other kinds take the object mode.
    k.modeProfondeur = g->genre == 230 ? (k.optionBrides ? 4 : 0) : k.modeProfondeurObjet;
}

// Finds a name in the material table or adds it, and returns its index; a null name is the empty
// one. An entry stored with identifier 0 takes the first non-zero identifier given later, and a
// non-zero identifier is not replaced.
int NomMatiere(NoyauAncien& k, int id, const char* nom)
{
    const std::string n = nom ? nom : "";
    for (size_t i = 0; i < k.matieres.size(); ++i)
        if (k.matieres[i].first == n) {
            if (k.matieres[i].second == 0 && id != 0) k.matieres[i].second = id;
            return int(i);
        }
    // The table stops at 20 entries. A 21st name is not stored: it raises a message and shares
    // index 19 with the last entry.
    if (k.matieres.size() >= 20) {
        AfficheMsg(k, 3, TXT_ECRANS_NON_PREPARES);
        return 19;
    }
    k.matieres.emplace_back(n, id);
    return int(k.matieres.size()) - 1;
}

// The far corners lie at x + l and y + h, not one less: x 10 with l 5 reaches 15.
void ContourRectangle(NoyauAncien& k, int x, int y, int l, int h)
{
    const int c = k.couleurContour;
    EcritSegment(k, x, y, x + l, y, c);
    EcritSegment(k, x + l, y, x + l, y + h, c);
    EcritSegment(k, x + l, y + h, x, y + h, c);
    EcritSegment(k, x, y + h, x, y, c);
}

int OutilAffiche(NoyauAncien&, int valeur) { return valeur; }

int DessineEcransVue(NoyauAncien& k)
{
    CRasView* v = VueCourante(k);
    if (!v || !v->GetImage()) return 0;
    // The engine draws straight into the view's own picture, so size and pointer are set again at
    // each call to match the current view. They stay set in k.zb afterwards.
    k.zb.ZBLargeurEcran = v->GetLargeur();
    k.zb.ZBHauteurEcran = v->GetHauteur();
    k.zb.ZBImageEcran = v->GetImage();
    ZBParametreVue& p = k.zb.ZBParametresVues[0];
    // A divisor of 0 marks view parameters that were not filled in yet; they get a full set of
    // defaults before the screens are computed.
    if (p.diviseur == 0) p = ZBParametreVue{1, 0, 0, 1, 1, 1};
    ZBCalculeEcrans(k.zb);
    return ZBDessineEcrans(k.zb) ? 1 : 0;
}

int OutilsDansEcrans(NoyauAncien& k, const SectionOutil& s, const float* debut, const float* fin, unsigned identifiant,
                     ZBPlageModifiee* plages)
{
    if (s.items.empty()) return 0;
    ZBOutilBalaye outil;
    ZBInitOutilBalaye(&outil);
    // The tool is prepared only once its profile has been accepted. It is released on this early
    // way out as well as at the end, so a new return between the two must release it too.
    if (!ZBFixeProfil(&outil, s.items.data(), int(s.items.size())) ||
        !ZBPrepareOutilBalaye(k.zb, COULEUR_OUTIL, k.zb.ZBToleranceOutil, &outil, 1)) {
        ZBLibereOutilBalaye(&outil);
        return 0;
    }
    int touches = 0;
    for (int i = 0; i < ZB_NB_ECRANS; ++i) {
        ZBGrilleTuiles* g = Ecran(k, i);
        if (!g->actif || !g->tuiles) continue;
        // The engine call takes the end position before the start, the reverse of this function's
        // own parameters.
        if (!ZBBalaieOutil(&outil, g, fin, debut)) continue;
        // Without plages the changed range goes into this local one and is dropped.
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        ZBCoupeGrille(k.zb, g, identifiant, &outil, plages ? &plages[i] : &plage);
        ++touches;
    }
    ZBLibereOutilBalaye(&outil);
    return touches;
}

namespace {

// The corners are inclusive, so 5, 5, 5, 5 is one pixel and 1, 1, 0, 0 is empty. Null counts as
// empty, which lets callers use the pointer once this has returned false.
bool RectangleVide(const int* r) { return !r || r[0] > r[2] || r[1] > r[3]; }

// The tools swept into the screens, the tile boxes widened; the screens touched.
int OutilsDuMouvement(NoyauAncien& k, const SectionOutil* outils, int nombre, const float* debut, const float* fin,
                      unsigned identifiant, int (*boites)[4])
{
    ZBPlageModifiee plages[ZB_NB_ECRANS];
    for (int i = 0; i < ZB_NB_ECRANS; ++i) {
        // Starting from the caller's boxes lets the ranges grow over all the tools and over
        // earlier moves not yet refreshed.
        if (boites)
            plages[i] = ZBPlageModifiee{boites[i][0], boites[i][1], boites[i][2], boites[i][3]};
        else
            ZBPlageVide(Ecran(k, i), &plages[i]);
    }
    int touches = 0;
    // The count is summed over the tools: two tools that each touch three screens give 6.
    for (int t = 0; outils && t < nombre; ++t)
        touches += OutilsDansEcrans(k, outils[t], debut, fin, identifiant, plages);
    if (boites)
        for (int i = 0; i < ZB_NB_ECRANS; ++i)
            boites[i][0] = plages[i].x0, boites[i][1] = plages[i].y0, boites[i][2] = plages[i].x1,
            boites[i][3] = plages[i].y1;
    return touches;
}

// The move's segment drawn into the view's picture; its pixel box (empty for a single point).
void SegmentDuMouvement(NoyauAncien& k, const float* debut, const float* fin, int* boite)
{
    DessineSegmentVue(k, debut, fin);
    EnvoieSegments(k, 1);
    int a[2], b[2];
    ProjettePointVue(k, k.vue, debut, a);
    ProjettePointVue(k, k.vue, fin, b);
    if (a[0] == b[0] && a[1] == b[1]) {
        // The inverted box is the empty form that RectangleVide recognises.
        boite[0] = boite[1] = 1, boite[2] = boite[3] = 0;
        return;
    }
    // Clamping to the picture also empties a box that lies wholly outside: x from -20 to -5 gives
    // a minimum of 0 and a maximum of -5.
    boite[0] = std::max(std::min(a[0], b[0]), 0), boite[1] = std::max(std::min(a[1], b[1]), 0);
    boite[2] = std::min(std::max(a[0], b[0]), LargeurRaster(k) - 1);
    boite[3] = std::min(std::max(a[1], b[1]), HauteurRaster(k) - 1);
}

} // namespace

int DessineMouvement(NoyauAncien& k, const SectionOutil* outils, int nombre, const float* debut, const float* fin, int,
                     int (*boites)[4], int* zone, int* nouvelle, int premier, int second)
{
    ZBImage* image = ImageCourante(k);
    if (!image) return 0;
    // A negative tag becomes 0 before the conversion, which would otherwise turn it into a huge
    // unsigned identifier.
    const int touches = OutilsDuMouvement(k, outils, nombre, debut, fin, unsigned(std::max(premier, 0)), boites);
    // Kept now because nouvelle is overwritten below, while later steps still depend on what the
    // caller passed.
    const bool vide = RectangleVide(nouvelle);
    if (!vide && k.zb.ZBFichierImage) {
        const int x0 = std::max(nouvelle[0], 0), y0 = std::max(nouvelle[1], 0);
        const int x1 = std::min(nouvelle[2], LargeurRaster(k) - 1), y1 = std::min(nouvelle[3], HauteurRaster(k) - 1);
        // The frame is written before the segment of this move is drawn, so it does not contain
        // it; the segment's box goes back through nouvelle for a later call. Corners are
        // inclusive, hence the + 1: x from 10 to 19 is 10 pixels wide.
        if (x0 <= x1 && y0 <= y1)
            ZBEcritImageCompressee(k.zb, second, premier, x0, y0, x1 - x0 + 1, y1 - y0 + 1, image);
    }
    if (k.modeTrajectoire) {
        int boite[4];
        SegmentDuMouvement(k, debut, fin, boite);
        if (!vide) std::memcpy(nouvelle, boite, sizeof boite);
        RafraichitEcrans(k, boites, zone, vide ? nullptr : nouvelle);
        return touches;
    }
    if (!vide) nouvelle[0] = nouvelle[1] = 1, nouvelle[2] = nouvelle[3] = 0;
    RafraichitEcrans(k, boites, zone, nullptr);
    return touches;
}

int DessineMouvementSimple(NoyauAncien& k, const SectionOutil* outils, int nombre, const float* debut, const float* fin,
                           int objet, int (*boites)[4], int* zone, int* nouvelle)
{
    if (!ImageCourante(k)) return 0;
    // These sweeps carry identifier 0, as this variant has no tag to give them.
    const int touches = OutilsDuMouvement(k, outils, nombre, debut, fin, 0, boites);
    if (k.modeTrajectoire && objet >= 0) {
        int boite[4];
        SegmentDuMouvement(k, debut, fin, boite);
    }
    RafraichitEcrans(k, boites, zone, RectangleVide(nouvelle) ? nullptr : nouvelle);
    return touches;
}

int ChangeCouleur(NoyauAncien& k, const int* requete)
{
    const int c = requete[0];
    if (c < 0 || c >= NB_COULEURS_VUE) return 1;
    ConstruitPalette(k, 0);
    char nom[8];
    // Clamping holds each component to two hexadecimal digits, so the text fills the 8 characters
    // exactly with its end mark: 255, 128, 0 gives #ff8000.
    std::snprintf(nom, sizeof nom, "#%02x%02x%02x", std::clamp(requete[1], 0, 255), std::clamp(requete[2], 0, 255),
                  std::clamp(requete[3], 0, 255));
    k.zb.ZBCouleursNommees[size_t(c)].nom = nom;
    // The palette is built again because the named colour is only a text until then; the view
    // receives it last.
    ConstruitPalette(k, 0);
    MetPaletteVue(k);
    return 0;
}

void PoseMachine(NoyauAncien& k)
{
    float v[NB_REGISTRES_CHAINE];
    // The offsets go into a local copy, so the recorded axes stay free of them: 12.5 with an
    // offset of 0.5 is posed at 13.
    for (int i = 0; i < NB_REGISTRES_CHAINE; ++i)
        v[i] = k.etat.axes[i] + (k.machine.decalagesActifs ? k.machine.decalages1[i] : 0.0f);
    PlacementMachine pose;
    PlaceMachine(k, k.etat.numerosOutils, k.machine.stationCourante, v, &pose);
    PoseMachineInterface(k, v, pose);
}

int CoupleDansEcrans(NoyauAncien& k, const Couple* a, const Couple* b, int modele, int objet, int premier, int,
                     int couleur, int (*boites)[4])
{
    if (modele < 0 || modele >= NB_SLOTS_OBJETS) return 0;
    ZBMaillage m;
    m.patches = k.slots.geometries[modele].patches;
    ZBFacettes f;
    FacettesDeMaillage(m, f);
    if (f.facettes.empty()) return 0;
    // A point of the model: into its couple a (the inverse of an orthonormal frame), then
    // placed by couple b in the object slot.
    const Couple identite;
    const float* A = (a ? a : &identite)->repere;
    const float* B = (b ? b : &identite)->repere;
    for (size_t i = 0; i + 2 < f.sommets.size(); i += 3) {
        float d[3], q[3];
        for (int r = 0; r < 3; ++r) d[r] = f.sommets[i + size_t(r)] - A[4 * r + 3];
        // The columns of A are used here, which multiplies by the transpose and so inverts the
        // rotation; this holds only for an orthonormal frame. With no rotation and an origin at
        // 10, 0, 0, the point 12, 0, 0 becomes 2, 0, 0.
        for (int c = 0; c < 3; ++c) q[c] = A[c] * d[0] + A[4 + c] * d[1] + A[8 + c] * d[2];
        CouplePointMachine(k, objet, B, q, &f.sommets[i]);
    }
    int touches = 0;
    for (int e = 0; e < ZB_NB_ECRANS; ++e) {
        ZBGrilleTuiles* g = Ecran(k, e);
        if (!g || !g->actif || !g->tuiles) continue;
        std::vector<float> p(f.sommets.size());
        float mn[2] = {1e30f, 1e30f}, mx[2] = {-1e30f, -1e30f};
        for (size_t i = 0; i + 2 < f.sommets.size(); i += 3) {
            ZBProjettePoint(g, nullptr, nullptr, &f.sommets[i], &p[i]);
            for (int c = 0; c < 2; ++c)
                mn[c] = std::min(mn[c], p[i + size_t(c)]), mx[c] = std::max(mx[c], p[i + size_t(c)]);
        }
        // A model whose projected box misses the grid is skipped before any filling and is not
        // counted.
        if (mx[0] < 0.0f || mx[1] < 0.0f || mn[0] >= float(g->nx) || mn[1] >= float(g->ny)) continue;
        ZBEntree entree{};
        entree.identifiant = premier;
        entree.couleur = uint8_t(couleur);
        for (const std::vector<int>& facette : f.facettes)
            for (size_t i = 1; i + 1 < facette.size(); ++i) {
                const float* t[3] = {&p[3 * size_t(facette[0])], &p[3 * size_t(facette[i])],
                                     &p[3 * size_t(facette[i + 1])]};
                ZBRemplitFacette(k.zb, g, entree, 3, t, 1);
            }
        ZBResumeGrille(g);
        if (boites) {
            int* r = boites[e];
            r[0] = std::min(r[0], std::max(0, int(mn[0]))), r[1] = std::min(r[1], std::max(0, int(mn[1])));
            r[2] = std::max(r[2], std::min(g->nx - 1, int(mx[0]))),
            r[3] = std::max(r[3], std::min(g->ny - 1, int(mx[1])));
        }
        ++touches;
    }
    return touches;
}

void RafraichitMachine(NoyauAncien& k, int, int, const float* positions, int valeur, int avecDessin)
{
    k.simulation.valeurMachine = valeur;
    auto enregistre = [&] {
        if (!positions) return;
        // The current axes must move to the history before they are overwritten. Both copies take
        // the size of k.etat.axes, so positions must hold that many values.
        std::memcpy(k.etat.axesPrecedents, k.etat.axes, sizeof k.etat.axes);
        std::memcpy(k.etat.axes, positions, sizeof k.etat.axes);
    };
    // The early returns all come before Debut, so that each Debut is matched by the Fin at the
    // end.
    if (k.modeBatch || !avecDessin) return enregistre();
    if (MachineCourante(k).genre == 7 && k.etat.entreeOutil < 0) return;
    if (!k.affichage) return enregistre();
    Debut(k, 1);
    TailleFenetre(k);
    // Recorded before the pose, since PoseMachine reads the axes from k.etat.
    enregistre();
    PoseMachine(k);
    MarquePosition(k, k.etat.pointOutil);
    EnvoieSegments(k, 1);
    Fin(k);
}

void RepereOutil(NoyauAncien& k, int outil, const float* direction)
{
    RepereDessinOutil& r = k.simulation.repereOutil;
    // The old direction is saved first; the side vector comes from the turn between the two.
    std::memcpy(r.precedente, r.direction, sizeof r.precedente);
    std::memcpy(r.direction, direction, sizeof r.direction);
    // The side turns with the tool; kinds of 4 or more take it the other way round.
    const bool inverse = outil >= 0 && outil < k.outils.nombre && k.outils.outils[size_t(outil)].genre >= 4;
    float c[3];
    if (inverse)
        Vect3Vectoriel(r.direction, r.precedente, c);
    else
        Vect3Vectoriel(r.precedente, r.direction, c);
    // Parallel directions keep the side they had.
    if (Vect3Norme(c) >= 0.001f) {
        Vect3Normalise(c);
        std::memcpy(r.cote, c, sizeof c);
    }
    float second[3];
    Vect3Vectoriel(r.direction, r.cote, second);
    for (int i = 0; i < 3; ++i) r.dessin[i] = r.cote[i], r.dessin[3 + i] = second[i], r.dessin[6 + i] = r.direction[i];
    OutilRepere(k, outil, k.etat.axes + 3, r.outil);
}

void DessineOrigines(NoyauAncien& k)
{
    for (int i = 0; i < 250; ++i)
        if (k.decodeur.origineUtilisee[i]) DessineOrigine(k, i);
    EnvoieSegments(k, 1);
}

int CadreMatiere(NoyauAncien& k, int i)
{
    if (!ImageCourante(k) || i < 0 || i >= NB_SLOTS_OBJETS) return 1;
    const float* vue = k.vue.matrice;
    // Held as x minimum, x maximum, y minimum, y maximum, and started inverted so that the test
    // after the loops can tell that nothing contributed. The clamp boxes come in another order,
    // with both minimums first.
    float l[4] = {1e30f, -1e30f, 1e30f, -1e30f};
    // The stock is slot i's object; the loop takes it with the others.
    for (int s = 0; s < NB_SLOTS_OBJETS; ++s) {
        ModeleEncombrement(k, s, vue, l, nullptr);
        ObjetEncombrement(k, s, vue, l);
    }
    // The translation is left at zero because the view's offset is added later, in pixels.
    const float repere[12] = {vue[0], vue[1], vue[2], vue[3], vue[4], vue[5], vue[6], vue[7], vue[8], 0, 0, 0};
    for (int s = 0; s < NB_SLOTS_BRIDES; ++s) {
        float b[4];
        if (BrideEncombrement(k, s, repere, b) != 0) continue;
        l[0] = std::min(l[0], b[0]), l[1] = std::max(l[1], b[2]);
        l[2] = std::min(l[2], b[1]), l[3] = std::max(l[3], b[3]);
    }
    if (l[0] > l[1] || l[2] > l[3]) return 1;
    // The box in window pixels (y downwards).
    const float L = float(LargeurRaster(k)), H = float(HauteurRaster(k)), e = k.vue.echelle;
    const float x0 = e * l[0] + k.vue.decalageX + float(LargeurRaster(k) / 2);
    const float x1 = e * l[1] + k.vue.decalageX + float(LargeurRaster(k) / 2);
    // Window y runs downwards, so the largest view y gives the top edge. This is also why the
    // vertical shift is subtracted from the offset at the end.
    const float y0 = float(HauteurRaster(k) / 2) - (e * l[3] + k.vue.decalageY);
    const float y1 = float(HauteurRaster(k) / 2) - (e * l[2] + k.vue.decalageY);
    constexpr float MARGE = 80.0f;
    // The shift that brings [a, b] within the margins of [0, n]: none when it lies inside or
    // cannot fit.
    auto decalage = [](float a, float b, float n) {
        // With n 800 the usable width is 640. A box from 20 to 300 moves by 60 to start at 80, and
        // one from 500 to 760 moves by -40 to end at 720.
        if (b - a > n - 2 * MARGE) return 0.0f;
        if (a < MARGE) return MARGE - a;
        if (b > n - MARGE) return n - MARGE - b;
        return 0.0f;
    };
    k.vue.decalageX += decalage(x0, x1, L);
    k.vue.decalageY -= decalage(y0, y1, H);
    return 0;
}
