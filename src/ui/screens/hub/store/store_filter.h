#pragma once

namespace UI {

/// The tabs of the store; also known as `StoreController::StoreFilter`.
enum class StoreFilter { Specials, Essence, Vault, Prism, Rainbow };

}  // namespace UI
