#pragma once
// The file names a plan holds: resolved in the current user's folders, and checked before
// anything is read or written under them, so that no plan makes the program read or write
// outside the user's folders.
#include <memory>

#include "platform/mfc/CString.h"
#include "services/users/RepertoiresUtilisateur.h"

class GardeUtilisateur;
class PorteeGardeOuverture;

// The name as a full path in the current user's folder n; an absolute name unchanged.
CString CheminGamme(int repertoire, const char* nom);

// The path with its separators made backslashes and its "." and ".." levels resolved (never
// above its root); empty for a relative path.
CString CheminCanonique(const char* chemin);

// True when the path, links and ".." resolved, lies inside one of the current user's folders
// (without a current user: once canonical, inside the temporary folder that stands for them).
bool IsEcritureAutorisee(const char* chemin);

// Whether the plan may read a file it names: always without a current user; with one, when
// the path, links and ".." resolved, lies inside his folders or the installation's shared
// folders. A refusal gives the text that says it, naming the file: the caller opens nothing.
bool IsLectureGammeAutorisee(const char* chemin, CString& refus);

// The check of a file an element of the plan loads: a refusal is also shown in a warning (the
// windows' plan load; a batch files the reason in the plan's output).
bool ControleLectureElement(const char* chemin, CString& raison);

// The current user's guard in effect on this thread for a piece of the plan's work (an
// element's load, the plan's run, its simulation): every file opened meanwhile, the plan's own
// names and those the files it names give in turn (a machine's kinematics and controller, a
// tool's profile, a program's sub-programs, a film), is read inside the user's folders and the
// installation's shared ones and written inside his own only. None without a current user.
class GardeGamme {
public:
    // ecriture: a folder the user chose, where writes are allowed too.
    explicit GardeGamme(const char* ecriture = nullptr);
    ~GardeGamme();
    GardeGamme(const GardeGamme&) = delete;
    GardeGamme& operator=(const GardeGamme&) = delete;

    // What was refused since the guard was made or last asked, each text joined by "; "
    // ("Not read, outside the user's folders: <path> (<where it leads>)"); empty for nothing.
    CString PrendRefus();
    // The same, each refusal a line of the plan's journal; true when nothing was refused.
    bool SignaleRefus();

private:
    std::unique_ptr<GardeUtilisateur> m_pGarde;
    std::unique_ptr<PorteeGardeOuverture> m_pPortee;
};
