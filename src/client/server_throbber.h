#pragma once

/// The busy indicator of connecting and logging in.
namespace QEL::Client::ServerThrobber {

void Show(bool blockInput = false);
void Hide(bool blockInput = false);

}  // namespace QEL::Client::ServerThrobber
