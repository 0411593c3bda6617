/*
 * Converts text, paths and fonts from the layer's form to Qt's, mostly by way of UTF-8; null or
 * empty text becomes an empty QString.
 */
#include "platform/ui/TexteQt.h"

#include "platform/mfc/CGdiObjets.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinFile.h"

QString QtDeTexte(const char* texte)
{
    if (!texte || !*texte) return QString();
    return QString::fromStdString(Cp1252VersUtf8(texte));
}

CString TexteDeQt(const QString& texte) { return CString(Utf8VersCp1252(texte.toStdString())); }

QString QtCheminHote(const char* chemin) { return QString::fromUtf8(CheminHote(chemin).c_str()); }

QString QtAffiche(const char* texte) { return QtDeTexte(TexteAffiche(texte)); }

QString QtSansMnemonique(const char* texte)
{
    std::string s;
    for (const char* p = texte ? texte : ""; *p; ++p) {
        if (*p == '&') {
            // A pair is consumed whole, so "Save && &Close" gives "Save & Close". A lone '&' at
            // the end is dropped too.
            if (p[1] == '&') s += *++p;
            continue;
        }
        s += *p;
    }
    return QtAffiche(s.c_str());
}

QString QtTexteMenu(const char* texte) { return QtAffiche(texte); }

QFont PoliceDe(CFont* police, const QFont& defaut)
{
    int hauteur = 0, largeur = 0;
    const char* nom = nullptr;
    if (!police || !GetDescriptionPolice(*police, hauteur, largeur, nom)) return defaut;
    QFont f(QtDeTexte(nom));
    // The sign is dropped, so -13 and 13 both give 13 pixels; 0 leaves Qt's default size.
    if (hauteur != 0) f.setPixelSize(hauteur < 0 ? -hauteur : hauteur);
    return f;
}
