#pragma once
// The four message files of the older kernel: keywords (msg.dat), status texts (msg.txt),
// menu texts, labels and titles (the language's ".mnu") and the decoder's texts (".pp"). Each
// is a table of texts by key; a table whose file was not found answers its default texts. A
// message file holds one text a line: the key in decimal, one blank, the text up to the end
// of the line; other lines are ignored. Lines are read whole.
#include "legacy/kernel/ClesMessages.h"
#include <string>
#include <vector>

struct NoyauAncien;

struct TableMessagesNoyau {
    bool charge = false;
    std::string fichier; // the name its default texts give ("msg.mnu" ...)
    std::vector<std::string> textes;
    std::vector<bool> presents;
    std::string tampon; // the reused text of a missing key
};

struct MessagesNoyau {
    TableMessagesNoyau dat, txt, mnu, pp;
    bool motsClesSignales = false; // a keyword without text was reported once
};

// Reads one message file into a table; false when it cannot be opened (the table then stays
// not loaded). Keys outside 1 to 99999 are ignored.
bool LitFichierMessages(TableMessagesNoyau& table, const char* chemin);
// The text of a key: the default text ("%d empty file <file>") for a key without text, " "
// below 1, "[?]" when the table is not loaded.
const char* TexteTable(TableMessagesNoyau& table, int cle);

// Names the kernel's message files after the language (Part of the settings) and reads them
// from the kernel root: "msg.dat", "msg.txt", then NomFichiersMsg + ".mnu" and + ".pp".
void ChargeMessages(NoyauAncien& k);

const char* TexteMsgMenu(NoyauAncien& k, int cle);
const char* TexteMsgTexte(NoyauAncien& k, int cle);
const char* TextePp(NoyauAncien& k, int cle);
// The keyword of a key of msg.dat, or null when the file is not loaded or the key has none.
const char* MotCle(NoyauAncien& k, int cle);

// Compares the start of a line, ignoring case, with the keyword of a key: 0 on a match with
// the position after the keyword and its blanks, 1 when it differs, -1 when the keyword file
// is not loaded or the key is 0 or less (a key without text is reported once, message 873).
int MotCleCompare(NoyauAncien& k, const char* ligne, int cle, int* position);

// Status message of a kind (2 information, 3 error, 11 question) by key of msg.txt: the text
// goes to the kernel's journal; kind 3 beeps. Returns the answer of the message display (0,
// or the question's answer).
int AfficheMsg(NoyauAncien& k, int genre, int cle);
// The kernel's text display: an empty routine of the host; the text goes to the journal.
void AfficheTexte(NoyauAncien& k, const char* texte, const char* titre);
// The decoder's message display hook: empty.
void MontreMessage(NoyauAncien& k, int genre, const char* texte);
