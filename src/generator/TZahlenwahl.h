#pragma once

#include "base/TFeld.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

struct TFormFelder;
class TMeldungen;
class TZufall;
struct TPorts;

// Background of a number box: the tooltip background, or yellow for a randomly picked number.
enum class TBoxFarbe { Info, Gelb };

// The number selection dialog as a model: fifty number boxes with check state, weight
// (the box's hint text) and colour, the random pick, the value lists and the dialog's
// caption, buttons and status text. The window binds to it and follows its signals.
class TZahlenwahl : public QObject
{
    Q_OBJECT

public:
    static constexpr int Boxen = 50;
    static constexpr int TippreiheLaenge = 26;

    TZahlenwahl(const TFormFelder& felder, const TMeldungen& meldungen, TZufall& zufall, const TPorts& ports);

    // Boxes 1-50.
    bool CheckBox(int i) const { return box(i).an; }
    const QString& Hint(int i) const { return box(i).hint; }
    TBoxFarbe farbe(int i) const { return box(i).farbe; }
    // A check or uncheck by a caller runs the click handler like the box's own click does.
    void setCheckBox(int i, bool an);
    void setHint(int i, const QString& hint);
    void setFarbe(int i, TBoxFarbe farbe);
    static QString boxName(int i) { return QStringLiteral("CheckBox") + QString::number(i); }

    // Click handler of every box: adjusts its weight after its check state changed.
    void CheckBox49Click(int i);
    // Mouse-down on a box: a right press lowers the weight at once, any other press
    // makes the next clicks raise it again.
    void CheckBox1MouseDown(int i, bool rechts);
    // The box toggled by a left click or the space key, with its new state.
    void angeklickt(int i, bool an);
    // Mouse over a box: the weight message in the status panel.
    void CheckBox2MouseMove(int i);
    QString gewichtMeldung(int i) const;

    // Save and load a value list through the file dialogs; throw TFehler on failure.
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The random pick: start, fix one more position, or end; and one timer tick.
    void BitBtn4Click();
    void Timer1Timer();
    bool Timer1Enabled() const { return m_timer; }
    void FormClose();

    // A value list of MaxZahl lines, each ended by CR LF.
    QByteArray werteliste();
    // Sets the boxes from the lines of a value list; missing lines read as empty.
    void wertelisteSetzen(const QStringList& zeilen);

    // Fields the callers prepare.
    const TFeld<int, 1, TippreiheLaenge>& Tippreihe() const { return m_Tippreihe; }
    int Losgeht() const { return m_Losgeht; }
    bool Minus() const { return m_Minus; }
    int MaxTipp() const { return m_MaxTipp; }
    // At most MaxZahl and 26, so the pick always finds different numbers.
    void setMaxTipp(int n);
    int MaxZahl() const { return m_MaxZahl; }
    // Within the fifty boxes.
    void setMaxZahl(int n);
    QString Zufall;
    QString Stopp;

    const QString& Caption() const { return m_Caption; }
    void setCaption(const QString& text);
    bool BitBtn3Sichtbar() const { return m_BitBtn3Sichtbar; }
    bool BitBtn4Sichtbar() const { return m_BitBtn4Sichtbar; }
    void setBitBtn3Sichtbar(bool sichtbar);
    void setBitBtn4Sichtbar(bool sichtbar);
    const QString& BitBtn4Caption() const { return m_BitBtn4Caption; }
    // Panel 0 of the dialog's status bar.
    const QString& panel() const { return m_panel; }

Q_SIGNALS:
    void boxGeaendert(int i);
    // Caption, buttons or status text.
    void geaendert();
    void timerGeaendert(bool laeuft);

private:
    struct TBox
    {
        bool an = true;
        QString hint;
        TBoxFarbe farbe = TBoxFarbe::Info;
    };
    const TBox& box(int i) const { return m_boxen.at(idx(i)); }
    static size_t idx(int i)
    {
        Q_ASSERT(i >= 1 && i <= Boxen);
        return static_cast<size_t>(i - 1);
    }
    void klick(int i, int d);
    void setzen(int i, bool an, int d);
    void setTimer(bool an);
    void setBitBtn4Caption(const QString& text);
    void setPanel(const QString& text);

    const TFormFelder& m_felder;
    TZufall& m_zufall;
    const TPorts& m_ports;
    std::array<TBox, Boxen> m_boxen;
    TFeld<int, 1, TippreiheLaenge> m_Tippreihe;
    int m_Losgeht = 1;
    bool m_Minus = false;
    int m_MaxTipp = 5;
    int m_MaxZahl = Boxen;
    bool m_timer = false;
    QString m_Caption;
    bool m_BitBtn3Sichtbar = true;
    bool m_BitBtn4Sichtbar = false;
    QString m_BitBtn4Caption;
    QString m_panel;
};
