#pragma once
// The library's diagnostics, for its developers: no command of the add-in calls them.
#include "platform/win32/WinTypes.h"

// An assertion that failed at that place: "Assertion Failed: File <file>, Line <line>" goes
// to the debugger's output, then a box "Assertion Failed!" asks what to do. Abort ends the
// process (exit code 3); Retry answers true (the caller breaks into a debugger); Ignore
// answers false and the program goes on.
bool WendrelAssertFailedLine(const char* fichier, int ligne);

// A line for the debugger's output, formatted as printf does, after the running program's
// name and ": " when it has one.
void WendrelTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
