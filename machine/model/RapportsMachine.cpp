/*
 * Builds the plain text shown to a user about a machine: a register table followed by
 * head-to-table geometry, and a labelled description of one entity that ends with its link. The
 * register report reads the state's values into a local position once, then takes both the table
 * rows and the frames from that copy, so its two halves agree. The descriptions only read the
 * model and chain, the entity's text being closed by that of its link. The register report has
 * fixed labels and CR LF line ends, while the descriptions take their labels from the message
 * catalogues and end lines with a bare LF.
 */
#include "machine/model/RapportsMachine.h"

#include <cmath>

#include "core/files/TexteValeurs.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCEtat.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Components that print as zero with three decimals are zero: no "-0.000" in a report.
NCVecteur3D SansMoinsZero(const NCVecteur3D& v)
{
    // 0.0005 is half of the last digit that "%5.3f" shows: -0.0004 becomes 0, while -0.0006 is
    // kept and prints as -0.001.
    auto z = [](float x) { return std::fabs(x) < 0.0005f ? 0.0f : x; };
    return NCVecteur3D(z(v.x), z(v.y), z(v.z));
}

} // namespace

CString RapportRegistres(NCMachine& machine, NCEtat* etat)
{
    NCMachinePosition position;
    // A null state is accepted here, as is a state that holds nothing for this machine; both leave
    // the position as constructed.
    NCEtatMachine* etatMachine = etat ? etat->GetEtatMachine(&machine) : nullptr;
    if (etatMachine) position.CopieValeurs(etatMachine->GetPosition());
    CString rapport("axe Reg val\r\n");
    for (int r = 0; r < machine.GetNbRegistres(); ++r) {
        const NCMachineEntite* e = machine.GetEntiteRegistre(r);
        // A register with no entity gets no row, so the printed numbers can have gaps; they are
        // register numbers, not row counts.
        if (!e) continue;
        CString valeur;
        FormateReel(valeur, position.Get(UINT(r)));
        rapport.AppendFormat("%s   %d   %s\r\n", e->GetNom().c_str(), r, valeur.c_str());
    }
    for (UINT t = 0; t < machine.GetNbTables(); ++t) {
        NCMachineEntite* table = machine.GetTable(int(t));
        NCRepere3D versTable;
        try {
            // The inverse is taken once a table and reused for its heads. A singular frame is
            // reported by throwing an int, so an exception of another type still leaves the
            // function.
            versTable = machine.GetRepereEntite(table, position).Inverse();
        } catch (int) {
            versTable = NCRepere3D::Identite; // a singular table frame: the heads in machine coordinates
        }
        for (UINT h = 0; h < machine.GetNbTetes(); ++h) {
            NCMachineEntite* tete = machine.GetTete(int(h));
            // The head's frame expressed in the table's frame; its Z axis is the tool axis.
            const NCRepere3D m = versTable * machine.GetRepereEntite(tete, position);
            const NCVecteur3D o = SansMoinsZero(m.GetOrigine());
            NCVecteur3D axe = m.GetAxeZ();
            // Normalised before the small components are cleared, so that the threshold applies to
            // the unit vector that is printed: (0, -0.0004, 2) becomes (0, -0.0002, 1) and prints
            // as 0.000, 0.000, 1.000.
            axe.Normalise();
            axe = SansMoinsZero(axe);
            rapport.AppendFormat("position head %d / table %d :  %5.3f, %5.3f, %5.3f\r\n", tete->GetId(),
                                 table->GetId(), double(o.x), double(o.y), double(o.z));
            rapport.AppendFormat("axe outil %d / table %d :  %5.3f, %5.3f, %5.3f\r\n", tete->GetId(), table->GetId(),
                                 double(axe.x), double(axe.y), double(axe.z));
        }
    }
    return rapport;
}

CString DescriptionEntite(const NCMachineEntite* entite)
{
    if (!entite) return CString();
    CString texte;
    texte.Format(
        "%s : %s\n",
        GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::RUBRIQUE_ENTITE, MsgRapportEntite::NOM).c_str(),
        entite->GetNom().c_str());
    texte.AppendFormat(
        "%s : %d\n",
        GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::RUBRIQUE_ENTITE, MsgRapportEntite::IDENTIFIANT)
            .c_str(),
        entite->GetId());
    // -1 marks an entity without a register; the catalogue's word for none is printed instead of
    // the number.
    if (entite->GetRegistre() == -1)
        texte.AppendFormat(
            "%s : %s\n",
            GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::RUBRIQUE_ENTITE, MsgRapportEntite::REGISTRE)
                .c_str(),
            GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::AUCUN, 0).c_str());
    else
        texte.AppendFormat(
            "%s : %d\n",
            GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::RUBRIQUE_ENTITE, MsgRapportEntite::REGISTRE)
                .c_str(),
            entite->GetRegistre());
    texte.AppendFormat(
        "%s : %d\n",
        GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::RUBRIQUE_ENTITE, MsgRapportEntite::CANAL).c_str(),
        entite->GetCanal());
    // A root entity has no parent and simply lacks this line.
    if (const NCMachineEntite* parent = entite->GetParent())
        texte.AppendFormat("%s : %s\n", GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::PARENT, 0).c_str(),
                           parent->GetNom().c_str());
    // The link is held by the entity and returned by reference, so the pointer passed on is not
    // null.
    return texte + DescriptionLiaison(&entite->GetLiaison());
}

CString DescriptionLiaison(const NCLiaison* liaison)
{
    if (!liaison) return CString();
    CString texte;
    texte.Format("%s : %s\n", GetMessage(2, MsgRapportEntite::GROUPE, MsgRapportEntite::LIAISON, 0).c_str(),
                 liaison->GetNomType().c_str());
    CString valeur;
    // Only the geometry that has a meaning for the kind is printed. A rotation gives its centre,
    // then falls into the translation case for its direction, so it has two lines where a
    // translation has one.
    switch (liaison->GetType()) {
    case NCLiaison::ROTATION:
        FormateVecteur(valeur, liaison->GetCentre());
        texte.AppendFormat("%s : %s\n",
                           GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, MsgLiaisons::CENTRE).c_str(),
                           valeur.c_str());
        [[fallthrough]];
    case NCLiaison::TRANSLATION:
        FormateVecteur(valeur, liaison->GetDirection());
        texte.AppendFormat("%s : %s\n",
                           GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, MsgLiaisons::DIRECTION).c_str(),
                           valeur.c_str());
        break;
    case NCLiaison::FIXE:
        FormateRepere(valeur, liaison->GetRepereFixe());
        texte.AppendFormat("%s :\n %s\n",
                           GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, MsgLiaisons::REPERE).c_str(),
                           valeur.c_str());
        break;
    case NCLiaison::ROTULE:
    case NCLiaison::LIBRE:
        FormateVecteur(valeur, liaison->GetCentre());
        texte.AppendFormat("%s : %s\n",
                           GetMessage(17, MsgLiaisons::GROUPE, MsgLiaisons::RUBRIQUE, MsgLiaisons::CENTRE).c_str(),
                           valeur.c_str());
        break;
    // Other kinds, such as AUCUNE, keep just the line with the kind's name.
    default: break;
    }
    return texte;
}
