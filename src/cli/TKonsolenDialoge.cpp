#include "cli/TKonsolenDialoge.h"

#include <QRegularExpression>

#include <cstdio>

using namespace Qt::StringLiterals;

void TKonsolenDialoge::melden(const QString& text)
{
    static const QRegularExpression umbruch(u"\\s*[\\r\\n]+\\s*"_s);
    const QString zeile = u"eurovek-cli: "_s + text.trimmed().replace(umbruch, u" "_s) + u'\n';
    const QByteArray bytes = zeile.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void TKonsolenDialoge::fehler(const QString& text)
{
    m_fehler.append(text);
    melden(text);
}

void TKonsolenDialoge::meldung(const QString& text, const QString& titel)
{
    m_meldungen.append(text);
    melden(titel.isEmpty() ? text : titel + u": "_s + text);
}

bool TKonsolenDialoge::frage(const QString& text, const QString& titel)
{
    const TFrage f{text, titel};
    if (beiFrage)
        beiFrage(f);
    m_fragen.append(f);
    return true;
}

std::optional<QString> TKonsolenDialoge::eingabe(const QString&, const QString&, const QString& vorgabe)
{
    return vorgabe;
}

// No file is picked: the dialog counts as cancelled.
std::optional<QString> TKonsolenDialoge::dateiSpeichern(const TDateiDialog&)
{
    return std::nullopt;
}

std::optional<QString> TKonsolenDialoge::dateiOeffnen(const TDateiDialog&)
{
    return std::nullopt;
}
