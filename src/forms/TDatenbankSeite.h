#pragma once

#include <QWidget>

class TKern;
class QDateEdit;
class QPushButton;

// The database page "Datenbank": the date of the current draw with its evaluation button,
// update, manual entry and deletion of draws, the statistics buttons and the two analyses.
class TDatenbankSeite : public QWidget
{
    Q_OBJECT

public:
    TDatenbankSeite(TKern& kern, QWidget* eltern);

private:
    QWidget* ziehungsGruppe();
    // "Ziehungen importieren…" with its menu: from a file or from an address.
    QPushButton* importKnopf(QWidget* gruppe);
    QWidget* statistikGruppe();
    QWidget* analyseGruppe();
    void datumZeigen();

    TKern& m_kern;
    QDateEdit* m_DateTimePicker1 = nullptr;
};
