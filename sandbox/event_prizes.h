#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// Once the week of Zudazov Ariv that the caller climbed in has ended, mails its prizes: prisms for the caller's own
/// final place and, in a guild, for the guild's. The week's record is kept aside, so that the others' places still
/// count it. Nothing comes for a week without a won wave, or for a place beyond the table.
void MailEventPrizes(Call& call);

}  // namespace sandbox
