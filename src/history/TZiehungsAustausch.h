#pragma once

class TKern;

// The two buttons of the database page that exchange the history with CSV files.
class TZiehungsAustausch
{
public:
    explicit TZiehungsAustausch(TKern& kern) : m_kern(kern) {}

    // "Ziehungen importieren…": merges a CSV file into the history, reports what it did,
    // then selects the current draw again.
    void BitBtn20Click();
    // "Ziehungen exportieren…": writes every draw, oldest first.
    void BitBtn21Click();

private:
    TKern& m_kern;
};
