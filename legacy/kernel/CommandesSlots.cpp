/*
 * Runs the menus for the kernel's object slots: choosing the current slot, loading, editing,
 * placing and reporting the clamp or model in it, and measuring its extent in a view. Most
 * commands act on k.slots.slotCourant, so the slot is chosen first and SlotEtat decides what may
 * go into it. Some lists stay open, with their handle in k.listeChoix.poignee and their clicks
 * sent to a callback; others return the picked row at once. Couples, layer flags and the last form
 * values persist in k.slotsCommandes. CoupleRepere turns a couple's values into a 3x4 frame, which
 * the point and direction conversions apply before the slot's own placement.
 */
#include "legacy/kernel/CommandesSlots.h"
#include "legacy/kernel/EcransNoyau.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "legacy/decoder/ModesSelection.h"
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/DeplacementsManuels.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/VuesNoyau.h"
#include "platform/win32/WinFile.h"

namespace {

// Keeps the low 16 bits of the item's code. A null item gives 0, which matches no case of the
// menus below, so they need no null test of their own.
int Code(const ItemCommande* e) { return e ? (e->code & 0xFFFF) : 0; }

// A list of the kernel's choice list: texts of 80 bytes, the chosen one marked.
EntreeChoix* Liste(NoyauAncien& k, const std::vector<std::string>& textes, int marque)
{
    // Marks start at zero and one is set only if marque is a valid row, so -1 gives a list with
    // nothing marked.
    std::vector<int> marques(textes.size(), 0);
    if (marque >= 0 && size_t(marque) < marques.size()) marques[size_t(marque)] = 1;
    return RemplitListeChoix(k, textes, marques);
}

std::string Format(const char* f, const char* a, int n, const char* b = "", const char* c = "")
{
    // Longer text is cut at 799 characters. The arguments come in the order text, number, text,
    // text; a format may use fewer, since surplus trailing arguments are ignored.
    char t[800];
    std::snprintf(t, sizeof t, f, a, n, b, c);
    return t;
}

// Returned as stored, with no range test; a caller that indexes an array with it tests it first.
int Slot(NoyauAncien& k) { return k.slots.slotCourant; }

// Clears the mark of a menu item once its command is done. A null item is accepted.
void EnleveMarque(NoyauAncien& k, ItemCommande* e)
{
    if (e) CommandeEtat(k, 0, e);
}

// Writes the scratch report file ovn4: 0 written, 1 on failure (with the messages).
template <typename F>
int Rapport(NoyauAncien& k, F ecrit)
{
    std::string chemin;
    CheminTemporaire(k, chemin, "ovn4");
    FILE* f = WinFopen(chemin.c_str(), "w");
    if (!f) {
        AfficheMsg(k, 3, TXT_ECRITURE_IMPOSSIBLE);
        return 1;
    }
    ecrit(f);
    // Written text may still be buffered, so a full disk can show up only when the file is closed;
    // that counts as a failed report too.
    if (std::fclose(f) != 0) {
        AfficheMsg(k, 3, TXT_FERMETURE_IMPOSSIBLE);
        return 1;
    }
    return 0;
}

// The result may point to a menu text, to tampon or to nom itself, so it is valid only as long as
// those are; copy it to keep it. Any name that isn't recognised comes back unchanged.
const char* NomCouple(NoyauAncien& k, const char* nom, char* tampon, size_t taille)
{
    if (std::strcmp(nom, "ORVANIX cpl") == 0) return TexteMsgMenu(k, MNU_COUPLE_ORVANIX);
    if (std::strcmp(nom, "defaut") == 0) return TexteMsgMenu(k, MNU_AUTOMATIQUE);
    if (std::strlen(nom) == 1 && nom[0] >= '1' && nom[0] <= '6') {
        const int i = nom[0] - '1';
        // Names 1 to 4 get two spaces before their text, 5 and 6 only one. Name "3" gives i = 2,
        // so the text is the one at MNU_COUPLE_1 + 2.
        std::snprintf(tampon, taille, i < 4 ? "%s  %s" : "%s %s", nom, TexteMsgMenu(k, MNU_COUPLE_1 + i));
        return tampon;
    }
    return nom;
}

} // namespace

// Sums up a slot in one number: 0 empty, 1 model, 2 object, 3 model and object, 4 clamp. The clamp
// is tested first, so a slot with clamp elements reports 4 whatever else it holds. A number out of
// range also gives 0, the same as an empty slot.
int SlotEtat(NoyauAncien& k, int s)
{
    if (s < 0 || s >= NB_SLOTS_OBJETS) return 0;
    if (s < 8 && !k.slots.brides[s].elements.empty()) return 4;
    const bool modele = !k.slots.modeles[s].nom.empty();
    const bool objet = k.slots.objets[s].genre != 0;
    if (modele && objet) return 3;
    if (modele) return 1;
    if (objet) return 2;
    return 0;
}

// Opens the list of slots and returns while it is still open; SlotChoixRetour handles the clicks.
// If a list is already open, only the item's mark is cleared. The item is stored because the
// callback needs its code to turn a row back into a slot.
int SlotChoix(NoyauAncien& k, ItemCommande* e)
{
    if (k.listeChoix.poignee >= 0) {
        EnleveMarque(k, e);
        return 0;
    }
    k.listeChoix.item = e;
    // From the clamp menu (9473) slot 0 is left out, so row 0 is slot 1; from elsewhere row and
    // slot are equal. SlotChoixRetour uses the same offset, and the two must change together.
    const int premier = Code(e) == 9473 ? 1 : 0;
    std::vector<std::string> lignes;
    for (int s = premier; s <= 7; ++s) {
        switch (SlotEtat(k, s)) {
        case 1:
            lignes.push_back(
                Format("%s %d :%s", TexteMsgMenu(k, MNU_ENSEMBLE), s + 1, TexteMsgMenu(k, MNU_ENSEMBLE_MODELE)));
            break;
        case 2: lignes.push_back(TexteMsgMenu(k, MNU_ENSEMBLE_OBJET)); break;
        case 3:
            lignes.push_back(Format("%s %d :%s +%s", TexteMsgMenu(k, MNU_ENSEMBLE), s + 1,
                                    TexteMsgMenu(k, MNU_ENSEMBLE_MODELE), TexteMsgMenu(k, MNU_ENSEMBLE_OBJET)));
            break;
        case 4: lignes.push_back(TexteMsgMenu(k, MNU_BRIDE)); break;
        default: lignes.push_back(TexteMsgMenu(k, MNU_ENSEMBLE_VIDE)); break;
        }
    }
    // The row of the current slot is its number minus the first one listed. With slot 0 current in
    // the clamp menu this is -1, and no row is marked.
    EntreeChoix* items = Liste(k, lignes, Slot(k) - premier);
    if (!items) return 1;
    AfficheMsg(k, 2, TXT_CHOIX_ENSEMBLE);
    EnregistreRappel(k, SlotChoixRetour);
    k.listeChoix.poignee =
        AfficheListeSelection(k, TexteMsgMenu(k, MNU_TITRE_ENSEMBLES), int(lignes.size()), items, nullptr);
    return 0;
}

// Callback of the slot list. Events 3 and 4 close it, event 2 takes the clicked row, and others
// are ignored. A click leaves the list open, whether or not the slot changes.
int SlotChoixRetour(NoyauAncien& k, int, int ligne, int evenement)
{
    if (evenement == 3 || evenement == 4) {
        FermeListeChoix(k);
        return 1;
    }
    if (evenement != 2) return 1;
    const int code = Code(k.listeChoix.item);
    const int s = code == 9473 ? ligne + 1 : ligne;
    const int etat = SlotEtat(k, s);
    // The change is accepted for an empty slot, for a choice made from the model menu (8961), or
    // for a clamp slot chosen from the clamp menu. Example: row 2 from 9473 means slot 3; if that
    // slot holds a model its state is 1, and the choice is refused.
    if (etat == 0 || code == 8961 || (etat == 4 && code == 9473)) {
        k.slots.slotCourant = s;
        // The marks of items 9736, 9737 and 9738 follow what the new slot holds: a model, an
        // object, a clamp.
        CommandeEtat(k, !k.slots.modeles[s].nom.empty(), CommandeCherche(k, 9736));
        CommandeEtat(k, k.slots.objets[s].genre != 0, CommandeCherche(k, 9737));
        CommandeEtat(k, s < 8 && !k.slots.brides[s].elements.empty(), CommandeCherche(k, 9738));
    } else {
        const int premier = code == 9473 ? 1 : 0;
        // The slot did not change, so the selection goes back to the row of the current one before
        // the list is redrawn.
        for (size_t i = 0; i < k.choix.entrees.size(); ++i) k.choix.entrees[i].selection = int(i) == Slot(k) - premier;
        AfficheMsg(k, 3, TXT_SLOT_COURANT);
        if (k.listeChoix.poignee >= 0) RafraichitListe(k, k.listeChoix.poignee);
    }
    return 1;
}

// Tells whether the current slot may receive a clamp: 1 if it is empty or already holds one, 0 if
// a model or object is in it. Slot 0 is refused whatever its state.
int SlotBrideLibre(NoyauAncien& k)
{
    const int s = Slot(k);
    if (s == 0) return 0;
    const int e = SlotEtat(k, s);
    return e == 0 || e == 4 ? 1 : 0;
}

// The counterpart for models: only a clamp in a slot other than 0 blocks it. A slot that already
// has a model or an object still counts as free.
int SlotModeleLibre(NoyauAncien& k)
{
    const int s = Slot(k);
    return s != 0 && SlotEtat(k, s) == 4 ? 0 : 1;
}

// Puts the slot and clamp name in the first item of the current menu, which serves as its title.
// Slots are numbered from 0 inside and from 1 on screen, hence s + 1.
void SlotTitreBride(NoyauAncien& k)
{
    const int s = Slot(k);
    const bool bride = s >= 0 && s < 8 && !k.slots.brides[s].elements.empty();
    char t[600];
    std::snprintf(t, sizeof t, "%s %d : %s", TexteMsgMenu(k, MNU_BRIDE), s + 1,
                  bride ? k.slots.brides[s].nom.c_str() : TexteMsgMenu(k, MNU_ECRIT_TOUS_PROGRAMMES));
    std::deque<ItemCommande>* items = k.menus.courant.items;
    if (!items || items->empty()) return;
    (*items)[0].texte = t;
    // The marks left by the previous commands are cleared first; then the title alone is marked.
    for (ItemCommande& i : *items) i.etat = 0;
    (*items)[0].etat = 1;
}

// Dispatches the clamp menu. Cases that break have their mark cleared at the end, while those that
// return leave it as it is.
void MenuBride(NoyauAncien& k, ItemCommande* e)
{
    const int code = Code(e);
    // Any other command closes the open choice list first. 9473 is exempt because SlotChoix itself
    // tests whether a list is open.
    if (code != 9473) FermeListeChoix(k);
    switch (code) {
    case 9472: break;
    case 9473: SlotChoix(k, e); break;
    case 9474: BrideCharge(k); break;
    case 9475:
        if (SlotBrideLibre(k))
            BrideSupprime(k, Slot(k));
        else
            AfficheMsg(k, 3, TXT_BRIDE_NON_CHARGEE);
        break;
    case 9476:
        if (!SlotBrideLibre(k)) {
            AfficheMsg(k, 3, TXT_BRIDE_NON_CHARGEE);
        } else if (Slot(k) >= 0 && Slot(k) < 8 && !k.slots.brides[Slot(k)].elements.empty()) {
            return; // the clamp-element menu (an empty opener here); the mark stays
        } else {
            AfficheMsg(k, 3, TXT_ELEMENT_SANS_AXE);
        }
        break;
    default: return;
    }
    EnleveMarque(k, e);
}

// Asks for a clamp file and reads it into a slot. Returns 0 once the read has been run, 1 when no
// file was chosen, and -1 when no slot can take it.
int BrideCharge(NoyauAncien& k)
{
    FermeListeChoix(k);
    std::string dossier, choisi;
    RepertoireBride(k, dossier);
    if (ChoisitFichier(k, TexteMsgMenu(k, MNU_CHOIX_BRIDE), 0, dossier.c_str(), "", choisi, "*.clp") != 0) return 1;
    Extension(choisi, ".clp", 1);
    // A number from 1 to 8 picks the slot, whatever the current one is: 3 gives slot 2. The value
    // -2 gives up with no message from here. Any other value falls back to the current slot,
    // provided SlotBrideLibre accepts it.
    const int n = BrideNumero(k, choisi.c_str());
    int s;
    if (n >= 1 && n <= 8) {
        s = n - 1;
    } else if (n == -2) {
        return -1;
    } else if (SlotBrideLibre(k)) {
        s = Slot(k);
    } else {
        AfficheMsg(k, 3, TXT_BRIDE_NON_CHARGEE);
        return -1;
    }
    BrideLit(k, s, choisi.c_str());
    CommandeEtat(k, 1, CommandeCherche(k, 9738));
    return 0;
}

void BrideSupprime(NoyauAncien& k, int s)
{
    // The placement is reset along with the clamp, so that whatever is put in this slot next does
    // not inherit its position.
    if (s < 0 || s >= NB_SLOTS_BRIDES) return;
    PlacementSlotRaz(&k.slots.placements[s]);
    BrideLibere(k, &k.slots.brides[s]);
}

// Writes the current clamp's report through Rapport. Returns 1 if the slot is out of range or the
// file fails, otherwise 0.
int BrideRapport(NoyauAncien& k)
{
    const int s = Slot(k);
    if (s < 0 || s >= NB_SLOTS_BRIDES) return 1;
    const BrideNoyau& b = k.slots.brides[s];
    std::string dossier;
    RepertoireBride(k, dossier);
    int mobiles = 0;
    // An element counts as movable if at least one of its axis bits is set, however many axes it
    // has.
    for (const ElementBride& e : b.elements) mobiles += e.axes ? 1 : 0;
    // The lambda captures locals by reference, which holds because Rapport calls it before
    // returning and does not keep it.
    return Rapport(k, [&](FILE* f) {
        std::fprintf(f, "%s %d : %s\n", TexteMsgMenu(k, MNU_BRIDE), s + 1, b.nom.c_str());
        std::fprintf(f, "%s : %s\n", TexteMsgMenu(k, MNU_DOSSIER_BRIDE), dossier.c_str());
        std::fprintf(f, "%s : %d\n", TexteMsgMenu(k, MNU_ELEMENTS_MOBILES), mobiles);
        std::fprintf(f, "%s %6.4f\n", TexteMsgMenu(k, MNU_PRECISION), double(k.slotsCommandes.precision));
        std::fprintf(f, "%s %6.4f\n", TexteMsgMenu(k, MNU_PAS_SLOT), double(k.slotsCommandes.pas));
    });
}

// Commands for one clamp element: 3877 prepares the step form and the axis panel, 3916 edits the
// positions in a form, 3921 picks another element and 3953 resets the kernel mode. modeNoyau is 5
// after 3877, and each of the others sets it back to 0.
void MenuBrideElement(NoyauAncien& k, ItemCommande* e)
{
    EtatSlotsCommandes& c = k.slotsCommandes;
    const int s = Slot(k);
    switch (Code(e)) {
    case 3877:
        ChoisitMode(k, 29);
        FormulairePas(k);
        BrideElementPanneau(k, c.elementCourant);
        c.modeNoyau = 5;
        // In each row of drapeaux every slot gets 1 except the current one: with s = 2, d[2] is 0
        // and the other eight are 1.
        for (int i = 0; i < 9; ++i)
            for (auto& d : c.drapeaux) d[i] = i != s ? 1 : 0;
        break;
    case 3916:
        ChoisitMode(k, 4);
        c.modeNoyau = 0;
        // The geometry is rebuilt only if the form was accepted, since BrideElementModifie returns
        // 0 on cancel or when the element has no axis.
        if (BrideElementModifie(k, c.elementCourant) && s >= 0 && s < 8) BrideGeometrie(k, 0, &k.slots.brides[s]);
        ChoisitMode(k, 0);
        break;
    case 3921:
        c.modeNoyau = 0;
        ChoisitMode(k, 0);
        BrideElementChoix(k, s, c.elementCourant);
        break;
    case 3953: c.modeNoyau = 0; break;
    default: return;
    }
    EnleveMarque(k, e);
}

// Lists the elements in their stored order, so the returned row is directly the element's index. A
// cancelled choice keeps the previous element and still returns 0; 1 means there was nothing to
// list or the list could not be built.
int BrideElementChoix(NoyauAncien& k, int bride, int courant)
{
    if (bride < 0 || bride >= NB_SLOTS_BRIDES) return 1;
    const BrideNoyau& b = k.slots.brides[bride];
    if (b.elements.empty()) return 1;
    std::vector<std::string> lignes;
    for (const ElementBride& e : b.elements) {
        char t[300];
        std::snprintf(t, sizeof t, "%s : %d", TexteMsgMenu(k, MNU_GENRE_ELEMENT), e.genre);
        lignes.push_back(t);
    }
    EntreeChoix* items = Liste(k, lignes, courant);
    if (!items) return 1;
    AfficheMsg(k, 2, TXT_ECRITURE_PROGRAMMES);
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_ELEMENTS_BRIDE), int(lignes.size()), items, nullptr);
    if (r >= 0 && size_t(r) < b.elements.size()) k.slotsCommandes.elementCourant = r;
    return 0;
}

// Edits the positions of element i in the current slot, with one field for each axis it can move
// along. Returns 1 only if the form was accepted, which tells the caller to rebuild the geometry.
int BrideElementModifie(NoyauAncien& k, int i)
{
    const int s = Slot(k);
    if (i < 0 || s < 0 || s >= NB_SLOTS_BRIDES || size_t(i) >= k.slots.brides[s].elements.size()) return 0;
    ElementBride& e = k.slots.brides[s].elements[size_t(i)];
    if (!e.axes) {
        AfficheMsg(k, 3, TXT_ELEMENT_SANS_AXE);
        return 0;
    }
    static const int cles[6] = {MNU_PLACEMENT_X,          MNU_PLACEMENT_Y,          MNU_PLACEMENT_Z,
                                MNU_PLACEMENT_ROTATION_X, MNU_PLACEMENT_ROTATION_Y, MNU_PLACEMENT_ROTATION_Z};
    std::vector<ChampFormulaire> champs;
    std::vector<int> axes;
    for (int a = 0; a < 6; ++a) {
        // Bits 0 to 2 are X, Y, Z and bits 3 to 5 the rotations. Fields are packed, so axes
        // remembers which position each belongs to: a mask of 33 (bits 0 and 5) gives two fields
        // and axes = {0, 5}, and the second field is written to positions[5].
        if (!(e.axes & (1 << a))) continue;
        char v[40];
        std::snprintf(v, sizeof v, "%5.3f", double(e.positions[a]));
        champs.emplace_back();
        ChampCree(&champs.back(), TexteMsgMenu(k, cles[a]), v, 10);
        axes.push_back(a);
    }
    const int r =
        AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_ELEMENT_BRIDE), int(champs.size()), champs.data(), nullptr);
    // If a field holds no number, sscanf writes nothing and the old position stays.
    if (r >= 0)
        for (size_t j = 0; j < champs.size(); ++j) std::sscanf(champs[j].valeur, "%f", &e.positions[axes[j]]);
    // The fields are released on both paths, accepted or cancelled.
    for (ChampFormulaire& c : champs) ChampLibere(&c);
    return r >= 0 ? 1 : 0;
}

// Lays out the axis panel for element i, with a label box and a value box per movable axis, and
// returns how many there are. The count is zeroed first, so an early return leaves an empty panel
// rather than the previous element's.
int BrideElementPanneau(NoyauAncien& k, int i)
{
    EtatSlotsCommandes& c = k.slotsCommandes;
    c.nbPanneau = 0;
    const int s = Slot(k);
    if (i < 0 || s < 0 || s >= NB_SLOTS_BRIDES || size_t(i) >= k.slots.brides[s].elements.size()) return 0;
    const ElementBride& e = k.slots.brides[s].elements[size_t(i)];
    if (!e.axes) {
        AfficheMsg(k, 3, TXT_ELEMENT_SANS_AXE);
        return 0;
    }
    int ext[4];
    TexteEtendue(k, "Aj", nullptr, ext);
    // When the text measure gives nothing usable, sizes of 10 and 12 are used so that the boxes
    // never collapse.
    const int a = ext[2] > 0 ? ext[2] : 10, b = ext[3] > 0 ? ext[3] : 12;
    const int haut = k.hauteurFenetre - 8 * a - 33;
    for (int x = 0; x < 6; ++x) {
        if (!(e.axes & (1 << x))) continue;
        // Entries are filled without gaps: nbPanneau is both the index and the column, while axe
        // records the real axis.
        EtatSlotsCommandes::EntreeAxe& p = c.panneau[c.nbPanneau];
        p.axe = x;
        p.valeur = e.positions[x];
        p.lettre[0] = "XYZABC"[x];
        // Worked case: a = 10, b = 12 and a window height of 600 give haut = 487. The second entry
        // has gauche = 27 and the label box {27, 490, 45, 506}. With d = 88 its value box is {27,
        // 578, 45, 594}, just inside the window.
        const int gauche = 6 + c.nbPanneau * (b + 9);
        const int l[4] = {gauche, haut + 3, gauche + b + 6, haut + 3 + a + 6};
        std::memcpy(p.libelle, l, sizeof l);
        const int d = 7 * a + 18;
        const int v[4] = {l[0], l[1] + d, l[2], l[3] + d};
        std::memcpy(p.boite, v, sizeof v);
        ++c.nbPanneau;
    }
    return c.nbPanneau;
}

// Lets the user pick the clamp whose placement serves as reference. The pointer returned refers to
// the shared default, to the placement stored in a slot, or is p itself; nothing is allocated, and
// a slot's placement stays live, so later changes to it show through the pointer.
const PlacementBride* BrideReferenceChoix(NoyauAncien& k, const PlacementBride* p)
{
    AfficheMsg(k, 2, TXT_REFERENCE_BRIDE);
    std::vector<std::string> lignes = {TexteMsgMenu(k, MNU_COUPLE_AUCUN)};
    // Kept parallel to lignes, since skipped slots make row and slot differ. With usable clamps in
    // slots 2 and 5 it holds {-1, 2, 5}, so row 2 means slot 5.
    std::vector<int> slots = {-1};
    int marque = p && p->slot < 0 ? 0 : -1;
    for (int s = 1; s <= 7; ++s) {
        const BrideNoyau& b = k.slots.brides[s];
        // Only a loaded clamp whose placement has been read can serve as reference.
        if (b.elements.empty() || !b.placement.lu) continue;
        char t[300];
        std::snprintf(t, sizeof t, "%s %d", TexteMsgMenu(k, MNU_COUPLE), s + 1);
        if (p && p->slot == s) marque = int(lignes.size());
        lignes.push_back(t);
        slots.push_back(s);
    }
    EntreeChoix* items = Liste(k, lignes, marque);
    // Static so that its address remains valid after the return.
    static const PlacementBride defaut;
    if (!items) return p;
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_COUPLE), int(lignes.size()), items, nullptr);
    if (!p || r == 0) return &defaut;
    // A cancelled choice keeps the reference already in use.
    if (r < 0 || size_t(r) >= slots.size()) return p;
    return &k.slots.brides[slots[size_t(r)]].placement;
}

// Converts between a slot's stored position and one relative to the reference clamp. Direction 1
// fills position from the slot; any other value writes the slot from position. A slot out of range
// changes neither.
void PlacementRelatif(NoyauAncien& k, int direction, int slot, float* position)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return;
    float* p = k.slots.placements[slot].vecteurs[0];
    const PlacementBride* r = k.slotsCommandes.reference;
    float base[3] = {0, 0, 0};
    // Without a reference, or with one whose slot is 0 or less, the base stays zero and positions
    // are absolute. Example: a reference at X 100 with an offset of 5 gives a base of 105; a slot
    // at X 130 then reads as 25, and writing 25 puts it back at 130.
    if (r && r->slot > 0 && r->slot < NB_SLOTS_OBJETS)
        for (int c = 0; c < 3; ++c) base[c] = k.slots.placements[r->slot].vecteurs[0][c] + r->decalages[c];
    for (int c = 0; c < 3; ++c) {
        if (direction == 1)
            position[c] = p[c] - base[c];
        else
            p[c] = base[c] + position[c];
    }
}

// Reads or writes the current slot's position as angle, radius and axial distance, going through
// PlacementRelatif and so relative to the reference clamp. Direction 1 fills the three values; any
// other value stores them. Angles are in degrees.
void PositionPolaire(NoyauAncien& k, int direction, float* angle, float* rayon, float* axial)
{
    const int s = Slot(k);
    float m[9];
    Mat33Produit(k.machine.matrices[1], k.matriceVue, m);
    const float broche[3] = {m[6], m[7], m[8]};
    int ind[3];
    // The order of the spindle direction's components decides the roles: the first index is used
    // as the axial axis, and the other two span the plane of radius and angle.
    Vect3AxesDominants(broche, ind);
    const int u = ind[0], v = ind[1], w = ind[2];
    float p[3];
    if (direction == 1) {
        // At a radius of 0.001 or less the angle has no meaning; it is set to 0, which also avoids
        // dividing by zero.
        PlacementRelatif(k, 1, s, p);
        *axial = p[u];
        *rayon = std::sqrt(p[v] * p[v] + p[w] * p[w]);
        *angle = *rayon > 0.001f ? float(std::atan2(p[w] / *rayon, p[v] / *rayon) * 180.0 / 3.14159265358979) : 0.0f;
        return;
    }
    // Example: angle 90, radius 10 and axial 5 give about 0 on v, 10 on w and 5 on u.
    const double a = double(*angle) * 3.14159265358979 / 180.0;
    p[v] = float(std::cos(a)) * *rayon;
    p[w] = float(std::sin(a)) * *rayon;
    p[u] = *axial;
    PlacementRelatif(k, 0, s, p);
}

// Dispatches the model menu. Returns 0 for the commands it handles; for others it returns the
// code's distance from 8960 and leaves the mark alone, so the caller can go on with it.
int MenuModele(NoyauAncien& k, ItemCommande* e)
{
    const int code = Code(e);
    if (code != 8961) FermeListeChoix(k);
    const int s = Slot(k);
    switch (code) {
    case 8960: break;
    case 8961: SlotChoix(k, e); return 0;
    case 8962:
    case 8965:
        if (!SlotModeleLibre(k)) AfficheMsg(k, 3, TXT_SLOT_MODELE_OCCUPE); // the model reader is an empty routine
        break;
    case 8963:
        // A couple chosen: the model is drawn again, placed at it, into the screens it touches.
        if (s >= 0 && s < NB_SLOTS_OBJETS && !k.slots.modeles[s].nom.empty() && CoupleChoix(k, s) == 0) {
            const std::vector<Couple>& c = k.slotsCommandes.couples[s];
            // CoupleChoix has just stored the picked row, so this index is the new couple's; it is
            // still checked against the list before use.
            const int i = k.slots.geometries[s].couple;
            if (i >= 0 && size_t(i) < c.size())
                CoupleDansEcrans(k, &c[size_t(i)], nullptr, s, s, 0, 0, k.slots.geometries[s].couleur, nullptr);
        }
        break;
    case 8964: CalquesListe(k, s); break;
    case 8966: {
        if (s < 0 || s >= NB_SLOTS_OBJETS) break;
        ObjetNoyau& o = k.slots.objets[s];
        // Raw states take precedence: the revolution profile is saved only if there are none, and
        // the empty-slot message appears only if both are missing.
        if (!o.etats.empty())
            SauveProfilBrut(k, &o);
        else if (!o.profil.empty())
            SauveProfilRevolution(k, &o, o.fichierProfil.c_str(), 0);
        else
            AfficheMsg(k, 3, TXT_SLOT_MODELE_VIDE);
        break;
    }
    default: return code - 8960;
    }
    EnleveMarque(k, e);
    return 0;
}

// Works like SlotTitreBride, but for a model in the current slot, with the text MNU_NON standing
// in for the name when there is none.
void SlotTitreModele(NoyauAncien& k)
{
    const int s = Slot(k);
    const bool modele = s >= 0 && s < NB_SLOTS_OBJETS && !k.slots.modeles[s].nom.empty();
    char t[600];
    std::snprintf(t, sizeof t, "%s %d : %s", TexteMsgMenu(k, MNU_ENSEMBLE_MODELE), s + 1,
                  modele ? k.slots.modeles[s].nom.c_str() : TexteMsgMenu(k, MNU_NON));
    std::deque<ItemCommande>* items = k.menus.courant.items;
    if (!items || items->empty()) return;
    (*items)[0].texte = t;
    for (ItemCommande& i : *items) i.etat = 0;
    (*items)[0].etat = 1;
}

void CoupleInit(Couple* c)
{
    *c = Couple{};
    std::memcpy(c->nom, "", 1);
}

void CoupleCopie(const Couple* de, Couple* vers) { *vers = *de; }

// Builds the couple's 3x4 frame from its rotations, offsets and mirror plane. It must be run again
// after any of these change, because the conversion functions read only the frame.
void CoupleRepere(Couple* c)
{
    float rx[9], ry[9], rz[9], t[9], r[9];
    Mat33Rotation(1, c->rotations[0], rx);
    Mat33Rotation(2, c->rotations[1], ry);
    Mat33Rotation(3, c->rotations[2], rz);
    // Rotations do not commute, so this order (Z with Y, then X, the mirror last) is part of what
    // the stored angles mean. Changing it would turn existing couples another way.
    Mat33Produit(rz, ry, t);
    Mat33Produit(t, rx, r);
    float miroir[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The factor 4 steps along the diagonal: plane 1 (YZ) negates entry 0 and so X, plane 2 (XZ)
    // entry 4 and so Y, plane 3 (XY) entry 8 and so Z. Plane 0 leaves the identity.
    if (c->plan >= 1 && c->plan <= 3) miroir[4 * (c->plan - 1)] = -1.0f;
    float m[9];
    Mat33Produit(miroir, r, m);
    for (int i = 0; i < 3; ++i) {
        // Each row holds three matrix terms and then its offset, so the offsets land at indices 3,
        // 7 and 11. They are stored as entered, without the mirror.
        for (int j = 0; j < 3; ++j) c->repere[4 * i + j] = m[3 * i + j];
        c->repere[4 * i + 3] = c->decalages[i];
    }
}

// Lets the user choose the couple of slot s. The last entry of the list is the editable one:
// picking it opens the form. Returns 0 once a couple is stored, 1 on a bad slot or a cancelled
// list, in which case the slot's couple index is unchanged.
int CoupleChoix(NoyauAncien& k, int s)
{
    if (s < 0 || s >= NB_SLOTS_OBJETS) return 1;
    std::vector<Couple>& c = k.slotsCommandes.couples[s];
    // A usable list has at least two entries, so a shorter one is discarded and rebuilt below with
    // its two basic couples.
    if (c.size() <= 1) c.clear();
    if (c.size() >= 2) {
        Couple& d = c.back();
        std::snprintf(d.nom, sizeof d.nom, "ORVANIX cpl");
        const Couple id;
        std::memcpy(d.repere, id.repere, sizeof d.repere);
    }
    if (c.empty()) {
        Couple a, b;
        std::snprintf(a.nom, sizeof a.nom, "default");
        std::snprintf(b.nom, sizeof b.nom, "ORVANIX cpl");
        c = {a, b};
    }
    const int r = CoupleListe(k, s, k.slots.geometries[s].couple);
    if (r < 0) return 1;
    Couple& copie = k.slotsCommandes.copies[s];
    // The last row is edited and then kept in copies[s]; for any other row the copy's name is
    // emptied, which marks it as unused.
    if (size_t(r) == c.size() - 1) {
        CoupleModifie(k, &c.back());
        CoupleCopie(&c.back(), &copie);
    } else {
        copie.nom[0] = '\0';
    }
    k.slots.geometries[s].couple = r;
    return 0;
}

// Returns the picked row, which is also the index in couples[s], or a negative value if the list
// was cancelled or could not be built.
int CoupleListe(NoyauAncien& k, int s, int courant)
{
    AfficheMsg(k, 2, TXT_CHOIX_COUPLE);
    std::vector<std::string> lignes;
    for (const Couple& c : k.slotsCommandes.couples[s]) {
        char t[200];
        // NomCouple may return t, which lasts only for this pass; push_back copies the text at
        // once.
        lignes.push_back(NomCouple(k, c.nom, t, sizeof t));
    }
    EntreeChoix* items = Liste(k, lignes, courant);
    if (!items) {
        AfficheMsg(k, 2, TXT_MEMOIRE_LISTE);
        return -1;
    }
    return AfficheChoix(k, TexteMsgMenu(k, MNU_TITRE_COUPLES), int(lignes.size()), items, nullptr);
}

// Edits a couple in a form and rebuilds its frame. The last values entered are kept in
// slotsCommandes, so a couple that is all zero opens with those of the previous edit.
void CoupleModifie(NoyauAncien& k, Couple* c)
{
    EtatSlotsCommandes& e = k.slotsCommandes;
    // Only a couple with some value set replaces the remembered ones; otherwise its zeros would
    // wipe them out.
    bool nonNul = c->plan != 0;
    for (int i = 0; i < 3; ++i) nonNul = nonNul || c->decalages[i] != 0.0f || c->rotations[i] != 0.0f;
    if (nonNul) {
        std::memcpy(e.decalages, c->decalages, sizeof e.decalages);
        std::memcpy(e.rotations, c->rotations, sizeof e.rotations);
        e.plan = c->plan;
    }
    // The form shows the rotations first and the offsets after them. valeurs and lus follow the
    // same order, so lus[3 + i] is offset i.
    static const int cles[6] = {MNU_PLACEMENT_ROTATION_X, MNU_PLACEMENT_ROTATION_Y, MNU_PLACEMENT_ROTATION_Z,
                                MNU_PLACEMENT_X,          MNU_PLACEMENT_Y,          MNU_PLACEMENT_Z};
    const float valeurs[6] = {e.rotations[0], e.rotations[1], e.rotations[2],
                              e.decalages[0], e.decalages[1], e.decalages[2]};
    ChampFormulaire champs[7];
    for (int i = 0; i < 6; ++i) {
        char v[40];
        std::snprintf(v, sizeof v, "%5.3f", double(valeurs[i]));
        ChampCree(&champs[i], TexteMsgMenu(k, cles[i]), v, 10);
    }
    char menu[400];
    std::snprintf(menu, sizeof menu, "<menu>%s, / YZ, / XZ, / XY", TexteMsgMenu(k, MNU_PLAN_AUCUN));
    ChampCree(&champs[6], TexteMsgMenu(k, MNU_CHAMP_PLAN), menu, e.plan);
    if (AfficheFormulaire(k, TexteMsgMenu(k, MNU_TITRE_PLACEMENT), 7, champs, nullptr) >= 0) {
        float lus[6];
        for (int i = 0; i < 6; ++i) {
            // Preset with the value shown, so a field without a number keeps it.
            lus[i] = valeurs[i];
            std::sscanf(champs[i].valeur, "%f", &lus[i]);
        }
        for (int i = 0; i < 3; ++i)
            e.rotations[i] = c->rotations[i] = lus[i], e.decalages[i] = c->decalages[i] = lus[3 + i];
        const char* p = champs[6].valeur;
        // The menu text is split at the commas, so the choices are compared with their leading
        // space. Anything that matches none of the three counts as plane 0.
        e.plan = c->plan = std::strcmp(p, " / YZ") == 0   ? 1
                           : std::strcmp(p, " / XZ") == 0 ? 2
                           : std::strcmp(p, " / XY") == 0 ? 3
                                                          : 0;
        std::snprintf(c->nom, sizeof c->nom, "ORVANIX cpl");
    }
    for (ChampFormulaire& f : champs) ChampLibere(&f);
    // Run even after a cancel: CoupleChoix has reset the frame before coming here, and this brings
    // it back in line with the couple's values.
    CoupleRepere(c);
}

// Opens the layer list of the model in slot s. In calques, 0 means the layer is not listed, a
// positive value selected and a negative one not selected. Returns 1 if the list is open, 0 if
// there is no model, no layer or another list already open.
int CalquesListe(NoyauAncien& k, int s)
{
    if (k.listeChoix.poignee >= 0 || s < 0 || s >= NB_SLOTS_OBJETS || k.slots.modeles[s].nom.empty()) return 0;
    const int16_t* c = k.slotsCommandes.calques[s];
    std::vector<std::string> lignes = {TexteMsgMenu(k, MNU_CALQUES_TOUS), TexteMsgMenu(k, MNU_CALQUES_AUCUN)};
    std::vector<int> marques = {0, 0};
    for (int i = 0; i < 256; ++i) {
        if (c[i] == 0) continue;
        char t[20];
        std::snprintf(t, sizeof t, " %3d ", i);
        lignes.push_back(t);
        marques.push_back(c[i] > 0);
    }
    // Only the two general rows are there, so the model has no layer to choose.
    if (lignes.size() == 2) return 0;
    AfficheMsg(k, 2, TXT_CHOIX_CALQUES);
    EntreeChoix* items = Liste(k, lignes, -1);
    if (!items) return 0;
    // Liste can mark a single row, so it is called with -1 and the several selections are set on
    // its entries afterwards.
    for (size_t i = 0; i < marques.size(); ++i) items[i].selection = marques[i];
    EnregistreRappel(k, CalquesListeRetour);
    k.listeChoix.poignee =
        AfficheListeSelection(k, TexteMsgMenu(k, MNU_TITRE_CALQUES), int(lignes.size()), items, nullptr);
    return k.listeChoix.poignee >= 0 ? 1 : 0;
}

// Callback of the layer list: event 3 closes it and drops the changes, event 4 stores the
// selections and closes, and event 2 changes them on screen only.
int CalquesListeRetour(NoyauAncien& k, int, int ligne, int evenement)
{
    std::vector<EntreeChoix>& e = k.choix.entrees;
    if (evenement == 3) {
        FermeListeChoix(k);
    } else if (evenement == 4) {
        const int s = Slot(k);
        if (s >= 0 && s < NB_SLOTS_OBJETS) {
            int16_t* c = k.slotsCommandes.calques[s];
            // Layer rows start after the two general ones, and j advances only on listed layers,
            // in the order CalquesListe used. With layers 4 and 9 listed, they are rows 2 and 3;
            // leaving row 3 unselected sets c[9] to -1. Storing -1 rather than 0 keeps the layer
            // in the next list.
            size_t j = 2;
            for (int i = 0; i < 256 && j <= e.size(); ++i) {
                if (c[i] == 0) continue;
                if (j < e.size()) c[i] = e[j].selection ? 1 : -1;
                ++j;
            }
        }
        FermeListeChoix(k);
    } else if (evenement == 2) {
        for (size_t i = 2; i < e.size(); ++i) e[i].selection = ligne == 0 ? 1 : 0;
        if (e.size() > 1) e[0].selection = e[1].selection = 0;
        if (k.listeChoix.poignee >= 0) RafraichitListe(k, k.listeChoix.poignee);
    }
    return 1;
}

// Writes the report on the current slot's model through Rapport, with the same return values as
// BrideRapport.
int ModeleRapport(NoyauAncien& k)
{
    const int s = Slot(k);
    if (s < 0 || s >= NB_SLOTS_OBJETS) return 1;
    const ModeleNoyau& m = k.slots.modeles[s];
    std::string dossier;
    RepertoireModele(k, dossier);
    return Rapport(k, [&](FILE* f) {
        std::fprintf(f, "%s %d %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_SLOT_MODELE), s + 1, m.nom.c_str());
        std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_DOSSIER_MODELE), dossier.c_str());
        // The text of the model's type, 1 to 13 (12 has none).
        static const int clesTypes[14] = {MNU_AUCUN,         MNU_MODELE_TYPE_1, MNU_MODELE_TYPE_2,  MNU_MODELE_TYPE_3,
                                          MNU_MODELE_TYPE_4, MNU_MODELE_TYPE_5, MNU_MODELE_TYPE_6,  MNU_MODELE_TYPE_7,
                                          MNU_MODELE_TYPE_8, MNU_MODELE_TYPE_9, MNU_MODELE_TYPE_10, MNU_MODELE_TYPE_11,
                                          MNU_AUCUN,         MNU_MODELE_TYPE_13};
        const int cle = m.type >= 1 && m.type <= 13 ? clesTypes[m.type] : MNU_AUCUN;
        if (cle)
            std::fprintf(f, "%s %s\n", TexteMsgMenu(k, MNU_DESCRIPTION_GENRE), TexteMsgMenu(k, cle));
        else
            std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_DESCRIPTION_GENRE_MODELE));
        const std::vector<Couple>& c = k.slotsCommandes.couples[s];
        const int i = k.slots.geometries[s].couple;
        // Types 3, 4 and 11 get no couple line, nor does a slot whose couple index lies outside
        // its list. Types 4 and 11 print an integer further down instead.
        if (m.type != 3 && m.type != 4 && m.type != 11 && !c.empty() && i >= 0 && size_t(i) < c.size()) {
            const char* n = c[size_t(i)].nom;
            std::fprintf(f, "%s %s", TexteMsgMenu(k, MNU_DESCRIPTION_COUPLE), n);
            if (std::strlen(n) == 1 && n[0] >= '1' && n[0] <= '6')
                std::fprintf(f, n[0] <= '4' ? "  %s" : " %s", TexteMsgMenu(k, MNU_COUPLE_1 + n[0] - '1'));
            std::fprintf(f, "\n");
        }
        if (m.type == 4 || m.type == 11)
            std::fprintf(f, "%s %d\n", TexteMsgMenu(k, MNU_DESCRIPTION_ENTIER_MODELE), k.slotsCommandes.entiers16[s]);
        std::fprintf(f, "%s %6.4f\n", TexteMsgMenu(k, MNU_PRECISION), double(k.slotsCommandes.precision));
        std::fprintf(f, "%s %6.4f\n", TexteMsgMenu(k, MNU_PAS_SLOT), double(k.slotsCommandes.pas));
    });
}

// Takes a point through the couple's frame r, then through the slot's rotation and position. For a
// slot out of range only the frame is applied. The sum goes through q first, so out may be the
// same array as p.
void CouplePointMachine(NoyauAncien& k, int s, const float* r, const float* p, float* out)
{
    float q[3];
    // Row i starts at r[4 * i] and ends with its offset: with no rotation and an offset of 10 in
    // X, (1, 2, 3) becomes (11, 2, 3).
    for (int i = 0; i < 3; ++i) q[i] = r[4 * i] * p[0] + r[4 * i + 1] * p[1] + r[4 * i + 2] * p[2] + r[4 * i + 3];
    if (s < 0 || s >= NB_SLOTS_OBJETS) {
        std::memcpy(out, q, sizeof q);
        return;
    }
    const PlacementSlot& pl = k.slots.placements[s];
    VecteurMat33(q, pl.matrices[0], out);
    for (int i = 0; i < 3; ++i) out[i] += pl.vecteurs[0][i];
}

// Same path as CouplePointMachine but for a direction, so neither the frame's offsets nor the
// slot's position are added; they would change its length and heading.
void CoupleDirectionMachine(NoyauAncien& k, int s, const float* r, const float* d, float* out)
{
    float q[3];
    for (int i = 0; i < 3; ++i) q[i] = r[4 * i] * d[0] + r[4 * i + 1] * d[1] + r[4 * i + 2] * d[2];
    if (s < 0 || s >= NB_SLOTS_OBJETS) {
        std::memcpy(out, q, sizeof q);
        return;
    }
    VecteurMat33(q, k.slots.placements[s].matrices[0], out);
}

// Places one point and widens the box l, stored as low and high along the first view axis, then
// low and high along the second. The box only grows, so the caller must start it with reversed
// extremes or with a box to extend.
void EncombrementPoint(const float* vue, const float* m, const float* origine, const float* p, float* l)
{
    float q[3];
    Mat33Vecteur(m, p, q);
    for (int i = 0; i < 3; ++i) q[i] += origine[i];
    // The view axes are the first two columns of vue. Example: a point falling at (7, -1) turns
    // the box {0, 5, 0, 5} into {0, 7, -1, 5}.
    const float d = q[0] * vue[0] + q[1] * vue[3] + q[2] * vue[6];
    const float e = q[0] * vue[1] + q[1] * vue[4] + q[2] * vue[7];
    l[0] = std::min(l[0], d), l[1] = std::max(l[1], d);
    l[2] = std::min(l[2], e), l[3] = std::max(l[3], e);
}

// Widens l by all the vertices of the face groups and by the mesh's separate points, placed as the
// slot is. A null mesh or a bad slot leaves l untouched.
void MaillageEncombrement(NoyauAncien& k, int s, const ZBMaillage* m, const float* vue, float* l)
{
    if (!m || s < 0 || s >= NB_SLOTS_OBJETS) return;
    const PlacementSlot& pl = k.slots.placements[s];
    for (const ZBGroupeFaces& g : m->patches)
        for (const auto& v : g.sommets) EncombrementPoint(vue, pl.matrices[0], pl.vecteurs[0], v.data(), l);
    for (const PointMaillage& p : m->points) {
        const float q[3] = {p.x, p.y, p.z};
        EncombrementPoint(vue, pl.matrices[0], pl.vecteurs[0], q, l);
    }
}

// A slot without an object (genre 0) adds nothing, so the box can be passed from slot to slot.
void ObjetEncombrement(NoyauAncien& k, int s, const float* vue, float* l)
{
    if (s >= 0 && s < NB_SLOTS_OBJETS && k.slots.objets[s].genre != 0)
        MaillageEncombrement(k, s, &k.slots.objets[s].maillage, vue, l);
}

// Widens l by the model of slot s. With extrusion given, each point counts twice, so the box
// covers the extruded body: extrusion holds the axis, a distance to add and an absolute end
// coordinate.
void ModeleEncombrement(NoyauAncien& k, int s, const float* vue, float* l, const float* extrusion)
{
    if (s < 0 || s >= NB_SLOTS_OBJETS) return;
    const PlacementSlot& pl = k.slots.placements[s];
    const GeometrieModele& g = k.slots.geometries[s];
    auto point = [&](const float* p) {
        if (!extrusion) {
            EncombrementPoint(vue, pl.matrices[0], pl.vecteurs[0], p, l);
            return;
        }
        // The axis comes as a float and is clamped to 0..2 because it indexes the point. Example:
        // {2, 5, -10} and the point (1, 1, 3) give (1, 1, 8) and (1, 1, -10).
        const int axe = std::clamp(int(extrusion[0]), 0, 2);
        float a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[1], p[2]};
        a[axe] += extrusion[1];
        b[axe] = extrusion[2];
        EncombrementPoint(vue, pl.matrices[0], pl.vecteurs[0], a, l);
        EncombrementPoint(vue, pl.matrices[0], pl.vecteurs[0], b, l);
    };
    for (const ZBGroupeFaces& p : g.patches)
        for (const auto& v : p.sommets) point(v.data());
    for (const PointMaillage& p : g.items) {
        const float q[3] = {p.x, p.y, p.z};
        point(q);
    }
}
