#pragma once

#include "base/TFarbe.h"
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

// One bar: the item, its value and its colour.
struct TPunkt
{
    double x = 0;
    double y = 0;
    TFarbe farbe = 0;
    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// A value axis: automatic scaling, or a fixed range.
struct TAchse
{
    bool automatisch = true;
    double minimum = 0;
    double maximum = 0;
};

// The chart of the last statistic: its bars are for showing, the counts themselves come from
// TStatistikDaten. The view repaints from it lazily: geaendert() fires once per batch of
// changes until the view calls gezeichnet().
class TDiagramm : public QObject
{
    Q_OBJECT

public:
    static constexpr TFarbe Rot = TFarben::Rot;
    static constexpr TFarbe Gruen = TFarben::Gruen; // also the colour of Series2 itself
    static constexpr TFarbe SerienFarbe = Gruen;

    const QVector<TPunkt>& Series2() const { return m_punkte; }
    bool Series2Aktiv() const { return m_series2Aktiv; }
    bool Series1Aktiv() const { return m_series1Aktiv; }
    const TAchse& links() const { return m_links; }
    bool untenAutomatisch() const { return m_untenAutomatisch; }
    const QString& titel() const { return m_titel; }

    // Series2 active, Series1 inactive, Series2 empty: how every statistic begins.
    void zuruecksetzen();
    void setSeriesAktiv(bool series2, bool series1);
    void leeren();
    void hinzufuegen(double x, double y, TFarbe farbe);
    void setLinksAutomatisch();
    void setLinksMinimum(double wert);
    void setLinksMaximum(double wert);
    void setUntenAutomatisch();
    void setTitel(const QString& titel);
    // A title made from the message catalogue: `schreiben` makes it again after a change of
    // language.
    void setTitel(std::function<QString()> schreiben);
    void titelNeuSchreiben();

    static bool primzahl(int zahl);
    static TFarbe zahlFarbe(int zahl) { return primzahl(zahl) ? Rot : Gruen; }

    void gezeichnet() { m_schmutzig = false; }

Q_SIGNALS:
    void geaendert();

private:
    void markieren();

    QVector<TPunkt> m_punkte;
    bool m_series2Aktiv = true;
    bool m_series1Aktiv = false;
    TAchse m_links;
    bool m_untenAutomatisch = true;
    QString m_titel;
    std::function<QString()> m_titelSchreiben;
    bool m_schmutzig = false;
};
