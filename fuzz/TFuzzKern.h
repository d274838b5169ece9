#pragma once

#include "referenz/TTestKern.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

// One core with fake ports for all inputs of a run: a fresh core per input would spend the
// run on temporary folders instead of on the readers.
inline TTestKern& fuzzKern()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv); // timers of the core need one
    static TTestKern* kern = new TTestKern;                          // outlives the fuzzer's exit handlers
    (void)app;
    return *kern;
}

inline QByteArray fuzzBytes(const uint8_t* daten, size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

// Writes raw bytes where a reader expects its file.
inline void fuzzDatei(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        std::abort();
}

// The fuzzer's verdict on a broken promise of a reader.
#define FUZZ_PRUEFEN(bedingung)                                                                                        \
    do {                                                                                                               \
        if (!(bedingung))                                                                                              \
            std::abort();                                                                                              \
    } while (false)

// A refused line as a report shows it holds nothing that would end or garble the report:
// every character printable, a surrogate only as half of a printable pair.
inline bool nurSichtbar(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            if (!QChar::isPrint(QChar::surrogateToUcs4(c, text.at(i + 1))))
                return false;
            ++i;
        } else if (c.isSurrogate() || !c.isPrint()) {
            return false;
        }
    }
    return true;
}
