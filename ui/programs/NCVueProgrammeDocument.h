#pragma once
// What the process-plan document asks of its program text views (one channel, or several
// side by side): the per-element table before a full reload, the position after a load, the
// close before the document closes, the line of a channel at the plan's position, and the
// document's broadcasts. The program views derive from it.
#include "platform/mfc/CString.h"

class NCVueProgrammeDocument {
public:
    virtual ~NCVueProgrammeDocument();

    virtual int GetMachineVue() const = 0;
    // The channel of a one-channel view; the first channel of a several-channel view.
    virtual int GetCanalVue() const = 0;
    // Several channels side by side: their count on the view's machine.
    virtual bool IsMultiCanal() const { return false; }
    virtual int GetNombreCanaux() const { return 1; }
    // Shows the program and line of a channel of the view.
    virtual void AfficheLigne(int canal, int programme, int ligne) = 0;
    virtual void Redessine() {}

    // The document's requests.
    virtual void PrepareElements(int nombre) { (void)nombre; }
    virtual void RafraichitPosition() {}
    // Offers to save an edited program, then closes.
    virtual void FermeAvantDocument() {}
    virtual void TransmetTextes(const CString& a, const CString& b)
    {
        (void)a;
        (void)b;
    }
    virtual void Positionne(int a, int b)
    {
        (void)a;
        (void)b;
    }
    virtual void EclateProgrammes() {}
    virtual void FermeProgrammes() {}
};
