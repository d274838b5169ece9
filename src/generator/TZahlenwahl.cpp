/*
 * Holds the state behind the number selection dialog and changes it only through setters that emit
 * boxGeaendert, geaendert or timerGeaendert when a value actually changes, so the bound window
 * repaints only what moved. Every check-state change goes through setzen and then klick, which
 * treats the box's hint text as its weight and raises or lowers it. Value lists turn these weights
 * into text lines and back. The random pick is driven by BitBtn4Click, which fixes positions one
 * by one, while each Timer1Timer tick redraws the positions not yet fixed.
 */
#include "generator/TZahlenwahl.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TTextZeilen.h"
#include "base/TZahlText.h"
#include "generator/TZufall.h"
#include "history/TZiehungsDatei.h"
#include "platform/IDialoge.h"
#include "platform/IUhr.h"
#include "platform/TPorts.h"

#include <QFile>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

TZahlenwahl::TZahlenwahl(const TFormFelder& felder, const TMeldungen& meldungen, TZufall& zufall, const TPorts& ports)
    : Zufall(meldungen.Meldung(52)), Stopp(meldungen.Meldung(53)), m_felder(felder), m_zufall(zufall), m_ports(ports),
      m_Caption(u"Welche Zahlen für die Berechnung"_s), m_BitBtn4Caption(u"&Zufall"_s)
{}

void TZahlenwahl::setHint(int i, const QString& hint)
{
    TBox& b = m_boxen[idx(i)];
    if (b.hint == hint)
        return;
    b.hint = hint;
    Q_EMIT boxGeaendert(i);
}

void TZahlenwahl::setFarbe(int i, TBoxFarbe farbe)
{
    TBox& b = m_boxen[idx(i)];
    if (b.farbe == farbe)
        return;
    b.farbe = farbe;
    Q_EMIT boxGeaendert(i);
}

void TZahlenwahl::setCheckBox(int i, bool an)
{
    // A right press leaves Minus set until the next press on a box; checks made by the
    // program must not lower weights then, or a box of weight 1 would refuse to be
    // checked by the row edit, the random pick or a loaded list.
    setzen(i, an, +1);
}

void TZahlenwahl::angeklickt(int i, bool an)
{
    setzen(i, an, m_Minus ? -1 : +1);
}

// An unchanged state returns early, so neither a signal is emitted nor the weight touched; klick
// runs after the new state is stored and therefore sees it.
void TZahlenwahl::setzen(int i, bool an, int d)
{
    TBox& b = m_boxen[idx(i)];
    if (b.an == an)
        return;
    b.an = an;
    Q_EMIT boxGeaendert(i);
    klick(i, d);
}

void TZahlenwahl::CheckBox49Click(int i)
{
    klick(i, m_Minus ? -1 : +1);
}

// A readable weight changes only while the box is checked: hint "3" with d = +1 gives "4"; an
// unchecked box keeps "3". Any hint that is not read as a number, or a result below 0 or above
// int's range, becomes "0".
void TZahlenwahl::klick(int i, int d)
{
    const TBox& b = box(i);
    QString hint = u"0"_s;
    if (const auto gewicht = zahlAus(b.hint)) {
        qint64 wert = *gewicht;
        hint = b.hint;
        if (b.an) {
            wert += d;
            hint = QString::number(wert);
        }
        if (wert < 0 || wert > std::numeric_limits<int>::max())
            hint = u"0"_s;
    }
    setHint(i, hint);
    // Weight 0 leaves a box unchecked: "1" checked and lowered gives "0" and clears the box. Its
    // state is cleared directly, so klick does not run a second time.
    if (hint == u"0"_s && b.an) {
        m_boxen[idx(i)].an = false;
        Q_EMIT boxGeaendert(i);
    }
    setPanel(gewichtMeldung(i));
}

void TZahlenwahl::CheckBox1MouseDown(int i, bool rechts)
{
    // A right press lowers the weight through the click handler without toggling the box; the
    // Minus flag stays until the next press.
    m_Minus = rechts;
    if (rechts)
        CheckBox49Click(i);
}

void TZahlenwahl::CheckBox2MouseMove(int i)
{
    setPanel(gewichtMeldung(i));
}

QString TZahlenwahl::gewichtMeldung(int i) const
{
    return u"Die Zahl "_s + QString::number(i) + u" geht mit der Gewichtung "_s + Hint(i) + u" in die Berechnung ein"_s;
}

QByteArray TZahlenwahl::werteliste()
{
    QString text;
    for (int i = 1; i <= m_MaxZahl; ++i) {
        // An unchecked box writes an empty line, and a checked box with an empty hint gets weight
        // 1 stored before it is written out.
        if (CheckBox(i)) {
            if (Hint(i).isEmpty())
                setHint(i, u"1"_s);
            text += Hint(i);
        }
        text += u"\r\n"_s;
    }
    return text.toUtf8();
}

void TZahlenwahl::wertelisteSetzen(const QStringList& zeilen)
{
    for (int i = 1; i <= m_MaxZahl; ++i) {
        const QString zeile = i <= zeilen.size() ? zeilen.at(i - 1) : QString();
        // The weight is set after the check state, so the click handler's change is overwritten.
        if (!zeile.isEmpty()) {
            setCheckBox(i, true);
            setHint(i, zeile);
        } else {
            setCheckBox(i, false);
            setHint(i, u"1"_s);
        }
    }
}

namespace {

TDateiDialog wertelisteDialog(const TFormFelder& felder, IUhr& uhr)
{
    TDateiDialog d;
    d.ordner = felder.Home;
    d.name = TDatum::kompakt(uhr.heute()) + u".zlw"_s;
    d.filter = u"Werteliste|*.zlw"_s;
    d.endung = u"zlw"_s;
    return d;
}

} // namespace

void TZahlenwahl::SpeedButton1Click()
{
    const std::optional<QString> pfad =
        gesetzt(m_ports.dialoge).dateiSpeichern(wertelisteDialog(m_felder, gesetzt(m_ports.uhr)));
    if (!pfad)
        return;
    TDateiSchreiber::ersetzen(*pfad, werteliste());
}

void TZahlenwahl::SpeedButton2Click()
{
    const std::optional<QString> pfad =
        gesetzt(m_ports.dialoge).dateiOeffnen(wertelisteDialog(m_felder, gesetzt(m_ports.uhr)));
    if (!pfad)
        return;
    QFile datei(*pfad);
    // Both the open and the read report failure through the same message built from the path and
    // the device's error text.
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(TZiehungsDatei::fehlerText(*pfad, datei.errorString()));
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(TZiehungsDatei::fehlerText(*pfad, datei.errorString()));
    wertelisteSetzen(TTextZeilen::zeilen(bytes));
}

void TZahlenwahl::BitBtn4Click()
{
    const int maxTipp = std::min(m_MaxTipp, m_MaxZahl);
    if (!m_timer) {
        setTimer(true);
        // The start clears all fifty boxes, not only the first MaxZahl, and empties the row so
        // that no old pick is shown again.
        for (int i = 1; i <= Boxen; ++i) {
            setCheckBox(i, false);
            setFarbe(i, TBoxFarbe::Info);
        }
        m_Tippreihe.fuellen(0);
        m_Losgeht = 1;
    } else if (m_Losgeht < maxTipp) {
        ++m_Losgeht;
    } else {
        // The press after the last position is fixed ends the pick and leaves the drawn boxes
        // checked.
        setTimer(false);
        setBitBtn4Caption(Zufall);
        m_Losgeht = 1;
    }
}

void TZahlenwahl::Timer1Timer()
{
    if (!m_timer)
        return;
    const int maxTipp = std::min(m_MaxTipp, m_MaxZahl);
    setBitBtn4Caption(QString::number(m_Losgeht) + u' ' + Stopp);
    for (int i = 1; i <= m_MaxZahl; ++i) {
        setCheckBox(i, false);
        setFarbe(i, TBoxFarbe::Info);
    }
    // Fixed positions 1..m_Losgeht-1 are checked again first, so the redraw below cannot choose
    // them a second time.
    for (int k = 1; k < m_Losgeht; ++k) {
        const int a = m_Tippreihe[k];
        if (a >= 1 && a <= m_MaxZahl) {
            setCheckBox(a, true);
            setFarbe(a, TBoxFarbe::Gelb);
        }
    }
    // At most maxTipp - 1 boxes are checked when a position is drawn, so a free number exists.
    for (int i = m_Losgeht; i <= maxTipp; ++i) {
        for (;;) {
            // Drawing repeats until it finds an unchecked number, so the number of Random calls
            // per tick, and with it the generator state, depends on how often a draw hits a taken
            // number.
            const int a = m_zufall.Random(m_MaxZahl) + 1;
            m_Tippreihe[i] = a;
            if (CheckBox(a))
                continue;
            setCheckBox(a, true);
            setFarbe(a, TBoxFarbe::Gelb);
            break;
        }
    }
}

void TZahlenwahl::FormClose()
{
    setTimer(false);
    setBitBtn4Caption(Zufall);
    m_Losgeht = 1;
}

void TZahlenwahl::setMaxTipp(int n)
{
    m_MaxTipp = std::clamp(n, 1, TippreiheLaenge);
}

void TZahlenwahl::setMaxZahl(int n)
{
    m_MaxZahl = std::clamp(n, 1, Boxen);
}

void TZahlenwahl::setCaption(const QString& text)
{
    if (m_Caption == text)
        return;
    m_Caption = text;
    Q_EMIT geaendert();
}

void TZahlenwahl::setBitBtn3Sichtbar(bool sichtbar)
{
    if (m_BitBtn3Sichtbar == sichtbar)
        return;
    m_BitBtn3Sichtbar = sichtbar;
    Q_EMIT geaendert();
}

void TZahlenwahl::setBitBtn4Sichtbar(bool sichtbar)
{
    if (m_BitBtn4Sichtbar == sichtbar)
        return;
    m_BitBtn4Sichtbar = sichtbar;
    Q_EMIT geaendert();
}

void TZahlenwahl::setBitBtn4Caption(const QString& text)
{
    if (m_BitBtn4Caption == text)
        return;
    m_BitBtn4Caption = text;
    Q_EMIT geaendert();
}

void TZahlenwahl::setPanel(const QString& text)
{
    if (m_panel == text)
        return;
    m_panel = text;
    Q_EMIT geaendert();
}

void TZahlenwahl::setTimer(bool an)
{
    if (m_timer == an)
        return;
    m_timer = an;
    Q_EMIT timerGeaendert(an);
}
