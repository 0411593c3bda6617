#pragma once
// The objects every program of the suite holds for the whole run: the two message
// catalogues, the current user and the one users directory, and the start-up step that
// loads the catalogues from the files the registry names.
#include "services/messages/CMessage.h"

class CUser;
class ListeUsers;

// The interface texts in the user's language ("Unknown message" for a missing key).
extern CMessage CatalogueMessages;
// Language-independent key words (an empty text for a missing key).
extern CMessage CatalogueSysteme;

// The user logged in, or null before a login. Changed on the user-interface thread only.
extern CUser* UtilisateurCourant;
// Makes a user current for one operation on his files, the one before current again at its
// end: the object files resolve the names they hold in the current user's folders.
class UtilisateurCourantPour {
public:
    explicit UtilisateurCourantPour(CUser& utilisateur) : m_avant(UtilisateurCourant)
    {
        UtilisateurCourant = &utilisateur;
    }
    ~UtilisateurCourantPour() { UtilisateurCourant = m_avant; }
    UtilisateurCourantPour(const UtilisateurCourantPour&) = delete;
    UtilisateurCourantPour& operator=(const UtilisateurCourantPour&) = delete;

private:
    CUser* m_avant;
};
// The users directory loaded at start-up; the application owns it.
extern ListeUsers* ListeUsersGlobal;

// Start-up of the catalogues, in this order: the system catalogue from the file of
// FILEMSGSYS, the language list of the main catalogue from FILEMSGU_ORVANIX, then the
// language named by LANGUAGE (a language missing from the list is not an error). A missing
// value or file shows a warning and ends the program with exit code 1; the result is false
// only when the end-of-program hook returned.
bool InitialiseCatalogues();

// A catalogue's language list read (CMessage::InitLangues) with, as its fallback, the list of
// the same name in the default installation's messages folder when that is another file: a
// copied installation older than the program still has the texts of keys added since.
bool InitialiseLangues(CMessage& catalogue, const char* liste);

// Start-up of the users directory, after the catalogues: a new directory ("Liste
// utilisateurs", "0.2") loaded from the file of FILEUSERS becomes ListeUsersGlobal; the
// current user is cleared. A load failure leaves an empty directory. The load status.
int ChargeUtilisateurs();
