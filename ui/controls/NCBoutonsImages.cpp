/*
 * Creates and owns one picture button for each table entry that can be bound, and finds them again
 * by control id.
 */
#include "ui/controls/NCBoutonsImages.h"

void NCBoutonsImages::Attache(CWnd* dialogue, std::initializer_list<NCBoutonImage> autres)
{
    std::vector<NCBoutonImage> boutons{{IDOK, 842}, {IDCANCEL, 841}};
    boutons.insert(boutons.end(), autres);
    for (const NCBoutonImage& b : boutons) {
        // A control already bound is skipped: OK and Cancel keep their default pictures, and a
        // second Attache adds no duplicates.
        if (!dialogue || !dialogue->GetDlgItem(int(b.id)) || Get(b.id)) continue;
        auto bouton = std::make_unique<NCBitmapButton>();
        if (!bouton->AttacheBitmap(b.id, b.alignement, b.bitmap, dialogue)) continue;
        if (b.plat) bouton->SetPlat(TRUE);
        m_boutons.push_back(std::move(bouton));
    }
}

NCBitmapButton* NCBoutonsImages::Get(UINT id) const
{
    for (const auto& b : m_boutons)
        if (UINT(b->GetDlgCtrlID()) == id) return b.get();
    return nullptr;
}
