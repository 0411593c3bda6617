// The program's entry: the run's record is made here and handed to the terminal dialogue
// ("-0") or to one of the windows (no argument: the full window; "-inCATIA": the CATIA
// window). Neither knows the other: both meet the run through the decoder's interface.
#include <cstring>

#include "apps/CATIAOVN/CatalogueCatia.h"
#include "apps/CATIAOVN/DialogueTerminal.h"
#include "apps/CATIAOVN/FenetreCatiaovn.h"
#include "apps/CATIAOVN/SessionDecodeur.h"

int ExecuteCatiaovn(int argc, char** argv)
{
    SessionCatia session;
    InterfaceTerminal terminal;
    session.interface = &terminal;
    message_main(session.catalogue, "catiav4.text");
    if (argc < 2) {
        // Without a CATIA session no call of the window can succeed: the interface's error is
        // said and the run fails.
        if (OuvreSessionCatia(true) != 0) return 1;
        FenetreCatia fenetre(session);
        return fenetre.Lance(argc, argv);
    }
    if (std::strncmp(argv[1], "-0", 2) == 0) return oldMain(session, argc - 1, argv + 1);
    if (std::strncmp(argv[1], "-inCATIA", 8) == 0) {
        FenetreCatia fenetre(session);
        return fenetre.LanceCatia(argc, argv);
    }
    return 0;
}
