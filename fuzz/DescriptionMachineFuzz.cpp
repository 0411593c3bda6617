// Neutral machine descriptions (the kinematics file "data" of the previous generation): the
// records read, the machine built from them, then the frame of every entity at the zero.
#include "fuzz/OutilsFuzz.h"
#include "machine/imports/ImportDonneesMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("data", donnees, taille);
    if (chemin.empty()) return 0;
    // No model folder: the model files are other targets' inputs.
    NCMachine machine;
    if (!ImporteFichierDonneesMachine(machine, "/orvanix_fuzz_sans_modeles", "fuzz", chemin.c_str())) return 0;
    NCMachinePosition position;
    position.SetNbRegistres(UINT(machine.GetNbRegistres()));
    for (int i = 0; i < machine.GetNbEntites(); ++i)
        machine.GetRepereEntite(machine.GetCinematique().GetEntiteIndice(UINT(i)), position);
    return 0;
}
