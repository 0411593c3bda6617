#pragma once
// The debugger's output channel: what a program writes for a debugger to show. Here it goes
// to the standard error stream, or to the listener a test installs.
#include <functional>

#include "platform/win32/WinTypes.h"

void OutputDebugString(LPCSTR texte);
inline void OutputDebugStringA(LPCSTR texte) { OutputDebugString(texte); }

// Installs the listener of the channel (an empty one gives the channel back to the standard
// error stream); the previous one.
std::function<void(const char*)> SetEcouteDebogueur(std::function<void(const char*)> ecoute);
