/*
 * Passes each question or display of the kernel to the installed interface object, or to the
 * default one when none is installed. Forms, choices and selection lists are first drawn as a
 * panel in the raster view, then handed on for their answer. The default members write the request
 * to the journal and answer as cancelled. Most of the remaining hooks do nothing or return a fixed
 * value, while PlaceEtatCurseur loads a path record into the machine state.
 */
#include "legacy/kernel/InterfaceNoyau.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// The default object is used without a test, so it must exist whenever no interface is installed.
InterfaceNoyau& Interface(NoyauAncien& k) { return k.interface ? *k.interface : *k.interfaceDefaut; }

// A form, choice or list drawn into the raster view as a panel: a frame with its title and
// one line a field (label and value) or entry (marked ones with a "*"), when a view is open.
void DessinePanneau(NoyauAncien& k, const char* titre, const std::vector<std::string>& lignes)
{
    // Without a view or its picture nothing is drawn and the panel count stays as it was.
    if (!VueCourante(k) || !ImageCourante(k)) return;
    int e[4];
    TexteEtendue(k, "Aj", nullptr, e);
    // The sample text gives the line height; 12 stands in when no height was measured.
    const int ch = e[3] > 0 ? e[3] : 12, marge = 6;
    const int W = LargeurRaster(k);
    // Forty characters wide, a character being half the sample's width, but kept inside the
    // margins: a sample 16 wide gives 320, cut to 188 on a raster 200 wide.
    const int l = std::min(W - 2 * marge, 40 * (e[2] > 0 ? e[2] / 2 : 5));
    // One line more than the list, for the title: three lines of height 12 give 4 * 14 + 12 = 68.
    // The height is not limited to the raster's.
    const int h = (int(lignes.size()) + 1) * (ch + 2) + 2 * marge;
    RectanglePlein(k, marge, marge, l, h, COULEUR_GRIS);
    RectanglePlein(k, marge, marge, l, ch + 4, COULEUR_BLEU);
    int p[2] = {marge + 4, marge + 2};
    TexteVue(k, titre ? titre : "", p, COULEUR_BLANC);
    for (const std::string& t : lignes) {
        // The step puts the first line right under the title band: with height 12 the band covers
        // 6 to 22 and the text starts at 8 + 14 = 22.
        p[1] += ch + 2;
        TexteVue(k, t.c_str(), p, COULEUR_BLANC);
    }
    ++k.panneauxDessines;
}

// A null array gives no lines, and a null label or value counts as empty text. The strings are
// copies, so the panel does not depend on the caller's buffers.
std::vector<std::string> LignesChamps(int nombre, const ChampFormulaire* champs)
{
    std::vector<std::string> r;
    for (int i = 0; champs && i < nombre; ++i)
        r.push_back(std::string(champs[i].libelle ? champs[i].libelle : "") + " " +
                    (champs[i].valeur ? champs[i].valeur : ""));
    return r;
}

std::vector<std::string> LignesEntrees(int nombre, const EntreeChoix* entrees)
{
    std::vector<std::string> r;
    // Both prefixes are two characters long, so marked and unmarked entries start their text at
    // the same character.
    for (int i = 0; entrees && i < nombre; ++i)
        r.push_back(std::string(entrees[i].selection ? "* " : "  ") + (entrees[i].texte ? entrees[i].texte : ""));
    return r;
}

// The titles go to a %s conversion, which must not receive a null pointer.
const char* Titre(const char* titre) { return titre ? titre : ""; }

} // namespace

// Journals the request, then each field that has both a label and a value. The values are left
// untouched, and -1 tells the caller not to read them as answers.
int InterfaceNoyau::AfficheFormulaire(NoyauAncien& k, const char* titre, int nombre, ChampFormulaire* champs,
                                      const char* aide)
{
    JournalFormat(k, "form \"%s\" (%d fields%s%s): not shown, answer -1", Titre(titre), nombre, aide ? ", " : "",
                  aide ? aide : "");
    for (int i = 0; champs && i < nombre; ++i)
        if (champs[i].libelle && champs[i].valeur) JournalFormat(k, "  %s = %s", champs[i].libelle, champs[i].valeur);
    return -1;
}

// The entries are neither read nor changed, so a selection already marked by the caller stays.
int InterfaceNoyau::AfficheChoix(NoyauAncien& k, const char* titre, int nombre, EntreeChoix*, const char*)
{
    JournalFormat(k, "choice \"%s\" (%d entries): not shown, answer -1", Titre(titre), nombre);
    return -1;
}

int InterfaceNoyau::AfficheListeSelection(NoyauAncien& k, const char* titre, int nombre, EntreeChoix*, const char*)
{
    JournalFormat(k, "selection list \"%s\" (%d items): not opened, answer -1", Titre(titre), nombre);
    return -1;
}

int InterfaceNoyau::AfficheListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items)
{
    JournalFormat(k, "list \"%s\" (%zu items): not opened, answer -1", Titre(titre), items.size());
    return -1;
}

// The event routine is ignored: with no window opened there is no event to send it.
int InterfaceNoyau::AfficheListeRappel(NoyauAncien& k, const char* titre, const std::vector<const char*>& items,
                                       RappelListe)
{
    JournalFormat(k, "list \"%s\" (%zu items): not opened, answer -1", Titre(titre), items.size());
    return -1;
}

int InterfaceNoyau::DialogueFichier(NoyauAncien& k, const char* titre, int, const char* dossier, const char* nom, char*,
                                    size_t, const char* filtre)
{
    JournalFormat(k, "file dialogue \"%s\" (%s%s, %s): cancelled", Titre(titre), dossier ? dossier : "", nom ? nom : "",
                  filtre ? filtre : "");
    // Here 0 would mean a path was chosen, so cancelling is 1 and not the -1 of the other
    // displays. The path buffer is not written.
    return 1;
}

// Null for every handle, since the default interface opens no list.
const char* InterfaceNoyau::TexteChoisi(NoyauAncien&, int) { return nullptr; }

void InterfaceNoyau::PoseMachine(NoyauAncien&, const float*, const PlacementMachine&) {}

int InterfaceNoyau::ChoisitCouleur(NoyauAncien& k, unsigned* rgb, int typeAffichage)
{
    // A null colour is journalled as 000000, and the caller's colour is never changed.
    JournalFormat(k, "colour dialogue (%06x, display type %d): cancelled", rgb ? *rgb : 0u, typeAffichage);
    return -1;
}

// The free functions share their names with the members; the call through the object is what
// selects the member.
int ChoisitCouleur(NoyauAncien& k, unsigned* rgb, int typeAffichage)
{
    return Interface(k).ChoisitCouleur(k, rgb, typeAffichage);
}

int AfficheFormulaire(NoyauAncien& k, const char* titre, int nombre, ChampFormulaire* champs, const char* aide)
{
    // Drawn before the interface is asked, so the panel shows the values as they were before any
    // answer.
    DessinePanneau(k, titre, LignesChamps(nombre, champs));
    return Interface(k).AfficheFormulaire(k, titre, nombre, champs, aide);
}

int AfficheChoix(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* entrees, const char* aide)
{
    DessinePanneau(k, titre, LignesEntrees(nombre, entrees));
    return Interface(k).AfficheChoix(k, titre, nombre, entrees, aide);
}

int AfficheListeSelection(NoyauAncien& k, const char* titre, int nombre, EntreeChoix* items, const char* aide)
{
    DessinePanneau(k, titre, LignesEntrees(nombre, items));
    return Interface(k).AfficheListeSelection(k, titre, nombre, items, aide);
}

// Plain lists go straight to the interface, without a panel.
int AfficheListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items)
{
    return Interface(k).AfficheListe(k, titre, items);
}

int AfficheListeRappel(NoyauAncien& k, const char* titre, const std::vector<const char*>& items, RappelListe rappel)
{
    // A routine given directly wins over the registered one.
    const RappelListe r = rappel ? rappel : k.rappelEnregistre;
    // The registered routine serves one list only. It is cleared even when not used, and before
    // the call, so a list opened from inside that call does not inherit it.
    k.rappelEnregistre = nullptr;
    return Interface(k).AfficheListeRappel(k, titre, items, r);
}

int DialogueFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* nom, char* choisi,
                    size_t taille, const char* filtre)
{
    return Interface(k).DialogueFichier(k, titre, mode, dossier, nom, choisi, taille, filtre);
}

const char* TexteChoisi(NoyauAncien& k, int liste) { return Interface(k).TexteChoisi(k, liste); }

void PoseMachineInterface(NoyauAncien& k, const float* valeurs, const PlacementMachine& pose)
{
    Interface(k).PoseMachine(k, valeurs, pose);
}

void PrepareFormulaire(NoyauAncien&) {}
// Holds one routine until the next AfficheListeRappel; a second registration replaces the first,
// and null removes it.
void EnregistreRappel(NoyauAncien& k, RappelListe rappel) { k.rappelEnregistre = rappel; }
void MontreListe(NoyauAncien&, int, int) {}
void ChoisitLigneListe(NoyauAncien&, int, int) {}
int FermeListe(NoyauAncien&, int, int) { return 1; }
int RafraichitListe(NoyauAncien&, int) { return 1; }
void* ContenuListe(NoyauAncien&, int) { return nullptr; }
int LigneActivee(NoyauAncien&, int) { return 0; }
void MetAJourLigneListe(NoyauAncien&, int, int, const void*, const void*) {}
int ActiveChampListe(NoyauAncien&, int, int, int, int) { return 0; }
void TraceDebug(NoyauAncien&, const char*, int, int) {}
void MontrePoint(NoyauAncien&, const float*, int, int) {}

// An index outside the path leaves the state as it is, but a requested snapshot is still taken.
void PlaceEtatCurseur(NoyauAncien& k, const CurseurTrajet& c, InstantaneMachine* sortie)
{
    const int n = k.trajet.Nombre();
    if (c.indice >= 0 && c.indice < n) {
        const EnregistrementTrajet& e = k.trajet.enregistrements[size_t(c.indice)];
        if (e.genre == ENR_MOUVEMENT) {
            std::memcpy(k.etat.pointOutil, e.valeurs, sizeof e.valeurs);
            k.etat.mode = e.code;
        } else if (EstCourbe(e)) {
            PointCourbe(e, k.etat.pointOutil, c.sousEtape);
            // A point inside a curve is always given as a linear move, whatever code its record
            // carries.
            k.etat.mode = MODE_LINEAIRE;
        } else if (e.genre == ENR_ORIENTATION) {
            // Only the tool axis changes. The copy is as long as the record's values, and
            // pointOutil has three floats left from index 3, so that array must not grow beyond
            // three.
            std::memcpy(k.etat.pointOutil + 3, e.valeurs, sizeof e.valeurs);
        }
        // Orientation records leave the class and the tool alone.
        if (e.genre == ENR_MOUVEMENT || EstCourbe(e)) {
            k.etat.classe = e.classe;
            // The tool entry that holds the record's tool number.
            for (int i = 0; i < NB_ENTREES_OUTILS; ++i)
                if (k.etat.numerosOutils[i] == e.outil) {
                    k.etat.entreeOutil = i;
                    break;
                }
        }
    }
    if (sortie) SauveInstantane(k, sortie, 0);
}

void MontreTexte(NoyauAncien&, const char*, const void*, const void*) {}
void NotifieOutilCourant(NoyauAncien&, int) {}
void AvantAssemblage(NoyauAncien&) {}
void NotifieCommandeBibliotheque(NoyauAncien&, const void*) {}
// The record is ignored and the three integers go on to the interruption wait, whose result is
// returned.
int TestSortieSaisie(NoyauAncien& k, const void*, int a, int b, int c) { return AttenteInterruption(k, a, b, c, 0); }

// Returns its first argument; whatever follows is never read.
int ValeurInchangee(int valeur, ...) { return valeur; }

void PoseDeuxEntiers(NoyauAncien&, int, int) {}
