// The game's tagged text as Qt's rich text, which sizes inline pictures correctly. Internal to the engine.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Understands <color=#rrggbb[aa]>, <size=n> (also "n%"), <u>, <sprite=n> and <sprite=Some/key>, with their closing
/// tags, and line breaks ("\n", also written as a backslash and an n). Everything else is shown as it stands. With
/// `outlineColor`, colours are dropped and pictures left blank, for the copies that draw an outline.
std::string TagsToRichText(std::string_view tagged, float fontSize, std::string_view outlineColor = {});

/// What a reader sees: the text without tags and pictures, line breaks as "\n".
std::string TagsToPlainText(std::string_view tagged);

/// The picture of a sprite tag: a number from the game's short list, or a picture key.
std::string SpriteKey(std::string_view name);

}  // namespace engine
