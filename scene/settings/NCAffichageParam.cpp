/*
 * Guards, copies and saves the settings that pace a simulation, using the object's own lock. A
 * function takes the lock through a Verrou, which locks in its constructor and unlocks in its
 * destructor, so a return ends the hold. The setters store values as given, and only the block
 * step is adjusted when read. Echange hands the same members to an NCFile under fixed text keys.
 */
#include "scene/settings/NCAffichageParam.h"

#include "core/files/NCFile.h"

NCAffichageParam& NCAffichageParam::operator=(const NCAffichageParam& autre)
{
    if (&autre == this) return *this;
    Verrou verrou(*this);
    // The base class is not assigned, so this object keeps its own lock and takes only the
    // settings.
    m_nType = autre.m_nType;
    m_fTps = autre.m_fTps;
    m_nBloc = autre.m_nBloc;
    m_nCanalReference = autre.m_nCanalReference;
    m_nMachineReference = autre.m_nMachineReference;
    m_nBrutReference = autre.m_nBrutReference;
    m_nPieceReference = autre.m_nPieceReference;
    m_bArret = autre.m_bArret;
    m_bGestionChute = autre.m_bGestionChute;
    m_bCalculVolume = autre.m_bCalculVolume;
    m_nPrecisionVolume = autre.m_nPrecisionVolume;
    m_bWorkspace = autre.m_bWorkspace;
    m_bPrisePieces = autre.m_bPrisePieces;
    return *this;
}

unsigned int NCAffichageParam::GetType()
{
    // The returned copy is made before verrou is destroyed, so the value is read inside the lock.
    // The getter is not const because Verrou needs a non-const object.
    Verrou verrou(*this);
    return m_nType;
}

float NCAffichageParam::GetTps()
{
    Verrou verrou(*this);
    return m_fTps;
}

unsigned int NCAffichageParam::GetBloc()
{
    Verrou verrou(*this);
    // The stored 0 is not altered: after SetBloc(0) this gives 1, while a copy or a save still
    // carries 0.
    return m_nBloc == 0 ? 1 : m_nBloc;
}

void NCAffichageParam::SetType(unsigned int type)
{
    // No range check is made. Changing the mode and its step takes two calls and two holds of the
    // lock, so another thread can read between them.
    Verrou verrou(*this);
    m_nType = type;
}

void NCAffichageParam::SetTps(float tps)
{
    Verrou verrou(*this);
    m_fTps = tps;
}

void NCAffichageParam::SetBloc(unsigned int bloc)
{
    Verrou verrou(*this);
    m_nBloc = bloc;
}

void NCAffichageParam::SetArret(bool oui)
{
    Verrou verrou(*this);
    m_bArret = oui;
}

void NCAffichageParam::SetGestionChute(bool oui)
{
    Verrou verrou(*this);
    m_bGestionChute = oui;
}

void NCAffichageParam::SetCalculVolume(bool oui)
{
    Verrou verrou(*this);
    m_bCalculVolume = oui;
}

void NCAffichageParam::SetPrecisionVolume(unsigned int precision)
{
    Verrou verrou(*this);
    m_nPrecisionVolume = precision;
}

void NCAffichageParam::SetCanalReference(int canal)
{
    Verrou verrou(*this);
    m_nCanalReference = canal;
}

void NCAffichageParam::SetMachineReference(int machine)
{
    Verrou verrou(*this);
    m_nMachineReference = machine;
}

void NCAffichageParam::SetBrutReference(unsigned int brut)
{
    Verrou verrou(*this);
    m_nBrutReference = brut;
}

void NCAffichageParam::SetPieceReference(unsigned int piece)
{
    Verrou verrou(*this);
    m_nPieceReference = piece;
}

void NCAffichageParam::SetWorkspace(bool oui)
{
    Verrou verrou(*this);
    m_bWorkspace = oui;
}

void NCAffichageParam::SetPrisePieces(bool oui)
{
    Verrou verrou(*this);
    m_bPrisePieces = oui;
}

int NCAffichageParam::Echange(NCFile& fichier)
{
    Verrou verrou(*this);
    if (fichier.IsEcriture()) fichier.SautLignes(1);
    fichier.EchangeNonSigne("Type", m_nType);
    fichier.EchangeReel("Tps", m_fTps);
    fichier.EchangeNonSigne("Bloc", m_nBloc);
    fichier.EchangeBooleen("arret", m_bArret);
    fichier.EchangeBooleen("Gestion Chute ARBEL", m_bGestionChute);
    // The literal is cut after \xE9 because a hex escape takes in every hex digit that follows, so
    // the next e would become part of it. The same holds for the c after the cuts in the keys
    // below.
    fichier.EchangeBooleen("Calcul Volume Mati\xE8re Enlev\xE9"
                           "e",
                           m_bCalculVolume);
    fichier.EchangeNonSigne("Degr\xE9 de Pr\xE9"
                            "cision Volume Mati\xE8re Enlev\xE9"
                            "e",
                            m_nPrecisionVolume);
    fichier.EchangeBooleen("Utilisation d'un Workspace sp\xE9"
                           "cifique \xE0 la simulation",
                           m_bWorkspace);
    fichier.EchangeBooleen("Prise En Compte Pi\xE8"
                           "ces",
                           m_bPrisePieces);
    // The inner run of spaces and the trailing space belong to the key, so tidying them changes
    // the key.
    fichier.EchangeEntier("Numero Machine Reference Pour Simu ", m_nMachineReference);
    fichier.EchangeEntier("Numero Canal   Reference Pour Simu ", m_nCanalReference);
    fichier.EchangeNonSigne("Numero Brut    Reference Pour Simu Mono Brut", m_nBrutReference);
    fichier.EchangeNonSigne("Numero Piece   Reference Pour Simu Mono Brut", m_nPieceReference);
    return 4;
}
