/*
 * Resolves the decoder's folders by kind, runs its file dialog and cuts a file holding several
 * programs into one file a program. The path functions start from DossierParType, which reads the
 * stored state, so they can answer differently once the current channel changes. A selection asks
 * for a relative answer through a one-shot flag in the decoder state, then opens the dialog. The
 * splitter finds its input with that selection, reads it piece by piece, starts a new output at a
 * program line and lists the files opened in the decoder state.
 */
#include "legacy/decoder/DossiersProgrammes.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

namespace {

// A current channel outside the table falls back to channel 0. The reference points into the
// decoder state, so it is not a snapshot.
CanalControleur& Canal(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const int c = d.cfg.canalCourant >= 0 && d.cfg.canalCourant < NB_CANAUX ? d.cfg.canalCourant : 0;
    return d.cfg.canaux[c];
}

// Case ignored, either separator.
bool CommencePar(const char* chemin, const std::string& dossier, size_t& longueur)
{
    // longueur is written only on a match, so a caller may test two folders in turn with one
    // variable. An empty folder matches nothing, and a null path is refused here.
    if (!chemin || dossier.empty() || std::strlen(chemin) < dossier.size()) return false;
    for (size_t i = 0; i < dossier.size(); ++i) {
        const char a = chemin[i] == '/' ? '\\' : chemin[i], b = dossier[i] == '/' ? '\\' : dossier[i];
        if (std::toupper(static_cast<unsigned char>(a)) != std::toupper(static_cast<unsigned char>(b))) return false;
    }
    longueur = dossier.size();
    return true;
}

// The last code slot of a function; -1 when none.
int DernierSlot(NoyauAncien& k, int fonction)
{
    int r = -1;
    for (int i = 0; i < k.decodeur.nbCodes; ++i)
        if (k.decodeur.codes[i].fonction == fonction) r = i;
    return r;
}

// A word without letters never matches; without that test a comparison of length zero would match
// every line. Case counts here, unlike in CommencePar.
bool CommenceParMot(const std::string& texte, const EntreeCode& mot)
{
    return mot.nbLettres > 0 && texte.compare(0, size_t(mot.nbLettres), mot.lettres, size_t(mot.nbLettres)) == 0;
}

} // namespace

const std::string& DossierParType(NoyauAncien& k, int genre)
{
    static const std::string vide;
    EtatDecodeur& d = Dec(k);
    switch (genre) {
    case 0: return d.cl.dossierClfile;
    case 1: return d.cl.dossierAptsrc;
    case 2:
    case 5: return Canal(k).texte8;
    case 3: return Canal(k).texte7;
    default: return vide;
    }
}

void DossierAbsolu(NoyauAncien& k, std::string& out, int genre)
{
    const std::string& d = DossierParType(k, genre);
    std::error_code e;
    // This overload reports a path that cannot be resolved in e instead of throwing; the stored
    // text is then used as it is.
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(HoteDe(d.c_str())), e);
    out = e ? d : std::string(CheminWindows(p.lexically_normal().string().c_str()).c_str());
    // The cut comes before the separator is added, so the result holds at most 201 characters and
    // still ends with a separator.
    if (out.size() > 200) out.resize(200);
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '\\';
}

void CheminRelatifDossier(NoyauAncien& k, std::string& out, const char* chemin, int genre)
{
    const std::string& d = DossierParType(k, genre);
    std::string absolu;
    DossierAbsolu(k, absolu, genre);
    size_t n = 0;
    // The stored form is tried first, then the absolute one. A null path fails both and gives an
    // empty text, so chemin can be indexed below. With the folder C:\CL, c:/cl/a.txt matches over
    // 5 characters, the separator is passed and a.txt remains.
    if (!CommencePar(chemin, d, n) && !CommencePar(chemin, absolu, n)) {
        out = chemin ? chemin : "";
        return;
    }
    if (chemin[n] == '\\' || chemin[n] == '/') ++n;
    out = chemin + n;
}

void CheminDansDossier(NoyauAncien& k, std::string& out, const char* nom, int genre)
{
    CheminDansDossier(DossierParType(k, genre), nom, out);
}

int FiltreDialogue(NoyauAncien& k, const char* motif, std::string& filtre)
{
    filtre = std::string(TexteMsgMenu(k, MNU_TOUS_FICHIERS)) + " (*.*)|*.*";
    int indice = 1;
    // Only a pattern beginning with *. adds a second pair and moves the index to 2. For *.txt,
    // motif + 2 gives txt for the label, while the whole pattern serves as the filter.
    if (motif && std::strcmp(motif, "*") != 0 && std::strncmp(motif, "*.", 2) == 0) {
        filtre +=
            std::string("|") + (motif + 2) + " " + TexteMsgMenu(k, MNU_FICHIERS_FILTRE) + " (" + motif + ")|" + motif;
        indice = 2;
    }
    filtre += "||";
    return indice;
}

int ChoisitFichier(NoyauAncien& k, const char* titre, int sauve, const char* dossier, std::string& nom,
                   const char* motif)
{
    EtatDecodeur& d = Dec(k);
    std::string filtre;
    FiltreDialogue(k, motif, filtre);
    const std::string initial = dossier ? dossier : "";
    std::string propose = nom;
    // motif + 1 is the extension with its dot: the name part with the pattern *.txt tests part.txt
    // in the folder. Without such a file the name is proposed unchanged.
    if (!nom.empty() && motif && std::strncmp(motif, "*.", 2) == 0) {
        const std::string essai = initial + (initial.empty() || initial.back() == '\\' ? "" : "\\") + nom + (motif + 1);
        if (AccesFichier(essai.c_str(), 0) == 0) propose = nom + (motif + 1);
    }
    char choisi[257];
    std::snprintf(choisi, sizeof choisi, "%s", propose.c_str());
    const int relatif = d.cheminRelatifDemande;
    // The request is cleared before the dialog opens, so even a cancelled dialog uses it up and
    // the next one answers with a leaf name unless asked again.
    d.cheminRelatifDemande = 0;
    if (DialogueFichier(k, titre, sauve ? 1 : 0, initial.c_str(), propose.c_str(), choisi, sizeof choisi,
                        filtre.c_str()) != 0)
        return 1;
    size_t n = 0;
    if (relatif) {
        // A choice outside the folder, or the folder itself, keeps its full path, so a relative
        // request can still return an absolute name.
        if (CommencePar(choisi, initial, n) && std::strlen(choisi) > n) {
            if (choisi[n] == '\\') ++n;
        } else {
            n = 0;
        }
    } else {
        const char* fin = std::strrchr(choisi, '\\');
        n = fin ? size_t(fin - choisi) + 1 : 0;
    }
    nom = choisi + n;
    return 0;
}

void DemandeCheminRelatif(NoyauAncien& k) { Dec(k).cheminRelatifDemande = 1; }

int SelectionFichier(NoyauAncien& k, const char* titre, int sauve, const char* dossier, const char* defaut,
                     std::string& nom, const char* motif)
{
    std::string d;
    DossierDuChoix(dossier, defaut, d, nom);
    // Must come before ChoisitFichier, which consumes the request.
    DemandeCheminRelatif(k);
    return ChoisitFichier(k, titre, sauve, d.c_str(), nom, motif);
}

int DemandeModeDecoupe(NoyauAncien& k)
{
    SignaleMessageTxt(k, 2, TXT_ECRITURE_PROGRAMMES);
    std::string textes[2] = {TexteMsgMenu(k, MNU_ECRIT_TOUS_PROGRAMMES),
                             TexteMsgMenu(k, MNU_CONFIRME_CHAQUE_PROGRAMME)};
    // Turns the row chosen into the answer: row 0, write all, gives 1 and row 1, confirm each,
    // gives 0. Any other index gives -1.
    static const int marques[2] = {1, 0};
    EntreeChoix entrees[2];
    for (int i = 0; i < 2; ++i) entrees[i].texte = textes[i].data();
    const int choix = AfficheChoix(k, TexteMsgMenu(k, MNU_DECOUPE_PROGRAMMES), 2, entrees, "Manuel<0-212");
    return choix < 0 || choix > 1 ? -1 : marques[choix];
}

int DemandeNumeroProgramme(NoyauAncien& k, int& numero)
{
    ChampFormulaire champs[2];
    char valeur[16], choix[200];
    std::snprintf(valeur, sizeof valeur, "%d", numero);
    std::snprintf(choix, sizeof choix, "<menu>%s,%s", TexteMsgMenu(k, MNU_PASSER), TexteMsgMenu(k, MNU_ECRIRE));
    ChampCree(&champs[0], "N# :", valeur, 10);
    ChampCree(&champs[1], TexteMsgMenu(k, MNU_PROGRAMME), choix, 1);
    int r = -1;
    if (AfficheFormulaire(k, TexteMsgMenu(k, MNU_NUMERO_PROGRAMME), 2, champs, "Manuel<0-212") >= 0) {
        if (champs[0].valeur) std::sscanf(champs[0].valeur, "%d", &numero);
        // The answer is compared as text with the message that built the menu. Only an exact match
        // with the pass-over text gives 0; a missing value or any other text means write.
        r = champs[1].valeur && std::strcmp(champs[1].valeur, TexteMsgMenu(k, MNU_PASSER)) == 0 ? 0 : 1;
    }
    for (ChampFormulaire& c : champs) ChampLibere(&c);
    return r;
}

void DecoupeProgrammes(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    d.programmesDecoupes.clear();
    const int mode = DemandeModeDecoupe(k);
    if (mode < 0) return;
    if (mode == 0) CurseurAttente(k);
    SignaleMessageTxt(k, 2, TXT_DECOUPE_FICHIER_PROGRAMME);
    char titre[400];
    std::snprintf(titre, sizeof titre, "%s %s %s", TexteMsgMenu(k, MNU_CHOISIR), TexteMsgMenu(k, MNU_LE_PROGRAMME),
                  TexteMsgMenu(k, MNU_FICHIER_MOT));
    const CanalControleur canal = Canal(k);
    std::string nom, chemin;
    FILE* programme = nullptr;
    if (SelectionFichier(k, titre, 0, canal.texte8.c_str(), ".", nom, "*") == 0) {
        CheminDansDossier(k, chemin, nom.c_str(), 2);
        programme = OuvreFichier(chemin.c_str(), "r");
        if (!programme) {
            NotifieMessage(k, MNU_LECTURE_IMPOSSIBLE, chemin.c_str());
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_FICHIER_SIGNALE), chemin.c_str());
        }
    }
    int slots[2] = {-1, -1};
    if (programme) {
        LongueursNomsMots(k);
        slots[0] = DernierSlot(k, FN_PRG_1), slots[1] = DernierSlot(k, FN_PRG_2);
        // A syntax with only one of the two program words uses it for both, so slots[0] is still
        // negative below only when both are missing.
        if (slots[0] < 0) slots[0] = slots[1];
        if (slots[1] < 0) slots[1] = slots[0];
        if (slots[0] < 0) {
            SignaleMessageTxt(k, 3, TXT_SYNTAXE_SANS_MOT_PROGRAMME);
            std::fclose(programme);
            programme = nullptr;
        }
    }
    if (!programme) {
        if (mode == 0) CurseurAttenteFin(k);
        return;
    }
    const EntreeCode mots[2] = {k.decodeur.codes[slots[0]], k.decodeur.codes[slots[1]]};
    const char debut = d.cfg.caractereDebutBande;
    d.lec.bandeCommencee = 0;
    // Each program is written beside its file and renamed over it once whole: a write that
    // fails (a full disk) leaves the file as it was, and is said as a file that cannot be
    // written.
    FichierSortie sortie;
    // Does nothing while no file is open, so it can run before each program and once more at the
    // end.
    const auto Ferme = [&] {
        if (!sortie.IsOuvert()) return;
        if (!sortie.Termine()) {
            const CString& ouvert = sortie.GetChemin();
            NotifieMessage(k, MNU_ECRITURE_IMPOSSIBLE, ouvert);
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_FICHIER_SIGNALE), static_cast<const char*>(ouvert));
        }
    };
    // The file is read in pieces of at most 79 characters, each handled as a line, and ended
    // as the tape reader ends its lines; a piece is written back with its line end as read.
    std::string piece, finLigne;
    while (LitMorceauBande(programme, piece, 79, finLigne)) {
        piece += finLigne;
        std::string copie;
        for (const char c : piece)
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') copie += c;
        // Lines are dropped until one begins with the start character, blanks aside. When debut is
        // zero, reading starts at the first line.
        if (!d.lec.bandeCommencee && debut && (copie.empty() || copie[0] != debut)) continue;
        d.lec.bandeCommencee = 1;
        if (!CommenceParMot(copie, mots[0]) && !CommenceParMot(copie, mots[1])) {
            if (sortie.IsOuvert()) sortie.Ecrit(piece.c_str());
            continue;
        }
        // The previous program is closed before the new number is known. If this one is then
        // refused, passed over or numbered 0, its lines find no open file and are dropped instead
        // of joining the previous program.
        Ferme();
        ResetBloc(k, 0);
        std::string texte = copie;
        DecodeBloc(k, texte, 1);
        const float valeur = d.bloc.nbMots > 0 ? d.bloc.mots[0].valeur : 0.0f;
        // The word's value is a float, which holds every whole number only below 2^24: a number
        // past that could name another program's file (or, past an int, none). Such a program
        // is an error of its own, said with its line, and its lines are dropped.
        constexpr float kNumeroExact = 16777216.0f;
        // The negated comparison also refuses a NaN, for which the less-than test is false, and
        // keeps the conversion to int below in range.
        if (!(std::fabs(valeur) < kNumeroExact)) {
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_NUMERO_PROGRAMME_HORS_LIMITES), copie.c_str());
            continue;
        }
        int numero = int(valeur);
        if (numero == 0) continue;
        if (mode == 0) {
            const int r = DemandeNumeroProgramme(k, numero);
            // A stop ends the reading, but the code after the loop still restores the cursor and
            // closes the input. Programs already finished stay written.
            if (r < 0) break;
            if (r == 0) continue;
        }
        char fichier[80];
        std::snprintf(fichier, sizeof fichier, "%s%d%s", d.tr.prefixeProgramme.c_str(), numero,
                      d.tr.suffixeProgramme.c_str());
        const std::string cible = canal.texte7 + fichier;
        // The program files go into the memory folder only: a name that would leave it is
        // refused as a file that cannot be written.
        const std::string nom = fichier;
        const bool dedans = nom.find_first_of("/\\:") == std::string::npos && nom != "." && nom != "..";
        if (!dedans || !sortie.Ouvre(cible.c_str())) {
            NotifieMessage(k, MNU_ECRITURE_IMPOSSIBLE, cible.c_str());
            SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_FICHIER_SIGNALE), cible.c_str());
            continue;
        }
        SignaleMessageFormat(k, 4, "%s : %s", TexteMsgMenu(k, MNU_PROGRAMME_ECRIT), fichier);
        d.programmesDecoupes.push_back(cible);
        // Each file gets its own start character line, unless that character is also the first
        // letter of the first program word.
        if (debut && debut != mots[0].lettres[0]) sortie.Ecrit((std::string(1, debut) + "\n").c_str());
        sortie.Ecrit(piece.c_str());
    }
    if (mode == 0) CurseurAttenteFin(k);
    Ferme();
    std::fclose(programme);
}
