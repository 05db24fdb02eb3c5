// Pictures, named by key ("Icon/coin", "Piece/101"). Each is a recipe under assets/art.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// A picture's key. Two sprites are the same picture when their keys are equal; the empty key is no picture.
using Sprite = std::string;

bool HasPicture(std::string_view key);
/// The size that the picture was designed at.
Vec2 PictureSize(std::string_view key);
/// All keys that begin with `prefix`, sorted.
std::vector<Sprite> PictureKeys(std::string_view prefix = {});

/// Draws the pictures of `keys` at `designSize` (design units, at the screen's pixels) on a thread of their own, ahead
/// of their first showing, so that showing one later costs no drawing in that frame. Keys drawn or waiting already
/// are passed over.
void PreparePictures(const std::vector<Sprite>& keys, Vec2 designSize);
/// Ends the threads that draw ahead and waits for them, dropping what still waits to be drawn; the next call to
/// `PreparePictures` starts new ones. The host calls it as it goes: a thread that outlives the libraries' own
/// per-thread state complains as it ends.
void EndPictureThreads();
/// Lets the cache forget the drawing of `key` at `designSize`, for a picture that is shown at another size from now
/// on; whatever still shows it keeps it.
void ForgetPictureAt(std::string_view key, Vec2 designSize);

/// Reads the pictures' recipes on a thread of their own, from now, so that the start does other work meanwhile; the
/// first picture asked for waits for the reading to end. Once per process; harmless when they are read already.
void BeginLoadingPictures();

/// Makes a picture of downloaded image bytes. None when they are no image or an unreasonably large one.
Sprite PictureFromBytes(std::string_view bytes);

}  // namespace engine
