/*
 * At exit, if fonts were noted as used, resets cairo before fontconfig, because cairo's caches
 * still refer to fontconfig data.
 */
#include "platform/print/LiberationPolices.h"

#include <atomic>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace {

struct LiberationPolices {
    std::atomic<bool> utilisees{false};
    ~LiberationPolices()
    {
        if (!utilisees) return;
        cairo_debug_reset_static_data();
        FcFini();
    }
} g_polices;

} // namespace

void NotePolicesUtilisees() { g_polices.utilisees = true; }
