// The message of a start-up that could not reach the backend: the login screen says so and offers to try again,
// which begins the run anew from the channel login. Nothing of the save changes meanwhile.
#pragma once

namespace StartUpRetry {

/// Shows the message over the login screen, once per run, and takes the loading overlay away so that its button
/// can be tapped.
void Show();
/// Whether the message is up.
bool Shown();

}  // namespace StartUpRetry
