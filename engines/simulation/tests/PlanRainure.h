#pragma once
// Test plan of the clash-checking engines: the demo user's "essai.ovn", the sample three-axis
// mill with its library, stock and vice, running one program that cuts a 2 mm deep slot with
// the library's first cutter, held in a cylindrical holder 40 mm across, which the holder
// search finds in the stock.
#include <string>

#include "platform/win32/tests/DossierTemporaire.h"

// demo: the demo user's folder in the temporary folder, ending with a slash.
inline void EcritPlanRainure(const DossierTemporaire& d, const std::string& demo)
{
    d.Ecrit(demo + "ISO/rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\n"
                                      "N50 G1 Z-2 F200\nN60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    std::string plan = d.Lit(demo + "Gammes/fraiseuse3.ovn");
    plan = plan.substr(0, plan.find("[element gamme programme iso]"));
    plan += "[element gamme programme iso]\n\nnom = rainure.iso\nm_use = 1\n\n";
    d.Ecrit(demo + "Gammes/essai.ovn", plan);
    std::string lib = d.Lit(demo + "Outils/fraisage.lib");
    const size_t outil = lib.find("[element outil FRAISE_STANDARD]");
    const size_t suivant = lib.find("[element general]", outil);
    lib.insert(suivant, "[element attachement ATTACHEMENT_CYLINDRIQUE]\n\nrayon1 = 20.000000\nrayon2 = "
                        "20.000000\nlong1 = 30.000000\nlong2 = 30.000000\n\n\n");
    d.Ecrit(demo + "Outils/fraisage.lib", lib);
}
