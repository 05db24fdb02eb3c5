#include "board/event_column.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/run_state.h"
#include "engine/scene/component.h"

namespace EventColumn {
namespace {

/// Half a unit of slack, for positions that the layout rounds.
constexpr float kSlack = 0.5f;

struct Column {
  engine::ScrollView view;
  engine::Button pageBtn;
  engine::Label pageText;
};

Column& State() { return engine::RunState<Column>(); }

struct Entry {
  float top = 0;
  float bottom = 0;
};

/// The entries that show, each widget of the events' panel on its own, from the content's top down.
std::vector<Entry> ShownEntries() {
  std::vector<Entry> entries;
  const engine::Node content = State().view.Content();
  if (!content) return entries;
  const float contentTop = content.WorldRect().max.y;
  const auto add = [&](const engine::Node& node) {
    const engine::Rect rect = node.WorldRect();
    entries.push_back({contentTop - rect.max.y, contentTop - rect.min.y});
  };
  for (const engine::Node& row : content.Children()) {
    if (!row.Active()) continue;
    // The panel is a column of its own: its widgets are the entries.
    if (row.Name() == "weeklyActivityPanel") {
      for (const engine::Node& widget : row.Children()) {
        if (widget.Active()) add(widget);
      }
    } else {
      add(row);
    }
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.top < b.top; });
  return entries;
}

float Offset() {
  const engine::ScrollView& view = State().view;
  return view.Range().y * (1 - view.NormalizedPosition().y);
}

/// How much of the column shows at once: all of it while everything fits, a page's worth when it pages.
float PageHeight(const std::vector<Entry>& entries) {
  const engine::ScrollView& view = State().view;
  const float full = static_cast<float>(view.GetNumber("fullHeight"));
  const float contentHeight = entries.empty() ? 0 : entries.back().bottom;
  return contentHeight > full + kSlack ? static_cast<float>(view.GetNumber("pageHeight")) : full;
}

/// The pages of whole entries: where each starts, and how tall its whole entries stand.
struct Page {
  float top = 0;
  float height = 0;
};

std::vector<Page> Pages() {
  const std::vector<Entry> entries = ShownEntries();
  const float limit = PageHeight(entries);
  std::vector<Page> pages{{}};
  for (const Entry& entry : entries) {
    Page& page = pages.back();
    if (entry.bottom <= page.top + limit + kSlack) {
      page.height = std::max(page.height, entry.bottom - page.top);
      continue;
    }
    pages.push_back({entry.top, entry.bottom - entry.top});
  }
  return pages;
}

void ShowPage();

/// Shows page `index` alone: the column is cut to its whole entries and scrolled to its top.
void Turn(size_t index) {
  const engine::ScrollView& view = State().view;
  const std::vector<Page> pages = Pages();
  const Page& page = pages[std::min(index, pages.size() - 1)];
  view.SetNumber("shownHeight", page.height);
  // The range follows the new height: the whole content less the page shown.
  const engine::Node content = view.Content();
  const float range = std::max(0.f, (content ? content.Size().y : 0) - page.height);
  const float top = std::min(page.top, range);
  const float liveRange = view.Range().y;
  view.SetNormalizedPosition({0, liveRange > 0 ? 1 - top / liveRange : 1});
  ShowPage();
}

int PageAt(const std::vector<Page>& pages, float offset) {
  int index = 0;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].top <= offset + kSlack) index = static_cast<int>(i);
  }
  return index;
}

void ShowPage() {
  const Column& column = State();
  if (!column.pageText) return;
  const int count = static_cast<int>(Pages().size());
  const int page = CurrentPage();
  // The arrow says where the next tap goes: down, or from the last page back up to the first.
  column.pageText.SetText(fmt::format("{} {}/{}", page + 1 < count ? "▼" : "▲", page + 1, count));
}

/// Keeps the page whole and its count right as entries come and go.
class PageKeeper final : public engine::Component {
 public:
  using Component::Component;

 protected:
  void OnShown() override { Turn(static_cast<size_t>(CurrentPage())); }
  void OnTick() override {
    const std::vector<Page> pages = Pages();
    const Page& page = pages[static_cast<size_t>(PageAt(pages, Offset()))];
    if (std::abs(static_cast<float>(State().view.GetNumber("shownHeight")) - page.height) > kSlack) {
      Turn(static_cast<size_t>(PageAt(pages, Offset())));
    } else {
      ShowPage();
    }
  }
};

}  // namespace

void Build(const engine::ScrollView& column, const engine::Button& pageBtn) {
  Column& state = State();
  state = {.view = column,
           .pageBtn = pageBtn,
           .pageText = pageBtn ? pageBtn.TryFind("boardEventsPageText") : engine::Node()};
  if (!column || !pageBtn) return;
  pageBtn.OnClick(NextPage);
  // A drag ends on the page it stopped in, shown whole.
  column.OnDragEnd([] { Turn(static_cast<size_t>(CurrentPage())); });
  column.Add<PageKeeper>();
}

std::vector<float> PageTops() {
  std::vector<float> tops;
  if (!State().view) return {0};
  for (const Page& page : Pages()) tops.push_back(page.top);
  return tops;
}

int CurrentPage() {
  if (!State().view) return 0;
  return PageAt(Pages(), Offset());
}

void NextPage() {
  if (!State().view) return;
  const size_t count = Pages().size();
  Turn((static_cast<size_t>(CurrentPage()) + 1) % count);
}

}  // namespace EventColumn
