#pragma once

#include <QWidget>

#include <initializer_list>

class QCheckBox;
class QGridLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class TAufAbFeld;
class TKern;
class TKlickLabel;

// The page "Berechnung": the calculation options on five sub-pages (PageControl2), each
// control bound both ways to TOptionen, with the links that open the statistics behind an
// option. The links are wired by name (beiKlick).
class TBerechnungSeite : public QWidget
{
    Q_OBJECT

public:
    TBerechnungSeite(TKern& kern, QWidget* eltern);

    QTabWidget* PageControl2() const { return m_PageControl2; }

Q_SIGNALS:
    // The user changed the run budget UpDown7; the core's LaufMax follows it.
    void UpDown7Changing();

private:
    // The coupled ranges: the minimum overlap never exceeds the maximum overlap, and the
    // even and odd minimums never add up to more than 6.
    void UpDown3MouseDown();
    void UpDown9MouseUp();
    void UpDown15MouseDown();
    void UpDown15MouseUp();
    void UpDown16MouseDown();
    void UpDown16MouseUp();

    QWidget* statistischBauen();
    QWidget* scheinBauen();
    QWidget* mathematischBauen();
    QWidget* sterneBauen();
    QWidget* allgemeinBauen();

    QCheckBox* checkBox(QWidget* eltern, int n, const QString& text, const QString& hint = {});
    TAufAbFeld* upDown(QWidget* eltern, int n, const QString& hint = {});
    QLabel* label(QWidget* eltern, const QString& text);
    QLabel* ueberschrift(QWidget* eltern, const QString& text);
    QLabel* hinweis(QWidget* eltern, const QString& text);
    QToolButton* linkKnopf(QWidget* eltern, const QString& name, const QString& hint);
    TKlickLabel* linkLabel(QWidget* eltern, const QString& name, const QString& text);
    // A caption with gaps for edits: its parts side by side, packed to the left.
    QWidget* zeile(QWidget* eltern, std::initializer_list<QWidget*> teile);

    TKern& m_kern;
    QTabWidget* m_PageControl2 = nullptr;
    int m_naechstesLabel = 73;
};
