#include "scene/objects/NCObjetCol.h"

#include <GL/glew.h>

#include <cmath>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCArbreElement.h"
#include "ui/gl/NCGL.h"

namespace {

// The drawing parameters are set by a caller just before it draws: one set a thread, so the
// interface and the simulation never see each other's.
struct ParametresDessin {
    float debutSecteur = 0.0f;
    float ouvertureSecteur = 90.0f;
    NCListeS<NCPlansCoupe*> plans;
    int indexRepere = 0;
    int numeroPlans = 0;
};

ParametresDessin& Parametres()
{
    thread_local ParametresDessin parametres;
    return parametres;
}

} // namespace

void SetSecteurAffichage(float debut, float ouverture)
{
    Parametres().debutSecteur = debut;
    Parametres().ouvertureSecteur = ouverture;
}

void GetSecteurAffichage(float& debut, float& ouverture)
{
    debut = Parametres().debutSecteur;
    ouverture = Parametres().ouvertureSecteur;
}

void SetListePlansCoupe(NCListeS<NCPlansCoupe*>* liste)
{
    NCListeS<NCPlansCoupe*>& globale = Parametres().plans;
    if (!liste || liste == &globale) return;
    globale.Vide();
    for (NCNoeudListeS<NCPlansCoupe*>* n = liste->GetPremier(); n; n = n->Suivant())
        *globale.AjouteElement() = n->valeur;
}

NCListeS<NCPlansCoupe*>& GetListePlansCoupe() { return Parametres().plans; }

void SetIndexRepereCoupe(int i) { Parametres().indexRepere = i; }

int GetIndexRepereCoupe() { return Parametres().indexRepere; }

void SetNumeroPlansCoupe(int n) { Parametres().numeroPlans = n; }

int GetNumeroPlansCoupe() { return Parametres().numeroPlans; }

int Arrondi(float x) { return x >= 0.0f ? int(x + 0.5f) : int(x - 0.5f); }

NCObjetCol::NCObjetCol()
    : NCObjet(), m_pContour(new NCListeFilPoint), m_pTablePieces(new NCTab<NCCollisionFixe*>(0, 100))
{
    for (auto& m : m_pMarqueurs) m = new NCListeTabFixe<NCVecteur3D>(100);
    m_fEchelleCourante = 1.0f;
}

NCObjetCol::NCObjetCol(int nbCouleurs)
    : NCObjet(nbCouleurs), m_pContour(new NCListeFilPoint), m_pTablePieces(new NCTab<NCCollisionFixe*>(0, 100))
{
    for (auto& m : m_pMarqueurs) m = new NCListeTabFixe<NCVecteur3D>(100);
    m_fEchelleCourante = 1.0f;
}

NCObjetCol::NCObjetCol(const NCObjetCol& autre)
    : NCObjet(autre), m_pContour(new NCListeFilPoint), m_pTablePieces(new NCTab<NCCollisionFixe*>(0, 100))
{
    for (auto& m : m_pMarqueurs) m = new NCListeTabFixe<NCVecteur3D>(100);
    m_fEchelleCourante = 1.0f;
    *this = autre;
}

NCObjetCol& NCObjetCol::operator=(const NCObjetCol& autre)
{
    if (&autre == this) return *this;
    Vider();
    Copier(const_cast<NCObjetCol&>(autre), false);
    return *this;
}

NCObjetCol::~NCObjetCol()
{
    delete m_pConstruction;
    delete m_pContour;
    delete m_pPieces;
    delete m_pTablePieces;
    for (auto& m : m_pMarqueurs) delete m;
    OublieArbre();
    InvaliderListes();
}

NCObjetGraphique* NCObjetCol::Dupliquer() { return new NCObjetCol(*this); }

void NCObjetCol::SetCouleur(NCCouleur couleur)
{
    NCObjet::SetCouleur(couleur);
    // Generated texture coordinates follow the colour's scale: made again at the next drawing.
    if (m_pPieces) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            NCCollisionFixe& piece = *m_pPieces->Element(i);
            if (piece.m_nNbCoordTexture == piece.m_nNbIndicesSommets && piece.m_nNbCoordTexture != piece.m_nNbPoints)
                piece.OublieCoordTexture();
        }
    }
    InvaliderListes();
}

void NCObjetCol::SetCouleurIndex(int i, NCCouleur couleur)
{
    NCObjet::SetCouleurIndex(i, couleur);
    InvaliderListes();
}

void NCObjetCol::SetFichierTexture(const char* nom)
{
    NCObjet::SetFichierTexture(nom);
    InvaliderListes();
}

void NCObjetCol::SetModeTexture(int mode)
{
    NCObjet::SetModeTexture(mode);
    InvaliderListes();
}

void NCObjetCol::SetEchelleTexture(float echelle)
{
    NCObjet::SetEchelleTexture(echelle);
    InvaliderListes();
}

void NCObjetCol::InvaliderListes(bool l0, bool l1, bool l2, bool l3, bool l4)
{
    if (!m_bListes) return;
    const bool drapeaux[NB_LISTES] = {l0, l1, l2, l3, l4};
    const bool gl = IsContexteGLCourant();
    for (int i = 0; i < NB_LISTES; ++i) {
        if (!drapeaux[i]) continue;
        m_bListeValide[i] = false;
        if (m_nListes[i] != 0 && gl) glDeleteLists(m_nListes[i], 1);
        m_nListes[i] = 0;
    }
}

NCCollisionConstruct* NCObjetCol::AjouterCollisionConstruct()
{
    if (!m_pConstruction) CreerListeConstruct();
    return m_pConstruction->AjouteElement();
}

NCCollisionFixe* NCObjetCol::AjouterCollisionFixe()
{
    if (!m_pPieces) m_pPieces = new NCListeTabFixe<NCCollisionFixe>(10);
    NCCollisionFixe* piece = m_pPieces->AjouteElement();
    piece->m_pProprietaire = this;
    return piece;
}

bool NCObjetCol::EstVide() const
{
    const bool sansPieces = !m_pPieces || m_pPieces->GetNombre() == 0;
    const bool sansContour = !m_pContour || m_pContour->GetNombre() == 0;
    return sansPieces && sansContour;
}

void NCObjetCol::CreerListeConstruct()
{
    delete m_pConstruction;
    m_pConstruction = new NCListeTabFixe<NCCollisionConstruct>(10);
}

void NCObjetCol::Vider()
{
    OublieArbre();
    if (m_pConstruction) m_pConstruction->RAZ();
    if (m_pPieces) m_pPieces->RAZ();
    m_pTablePieces->Vide();
    m_pContour->RAZ();
    m_pMarqueurs[0]->RAZ();
    m_pMarqueurs[1]->RAZ();
    m_bPolice = false;
    m_bConstruit = false;
    m_bDecoupageInterdit = false;
    InvaliderListes();
}

void NCObjetCol::Translater(const NCVecteur3D& v) { Transformer(NCRepere3D(v)); }

void NCObjetCol::Transformer(const NCRepere3D& repere)
{
    const UINT nc = m_pContour->GetNombre();
    for (UINT i = 0; i < nc; ++i) {
        NCFilPoint* p = m_pContour->Element(i);
        if (p->EstPointPropre()) p->Transformer(repere);
    }
    if (m_pPieces) {
        InvaliderListes();
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->Transformer(repere);
    }
    CalculerBoite();
}

void NCObjetCol::CalculerBoite()
{
    // The geometry changed: the search tree refers to the old arrays.
    OublieArbre();
    InvaliderListes();
    m_boite.m_Min.SetInfini();
    m_boite.m_Max.SetMoinsInfini();
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            NCCollisionFixe* piece = m_pPieces->Element(i);
            piece->CalculerBoite();
            m_boite.m_Min.Minimise(piece->m_min);
            m_boite.m_Max.Maximise(piece->m_max);
        }
        return;
    }
    const UINT nc = m_pContour->GetNombre();
    for (UINT i = 0; i < nc; ++i) {
        const NCVecteur3D* p = m_pContour->Element(i)->GetPointPropre();
        if (!p) continue;
        m_boite.m_Min.Minimise(*p);
        m_boite.m_Max.Maximise(*p);
    }
}

void NCObjetCol::SetBoite(const NCBoite3D& boite)
{
    if (&boite == &m_boite) return;
    m_boite.m_Min = boite.m_Min;
    m_boite.m_Max = boite.m_Max;
}

NCBoite3D NCObjetCol::GetBoite(bool place)
{
    if (place && !m_position.IsIdentite()) return m_boite.Transforme(m_position);
    return m_boite;
}

void NCObjetCol::GetBoite(NCBoite3D& boite, bool place) { boite = GetBoite(place); }

bool NCObjetCol::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    min = m_boite.m_Min;
    max = m_boite.m_Max;
    if (min.x > max.x || min.y > max.y || min.z > max.z) return false;
    if (!place || m_position.IsIdentite()) return true;
    if (m_position.IsSansRotation()) {
        min = m_position.TransformePoint(m_boite.m_Min);
        max = m_position.TransformePoint(m_boite.m_Max);
        return true;
    }
    const NCVecteur3D c = m_position.TransformePoint((m_boite.m_Min + m_boite.m_Max) * 0.5f);
    const float d = (m_boite.m_Max - m_boite.m_Min).Norme();
    const float k = 1.0f / std::sqrt(3.0f);
    const NCVecteur3D demi = NCVecteur3D(k, k, k) * (0.8660254f * d);
    min = c - demi;
    max = c + demi;
    return true;
}

bool NCObjetCol::CalculeBoite(NCBoite3D& boite, NCRepere3D repere)
{
    repere *= m_position;
    boite.m_Min.SetInfini();
    boite.m_Max.SetMoinsInfini();
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            const NCCollisionFixe* piece = m_pPieces->Element(i);
            for (int j = 0; j < piece->m_nNbPoints; ++j) boite.Ajoute(repere.TransformePoint(piece->m_pPoints[j]));
        }
    } else {
        const UINT nc = m_pContour->GetNombre();
        for (UINT i = 0; i < nc; ++i) {
            const NCVecteur3D* p = m_pContour->Element(i)->GetPointPropre();
            if (p) boite.Ajoute(repere.TransformePoint(*p));
        }
    }
    return boite.IsValide();
}

void NCObjetCol::InverserNormales()
{
    if (!m_pPieces) return;
    InvaliderListes();
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->InverserNormales();
}

int NCObjetCol::GetNombreFaces()
{
    if (!m_pPieces) return 0;
    int total = 0;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) total += m_pPieces->Element(i)->m_nNbFaces;
    return total;
}

namespace {

// Copies the facet counts, point indices, points, (texture coordinates) and normals of a piece.
void CopieGeometrie(NCCollisionFixe& cible, const NCCollisionFixe& source, bool texture)
{
    cible.AllouerFaces(source.m_nNbFaces);
    for (int k = 0; k < source.m_nNbFaces; ++k) cible.m_pNbSommetsFaces[k] = source.m_pNbSommetsFaces[k];
    cible.AllouerIndicesSommets(source.m_nNbIndicesSommets);
    for (int i = 0; i < source.m_nNbIndicesSommets; ++i) cible.m_pIndicesSommets[i] = source.m_pIndicesSommets[i];
    const int nbPoints = source.GetNombrePointsReference();
    cible.AllouerSommets(nbPoints);
    for (int i = 0; i < nbPoints; ++i) cible.m_pPoints[i] = source.m_pPoints[i];
    if (texture) {
        cible.AllouerCoordTexture(source.m_nNbCoordTexture);
        for (int i = 0; i < source.m_nNbCoordTexture; ++i) cible.m_pCoordTexture[i] = source.m_pCoordTexture[i];
    }
    cible.AllouerIndicesNormales(source.m_nNbIndicesNormales);
    for (int i = 0; i < source.m_nNbIndicesNormales; ++i) cible.m_pIndicesNormales[i] = source.m_pIndicesNormales[i];
    cible.AllouerNormales(source.m_nNbNormales);
    for (int i = 0; i < source.m_nNbNormales; ++i) cible.m_pNormales[i] = source.m_pNormales[i];
}

} // namespace

void NCObjetCol::Ajouter(NCObjetCol& autre)
{
    if (&autre == this) return;
    if (m_pMarqueurs[0] && autre.m_pMarqueurs[0]) {
        const UINT n = autre.m_pMarqueurs[0]->GetNombre();
        for (UINT i = 0; i < n; ++i) *m_pMarqueurs[0]->AjouteElement() = *autre.m_pMarqueurs[0]->Element(i);
    }
    if (m_pContour && autre.m_pContour && autre.m_pContour->GetNombre() > 0) {
        const int k = GetNombreCouleurs();
        if (m_couleurs.GetPas() == 0) m_couleurs.SetPas(10);
        const int nc = autre.GetNombreCouleurs();
        for (int i = 0; i < nc; ++i) *m_couleurs.AjouteElement() = *autre.m_couleurs.Element(UINT(i));
        m_pContour->AjouteElement()->SetReference(0);
        const UINT n = autre.m_pContour->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            NCFilPoint* p = m_pContour->AjouteElement();
            *p = *autre.m_pContour->Element(i);
            if (p->GetType() == 1) p->SetReference(k + p->GetValeur());
        }
    }
    if (autre.m_pPieces) {
        const UINT n = autre.m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            const NCCollisionFixe& source = *autre.m_pPieces->Element(i);
            const NCCouleur couleur = autre.GetCouleur(source.m_nCouleur);
            int indice = -1;
            const int nc = GetNombreCouleurs();
            for (int c = 0; c < nc && indice < 0; ++c)
                if (*m_couleurs.Element(UINT(c)) == couleur) indice = c;
            if (indice < 0) {
                if (m_couleurs.GetPas() == 0) m_couleurs.SetPas(10);
                *m_couleurs.AjouteElement() = couleur;
                indice = GetNombreCouleurs() - 1;
            }
            NCCollisionFixe* piece = AjouterCollisionFixe();
            piece->m_nCouleur = indice;
            CopieGeometrie(*piece, source, false);
        }
    }
    CalculerBoite();
}

void NCObjetCol::Copier(NCObjetCol& autre, bool fusion)
{
    if (&autre == this) return;
    NCObjet::operator=(autre);
    LibereProprietes();
    if (m_pMarqueurs[0] && autre.m_pMarqueurs[0]) {
        const UINT n = autre.m_pMarqueurs[0]->GetNombre();
        for (UINT i = 0; i < n; ++i) *m_pMarqueurs[0]->AjouteElement() = *autre.m_pMarqueurs[0]->Element(i);
    }
    if (m_pContour && autre.m_pContour) m_pContour->Ajoute(*autre.m_pContour);
    const UINT nbPieces = autre.m_pPieces ? autre.m_pPieces->GetNombre() : 0;
    if (!fusion) {
        for (UINT i = 0; i < nbPieces; ++i) {
            NCCollisionFixe* piece = AjouterCollisionFixe();
            piece->m_nCouleur = 0;
            CopieGeometrie(*piece, *autre.m_pPieces->Element(i), true);
        }
    } else if (nbPieces > 0) {
        int faces = 0, indices = 0, points = 0, textures = 0, indicesNormales = 0, normales = 0;
        for (UINT i = 0; i < nbPieces; ++i) {
            const NCCollisionFixe& s = *autre.m_pPieces->Element(i);
            faces += s.m_nNbFaces;
            indices += s.m_nNbIndicesSommets;
            points += s.GetNombrePointsReference();
            textures += s.m_nNbCoordTexture;
            indicesNormales += s.m_nNbIndicesNormales;
            normales += s.m_nNbNormales;
        }
        const bool avecNormales = autre.m_pPieces->Element(nbPieces - 1)->m_nNbIndicesNormales > 0;
        NCCollisionFixe* piece = AjouterCollisionFixe();
        piece->m_nCouleur = 0;
        piece->AllouerFaces(faces);
        piece->AllouerIndicesSommets(indices);
        piece->AllouerSommets(points);
        piece->AllouerCoordTexture(textures);
        if (avecNormales) {
            piece->AllouerIndicesNormales(indicesNormales);
            piece->AllouerNormales(normales);
        }
        int f = 0, v = 0, p = 0, t = 0, w = 0, n = 0;
        for (UINT i = 0; i < nbPieces; ++i) {
            const NCCollisionFixe& s = *autre.m_pPieces->Element(i);
            for (int k = 0; k < s.m_nNbFaces; ++k) piece->m_pNbSommetsFaces[f++] = s.m_pNbSommetsFaces[k];
            for (int k = 0; k < s.m_nNbIndicesSommets; ++k) piece->m_pIndicesSommets[v++] = s.m_pIndicesSommets[k] + p;
            const int nbPoints = s.GetNombrePointsReference();
            for (int k = 0; k < s.m_nNbCoordTexture; ++k) piece->m_pCoordTexture[t++] = s.m_pCoordTexture[k];
            if (avecNormales) {
                // A piece without normal indices still keeps the merged index table aligned.
                for (int k = 0; k < s.m_nNbIndicesNormales; ++k)
                    piece->m_pIndicesNormales[w++] = s.m_pIndicesNormales[k] + n;
                for (int k = 0; k < s.m_nNbNormales; ++k) piece->m_pNormales[n + k] = s.m_pNormales[k];
                n += s.m_nNbNormales;
            }
            for (int k = 0; k < nbPoints; ++k) piece->m_pPoints[p + k] = s.m_pPoints[k];
            p += nbPoints;
        }
    }
    CalculerBoite();
}

bool NCObjetCol::AGeometrie()
{
    if (m_pPieces) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (m_pPieces->Element(i)->m_nNbPoints > 0) return true;
    }
    return m_pContour && m_pContour->GetNombre() > 0;
}

void NCObjetCol::ConstruirePieces()
{
    delete m_pPieces;
    m_pPieces = new NCListeTabFixe<NCCollisionFixe>(10);
    if (m_pConstruction) {
        const UINT n = m_pConstruction->GetNombre();
        for (UINT i = 0; i < n; ++i) AjouterCollisionFixe()->Construit(*m_pConstruction->Element(i));
    }
    CalculerBoite();
}

void NCObjetCol::FinirConstruction()
{
    delete m_pPieces;
    m_pPieces = new NCListeTabFixe<NCCollisionFixe>(10);
    if (m_pConstruction) {
        const UINT n = m_pConstruction->GetNombre();
        for (UINT i = 0; i < n; ++i) AjouterCollisionFixe()->Construit(*m_pConstruction->Element(i));
    }
    delete m_pConstruction;
    m_pConstruction = nullptr;
    CalculerBoite();
}

void NCObjetCol::SupprimeListe(int type)
{
    if (type == 1) {
        delete m_pConstruction;
        m_pConstruction = nullptr;
    } else if (type == 2) {
        OublieArbre();
        delete m_pPieces;
        m_pPieces = nullptr;
    }
}

void NCObjetCol::CalculeVoisinages()
{
    if (!m_pPieces) return;
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->CalculeVoisinages();
}

void NCObjetCol::SupprimeCouleursFacettes()
{
    if (!m_pPieces) return;
    InvaliderListes();
    const UINT n = m_pPieces->GetNombre();
    for (UINT i = 0; i < n; ++i) m_pPieces->Element(i)->SupprimeCouleursFacettes();
}

bool NCObjetCol::InversePosition(NCRepere3D& inverse) const
{
    try {
        inverse = m_position.Inverse();
    } catch (int) {
        return false;
    }
    return true;
}

void NCObjetCol::OublieArbre()
{
    delete m_pArbre;
    m_pArbre = nullptr;
}

bool NCObjetCol::ConstruitArbre(const NCParametresArbre* parametres)
{
    OublieArbre();
    if (!m_pPieces || m_pPieces->GetNombre() == 0) return false;
    m_pArbre = new NCListeArbreElement(100);
    if (m_pArbre->Construit(*m_pPieces->Element(0), parametres)) return true;
    OublieArbre();
    return false;
}

bool NCObjetCol::PointLePlusProcheArbre(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCRepere3D inverse;
    if (!InversePosition(inverse)) return false;
    const NCVecteur3D q = inverse.TransformePoint(p);
    NCVecteur3D local;
    bool trouve = false;
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        NCCollisionFixe& premiere = *m_pPieces->Element(0);
        // A tree over arrays the piece no longer has is built again.
        if (!m_pArbre || !m_pArbre->EstConstruitSur(premiere)) ConstruitArbre(nullptr);
        premiere.RazMarques();
        NCVecteur3D n;
        if (m_pArbre && m_pArbre->PointLePlusProche(q, local, n, rayon)) {
            normale = n;
            trouve = true;
        }
        // The piece is left unmarked for the other queries.
        premiere.RazMarques();
    }
    point = m_position.TransformePoint(local);
    return trouve;
}
