// The Parasolid schema reader on the input, then the sample transmit file read and walked
// with the node types the input gave.
#include <fstream>
#include <sstream>

#include "apps/Brask/ParcoursCorps.h"
#include "fuzz/OutilsFuzz.h"

namespace {

std::string Echantillon()
{
    std::ifstream f(std::string(ORVANIX_SOURCE_DIR) + "/data/users/demo/Modeles/bloc_arrondi.x_t");
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const std::string transmis = Echantillon();
    // Size zero makes an empty file without reading the null pointer; only its path is needed,
    // reopened here for the walk's output.
    const std::string sortie = FichierEntree("schema", nullptr, 0, ".bin");
    FILE* f = sortie.empty() ? nullptr : std::fopen(sortie.c_str(), "wb");
    if (!f) return 0;
    LecteurTransmis lecteur;
    lecteur.Demarre(transmis);
    // The header is read first, and a refused header or schema skips the node pass and the walk.
    if (lecteur.XmtReadHeader("") &&
        lecteur.ReadSchemaFile(0, std::string(reinterpret_cast<const char*>(donnees), taille))) {
        lecteur.XmtReadNodes();
        EcrivainModele ecrivain(f, EcrivainModele::Version::Recente);
        RunBrask run;
        ParcoursCorps parcours(lecteur, ecrivain, run);
        for (const Noeud& n : lecteur.GetNoeuds())
            if (n.type && n.type->nom == "BODY") parcours.WalkBody(const_cast<Noeud&>(n));
    }
    // Closed after the block, so the writer given f is destroyed first, and a refused header or
    // schema closes it too.
    std::fclose(f);
    return 0;
}
