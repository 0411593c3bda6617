#pragma once
// Starts an outside program of the suite and waits for its end. The program is started
// from its own path with an argument vector: no shell, and no descriptor of the caller
// but the standard three is inherited.
#include <string>
#include <vector>

// False when the program could not be started (then codeSortie is -1); otherwise true and
// the exit code of the program (-1 when a signal ended it).
bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments, int& codeSortie);
