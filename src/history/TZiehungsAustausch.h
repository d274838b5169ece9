#pragma once

struct TImportBericht;
struct TFormFelder;
class THistorienQuelle;
class TMeldungen;
class TOptionen;
class TScheinpruefung;
class TStatusLeiste;
struct TPorts;

// The two buttons of the database page that exchange the history with CSV files.
class TZiehungsAustausch
{
public:
    TZiehungsAustausch(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TScheinpruefung& pruefung,
                       const TMeldungen& meldungen, TStatusLeiste& status, const TPorts& ports)
        : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_pruefung(pruefung), m_meldungen(meldungen),
          m_status(status), m_ports(ports)
    {}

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

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TScheinpruefung& m_pruefung;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
};
