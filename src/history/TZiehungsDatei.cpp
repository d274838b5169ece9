#include "history/TZiehungsDatei.h"

#include "base/TDateiSchreiber.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "history/TProzessSperre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TZiehungsDatei::fehlerText(const QString& pfad, const QString& systemText)
{
    return QDir::toNativeSeparators(pfad) + u": "_s + systemText;
}

bool TZiehungsDatei::existiert() const
{
    return QFileInfo(m_pfad).isFile();
}

QVector<TZiehung> TZiehungsDatei::lesen() const
{
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    const qsizetype anzahl = bytes.size() / TZiehung::Groesse;
    QVector<TZiehung> ziehungen;
    ziehungen.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i)
        ziehungen.append(TZiehung::ausBytes(bytes.constData() + i * TZiehung::Groesse));
    return ziehungen;
}

void TZiehungsDatei::anlegen() const
{
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
}

void TZiehungsDatei::anhaengen(const QVector<TZiehung>& neue) const
{
    QFile datei(m_pfad);
    // Unbuffered, so a short write at a full disk is seen here and not lost in a flush.
    if (!datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    // A fragment left by an interrupted append is cut off first, so records stay aligned.
    const qint64 ganz = datei.size() / TZiehung::Groesse * TZiehung::Groesse;
    if (ganz != datei.size() && !datei.resize(ganz))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    if (!datei.seek(ganz))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    QByteArray bytes;
    bytes.reserve(neue.size() * TZiehung::Groesse);
    for (const TZiehung& z : neue)
        bytes.append(z.alsBytes());
    if (datei.write(bytes) != bytes.size()) {
        QString text = datei.errorString();
        if (datei.error() == QFileDevice::NoError)
            text = QStringLiteral("the disk is full or the file is too large");
        datei.resize(ganz); // take back the part of a record that did get written
        throw TFehler(fehlerText(m_pfad, text));
    }
    datei.close();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
}

qint64 TZiehungsDatei::fragment() const
{
    const QFileInfo info(m_pfad);
    return info.isFile() ? info.size() % TZiehung::Groesse : 0;
}

bool TZiehungsDatei::beschreibbar() const
{
    // Tried rather than read from the mode bits: root writes a 0444 file, and a read-only
    // mount refuses a 0644 one.
    QFile datei(m_pfad);
    return datei.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

qint64 TZiehungsDatei::fragmentEntfernen() const
{
    QFile datei(m_pfad);
    const qint64 rest = fragment();
    if (rest == 0)
        return 0;
    if (!datei.open(QIODevice::ReadWrite) || !datei.resize(datei.size() - rest))
        throw TFehler(fehlerText(m_pfad, datei.errorString()));
    return rest;
}

void TZiehungsDatei::neuSchreiben(const QVector<TZiehung>& alle) const
{
    QByteArray bytes;
    bytes.reserve(alle.size() * TZiehung::Groesse);
    for (const TZiehung& z : alle)
        bytes.append(z.alsBytes());
    TDateiSchreiber::ersetzen(m_pfad, bytes);
}

bool TZiehungsDatei::altKonvertieren(const QString& neuPfad, const QString& altPfad)
{
    if (QFileInfo::exists(neuPfad) || !QFileInfo(altPfad).isFile())
        return false;
    QFile alt(altPfad);
    if (!alt.open(QIODevice::ReadOnly))
        throw TFehler(fehlerText(altPfad, alt.errorString()));
    const QByteArray bytes = alt.readAll();
    if (alt.error() != QFileDevice::NoError)
        throw TFehler(fehlerText(altPfad, alt.errorString()));
    QVector<TZiehung> ziehungen;
    const qsizetype anzahl = bytes.size() / TZiehung::AltGroesse;
    ziehungen.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i)
        ziehungen.append(TZiehung::ausAltBytes(bytes.constData() + i * TZiehung::AltGroesse));
    TZiehungsDatei(neuPfad).neuSchreiben(ziehungen);
    return true;
}

const TMeldungen& THistorie::meldungen() const
{
    static const TMeldungen deutsch;
    return m_meldungen ? *m_meldungen : deutsch;
}

void THistorie::pruefen() const
{
    if (m_gesperrt)
        throw TFehler(m_sperrGrund);
}

const TZiehungsDatei& THistorie::datei() const
{
    pruefen();
    return m_datei;
}

void THistorie::setPfad(const QString& pfad)
{
    m_datei = TZiehungsDatei(pfad);
    m_gueltig = false;
}

const QVector<TZiehung>& THistorie::ziehungen()
{
    pruefen();
    if (m_gueltig && m_schnappschuesse > 0)
        return m_schaden.gesund;
    const QFileInfo info(m_datei.pfad());
    if (!info.isFile()) {
        m_gueltig = false;
        m_datei.lesen(); // throws with the system's text for a missing file
    }
    if (m_gueltig && info.size() == m_groesse && info.lastModified() == m_geaendert)
        return m_schaden.gesund;
    // Size and time are taken under the lock too, so they belong to the records read.
    TProzessSperre sperre(*this);
    const QFileInfo gelesen(m_datei.pfad());
    m_schaden = TSchadensPruefung::pruefen(m_datei.lesen(), m_heute());
    m_groesse = gelesen.size();
    m_geaendert = gelesen.lastModified();
    m_gueltig = true;
    return m_schaden.gesund;
}

const TSchaden& THistorie::schaden()
{
    ziehungen();
    return m_schaden;
}

QString THistorie::ablehnung(const TSchaden& schaden) const
{
    return TSchadensPruefung::text(schaden, pfad(), meldungen()) + u' ' + meldungen().Meldung(172);
}

void THistorie::unbeschaedigtPruefen()
{
    if (!m_datei.existiert())
        return;
    if (schaden().beschaedigt())
        throw TFehler(ablehnung(m_schaden));
}
