#pragma once

// Bounds for the main window's stored geometry: the size within the screen and above a
// size in which the pages can still be used, the positions of inner parts (TippTop,
// TippLeft) within the window. A value in range is kept exactly as it is.
class TFensterMasse
{
public:
    static constexpr int MinHoehe = 480;
    static constexpr int MinBreite = 640;
    // The largest size when the screen is unknown (a run without a window).
    static constexpr int OhneBildschirm = 8192;

    // A stored height or width: at most `verfuegbar` (when > 0, else OhneBildschirm), at least
    // `minimum` or the whole screen where that is smaller.
    static int mass(int gespeichert, int minimum, int verfuegbar);
    // A stored position inside the window: from 0 to one less than the window's `mass`.
    static int innen(int gespeichert, int mass);
};
