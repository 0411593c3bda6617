/*
 * Runs the decoder with the point as decimal separator.
 */
#include <clocale>

#include "apps/CATIAOVN/DialogueTerminal.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    return ExecuteCatiaovn(argc, argv);
}
