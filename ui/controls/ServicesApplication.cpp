#include "ui/controls/ServicesApplication.h"

#include "engines/simulation/NCOngletMesures.h"
#include "platform/ui/CWinApp.h"

namespace {

// The tab of a program without an information pane: what is written to it goes.
class NCOngletMesuresAbsent : public NCOngletMesures {
public:
    void AjouteTexte(const CString& texte) override { (void)texte; }
    void Efface() override {}
    CString GetTexte() const override { return CString(); }
};

// The application's services of that kind, or the ones that do nothing.
template <class S>
S& Services()
{
    static S absents;
    S* services = dynamic_cast<S*>(AfxGetApp());
    return services ? *services : absents;
}

} // namespace

NCOngletMesures& NCServicesInformation::GetOngletMesures()
{
    static NCOngletMesuresAbsent onglet;
    return onglet;
}

NCServicesVues& GetServicesVues() { return Services<NCServicesVues>(); }

NCServicesSimulation& GetServicesSimulation() { return Services<NCServicesSimulation>(); }

NCServicesInformation& GetServicesInformation() { return Services<NCServicesInformation>(); }

NCServicesFenetres* GetServicesFenetres() { return dynamic_cast<NCServicesFenetres*>(AfxGetApp()); }

NCServicesFichiers* GetServicesFichiers() { return dynamic_cast<NCServicesFichiers*>(AfxGetApp()); }
