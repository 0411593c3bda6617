/*
 * Keeps the image path and leaf name of each picture a report can show and, at export, copies
 * those files into one folder. The path setters derive the name from the path, so the two stay in
 * step, and indexed access checks its range first. A picture counts as captured when its path is
 * not empty; the counts and tests rest on that. The lists get their entries from the Ajoute calls,
 * which must come before paths are set by index.
 */
#include "ui/reports/NCImagesRapport.h"

#include "services/filesystem/NCFileSystem.h"

namespace {

CString Feuille(const CString& chemin)
{
    const int i = chemin.ReverseFind('\\');
    return i < 0 ? chemin : chemin.Mid(i + 1);
}

// The lists hand out their entries through non-const access only.
NCListeTabFixe<NCVariableGraphique>& Modifiable(const NCListeTabFixe<NCVariableGraphique>& liste)
{
    return const_cast<NCListeTabFixe<NCVariableGraphique>&>(liste);
}

// Copies the file beside the others without overwriting; true when it was copied.
bool CopieDans(const CString& chemin, const CString& nom, const CString& dossier)
{
    NCFileSystem fs;
    // False covers an empty path, a missing source and a refused copy alike; callers delete the
    // source only on true, so a file that was not copied stays where it is.
    if (chemin.IsEmpty() || !fs.Existe(chemin)) return false;
    if (!fs.IsRepertoire(dossier)) fs.CreeArborescence(dossier);
    return fs.CopieFichierSansEcraser(chemin, dossier + nom);
}

void CopieListe(const NCListeTabFixe<NCVariableGraphique>& liste, const CString& dossier, bool efface)
{
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const NCVariableGraphique& v = *Modifiable(liste).Element(i);
        // Two entries may share one path: with the erase flag the first copies and deletes the
        // file, then the second finds no source and does nothing. The entries keep their paths
        // after the deletion.
        if (CopieDans(v.chemin, v.nom, dossier) && efface) NCFileSystem().SupprimeFichier(v.chemin);
    }
}

} // namespace

void NCVariableGraphique::SetChemin(const CString& c)
{
    chemin = c;
    nom = c.IsEmpty() ? CString() : Feuille(c);
}

NCImagesRapport::NCImagesRapport() { Vide(); }

// The copy constructor also goes through here, so a new member must be added to this list or
// copies lose it.
NCImagesRapport& NCImagesRapport::operator=(const NCImagesRapport& autre)
{
    if (this == &autre) return *this;
    m_bEfface = autre.m_bEfface;
    m_cheminMachine = autre.m_cheminMachine;
    m_nomMachine = autre.m_nomMachine;
    m_bImageMachine = autre.m_bImageMachine;
    m_modeles = autre.m_modeles;
    m_bruts = autre.m_bruts;
    m_brides = autre.m_brides;
    m_usinages = autre.m_usinages;
    for (int i = 0; i < NombreImports; ++i) m_imports[i] = autre.m_imports[i];
    m_outils = autre.m_outils;
    return *this;
}

void NCImagesRapport::Vide()
{
    m_cheminMachine.Empty();
    m_nomMachine.Empty();
    m_bImageMachine = false;
    m_modeles.Vide();
    m_bruts.Vide();
    m_brides.Vide();
    m_usinages.Vide();
    m_outils.Vide();
    for (Import& i : m_imports) i = Import();
}

void NCImagesRapport::Ajoute(Liste& liste, int n)
{
    for (int i = 0; i < n; ++i) *liste.AjouteElement() = NCVariableGraphique();
}

bool NCImagesRapport::MarqueImport(int k)
{
    if (!IsSlot(k)) return false;
    m_imports[k].utilise = true;
    return true;
}

void NCImagesRapport::SetImageMachine(const CString& chemin)
{
    m_cheminMachine = chemin;
    m_nomMachine = chemin.IsEmpty() ? CString() : Feuille(chemin);
}

void NCImagesRapport::SetImport(int k, const CString& chemin)
{
    if (!IsSlot(k)) return;
    m_imports[k].chemin = chemin;
    m_imports[k].nom = chemin.IsEmpty() ? CString() : Feuille(chemin);
}

void NCImagesRapport::Affecte(Liste& liste, int k, const CString& chemin)
{
    // The sign is tested before the conversion to UINT, which would turn -1 into a huge index.
    if (k >= 0 && UINT(k) < liste.GetNombre()) liste.Element(UINT(k))->SetChemin(chemin);
}

CString NCImagesRapport::Chemin(const Liste& liste, int k)
{
    return k >= 0 && UINT(k) < liste.GetNombre() ? Modifiable(liste).Element(UINT(k))->chemin : CString();
}

bool NCImagesRapport::IsCapturee(const Liste& liste, int k) { return !Chemin(liste, k).IsEmpty(); }

// An empty list counts as complete, because 0 equals 0.
bool NCImagesRapport::IsToutes(const Liste& liste) { return Compte(liste, nullptr) == int(liste.GetNombre()); }

int NCImagesRapport::Compte(const Liste& liste, const CString* chemin)
{
    int n = 0;
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const CString& c = Modifiable(liste).Element(i)->chemin;
        // With a path, equal paths are counted, so an empty one counts the unassigned entries;
        // with a null pointer, the assigned ones.
        n += (chemin ? c == *chemin : !c.IsEmpty()) ? 1 : 0;
    }
    return n;
}

int NCImagesRapport::CompteImagesCapturees() const
{
    return (IsImageMachine() ? 1 : 0) + Compte(m_brides, nullptr) + Compte(m_bruts, nullptr) +
           Compte(m_usinages, nullptr) + Compte(m_modeles, nullptr);
}

int NCImagesRapport::CompteImportsUtilises() const
{
    int n = 0;
    for (const Import& i : m_imports) n += i.utilise ? 1 : 0;
    return n;
}

int NCImagesRapport::CompteImportsAffectes() const
{
    int n = 0;
    for (const Import& i : m_imports) n += i.chemin.IsEmpty() ? 0 : 1;
    return n;
}

int NCImagesRapport::CompteUtilisations(const CString& chemin) const
{
    return (m_cheminMachine == chemin ? 1 : 0) + Compte(m_brides, &chemin) + Compte(m_bruts, &chemin) +
           Compte(m_usinages, &chemin) + Compte(m_modeles, &chemin);
}

void NCImagesRapport::CopieImages(const CString& dossier) const
{
    if (CopieDans(m_cheminMachine, m_nomMachine, dossier) && m_bEfface) NCFileSystem().SupprimeFichier(m_cheminMachine);
    CopieListe(m_brides, dossier, m_bEfface);
    CopieListe(m_bruts, dossier, m_bEfface);
    CopieListe(m_usinages, dossier, m_bEfface);
    CopieListe(m_modeles, dossier, m_bEfface);
    // The result is ignored because an import's source is kept. Imports come before the tools: a
    // tool sharing an import's path is then refused as already present, and its source survives.
    for (const Import& i : m_imports) CopieDans(i.chemin, i.nom, dossier);
    CopieListe(m_outils, dossier, m_bEfface);
}
