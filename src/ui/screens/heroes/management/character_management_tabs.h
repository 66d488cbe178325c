#pragma once

namespace UI {

/// The tabs that hero management can open on; also known as `CharacterManagementController::Tabs`.
enum class CharacterManagementTabs { Info, Evolve, Gems };

}  // namespace UI
