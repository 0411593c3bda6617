#pragma once
// The Parasolid decoder program: arguments, the schema folder from the registry, the two
// passes over the transmit file, the output and its head, tracing and the exit code.
#include <string>

struct OptionsBrask {
    std::string fichier;
    std::string sortie; // none given: the decoders' default output
    double tolerance = 0.001;
    bool trace = false;
};

// Reads the command line (in any order); 0 when the run can go on, else the exit code (1).
int LitArgumentsBrask(int argc, char** argv, OptionsBrask& options);

// The whole run; returns the exit code.
int ExecuteBrask(int argc, char** argv);
