#pragma once

class TKern;
struct TZiehung;

// Browsing and maintenance of the current draw: previous and next draw, manual entry of a
// draw and deletion of the current one. Every change ends with the sheet check. File
// failures throw TFehler; run the operations through TKern::ausfuehren.
class TZiehungsNavigation
{
public:
    explicit TZiehungsNavigation(TKern& kern) : m_kern(kern) {}

    // Previous draw; the first draw stays current.
    void SpeedButton6Click();
    // Next draw; the last draw stays current.
    void SpeedButton7Click();
    // Enter or correct a draw through the entry dialog; it replaces a draw of the same date
    // or is inserted in date order. An empty history shows a read error and writes nothing.
    void BitBtn8Click();
    // Deletes every draw of the current draw's date, without asking.
    void BitBtn4Click();

private:
    // Reads up to the record at Position (or the last one) and makes it the current draw.
    void gehe(int position, bool positionNachziehen);

    TKern& m_kern;
};
