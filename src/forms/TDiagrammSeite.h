#pragma once

#include <QWidget>

class QDateEdit;
class QToolButton;
class TDiagrammAnsicht;
class TKern;

// The chart page "Diagramm": the tool bar Panel6 with the start date of the statistics
// window and the buttons that start each statistic, and below it the chart Chart1.
// The buttons are wired by name (beiKlick); the page itself only saves the chart as an image.
class TDiagrammSeite : public QWidget
{
    Q_OBJECT

public:
    TDiagrammSeite(TKern& kern, QWidget* eltern);

    TDiagrammAnsicht* Chart1() const { return m_Chart1; }
    // Asks for a file name and writes the chart as a PNG image; a failure is shown.
    void bildSpeichern();

private:
    QWidget* werkzeugleisteBauen();
    QToolButton* knopf(const QString& name, const QString& text, const QString& hint = {});
    void datumZeigen();

    TKern& m_kern;
    QDateEdit* m_DateTimePicker2 = nullptr;
    TDiagrammAnsicht* m_Chart1 = nullptr;
    QString m_bildOrdner;
};
