#pragma once
// Qt's own texts (the standard buttons Yes, No, Cancel, Open, Save ... of boxes and file
// dialogs) in the interface's language: Qt's translation file "qtbase_<language>.qm" of the
// system's Qt translations, installed on the Qt application.
#include <QLocale>

#include "platform/mfc/CString.h"

// The locale a language of our lists stands for: its name in English or in itself, accents
// and case aside ("Francais", "French", accented or not), or a locale name ("fr", "fr_FR").
// QLocale::C when none.
QLocale LocaleDeLangue(const CString& langue);

// Replaces the Qt translation installed for the interface by the one of that language; none
// for English (Qt's own) or a language Qt has no file for. True when one is installed. Needs
// a Qt application; the translator belongs to it.
bool InstalleTraductionsQt(const CString& langue);
