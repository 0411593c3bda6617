#pragma once
// The add-in's text files: lines read whole, installation templates read as text, files
// written whole or not at all, and the filling of printf-style templates whose conversions
// are checked against the arguments the add-in gives (a template is installation data: a
// conversion that would take another argument's type, an argument that is not there, or
// anything that writes to memory makes the template refused, never run).
#include <vector>

#include "platform/mfc/CString.h"

// The lines of a text file without their line ends; false when it does not open.
bool LitLignes(const CString& chemin, std::vector<CString>& lignes);
// A template: its lines, each followed by a line feed; an empty text when it is missing.
CString LitModele(const CString& chemin);
// Writes the text (each line feed as carriage return and line feed when crlf is set); false
// when the file cannot be written (it is then left as it was).
bool EcritTexte(const CString& chemin, const CString& texte, bool crlf);

// One argument of a template.
struct ArgumentModele {
    enum Type { Entier, Reel, Texte } type;
    long entier = 0;
    double reel = 0.0;
    CString texte;

    ArgumentModele(int v) : type(Entier), entier(v) {}
    ArgumentModele(long v) : type(Entier), entier(v) {}
    ArgumentModele(double v) : type(Reel), reel(v) {}
    ArgumentModele(const CString& t) : type(Texte), texte(t) {}
    ArgumentModele(const char* t) : type(Texte), texte(t) {}
};

// The template formatted with the arguments, in order (%d %i %u %x %X %o %c take an integer,
// %f %F %e %E %g %G %a %A a real, %s a text, %% is a percent sign; flags, width and precision
// as printf has them, '*' refused; arguments left over are ignored, as printf does). False,
// with an empty text, when a conversion does not fit.
bool FormateModele(const CString& modele, const std::vector<ArgumentModele>& arguments, CString& texte);
// Every "<<NAME>>" replaced by the value (plain substitution).
CString RemplaceMarque(const CString& texte, const char* marque, const CString& valeur);
