#pragma once
// The sub-program generator program: arguments, the output file and the exit code.

// The whole run; returns the exit code (0, or 1 on any failure).
int ExecuteTarrow(int argc, char** argv);
