/*
 * Pushes the manager's font and the text of LOC_ID into the Text on the same object, and does
 * nothing while either the manager or the Text is absent.
 */
#include "client/data/localization/localization.h"

#include "base/type.h"
#include "client/data/localization/localization_manager.h"
#include "engine/ui/text.h"

void Localization::Describe(base::Type<Localization>& type)
{
    type.Base<Component>().Field("LOC_ID", &Localization::LOC_ID);
}

void Localization::Refresh()
{
    const auto manager = LocalizationManager::Instance();
    const auto text = GetComponent<engine::Text>();
    if (!manager || !text)
        return;
    if (const auto font = manager->LocFont())
        text->SetFont(font);
    // Without an id the Text keeps its wording and takes just the font.
    if (!LOC_ID.empty())
        text->SetText(manager->Localize(LOC_ID));
}
