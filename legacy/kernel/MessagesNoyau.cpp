/*
 * Loads four keyed text files into tables indexed by key, answers lookups from them and writes
 * messages to the kernel's journal. ChargeMessages fills the tables from the kernel root, so the
 * root must be set before it runs. Menu, status and decoder texts then go through TexteTable,
 * which answers a default for a missing key, while MotCle answers null so that MotCleCompare can
 * tell a missing keyword from a different one. Returned pointers belong to the tables: a default
 * text lasts until the next missing key of the same table, a stored one until that table is read
 * again.
 */
#include "legacy/kernel/MessagesNoyau.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/files/LignesTexte.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinSon.h"

namespace {

constexpr int CLE_MAX = 99999;

} // namespace

bool LitFichierMessages(TableMessagesNoyau& table, const char* chemin)
{
    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) return false;
    table.textes.clear();
    table.presents.clear();
    std::string ligne;
    while (LitLigneFichier(f, ligne)) {
        size_t i = 0;
        long cle = 0;
        // The test on cle ends the loop as soon as the bound is passed, so a long run of digits
        // cannot overflow: 1234567 stops at 123456 and the next test drops the line.
        while (i < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[i])) && cle <= CLE_MAX)
            cle = cle * 10 + (ligne[i++] - '0');
        if (i == 0 || cle < 1 || cle > CLE_MAX) continue;
        if (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t') continue;
        // One blank is skipped and further ones belong to the text. A line holding just a key
        // stores an empty text that still counts as present.
        if (i < ligne.size()) ++i;
        if (size_t(cle) >= table.textes.size()) {
            table.textes.resize(size_t(cle) + 1);
            table.presents.resize(size_t(cle) + 1, false);
        }
        // A key met twice keeps its last text.
        table.textes[size_t(cle)] = ligne.substr(i);
        table.presents[size_t(cle)] = true;
    }
    std::fclose(f);
    table.charge = true;
    return true;
}

const char* TexteTable(TableMessagesNoyau& table, int cle)
{
    if (!table.charge) return "[?]";
    if (cle < 1) return " ";
    if (size_t(cle) < table.textes.size() && table.presents[size_t(cle)]) return table.textes[size_t(cle)].c_str();
    char tampon[128];
    std::snprintf(tampon, sizeof tampon, "%d empty file %s", cle, table.fichier.c_str());
    table.tampon = tampon;
    return table.tampon.c_str();
}

void ChargeMessages(NoyauAncien& k)
{
    std::string langue;
    NomFichiersMsg(k, langue);
    struct {
        TableMessagesNoyau* table;
        std::string nom;
    } fichiers[] = {
        {&k.messages.dat, "msg.dat"},
        {&k.messages.txt, "msg.txt"},
        {&k.messages.mnu, langue + ".mnu"},
        {&k.messages.pp, langue + ".pp"},
    };
    for (auto& f : fichiers) {
        f.table->fichier = f.nom;
        LitFichierMessages(*f.table, (k.racine + f.nom).c_str());
    }
    // The default texts name the files as the kernel knows them.
    k.messages.mnu.fichier = "msg.mnu";
    k.messages.pp.fichier = "msg.pp";
}

const char* TexteMsgMenu(NoyauAncien& k, int cle) { return TexteTable(k.messages.mnu, cle); }
const char* TexteMsgTexte(NoyauAncien& k, int cle) { return TexteTable(k.messages.txt, cle); }

const char* TextePp(NoyauAncien& k, int cle)
{
    if (!k.messages.pp.charge) return "decoder messages not loaded";
    if (cle < 1) return "decoder message";
    return TexteTable(k.messages.pp, cle);
}

const char* MotCle(NoyauAncien& k, int cle)
{
    TableMessagesNoyau& t = k.messages.dat;
    if (!t.charge || cle < 1 || size_t(cle) >= t.textes.size() || !t.presents[size_t(cle)]) return nullptr;
    return t.textes[size_t(cle)].c_str();
}

int MotCleCompare(NoyauAncien& k, const char* ligne, int cle, int* position)
{
    if (!k.messages.dat.charge || cle <= 0 || !ligne) return -1;
    const char* mot = MotCle(k, cle);
    if (!mot || !*mot) {
        // The flag is shared by all keywords, so the journal gets one line for the first keyword
        // without text and none for the others.
        if (!k.messages.motsClesSignales) {
            k.messages.motsClesSignales = true;
            char tampon[128];
            std::snprintf(tampon, sizeof tampon, "%d empty file msg.dat", cle);
            JournalFormat(k, "%s %s", TexteMsgTexte(k, TXT_LIGNE_INCONNUE), tampon);
        }
        return -1;
    }
    const size_t n = std::strlen(mot);
    for (size_t i = 0; i < n; ++i) {
        // A line that ends inside the keyword differs; the test also stops the reading at the
        // terminator.
        if (!ligne[i]) return 1;
        if (std::tolower(static_cast<unsigned char>(ligne[i])) != std::tolower(static_cast<unsigned char>(mot[i])))
            return 1;
    }
    size_t p = n;
    while (ligne[p] == ' ' || ligne[p] == '\t') ++p;
    // With the keyword "TOOL" and the line "tool  5" the position is 6, the index of the 5.
    if (position) *position = int(p);
    return 0;
}

int AfficheMsg(NoyauAncien& k, int genre, int cle)
{
    const char* texte = TexteMsgTexte(k, cle);
    JournalFormat(k, "[%d,%d] %s", genre, cle, texte);
    if (genre == 3 || genre == 11) Beep(2000, 300);
    // A question is answered by its default (OK) while the kernel is silent.
    return genre == 11 ? (k.silencieux ? 1 : 0) : 0;
}

void AfficheTexte(NoyauAncien& k, const char* texte, const char* titre)
{
    JournalFormat(k, "%s%s%s", titre && *titre ? titre : "", titre && *titre ? ": " : "", texte ? texte : "");
}

void MontreMessage(NoyauAncien&, int, const char*) {}
