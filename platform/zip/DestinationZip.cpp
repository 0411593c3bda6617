/*
 * Maps relative entry names to host paths under one destination folder, making folders on the way
 * and reusing names that differ only in case. Dossier and Fichier normalise the name and hand its
 * folder part to Resout, which works up to the base and caches each folder it resolves in
 * m_dossiers. NomDans then picks the host name of a component from the names known in its folder.
 * The caller reports a finished file through Ecrit, so that later entries find it.
 */
#include "platform/zip/DestinationZip.h"

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/FichiersZip.h"

namespace fs = std::filesystem;

namespace {

std::string Cle(const std::string& relatif)
{
    const std::wstring w = CleSansCasse(relatif);
    return WideVersUtf8(w);
}

} // namespace

DestinationZip::DestinationZip(const char* dossier)
{
    if (!dossier || !*dossier || !CreeRepertoireRecursif(dossier)) return;
    const CString hote = CheminHote(dossier);
    if (hote.IsEmpty()) return;
    m_base = fs::path(hote.c_str());
    // The base is stored under the empty key, which is what ends the recursion in Resout; IsValide
    // must therefore hold before Resout is called.
    m_dossiers[""].hote = m_base;
}

std::string DestinationZip::NomDans(Connu& dossier, const std::string& composant) const
{
    const std::wstring cle = CleSansCasse(composant);
    const auto connu = dossier.noms.find(cle);
    if (connu != dossier.noms.end()) return connu->second;
    // Names in a folder made here are all recorded, so a miss means the name is free and the disk
    // need not be searched.
    if (dossier.neuf) return composant;
    // A folder that was there before: the seam matches the name once, then it is known.
    const CString hote = CheminHote(CheminWindows((dossier.hote / composant).c_str()));
    const std::string nom = hote.IsEmpty() ? composant : fs::path(hote.c_str()).filename().string();
    dossier.noms[cle] = nom;
    return nom;
}

DestinationZip::Connu* DestinationZip::Resout(const std::string& relatif)
{
    const std::string cle = Cle(relatif);
    const auto trouve = m_dossiers.find(cle);
    if (trouve != m_dossiers.end()) return &trouve->second;
    const size_t barre = relatif.rfind('/');
    // Parents are resolved first: "A/b" asks for "A", which asks for "", then each level is made
    // on the way back. The parent pointer stays valid because unordered_map does not move its
    // elements when it grows.
    Connu* parent = Resout(barre == std::string::npos ? std::string() : relatif.substr(0, barre));
    if (!parent) return nullptr;
    const std::string composant = barre == std::string::npos ? relatif : relatif.substr(barre + 1);
    if (composant.empty() || composant == "." || composant == "..") return nullptr;
    const std::string nom = NomDans(*parent, composant);
    Connu dossier;
    dossier.hote = parent->hote / nom;
    std::error_code ec;
    // symlink_status does not follow links, so a link standing where a folder is needed is not a
    // directory here and is refused like a file.
    const fs::file_status etat = fs::symlink_status(dossier.hote, ec);
    if (fs::is_directory(etat)) {
        dossier.neuf = false;
    } else if (fs::exists(etat) || !fs::create_directory(dossier.hote, ec) || ec) {
        return nullptr;
    } else {
        dossier.neuf = true;
    }
    parent->noms[CleSansCasse(composant)] = nom;
    return &m_dossiers.emplace(cle, std::move(dossier)).first->second;
}

namespace {

std::string Relatif(const CString& nom)
{
    std::string r = Cp1252VersUtf8(nom.str());
    for (char& c : r)
        if (c == '\\') c = '/';
    while (!r.empty() && r.back() == '/') r.pop_back();
    return r;
}

} // namespace

fs::path DestinationZip::Dossier(const CString& relatif)
{
    if (!IsValide()) return {};
    Connu* d = Resout(Relatif(relatif));
    return d ? d->hote : fs::path();
}

fs::path DestinationZip::Fichier(const CString& relatif)
{
    if (!IsValide()) return {};
    const std::string r = Relatif(relatif);
    const size_t barre = r.rfind('/');
    const std::string feuille = barre == std::string::npos ? r : r.substr(barre + 1);
    if (feuille.empty() || feuille == "." || feuille == "..") return {};
    Connu* d = Resout(barre == std::string::npos ? std::string() : r.substr(0, barre));
    if (!d) return {};
    return d->hote / NomDans(*d, feuille);
}

void DestinationZip::Ecrit(const fs::path& fichier)
{
    if (!IsValide()) return;
    const fs::path relatif = fichier.parent_path().lexically_relative(m_base);
    const std::string r = relatif == "." ? std::string() : relatif.generic_string();
    const auto d = m_dossiers.find(Cle(r));
    // In a folder made here, this is what lets "README" after "Readme" land on the same host file;
    // Fichier alone records nothing there.
    if (d != m_dossiers.end()) d->second.noms[CleSansCasse(fichier.filename().string())] = fichier.filename().string();
}
