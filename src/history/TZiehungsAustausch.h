#pragma once

struct TImportBericht;
class TKern;

// The two buttons of the database page that exchange the history with CSV files.
class TZiehungsAustausch
{
public:
    explicit TZiehungsAustausch(TKern& kern) : m_kern(kern) {}

    // "Ziehungen importieren…" / "Aus einer Datei…": merges a CSV file into the history,
    // reports what it did, then selects the current draw again.
    void BitBtn20Click();
    // "Ziehungen importieren…" / "Von einer Internetadresse…": asks the address of a CSV file
    // (the last one preset and remembered), fetches it through the proxy of the internet
    // options and merges it as a file is merged. A failed fetch writes nothing.
    void ImportAdresse1Click();
    // "Ziehungen exportieren…": writes every draw, oldest first.
    void BitBtn21Click();

private:
    void berichten(const TImportBericht& bericht);

    TKern& m_kern;
};
