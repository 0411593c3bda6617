#pragma once
// Doubly linked list with its own destructor; the list of strings also reads and writes
// itself as a text file, one string a line, and remembers the file's name.
#include "core/containers/NCListeD.h"
#include "platform/mfc/CString.h"

template <class T>
class NCListeTabFixe;
class NomFichier;

template <class T>
class NCListeDEvolue : public NCListeD<T> {
public:
    NCListeDEvolue() = default;
    NCListeDEvolue(const NCListeDEvolue&) = default;
    NCListeDEvolue& operator=(const NCListeDEvolue&) = default;
    ~NCListeDEvolue() override { this->Vide(); }
};

// Lines are held without their line break and written each followed by one, so a file read
// and written again is unchanged byte for byte. A last line without a line break is
// remembered as such (until the list is emptied) and written without one.
template <>
class NCListeDEvolue<CString> : public NCListeD<CString> {
public:
    NCListeDEvolue() = default;
    NCListeDEvolue(const NCListeDEvolue&) = default;
    NCListeDEvolue& operator=(const NCListeDEvolue&) = default;
    ~NCListeDEvolue() override;

    void Vide() override;

    // Empties the list and appends every line of the text file at chemin (lines of any
    // length; LF or CR LF ends). False when it cannot be opened; else remembers chemin.
    bool Lit(const char* chemin);
    // Writes every string followed by a line feed, whole or not at all (a temporary file
    // renamed over chemin; a link there is replaced). False, with the system's reason in
    // erreur when given, when the file cannot be written whole; else remembers chemin.
    bool Ecrit(const char* chemin, CString* erreur = nullptr);
    // The same on the remembered file name.
    bool Lit();
    bool Ecrit();

    // Reads the remembered file and writes it under nouveauNom, which is then remembered
    // (the page templates of the exported documents are copied so). False when it fails.
    bool CopieFichier(const char* nouveauNom);
    // This list holds the index page of exported documents: rebuilds it from the list of
    // exported documents and writes it back to the remembered file. Defined with the
    // document services (services/documents/IndexPages.cpp), which build the page.
    void MetAJourIndexPages(NCListeTabFixe<NomFichier>& documents);

    const CString& GetNomFichier() const { return m_nomFichier; }
    void SetNomFichier(const char* nom) { m_nomFichier = nom; }
    // True when the text read had no line break after its last line.
    bool GetSansFinDeLigne() const { return m_sansFinDeLigne; }
    void SetSansFinDeLigne(bool sans) { m_sansFinDeLigne = sans; }

private:
    CString m_nomFichier;
    bool m_sansFinDeLigne = false;
};
