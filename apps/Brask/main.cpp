/*
 * Sets the "C" numeric locale before the run, so decimals use a point.
 */
#include <clocale>

#include "apps/Brask/ProgrammeBrask.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    return ExecuteBrask(argc, argv);
}
