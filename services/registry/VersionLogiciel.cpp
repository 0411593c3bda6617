#include "services/registry/VersionLogiciel.h"

namespace {

const int VERSION_MAJEURE = 8;
const int VERSION_MINEURE = 1;
const int VERSION_CORRECTIVE = 0;
const int NUMERO_VERSION = 1;
const int FORMAT_CORPS_MAJEUR = 1;
const int FORMAT_CORPS_MINEUR = 0;

#ifdef NDEBUG
const char* const TYPE_CONSTRUCTION = "Release";
#else
const char* const TYPE_CONSTRUCTION = "Debug";
#endif

} // namespace

CString GetVersionLogiciel()
{
    CString texte;
#ifdef NDEBUG
    texte.Format("ORVANIX %d.%d.%d %s ", VERSION_MAJEURE, VERSION_MINEURE, VERSION_CORRECTIVE, TYPE_CONSTRUCTION);
#else
    texte.Format("ORVANIX %d.%d.%d %s le %s a %s", VERSION_MAJEURE, VERSION_MINEURE, VERSION_CORRECTIVE,
                 TYPE_CONSTRUCTION, __DATE__, __TIME__);
#endif
    return texte;
}

CString GetVersionCourte()
{
    CString texte;
    texte.Format("%d.%d", VERSION_MAJEURE, VERSION_MINEURE);
    return texte;
}

CString GetNumeroVersion()
{
    CString texte;
    texte.Format("%d", NUMERO_VERSION);
    return texte;
}

CString GetDateVersion() { return CString("11/2004"); }

CString GetVersionFormatCorps()
{
    CString texte;
    texte.Format("%d.%d", FORMAT_CORPS_MAJEUR, FORMAT_CORPS_MINEUR);
    return texte;
}
