/*
 * Builds small forms and choice lists, passes them to the display, and copies the answers back
 * into kernel state or the caller's variables. Texts live in zero-filled buffers of fixed size
 * that the display edits in place, so each field is created, shown, read and only then freed. A
 * negative display answer means that no choice or form number came back. Lists that stay open are
 * kept in the kernel state, one per slot, and a slot is closed before another list is opened in
 * it.
 */
#include "legacy/kernel/Formulaires.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "legacy/kernel/Commandes.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/TextesNoyau.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinSon.h"

namespace {

// Copies a text cut to its buffer's size, always terminated.
void Copie(char* cible, size_t taille, const char* texte)
{
    // With a size of 0, taille - 1 would wrap to the largest size_t and the terminator would have
    // no room.
    if (taille == 0) return;
    // A null text becomes an empty one. A 300-character label in a 256-byte buffer gives n = 255,
    // with the terminator at index 255.
    const size_t n = texte ? strnlen(texte, taille - 1) : 0;
    if (n) std::memcpy(cible, texte, n);
    cible[n] = '\0';
}

// The buffer has taille bytes whatever the text's length; the caller frees it and must expect null
// when memory runs out.
char* Duplique(const char* texte, size_t taille)
{
    char* t = static_cast<char*>(std::calloc(taille, 1));
    if (t) Copie(t, taille, texte);
    return t;
}

// Shared by both list slots. Every member is reset once released, so closing a slot that is
// already closed does nothing.
void FermeListe(NoyauAncien& k, EtatListeChoix& liste)
{
    if (liste.item) CommandeEtat(k, 0, liste.item);
    // This is another overload, which takes the display handle, not a recursive call.
    if (liste.poignee >= 0) FermeListe(k, liste.poignee, 1);
    // The vector holds raw pointers, so clearing it alone would leak the texts.
    for (char* c : liste.cellules) std::free(c);
    liste.cellules.clear();
    for (ChampFormulaire& c : liste.champs) ChampLibere(&c);
    liste.champs.clear();
    liste.item = nullptr;
    liste.poignee = -1;
}

// Does nothing and answers 0; OuvreListe passes it when a list needs a callback but no handling.
int RappelNul(NoyauAncien&, int, int, int) { return 0; }

} // namespace

// The two pointers are overwritten without being freed, so the field must own no buffers yet;
// ChampRemplit is the one to reuse existing buffers.
void ChampCree(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur)
{
    champ->libelle = static_cast<char*>(std::calloc(TAILLE_LIBELLE_CHAMP, 1));
    champ->valeur = static_cast<char*>(std::calloc(TAILLE_VALEUR_CHAMP, 1));
    ChampRemplit(champ, libelle, valeur, largeur);
}

// A buffer that could not be allocated is skipped. Protection and status go back to 0, so a caller
// that wants a protected field sets the flag after this call, as ConfirmeEcrasement does.
void ChampRemplit(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur)
{
    if (champ->libelle) Copie(champ->libelle, TAILLE_LIBELLE_CHAMP, libelle);
    if (champ->valeur) Copie(champ->valeur, TAILLE_VALEUR_CHAMP, valeur);
    champ->largeur = largeur;
    champ->protection = 0;
    champ->statut = 0;
}

void ChampInitialise(ChampFormulaire* champ, const char* libelle, const char* valeur, int largeur, int allouer)
{
    if (allouer)
        ChampCree(champ, libelle, valeur, largeur);
    else
        ChampRemplit(champ, libelle, valeur, largeur);
}

// Nulling the pointers makes a second call harmless and lets ChampRemplit skip the missing
// buffers.
void ChampLibere(ChampFormulaire* champ)
{
    std::free(champ->libelle);
    std::free(champ->valeur);
    champ->libelle = nullptr;
    champ->valeur = nullptr;
}

void ChampDeuxEntiers(NoyauAncien& k, int a, int b) { PoseDeuxEntiers(k, a, b); }

int OuvreFormulaire(NoyauAncien& k, FormulaireOuvert& f, const char* titre, const char* aide)
{
    // The display receives the address of the vector's storage, so fields must not be added while
    // the form is open: growth could move them.
    f.numero = AfficheFormulaire(k, titre, int(f.champs.size()), f.champs.data(), aide);
    if (f.numero < 0) FermeFormulaire(k, f);
    return f.numero;
}

void FermeFormulaire(NoyauAncien&, FormulaireOuvert& f)
{
    for (ChampFormulaire& c : f.champs) ChampLibere(&c);
    f.champs.clear();
    f.numero = -1;
}

// Answers 1 when the form was accepted, 0 when it was not; *v changes only if the text starts with
// a number.
int SaisitReel(NoyauAncien& k, float* v)
{
    char valeur[32];
    // Three decimals are shown, so accepting 12.34567 untouched stores 12.346.
    std::snprintf(valeur, sizeof valeur, "%5.3f", double(*v));
    ChampFormulaire champ;
    ChampCree(&champ, TexteMsgMenu(k, MNU_CHAMP_VALEUR), valeur, 10);
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_VALEUR), 1, &champ, nullptr);
    int lu = 0;
    if (r >= 0) {
        float f;
        if (std::sscanf(champ.valeur, "%f", &f) == 1) *v = f;
        lu = 1;
    }
    ChampLibere(&champ);
    return lu;
}

void SaisitDeuxReels(NoyauAncien& k)
{
    ChampFormulaire champs[2];
    for (int i = 0; i < 2; ++i) {
        char libelle[300], valeur[32];
        // The two labels are found by adding i to MNU_PREMIER, so their text numbers must stay
        // consecutive.
        std::snprintf(libelle, sizeof libelle, "%s ", TexteMsgMenu(k, MNU_PREMIER + i));
        FormateReelCourt(valeur, sizeof valeur, k.reelsSaisis[i]);
        ChampCree(&champs[i], libelle, valeur, 10);
    }
    AfficheFormulaire(k, TexteMsgMenu(k, MNU_DEUX_VALEURS), 2, champs, nullptr);
    for (int i = 0; i < 2; ++i) {
        float f;
        // The sign is dropped, so "-2.5" is stored as 2.5; text that is not a number keeps the
        // earlier value.
        if (std::sscanf(champs[i].valeur, "%f", &f) == 1) k.reelsSaisis[i] = f < 0.0f ? -f : f;
        ChampLibere(&champs[i]);
    }
}

// Answers 1 only when the user declines. Batch mode, silent mode and a file that does not exist
// all answer 0 without asking.
int ConfirmeEcrasement(NoyauAncien& k, char* chemin, size_t taille)
{
    if (k.modeBatch || k.silencieux || WinAccess(chemin, 0) != 0) return 0;
    Beep(2000, 300);
    ChampFormulaire champ;
    ChampCree(&champ, TexteMsgMenu(k, MNU_FICHIER), chemin, 70);
    champ.protection = 1;
    const int r = AfficheFormulaire(k, TexteMsgMenu(k, MNU_ECRASER_FICHIER), 1, &champ, "Manuel<0-710");
    if (r < 0) {
        ChampLibere(&champ);
        return 1;
    }
    char lu[TAILLE_VALEUR_CHAMP];
    if (std::sscanf(champ.valeur, "%999s", lu) == 1) std::snprintf(chemin, taille, "%s", lu);
    ChampLibere(&champ);
    return 0;
}

int PoseQuestion(NoyauAncien& k, const char* detail)
{
    EntreeChoix entrees[2];
    for (int i = 0; i < 2; ++i) {
        entrees[i].texte = Duplique(TexteMsgMenu(k, MNU_OUI_QUESTION + i), 80);
        if (!entrees[i].texte) {
            // On the first pass this pointer is null and free ignores it; on the second it
            // releases the entry already made.
            std::free(entrees[0].texte);
            AfficheMsg(k, 2, TXT_MEMOIRE_LISTE);
            return -1;
        }
    }
    entrees[0].selection = 1;
    char titre[600];
    std::snprintf(titre, sizeof titre, "%s%s", TexteMsgMenu(k, MNU_QUESTION), detail ? detail : "");
    const int r = AfficheChoix(k, titre, 2, entrees, nullptr);
    for (EntreeChoix& e : entrees) std::free(e.texte);
    return r;
}

// Works in two steps, the main mode and then a secondary option. The result tells only whether the
// first list was accepted; cancelling the second keeps the earlier secondary option.
int ChoisitOptionAffichage(NoyauAncien& k, int* mode)
{
    AfficheMsg(k, 2, TXT_OPTION_AFFICHAGE);
    EntreeChoix entrees[3];
    for (int i = 0; i < 3; ++i) {
        entrees[i].texte = Duplique(TexteMsgMenu(k, MNU_AFFICHAGE_STANDARD + i), 80);
        entrees[i].selection = *mode == i;
    }
    int r = AfficheChoix(k, TexteMsgMenu(k, MNU_OPTION_AFFICHAGE), 3, entrees, "Manuel<0-807");
    for (EntreeChoix& e : entrees) std::free(e.texte);
    if (r >= 0) {
        *mode = r;
        // Mode 0 has no secondary option, so it is reset and the second list is not shown.
        if (r == 0) {
            k.optionAffichageSecondaire = 0;
            return 1;
        }
    }
    const bool tour = TypeMachine(k) == 1;
    const int cles[3] = {MNU_AFFICHAGE_SECOND_1, tour ? MNU_AFFICHAGE_SECOND_TOUR : MNU_AFFICHAGE_SECOND_FRAISAGE,
                         MNU_AFFICHAGE_SECOND_FRAISAGE};
    // The third key is used only for machine type 1; other types show the first two.
    const int n = tour ? 3 : 2;
    EntreeChoix seconds[3];
    for (int i = 0; i < n; ++i) {
        seconds[i].texte = Duplique(TexteMsgMenu(k, cles[i]), 80);
        // With two entries any non-zero option marks the second, so an option of 2 left by a
        // three-entry list still has a mark.
        seconds[i].selection = tour ? k.optionAffichageSecondaire == i : (i == 1) == (k.optionAffichageSecondaire != 0);
    }
    const int s = AfficheChoix(k, TexteMsgMenu(k, MNU_OPTION_AFFICHAGE), n, seconds, "Manuel<0-807");
    for (int i = 0; i < n; ++i) std::free(seconds[i].texte);
    if (s >= 0) k.optionAffichageSecondaire = s;
    return r >= 0 ? 1 : 0;
}

void FermeListeChoix(NoyauAncien& k) { FermeListe(k, k.listeChoix); }

void VideListeChoix(NoyauAncien& k)
{
    for (EntreeChoix& e : k.choix.entrees) std::free(e.texte);
    k.choix.entrees.clear();
}

// The pointer returned aims into the vector and holds until the list is next filled or emptied.
// With no texts it may also be null.
EntreeChoix* RemplitListeChoix(NoyauAncien& k, const std::vector<std::string>& textes, const std::vector<int>& marques,
                               size_t taille)
{
    VideListeChoix(k);
    for (size_t i = 0; i < textes.size(); ++i) {
        char* t = Duplique(textes[i].c_str(), taille);
        if (!t) {
            VideListeChoix(k);
            return nullptr;
        }
        k.choix.entrees.push_back(EntreeChoix{t, i < marques.size() ? marques[i] : 0});
    }
    return k.choix.entrees.data();
}

void FermeListeChoixSeconde(NoyauAncien& k) { FermeListe(k, k.listeChoixSeconde); }

void OuvreListeFichiers(NoyauAncien& k)
{
    // Closing comes first because the handle is overwritten below and the old list could no longer
    // be closed.
    FermeListeChoix(k);
    PrepareFormulaire(k);
    EnregistreRappel(k, RappelListeFichiers);
    k.listeChoix.poignee = AfficheListeRappel(k, TexteMsgMenu(k, MNU_FICHIERS), {}, RappelListeFichiers);
}

// Event 4 takes the chosen line and events 3 and 4 both close the list; others change nothing.
int RappelListeFichiers(NoyauAncien& k, int liste, int commande, int evenement)
{
    if (evenement == 4) {
        const char* texte = TexteChoisi(k, liste);
        if (texte) {
            while (*texte == ' ') ++texte;
            // Only the first word is kept: "  PIECE 120" gives "PIECE". It is copied before the
            // list is closed below.
            std::string mot;
            while (*texte && *texte != ' ') mot.push_back(*texte++);
            if (!mot.empty()) {
                k.choixFichierEnCours = 0;
                k.fichierCourant = mot;
                CommandeEnAttenteCode(k, commande, 10016);
            }
        }
    }
    if (evenement == 3 || evenement == 4) FermeListeChoix(k);
    return 1;
}

void OuvreListe(NoyauAncien& k, const char* titre, const std::vector<const char*>& items, int avecRappel)
{
    FermeListeChoix(k);
    PrepareFormulaire(k);
    k.listeChoix.poignee = avecRappel ? AfficheListeRappel(k, titre, items, RappelNul) : AfficheListe(k, titre, items);
}
