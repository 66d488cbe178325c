/*
 * Shows the end of one chat channel in a fixed set of text lines. While it listens, the manager's
 * events lead to `RefreshMessages`, which redraws all the lines from the channel's messages. An
 * update of the shown channel only redraws, while a preview update also switches to the channel
 * that it names. Colours are shared by all the previews through one static map.
 */
#include "ui/screens/social/chat/fizz_preview_chat_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/localization/localization_manager.h"
#include "client/services/chat/fizz_manager.h"
#include "engine/scene/random.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"

#include <array>

namespace UI {

namespace {

constexpr std::array<const char*, 10> NickColors{
    "5C53D6", "AA5BC4", "25B129", "FE9601", "F15A2B", "37B0D8", "00B282", "D845A2", "BDC812", "0C8771"};

/// For the life of the game, so that a sender keeps a colour in every preview.
OrderedMap<std::string, std::string>& UserColors()
{
    // Built on the first call and shared by all instances, so a preview that is destroyed and made
    // again finds the same colours.
    static OrderedMap<std::string, std::string> colors;
    return colors;
}

}  // namespace

void FizzPreviewChatController::Describe(base::Type<FizzPreviewChatController>& type)
{
    type.Base<Component>()
        .Field("NickTextList", &FizzPreviewChatController::NickTextList)
        .Field("MessageTextList", &FizzPreviewChatController::MessageTextList)
        .OptionalField("EmptyNote", &FizzPreviewChatController::EmptyNote);
}

std::string FizzPreviewChatController::ColorOf(const std::string& senderId)
{
    OrderedMap<std::string, std::string>& colors = UserColors();
    // Only an unknown sender draws a colour. With ten to choose from, two senders can have the
    // same one.
    if (!colors.Contains(senderId))
        colors.Set(senderId, NickColors.at(static_cast<size_t>(engine::Random::Range(0, int(NickColors.size())))));
    return colors.Get(senderId);
}

void FizzPreviewChatController::Listen(bool on)
{
    const Ref<FizzManager> fizz = FizzManager::Instance();
    if (!fizz)
        return;
    if (on) {
        fizz->ChannelUpdated.Add(this, &FizzPreviewChatController::FizzChannelUpdated);
        fizz->PreviewChannelUpdated.Add(this, &FizzPreviewChatController::OnPreviewChannelUpdated);
    } else {
        fizz->ChannelUpdated.Remove(this, &FizzPreviewChatController::FizzChannelUpdated);
        fizz->PreviewChannelUpdated.Remove(this, &FizzPreviewChatController::OnPreviewChannelUpdated);
    }
}

void FizzPreviewChatController::Init(const std::string& channel)
{
    _channel = channel;
    RefreshMessages();
}

void FizzPreviewChatController::FizzChannelUpdated(const std::string& channelId)
{
    if (channelId == _channel)
        RefreshMessages();
}

void FizzPreviewChatController::OnPreviewChannelUpdated(const std::string& channelId)
{
    // Unlike `FizzChannelUpdated`, this takes up whichever channel the event names, so the preview
    // follows it from then on.
    _channel = channelId;
    RefreshMessages();
}

void FizzPreviewChatController::RefreshMessages()
{
    // All lines are cleared first, since a channel with few messages, or none, does not reach each
    // of them below.
    for (const auto& nick : NickTextList)
        nick->SetText("");
    for (const auto& text : MessageTextList)
        text->SetText("");

    const auto channel = FizzManager::Instance()->GetChannelById(_channel);
    // The note also shows when the channel is not found, so it must be set before the early
    // return.
    if (EmptyNote)
        EmptyNote->SetActive(!channel || channel->ChannelMessages().IsEmpty());
    if (!channel)
        return;
    const auto& messages = channel->ChannelMessages();
    const int lines = std::min(NickTextList.Count(), MessageTextList.Count());
    const int shown = std::min(lines, messages.Count());
    const std::string language = LocalizationManager::Locale();
    for (int line = 0; line < shown; ++line) {
        // Picks the last `shown` messages, oldest first. With 10 messages and 3 lines the indices
        // are 7, 8 and 9; with 2 messages they are 0 and 1, and the bottom line stays blank.
        const auto& message = messages[messages.Count() - shown + line];
        // The nick goes inside the colour's tag, so its own tags must not count; the text shows as typed.
        NickTextList[line]->SetText(
            Format("<color=#{0}>{1}:</color>", ColorOf(message.From), engine::EscapeRichText(message.Nick)));
        MessageTextList[line]->SetLiteral(true);
        MessageTextList[line]->SetText("   " + message.Translations.Get(language, message.Body));
    }
}

}  // namespace UI
