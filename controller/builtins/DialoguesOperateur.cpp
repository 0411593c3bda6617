/*
 * Both dialogs go to a display callback installed in s_affichage; while it is null, the text goes
 * to stderr and DoModal returns kIdAnnuler, so callers see a cancel.
 */
#include "controller/builtins/DialoguesOperateur.h"

#include <cstdio>

COpeMessage::Affichage COpeMessage::s_affichage = nullptr;
CSaisieOp::Affichage CSaisieOp::s_affichage = nullptr;

namespace {
constexpr int kIdAnnuler = 2;
}

int COpeMessage::DoModal()
{
    if (s_affichage) return s_affichage(*this);
    std::fprintf(stderr, "Operator message: %s\n", m_message.c_str());
    return kIdAnnuler;
}

int CSaisieOp::DoModal()
{
    if (s_affichage) return s_affichage(*this);
    std::fprintf(stderr, "Operator input: %s [%s]\n", m_invite.c_str(), m_valeur.c_str());
    return kIdAnnuler;
}
