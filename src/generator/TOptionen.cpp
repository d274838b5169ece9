#include "generator/TOptionen.h"

#include "base/TDatum.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Form values: range and default of every up-down, UpDown1 first.
constexpr TAufAb UpDownFormwerte[TOptionen::UpDownAnzahl] = {
    {21, 279, 50},  // 1  lowest cross sum
    {21, 239, 200}, // 2  highest cross sum
    {0, 5, 2},      // 3  maximum shared numbers
    {0, 5, 0},      // 4  numbers of the last draw
    {0, 5, 1},      // 5  numbers of the second-last draw
    {3, 7, 5},      // 6  forbidden hits with the history
    {1, 30000, 50}, // 7  run budget in thousands
    {1, 12, 6},     // 8  tip count
    {0, 5, 1},      // 9  minimum shared numbers
    {0, 6, 2},      // 10 minimum primes
    {0, 5, 2},      // 11 numbers of the third-last draw
    {5, 75, 30},    // 12 percent, frequent numbers
    {5, 75, 30},    // 13 percent, overdue numbers
    {5, 75, 20},    // 14 percent, rare numbers
    {0, 6, 2},      // 15 minimum even numbers
    {0, 6, 2},      // 16 minimum odd numbers
    {2, 6, 3},      // 17 forbidden hits with recent draws
    {4, 128, 20},   // 18 recent draws
    {1, 3, 1},      // 19 first star: last k draws
    {1, 3, 1},      // 20 second star: last k draws
};

constexpr int EditNummern[TOptionen::UpDownAnzahl] = {37, 38, 39, 40, 41, 42, 55, 80, 88,  83,
                                                      84, 85, 86, 87, 89, 90, 91, 92, 105, 106};

// Check boxes checked in the form: 3, 4, 5, 9, 10, 14, 18, 23, 24, 27, 28.
constexpr bool CheckBoxFormwerte[TOptionen::CheckBoxAnzahl] = {
    false, false, true,  true,  true,  false, false, false, true,  true,  false, false, false, true,  false, false,
    false, true,  false, false, false, false, true,  true,  false, false, true,  true,  false, false, false,
};

} // namespace

TOptionen::TOptionen()
    : m_checkBox(std::begin(CheckBoxFormwerte), std::end(CheckBoxFormwerte)),
      m_upDown(std::begin(UpDownFormwerte), std::end(UpDownFormwerte)), m_radio{2, 0},
      m_radioItems{u"einfach per Zufall bestimmen"_s, u"die am seltensten gezogene Sternzahl verwenden"_s,
                   u"die am längsten ausstehende Sternzahl verwenden"_s},
      m_datum{TDatum::aus(TDatum::Erstziehung), TDatum::aus(QDate(2005, 4, 2))}, m_datumMin{
                                                                                     TDatum::aus(TDatum::Erstziehung),
                                                                                     TDatum::aus(TDatum::Erstziehung)}
{
    m_texte.insert(u"ProxyHostEdit"_s, QString());
    m_texte.insert(u"ProxyPortEdit"_s, u"80"_s);
    m_texte.insert(u"URLEdit"_s, QString());
    m_texte.insert(u"Edit81"_s, u"0,50"_s);
    m_texte.insert(u"Edit82"_s, u"1,00"_s);
    m_texte.insert(u"cmbMethod"_s, u"TLSv1"_s);
    // No service is asked before the user names its host.
    m_texte.insert(u"HostEdit"_s, QString());
    m_texte.insert(u"HostEdit2"_s, QString());
    m_texte.insert(u"WarenkorbHostEdit"_s, QString());
    m_texte.insert(u"ScriptHostEdit"_s, QString());
    // The price of one row in the prize table's currency, for the winnings against the stake.
    m_texte.insert(u"Reihenpreis"_s, u"2.50"_s);
}

QStringList TOptionen::textNamen()
{
    return {u"ProxyHostEdit"_s,  u"ProxyPortEdit"_s, u"URLEdit"_s,
            u"Edit81"_s,         u"Edit82"_s,        u"cmbMethod"_s,
            u"HostEdit"_s,       u"HostEdit2"_s,     u"WarenkorbHostEdit"_s,
            u"ScriptHostEdit"_s, u"Reihenpreis"_s};
}

QString TOptionen::editName(int upDown)
{
    return u"Edit"_s + QString::number(EditNummern[index(upDown, UpDownAnzahl)]);
}

void TOptionen::setCheckBox(int n, bool an)
{
    bool& wert = m_checkBox[index(n, CheckBoxAnzahl)];
    if (wert == an)
        return;
    wert = an;
    Q_EMIT checkBoxGeaendert(n);
}

void TOptionen::setUpDown(int n, int position)
{
    TAufAb& ud = m_upDown[index(n, UpDownAnzahl)];
    position = std::clamp(position, ud.min, std::max(ud.min, ud.max));
    if (ud.position == position)
        return;
    ud.position = position;
    Q_EMIT upDownGeaendert(n);
}

void TOptionen::setUpDownMin(int n, int min)
{
    TAufAb& ud = m_upDown[index(n, UpDownAnzahl)];
    if (ud.min == min)
        return;
    ud.min = min;
    ud.position = std::clamp(ud.position, ud.min, std::max(ud.min, ud.max));
    Q_EMIT upDownGeaendert(n);
}

void TOptionen::setUpDownMax(int n, int max)
{
    TAufAb& ud = m_upDown[index(n, UpDownAnzahl)];
    if (ud.max == max)
        return;
    ud.max = max;
    ud.position = std::clamp(ud.position, ud.min, std::max(ud.min, ud.max));
    Q_EMIT upDownGeaendert(n);
}

void TOptionen::setRadioGroup(int n, int item)
{
    int& wert = m_radio[index(n, RadioGroupAnzahl)];
    item = std::clamp(item, 0, std::max<int>(0, int(m_radioItems.size()) - 1));
    if (wert == item)
        return;
    wert = item;
    Q_EMIT radioGeaendert(n);
}

void TOptionen::setRadioItems(const QStringList& items)
{
    m_radioItems = items;
    Q_EMIT radioItemsGeaendert();
}

bool TOptionen::setDateTimePicker(int n, double tage)
{
    const qsizetype i = index(n, 2);
    tage = std::floor(tage);
    if (!(tage >= m_datumMin.at(i)) || !TDatum::nach(tage).isValid())
        return false;
    if (m_datum.at(i) != tage) {
        m_datum[i] = tage;
        Q_EMIT datumGeaendert(n);
    }
    return true;
}

void TOptionen::setText(const QString& name, const QString& text)
{
    auto it = m_texte.find(name);
    if (it == m_texte.end() || *it == text)
        return;
    *it = text;
    Q_EMIT textGeaendert(name);
}

void TOptionen::UpDown3MouseDown()
{
    setUpDownMax(TZaehler::MinUebereinstimmung, UpDown(TZaehler::MaxUebereinstimmung));
    setUpDownMin(TZaehler::MaxUebereinstimmung, UpDown(TZaehler::MinUebereinstimmung));
}

void TOptionen::UpDown9MouseUp()
{
    setUpDownMin(TZaehler::MaxUebereinstimmung, UpDown(TZaehler::MinUebereinstimmung));
}

void TOptionen::UpDown15MouseDown()
{
    setUpDownMax(TZaehler::MindestGerade, 6 - UpDown(TZaehler::MindestUngerade));
}

void TOptionen::UpDown16MouseDown()
{
    setUpDownMax(TZaehler::MindestUngerade, 6 - UpDown(TZaehler::MindestGerade));
}
