/*
 * Charge scans the file once and notes where every thousandth line starts; no text is kept.
 * LitLignes reopens the file on each call, seeks to the right block through OuvreA and skips to
 * the line wanted, and the padded reading, the search and the rewriting are all built on it. They
 * share the members niveau, lien and numerote, which shape the rows read, so code that needs the
 * bare text clears numerote first and restores it afterwards. An index describes the file as it
 * was when Charge ran.
 */
#include "ui/programs/NCTextFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/files/UtilitairesTexte.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// One line of the file without its end: false at the end of the file with nothing read.
bool LitLigne(FILE* f, std::string& ligne)
{
    // A CR before the line feed stays in the result; TexteLigne cuts it off later.
    ligne.clear();
    int c;
    bool lu = false;
    while ((c = std::getc(f)) != EOF) {
        lu = true;
        if (c == '\n') return true;
        ligne.push_back(char(c));
    }
    // True for a last line without a line feed, since some characters were read.
    return lu;
}

// The displayed text of a line: cut at its first NUL, CR or LF.
CString TexteLigne(const std::string& ligne)
{
    // The explicit length 3 is needed because the set starts with a NUL. When none of the three
    // occurs, fin is npos and substr keeps the whole line.
    const size_t fin = ligne.find_first_of(std::string("\0\r\n", 3));
    return CString(ligne.substr(0, fin).c_str());
}

// The start of the last occurrence of cherche that starts at or before colonne; -1 for none.
int ChercheInverse(const CString& texte, const CString& cherche, int colonne)
{
    const int n = texte.GetLength();
    const int m = cherche.GetLength();
    if (m == 0 || colonne < 0 || colonne >= n) return -1;
    // Turns the limit on the start into one on the last character: 3 characters starting at column
    // 4 or before end at column 6 or before.
    return ChercheDernier(texte, cherche, std::min(colonne + m - 1, n - 1));
}

} // namespace

void NCTextFile::Vide() { blocs.clear(); }

bool NCTextFile::Charge(const char* chemin)
{
    Vide();
    nbLignes = 0;
    if (!chemin || !*chemin) return false;
    nom = chemin;
    // Binary mode keeps the counted bytes equal to the offsets that OuvreA later seeks to.
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    taille = 0;
    char tampon[1000];
    long long debutLigne = 0;
    bool enCours = false; // a line has started and not ended
    for (;;) {
        const size_t lus = std::fread(tampon, 1, sizeof tampon, f);
        if (lus < sizeof tampon && std::ferror(f)) {
            std::fclose(f);
            return false;
        }
        // A short read without an error is the end. A file of exactly 2000 bytes takes a third
        // read, which returns 0.
        const bool fin = lus < sizeof tampon;
        for (size_t i = 0; i < lus; ++i) {
            if (!enCours) {
                // taille still holds the bytes of the earlier chunks only, so index 5 of the
                // second chunk is offset 1005.
                debutLigne = taille + static_cast<long long>(i);
                enCours = true;
            }
            if (tampon[i] != '\n') continue;
            enCours = false;
            // Opens a new block when there is none or the last is full: 2500 lines give blocks of
            // 1000, 1000 and 500.
            if (!blocs.empty() && blocs.back().nombre != lignesParBloc)
                ++blocs.back().nombre;
            else
                blocs.push_back(NCInfoLines{debutLigne, 1});
            ++nbLignes;
        }
        taille += static_cast<long long>(lus);
        if (fin) break;
    }
    // A last line without a line feed counts.
    if (enCours) {
        if (!blocs.empty() && blocs.back().nombre != lignesParBloc)
            ++blocs.back().nombre;
        else
            blocs.push_back(NCInfoLines{debutLigne, 1});
        ++nbLignes;
    }
    return std::fclose(f) == 0;
}

FILE* NCTextFile::OuvreA(int n)
{
    if (blocs.empty()) return nullptr;
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return nullptr;
    const size_t bloc = size_t(n / lignesParBloc);
    if (bloc >= blocs.size() || std::fseek(f, long(blocs[bloc].debut), SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    std::string ignore;
    for (int i = 0; i < n % lignesParBloc; ++i)
        if (!LitLigne(f, ignore)) {
            std::fclose(f);
            return nullptr;
        }
    return f;
}

bool NCTextFile::LitLignes(int n, int k, NCListeProgString& lignes)
{
    // An empty index counts as success with no rows, so callers must look at the number of rows
    // too.
    if (nbLignes == 0) return true;
    if (n < 0) n = 0;
    if (UINT(n) >= nbLignes) return false;
    FILE* f = OuvreA(n);
    if (!f) return false;
    std::string ligne;
    for (int j = 0; j < k && UINT(n + j) < nbLignes; ++j) {
        // Happens when the file has become shorter than its index; rows appended before that stay
        // in the list.
        if (!LitLigne(f, ligne)) {
            std::fclose(f);
            return false;
        }
        NCProgString* r = lignes.AjouteElement();
        *r = NCProgString();
        if (numerote)
            r->texte.Format("%d : %s", n + j, TexteLigne(ligne).c_str());
        else
            r->texte = TexteLigne(ligne);
        r->niveau = niveau;
        r->lien = lien;
        r->ligne = n + j;
    }
    return std::fclose(f) == 0;
}

bool NCTextFile::LitLignesOrigine(int n, int k, int niveauLu, int lienLu, NCListeProgString& lignes)
{
    niveau = niveauLu;
    lien = lienLu;
    return LitLignes(n, k, lignes);
}

bool NCTextFile::LitLignesAvecVides(int a, int b, NCListeProgString& lignes, const std::vector<NCLigneVide>& vides)
{
    // c counts the empty rows of the groups that lie wholly before row a.
    int c = 0;
    size_t g = 0;
    while (g < vides.size() && vides[g].pos + c + vides[g].nb <= a) c += vides[g++].nb;
    int reste = b;
    bool apresGroupe = false;
    while (reste > 0) {
        // pos is a line number; adding c, the empty rows already passed, turns it into a row
        // number.
        if (g < vides.size() && a >= vides[g].pos + c && a < vides[g].pos + c + vides[g].nb) {
            const int finGroupe = vides[g].pos + c + vides[g].nb;
            for (; a < finGroupe && reste > 0; ++a, --reste) {
                NCProgString* r = lignes.AjouteElement();
                *r = NCProgString();
                r->niveau = niveau;
                r->vide = 1;
            }
            c += vides[g].nb;
            ++g;
            apresGroupe = true;
            continue;
        }
        const int ligne = a - c;
        if (ligne < 0 || UINT(ligne) >= nbLignes) break;
        int nombre = reste;
        // Stops the run just before the next group's line, so that its empty rows come first.
        if (g < vides.size()) nombre = std::min(nombre, vides[g].pos - ligne);
        nombre = std::min<int>(nombre, int(nbLignes) - ligne);
        // Also ends the loop if the groups are not in increasing order, where a run could
        // otherwise be empty or negative.
        if (nombre <= 0) break;
        const UINT avant = lignes.GetNombre();
        if (!LitLignes(ligne, nombre, lignes)) break;
        // vide is 1 on an empty row and 2 on the first line read after a group.
        if (apresGroupe && lignes.GetNombre() > avant) lignes.Element(avant)->vide = 2;
        apresGroupe = false;
        a += nombre;
        reste -= nombre;
    }
    return true;
}

bool NCTextFile::RemplaceLignes(int premiere, int nombre, NCListeProgString& nouvelles, const char* sortie)
{
    // At least one line must be replaced. An empty list of rows deletes the lines; inserting means
    // replacing a line by itself and the new ones.
    if (nombre < 1 || premiere < 0 || UINT(premiere + nombre) > nbLignes) return false;
    // A temporary file of its own beside the output, renamed over it once written whole.
    FichierSortie f;
    if (!f.Ouvre(sortie)) return false;
    bool ok = true;
    // With numbering on, prefixes such as "12 : " would be written into the file.
    const bool numeroteAvant = numerote;
    numerote = false;
    // Copies k lines from line de. LitLignes closes the source before returning, so this object no
    // longer holds it open when the output is renamed, even if sortie is that same file.
    auto ecrit = [&](int de, int k) {
        NCListeProgString lues(100);
        niveau = lien = 0;
        if (k > 0 && !LitLignes(de, k, lues)) ok = false;
        // Every line is written with CR LF, whatever ending it had in the source.
        for (UINT i = 0; i < lues.GetNombre(); ++i)
            if (std::fprintf(f.GetFlux(), "%s\r\n", lues.Element(i)->texte.c_str()) < 0) ok = false;
    };
    ecrit(0, premiere);
    for (UINT i = 0; i < nouvelles.GetNombre(); ++i)
        if (std::fprintf(f.GetFlux(), "%s\r\n", nouvelles.Element(i)->texte.c_str()) < 0) ok = false;
    // The rest of the file: with 10 lines, premiere 3 and nombre 2, it is the 5 lines from 5 on.
    ecrit(premiere + nombre, int(nbLignes) - premiere - nombre);
    numerote = numeroteAvant;
    if (!ok || !f.Termine()) return false;
    // From here on the object describes sortie, and GetNom returns its path.
    Charge(sortie);
    return true;
}

bool NCTextFile::RemplaceLigne(int ligne, const char* texte, const char* sortie)
{
    if (ligne < 0 || UINT(ligne) >= nbLignes) return false;
    NCListeProgString une(1);
    NCProgString* r = une.AjouteElement();
    r->texte = texte ? texte : "";
    return RemplaceLignes(ligne, 1, une, sortie);
}

// debut and fin come in as the columns of the previous match, so repeated calls walk from one to
// the next; negative values search the first line whole. The three references are written only on
// success.
bool NCTextFile::Recherche(const char* texte, bool casse, bool motEntier, bool avant, int& debut, int& fin, int& ligne,
                           int nombre)
{
    if (nbLignes == 0 || nombre == 0 || !texte || !*texte) return false;
    int l = std::max(ligne, 0);
    if (UINT(l) >= nbLignes) return false;
    const int derniere = int(nbLignes) - 1;
    int limite;
    if (avant)
        limite = nombre < 0 ? derniere : std::min(l + nombre - 1, derniere);
    else
        limite = nombre < 0 ? 0 : std::max(l - nombre + 1, 0);
    CString cherche = texte;
    if (!casse) cherche.MakeLower();
    const int m = cherche.GetLength();
    // Numbered texts would shift the columns and let the search match the prefix.
    const bool numeroteAvant = numerote;
    numerote = false;
    bool premiereLigne = true;
    bool trouve = false;
    while (!trouve && (avant ? l <= limite : l >= limite)) {
        // A chunk of at most 1000 lines in the direction of the search.
        const int k = avant ? std::min(1000, limite - l + 1) : std::min(1000, l - limite + 1);
        const int de = avant ? l : l - k + 1;
        NCListeProgString lues(100);
        if (!LitLignes(de, k, lues)) break;
        for (int j = 0; j < int(lues.GetNombre()) && !trouve; ++j) {
            const int idx = avant ? j : int(lues.GetNombre()) - 1 - j;
            CString t = lues.Element(UINT(idx))->texte;
            if (!casse) t.MakeLower();
            const int n = t.GetLength();
            int position = -1;
            if (avant) {
                int depuis = 0;
                // Resumes after the match, so forward matches do not overlap: one at columns 4 to
                // 6 continues at 7.
                if (premiereLigne) depuis = fin < 0 ? 0 : fin + 1;
                while (depuis <= n - m) {
                    position = t.Find(cherche, depuis);
                    if (position < 0 || !motEntier || IsFinDeMot(t, position, cherche)) break;
                    depuis = position + 1;
                    // Forgets the rejected occurrence, so that leaving through the loop condition
                    // means not found.
                    position = -1;
                }
            } else {
                int depuis = n - 1;
                // Only the start has to lie before the previous match, so backward matches may
                // overlap it. A debut of 0 gives -1 and the line is passed over.
                if (premiereLigne) depuis = debut < 0 ? n - 1 : debut - 1;
                while (depuis >= 0) {
                    position = ChercheInverse(t, cherche, std::min(depuis, n - 1));
                    if (position < 0 || !motEntier || IsFinDeMot(t, position, cherche)) break;
                    depuis = position - 1;
                    position = -1;
                }
            }
            premiereLigne = false;
            if (position >= 0) {
                trouve = true;
                ligne = lues.Element(UINT(idx))->ligne;
                debut = position;
                fin = position + m - 1;
            }
        }
        l = avant ? l + k : l - k;
    }
    numerote = numeroteAvant;
    return trouve;
}

// "A[1]B[2]" becomes "AB" with tous and "AB[2]" without. A '[' that is never closed ends the work
// and stays.
void SupprimeCrochets(CString& texte, bool tous)
{
    for (;;) {
        const int ouvre = texte.Find('[');
        if (ouvre < 0) return;
        const int ferme = texte.Find(']', ouvre);
        if (ferme < 0) return;
        texte = texte.Left(ouvre) + texte.Mid(ferme + 1);
        if (!tous) return;
    }
}

void SupprimeAccolades(CString& texte)
{
    int depuis = 0;
    for (;;) {
        const int ouvre = texte.Find('{', depuis);
        if (ouvre < 0) return;
        const int ferme = texte.Find('}', ouvre);
        if (ferme < 0) return;
        texte = texte.Left(ouvre) + texte.Mid(ferme + 1);
        // No '{' is left before this point, so the search goes on from the cut. Groups do not
        // nest: "{a{b}c}" leaves "c}".
        depuis = ouvre;
    }
}
