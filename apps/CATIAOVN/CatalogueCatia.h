#pragma once
// The message catalogue of the CATIA V4 decoder: every text it shows comes by number from
// "catiav4.text" in the folder of the language ($XAPPLRESDIR/$LANG/).
#include <string>
#include <vector>

struct text_info {
    bool absent = true;
    std::vector<std::string> textes; // by number; empty: no text
    std::vector<bool> presents;
    std::string placeholder;
};

// Loads the catalogue from the folder of the language; a missing file or variable leaves
// every text "[?]".
void message_main(text_info& info, const char* fichier, const char* inutilise = nullptr);
// Loads the catalogue from its text (its name for the messages).
void ChargeCatalogue(text_info& info, const std::string& contenu, const char* fichier);
// The text of a number.
const char* g_str(text_info& info, int numero);
