#include "shell/TRegDateiSpeicher.h"

#include "base/TDateiSchreiber.h"
#include "base/TFehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

const QString Kopf = u"Windows Registry Editor Version 5.00"_s;
const QString Zeilenende = u"\r\n"_s;

QString dekodieren(const QByteArray& bytes)
{
    const auto mit = [&](QStringConverter::Encoding kodierung, qsizetype bom) {
        QStringDecoder decoder(kodierung, QStringConverter::Flag::Stateless);
        return QString(decoder(QByteArrayView(bytes).sliced(bom)));
    };
    if (bytes.startsWith("\xFF\xFE"))
        return mit(QStringConverter::Utf16LE, 2); // as regedit exports
    if (bytes.startsWith("\xFE\xFF"))
        return mit(QStringConverter::Utf16BE, 2);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return mit(QStringConverter::Utf8, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    // Not UTF-8: an old export in a Western code page keeps its letters this way.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// Reads a quoted text starting at z[start] == '"' with the escapes \\ and \"; returns the
// position after the closing quote, or -1 when there is none.
qsizetype zitatLesen(const QString& z, qsizetype start, QString& aus)
{
    for (qsizetype p = start + 1; p < z.size(); ++p) {
        const QChar c = z.at(p);
        if (c == u'\\' && p + 1 < z.size() && (z.at(p + 1) == u'\\' || z.at(p + 1) == u'"')) {
            aus += z.at(++p);
        } else if (c == u'"') {
            return p + 1;
        } else {
            aus += c;
        }
    }
    return -1;
}

QString zitat(const QString& text)
{
    QString aus = u"\""_s;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"')
            aus += u'\\';
        aus += c;
    }
    aus += u'"';
    return aus;
}

std::optional<quint32> hexZahl(QStringView text, int maxZiffern)
{
    if (text.isEmpty() || text.size() > maxZiffern)
        return std::nullopt;
    quint32 wert = 0;
    for (const QChar c : text) {
        int z;
        if (c >= u'0' && c <= u'9')
            z = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            z = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            z = c.unicode() - u'A' + 10;
        else
            return std::nullopt;
        wert = wert * 16 + quint32(z);
    }
    return wert;
}

std::optional<QByteArray> hexBytes(QStringView liste)
{
    QByteArray bytes;
    if (liste.trimmed().isEmpty())
        return bytes;
    for (QStringView teil : liste.split(u',')) {
        const std::optional<quint32> b = hexZahl(teil.trimmed(), 2);
        if (!b)
            return std::nullopt;
        bytes.append(char(*b));
    }
    return bytes;
}

// A continuation line of a hex value: anything that does not start a section, a value
// or a comment. A damaged file must not let one value swallow the next.
bool fortsetzung(const QString& zeile)
{
    const QString z = zeile.trimmed();
    return !z.isEmpty() && !z.startsWith(u'[') && !z.startsWith(u'"') && !z.startsWith(u'@') && !z.startsWith(u';');
}

// A REG_SZ that a quoted .reg string holds exactly: the text with its closing NUL and no
// control characters (a .reg line cannot carry line breaks).
std::optional<QString> alsZitierbarerText(const TRegWert& w)
{
    if (w.art != TRegWert::Text)
        return std::nullopt;
    const QString text = w.alsText();
    if (TRegWert::text(text).daten != w.daten || !text.isValidUtf16())
        return std::nullopt;
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return text;
}

QString hexZeilen(const QString& anfang, const QByteArray& daten)
{
    // Wrapped like regedit: lines of at most about 80 characters, continued with a backslash.
    QString aus;
    QString zeile = anfang;
    bool bytesInZeile = false;
    for (qsizetype i = 0; i < daten.size(); ++i) {
        QString stueck = QString::number(quint8(daten.at(i)), 16).rightJustified(2, u'0');
        if (i + 1 < daten.size())
            stueck += u',';
        if (bytesInZeile && zeile.size() + stueck.size() > 78) {
            aus += zeile + u'\\' + Zeilenende;
            zeile = u"  "_s;
        }
        zeile += stueck;
        bytesInZeile = true;
    }
    return aus + zeile + Zeilenende;
}

QString wertZeile(const QString& name, const TRegWert& w)
{
    const QString anfang = (name.isEmpty() ? u"@"_s : zitat(name)) + u'=';
    if (const std::optional<QString> text = alsZitierbarerText(w))
        return anfang + zitat(*text) + Zeilenende;
    if (w.art == TRegWert::Zahl && w.daten.size() == 4)
        return anfang + u"dword:"_s + QString::number(quint32(w.alsZahl()), 16).rightJustified(8, u'0') + Zeilenende;
    if (w.art == TRegWert::Binaer)
        return hexZeilen(anfang + u"hex:"_s, w.daten);
    return hexZeilen(anfang + u"hex("_s + QString::number(w.art, 16) + u"):"_s, w.daten);
}

} // namespace

TRegDateiSpeicher::TRegDateiSpeicher(QString pfad) : m_pfad(std::move(pfad))
{
    QFile datei(m_pfad);
    if (!datei.exists())
        return;
    QByteArray bytes;
    if (datei.open(QIODevice::ReadOnly))
        bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        // Start with what is there (nothing), but keep the file from being replaced by it.
        m_lesefehler = QDir::toNativeSeparators(m_pfad) + u": "_s + datei.errorString();
        return;
    }
    ausBytes(bytes);
}

QString TRegDateiSpeicher::sicherungsPfad() const
{
    return m_pfad + u".beschaedigt"_s;
}

QString TRegDateiSpeicher::lesefehler() const
{
    return m_lesefehler;
}

QString TRegDateiSpeicher::standardPfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Zandvorm/EuroVek.reg"_s;
}

void TRegDateiSpeicher::speichern()
{
    if (!m_lesefehler.isEmpty())
        throw TFehler(m_lesefehler);
    const QString ordner = QFileInfo(m_pfad).absolutePath();
    QDir().mkpath(ordner); // a failure shows in the write below, with the system's text
    if (m_uebergangen > 0 && !m_gesichert) {
        // The lines that could not be read are not written back; the damaged file is kept
        // beside the new one, so a user can still recover by hand what they held.
        QFile alt(m_pfad);
        if (!alt.open(QIODevice::ReadOnly))
            throw TFehler(QDir::toNativeSeparators(m_pfad) + u": "_s + alt.errorString());
        TDateiSchreiber::ersetzen(sicherungsPfad(), alt.readAll());
        m_gesichert = true;
    }
    TDateiSchreiber::ersetzen(m_pfad, alsBytes());
}

QByteArray TRegDateiSpeicher::alsBytes() const
{
    QString text = Kopf + Zeilenende;
    for (const QString& schluessel : schluesselListe()) {
        text += Zeilenende + u'[' + schluessel + u']' + Zeilenende;
        for (const QString& name : namen(schluessel))
            text += wertZeile(name, *wert(schluessel, name));
    }
    text += Zeilenende;
    return text.toUtf8();
}

void TRegDateiSpeicher::ausBytes(const QByteArray& bytes)
{
    leeren();
    m_uebergangen = 0;
    const QStringList zeilen = dekodieren(bytes).split(u'\n');
    QString schluessel; // empty: no usable section, values are skipped
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen.at(i).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u';'))
            continue;
        if (zeile == Kopf || zeile == u"REGEDIT4"_s)
            continue;
        // Every line that gets past here and sets or deletes nothing was unreadable.
        ++m_uebergangen;
        if (zeile.startsWith(u'[')) {
            schluessel.clear();
            if (!zeile.endsWith(u']') || zeile.size() < 3)
                continue;
            if (zeile.at(1) == u'-') {
                // A deleting section, as regedit applies it on import.
                schluesselLoeschen(zeile.mid(2, zeile.size() - 3));
                --m_uebergangen;
                continue;
            }
            const QString pfad = zeile.mid(1, zeile.size() - 2);
            if (vergleichsform(pfad).isEmpty())
                continue;
            schluessel = pfad;
            schluesselAnlegen(schluessel);
            --m_uebergangen;
            continue;
        }
        if (schluessel.isEmpty())
            continue;

        QString name;
        qsizetype p;
        if (zeile.startsWith(u'@'))
            p = 1;
        else if (zeile.startsWith(u'"'))
            p = zitatLesen(zeile, 0, name);
        else
            continue; // the header line and anything unreadable
        if (p < 0)
            continue;
        while (p < zeile.size() && zeile.at(p).isSpace())
            ++p;
        if (p >= zeile.size() || zeile.at(p) != u'=')
            continue;
        QString daten = zeile.mid(p + 1).trimmed();

        if (daten == u"-"_s) {
            loeschen(schluessel, name);
            --m_uebergangen;
        } else if (daten.startsWith(u'"')) {
            QString text;
            if (zitatLesen(daten, 0, text) == daten.size()) {
                setWert(schluessel, name, TRegWert::text(text));
                --m_uebergangen;
            }
        } else if (daten.startsWith(u"dword:"_s, Qt::CaseInsensitive)) {
            if (const std::optional<quint32> zahl = hexZahl(QStringView(daten).sliced(6).trimmed(), 8)) {
                setWert(schluessel, name, TRegWert::zahl(qint32(*zahl)));
                --m_uebergangen;
            }
        } else if (daten.startsWith(u"hex"_s, Qt::CaseInsensitive)) {
            const qsizetype doppelpunkt = daten.indexOf(u':');
            if (doppelpunkt < 0)
                continue;
            const QStringView art = QStringView(daten).sliced(3, doppelpunkt - 3).trimmed();
            std::optional<quint32> typ = TRegWert::Binaer;
            if (!art.isEmpty()) {
                typ = art.startsWith(u'(') && art.endsWith(u')') ? hexZahl(art.sliced(1, art.size() - 2).trimmed(), 8)
                                                                 : std::nullopt;
            }
            QString liste = daten.mid(doppelpunkt + 1).trimmed();
            bool vollstaendig = true;
            while (liste.endsWith(u'\\')) {
                liste.chop(1);
                if (i + 1 >= zeilen.size() || !fortsetzung(zeilen.at(i + 1))) {
                    vollstaendig = false; // cut off: the value is unreadable
                    break;
                }
                liste += zeilen.at(++i).trimmed();
            }
            const std::optional<QByteArray> bytes = vollstaendig ? hexBytes(liste) : std::nullopt;
            if (typ && bytes) {
                setWert(schluessel, name, TRegWert{*typ, *bytes});
                --m_uebergangen;
            }
        }
    }
}
