// The CATIA V4 decoder on a scripted CATIA session read from the input: the description
// reader of our stand-in interface, then the decoder's batch run over the first model, so
// that every converter meets math blocks of any size and content.
#include <fstream>

#include "apps/CATIAOVN/DialogueTerminal.h"
#include "fuzz/OutilsFuzz.h"
#include "platform/cad/SessionCatiaScriptee.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string session = FichierEntree("session", donnees, taille, ".txt");
    if (session.empty()) return 0;
    SessionCatiaScriptee s;
    std::string erreur;
    if (!s.Charge(std::string(reinterpret_cast<const char*>(donnees), taille), erreur) || s.fichiers.empty() ||
        s.fichiers[0].modeles.empty())
        return 0;
    const std::string commandes = session + ".x";
    RetireALaFin(commandes);
    RetireALaFin(session + ".bin");
    std::ofstream(commandes) << session << "\n\n\n" << s.fichiers[0].modeles[0].nom << "\n";
    setenv("ORVANIX_CATIA_SESSION", session.c_str(), 1);
    setenv("XHMODEL", "/", 1);
    // The description is read again for each input.
    InstalleSessionCatia(nullptr);
    ExecuteDecodeur(ExecuteCatiaovn, {"CATIAOVN", "-0", "-x", commandes});
    return 0;
}
