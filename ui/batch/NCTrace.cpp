/*
 * Writes plain-text reports on the machining state 0 of the selected plan: either the timing
 * counters of the channels, or a long dump of machines, heads, motors and channels. Both reports
 * run the same way: Ouvre picks the target, Ecrit adds one line at a time, and Ferme closes and
 * gives the result. The target is the stream m_pSortie when it is set, otherwise the file named by
 * m_fichier. A failed write does not stop a report; it is remembered in m_bEchec and comes out as
 * the false returned by Ferme. The debug preferences decide which optional blocks the state dump
 * contains.
 */
#include "ui/batch/NCTrace.h"

#include <cmath>
#include <cstdarg>

#include "core/preferences/NCPreferenceDebug.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/ListeSemaphore.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/win32/OuvreFichier.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/controls/AccesseursSimulation.h"

namespace {

// The attribute makes the compiler check literal formats against their arguments. A CString
// argument has to be cast to LPCTSTR, because an object cannot travel through the variable
// arguments.
CString F(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString F(const char* format, ...)
{
    // vsnprintf cuts the text at 1023 characters plus the terminator, so a long name shortens the
    // line instead of overrunning the buffer. The return value is a CString built from the buffer
    // before it goes out of scope.
    char tampon[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(tampon, sizeof tampon, format, arguments);
    va_end(arguments);
    return tampon;
}

// An unlisted code prints as "bug" for the direction and the unit, but as "NONE" for the mode and
// the side below, where an unexpected value therefore looks the same as no correction.
const char* MotSens(int sens) { return sens == 0 ? "OFF" : sens == 7 ? "CLW" : sens == 8 ? "CCLW" : "bug"; }
const char* MotUnite(int u) { return u == 13 ? "mm/min" : u == 14 ? "V_L ( min ) " : u == 15 ? "mm/tour" : "bug"; }
const char* MotMode(int m) { return m == 12 ? "SPACE" : m == 29 ? "PLAN_INTERPO" : m == 30 ? "5AXES" : "NONE"; }
const char* MotCote(int c) { return c == 10 ? "LEFT" : c == 11 ? "RIGHT" : "NONE"; }

// The debug switches of the user's preferences; all set without preferences.
const NCPreferenceDebug& Drapeaux()
{
    // Static because the function returns a reference: the defaults have to outlive the call. They
    // serve both when there are no preferences and when the preferences hold no debug part.
    static const NCPreferenceDebug defauts;
    const NCPreferenceDebug* debug = PreferencesCourantes ? PreferencesCourantes->GetDebug() : nullptr;
    return debug ? *debug : defauts;
}

// The plan's stocks or fixtures: where each one is placed and on what.
template <class T>
void EcritObjets(NCTrace& trace, T& objets, const char* surEntite, const char* enLAir)
{
    for (UINT i = 0; i < objets.GetNombre(); ++i) {
        const NCAttribut& a = objets[i];
        const NCVecteur3D o = a.GetRepere().GetOrigine();
        if (NCMachineEntite* support = a.GetEntiteSupport())
            trace.Ecrit(F(surEntite, int(i), a.GetNumeroMachine(), a.GetNumeroTable(), LPCTSTR(support->GetNom()),
                          double(o.x), double(o.y), double(o.z)));
        else
            trace.Ecrit(
                F(enLAir, int(i), a.GetNumeroMachine(), a.GetNumeroTable(), double(o.x), double(o.y), double(o.z)));
    }
}

CString Triedre(const NCConsult::Triedre& t)
{
    return F("%d,%d,%d", t.GetAxeSigne(0), t.GetAxeSigne(1), t.GetAxeSigne(2));
}

// The format must hold exactly one floating conversion. An undefined value prints as "undef",
// which keeps it distinct from a real zero.
CString Valeur(const CValeurCompacte& v, const char* format)
{
    return v.IsDefinie() ? F(format, double(v.GetFloat())) : CString("undef");
}

} // namespace

bool NCTrace::Ouvre()
{
    // Cleared first, so that a failure in an earlier report does not make this one return false.
    m_bEchec = false;
    // With a stream set no file is opened, and the stream stays the caller's: Ferme flushes it
    // without closing it.
    if (m_pSortie) return true;
    // Mode "w" empties an existing file, so a new report replaces the previous one. The handle is
    // overwritten here, hence a successful opening has to be followed by Ferme before the next
    // one.
    m_pFichier = OuvreFichier(m_fichier, "w");
    m_bEchec = !m_pFichier;
    return m_pFichier != nullptr;
}

// Adds the line end itself, so callers pass the text without one. With neither a stream nor an
// open file the line is dropped and no failure is recorded.
void NCTrace::Ecrit(CString ligne)
{
    if (m_pSortie) {
        *m_pSortie << LPCTSTR(ligne) << '\n';
        m_bEchec = m_bEchec || !*m_pSortie;
    } else if (m_pFichier) {
        // The write stands to the left of the || so that it is still attempted after an earlier
        // failure; with the operands swapped, the first error would silence the rest of the
        // report.
        m_bEchec = std::fprintf(m_pFichier, "%s\n", LPCTSTR(ligne)) < 0 || m_bEchec;
    }
}

bool NCTrace::Ferme()
{
    if (m_pSortie) m_pSortie->flush();
    if (m_pFichier) {
        // fclose also writes out what is still buffered, so a full disk may show up only here. It
        // stands first in the expression because the file has to be closed even when a write has
        // already failed.
        m_bEchec = std::fclose(m_pFichier) != 0 || m_bEchec;
        // Reset so that a second Ferme does not close the same handle again.
        m_pFichier = nullptr;
    }
    // The stream is tested once more because the flush above can fail after every line seemed to
    // be accepted.
    return !m_bEchec && (!m_pSortie || *m_pSortie);
}

// Wraps long positions, repeating the prefix on each line. The break comes after registers 12, 24
// and so on, so the first line holds 13 values (0 to 12) and the following ones 12. An empty
// position still gives one line with the prefix alone.
void NCTrace::EcritRegistres(const CString& prefixe, const NCMachinePosition& position)
{
    CString ligne = prefixe;
    for (UINT k = 0; k < position.GetNombre(); ++k) {
        ligne += F(" %d: %5.3f ", int(k), double(position.Get(k)));
        if (k > 0 && k % 12 == 0) {
            Ecrit(ligne);
            ligne = prefixe;
        }
    }
    Ecrit(ligne);
}

void NCTrace::EcritDuree(const char* libelle, float secondes)
{
    // A negative duration leaves the line out altogether.
    if (secondes < 0.0f) return;
    // The fraction of a second is dropped, not rounded: 3725.9 becomes 3725, written as 1 hour 2
    // min, 5 sec.
    const int d = int(secondes);
    Ecrit(F("%s%d hour %d min, %d sec", libelle, d / 3600, (d / 60) % 60, d % 60));
}

bool NCTrace::EcritStatistiquesCanaux()
{
    if (!Ouvre()) return false;
    NCGammeSelection* gamme = GetGammeSelection();
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    // The test of etat sits in the loop condition, so that without a plan or a state the report is
    // empty but still goes through Ferme, which closes the file.
    for (UINT i = 0; etat && i < etat->GetNombreMachines(); ++i) {
        NCEtatMachine* machine = etat->GetEtatMachine(i);
        NCMachineMove* move = machine->GetMachineMove();
        for (UINT c = 0; c < machine->GetCanaux().GetNombre(); ++c) {
            const NCStatistiqueCanal* s = move ? move->GetStatistique(int(c)) : nullptr;
            // A channel without statistics, or on a machine without a move object, is skipped
            // without a line.
            if (!s) continue;
            Ecrit(F("machine %d, canal %d", int(i), int(c)));
            Ecrit("");
            Ecrit(F("  nb appels call_mu : %d", s->m_nAppelsMacro));
            EcritDuree("  temps de decodage : ", s->m_fTempsDecodage);
            EcritDuree("    temps exec : ", s->m_fTempsExecution);
            EcritDuree("      temps call_mu : ", s->m_fTempsMacro);
            EcritDuree("  temps filtre_traj : ", s->m_fTempsFiltre);
            Ecrit("");
            Ecrit("  interpo circulmaire :");
            Ecrit(F("    nombre de circulaires : %d", s->m_nCirculaires));
            Ecrit(F("    nombre de points generes : %d", s->m_nPointsCirculaires));
        }
    }
    return Ferme();
}

bool NCTrace::EcritEtatCourant()
{
    if (!Ouvre()) return false;
    NCGammeSelection* gamme = GetGammeSelection();
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    const NCConsult::Indice courant = gamme ? gamme->GetIndiceCourant() : NCConsult::Indice();
    Ecrit(F("m_cour : (%d,%d)", int(courant.GetNumero()), int(courant.GetPas())));
    // A missing plan also leaves etat null, so this exit covers it too. It goes through Ferme so
    // that the file is closed and the result still tells whether the message was written.
    if (!courant.GetListe() || !etat) {
        Ecrit("Consult Adresse NULL");
        return Ferme();
    }
    const NCPreferenceDebug& drapeaux = Drapeaux();
    Ecrit("");
    if (drapeaux.m_bRecordBrut) {
        Ecrit("  bruts :");
        EcritObjets(*this, etat->GetBruts(), "    %d : sur (%d,%d),%s pos/table = (%5.3f, %5.3f, %5.3f ) ",
                    "    %d : sur (%d,%d) en l'air, pos/table = (%5.3f, %5.3f, %5.3f ) ");
    }
    if (drapeaux.m_bRecordBride) {
        Ecrit("  brides :");
        EcritObjets(*this, etat->GetBrides(), "    %d : sur (%d,%d),%s  pos/table = (%5.3f, %5.3f, %5.3f ) ",
                    "    %d : sur (%d,%d) en l'air,  pos/table = (%5.3f, %5.3f, %5.3f ) ");
    }
    for (UINT i = 0; i < etat->GetNombreMachines(); ++i) {
        NCEtatMachine* machine = etat->GetEtatMachine(i);
        NCMachineMove* move = machine->GetMachineMove();
        // Both pointers may be null from here on; the blocks below that need them test them first.
        NCMachine* definition = move ? move->GetMachine() : nullptr;
        // Ecrit adds its own line end, so this gives two blank lines before the machine.
        Ecrit("\n");
        Ecrit(F("Etat courant machine %d :", int(i)));
        Ecrit("  m_xyzabc :");
        EcritRegistres("    ", machine->GetPosition());
        Ecrit("  m_xyzabc_sans_corr :");
        EcritRegistres("    ", machine->GetPositionProgrammee());
        NCEtatHead& tetes = machine->GetTetes();
        Ecrit(F("  heads nb=%d", int(tetes.GetNombre())));
        for (UINT j = 0; j < tetes.GetNombre(); ++j) {
            const NCAttributHead& h = tetes.GetElements()[j];
            NCMachineEntite* support = h.GetEntiteSupport();
            // The tool references are printed only when the head reports a tool as present;
            // otherwise the pair reads (-1,-1). A head without a supporting entity gets the number
            // -1 and an empty name.
            const bool monte = h.GetPresenceOutil() != 0;
            Ecrit(F("    indice %d, num %d, nom %s, outil (%d,%d) ", int(j), support ? support->GetId() : -1,
                    support ? LPCTSTR(support->GetNom()) : "", monte ? h.GetReferenceOutil2() : -1,
                    monte ? h.GetReferenceOutil() : -1));
        }
        CString moteurs = "  moteurs ON : ";
        NCEtatEntite& entites = machine->GetEntites();
        // n counts just the motors that are listed, while j runs over the entities: if entities 2
        // and 5 are the running motors, they appear as 0 and 1.
        for (UINT j = 0, n = 0; j < entites.GetNombre(); ++j) {
            const NCAttributEntite& a = entites.GetElements()[j];
            if (a.GetEntite() && a.GetEntite()->IsMoteur() && a.GetValeurMoteur() != 0)
                moteurs += F(" :: %d, %s ", int(n++), LPCTSTR(a.GetEntite()->GetNom()));
        }
        Ecrit(moteurs);

        for (UINT c = 0; c < machine->GetCanaux().GetNombre(); ++c) {
            NCEtatCanal& canal = machine->GetCanaux().GetElements()[c];
            Ecrit("\n");
            Ecrit(F("  Machine %d Canal %d", int(i), int(c)));
            Ecrit(F("    (prog, ligne) = (%d, %d)", canal.m_nProgramme, canal.m_nLigne));
            Ecrit(F("    main_ligne = %d", canal.m_nMainLigne));
            Ecrit(F("    m_time = %5.3f", double(etat->GetTemps())) +
                  F("    m_time_bloc = %5.3f", double(canal.m_fDureeBloc)));
            // Where the channel's own executed records hold that block.
            NCConsult::Indice recherche(move ? move->GetListeRecordsExecutee(int(c)) : nullptr, 0, 0);
            // Without a move object or an executed list there is nothing to search, and the index
            // is printed as it was built.
            if (recherche.GetListe()) recherche.Recherche(canal.m_nProgramme, canal.m_nLigne, int(i), int(c));
            Ecrit(F("    m_cour avant corr : (%d,%d)", int(recherche.GetNumero()), int(recherche.GetPas())));
            // The wait is shown only while the awaited semaphore is in state 0.
            if (canal.m_pSemaphoreAttendu && canal.m_pSemaphoreAttendu->m_nEtat == 0)
                Ecrit(F("    WAIT semaphore : %s", LPCTSTR(canal.m_pSemaphoreAttendu->m_nom)));
            Ecrit(F("    mvt = %d      inc = %d      m_indice_head = %d     m_indice_table = %d    m_indice_moteur = "
                    "%d",
                    canal.m_nMouvement, (canal.m_flag & 1) ? 1 : 0, canal.m_nTete, canal.m_nTable,
                    canal.m_nMoteurPilote));
            Ecrit(F("    m_indice_head_traj = %d     m_indice_table_traj = %d", canal.m_nTeteTrajectoire,
                    canal.m_nTableTrajectoire));

            // Two forms of spindle speed: m_nDeuxValeurs 0 prints the direction and one value, 1
            // prints the "css" form with its second value, its result and its limit. Another value
            // gives no S line, and the F line follows in every case.
            if (drapeaux.m_bRecordVitesse) {
                const NCVitesseBroche& b = canal.m_broche;
                if (b.m_nDeuxValeurs == 0) {
                    Ecrit(F("    S = %s ", MotSens(b.m_nSens)) + Valeur(b.m_vitesse, "%5.0f"));
                } else if (b.m_nDeuxValeurs == 1) {
                    if (b.m_valeur2.IsDefinie())
                        Ecrit("    S css mode : val=" + Valeur(b.m_vitesse, "%5.0f") +
                              F(" m/min,  rad=%5.0f", double(b.m_valeur2.GetFloat())));
                    else if (b.m_vitesse.IsDefinie())
                        Ecrit(F("    S css mode : val=%5.0f m/min,  rad=undef", double(b.m_vitesse.GetFloat())));
                    else
                        Ecrit("    S css mode : val=undef,  rad=undef");
                    Ecrit(F("      -> S=%5.3f tour/min,  reg=%d", double(b.m_fValeur), b.m_nRegistre));
                    Ecrit("      -> css_max=" + Valeur(b.m_valeur3, "%5.3f"));
                }
                const NCAvance& a = canal.m_avance;
                // The value in mm/min is added for unit 14 alone; for the other units the text
                // stays empty.
                const CString converti = a.m_nUnite == 14 ? F("  => %5.3f mm/min", double(a.m_fAvanceMm)) : CString();
                Ecrit(F("    F = %s %5.2f  %s3", MotUnite(a.m_nUnite), double(a.m_fAvanceMode), LPCTSTR(converti)));
            }
            if (drapeaux.m_bRecordCoordProg) {
                Ecrit("    coord lues :");
                EcritRegistres("      ", canal.m_position);
            }
            // The coordinates read turned into axis values again; they should be the machine's.
            if (move) {
                NCMachinePosition axes;
                move->ProgrammeVersMachine(canal.m_position, axes, canal);
                bool ecart = false;
                // The loop stops at the shorter of the two positions. A register counts as
                // different beyond 0.001: 10.0005 against 10 passes, 10.002 against 10 is
                // reported. The recomputed axes are written only in that case, so a channel that
                // agrees adds no line.
                for (UINT k = 0; k < canal.m_position.GetNombre() && k < axes.GetNombre(); ++k)
                    ecart = ecart || std::fabs(axes.Get(k) - machine->GetPosition().Get(k)) > 0.001f;
                if (ecart) {
                    Ecrit("    ERREUR VERIF coord lues :");
                    EcritRegistres("      ", axes);
                }
            }
            if (drapeaux.m_bRecordCorrection) {
                const NCCompRayon& r = canal.m_compRayon;
                Ecrit(F("    correction rayon : mode %s, type %s,  num %d,  val %5.3f", MotMode(r.m_nMode),
                        MotCote(r.m_nType), r.m_nNumero, double(r.m_fValeur)));
                Ecrit(F("    space pqr : ( %5.3f, %5.3f, %5.3f )", double(canal.m_pqr.x), double(canal.m_pqr.y),
                        double(canal.m_pqr.z)));
                // Stands in when the channel has no length correction, so the lines below are
                // written with default values instead of being left out.
                const NCCorrLongueur vide;
                const NCCorrLongueur& l = canal.m_pCorrLongueur ? *canal.m_pCorrLongueur : vide;
                Ecrit(F("    corr longueur : %d,  complet : %d ", l.m_nNumero, l.m_bMemesVecteurs ? 1 : 0));
                const auto paire = [&](const char* debut, const NCVecteur3D& v, const NCVecteur3D& th) {
                    Ecrit(F("%s%5.3f %5.3f %5.3f", debut, double(v.x), double(v.y), double(v.z)) +
                          F("  th    : %5.3f %5.3f %5.3f", double(th.x), double(th.y), double(th.z)));
                };
                paire("        princip : val   : ", l.m_val, l.m_th);
                paire("        head : val   : ", l.m_v3, l.m_v4);
            }
            if (drapeaux.m_bRecordRtcp) {
                const int n = canal.m_nModeRtcp;
                Ecrit(F("    rtcp = %s,%d", canal.m_bRtcp ? "on" : "off", n));
                if (canal.m_bRtcp) {
                    NCListeRtcpConfig* configs = definition ? &definition->GetListeRtcpConfig() : nullptr;
                    // The mode number serves as the index into the machine's configurations. The
                    // sign is tested before the conversion to UINT, and a missing definition, a
                    // negative number or one past the end all lead to the same message.
                    if (configs && n >= 0 && UINT(n) < configs->GetNombre()) {
                        const NCVecteur3D& p = configs->Element(UINT(n))->GetPivot();
                        Ecrit(F("      rtcp config : num = %d  pivot = %5.2f %5.2f %5.2f", n, double(p.x), double(p.y),
                                double(p.z)));
                    } else {
                        Ecrit("      Ne trouve pas le NCRtcpConfig correspondant");
                    }
                }
            }
            if (drapeaux.m_bRecordCoordPiece) {
                NCAttributHead* h = machine->GetAttributTete(canal.m_nTete);
                if (h) {
                    // Without a tool on the head a default vector takes the place of the tool
                    // vector, so the coordinates are still computed.
                    const NCVecteur3D v = h->GetOutil() ? h->GetOutil()->GetVecteurOutil() : NCVecteur3D();
                    NCMachinePosition& position = machine->GetPosition();
                    // This first result depends on both the head and the table of the channel; its
                    // origin gives the point and its Z axis the ijk direction.
                    const NCRepere3D f = machine->CalculeRepere(position, v, canal.m_nTete, canal.m_nTable);
                    const NCVecteur3D o = f.GetOrigine(), z = f.GetAxeZ();
                    Ecrit(F("    coord piece ( head %d / table %d ) : %5.3f, %5.3f, %5.3f    ijk = %5.3f, %5.3f, "
                            "%5.3f",
                            canal.m_nTete, canal.m_nTable, double(o.x), double(o.y), double(o.z), double(z.x),
                            double(z.y), double(z.z)));
                    NCRepere3D origine;
                    if (move) move->GetRepereAxes(origine, position, canal);
                    try {
                        // The inverse of the origin frame brings the tool frame into the axes of
                        // that origin, so this second point is relative to it and takes no table.
                        // The line is written after the whole computation, so when the inverse
                        // throws, the message below replaces it and the dump carries on.
                        const NCVecteur3D g =
                            (origine.Inverse() * machine->CalculeRepereOutil(position, v, canal.m_nTete)).GetOrigine();
                        Ecrit(F("    coord piece ( head %d ) : %5.3f, %5.3f, %5.3f", canal.m_nTete, double(g.x),
                                double(g.y), double(g.z)));
                    } catch (int) { // a singular origin frame
                        Ecrit("    coord piece : rep_origine impossible a calculer");
                    }
                } else {
                    Ecrit(F("    pas de head %d", canal.m_nTete));
                    Ecrit(F("    coord piece : pas de head %d", canal.m_nTete));
                }
            }
            if (drapeaux.m_bRecordPlanIncline) {
                const NCRepere3D& p = canal.m_planIncline;
                // Each format passed here must take exactly three floating values. The four pieces
                // are joined first, so the inclined plane stays on one line.
                const auto vecteur = [](const char* format, const NCVecteur3D& v) {
                    return F(format, double(v.x), double(v.y), double(v.z));
                };
                Ecrit("    plan incline : " + vecteur("  u (%5.3f, %5.3f, %5.3f) ", p.GetAxeX()) +
                      vecteur("  v (%5.3f, %5.3f, %5.3f) ", p.GetAxeY()) +
                      vecteur("  w (%5.3f, %5.3f, %5.3f) ", p.GetAxeZ()) +
                      vecteur("  t (%5.3f, %5.3f, %5.3f) ", p.GetOrigine()));
            }
            if (drapeaux.m_bRecordTriedre) {
                Ecrit("    princip  " + Triedre(canal.m_triedrePrincipal));
                Ecrit("    cir  " + Triedre(canal.m_triedreCir) + "    cir2  " + Triedre(canal.m_triedreCir2));
                Ecrit("    rcor  " + Triedre(canal.m_triedreRCor));
                Ecrit("    lcor  " + Triedre(canal.m_triedreLCor));
            }
            if (drapeaux.m_bRecordOrigine) {
                Ecrit("    org : " + canal.m_origine.m_nom);
                // Unlike EcritRegistres, this keeps the whole position on one line whatever its
                // length, behind a label that is not repeated.
                const auto rangee = [&](const char* libelle, const NCMachinePosition& valeurs) {
                    CString ligne = libelle;
                    for (UINT k = 0; k < valeurs.GetNombre(); ++k)
                        ligne += F(" %d: %5.3f ", int(k), double(valeurs.Get(k)));
                    Ecrit(ligne);
                };
                rangee("      val org theorique : ", canal.m_origine.m_position);
                rangee("      val org cour : ", canal.m_origine.m_position2);
            }
        }
    }
    return Ferme();
}
