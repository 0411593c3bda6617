/*
 * Formats developer messages and sends them to the debugger's output; a failed assertion also asks
 * the user how to go on.
 */
#include "apps/Wendrel/Diagnostics.h"

#include <cstdarg>
#include <cstdlib>

#include "platform/mfc/CString.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinDebogage.h"

bool WendrelAssertFailedLine(const char* fichier, int ligne)
{
    CString lieu;
    lieu.Format("File %s, Line %d", fichier ? fichier : "", ligne);
    // Written before the box opens, so the place is recorded even if the process is then aborted.
    OutputDebugString("Assertion Failed: " + lieu + "\n");
    switch (NCBoitesMessage::Affiche(nullptr, lieu, "Assertion Failed!", MB_ABORTRETRYIGNORE | MB_ICONERROR)) {
    // _Exit ends the process without running destructors or atexit handlers.
    case IDABORT: std::_Exit(3);
    case IDRETRY: return true;
    default: return false;
    }
}

void WendrelTrace(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    CString texte;
    texte.FormatV(format, arguments);
    va_end(arguments);
    const CWinApp* application = AfxGetApp();
    // The application object, its name pointer and the first character are tested in turn, so a
    // missing or empty name gives no prefix.
    if (application && application->m_pszAppName && *application->m_pszAppName)
        texte = CString(application->m_pszAppName) + ": " + texte;
    OutputDebugString(texte);
}
