#pragma once

#include "evaluation/TGewinnBilanz.h"

#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <optional>

struct TFormFelder;
class TGewinnanzeige;
class THistorienQuelle;
class TMeldungen;
class TOberflaeche;
class TOptionen;
struct TOrte;
class TSprachen;
class TStatusLeiste;
class TTippSchein;
struct TPorts;

// The check of the tip sheet against the current draw: the shared row comparison
// Zettelcheck, the check of all twelve rows, and the selection of the current draw.
class TScheinpruefung
{
public:
    // `analyseLaeuft` tells whether an analysis holds the status bar for its progress line.
    TScheinpruefung(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TTippSchein& schein,
                    TOberflaeche& oberflaeche, TStatusLeiste& status, TGewinnanzeige& gewinne,
                    const TSprachen& sprachen, const TOrte& orte, const TMeldungen& meldungen, const TPorts& ports,
                    std::function<bool()> analyseLaeuft)
        : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_schein(schein), m_oberflaeche(oberflaeche),
          m_status(status), m_gewinne(gewinne), m_sprachen(sprachen), m_orte(orte), m_meldungen(meldungen),
          m_ports(ports), m_analyseLaeuft(std::move(analyseLaeuft))
    {}

    // Compares one row (the texts of N1-N5, S1, S2) with the current draw Zahl and sets
    // Gewinn, Treffer, Zusatz and Super. The first text that is not a whole number ends
    // the comparison; what was counted so far stands.
    void Zettelcheck(const std::array<QString, 7>& reihe);
    // The same comparison on texts already converted (nothing where a text is no whole
    // number), for callers that compare one row with many draws.
    using TReihenZahlen = std::array<std::optional<int>, 7>;
    static TReihenZahlen zahlenAus(const std::array<QString, 7>& reihe);
    void Zettelcheck(const TReihenZahlen& reihe);

    // Checks all twelve rows against Zahl: sorts each readable row, colours hits, writes
    // hit and cross-sum labels, counts Statistik and plays the win sound once per winning
    // row. While sortieren is false it only clears Statistik. Row `offeneReihe` (1-12) is
    // checked but not sorted: the player is still typing in it.
    void Komplettcheck(int offeneReihe = 0);
    // The classes and winnings of the complete rows at the last check.
    const TGewinnBilanz& letzteBilanz() const { return m_bilanz; }
    // Leaving a cell of the sheet; `offeneReihe` is the row when the focus stays in it.
    void Edit1Exit(int offeneReihe = 0);
    // Leaving cell `spalte` of row r, which held `vorher` when the player entered it: a new
    // number (or star) that the row already holds is refused, the cell gets `vorher` back and
    // the status bar says why. True when it was refused.
    bool zelleVerlassen(int r, int spalte, const QString& vorher);
    // Makes the first draw on or after DateTimePicker1 (else the last draw) the current
    // draw and checks the sheet. A missing history file is created empty after telling
    // the user to load the draws. Throws TFehler when the file cannot be read.
    void SpeedButton5Click();

    // The current-draw line: A for the first draw of the history, B for a later draw found
    // before its end, C at its end (also the line that browsing builds).
    enum class TFormat { A, B, C };
    static QString ziehungsZeile(double datum, const std::array<int, 8>& zahl, TFormat format,
                                 const QLocale& sprache = QLocale(QLocale::German));
    // Writes Label29, Label35 and Label13 from the current draw.
    void ziehungZeigen(TFormat format);
    // Writes them again in the current language, when a draw line was shown.
    void ziehungNeuZeigen();

private:
    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TTippSchein& m_schein;
    TOberflaeche& m_oberflaeche;
    TStatusLeiste& m_status;
    TGewinnanzeige& m_gewinne;
    const TSprachen& m_sprachen;
    const TOrte& m_orte;
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
    std::function<bool()> m_analyseLaeuft;
    QString m_zusammenfassung; // the status bar's summary of the last check
    QString m_abgelehnt;       // the reason of a cell refused since the last check
    TGewinnBilanz m_bilanz;
    std::optional<TFormat> m_format; // of the draw line shown last
};
