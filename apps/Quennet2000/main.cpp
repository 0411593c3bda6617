/*
 * Fixes the numeric locale, so numbers use a decimal point, then runs the decoder.
 */
#include <clocale>

#include "apps/Quennet2000/ProgrammeQuennet.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    return ExecuteQuennet2000(argc, argv);
}
