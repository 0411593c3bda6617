#include "platform/zip/CZipper.h"

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/CZipArchive.h"
#include "platform/zip/CheminsZip.h"
#include "platform/zip/FichiersZip.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kBloc = 2048;
constexpr uint32_t kAttributLectureSeule = 1;
constexpr uint32_t kAttributDossier = 16;
constexpr uint32_t kAttributArchive = 32;
// The general purpose flag of a name stored in UTF-8, and the "made by" version that
// zipOpenNewFileInZip writes.
constexpr uLong kNomUtf8 = 1u << 11;
constexpr uLong kVersionAuteur = 0;

bool CommencePar(const CString& texte, const CString& debut)
{
    return texte.GetLength() >= debut.GetLength() && texte.Left(debut.GetLength()).CompareNoCase(debut) == 0;
}

// minizip's file layer over the stream of the file written beside the archive: the stream is
// opened and closed by its FichierSortie, never by minizip.
voidpf OuvreFlux(voidpf flux, const void*, int) { return flux; }
uLong LitFlux(voidpf, voidpf flux, void* tampon, uLong taille)
{
    return uLong(std::fread(tampon, 1, taille, static_cast<FILE*>(flux)));
}
uLong EcritFlux(voidpf, voidpf flux, const void* tampon, uLong taille)
{
    return uLong(std::fwrite(tampon, 1, taille, static_cast<FILE*>(flux)));
}
ZPOS64_T PositionFlux(voidpf, voidpf flux) { return ZPOS64_T(ftello(static_cast<FILE*>(flux))); }
long PlaceFlux(voidpf, voidpf flux, ZPOS64_T position, int origine)
{
    const int depuis = origine == ZLIB_FILEFUNC_SEEK_END   ? SEEK_END
                       : origine == ZLIB_FILEFUNC_SEEK_CUR ? SEEK_CUR
                                                           : SEEK_SET;
    return fseeko(static_cast<FILE*>(flux), off_t(position), depuis) == 0 ? 0 : -1;
}
int FermeFlux(voidpf, voidpf flux) { return std::fflush(static_cast<FILE*>(flux)) == 0 ? 0 : -1; }
int ErreurFlux(voidpf, voidpf flux) { return std::ferror(static_cast<FILE*>(flux)); }

} // namespace

CZipper::CZipper(const char* chemin, const char* racine, bool ajout)
{
    if (chemin) Ouvre(chemin, racine, ajout);
}

CZipper::~CZipper() { Ferme(); }

bool CZipper::Ouvre(const char* chemin, const char* racine, bool ajout)
{
    Ferme();
    if (!chemin || !*chemin) return false;
    const CString absolu = CheminZipAbsolu(chemin);
    if (absolu.IsEmpty()) return false;
    const CString hote = CheminHote(absolu);
    std::error_code ec;
    const bool existe = fs::is_regular_file(hote.c_str(), ec);
    if (fs::is_directory(hote.c_str(), ec)) return false;
    // The archive is written beside its file and renamed over it once closed whole, so that a
    // failure or a stop midway leaves the old file as it was. An append starts the new file
    // with the old one's bytes.
    auto sortie = std::make_unique<FichierSortie>();
    const bool suite = ajout && existe;
    if (!(suite ? sortie->OuvreEnAjout(hote) : sortie->Ouvre(hote))) return false;
    zlib_filefunc64_def fonctions{OuvreFlux, LitFlux,   EcritFlux,  PositionFlux,
                                  PlaceFlux, FermeFlux, ErreurFlux, sortie->GetFlux()};
    zipFile z =
        zipOpen2_64(hote.c_str(), suite ? APPEND_STATUS_CREATEAFTER : APPEND_STATUS_CREATE, nullptr, &fonctions);
    if (!z) return false;
    m_zip = z;
    m_sortie = std::move(sortie);
    if (!racine) {
        m_racine = absolu.Left(absolu.ReverseFind('\\') + 1);
    } else if (*racine) {
        const CString r = CheminZipAbsolu(racine);
        m_racine = r.IsEmpty() ? CString(racine) : r;
        m_racine.Replace('/', '\\');
        if (m_racine[m_racine.GetLength() - 1] != '\\') m_racine += '\\';
    }
    return true;
}

bool CZipper::Ferme()
{
    bool ok = true;
    if (m_zip) ok = zipClose(static_cast<zipFile>(m_zip), nullptr) == ZIP_OK;
    m_zip = nullptr;
    // Only a whole archive replaces the file; otherwise the file stays as it was.
    if (m_sortie) {
        if (ok)
            ok = m_sortie->Termine();
        else
            m_sortie->Abandonne();
    }
    m_sortie.reset();
    m_racine.Empty();
    m_info = InfoArchiveZip();
    return ok;
}

void CZipper::Abandonne()
{
    // minizip is closed first, over the stream it still writes to (its state is freed, and what
    // it writes goes with the file beside); only then is that file dropped.
    if (m_zip) zipClose(static_cast<zipFile>(m_zip), nullptr);
    m_zip = nullptr;
    if (m_sortie) m_sortie->Abandonne();
    m_sortie.reset();
    m_racine.Empty();
    m_info = InfoArchiveZip();
}

CString CZipper::PrepareCheminSource(const char* chemin) const
{
    CString c = chemin ? chemin : "";
    c.Replace('/', '\\');
    if (CheminZipEstAbsolu(c)) return c;
    return m_racine + c;
}

bool CZipper::NomDansRacine(const CString& chemin, CString& nom) const
{
    const CString absolu = CheminZipAbsolu(chemin);
    if (absolu.IsEmpty() || m_racine.IsEmpty() || !CommencePar(absolu, m_racine)) return false;
    nom = absolu.Mid(m_racine.GetLength());
    return true;
}

bool CZipper::EcritEntree(const CString& nom, const CString& source, bool dossier)
{
    const CString hote = CheminHote(source);
    struct stat etat;
    zip_fileinfo info{};
    if (::stat(hote.c_str(), &etat) == 0) {
        info.dosDate = DateHeureDosFichier(etat);
        info.external_fa = dossier ? kAttributDossier : kAttributArchive;
        if (::access(hote.c_str(), W_OK) != 0) info.external_fa |= kAttributLectureSeule;
    }
    // Names are kept with backslashes up to here; the zip format separates folders with '/'.
    CString interne = nom;
    interne.Replace('\\', '/');
    // A name with letters beyond ASCII is stored in UTF-8 with the format's mark, so that every
    // reader, ours and other tools, sees those letters (unmarked, a reader takes the bytes for
    // the OEM code page). A plain ASCII name is stored as before, unmarked.
    std::string stocke = interne.str();
    const bool ascii = std::all_of(stocke.begin(), stocke.end(), [](char c) { return (unsigned char)c < 0x80; });
    if (!ascii) stocke = Cp1252VersUtf8(stocke);
    const uLong drapeaux = ascii ? 0 : kNomUtf8;
    zipFile z = static_cast<zipFile>(m_zip);
    auto ouvre = [&] {
        return zipOpenNewFileInZip4(z, stocke.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                    kVersionAuteur, drapeaux);
    };
    if (dossier) {
        if (ouvre() != ZIP_OK) return false;
        return zipCloseFileInZip(z) == ZIP_OK;
    }
    FILE* f = fopen(hote.c_str(), "rbe");
    if (!f) return false;
    int r = ouvre();
    if (r == ZIP_OK) {
        ++m_info.nFichiers;
        std::vector<char> tampon(kBloc);
        for (size_t lus; (lus = fread(tampon.data(), 1, kBloc, f)) > 0;) {
            m_info.nOctets += int32_t(lus);
            r = zipWriteInFileInZip(z, tampon.data(), unsigned(lus));
            if (r != ZIP_OK) break;
        }
        if (ferror(f)) r = ZIP_ERRNO;
        const int fin = zipCloseFileInZip(z);
        if (r == ZIP_OK) r = fin;
    }
    fclose(f);
    return r == ZIP_OK;
}

bool CZipper::AjouteFichier(const char* chemin, bool ignoreChemins)
{
    if (!m_zip || !chemin) return false;
    CString brut = chemin;
    brut.Replace('/', '\\');
    const CString source = PrepareCheminSource(brut);
    CString nom;
    if (ignoreChemins) {
        nom = FeuilleZip(brut);
    } else if (CheminZipEstAbsolu(brut)) {
        if (!NomDansRacine(brut, nom)) return false;
    } else {
        nom = CommencePar(brut, ".\\") ? brut.Mid(2) : brut;
        // No ".." anywhere: the readers would refuse the entry, and it could name a file
        // outside the root.
        if (!NomEntreeSur(nom)) return false;
    }
    if (nom.IsEmpty()) return false;
    return EcritEntree(nom, source, false);
}

bool CZipper::AjouteFichierDans(const char* chemin, const char* dossier)
{
    if (!m_zip || !chemin) return false;
    CString d = dossier ? dossier : "";
    if (d.Find(':') >= 0) return false;
    d.Replace('/', '\\');
    // A folder given with its final separator must not double it.
    while (!d.IsEmpty() && d[d.GetLength() - 1] == '\\') d = d.Left(d.GetLength() - 1);
    CString nom = d + "\\" + FeuilleZip(chemin);
    while (!nom.IsEmpty() && nom[0] == '\\') nom = nom.Mid(1);
    return EcritEntree(nom, PrepareCheminSource(chemin), false);
}

bool CZipper::AjouteRepertoire(const char* dossier, bool ignoreChemins)
{
    if (!m_zip || !dossier) return false;
    ++m_info.nRepertoires;
    CString source = PrepareCheminSource(dossier);
    while (source.GetLength() > 1 && source[source.GetLength() - 1] == '\\')
        source = source.Left(source.GetLength() - 1);
    CString nom;
    if (ignoreChemins)
        nom = FeuilleZip(source);
    else if (!NomDansRacine(source, nom))
        return false;
    if (nom.IsEmpty()) return false;
    const CString hote = CheminHote(source);
    std::error_code ec;
    // A missing folder would give an archive that holds nothing of it.
    if (!fs::is_directory(hote.c_str(), ec)) return false;
    EcritEntree(nom + "\\", source, true);

    std::vector<fs::directory_entry> entrees;
    for (fs::directory_iterator it(hote.c_str(), ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
    std::sort(entrees.begin(), entrees.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return CString(a.path().filename().c_str()).CompareNoCase(b.path().filename().c_str()) < 0;
    });
    for (const fs::directory_entry& e : entrees) {
        const std::string feuille = e.path().filename().string();
        if (feuille.empty() || feuille[0] == '.') continue;
        const CString enfant = source + "\\" + CheminWindows(feuille.c_str());
        // A linked folder is not walked: it could hold the tree itself.
        if (e.is_symlink(ec) && e.is_directory(ec)) continue;
        if (e.is_directory(ec))
            AjouteRepertoire(enfant, ignoreChemins);
        else
            AjouteFichier(enfant, ignoreChemins);
    }
    return true;
}
