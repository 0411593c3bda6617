#pragma once
// One registry hive kept in a text file of the registry export format:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Halvorn\Orvanix8]
//   "REPMAIN"="C:\\Program Files\\Halvorn\\Orvanix8\\"
//   "SIZE"=dword:0000000a
//
// Key paths and value names match without regard to case, as in the registry. Lines this
// store does not understand (other value types, hex data) are kept as they are and written
// back unchanged. The file is written whole to a temporary file beside it, which is then
// renamed over it, so a crash never leaves half a store.
#include <string>
#include <vector>

class RegistreFichier {
public:
    enum { TYPE_TEXTE = 1, TYPE_DWORD = 4, TYPE_AUTRE = -1 };

    struct Valeur {
        std::string nom; // "" for the key's default value (@)
        int type = TYPE_TEXTE;
        std::string donnee; // text of a string value, raw text after "=" for other types
    };

    struct Cle {
        std::string chemin; // without the hive name, backslash separated, no outer separator
        std::vector<Valeur> valeurs;
    };

    // Reads the file; a missing or unreadable file gives an empty store (false).
    bool Charge(const std::string& fichier);

    // The store in the export format (header, then every key and its values).
    std::string Texte(const std::string& nomRacine) const;

    // Writes the store to fichier through a temporary file renamed over it, creating the
    // missing folders of its path. False when anything fails; the old file is then intact.
    bool Ecrit(const std::string& fichier, const std::string& nomRacine) const;

    const Cle* ChercheCle(const std::string& chemin) const;
    Cle* ChercheCle(const std::string& chemin);
    // The key, created with its missing parents when absent.
    Cle& CreeCle(const std::string& chemin);
    bool SupprimeCle(const std::string& chemin);

    static const Valeur* ChercheValeur(const Cle& cle, const std::string& nom);
    static void EcritValeur(Cle& cle, const std::string& nom, int type, const std::string& donnee);
    static bool SupprimeValeur(Cle& cle, const std::string& nom);

    // A key path in the store's form: '/' taken as '\', repeated and outer separators removed,
    // a leading hive name (HKEY_LOCAL_MACHINE, HKLM, HKEY_CURRENT_USER, HKCU) dropped.
    static std::string NormaliseChemin(const std::string& chemin);

    const std::vector<Cle>& GetCles() const { return m_cles; }

private:
    void LitLigneCle(const std::string& ligne, Cle*& courante);
    void LitLigneValeur(const std::string& ligne, Cle* courante);

    std::vector<Cle> m_cles;
};
