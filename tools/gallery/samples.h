// Sample state for the windows that gallery opens. A window joins with one line in the samples file of its feature:
//
//   GALLERY_SAMPLE(ConfirmPage, {}, [] { return ui::WindowArgs{std::string("标题"), std::string("内容")}; });
//
// The second argument may prepare the save before the window opens (a function taking nothing), or be {}. A fourth
// gives the seconds to wait before the picture, for windows whose content comes in after an opening animation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/window_args.h"

namespace gallery {

struct Sample {
  std::string window;
  std::function<void()> prepare;
  std::function<ui::WindowArgs()> args;
  double wait = 0.8;
};

bool AddSample(Sample sample);
const std::vector<Sample>& Samples();

/// A window of the gallery's own, registered beside its samples (an empty window over the town): no window of the
/// game, so the tools that open every window leave it out.
bool AddOwnWindow(std::string name);

/// The windows to open so that every registered class shows once: a window by its own name, and a family of variants
/// (a name that ends in "_", "SeasonPage_") by its samples' names ("SeasonPage_2", "SeasonPage_3"). Sorted.
std::vector<std::string> WindowsOfEveryClass(const std::vector<std::string>& registered);

}  // namespace gallery

#define GALLERY_SAMPLE(Window, ...)                           \
  [[maybe_unused]] static const bool kGallerySample##Window = \
      ::gallery::AddSample(::gallery::Sample{#Window, __VA_ARGS__})
