// Copy of a controller definition with the folders of its inclusions, for the plan archives.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/containers/NCListeS.h"
#include "machine/running/NCMachineMove.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/FonctionsChemin.h"

namespace {

using CopieInclusions = NCMachineMove::CopieInclusions;

// The host folder of a stored path, made canonical (links and ".." resolved as far as the
// path exists), ending with '/'; empty when it names no host folder.
std::string Canonique(const CString& chemin)
{
    const CString hote = CheminHote(chemin);
    if (hote.IsEmpty()) return std::string();
    std::error_code erreur;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(hote.c_str()), erreur);
    if (erreur) return std::string();
    std::string s = p.lexically_normal().string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// a lies inside b (or is b when egalAdmis).
bool Dans(const std::string& a, const std::string& b, bool egalAdmis)
{
    if (a.empty() || b.empty() || a.size() < b.size()) return false;
    if (a.compare(0, b.size(), b) != 0) return false;
    return egalAdmis || a.size() > b.size();
}

void Refuse(CopieInclusions& copie, const char* raison, const CString& nom)
{
    CString texte;
    texte.Format("Copy of controller definition refused (%s): %s", raison, nom.c_str());
    *copie.refus.AjouteElement() = texte;
    AfficheMessageEtat(texte);
}

bool IsNomRefuse(const CString& nom)
{
    if (nom.IsEmpty() || IsCheminAbsolu(nom) || nom[0] == '\\' || nom[0] == '/') return true;
    if (nom.GetLength() > 1 && nom[1] == ':') return true;
    return std::strstr(nom.c_str(), "..") != nullptr;
}

bool IsDejaCopie(CopieInclusions& copie, const CString& dossier)
{
    NCListeS<CString>& copies = copie.copies;
    for (UINT i = 0; i < copies.GetNombre(); ++i)
        if (copies.Element(i)->CompareNoCase(dossier) == 0) return true;
    return false;
}

// The folder part of a path, with its final backslash.
CString DossierDe(const CString& chemin)
{
    CString dossier = RepertoireDuChemin(chemin);
    NormaliseRepertoire(dossier);
    return dossier;
}

// The name between the first two double quotes after the keyword; false without both.
bool NomInclus(const CString& ligne, CString& nom)
{
    const char* debut = std::strchr(ligne.c_str() + 8, '"');
    if (!debut) return false;
    const char* fin = std::strchr(debut + 1, '"');
    if (!fin) return false;
    nom = CString(debut + 1, int(fin - debut - 1));
    nom.Replace('/', '\\');
    return true;
}

// An included name, read as the controller reads it: relative to the folder of the definition
// the run started from (dossier, relative to the source base, with its final backslash).
// False when it is absolute or climbs above the base.
bool NomDepuisDefinition(const CString& dossier, const CString& inclus, CString& nom)
{
    if (inclus.IsEmpty() || IsCheminAbsolu(inclus) || inclus[0] == '\\' || inclus[0] == '/') return false;
    if (inclus.GetLength() > 1 && inclus[1] == ':') return false;
    std::vector<std::string> niveaux;
    const std::string texte = (dossier + inclus).str();
    size_t debut = 0;
    for (size_t i = 0; i <= texte.size(); ++i) {
        if (i < texte.size() && texte[i] != '\\') continue;
        const std::string niveau = texte.substr(debut, i - debut);
        debut = i + 1;
        if (niveau.empty() || niveau == ".") continue;
        if (niveau != "..") {
            niveaux.push_back(niveau);
        } else {
            if (niveaux.empty()) return false;
            niveaux.pop_back();
        }
    }
    if (niveaux.empty()) return false;
    std::string r;
    for (const std::string& n : niveaux) r += (r.empty() ? "" : "\\") + n;
    nom = CString(r);
    return true;
}

} // namespace

void NCMachineMove::CopieAvecInclusions(const CString& sourceBase, const CString& cibleBase, const CString& nom,
                                        CopieInclusions& etat)
{
    // At most 101 calls a run: inclusion cycles end here.
    if (etat.appels > 100) return;
    ++etat.appels;
    if (etat.profondeur == 0) {
        etat.racineSource = Canonique(sourceBase);
        etat.racineCible = Canonique(cibleBase);
        CString n = nom;
        n.Replace('/', '\\');
        etat.dossierDefinition = n.Left(n.ReverseFind('\\') + 1);
    }
    if (IsNomRefuse(nom)) {
        Refuse(etat, "name", nom);
        return;
    }
    struct Niveau {
        int& p;
        explicit Niveau(int& n) : p(n) { ++p; }
        ~Niveau() { --p; }
    } niveau(etat.profondeur);

    const CString source = sourceBase + "\\" + nom;
    const CString dossierSource = DossierDe(source);
    const CString dossierCible = DossierDe(cibleBase + "\\" + nom);
    if (dossierSource.CompareNoCase(dossierCible) != 0 && !IsDejaCopie(etat, dossierSource)) {
        const std::string s = Canonique(dossierSource), c = Canonique(dossierCible);
        // Only a folder strictly inside the target controller folder is ever replaced, from
        // a folder inside the source one, and never one that holds the source.
        if (!Dans(s, etat.racineSource, true) || !Dans(c, etat.racineCible, true) || Dans(s, c, true))
            Refuse(etat, "folder", nom);
        else if (c == etat.racineCible) {
            // A definition at the top of the controller folder: the file alone, the folder
            // and the other controllers in it stay.
            if (etat.avantLecture) etat.avantLecture(source, false);
            NCFileSystem fs;
            if (!etat.lectureSeule) fs.CopieFichier(source, cibleBase + "\\" + nom, false);
        } else {
            if (etat.avantLecture) etat.avantLecture(dossierSource, true);
            NCFileSystem fs;
            if (!etat.lectureSeule) fs.RemplaceRepertoire(dossierSource, dossierCible);
            *etat.copies.AjouteElement() = dossierSource;
        }
    }
    if (etat.avantLecture) etat.avantLecture(source, false);
    FILE* f = OuvreFichier(source, "r");
    if (!f) return;
    CString ligne;
    std::string tampon;
    int c;
    bool fin = false;
    while (!fin) {
        tampon.clear();
        while ((c = std::fgetc(f)) != EOF && c != '\n') tampon += char(c);
        fin = c == EOF;
        if (tampon.compare(0, 8, "#include") != 0 && tampon.compare(0, 8, "#INCLUDE") != 0) continue;
        ligne = tampon.c_str();
        CString inclus, relatif;
        if (!NomInclus(ligne, inclus)) continue;
        if (!NomDepuisDefinition(etat.dossierDefinition, inclus, relatif)) {
            Refuse(etat, "name", inclus);
            continue;
        }
        CopieAvecInclusions(sourceBase, cibleBase, relatif, etat);
    }
    std::fclose(f);
}
