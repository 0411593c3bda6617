#include "controller/ulvo/DialoguesOperateur.h"

#include <cstdio>
#include <cstring>

#include "services/application/CrochetsApplication.h"

COpeMessage::Affichage COpeMessage::s_affichage = nullptr;
CSaisieOp::Affichage CSaisieOp::s_affichage = nullptr;

namespace {

constexpr int kIdOk = 1;
constexpr int kIdAnnuler = 2;

// A batch never asks: its dialogs answer by default even where a display is installed.
bool Batch() { return CrochetModeBatch && CrochetModeBatch(); }

} // namespace

int COpeMessage::DoModal()
{
    if (s_affichage && !Batch()) return s_affichage(*this);
    // The default button with the answer as set.
    std::fprintf(stderr, "Operator message: %s -> OK \"%s\"\n", m_message.c_str(), m_reponse.c_str());
    return kIdOk;
}

int CSaisieOp::DoModal()
{
    if (s_affichage && !Batch()) return s_affichage(*this);
    // The default button with the value as set; a value the controller could not evaluate
    // is not offered again (no one would correct it), so the input is cancelled.
    const char* v = m_valeur.c_str();
    const bool refusee = !std::strcmp(v, "?") || !std::strcmp(v, "???");
    std::fprintf(stderr, "Operator input: %s -> %s \"%s\"\n", m_invite.c_str(), refusee ? "Cancel" : "OK", v);
    return refusee ? kIdAnnuler : kIdOk;
}
