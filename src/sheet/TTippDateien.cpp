#include "sheet/TTippDateien.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TTextZeilen.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "platform/IDialoge.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

TDateiDialog tippDialog(const TFormFelder& felder, const QString& name)
{
    TDateiDialog d;
    // The program's own folder, or the user's data folder where that is not writable.
    d.ordner = felder.Home;
    d.name = name;
    d.filter = u"Tippdatei|*.zlt"_s;
    d.endung = u"zlt"_s;
    return d;
}

} // namespace

QString TTippDateien::vorgabeName(double datum)
{
    const QDate tag = TDatum::nach(TDatum::runden(datum));
    const QDate naechste = tag.addDays(tag.dayOfWeek() == Qt::Tuesday ? 3 : 4);
    return TDatum::kompakt(naechste) + u".zlt"_s;
}

QByteArray TTippDateien::inhalt() const
{
    const TTippSchein& schein = m_schein;
    QString text;
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        if (schein.zelle(r, 0).isEmpty())
            continue;
        QStringList felder;
        for (int s = 0; s < TTipp::Zellen; ++s)
            felder.append(schein.zelle(r, s));
        text += felder.join(u',') + u"\r\n"_s;
    }
    return text.toUtf8();
}

std::array<QString, 7> TTippDateien::zerlegen(const QString& zeile)
{
    std::array<QString, 7> felder;
    QString rest = zeile;
    for (size_t k = 0; k < 6; ++k) {
        const qsizetype komma = rest.indexOf(u',');
        if (komma < 0)
            continue;
        felder[k] = rest.left(komma);
        rest = rest.mid(komma + 1);
    }
    felder[6] = rest;
    return felder;
}

void TTippDateien::einlesen(const QStringList& zeilen)
{
    TTippSchein& schein = m_schein;
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        const std::array<QString, 7> felder = zerlegen(r <= zeilen.size() ? zeilen.at(r - 1) : QString());
        for (int s = 0; s < TTipp::Zellen; ++s)
            schein.setZelle(r, s, felder[static_cast<size_t>(s)]);
    }
}

void TTippDateien::SpeedButton15Click()
{
    const QString name = vorgabeName(m_optionen.DateTimePicker(TDatumsfeld::Enddatum));
    const std::optional<QString> pfad = gesetzt(m_ports.dialoge).dateiSpeichern(tippDialog(m_felder, name));
    if (!pfad)
        return;
    TDateiSchreiber::ersetzen(*pfad, inhalt());
}

void TTippDateien::SpeedButton16Click()
{
    const std::optional<QString> pfad = gesetzt(m_ports.dialoge).dateiOeffnen(tippDialog(m_felder, QString()));
    if (pfad)
        laden(*pfad);
    else
        m_pruefung.SpeedButton5Click();
}

void TTippDateien::laden(const QString& pfad)
{
    m_schein.SpeedButton11Click();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(QDir::toNativeSeparators(pfad) + u": "_s + datei.errorString());
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(QDir::toNativeSeparators(pfad) + u": "_s + datei.errorString());
    einlesen(TTextZeilen::zeilen(bytes));
    m_pruefung.SpeedButton5Click();
}
