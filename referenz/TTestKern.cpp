#include "referenz/TTestKern.h"

#include "base/TDatum.h"
#include "referenz/TBauOrte.h"

#include <QFile>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::StringLiterals;

TTestKern::TTestKern(const TSpielregeln& regeln, bool ohneMitgelieferte)
{
    if (!m_ordner.isValid())
        throw std::runtime_error("no temporary folder: " + m_ordner.errorString().toStdString());
    TOrte orte;
    orte.programmOrdner = m_ordner.path() + u'/';
    orte.Home = orte.programmOrdner;
    orte.datenOrdner = {orte.programmOrdner};
    if (!ohneMitgelieferte)
        orte.datenOrdner.append(QStringLiteral(EUROVEK_BIN) + u'/');
    m_kern = std::make_unique<TKern>(orte, regeln);
    m_kern->setPorts(m_fakes.ports());
    m_kern->setSpeicher(&m_speicher);
}

void TTestKern::historieSchreiben(const QVector<TZiehung>& ziehungen)
{
    TZiehungsDatei(m_kern->zahlenPfad()).neuSchreiben(ziehungen);
    m_kern->historie().verwerfen();
}

TZiehung ziehung(const QDate& datum, std::initializer_list<int> zahlen, int s1, int s2)
{
    TZiehung z;
    z.Datum = TDatum::aus(datum);
    int i = 1;
    for (int zahl : zahlen)
        z.Zahlen[i++] = static_cast<quint8>(zahl);
    z.Zahlen[7] = static_cast<quint8>(s1);
    z.Zahlen[8] = static_cast<quint8>(s2);
    return z;
}

QString datenPfad(const QString& name)
{
    return QStringLiteral(EUROVEK_DATEN) + u'/' + name;
}

QVector<TZiehung> echteHistorie()
{
    QFile datei(datenPfad(u"euromillions.csv"_s));
    // Tests index into this history: an empty one would crash them instead of failing.
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the real history " + datei.fileName().toStdString() + ": " +
                                 datei.errorString().toStdString());
    QVector<TZiehung> ziehungen;
    QTextStream ein(&datei);
    ein.readLine(); // header
    while (!ein.atEnd()) {
        const QStringList f = ein.readLine().split(u',');
        if (f.size() != 8)
            continue;
        ziehungen.append(ziehung(QDate::fromString(f[0], Qt::ISODate),
                                 {f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt()}, f[6].toInt(),
                                 f[7].toInt()));
    }
    return ziehungen;
}

QStringList ohneGeld(const QStringList& bericht)
{
    const QString kopf = TMeldungen().Meldung(151);
    for (qsizetype i = 0; i + 1 < bericht.size(); ++i)
        if (bericht.at(i) == u" "_s && bericht.at(i + 1) == kopf)
            return bericht.mid(0, i);
    return bericht;
}

TZahlenpool TTestKern::zahlenpool()
{
    TKern& k = kern();
    return {k.optionen(), k.statistik(), k.zahlenwahl(), k.oberflaeche(), k.status(), k.meldungen(), k.ports()};
}

TReihengenerator TTestKern::reihengenerator()
{
    TKern& k = kern();
    return {k.felder(), k.quelle(), k.optionen(), k.zufall(), k.regeln(), k.statistik(), k.diagramm(), k.meldungen()};
}
