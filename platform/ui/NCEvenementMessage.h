#pragma once
// A message posted to a window as a Qt event (PostMessage, and SendMessage from another
// thread). A sent message carries the state its sender waits on: the event's destruction
// releases the sender even when the window went away before the event was delivered.
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QEvent>

#include "platform/ui/NCPontQt.h"

struct NCEtatEnvoi {
    std::mutex verrou;
    std::condition_variable fini;
    bool termine = false;
    LRESULT resultat = 0;

    void Termine(LRESULT r)
    {
        std::lock_guard<std::mutex> garde(verrou);
        if (termine) return;
        resultat = r;
        termine = true;
        fini.notify_all();
    }
};

class NCEvenementMessage : public QEvent {
public:
    NCEvenementMessage(HWND h, UINT m, WPARAM w, LPARAM l, std::shared_ptr<NCEtatEnvoi> envoi = nullptr)
        : QEvent(QEvent::Type(NC_EVENEMENT_MESSAGE)), hwnd(h), message(m), wParam(w), lParam(l), etat(std::move(envoi))
    {
    }
    ~NCEvenementMessage() override
    {
        if (etat) etat->Termine(0);
    }

    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::shared_ptr<NCEtatEnvoi> etat;
};
