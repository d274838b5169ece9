#pragma once

struct TFormFelder;
class THistorienQuelle;
class TOptionen;
class TScheinpruefung;
class TSpielregeln;
struct TPorts;
struct TZiehung;

// Browsing and maintenance of the current draw: previous and next draw, manual entry of a
// draw and deletion of the current one. Every change ends with the sheet check. File
// failures throw TFehler; run the operations through the kernel's ausfuehren.
class TZiehungsNavigation
{
public:
    TZiehungsNavigation(TFormFelder& felder, THistorienQuelle& quelle, TScheinpruefung& pruefung, TOptionen& optionen,
                        const TSpielregeln& regeln, const TPorts& ports)
        : m_felder(felder), m_quelle(quelle), m_pruefung(pruefung), m_optionen(optionen), m_regeln(regeln),
          m_ports(ports)
    {}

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

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TScheinpruefung& m_pruefung;
    TOptionen& m_optionen;
    const TSpielregeln& m_regeln;
    const TPorts& m_ports;
};
