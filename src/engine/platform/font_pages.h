#pragma once

// The font files that the text drawing maps into memory stay resident page by page as letters are first drawn, and
// the system brings in the pages around each one too: the two weights of the Chinese font alone came to about 18 MB
// after the main screen, most of it pages of letters never drawn again, since drawn letters are kept as pictures.

namespace engine {

/// Hands back the resident pages of every font file mapped read-only into this process. The files stay mapped: a
/// page read again is brought back from the file as it stands. Pages of any other mapping are left alone.
void ReleaseFontPages();

}  // namespace engine
