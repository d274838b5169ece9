#pragma once

class TKern;

// The search of the history for the rows of the sheet ("Tipps in DB suchen"): every draw of
// the date window becomes the current draw on the screen, each row is compared with it, and
// a row that reaches the user's threshold asks whether to go on.
class TSuche
{
public:
    explicit TSuche(TKern& kern) : m_kern(kern) {}

    // Throws TFehler when the threshold is no whole number (before anything has changed) or
    // the history cannot be read. After a complete pass the chart holds twelve bars X = 0..11,
    // bar X counting the draws of the window at which row X + 1 reached the threshold; a
    // search ended at a prompt leaves the chart empty.
    void SpeedButton4Click();

private:
    TKern& m_kern;
};
