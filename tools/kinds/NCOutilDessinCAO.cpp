/*
 * Ties a tool to a CAD file by owning a model and storing the file's name, over whichever base is
 * given. A tolerance change goes to the model first, then into a profile rebuild and a refresh of
 * the element's colours. The name is what gets exchanged, compared and copied here, while the
 * model stays with its own tool.
 */
#include "tools/kinds/NCOutilDessinCAO.h"

#include "core/files/NCFileListe.h"
#include "geometry/models/parts/NCPiece.h"
#include "tools/kinds/OutilsCAO.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilFraisage.h"
#include "tools/model/NCOutilTournage.h"

namespace {

// The tools' folder slot of the model.
constexpr int DOSSIER_MODELE = 9;

} // namespace

template <class Base>
NCOutilDessinCAO<Base>::NCOutilDessinCAO() : m_pPiece(new NCPiece(DOSSIER_MODELE))
{
}

template <class Base>
NCOutilDessinCAO<Base>::~NCOutilDessinCAO()
{
    delete m_pPiece;
}

template <class Base>
void NCOutilDessinCAO<Base>::SetTypeTolerance(int type)
{
    // The model has to take the new tolerance before the rebuild; a false result leaves profile
    // and colours untouched.
    if (!ChangeToleranceModele(*this, *m_pPiece, type, this->GetTolerance())) return;
    this->ConstruitProfil();
    this->m_pElement->ReappliqueCouleurs();
}

template <class Base>
int NCOutilDessinCAO<Base>::Echange(NCFileListe* fichier)
{
    Base::Echange(fichier);
    fichier->EchangeChaine("nom fichier", m_sNomFichier);
    this->m_bModifie = false;
    return 4;
}

template <class Base>
bool NCOutilDessinCAO<Base>::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilDessinCAO*>(autre);
    return o && Base::IsEgal(autre) && m_sNomFichier == o->m_sNomFichier;
}

template <class Base>
void NCOutilDessinCAO<Base>::Copie(const NCOutil* autre)
{
    Base::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilDessinCAO*>(autre);
    if (!o || o == this) return;
    m_sNomFichier = o->m_sNomFichier;
}

template <class Base>
bool NCOutilDessinCAO<Base>::IsProfilPerime() const
{
    return m_pPiece->GetTolerance() != this->GetTolerance();
}

// The template bodies live in this .cpp, so a further base needs its own instantiation here to
// link.
template class NCOutilDessinCAO<NCOutilFraisage>;
template class NCOutilDessinCAO<NCOutilTournage>;
