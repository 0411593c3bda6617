// The model files a stock names: the input as the profile turned into a stock (a profile
// file, or an older profile document) and as the part of revolution (".rev") of a second
// element, both read, built and placed by a plan of the sample mill that then runs a short
// program.
#include <cstring>

#include "fuzz/InstallationFuzz.h"

namespace {

// The stock: a turned profile "fuzz.ncp" and a part "fuzz.rev".
const char* const kBrut = R"([[brut]]




[Version]

Version ft = 0.2
Version = 1.1




[General]

num = 0
nom = modeles.rgh
couleur = 6 9868950,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
objet_set_tol = 0.500000
objet_set_tol_revol = 1.000000
element taille = 2




[element 0:nouvelle_section]

couleur = 6 9868950,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
type = 6
bmin = -10.000000 -10.000000 -20.000000
bmax = 50.000000 30.000000 0.000000
rmin = 0.000000
rmax = 0.000000
lmin = 0.000000
lmax = 0.000000
offset = 0
offset_value = 10.000000
offset_zmini = 0.000000
offset_dir = 4
Nom = 
Format = 0
TolPiece = 0.200000
TolPieceRevol = 0.500000
Layer sel = 0..255;
Repere = 0
m_s_repere = 
Repere particulier 0 = 1.000000;0.000000;0.000000;
Repere particulier 1 = 0.000000;1.000000;0.000000;
Repere particulier 2 = 0.000000;0.000000;1.000000;
Repere particulier 3 = 0.000000;0.000000;0.000000;
Rotation = 0.000000;0.000000;0.000000;
Translation = 0.000000 0.000000 0.000000
Symetrie = 3
Echelle = 0
profil nom = fuzz.ncp
profil axe = 4
revolution_axe_modele = 2
revolution_axe_rotation = 2
objet_origine_correct = 1
objet_refacetise_correct = 0
objet_approx_correct = 0
validation_complete = 1
[element 1:nouvelle_section]

couleur = 6 9868950,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
type = 3
bmin = -10.000000 -10.000000 -20.000000
bmax = 50.000000 30.000000 0.000000
rmin = 0.000000
rmax = 0.000000
lmin = 0.000000
lmax = 0.000000
offset = 0
offset_value = 10.000000
offset_zmini = 0.000000
offset_dir = 4
Nom = fuzz.rev
Format = 17
TolPiece = 0.200000
TolPieceRevol = 0.500000
Layer sel = 0..255;
Repere = 0
m_s_repere = 
Repere particulier 0 = 1.000000;0.000000;0.000000;
Repere particulier 1 = 0.000000;1.000000;0.000000;
Repere particulier 2 = 0.000000;0.000000;1.000000;
Repere particulier 3 = 0.000000;0.000000;0.000000;
Rotation = 0.000000;0.000000;0.000000;
Translation = 0.000000 0.000000 0.000000
Symetrie = 3
Echelle = 0
profil nom = 
profil axe = 4
revolution_axe_modele = 2
revolution_axe_rotation = 2
objet_origine_correct = 1
objet_refacetise_correct = 0
objet_approx_correct = 0
validation_complete = 1
)";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plan =
        !InstallationFuzz().empty() && EcritProgrammeCourt() &&
        EcritDemo("Bruts/modeles.rgh", reinterpret_cast<const uint8_t*>(kBrut), std::strlen(kBrut)) &&
        EcritPlanFraiseuse("modeles.ovn", "court.iso",
                           "[element gamme brut]\n\nnom = modeles.rgh\nm_use = 1\nNumero Table = 0\n"
                           "Numero Machine = 0\n\n");
    if (!plan || !EcritDemo("Bruts/fuzz.ncp", donnees, taille) || !EcritDemo("Pieces/fuzz.rev", donnees, taille))
        return 0;
    RecalculeFuzz("modeles.ovn");
    return 0;
}
