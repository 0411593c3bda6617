#pragma once
// Test helper: runs the CADDS decoder on a part file of our own and returns what it wrote.
#include <string>

#include "apps/Quennet2000/tests/PartCadds.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"

// The output file of a run on the part (its exit code and standard output in resultat).
inline std::string DecodeCadds(const PartCadds& part, ResultatProgramme* resultat = nullptr,
                               std::vector<std::string> options = {})
{
    const DossierTemporaire d;
    std::vector<std::string> arguments{d.Fichier("piece.c5", part.Fichier())};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"-out", d.Hote("out.bin")});
    const ResultatProgramme r = LanceProgramme(QUENNET_PROGRAMME, arguments);
    if (resultat) *resultat = r;
    return d.Lit("out.bin");
}

// Expected records: the header of the CADDS decoder, then what the test adds.
inline Octets EnteteCadds()
{
    Octets o;
    o.I(0x5600).I(0x4500);
    return o;
}
