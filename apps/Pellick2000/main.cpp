/*
 * Fixes the decimal point for numeric text, then runs the decoder.
 */
#include <clocale>

#include "apps/Pellick2000/ProgrammeIges.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    return ExecutePellick2000(argc, argv);
}
