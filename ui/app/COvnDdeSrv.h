#pragma once
// The simulator's DDE server: service "ORVANIX8", topic "GAMME" whose executes go to the
// application's command recording, and the text item "ANSWER" that a client may watch.
#include "ui/app/CDDEServer.h"

class COvnTopic : public CDDETopic {
    DECLARE_DYNCREATE(COvnTopic)
public:
    // Hands the command (at most 256 characters) to the application; acknowledged without
    // more while an answer waits to be read.
    BOOL Exec(void* donnees, DWORD taille) override;
};

class COvnStringItem : public CDDEStringItem {
    DECLARE_DYNCREATE(COvnStringItem)
public:
    // A client read the answer: it becomes "NOTHING", without notice.
    void OnLu(void* donnees, DWORD taille) override;
};

class COvnDdeSrv : public CDDEServer {
    DECLARE_DYNCREATE(COvnDdeSrv)
public:
    enum { NB_SUJETS = 2, NB_ITEMS = 20 };
    static constexpr const char* SERVICE = "ORVANIX8";

    COvnDdeSrv();
    ~COvnDdeSrv() override;

    BOOL InitSujets() override;
    void Status(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    COvnTopic m_Topics[NB_SUJETS];
    COvnStringItem m_Items[NB_ITEMS];
    bool m_bReponseEnAttente = false;

    // The program's server, null when none.
    static COvnDdeSrv* GetServeurProgramme();
};

// Writes an answer for the clients that watch ANSWER, holding further executes back until a
// client has read it.
void EcritReponseDDE(const char* texte);
// True when no server answers on "ORVANIX8" / "CONFIG".
bool TesteServeurDDE();
// As a client of another simulator's server ("ORVANIX8" / "GAMME"): hands it the command
// (none when null). False when no server answered; true once one did, whatever it made of
// the command.
bool TransmetCommandeDDE(const char* commande);
