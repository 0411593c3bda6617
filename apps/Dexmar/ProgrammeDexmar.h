#pragma once
// The DXF decoder program: arguments, files, the entities section and the exit code.
#include <cstdio>
#include <string>

struct OptionsDexmar {
    std::string fichier;
    std::string sortie;
    double tolerance = 0.5;
    bool trace = false;
};

// Reads the command line; 0 when the run can go on, else the exit code (1).
int LitArgumentsDexmar(int argc, char** argv, OptionsDexmar& options);

// Text of the entities section of an open DXF file: everything after the first line that
// begins with "ENTITIES" up to and including the first line that begins with "EOF", with
// every blank and carriage return removed. 0, or 2 when there is no such section, or 5
// when the text does not fit in memory.
int LitSectionEntites(FILE* fichier, std::string& texte);

// The whole run; returns the exit code.
int ExecuteDexmar(int argc, char** argv);
