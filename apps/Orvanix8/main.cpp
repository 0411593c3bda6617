// Orvanix8: the simulator.
#include "ui/app/COrvanix8App.h"

int main(int argc, char** argv)
{
    COrvanix8App application;
    return application.Lance(argc, argv);
}
