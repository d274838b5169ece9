#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class TOptionen;

// A star option group ("RadioGroup1"): one radio button per item of TOptionen::radioItems(),
// bound both ways to the selected item. Items are rebuilt when the language replaces them;
// widgets placed beside an item stay in that item's row.
class TRadioGruppe : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGruppe(TOptionen& optionen, int n, const QString& titel, QWidget* eltern);

    // Puts a widget to the right of item `item` (0-based).
    void daneben(int item, QWidget* widget);
    QList<QRadioButton*> knoepfe() const { return m_knoepfe; }

private:
    void itemsZeigen();
    void auswahlZeigen();

    TOptionen& m_optionen;
    int m_n;
    QGridLayout* m_raster;
    QButtonGroup* m_gruppe;
    QList<QRadioButton*> m_knoepfe;
};
