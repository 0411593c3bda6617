/*
 * Sets the C numeric locale, then returns the exit code of ExecuteDexmar.
 */
#include <clocale>

#include "apps/Dexmar/ProgrammeDexmar.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    return ExecuteDexmar(argc, argv);
}
