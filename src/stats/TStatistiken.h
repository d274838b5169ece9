#pragma once

#include <QString>

#include <array>

class TKern;
struct TZiehung;

// The statistics of the history over the date window of the pickers, written into the
// chart store, which the calculation reads back; and the tip distribution of the sheet.
// Every operation but Button8Click lets a TFehler of an unreadable history out.
class TStatistiken
{
public:
    explicit TStatistiken(TKern& kern) : m_kern(kern) {}

    // The chart page of the main window.
    static QString Diagrammseite();

    void SpeedButton2Click(); // number distribution
    void SpeedButton9Click(); // cross-sum distribution
    void Button2Click();      // pairs
    void Button3Click();      // runs of three
    void Button4Click();      // runs of four
    void Button5Click();      // overdue numbers
    void SpeedButton3Click(); // star counts
    void Button8Click();      // overdue stars; an unreadable history gives an empty window
    void Button6Click();      // distribution of the numbers on the tip sheet

    // Links that bring the chart page to the front before their statistic.
    void SpeedButton26Click();
    void Label88Click();
    void Label89Click();
    void Label90Click();
    void Label91Click();
    void SuperseltenClick();
    void SuperAusClick();

private:
    // Runs of `laenge` consecutive numbers starting at 1..letzterStart, plotted for
    // 1..punkte; the value axis is fixed to the counts' range or automatic.
    void laeufe(int laenge, int letzterStart, int punkte, bool endeInDfb, bool automatisch, int meldung);
    // Leaves Zahl and the comparison results as the last row comparison of a run scan does.
    void letzterVergleich(const TZiehung& letzte, int laenge, int start);
    // Fixed value-axis range, set so the maximum never lies below the current minimum.
    void bereichSetzen(double boden, double minimum, double maximum);
    // The star window's start: never before 1 August 1995, and optionally never before
    // the start of the current star rules.
    double sternStart(bool regelnBeachten) const;
    int sternMax() const;

    TKern& m_kern;
};
