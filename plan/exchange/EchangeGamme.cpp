/*
 * Decides which plan elements travel with their files and which names may be joined to a folder,
 * for both export and import, and passes their messages to the application's box.
 */
#include "plan/exchange/EchangeGamme.h"

#include "plan/elements/NCGammeElement.h"
#include "platform/zip/CZipArchive.h"
#include "services/application/CrochetsApplication.h"
#include "services/paths/FonctionsChemin.h"

bool IsTypeFichierEchange(int type)
{
    switch (type) {
    case NCGammeElement::TYPE_PROGRAMME_ISO:
    case NCGammeElement::TYPE_PIECE:
    case NCGammeElement::TYPE_BRIDE:
    case NCGammeElement::TYPE_BRUT:
    case NCGammeElement::TYPE_OUTIL_LIB:
    case NCGammeElement::TYPE_MACHINE: return true;
    default: return false;
    }
}

bool IsNomEchangeSur(const char* nom) { return NomEntreeSur(nom); }

CString NomDansExport(const CString& nom)
{
    // Slashes become backslashes before the check: "sub/a.prt" gives "sub\a.prt", while "..\a.prt"
    // gives "a.prt".
    CString n = nom;
    n.Replace('/', '\\');
    return IsNomEchangeSur(n) ? n : DernierElement(n);
}

CString SansSeparateur(const CString& chemin)
{
    CString c = chemin;
    // The length test keeps at least one character, so "\" alone stays.
    while (c.GetLength() > 1 && (c[c.GetLength() - 1] == '\\' || c[c.GetLength() - 1] == '/'))
        c = c.Left(c.GetLength() - 1);
    return c;
}

void MessageEchange(const CString& texte, UINT icone) { BoiteMessageApplication(texte, MB_OK | icone); }

int QuestionEchange(const CString& texte) { return BoiteMessageApplication(texte, MB_YESNO | MB_ICONQUESTION); }
