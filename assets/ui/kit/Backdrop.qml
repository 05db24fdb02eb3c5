import engine

// The dimmed layer behind a window: it fills the screen and swallows the taps that miss the window.
TouchBlocker {
    anchors.fill: parent
    color: Theme.dim
}
