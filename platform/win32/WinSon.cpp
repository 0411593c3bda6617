/*
 * Ignores both arguments and answers TRUE even when nothing rang.
 */
#include "platform/win32/WinSon.h"

#include <cstdio>
#include <unistd.h>

BOOL Beep(DWORD, DWORD)
{
    if (isatty(STDERR_FILENO)) {
        std::fputc('\a', stderr);
        std::fflush(stderr);
    }
    return TRUE;
}
