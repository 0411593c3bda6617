#include "geometry/polyhedra/ReparationMaillage.h"

#include <memory>
#include <vector>

#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/NCSommet.h"
#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCMaillageCol.h"

using NCPolyTool::NCArete;
using NCPolyTool::NCContour;
using NCPolyTool::NCFacette;
using NCPolyTool::NCPolyedre;
using NCPolyTool::NCSommet;

namespace {

// A facet of the work lists: vertex indices (-1 when the face named a missing vertex)
// and normal indices (-1 when the piece gave none).
struct FacetteLue {
    int sommets[3];
    int normales[3];
};

// Appends the piece's points, normals and faces fanned into facets from their first
// corner. A face shorter than three corners makes no facet but its corners are passed
// over; a face running past the corner arrays ends the piece.
void LitPiece(const NCCollisionFixe& piece, std::vector<NCVecteur3D>& points, std::vector<NCVecteur3D>& normales,
              std::vector<FacetteLue>& facettes)
{
    const int b = int(points.size());
    const int m = int(normales.size());
    const int nbPoints = piece.GetNombrePointsReference();
    const NCVecteur3D* p = piece.GetPointsReference();
    for (int i = 0; p && i < nbPoints; ++i) points.push_back(p[i]);
    for (int i = 0; piece.m_pNormales && i < piece.m_nNbNormales; ++i) normales.push_back(piece.m_pNormales[i]);

    for (const NCFacettePiece& f : piece.Facettes()) {
        auto sommet = [&](int i) {
            const int k = f.SommetValide(i);
            return k >= 0 ? b + k : -1;
        };
        auto normale = [&](int i) {
            const int k = f.NormaleValide(i);
            return k >= 0 ? m + k : -1;
        };
        auto ajoute = [&](int a, int c, int d) {
            facettes.push_back({{sommet(a), sommet(c), sommet(d)}, {normale(a), normale(c), normale(d)}});
        };
        const int c = f.Nombre();
        if (c < 3) continue;
        ajoute(0, 1, 2);
        for (int k = 3; k < c; ++k) ajoute(0, k - 1, k);
    }
}

bool RepareJusquAuBout(NCPolyedre& poly, float t, float tMax, float angle, bool reparation, int tailleMax)
{
    // Every call completes one step or ends the run: the bound is never reached.
    try {
        for (int appel = 0; appel < 4 * NCPolyedre::NombreEtapes; ++appel)
            if (!poly.EtapeReparation(t, tMax, angle, reparation, tailleMax)) break;
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

namespace NCPolyTool {

void NCPolyedre::ConstruitDepuisObjetCol(NCMaillageCol& objet, int piece)
{
    Vide();
    if (NCListeFilPoint* contour = objet.GetContour()) fil = *contour;

    std::vector<NCVecteur3D> points;
    std::vector<NCVecteur3D> vecteurs;
    std::vector<FacetteLue> lues;
    if (NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe()) {
        const UINT n = pieces->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (piece == -1 || UINT(piece) == i) LitPiece(*pieces->Element(i), points, vecteurs, lues);
    }

    tabSommets->Dimensionne(UINT(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        NCSommet* s = tabSommets->AjouteElement();
        s->Reinitialise();
        s->SetPosition(points[i]);
        s->numero = int(i);
    }
    normales.Dimensionne(UINT(vecteurs.size()));
    for (const NCVecteur3D& v : vecteurs) *normales.AjouteElement() = v;
    tabFacettes->Dimensionne(UINT(lues.size()));
    NCSommet* sommets = tabSommets->GetElements();
    for (size_t i = 0; i < lues.size(); ++i) {
        NCFacette* f = tabFacettes->AjouteElement();
        f->Reinitialise();
        f->numero = int(i);
        const FacetteLue& l = lues[i];
        if (l.sommets[0] < 0 || l.sommets[1] < 0 || l.sommets[2] < 0) {
            f->Desactive();
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            f->sommets[k] = &sommets[l.sommets[k]];
            f->indicesNormales[k] = l.normales[k];
        }
    }
    CalculeBoite();
}

void NCPolyedre::RemplitObjetCol(NCMaillageCol& objet)
{
    objet.Vider();
    const bool repare = stat.ok == 1;
    if (fil.GetNombre() == 0 && repare) {
        const NCArete* aretes = tabAretes->GetElements();
        for (UINT i = 0; i < tabAretes->GetNombre(); ++i) {
            const NCArete& a = aretes[i];
            if (!a.actif || !a.vive || !a.sommets[0] || !a.sommets[1]) continue;
            fil.AjouteElement()->Set(*a.sommets[0], 3);
            fil.AjouteElement()->Set(*a.sommets[1], 5);
        }
    }
    if (NCListeFilPoint* contour = objet.GetContour()) *contour = fil;

    NCCollisionFixe& piece = *objet.AjouterCollisionFixe();
    const int nv = NumeroteSommets();
    // The faces: active facets whose three corners are active vertices.
    std::vector<const NCFacette*> faces;
    int sansNormale = 0;
    const int nn = int(normales.GetNombre());
    const NCFacette* facettes = tabFacettes->GetElements();
    for (UINT i = 0; i < tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = facettes[i];
        if (!f.actif) continue;
        bool complete = true;
        for (const NCSommet* s : f.sommets) complete = complete && s && s->actif && s->indice >= 0;
        if (!complete) continue;
        faces.push_back(&f);
        if (!repare) continue;
        for (int k : f.indicesNormales)
            if (k < 0 || k >= nn) {
                ++sansNormale;
                break;
            }
    }
    const int nf = int(faces.size());
    piece.AllouerSommets(nv);
    piece.AllouerFaces(nf);
    piece.AllouerIndicesSommets(3 * nf);
    piece.AllouerIndicesNormales(3 * nf);
    // A facet whose corner normals are missing from the table (made after the smoothing)
    // takes its own normal, appended after the table's.
    piece.AllouerNormales(repare ? nn + sansNormale : nf);

    const NCSommet* sommets = tabSommets->GetElements();
    for (UINT i = 0; i < tabSommets->GetNombre(); ++i)
        if (sommets[i].indice >= 0) piece.m_pPoints[sommets[i].indice] = sommets[i];
    if (repare)
        for (int i = 0; i < nn; ++i) piece.m_pNormales[i] = normales.GetElements()[i];
    int suivante = nn;
    for (int k = 0; k < nf; ++k) {
        const NCFacette& f = *faces[size_t(k)];
        piece.m_pNbSommetsFaces[k] = 3;
        bool propre = !repare;
        for (int c : f.indicesNormales) propre = propre || c < 0 || c >= nn;
        if (!repare)
            piece.m_pNormales[k] = f.normale;
        else if (propre)
            piece.m_pNormales[suivante] = f.normale;
        for (int c = 0; c < 3; ++c) {
            piece.m_pIndicesSommets[3 * k + c] = f.sommets[c]->indice;
            piece.m_pIndicesNormales[3 * k + c] = !repare ? k : (propre ? suivante : f.indicesNormales[c]);
        }
        if (repare && propre) ++suivante;
    }
    objet.CalculerBoite();
}

bool NCPolyedre::LitCol(const char* nom)
{
    NCMaillageCol objet;
    if (objet.LireFichierCol(nom, "_col", -1)) return false;
    ConstruitDepuisObjetCol(objet, -1);
    return true;
}

bool NCPolyedre::EcritCol(const char* nom)
{
    if (!nom || !*nom) return false;
    NCMaillageCol objet;
    RemplitObjetCol(objet);
    if (objet.EcrireFichierCol(nom, "_col", nullptr, 0, nullptr, -1) != 0) return false;
    return EcritLog(CString(nom) + ".log");
}

} // namespace NCPolyTool

bool ReparePieceCol(NCMaillageCol& objet, float tolerance, float toleranceMax, float angle, int tailleMax)
{
    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(objet, -1);
    if (!RepareJusquAuBout(poly, tolerance, toleranceMax, angle, false, tailleMax)) return false;
    if (poly.stat.ok != 1) return false;
    poly.RemplitObjetCol(objet);
    return true;
}

bool RepareObjetSimulation(NCMaillageCol& objet, bool parPiece, float tolerance, float toleranceMax, float angle,
                           int tailleMax, NCPolyTool::NCFenetreProgression* fenetre)
{
    NCPolyedre principal;
    principal.SetProgression(true, fenetre);
    if (!parPiece) {
        principal.ConstruitDepuisObjetCol(objet, -1);
        if (!RepareJusquAuBout(principal, tolerance, toleranceMax, angle, true, tailleMax)) return false;
        if (principal.stat.ok != 1) return false;
        principal.RemplitObjetCol(objet);
        return true;
    }
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    if (!pieces || pieces->GetNombre() == 0) return true;
    // Every piece is repaired before the object changes, so one failure leaves it whole.
    const UINT n = pieces->GetNombre();
    std::vector<int> couleurs;
    std::vector<std::unique_ptr<NCPolyedre>> polyedres;
    for (UINT i = 0; i < n; ++i) {
        couleurs.push_back(pieces->Element(i)->m_nCouleur);
        polyedres.push_back(std::make_unique<NCPolyedre>());
        NCPolyedre& poly = *polyedres.back();
        poly.ConstruitDepuisObjetCol(objet, int(i));
        if (!RepareJusquAuBout(poly, tolerance, toleranceMax, angle, true, tailleMax)) return false;
        if (poly.stat.ok != 1) return false;
    }
    // Each mesh starts from the object's wire points, so they are kept once; an object
    // without any takes every piece's feature lines. The lines are set after the pieces so
    // that merging adds neither colour marks nor colours for them.
    NCListeFilPoint fils;
    if (NCListeFilPoint* contour = objet.GetContour()) fils = *contour;
    const bool filObjet = fils.GetNombre() > 0;
    objet.Vider();
    for (size_t i = 0; i < polyedres.size(); ++i) {
        NCMaillageCol travail;
        travail.GetTableCouleurs() = objet.GetTableCouleurs();
        polyedres[i]->RemplitObjetCol(travail);
        travail.GetListeCollisionFixe()->Element(0)->m_nCouleur = couleurs[i];
        if (!filObjet) fils.Ajoute(*travail.GetContour());
        travail.GetContour()->Vide();
        objet.Ajouter(travail);
    }
    *objet.GetContour() = fils;
    objet.CalculerBoite();
    return true;
}

bool TrianguleProfil(const NCProfil<NCVecteur2D>& profil, float z, int sens, NCCollisionFixe& piece, float tolerance)
{
    const UINT n = profil.GetNombre();
    if (n < 3) return false;
    // The triangles name their corners by links into the entities' storage: the points lie in a table.
    NCPolyTool::NCTableEntites<NCPolyTool::NCSommet> table(0, 0);
    table.Dimensionne(n);
    for (UINT i = 0; i < n; ++i) table.AjouteElement();
    NCPolyTool::NCSommet* sommets = table.GetElements();
    NCContour contour;
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2D& p = ElementDe(profil, i);
        sommets[i].SetPosition(NCVecteur3D(p.x, p.y, z));
        sommets[i].numero = int(i);
        *contour.sommets.AjouteElement() = &sommets[i];
    }
    *contour.sommets.AjouteElement() = &sommets[0];
    contour.NormaleDuContour();

    NCListeS<NCSommet*> boucle = contour.sommets;
    NCListeS<NCFacette> triangles;
    // The prism of the ear test refuses a side of zero length (two equal consecutive points).
    try {
        if (!contour.Triangule(boucle, triangles, tolerance, false, false)) return false;
    } catch (int) {
        return false;
    }
    const int nt = int(triangles.GetNombre());
    if (nt == 0) return false;

    piece.Vide();
    // Room for the loop with its closing copy; that slot repeats the first point, so every
    // point of the piece lies on the profile.
    piece.AllouerSommets(int(n) + 1);
    for (UINT i = 0; i < n; ++i) piece.m_pPoints[i] = sommets[i];
    piece.m_pPoints[n] = sommets[0];
    piece.AllouerNormales(1);
    piece.m_pNormales[0] = NCVecteur3D(0.0f, 0.0f, sens == 1 ? 1.0f : -1.0f);
    piece.AllouerFaces(nt);
    piece.AllouerIndicesSommets(3 * nt);
    piece.AllouerIndicesNormales(3 * nt);
    static constexpr int Direct[3] = {0, 1, 2};
    static constexpr int Inverse[3] = {0, 2, 1};
    const int* ordre = sens == 1 ? Direct : Inverse;
    int k = 0;
    for (NCNoeudListeS<NCFacette>* t = triangles.GetPremier(); t; t = t->Suivant(), ++k) {
        piece.m_pNbSommetsFaces[k] = 3;
        for (int c = 0; c < 3; ++c) {
            piece.m_pIndicesSommets[3 * k + c] = t->valeur.sommets[ordre[c]]->numero;
            piece.m_pIndicesNormales[3 * k + c] = 0;
        }
    }
    piece.CalculerBoite();
    return true;
}

bool RepareOutilKit(NCMaillageCol& objet, float tolerance, float toleranceMax, float angle, int tailleMax)
{
    NCPolyedre poly;
    poly.ConstruitDepuisObjetCol(objet, -1);
    if (!RepareJusquAuBout(poly, tolerance, toleranceMax, angle, true, tailleMax)) return false;
    if (poly.stat.ok != 1) return false;
    try {
        if (!poly.SupprimeConcavites()) return false;
    } catch (...) {
        return false;
    }
    // Sharp edges and smoothed normals again, on the convex mesh.
    poly.RouvreFinitions();
    if (!RepareJusquAuBout(poly, tolerance, toleranceMax, angle, true, tailleMax)) return false;
    poly.RemplitObjetCol(objet);
    return true;
}
