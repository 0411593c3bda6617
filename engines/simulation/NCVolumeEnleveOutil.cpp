/*
 * Keeps two tables of volumes searched from start to end by tool reference, the second also by
 * machine, channel and program. Writing replaces matching entries and appends only when there is
 * none, so a key stays single as long as entries come in through Ajoute and Set.
 */
#include "engines/simulation/NCVolumeEnleveOutil.h"

#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

bool MemeOutil(const NCOutilIndice& a, const NCOutilIndice& b)
{
    // An unset reference does not even match itself, so adding one twice appends twice.
    return a.m_bDefini && b.m_bDefini && a.m_nNumero == b.m_nNumero && a.m_nReserve == b.m_nReserve;
}

NCLiVolumeEnleveOutil::NCLiVolumeEnleveOutil() : NCListeTabFixe<NCVolumeEnleveOutil>(50) {}

bool NCLiVolumeEnleveOutil::Contient(const NCOutilIndice& outil)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (MemeOutil(Element(i)->outil, outil)) return true;
    return false;
}

void NCLiVolumeEnleveOutil::Ajoute(const NCVolumeEnleveOutil& element)
{
    bool trouve = false;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (MemeOutil(Element(i)->outil, element.outil)) {
            *Element(i) = element;
            trouve = true;
        }
    if (!trouve) *AjouteElement() = element;
}

double NCLiVolumeEnleveOutil::GetVolume(const NCOutilIndice& outil)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (MemeOutil(Element(i)->outil, outil)) return Element(i)->volume;
    // An unknown tool and a stored zero look alike here; Contient tells them apart.
    return 0.0;
}

void NCLiVolumeEnleveOutil::ChargeOutils(int numeroLib, NCOutilLib* lib)
{
    if (!lib) return;
    for (int i = 0; i < lib->GetNombre(); ++i) {
        NCOutilLibElement* e = lib->GetElement(NCOutilIndice(i));
        // Skipped elements leave gaps without shifting the others: the reference keeps the library
        // index i.
        if (!e || !e->GetOutil()) continue;
        NCVolumeEnleveOutil v;
        v.outil = NCOutilIndice(i, 1, numeroLib);
        v.numero = int(e->GetOutil()->GetNum());
        // From cm3 to mm3: 2.5 becomes 2500.
        v.volume = e->GetVolumeRupture() * 1000.0;
        Ajoute(v);
    }
}

NCLiRemovedVolume::NCLiRemovedVolume() : NCListeTabFixe<NCRemovedVolume>(50) {}

void NCLiRemovedVolume::Set(int machine, int canal, const NCOutilIndice& outil, int numero, int programme,
                            double volume)
{
    NCRemovedVolume v;
    v.outil = outil;
    v.numero = numero;
    v.volume = volume;
    v.programme = programme;
    v.machine = machine;
    v.canal = canal;
    bool trouve = false;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCRemovedVolume* e = Element(i);
        if (e->machine == machine && e->canal == canal && e->programme == programme && MemeOutil(e->outil, outil)) {
            *e = v;
            trouve = true;
        }
    }
    if (!trouve) *AjouteElement() = v;
}

double NCLiRemovedVolume::GetVolume(int machine, int canal, const NCOutilIndice& outil, int programme)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCRemovedVolume* e = Element(i);
        if (e->machine == machine && e->canal == canal && e->programme == programme && MemeOutil(e->outil, outil))
            return e->volume;
    }
    // No entry reads as nothing removed, so callers can add to the result directly.
    return 0.0;
}
