#pragma once

#include <QDialog>
#include <QVector>

class TKern;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TZufallsDiagramm;

// The honest numbers: whether the draws of a window of the history differ from pure chance,
// with a chart of observed against expected frequency, and what one row returns on average
// for a jackpot. It gathers the inputs, calls the core and shows its text.
class TZufallForm : public QDialog
{
    Q_OBJECT

public:
    explicit TZufallForm(TKern& kern, QWidget* eltern = nullptr);

    // The window spans the whole history, as the first press of the test button uses it.
    void zeitraumAusHistorie();
    void BtnPruefenClick();
    void BtnWertClick();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* zufallSeite();
    QWidget* wertSeite();

    TKern& m_kern;
    QDateEdit* m_von = nullptr;
    QDateEdit* m_bis = nullptr;
    TZufallsDiagramm* m_diagramm = nullptr;
    QPlainTextEdit* m_zufallText = nullptr;
    QLineEdit* m_jackpot = nullptr;
    QLineEdit* m_reihen = nullptr;
    QRadioButton* m_uk = nullptr;
    QPlainTextEdit* m_wertText = nullptr;
    bool m_zeitraumGesetzt = false;
};

// Bars of the observed frequency of each main number and a line at the expected one.
class TZufallsDiagramm : public QWidget
{
    Q_OBJECT

public:
    explicit TZufallsDiagramm(QWidget* eltern = nullptr);
    void setzen(const QVector<double>& beobachtet, double erwartet, const QString& titel);

    const QVector<double>& beobachtet() const { return m_beobachtet; }
    double erwartet() const { return m_erwartet; }
    QSize sizeHint() const override { return {600, 220}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QVector<double> m_beobachtet;
    double m_erwartet = 0;
    QString m_titel;
};
