#include "TSprachSchreiber.h"

#include "base/TFehler.h"
#include "platform/IKomponenten.h"

#include <QSet>

using namespace Qt::StringLiterals;

QList<TSprachSchreiber::TEintrag>
TSprachSchreiber::eintraege(const std::vector<std::unique_ptr<IKomponente>>& komponenten)
{
    QList<TEintrag> liste;
    for (const std::unique_ptr<IKomponente>& k : komponenten) {
        const bool laufzeit = k->art() == TKomponentenArt::Label && k->tag() != 0;
        liste.append({k->fenster(), k->name(), {laufzeit ? QString() : k->caption(), k->hint()}});
    }
    return liste;
}

QByteArray TSprachSchreiber::basisdatei(const QList<TEintrag>& eintraege)
{
    QStringList zeilen;
    for (const TEintrag& e : eintraege)
        zeilen << e.fenster << e.name << e.text.caption << e.text.hint << u"1"_s;
    return zeilenDatei(zeilen);
}

TSprachSchreiber::TSprachdatei TSprachSchreiber::sprachdatei(const QList<TEintrag>& eintraege,
                                                             const TSprachQuelle& quelle)
{
    TSprachdatei datei;
    QStringList zeilen;
    QSet<QString> besucht;
    for (const TEintrag& e : eintraege) {
        besucht.insert(TSprachQuelle::schluessel(e.fenster, e.name));
        const TSprachQuelle::TText* text = quelle.text(e.fenster, e.name);
        if (!text)
            datei.fehlend.append(e.fenster + u' ' + e.name);
        const TSprachQuelle::TText& t = text ? *text : e.text;
        zeilen << t.caption << t.hint;
    }
    for (const QString& s : quelle.schluessel())
        if (!besucht.contains(s))
            datei.ueberzaehlig.append(QString(s).replace(u'\t', u' '));
    datei.bytes = zeilenDatei(zeilen);
    return datei;
}

QByteArray TSprachSchreiber::vorlage(const QList<TEintrag>& eintraege, const TSprachQuelle& alt)
{
    QString text = u"# window\tname\tcaption\thint\n"_s;
    for (const TEintrag& e : eintraege) {
        if (const TSprachQuelle::TText* t = alt.text(e.fenster, e.name))
            text += TSprachQuelle::zeile(e.fenster, e.name, *t) + u'\n';
        else
            text += u'#' + TSprachQuelle::zeile(e.fenster, e.name, e.text) + u'\n';
    }
    return "\xEF\xBB\xBF" + text.toUtf8();
}

QByteArray TSprachSchreiber::zeilenDatei(const QStringList& zeilen)
{
    QByteArray bytes = "\xEF\xBB\xBF";
    for (const QString& z : zeilen) {
        if (z.contains(u'\n') || z.contains(u'\r'))
            throw TFehler(u"a text with a line break cannot stand on one line: "_s + z);
        bytes += z.toUtf8() + '\n';
    }
    return bytes;
}
