// The pictures of labels' outlines ("image://outline/SPEC"), and those of them that a start drew, drawn again ahead
// on a thread of their own by the next start while its login waits, so that the main screen's labels find their
// outlines drawn.
#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace engine {

/// The outline that SPEC describes (see `LayoutBridge::outlineSource`); a blank pixel for an empty one.
QImage DrawOutline(const QString& spec);

/// Has these outlines drawn on a thread of their own, each for one showing.
void DrawOutlinesAhead(const std::vector<QString>& specs);
/// The outline drawn ahead for SPEC, waiting for it while its thread is on it; none when it was not asked for, has
/// been taken, or the thread has not begun it yet (the thread then passes it over, and the caller draws it).
std::optional<QImage> TakeOutlineAhead(const QString& spec);
/// For tests: whether the thread has nothing left to begin or finish.
bool OutlinesAheadIdle();
// `ForgetOutlinesAhead` is declared with the noting, in noted_pictures.h.

}  // namespace engine
