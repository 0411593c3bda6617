#pragma once
// The texts that name the program's version, constants of the build.
#include "platform/mfc/CString.h"

// "ORVANIX 8.1.0 Release " for a release build; another build kind adds its build date
// and time: "ORVANIX 8.1.0 Debug le <date> a <time>".
CString GetVersionLogiciel();
// "8.1"
CString GetVersionCourte();
// "1"
CString GetNumeroVersion();
// "11/2004"
CString GetDateVersion();
// "1.0": the version written in the header of the kit's solid body files.
CString GetVersionFormatCorps();
