// The pictures that a start drew on the game's thread as it built its first screens, its labels' outlines among them,
// noted so that the next start can have them drawn on threads of their own while it waits for its login, ahead of
// their showing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// From now on, each picture that a layout shows is noted with its size in pixels, and each outline with its
/// description, until `EndNotingPictures`.
void BeginNotingPictures();
/// Ends the noting: the pictures noted, as text for `PrepareNotedPictures`, with the screen's scale of now; empty when
/// nothing was being noted.
std::string EndNotingPictures();
/// Has the pictures of `noted` (a text of `EndNotingPictures`) drawn ahead on the pictures' threads. Nothing when the
/// screen's scale has changed since, or when the text is no such list; a picture that no longer exists is passed over.
void PrepareNotedPictures(std::string_view noted);
/// The same for its outlines, on a thread of their own. Their text is laid out with the fonts that the game's thread
/// loads too, so they are best asked for once the screen that shows meanwhile stands.
void PrepareNotedOutlines(std::string_view noted);

/// Drops the outlines drawn ahead that nothing showed.
void ForgetOutlinesAhead();

namespace detail {
/// Called by the layouts' picture provider for each picture it draws.
void NotePicture(const std::string& key, int width, int height);
/// Called by the outlines' provider for each outline it gives.
void NoteOutline(const std::string& spec);
}  // namespace detail

}  // namespace engine
