// The older kernel's message and keyword files, and its ini file: the file read as a message
// table and its keys looked up, then read as "OVNLIB.INI".
#include <filesystem>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("messages", donnees, taille, ".mnu");
    if (chemin.empty()) return 0;
    NoyauAncien& k = NoyauFuzz();
    TableMessagesNoyau& table = k.messages.dat;
    table.fichier = "msg.dat";
    LitFichierMessages(table, chemin.c_str());
    for (int cle : {-1, 0, 1, 53, 93, 301, 99999, 100000})
        if (const char* t = TexteTable(table, cle)) (void)t;
    int p = 0;
    for (int cle : {53, 93, 301, 302, 564}) MotCleCompare(k, "placement= z,1,2,3", cle, &p);
    std::filesystem::copy_file(chemin, DansRacine(k, "OVNLIB.INI"), std::filesystem::copy_options::overwrite_existing);
    LitParametreIni(k, "directories", "tools", nullptr);
    LitParametreIni(k, "", "", "defaut");
    return 0;
}
