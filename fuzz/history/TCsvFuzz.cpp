#include "TFuzzKern.h"

#include "base/TDatum.h"
#include "base/TTextZeilen.h"
#include "history/TCsvAustausch.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// The bytes a text of TTextZeilen::textMitRohbytes came from: every kept byte back as it was.
QByteArray rohbytes(const QString& text)
{
    QByteArray bytes;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (text.at(i).unicode() < 0xDC80 || text.at(i).unicode() > 0xDCFF))
            continue;
        bytes += text.sliced(anfang, i - anfang).toUtf8();
        if (i < text.size())
            bytes += char(text.at(i).unicode() - 0xDC00);
        anfang = i + 1;
    }
    return bytes;
}

} // namespace

// The CSV import on arbitrary bytes: a refused line is shown escaped, every draw it accepts is valid under the rules of
// its date and dated from the first draw to today, a merge keeps the history in date order without duplicates, and what
// it accepted survives an export and a second import unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QDate heute(2026, 12, 13);
    const QByteArray bytes = fuzzBytes(daten, groesse);
    // The decoder that keeps the bytes which are no UTF-8: valid text reads as the ordinary
    // decoder reads it, and nothing is lost.
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        const QString text = TTextZeilen::textMitRohbytes(bytes);
        // Stateless: a sequence cut off at the end is an error here, not text still to come.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString ueblich = utf8.decode(bytes);
        if (!utf8.hasError())
            FUZZ_PRUEFEN(text == ueblich);
        FUZZ_PRUEFEN(rohbytes(text) == (bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes));
        FUZZ_PRUEFEN(nurSichtbar(TTextZeilen::sichtbar(text)));
    }

    const TCsvLesung lesung = TCsvAustausch::lesen(bytes, heute);
    for (const TCsvAblehnung& a : lesung.abgelehnt)
        FUZZ_PRUEFEN(nurSichtbar(a.text) && nurSichtbar(a.feldText));
    if (lesung.kopfUnvollstaendig)
        FUZZ_PRUEFEN(lesung.ziehungen.isEmpty());
    for (const TZiehung& z : lesung.ziehungen) {
        FUZZ_PRUEFEN(z.werteGueltig(12));
        FUZZ_PRUEFEN(z.Datum >= TDatum::aus(TDatum::Erstziehung) && z.Datum <= TDatum::aus(heute));
    }

    QVector<TZiehung> historie;
    const TImportBericht bericht = TCsvAustausch::zusammenfuehren(historie, lesung);
    FUZZ_PRUEFEN(bericht.hinzugefuegt == historie.size());
    FUZZ_PRUEFEN(std::is_sorted(historie.cbegin(), historie.cend(),
                                [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; }));
    FUZZ_PRUEFEN(std::adjacent_find(historie.cbegin(), historie.cend(), [](const TZiehung& a, const TZiehung& b) {
                     return a.Datum == b.Datum;
                 }) == historie.cend());

    const TCsvLesung wieder = TCsvAustausch::lesen(TCsvAustausch::exportText(historie), heute);
    FUZZ_PRUEFEN(wieder.abgelehnt.isEmpty());
    QVector<TZiehung> zweite = historie;
    const TImportBericht nochmal = TCsvAustausch::zusammenfuehren(zweite, wieder);
    FUZZ_PRUEFEN(nochmal.hinzugefuegt == 0 && nochmal.ersetzt == 0);
    FUZZ_PRUEFEN(zweite == historie);
    return 0;
}
