#include "TSprachQuelle.h"

#include "base/TTextZeilen.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One field with its escapes resolved; nothing when an escape is unknown.
std::optional<QString> entmaskiert(const QString& feld)
{
    QString text;
    text.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const QChar c = feld.at(i);
        if (c != u'\\') {
            text.append(c);
            continue;
        }
        if (++i == feld.size())
            return std::nullopt;
        switch (feld.at(i).unicode()) {
        case u't':
            text.append(u'\t');
            break;
        case u'n':
            text.append(u'\n');
            break;
        case u'\\':
            text.append(u'\\');
            break;
        default:
            return std::nullopt;
        }
    }
    return text;
}

} // namespace

TSprachQuelle TSprachQuelle::lesen(const QByteArray& bytes)
{
    TSprachQuelle quelle;
    const QStringList zeilen = TTextZeilen::zeilen(bytes);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen.at(i);
        if (z.isEmpty() || z.startsWith(u'#'))
            continue;
        const QString wo = u"line %1: "_s.arg(i + 1);
        const QStringList felder = z.split(u'\t');
        if (felder.size() != 4) {
            quelle.m_fehler.append(wo + u"%1 fields instead of 4"_s.arg(felder.size()));
            continue;
        }
        const std::optional<QString> caption = entmaskiert(felder.at(2));
        const std::optional<QString> hint = entmaskiert(felder.at(3));
        if (!caption || !hint) {
            quelle.m_fehler.append(wo + u"unknown escape (only \\t, \\n and \\\\ exist)"_s);
            continue;
        }
        const QString s = schluessel(felder.at(0), felder.at(1));
        if (quelle.m_texte.contains(s)) {
            quelle.m_fehler.append(wo + u"%1 %2 given twice"_s.arg(felder.at(0), felder.at(1)));
            continue;
        }
        quelle.m_texte.insert(s, {*caption, *hint});
        quelle.m_folge.append(s);
    }
    return quelle;
}

const TSprachQuelle::TText* TSprachQuelle::text(const QString& fenster, const QString& name) const
{
    const auto it = m_texte.constFind(schluessel(fenster, name));
    return it == m_texte.constEnd() ? nullptr : &it.value();
}

QString TSprachQuelle::maskiert(const QString& text)
{
    QString ergebnis = text;
    ergebnis.replace(u'\\', u"\\\\"_s).replace(u'\t', u"\\t"_s).replace(u'\n', u"\\n"_s);
    return ergebnis;
}

QString TSprachQuelle::zeile(const QString& fenster, const QString& name, const TText& text)
{
    return fenster + u'\t' + name + u'\t' + maskiert(text.caption) + u'\t' + maskiert(text.hint);
}
