#include "platform/win32/WinShellLink.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr uint32_t kTailleEnTete = 0x4C;
constexpr unsigned char kClsidLien[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                          0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
constexpr uint32_t kAvecIdList = 0x1;
constexpr uint32_t kAvecLinkInfo = 0x2;
constexpr uint32_t kAvecNom = 0x4;
constexpr uint32_t kAvecCheminRelatif = 0x8;
constexpr uint32_t kUnicode = 0x80;
constexpr uint32_t kSansLinkInfo = 0x100;
constexpr uint32_t kVolumeEtCheminLocal = 0x1;
constexpr uint32_t kReseauEtSuffixe = 0x2;
constexpr size_t kTailleMaxFichier = 1 << 20;

// Bounded little-endian reads: every access is checked against the bytes present.
struct Lecteur {
    std::string_view o;

    bool Contient(size_t pos, size_t n) const { return pos <= o.size() && n <= o.size() - pos; }
    uint32_t U16(size_t pos) const
    {
        return uint32_t((unsigned char)o[pos]) | uint32_t((unsigned char)o[pos + 1]) << 8;
    }
    uint32_t U32(size_t pos) const { return U16(pos) | U16(pos + 2) << 16; }

    // NUL-terminated 8-bit text at pos, not reaching fin.
    std::string Ansi(size_t pos, size_t fin) const
    {
        std::string r;
        for (; pos < fin && pos < o.size() && o[pos] != '\0'; ++pos) r += o[pos];
        return r;
    }

    // NUL-terminated UTF-16LE text at pos, not reaching fin, as Windows-1252.
    std::string Unicode(size_t pos, size_t fin) const
    {
        std::wstring w;
        for (; pos + 1 < fin && pos + 1 < o.size(); pos += 2) {
            uint32_t c = U16(pos);
            if (c == 0) break;
            w += wchar_t(c);
        }
        return WideVersCp1252(w);
    }
};

std::string Joint(const std::string& base, const std::string& suffixe)
{
    if (suffixe.empty()) return base;
    if (base.empty() || base.back() == '\\') return base + suffixe;
    return base + "\\" + suffixe;
}

// The target named by the LinkInfo structure at li (size checked by the caller).
std::string CibleLinkInfo(const Lecteur& l, size_t li, size_t fin)
{
    uint32_t tailleEnTete = l.U32(li + 4);
    uint32_t drapeaux = l.U32(li + 8);
    uint32_t decLocal = l.U32(li + 16);
    uint32_t decReseau = l.U32(li + 20);
    uint32_t decSuffixe = l.U32(li + 24);
    bool avecUnicode = tailleEnTete >= 0x24 && l.Contient(li, 0x24) && li + 0x24 <= fin;

    std::string reseau;
    if ((drapeaux & kReseauEtSuffixe) && decReseau && l.Contient(li + decReseau, 0x14) &&
        li + decReseau + 0x14 <= fin) {
        size_t cnrl = li + decReseau;
        size_t finCnrl = std::min<size_t>(fin, cnrl + l.U32(cnrl));
        uint32_t decNom = l.U32(cnrl + 8);
        reseau = l.Ansi(cnrl + decNom, finCnrl);
        if (reseau.empty() && decNom > 0x14 && l.Contient(cnrl, 0x18))
            reseau = l.Unicode(cnrl + l.U32(cnrl + 0x14), finCnrl);
    }
    std::string local;
    if ((drapeaux & kVolumeEtCheminLocal) && decLocal) local = l.Ansi(li + decLocal, fin);
    if (local.empty() && (drapeaux & kVolumeEtCheminLocal) && avecUnicode && l.U32(li + 28))
        local = l.Unicode(li + l.U32(li + 28), fin);
    std::string suffixe;
    if (decSuffixe) suffixe = l.Ansi(li + decSuffixe, fin);
    if (suffixe.empty() && avecUnicode && l.U32(li + 32)) suffixe = l.Unicode(li + l.U32(li + 32), fin);

    std::string base = !reseau.empty() ? reseau : local;
    if (base.empty()) return std::string();
    return Joint(base, suffixe);
}

// One counted string of the StringData section at pos; moves pos past it.
bool LitChaineComptee(const Lecteur& l, size_t& pos, bool unicode, std::string& texte)
{
    if (!l.Contient(pos, 2)) return false;
    size_t nombre = l.U16(pos);
    size_t octets = nombre * (unicode ? 2 : 1);
    pos += 2;
    if (!l.Contient(pos, octets)) return false;
    texte = unicode ? l.Unicode(pos, pos + octets) : l.Ansi(pos, pos + octets);
    pos += octets;
    return true;
}

} // namespace

CString CibleRaccourci(std::string_view octets, const char* dossierLien)
{
    Lecteur l{octets};
    if (!l.Contient(0, kTailleEnTete) || l.U32(0) != kTailleEnTete ||
        std::memcmp(octets.data() + 4, kClsidLien, sizeof kClsidLien) != 0)
        return CString();
    uint32_t drapeaux = l.U32(20);
    size_t pos = kTailleEnTete;
    if (drapeaux & kAvecIdList) {
        if (!l.Contient(pos, 2)) return CString();
        pos += 2 + l.U16(pos);
    }
    if (drapeaux & kAvecLinkInfo) {
        if (!l.Contient(pos, 0x1C)) return CString();
        size_t taille = l.U32(pos);
        if (taille < 0x1C || !l.Contient(pos, taille)) return CString();
        if (!(drapeaux & kSansLinkInfo)) {
            std::string cible = CibleLinkInfo(l, pos, pos + taille);
            if (!cible.empty()) return CString(cible);
        }
        pos += taille;
    }
    bool unicode = (drapeaux & kUnicode) != 0;
    std::string texte;
    if ((drapeaux & kAvecNom) && !LitChaineComptee(l, pos, unicode, texte)) return CString();
    if (!(drapeaux & kAvecCheminRelatif) || !LitChaineComptee(l, pos, unicode, texte) || texte.empty())
        return CString();
    std::string dossier = dossierLien ? dossierLien : "";
    if (dossier.empty()) return CString(texte);
    return CString(Joint(dossier, texte));
}

CString LitCibleRaccourci(const char* chemin)
{
    if (!chemin || !*chemin) return CString();
    // Only a regular file is read: a pipe by that name would hold the reader.
    FILE* f = OuvreFichierRegulier(CheminHote(chemin).c_str());
    if (!f) return CString();
    std::string octets;
    char tampon[4096];
    size_t n;
    while (octets.size() < kTailleMaxFichier && (n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        octets.append(tampon, n);
    std::fclose(f);
    std::string texte = chemin;
    size_t separateur = texte.find_last_of("\\/");
    std::string dossier = separateur == std::string::npos ? std::string() : texte.substr(0, separateur);
    return CibleRaccourci(octets, dossier.c_str());
}

namespace {

void Ajoute16(std::string& s, uint32_t v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void Ajoute32(std::string& s, uint32_t v)
{
    Ajoute16(s, v & 0xFFFF);
    Ajoute16(s, v >> 16);
}

} // namespace

std::string OctetsRaccourci(const char* cible)
{
    const std::string chemin = cible ? cible : "";
    if (chemin.empty() || chemin.size() > 260) return std::string();
    std::string s;
    Ajoute32(s, kTailleEnTete);
    s.append(reinterpret_cast<const char*>(kClsidLien), sizeof kClsidLien);
    Ajoute32(s, kAvecLinkInfo);
    s.append(kTailleEnTete - s.size(), '\0');
    // The link information: its header, a volume record without label, the local base path
    // and an empty common suffix.
    constexpr uint32_t tailleEnTete = 0x1C, tailleVolume = 0x11;
    const uint32_t decChemin = tailleEnTete + tailleVolume;
    const uint32_t decSuffixe = decChemin + uint32_t(chemin.size()) + 1;
    const uint32_t taille = decSuffixe + 1;
    Ajoute32(s, taille);
    Ajoute32(s, tailleEnTete);
    Ajoute32(s, kVolumeEtCheminLocal);
    Ajoute32(s, tailleEnTete);
    Ajoute32(s, decChemin);
    Ajoute32(s, 0);
    Ajoute32(s, decSuffixe);
    Ajoute32(s, tailleVolume);
    Ajoute32(s, 3); // a fixed drive
    Ajoute32(s, 0);
    Ajoute32(s, 0x10);
    s += '\0';
    s += chemin;
    s += '\0';
    s += '\0';
    // No string data; the terminal block.
    Ajoute32(s, 0);
    return s;
}

bool EcritRaccourci(const char* chemin, const char* cible)
{
    const std::string octets = OctetsRaccourci(cible);
    if (octets.empty() || !chemin || !*chemin) return false;
    // Written beside and put in place once whole: a failed write keeps the shortcut there.
    FichierSortie sortie;
    if (!sortie.Ouvre(chemin)) return false;
    return std::fwrite(octets.data(), 1, octets.size(), sortie.GetFlux()) == octets.size() && sortie.Termine();
}
