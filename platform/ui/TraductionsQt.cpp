/*
 * Turns a language name into a Qt locale and keeps at most one translator of its own on the
 * application. Each request first removes the earlier translator, then resolves the locale and
 * loads the file, so an English or failed request leaves Qt's built-in texts. The translator's
 * object name is the link from one call to the next.
 */
#include "platform/ui/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/TexteQt.h"

namespace {

const char* const NOM_TRADUCTEUR = "NCTraductionsQt";

// Lower case without accents: "Français" and "Francais" compare equal.
QString Replie(const QString& texte)
{
    // Form D splits "ç" into "c" and a combining cedilla, a nonspacing mark the loop then drops.
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString replie;
    for (const QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing) replie += c.toLower();
    return replie.trimmed();
}

} // namespace

QLocale LocaleDeLangue(const CString& langue)
{
    const QString cherche = Replie(QtDeTexte(langue));
    if (cherche.isEmpty()) return QLocale::c();
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto langage = QLocale::Language(l);
        if (Replie(QLocale::languageToString(langage)) == cherche) return QLocale(langage);
        // A language's own name may differ from one country to another (Spain's Spanish is
        // "espanol de Espana" in it, Argentina's "espanol"): any of them names it.
        for (const QLocale& locale : QLocale::matchingLocales(langage, QLocale::AnyScript, QLocale::AnyTerritory))
            if (Replie(locale.nativeLanguageName()) == cherche) return QLocale(langage);
    }
    // By now the text is folded, so "fr_FR" arrives as "fr_fr". The prefix test below refuses a
    // locale that does not start with the letters asked for.
    const QLocale nommee(cherche);
    if (nommee.language() != QLocale::C && nommee.name().startsWith(cherche.left(2))) return nommee;
    return QLocale::c();
}

bool InstalleTraductionsQt(const CString& langue)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return false;
    if (QTranslator* avant = application->findChild<QTranslator*>(NOM_TRADUCTEUR, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(avant);
        // Deletion also detaches it from the application, so the next search by name cannot find
        // it.
        delete avant;
    }
    const QLocale locale = LocaleDeLangue(langue);
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return false;
    auto* traducteur = new QTranslator(application);
    traducteur->setObjectName(NOM_TRADUCTEUR);
    if (!traducteur->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return false;
    }
    return true;
}
