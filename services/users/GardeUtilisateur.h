#pragma once
// The guard a plan's load, run and simulation put in effect for their user: a file is read
// inside his folders and the installation's shared ones, and written inside his own folders,
// every link and ".." resolved; anything else is refused before it is opened, and each refusal
// is kept, once, for the work to report. The folders are resolved once, when the guard is made.
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win32/GardeOuverture.h"

class CUser;

class GardeUtilisateur : public GardeOuverture {
public:
    struct Refus {
        CString chemin; // the host path as it was to be opened
        CString reel;   // where it leads, links and ".." resolved (empty when it does not resolve)
        bool ecriture;
    };

    explicit GardeUtilisateur(const CUser& utilisateur);
    bool Autorise(const char* cheminHote, bool ecriture) override;
    // Writes allowed inside that folder too (stored or host form), as a place the user chose.
    void AutoriseEcriture(const char* dossier);

    // The refusals since the guard was made or last asked, each path once; emptied.
    std::vector<Refus> PrendRefus();
    // "Not read, outside the user's folders: <path> (<where it leads>)", or "Not written, ..."
    // for a write.
    static CString Texte(const Refus& refus);
    // The refusal of a read or a write of that path (stored or host form), as the guard
    // would give it.
    static Refus Refuse(const char* chemin, bool ecriture);

private:
    std::vector<std::string> m_lecture;
    std::vector<std::string> m_ecriture;
    std::vector<Refus> m_refus;
};
