#pragma once
// The one-time hand-off of the logged-in user to a program of the suite that the simulator
// starts (the profile editor, the machine builder). Such a program takes the user named on its
// command line without asking for the password only when it holds a hand-off of that user.
//
// The simulator writes a record naming the user, under the hash of a fresh random token, into
// a folder of the system user's own (owner-only), and hands the token to the program through
// the one descriptor the program inherits. The program claims the record, which removes it
// (a token serves once), and checks the name and the age. The token is in no argument,
// environment value, file or log; a record is good for two minutes, and the launcher removes
// a record that its program did not claim when the launcher goes.
#include <ctime>
#include <string>
#include <vector>

#include "platform/win32/WinProcess.h"

class CUser;

class CPassationUtilisateur {
public:
    // The variable that tells the started program which descriptor holds the token.
    static constexpr const char* kVariable = "ORVANIX_PASSATION";
    // Seconds a record stays good.
    static constexpr int kDuree = 120;

    CPassationUtilisateur() = default;
    CPassationUtilisateur(const CPassationUtilisateur&) = delete;
    CPassationUtilisateur& operator=(const CPassationUtilisateur&) = delete;
    ~CPassationUtilisateur() { Revoque(); }

    // Starts the program as LanceProcessus does, handing it the user. When no record can be
    // written, the program starts without one (it then asks for the password). Null when the
    // program cannot be started; the record is then removed.
    HPROCESSUS Lance(const char* programme, const std::vector<std::string>& arguments, const CUser& utilisateur);
    // Writes a record of the user and answers its token; empty when it cannot be written
    // (no private folder, a name that cannot be recorded).
    std::string Prepare(const char* nomUtilisateur, std::time_t maintenant = std::time(nullptr));
    // Removes the record of the last Prepare when it was not claimed.
    void Revoque();

    // The private folder of the records (host path), made when missing: the setting
    // ORVANIX_PASSATIONS, else a folder in XDG_RUNTIME_DIR, else one in /tmp named after the
    // system user. Empty when it exists but is not a folder of this system user's alone.
    static std::string GetDossier();

private:
    std::string m_record;
};

// In the started program: true only when the program was handed a record of the user of that
// name (exact comparison) that is not older than CPassationUtilisateur::kDuree. The hand-off
// is read and consumed whatever the answer, so it never serves twice.
bool AccepteUtilisateurTransmis(const char* nomUtilisateur, std::time_t maintenant = std::time(nullptr));
// The check of a claimed record's text: a record of the user of that name, written at most
// CPassationUtilisateur::kDuree seconds before now (and not after it).
bool RecordPassationValide(const std::string& contenu, const char* nomUtilisateur, std::time_t maintenant);
