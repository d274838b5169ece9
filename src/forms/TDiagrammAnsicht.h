#pragma once

#include "stats/TDiagramm.h"

#include <QImage>
#include <QWidget>

class QAction;
class QPainter;

// The chart "Chart1": draws Series2 of the chart store as coloured bars with their values
// above them, the value axis fixed or automatic, the X values under the bars and the
// store's title under the chart. It repaints lazily: any number of store changes before
// the next event-loop pass give one redraw.
class TDiagrammAnsicht : public QWidget
{
    Q_OBJECT

public:
    explicit TDiagrammAnsicht(TDiagramm& diagramm, QWidget* eltern = nullptr);

    // What the view shows since its last redraw: the points in ascending X, the value
    // range drawn and the title under the chart.
    const QVector<TPunkt>& punkte() const { return m_punkte; }
    std::pair<double, double> wertebereich() const;
    const QString& titel() const { return m_titel; }
    // The bar of point i in widget coordinates (empty for a bar of height 0).
    QRectF balken(int i) const;

    // The chart as an image of the given size (the view's own size when empty).
    QImage bild(QSize groesse = {});
    // "Als PNG-Bild speichern …" in the context menu; the page connects it.
    QAction* speichernAktion() const { return m_speichern; }

    // A small bar-chart symbol for the buttons that open a statistic.
    static QIcon symbol();

    QSize sizeHint() const override { return {640, 400}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

Q_SIGNALS:
    // The view took over the store's contents and repaints.
    void neuGezeichnet();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    struct TAufbau;

    void planen();
    void uebernehmen();
    TAufbau aufbauen(QSize groesse) const;
    void malen(QPainter& maler, QSize groesse) const;
    int punktBei(QPointF stelle) const;

    TDiagramm& m_diagramm;
    bool m_geplant = false;
    QVector<TPunkt> m_punkte;
    TAchse m_links;
    bool m_aktiv = true;
    QString m_titel;
    QAction* m_speichern;
};
