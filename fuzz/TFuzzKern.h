#pragma once

#include "referenz/TTestKern.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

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
