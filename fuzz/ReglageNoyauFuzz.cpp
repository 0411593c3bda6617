// The older kernel's set-up lines: every line of the input as a machine list entry, a tool
// station origin, an axis sign, comma fields, a display mode and a number cut to its digits.
#include <cstring>
#include <string>

#include "fuzz/NoyauAncienFuzz.h"
#include "legacy/kernel/Machines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    NoyauAncien& k = NoyauFuzz();
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string ligne = texte.substr(debut, fin - debut);
        const char* l = ligne.c_str();
        AjouteMachine(k, l, int(ligne.size() % 7));
        LitPositionStation(k, l);
        SigneAxeDeTexte(l);
        int position = 0;
        char champ[21];
        for (int n = 0; n < 64 && position < int(std::strlen(l)); ++n) {
            const int avant = position;
            LitChampCourt(l, &position, champ);
            if (position == avant) break;
        }
        ModeAffichageDeTexte(k, l);
        std::string chiffres = ligne;
        TronqueChiffres(chiffres.data(), int(ligne.size() % 9));
        debut = fin + 1;
    }
    ClasseMachine(k);
    TypeMachine(k);
    LibereMachines(k);
    return 0;
}
