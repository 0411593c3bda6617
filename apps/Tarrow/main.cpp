/*
 * Hands the arguments over and returns the run's exit code.
 */
#include "apps/Tarrow/ProgrammeTarrow.h"

int main(int argc, char** argv) { return ExecuteTarrow(argc, argv); }
