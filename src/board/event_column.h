// The board bar's column of event widgets and buttons, shown a page of whole entries at a time. The column sits in
// the narrow gap left of the customers, where one or two entries fit; when more show, the page button under it turns
// to the next page of whole entries, and from the last back to the first. A drag scrolls it as well.
#pragma once

#include <vector>

#include "engine/scene/widgets.h"

namespace EventColumn {

/// Binds the page button of `column`. Once a run, with the bar.
void Build(const engine::ScrollView& column, const engine::Button& pageBtn);

// ---- The pages ----

/// Where each page starts, as the column's scroll offset from its top; one page when everything fits.
std::vector<float> PageTops();
/// The page shown now, from 0.
int CurrentPage();
/// Turns to the next page, or back to the first from the last, and tells it on the button.
void NextPage();

}  // namespace EventColumn
