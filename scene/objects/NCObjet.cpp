/*
 * Keeps an object's colour table and applies texture settings to it, saves it, and settles which
 * answer wins when several objects are measured. Texture setters go over the entries that exist,
 * so they do nothing on an empty table, whereas the getters read entry 0 and create it if need be.
 * The geometric queries answer false and leave their outputs untouched, for derived objects to
 * override.
 */
#include "scene/objects/NCObjet.h"

#include "core/files/NCFile.h"

NCObjet::NCObjet() : m_couleurs(1, 1)
{
    m_couleurs.AjouteElement();
    m_position = NCRepere3D();
}

NCObjet::NCObjet(int n) : m_couleurs(n > 0 ? UINT(n) : 0, n > 0 ? UINT(n) : 0)
{
    if (n > 0) {
        m_couleurs.Dimensionne(UINT(n));
        for (int i = 0; i < n; ++i) m_couleurs.AjouteElement();
    }
}

// The base and the table are first built plain, then operator= copies both, so a member added to
// the class has to be copied there only.
NCObjet::NCObjet(const NCObjet& autre) : NCObjetGraphique(), m_couleurs(1, 1) { *this = autre; }

NCObjet& NCObjet::operator=(const NCObjet& autre)
{
    if (&autre == this) return *this;
    NCObjetGraphique::operator=(autre);
    m_couleurs = autre.m_couleurs;
    return *this;
}

NCObjet::~NCObjet() = default;

NCObjetGraphique* NCObjet::Dupliquer() { return new NCObjet(*this); }

void NCObjet::SetCouleur(NCCouleur couleur) { m_couleurs.Remplit(couleur); }

void NCObjet::SetCouleurIndex(int i, NCCouleur couleur)
{
    if (i < 0) return;
    if (m_couleurs.GetPas() == 0) m_couleurs.SetPas(1);
    if (NCCouleur* c = m_couleurs.Element(UINT(i))) *c = couleur;
}

void NCObjet::SetFichierTexture(const char* nom)
{
    const UINT n = m_couleurs.GetNombre();
    for (UINT i = 0; i < n; ++i) m_couleurs.Element(i)->GetCouleurBasePtr()->SetTexture(nom);
}

// An object built with n = 0 has neither entries nor a growth step. Both are given before entry 0
// is asked for, which is why the texture getters are not const; they still test the result for
// null.
NCCouleur* NCObjet::PremiereCouleur()
{
    if (m_couleurs.GetNombre() == 0) {
        if (m_couleurs.GetPas() == 0) m_couleurs.SetPas(1);
        if (m_couleurs.GetTaillePreset() == 0) m_couleurs.Dimensionne(1);
    }
    return m_couleurs.Element(0);
}

void NCObjet::GetFichierTexture(CString& nom)
{
    if (NCCouleur* c = PremiereCouleur()) nom = c->GetCouleurBasePtr()->GetFichierTexture();
}

void NCObjet::SetModeTexture(int mode)
{
    const UINT n = m_couleurs.GetNombre();
    for (UINT i = 0; i < n; ++i) m_couleurs.Element(i)->GetCouleurBasePtr()->SetFlagTexture(mode);
}

int NCObjet::GetModeTexture()
{
    NCCouleur* c = PremiereCouleur();
    return c ? c->GetCouleurBasePtr()->GetFlagTexture() : 0;
}

void NCObjet::SetEchelleTexture(float echelle)
{
    const UINT n = m_couleurs.GetNombre();
    for (UINT i = 0; i < n; ++i) m_couleurs.Element(i)->GetCouleurBasePtr()->SetEchelleTexture(echelle);
}

float NCObjet::GetEchelleTexture()
{
    NCCouleur* c = PremiereCouleur();
    return c ? c->GetCouleurBasePtr()->GetEchelleTexture() : 1.0f;
}

bool NCObjet::PointLePlusProche(NCVecteur3D, NCVecteur3D&, NCVecteur3D&, float) { return false; }

bool NCObjet::Intersecte(NCVecteur3D, NCVecteur3D, NCVecteur3D*, NCVecteur3D*, unsigned int*, unsigned char, int*)
{
    return false;
}

bool NCObjet::Projette(int, NCVecteur3D, NCVecteur3D, NCVecteur3D&, NCVecteur3D&, NCObjet**, NCVecteur3D*, NCVecteur3D*,
                       float*)
{
    return false;
}

// The colours held so far are dropped, not resized, even when n equals the present count.
void NCObjet::SetTableCouleurs(int n)
{
    m_couleurs.Vide();
    if (n > 0) m_couleurs.Dimensionne(UINT(n));
}

NCCouleur NCObjet::GetCouleur(int i) { return GetCouleurTable(m_couleurs, i); }

// The base's fields come before the colours, in reading as in writing. The value returned is the
// colour table's alone.
int NCObjet::Echange(NCFile& fichier)
{
    NCObjetGraphique::Echange(fichier);
    return EchangeTabCouleur(fichier, "couleur", m_couleurs, 1000000u);
}

// On reading, the table is emptied before the count is exchanged, so a count that fails leaves it
// empty and returns 0. A count above maximum is cut down to it: with a maximum of 1000000, a count
// of 3000000 reads entries 0 to 999999. The result is that of the last entry exchanged, or 4 when
// there is none.
int EchangeTabCouleur(NCFile& fichier, const char* cle, NCTab<NCCouleur>& table, unsigned int maximum)
{
    unsigned int n = table.GetNombre();
    if (fichier.IsLecture()) table.RAZ();
    if (fichier.EchangeNonSigne(CString(cle) + " taille", n) != 4) return 0;
    if (fichier.IsLecture()) {
        if (n > maximum) n = maximum;
        table.RAZ();
        if (table.Capacite() < n) table.Dimensionne(n);
        if (table.GetPas() == 0) table.SetPas(1);
    }
    int resultat = 4;
    for (unsigned int i = 0; i < n; ++i) {
        CString nom;
        nom.Format("%s %u", cle, i);
        NCCouleur* c = table.Element(i);
        if (!c) break;
        resultat = EchangeCouleur(fichier, nom, *c);
    }
    return resultat;
}

// A distance of 1e8f means that no answer has been kept yet, so the caller starts from exactly
// that value. Say the best point is 100 from the origin at distance 0.1, and a candidate is 80
// away at 0.5: types 2 to 5 take it and the distance rises to 0.5, other types refuse it. Ties
// keep the earlier answer.
bool AccepteCandidatMesure(NCObjet* objet, int vue, const NCVecteur3D& origine, NCVecteur3D& point,
                           NCVecteur3D& normale, NCObjet** meilleurObjet, NCVecteur3D* fin1, NCVecteur3D* fin2,
                           const NCVecteur3D& pointCandidat, const NCVecteur3D& normaleCandidat,
                           NCObjet** objetCandidat, const NCVecteur3D* fin1Candidat, const NCVecteur3D* fin2Candidat,
                           float* distance, const float* distanceCandidat)
{
    if (!objet || !distance || !distanceCandidat) return false;
    const int type = objet->GetTypeAff(vue);
    if (type >= 2 && type <= 5) {
        // Shaded views: a candidate must lie nearer to the eye than the best point.
        if (*distance != 1e8f && !(origine.Distance(pointCandidat) < origine.Distance(point))) return false;
    } else if (!(*distanceCandidat < *distance)) {
        return false;
    }
    if (meilleurObjet && objetCandidat) *meilleurObjet = *objetCandidat;
    *distance = *distanceCandidat;
    point = pointCandidat;
    normale = normaleCandidat;
    // The segment ends are replaced as a pair; if one of the four pointers is null, the earlier
    // ends stay.
    if (fin1 && fin2 && fin1Candidat && fin2Candidat) {
        *fin1 = *fin1Candidat;
        *fin2 = *fin2Candidat;
    }
    return true;
}
