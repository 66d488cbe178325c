/*
 * Formats the short labels shared by the event's screens, with the wave pattern coming from the
 * localized texts.
 */
#include "ui/screens/campaign/event/event_text.h"

#include "base/format.h"
#include "client/data/localization/localize.h"
#include "progression/currency_text.h"

namespace UI::EventText {

std::string Wave(int number)
{
    return Format(Localize("ID_CALLOUT_WAVE"), number);
}

std::string Prisms(int amount)
{
    return Format("{0} {1}", CurrencyText::Icon(Consumables::Types::PrismCurrency), amount);
}

std::string Rank(int position)
{
    // Positions count from 1, so 0 and negative numbers give the dashes.
    return position > 0 ? std::to_string(position) : "--";
}

std::string Health(int left, int max)
{
    return Format("{0}/{1}", left, max);
}

}  // namespace UI::EventText
