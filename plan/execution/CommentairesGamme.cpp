/*
 * Parses one program comment into a key and values, then tries the command families in a fixed
 * order and stops at the first that matches. Object commands are reduced to a record kind and a
 * zero-based index, which select an attribute in the channel's plan state; the attribute is
 * changed and a matching record appended, so that state and replay agree. Frame axes are kept in
 * the plan between calls, so one placement can be spread over several comments.
 */
#include "plan/execution/CommentairesGamme.h"

#include <cstdio>

#include "core/files/NCFileString.h"
#include "core/geometry/NCRepere3D.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/state/NCEtat.h"
#include "plan/execution/LignesGamme.h"
#include "plan/execution/NCCanalExecution.h"
#include "plan/execution/OutilsLigne.h"
#include "plan/process/NCGamme.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Record kinds of the objects the keywords name.
enum { OBJET_BRUT = 2, OBJET_BRIDE = 3, OBJET_PIECE = 4 };

// The keyword [2, cle] of the system catalogue (MsgMotsClesGamme) occurs in the key and a number
// follows it.
bool Cherche(const NCFileString& ligne, int cle, int& n)
{
    // A keyword that the catalogue leaves empty is never searched, so its command is simply not
    // recognised.
    const CString mot = GetMotCleSysteme(cle);
    return !mot.IsEmpty() && ligne.GetEntierApres(mot.c_str(), n);
}

// The object kind and its index within the kind of the n-th (from 1) stock, fixture or part
// element of the plan counted together; false when there is none.
bool ObjetNumero(int n, int& type, int& indice)
{
    NCGamme* gamme = GetGammeCourante();
    int typeElement = 0;
    // Comments count from 1 and GetTypeObjet from 0, hence n - 1; the element type it gives is
    // then turned into the record kind used by states and records.
    if (!gamme || n < 1 || !gamme->GetTypeObjet(n - 1, indice, typeElement)) return false;
    type = TypeObjetRecord(typeElement);
    return true;
}

// The object of the plan state at that index within its kind, placed anew by the frame; the
// placement record follows.
void Place(NCCanalExecution& canal, int type, int indice, const NCRepere3D& repere)
{
    NCEtat* plan = canal.GetEtatPlan();
    // The sign is tested before the cast: a comment numbered 0 gives index -1, which as a UINT
    // would become a huge index.
    NCAttributMep* a = plan && indice >= 0 ? plan->GetAttribut(type, UINT(indice)) : nullptr;
    if (!a) return;
    a->SetRepere(repere);
    auto* r = static_cast<NCConsult::RecordChgPos*>(canal.GetListeRecords()->AjouteRecord(NCConsult::ELEMENT_CHGPOS));
    r->m_nTypeElement = type;
    r->m_nElement = indice;
    // The record holds the resulting frame, not the movement, so replaying it does not depend on
    // the object's earlier position.
    r->m_position.SetRepereExplicite(repere);
    r->m_position.SetNumeros(a->GetNumeroTable(), a->GetNumeroMachine());
}

// The current frame of the object followed by the transform.
void Transforme(NCCanalExecution& canal, int type, int indice, const NCRepere3D& transformation)
{
    NCEtat* plan = canal.GetEtatPlan();
    NCAttributMep* a = plan && indice >= 0 ? plan->GetAttribut(type, UINT(indice)) : nullptr;
    // The transform is on the left, so it acts in the axes in which the object's frame is
    // expressed: a rotation also swings an object that lies away from the origin. The REPERE_OBJET
    // command multiplies on the other side.
    if (a) Place(canal, type, indice, transformation * a->GetRepere());
}

// Which object a rotation or translation command names: one of the three kinds, or the n-th
// object element.
bool CibleCommande(const NCFileString& ligne, const int cles[4], int& type, int& indice)
{
    static const int types[3] = {OBJET_BRUT, OBJET_BRIDE, OBJET_PIECE};
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (Cherche(ligne, cles[i], n)) {
            type = types[i];
            indice = n - 1;
            return true;
        }
    if (!Cherche(ligne, cles[3], n)) return false;
    // Index -1 lets the caller consume the command while Transforme does nothing.
    if (!ObjetNumero(n, type, indice)) indice = -1;
    return true;
}

// Switches an object on or off in the plan state and records it. A missing object is reported only
// when unmounting; a mount is dropped silently.
void Montage(NCCanalExecution& canal, int type, int indice, bool monte)
{
    NCEtat* plan = canal.GetEtatPlan();
    NCAttributMep* a = plan && indice >= 0 ? plan->GetAttribut(type, UINT(indice)) : nullptr;
    if (!a) {
        if (!monte) canal.SignaleErreur("_NCGamme_ExecCommentaire : Pas d'element correspondant");
        return;
    }
    a->SetActif(monte);
    auto* r = static_cast<NCConsult::RecordMontage*>(canal.GetListeRecords()->AjouteRecord(NCConsult::ELEMENT_MONTAGE));
    r->m_nTypeElement = type;
    r->m_nElement = indice;
    r->m_bActif = monte ? 1 : 0;
}

// "reftl": the text after the keyword and one separator holds an integer up to "," and a
// tool name up to ")".
void OutilReference(NCCanalExecution& canal, const char* texte)
{
    const CString brut(texte);
    if (brut.GetLength() < 6) return;
    // Skips the five letters and one separator. For "reftl(12, T5)" this leaves "12, T5)": the
    // comma is at 2, the value is 12, and the name is cut at ")" and trimmed to "T5".
    const CString suite = brut.Mid(6);
    const int virgule = suite.Find(',');
    // Refuses both a missing comma (-1) and an empty number before it (0).
    if (virgule <= 0) return;
    int valeur = 0;
    if (std::sscanf(suite.Left(virgule).c_str(), "%d", &valeur) != 1) return;
    CString nom = suite.Mid(virgule + 1);
    const int ferme = nom.Find(')');
    if (ferme >= 0) nom = nom.Left(ferme);
    nom.TrimLeft();
    nom.TrimRight();
    if (nom.IsEmpty()) return;
    NCOutilLibElement* outil = ChercheOutilParNom(canal.GetLignePrincipale(), nom.c_str());
    if (!outil) {
        CString message;
        message.Format("_reftl : Ne trouve pas l'outil de reference : %s", nom.c_str());
        canal.SignaleErreur(message.c_str());
        return;
    }
    outil->SetReferenceMontage(valeur);
}

// Only a record is added; the plan state is left alone. Criterion 3 comes from swap_rough, the
// other values from turning_rough.
void BrutTournage(NCCanalExecution& canal, int critere)
{
    auto* r =
        static_cast<NCConsult::RecordBrutTournage*>(canal.GetListeRecords()->AjouteRecord(NCConsult::BRUT_TOURNAGE));
    r->m_nCritere = critere;
}

} // namespace

void NCGamme_ExecCommentaire(NCGamme& gamme, NCCanalExecution& canal, const char* texte)
{
    if (!texte || !canal.GetListeRecords()) return;
    NCFileString ligne;
    ligne.SetBrut(texte);
    ligne.Analyse();
    const CString& cle = ligne.Cle();
    int type = 0, indice = 0, n = 0;

    static const int rotations[4] = {MsgMotsClesGamme::TOURNE_BRUT, MsgMotsClesGamme::TOURNE_BRIDE,
                                     MsgMotsClesGamme::TOURNE_PIECE, MsgMotsClesGamme::TOURNE_OBJET};
    if (CibleCommande(ligne, rotations, type, indice)) {
        float degres = 0.0f;
        // A recognised command whose value cannot be read ends here without trying the later
        // keywords.
        if (!ligne.LitReel(degres)) return;
        // The key's first letter picks the axis: x gives 0, y gives 1, and anything else turns
        // about z.
        const int axe = cle.Left(1) == "x" ? 0 : cle.Left(1) == "y" ? 1 : 2;
        NCRepere3D rotation;
        // Degrees become radians: 90 * 0.017453292 is about 1.5708.
        rotation.SetRotationAxe(axe, NCAngle(degres * 0.017453292f));
        Transforme(canal, type, indice, rotation);
        return;
    }
    static const int translations[4] = {MsgMotsClesGamme::DECALE_BRUT, MsgMotsClesGamme::DECALE_BRIDE,
                                        MsgMotsClesGamme::DECALE_PIECE, MsgMotsClesGamme::DECALE_OBJET};
    if (CibleCommande(ligne, translations, type, indice)) {
        NCVecteur3D v;
        if (!ligne.LitVecteur3D(v)) return;
        NCRepere3D translation;
        translation.SetOrigine(v);
        Transforme(canal, type, indice, translation);
        return;
    }
    // Recognised but without effect; returning here keeps the comment from reaching the tests
    // below.
    if (Cherche(ligne, MsgMotsClesGamme::INFO_GAMME, n)) return;
    static const int montages[3][2] = {{MsgMotsClesGamme::MONTE_BRUT, OBJET_BRUT},
                                       {MsgMotsClesGamme::MONTE_BRIDE, OBJET_BRIDE},
                                       {MsgMotsClesGamme::MONTE_PIECE, OBJET_PIECE}};
    for (const auto& m : montages)
        if (Cherche(ligne, m[0], n)) return Montage(canal, m[1], n - 1, true);
    static const int demontages[3][2] = {{MsgMotsClesGamme::DEMONTE_BRUT, OBJET_BRUT},
                                         {MsgMotsClesGamme::DEMONTE_BRIDE, OBJET_BRIDE},
                                         {MsgMotsClesGamme::DEMONTE_PIECE, OBJET_PIECE}};
    for (const auto& m : demontages)
        if (Cherche(ligne, m[0], n)) return Montage(canal, m[1], n - 1, false);
    if (Cherche(ligne, MsgMotsClesGamme::REPERE_OBJET, n)) {
        NCVecteur3D v;
        if (!ligne.LitVecteur3D(v)) return;
        const char premier = cle.IsEmpty() ? 0 : cle[0];
        // The axes belong to the plan, so they outlast this call and are shared by its channels.
        // NCGamme::Execute zeroes them at the start of a run.
        NCVecteur3D* axes = gamme.GetAxesCommentaires();
        if (premier == 'x') axes[0] = v;
        if (premier == 'y') axes[1] = v;
        // The x and y comments only store their vector; the z comment triggers the placement, so
        // it must come last. The object number that counts is the one in the z comment.
        if (premier != 'z') return;
        axes[2] = v;
        if (!ObjetNumero(n, type, indice)) return;
        NCEtat* plan = canal.GetEtatPlan();
        NCAttributMep* a = plan ? plan->GetAttribut(type, UINT(indice)) : nullptr;
        if (!a) return;
        NCRepere3D repere;
        repere.Set(NCVecteur3D(0.0f, 0.0f, 0.0f), axes[0], axes[1], axes[2]);
        // The zero origin and the right-hand product keep the object's origin and reorient it
        // within its own axes.
        Place(canal, type, indice, a->GetRepere() * repere);
        return;
    }
    if (ligne.GetEntierApres("manual tool load", n)) {
        canal.ChangeOutil(n, ChercheOutilParNumero(canal.GetLignePrincipale(), n));
        return;
    }
    // The raw text is passed because OutilReference cuts it by position itself.
    if (cle.Find("reftl") >= 0) return OutilReference(canal, texte);
    if (Cherche(ligne, MsgMotsClesGamme::DEBUT_GAMME, n) || Cherche(ligne, MsgMotsClesGamme::FIN_GAMME, n)) return;
    if (cle == "turning_rough") {
        CString valeur = ligne.Valeur();
        // Lower case makes the value's spelling free: "ZMax" gives criterion 2. A value naming
        // none of the four still adds a record, with criterion 0.
        valeur.MakeLower();
        int critere = 0;
        if (valeur.Find("zmin") >= 0)
            critere = 1;
        else if (valeur.Find("zmax") >= 0)
            critere = 2;
        else if (valeur.Find("surface_min") >= 0)
            critere = 4;
        else if (valeur.Find("surface_max") >= 0)
            critere = 5;
        return BrutTournage(canal, critere);
    }
    if (cle == "swap_rough") return BrutTournage(canal, 3);
    CString phase;
    // Tested last because any key containing "phase" qualifies; the name goes both to the
    // channel's phase list and into a record.
    if (cle.Find("phase") >= 0 && ligne.GetTexteApres("phase", phase)) {
        canal.AjoutePhase(phase.c_str());
        auto* r = static_cast<NCConsult::RecordPhase*>(canal.GetListeRecords()->AjouteRecord(NCConsult::PHASE));
        r->m_texte = phase;
    }
}
